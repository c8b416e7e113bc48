#!/usr/bin/python3
"""screwjack-cli drawing end to end: the default design's drawing in the three formats, its
dimension texts against `screwjack-cli dimensions --json`, the DXF through ezdxf, the PDF through
poppler, and the command line's refusals.

Usage: check_cli.py SCREWJACK_CLI CHECK_DXF CHECK_PDF WORK_FOLDER
"""
import json
import os
import re
import subprocess
import sys


def run(cli, *args, env=None):
    return subprocess.run([cli, *args], capture_output=True, env=env)


def length_text(value):
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return text.replace(".", ",")


def main():
    cli, check_dxf, check_pdf, work = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, SOURCE_DATE_EPOCH="1765756800")  # 2025-12-15
    failures = []

    listed = json.loads(run(cli, "dimensions", "--json").stdout)
    values = {(p["part"], d["symbol"]): d["value"] for p in listed["parts"] for d in p["dimensions"]}
    values.update({("overall", d["symbol"]): d["value"] for d in listed["overall"]})
    expected = {
        "h": length_text(values["overall", "h"]),
        "H0": length_text(values["overall", "H0"]),
        "H1": length_text(values["overall", "H1"]),
        "Hn": length_text(values["nut", "Hn"]),
        "Dp": "⌀" + length_text(values["body", "Dp"]),
        "d": "Tr%s×%s" % (length_text(values["screw", "d"]), length_text(values["screw", "P"])),
        "Dn": "⌀" + length_text(values["nut", "Dn"]),
        "Dk": "⌀" + length_text(values["nut", "Dk"]),
        "L": length_text(values["lever", "L"]),
        "dd": "⌀" + length_text(values["lever", "dd"]),
    }

    # SVG on standard output, with the exit status of analyse.
    analysed = run(cli, "analyse").returncode
    svg = run(cli, "drawing", "--author", "Jan Kowalski", "--design",
              os.path.join(work, "missing.podnosnik"), env=env)
    if svg.returncode != 66:
        failures.append("a missing design file: exit %d" % svg.returncode)
    svg = run(cli, "drawing", "--author=Jan Kowalski", env=env)
    if svg.returncode != analysed:
        failures.append("svg: exit %d, analyse's %d" % (svg.returncode, analysed))
    text = svg.stdout.decode()
    found = dict(re.findall(r'class="wymiar" data-symbol="([^"]*)">([^<]*)</text>', text))
    if found != expected:
        failures.append("dimension texts %s, the list's %s" % (found, expected))
    for t in ("Podnośnik śrubowy", "Jan Kowalski", "2025-12-15", "Nakrętka"):
        if ">%s<" % t not in text:
            failures.append("svg: no text %s" % t)

    # DXF and PDF into files.
    for fmt in ("dxf", "pdf"):
        out = os.path.join(work, "drawing." + fmt)
        if os.path.exists(out):
            os.remove(out)
        result = run(cli, "drawing", "--format", fmt, "-o", out, "--author", "Jan Kowalski", env=env)
        if result.returncode != analysed or result.stdout:
            failures.append("%s: exit %d, output %r" % (fmt, result.returncode, result.stdout[:80]))
    if subprocess.run(["/usr/bin/python3", check_dxf, os.path.join(work, "drawing.dxf"),
                       "Podnośnik śrubowy", "Ogranicznik",
                       expected["Dp"].replace("⌀", "Ø"), expected["d"]]).returncode:
        failures.append("dxf check failed")
    if subprocess.run([check_pdf, os.path.join(work, "drawing.pdf"), "Podnośnik śrubowy",
                       "Jan Kowalski", "Numer", "Materiał", "Korpus", "Dźwignia",
                       expected["Dp"]]).returncode:
        failures.append("pdf check failed")

    # Refusals: an unknown format, --json, the drawing's options on another command, a file that
    # cannot be written.
    for args, status in ((["drawing", "--format", "png"], 64), (["drawing", "--json"], 64),
                         (["analyse", "-o", "x.svg"], 64),
                         (["drawing", "-o", os.path.join(work, "no", "such", "x.svg")], 74)):
        result = run(cli, *args)
        if result.returncode != status:
            failures.append("%s: exit %d, not %d (%s)" % (args, result.returncode, status,
                                                          result.stderr.decode()))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
