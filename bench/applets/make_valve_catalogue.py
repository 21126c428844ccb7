#!/usr/bin/env python3
"""Writes a full-size valve catalogue of made-up rows for the hydraulic-balancing
bench, in the format of the shipped catalogue:

    make_valve_catalogue.py <folder>

The five valve lists (460 rows each: 10 manufacturers, 127 valve types) and
the Kv table (7,309 rows, 179 tables, 6 to 220 rows each; 7 tables named by
no valve; one row of a table inside another's block). Only the type and
design texts differ between the language variants. The same folder always
gets the same bytes.
"""
import os
import random
import sys

VALVE_HEADER = ("Hersteller;Ventilart;(Ausfuehrung);Nennweite;Anschluss;Kvs-Wert (m3/h);"
                "min Diff Druck (kPa);Vent-Einstellung;ID-KV-TABLE")
KV_HEADER = "ID-KV;KV-SETTING;KV-VALUE;DIFFP-CORR-F"
# manufacturer, rows, types, rows with a table
MANUFACTURERS = [("ODALIS", 32, 4, 0), ("Danfoss", 21, 3, 21), ("FlowCon", 47, 20, 1), ("FlowCon IVC", 12, 2, 0),
                 ("Brosvik", 54, 14, 0), ("IMI", 115, 30, 93), ("Oventrop", 135, 40, 30), ("Stocker", 12, 2, 12),
                 ("VIR", 9, 1, 0), ("ZFE", 23, 11, 15)]
LANGUAGES = {"": "Ventil", ".da": "Ventil dk", ".de": "Ventil", ".en": "Valve", ".nl": "Afsluiter"}
DESIGNS = {"": ("Durchgang", "Eck"), ".da": ("Lige", "Vinkel"), ".de": ("Durchgang", "Eck"),
           ".en": ("Straight", "Angle"), ".nl": ("Recht", "Haaks")}
SIZES = [10, 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300, 400]
KV_ROWS, TABLES, UNREFERENCED = 7309, 179, 7


def comma(value):
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return text.replace(".", ",")


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(87)
    valves = []  # manufacturer, type number, design index, size, kvs, minimum, flag, table
    table_number = 0
    for manufacturer, rows, types, with_table in MANUFACTURERS:
        for row in range(rows):
            type_number = row * types // rows
            size = SIZES[row % len(SIZES)]
            table = "-"
            if row < with_table:
                table = "T%03d" % table_number
                table_number += 1
            if manufacturer == "FlowCon" and row < rows - 1:
                valves.append((manufacturer, type_number, row % 2, size, "-", str(10 + row % 5 * 10),
                               "false" if row % 3 == 0 else "true", "-"))
            else:
                kvs = "-" if manufacturer == "ZFE" else comma(0.25 + size * size * 0.01 * (1 + rng.random()))
                valves.append((manufacturer, type_number, row % 2, size, kvs, "-", "-", table))
    named = table_number
    assert named == TABLES - UNREFERENCED, named
    # Rows per table: 7,309 in all, 6 to 220 each.
    counts = [6] * TABLES
    left = KV_ROWS - sum(counts)
    index = 0
    while left > 0:
        add = min(left, 214 - (counts[index] - 6), rng.randint(0, 60))
        counts[index] += add
        left -= add
        index = (index + 1) % TABLES
    assert sum(counts) == KV_ROWS and max(counts) <= 220
    kv_lines = [KV_HEADER]
    for table in range(TABLES):
        ident = "T%03d" % table if table < named else "X%03d" % table
        factors = table >= named - 15 and table < named
        for setting in range(counts[table]):
            value = "-" if table == 3 and setting == 0 else comma(0.05 + setting * 0.07 * (1 + table % 5))
            factor = comma(1.4 - 0.4 * setting / counts[table]) if factors else "-"
            kv_lines.append("%s;%s;%s;%s" % (ident, comma(0.5 + setting * 0.25), value, factor))
    # One row of the second table inside the first table's block.
    moved = kv_lines.pop(1 + counts[0])
    kv_lines.insert(3, moved)
    with open(os.path.join(folder, "hydraulic-balancing-dynamic-kv.csv"), "wb") as out:
        out.write(("\ufeff" + "\r\n".join(kv_lines) + "\r\n").encode("utf-8"))

    for suffix, word in LANGUAGES.items():
        lines = [VALVE_HEADER]
        for manufacturer, _, _, _ in MANUFACTURERS:
            rows = [v for v in valves if v[0] == manufacturer]
            rows.sort(key=lambda v: "%s %s %03d" % (word, manufacturer[:3], v[1]))
            for v in rows:
                design = DESIGNS[suffix][v[2]]
                lines.append(";".join([manufacturer, "%s %s %03d" % (word, manufacturer[:3], v[1]), design,
                                       "DN %d" % v[3], "-", v[4], v[5], v[6], v[7]]))
        with open(os.path.join(folder, "tv-pulse-valve-list-hydraulicbalancing%s.csv" % suffix), "wb") as out:
            out.write(("\r\n".join(lines) + "\r\n").encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
