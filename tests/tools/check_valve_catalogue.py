#!/usr/bin/env python3
"""Checks the shipped valve catalogue of the hydraulic-balancing applet.

Usage: check_valve_catalogue.py <data folder>

The five valve lists and the Kv table must keep the format the applet reads:
header line, CR LF line ends, ";" fields without quoting, decimal commas,
"-" for a missing value, a byte-order mark on the Kv table only. Every table
id a valve names must be present in the Kv table. Only the type and design
texts may differ between the language variants.
"""
import os
import re
import sys

VALVE_HEADER = ("Hersteller;Ventilart;(Ausfuehrung);Nennweite;Anschluss;Kvs-Wert (m3/h);"
                "min Diff Druck (kPa);Vent-Einstellung;ID-KV-TABLE")
KV_HEADER = "ID-KV;KV-SETTING;KV-VALUE;DIFFP-CORR-F"
VARIANTS = ["", ".da", ".de", ".en", ".nl"]
DECIMAL = re.compile(r"^[0-9]+(,[0-9]+)?$")
WHOLE = re.compile(r"^[0-9]+$")
BOM = b"\xef\xbb\xbf"

failures = []


def fail(where, what):
    failures.append("%s: %s" % (where, what))


def read_lines(path, want_bom):
    data = open(path, "rb").read()
    name = os.path.basename(path)
    if data.startswith(BOM) != want_bom:
        fail(name, "byte-order mark %s" % ("missing" if want_bom else "where none belongs"))
    if data.startswith(BOM):
        data = data[len(BOM):]
    if not data.endswith(b"\r\n"):
        fail(name, "last line does not end with CR LF")
    text = data.decode("utf-8")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    for number, line in enumerate(lines, 1):
        if "\n" in line or "\r" in line:
            fail(name, "line %d: a line end other than CR LF" % number)
        if '"' in line:
            fail(name, "line %d: quoting is not read" % number)
    return lines


def check_number(name, number, column, value, pattern, allow_empty=False):
    if value == "-" or (allow_empty and value == ""):
        return
    if "." in value:
        fail(name, "line %d, column %d: decimal point in %r (a comma is read)" % (number, column, value))
    elif not pattern.match(value):
        fail(name, "line %d, column %d: %r is no number" % (number, column, value))


def check_valve_list(path):
    name = os.path.basename(path)
    lines = read_lines(path, False)
    if not lines or lines[0] != VALVE_HEADER:
        fail(name, "header differs")
    rows = []
    for number, line in enumerate(lines[1:], 2):
        fields = line.split(";")
        if len(fields) != 9:
            fail(name, "line %d: %d fields, 9 expected" % (number, len(fields)))
            continue
        if not fields[0] or not fields[1]:
            fail(name, "line %d: manufacturer or type empty" % number)
        check_number(name, number, 5, fields[5], DECIMAL)
        check_number(name, number, 6, fields[6], WHOLE, allow_empty=True)
        if fields[7] not in ("true", "false", "-"):
            fail(name, "line %d: setting flag %r" % (number, fields[7]))
        if not fields[8]:
            fail(name, "line %d: table id empty (\"-\" when none)" % number)
        rows.append(fields)
    # One block per manufacturer, one block per type within it, types sorted by character code.
    seen = []
    for index, fields in enumerate(rows):
        if fields[0] in seen and seen[-1] != fields[0]:
            fail(name, "manufacturer %r is not one block" % fields[0])
        if not seen or seen[-1] != fields[0]:
            seen.append(fields[0])
    for manufacturer in seen:
        types = [f[1] for f in rows if f[0] == manufacturer]
        blocks = [t for i, t in enumerate(types) if i == 0 or types[i - 1] != t]
        if len(blocks) != len(set(blocks)):
            fail(name, "types of %r are not one block each" % manufacturer)
        if blocks != sorted(blocks):
            fail(name, "types of %r are not sorted by character code" % manufacturer)
    return rows


def check_kv_table(path):
    name = os.path.basename(path)
    lines = read_lines(path, True)
    if not lines or lines[0] != KV_HEADER:
        fail(name, "header differs")
    ids = {}
    for number, line in enumerate(lines[1:], 2):
        fields = line.split(";")
        if len(fields) != 4:
            fail(name, "line %d: %d fields, 4 expected" % (number, len(fields)))
            continue
        if not fields[0] or fields[0] == "-":
            fail(name, "line %d: table id missing" % number)
        check_number(name, number, 1, fields[1], DECIMAL)
        if fields[1] == "-":
            fail(name, "line %d: presetting missing" % number)
        check_number(name, number, 2, fields[2], DECIMAL)
        check_number(name, number, 3, fields[3], DECIMAL)
        ids.setdefault(fields[0], []).append(fields)
    return ids


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    folder = sys.argv[1]
    variants = {}
    for suffix in VARIANTS:
        path = os.path.join(folder, "tv-pulse-valve-list-hydraulicbalancing%s.csv" % suffix)
        if not os.path.exists(path):
            fail(os.path.basename(path), "missing")
            continue
        variants[suffix] = check_valve_list(path)
    kv_path = os.path.join(folder, "hydraulic-balancing-dynamic-kv.csv")
    tables = check_kv_table(kv_path) if os.path.exists(kv_path) else fail("Kv table", "missing") or {}

    def invariant(fields):
        return sorted(tuple([f[0]] + f[3:]) for f in fields)
    reference = variants.get("")
    for suffix, rows in variants.items():
        if reference is not None and invariant(rows) != invariant(reference):
            fail("variant %r" % suffix, "differs from the default in more than type and design texts")
        for fields in rows:
            if fields[8] != "-" and fields[8] not in tables:
                fail("variant %r" % suffix, "table %r is not in the Kv table" % fields[8])
    for table, rows in tables.items():
        if len(rows) < 2:
            fail("Kv table", "table %r has fewer than two presettings" % table)

    for line in failures:
        print("FAIL", line)
    if not failures:
        print("valve catalogue: %d variants, %d valves each, %d tables, all checks passed"
              % (len(variants), len(reference or []), len(tables)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
