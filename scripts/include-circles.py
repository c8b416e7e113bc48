#!/usr/bin/env python3
"""Finds include circles between the modules of source folders, from the compiler's own
dependency lists.

Usage: scripts/include-circles.py BUILD_DIR FOLDER...   (e.g. build/release cli ui)

A module is a file name without its extension: Batch.h and Batch.cpp are the module Batch. Module
A depends on module B of the same folder when A.cpp or A.h includes B.h, directly or through other
headers. The dependencies of each source come from Ninja's record of what the compiler reported
when it built the object (ninja -t deps, the -MD lists); those of each header from the compiler
run on the header alone with the flags of a source of its folder (-MM). A circle is a set of
modules that reach each other. Prints each circle with the includes that close it; exits 1 when
there is one, 0 when there is none.
"""

import json
import os
import shlex
import subprocess
import sys
from collections import defaultdict


def module_of(path, folders):
    """(folder, module name) of a source or header in one of the folders, else None."""
    folder = os.path.dirname(path)
    if folder not in folders:
        return None
    name, extension = os.path.splitext(os.path.basename(path))
    if extension not in (".h", ".cpp"):
        return None
    return (folder, name)


def ninja_deps(build):
    """{source path: [dependency paths]} for every object Ninja built."""
    text = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True,
                          capture_output=True, text=True).stdout
    deps, current = {}, None
    for line in text.splitlines():
        if line and not line[0].isspace():
            current = None
        elif line.strip() and current is None:
            # The first dependency of an object is its source.
            current = os.path.realpath(os.path.join(build, line.strip()))
            deps[current] = []
        elif line.strip():
            deps[current].append(os.path.realpath(os.path.join(build, line.strip())))
    return deps


def header_deps(header, command):
    """The headers the compiler reads for header alone, with a source's compile command."""
    words = shlex.split(command)
    flags = []
    skip = False
    for word in words[1:]:
        if skip:
            skip = False
        elif word in ("-o", "-c"):
            skip = True
        elif not word.startswith("-MF") and word not in ("-MD", "-MMD", "-MT", "-MQ"):
            flags.append(word)
    result = subprocess.run([words[0], *flags, "-x", "c++", "-MM", header],
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"the compiler could not read {header}:\n{result.stderr}")
    listed = result.stdout.replace("\\\n", " ").split(":", 1)[1].split()
    return [os.path.realpath(path) for path in listed]


def circles(edges):
    """The strongly connected components of more than one module (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in edges[node]:
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in list(edges):
        if node not in index:
            visit(node)
    return found


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    build = os.path.realpath(sys.argv[1])
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    folders = {os.path.join(root, folder.rstrip("/")) for folder in sys.argv[2:]}

    with open(os.path.join(build, "compile_commands.json")) as file:
        commands = {os.path.realpath(entry["file"]): entry["command"] for entry in json.load(file)}

    # module -> module -> the file and the header that make the dependency
    edges = defaultdict(dict)
    sources = ninja_deps(build)
    compiled = 0
    for source, deps in sources.items():
        module = module_of(source, folders)
        if module is None:
            continue
        compiled += 1
        edges[module]
        for dep in deps:
            target = module_of(dep, folders)
            if target and target != module and target[0] == module[0]:
                edges[module].setdefault(target, (source, dep))
    if compiled == 0:
        sys.exit("no object of those folders has been built; build first")

    for folder in folders:
        command = next((c for s, c in commands.items() if os.path.dirname(s) == folder), None)
        if command is None:
            continue
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".h"):
                continue
            header = os.path.join(folder, name)
            module = module_of(header, folders)
            edges[module]
            for dep in header_deps(header, command):
                target = module_of(dep, folders)
                if target and target != module and target[0] == module[0]:
                    edges[module].setdefault(target, (header, dep))

    found = circles(edges)
    for component in found:
        members = set(component)
        print("circle: " + ", ".join(f"{os.path.relpath(f, root)}/{n}" for f, n in component))
        for module in component:
            for target, (reader, header) in sorted(edges[module].items()):
                if target in members:
                    print(f"  {os.path.relpath(reader, root)} reads "
                          f"{os.path.relpath(header, root)}")
    modules = len(edges)
    if found:
        print(f"{len(found)} circle(s) among {modules} modules")
        return 1
    print(f"no include circle among {modules} modules of {', '.join(sys.argv[2:])}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
