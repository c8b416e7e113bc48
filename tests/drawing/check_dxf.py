#!/usr/bin/python3
"""Reads a drawing's DXF with ezdxf: no structure errors, a clean audit, millimetres, the
drawing's layers and entities, and the texts of the title block and the parts list.

Usage: check_dxf.py FILE.dxf TEXT...   (each TEXT must be one of the file's texts)
"""
import sys

import ezdxf


def main():
    path, expected_texts = sys.argv[1], sys.argv[2:]
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    failures = []
    if auditor.has_errors or auditor.has_fixes:
        failures.append("audit: %s" % [e.message for e in auditor.errors + auditor.fixes])
    if doc.units != ezdxf.units.MM:
        failures.append("units %s, not millimetres" % doc.units)
    layers = {layer.dxf.name for layer in doc.layers}
    for name in ("KONTURY", "NIEWIDOCZNE", "OSIE", "KRESKOWANIE", "WYMIARY", "TEKST", "RAMKA"):
        if name not in layers:
            failures.append("no layer " + name)
    msp = doc.modelspace()
    kinds = {e.dxftype() for e in msp}
    for kind in ("LINE", "CIRCLE", "SOLID", "TEXT"):
        if kind not in kinds:
            failures.append("no " + kind)
    for entity in msp:
        if entity.dxf.layer not in layers:
            failures.append("%s on an unknown layer %s" % (entity.dxftype(), entity.dxf.layer))
            break
    texts = {e.plain_text() for e in msp.query("TEXT")}
    for text in expected_texts:
        if text not in texts:
            failures.append("no text %r" % text)
    if not msp.query("LINE[layer=='KRESKOWANIE']"):
        failures.append("no hatching")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
