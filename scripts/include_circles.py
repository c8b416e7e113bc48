#!/usr/bin/env python3
"""Finds include circles between the modules of source folders, from the compiler's dependency
files as Ninja keeps them (ninja -t deps), so what is checked is what the compiler read.

A module is a header with the sources that implement it: X.h, X.cpp, and any other source whose
first include is "X.h" (MainWindowDesign.cpp belongs to MainWindow). Module A depends on module B
when a source of A read B's header, directly or through other headers. A circle is a set of
modules that depend on each other round; each is printed with the sources that close it.

Usage: scripts/include_circles.py [-b BUILD] FOLDER...
  BUILD   a configured and built Ninja build folder (default build/release)
  FOLDER  source folders to check, relative to the repository (ui cli)
Exits 1 when there is a circle, 0 when there is none.
"""
import argparse
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def source_folder(build):
    """The repository the build folder was configured from."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                return os.path.normpath(line.split("=", 1)[1].strip())
    return ROOT


def first_include(path):
    with open(path, encoding="utf-8") as source:
        for line in source:
            found = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if found:
                return os.path.splitext(os.path.basename(found.group(1)))[0]
    return None


def read_deps(build):
    """Each compiled source of the repository with the repository files it read."""
    text = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, text=True,
                          capture_output=True).stdout
    sources = {}
    current = None
    for line in text.splitlines():
        if line and not line.startswith(" "):
            current = None
            continue
        path = line.strip()
        if not path:
            continue
        full = os.path.normpath(os.path.join(build, path))
        if not full.startswith(ROOT + os.sep):
            continue
        relative = os.path.relpath(full, ROOT)
        if current is None:
            current = relative
            sources.setdefault(current, set())
        else:
            sources[current].add(relative)
    return sources


def module_of(path, folders):
    folder = os.path.dirname(path)
    if folder not in folders:
        return None
    stem, extension = os.path.splitext(os.path.basename(path))
    if extension in (".cpp", ".cc"):
        owner = first_include(os.path.join(ROOT, path))
        if owner and os.path.exists(os.path.join(ROOT, folder, owner + ".h")):
            stem = owner
    return folder + "/" + stem


def circles(graph):
    """Tarjan's strongly connected components of more than one module."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in graph.get(node, ()):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main():
    global ROOT
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-b", "--build", default=os.path.join(ROOT, "build", "release"))
    # The sources are the build's own, wherever this script is.
    parser.add_argument("folders", nargs="+")
    arguments = parser.parse_args()
    folders = {folder.strip("/") for folder in arguments.folders}
    ROOT = source_folder(arguments.build)

    graph, why = {}, {}
    for source, read in read_deps(arguments.build).items():
        if not source.endswith((".cpp", ".cc")):
            continue
        module = module_of(source, folders)
        if module is None:
            continue
        graph.setdefault(module, set())
        for header in read:
            target = module_of(header, folders)
            if target is None or target == module:
                continue
            graph[module].add(target)
            why.setdefault((module, target), source)

    found = circles(graph)
    for component in found:
        print("circle: " + " ".join(component))
        for module in component:
            for target in sorted(graph[module] & set(component)):
                print(f"  {module} -> {target} (read by {why[(module, target)]})")
    checked = len(graph)
    print(f"{checked} modules in {', '.join(sorted(folders))}: "
          f"{len(found)} circle{'s' if len(found) != 1 else ''}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
