#!/usr/bin/env python3
"""Prints the summary table of the benchmark runs: every benchmark that
reported a table row (bench/BenchTable.h) becomes one line with its figure,
the reference of the same run, the ratio and the goal."""
import json
import sys

GOAL_TEXT = {
    0: lambda g, unit: f"ratio >= {g:g}",
    1: lambda g, unit: f"ratio <= {g:g}",
    2: lambda g, unit: f">= {g:,.0f} {unit}",
    3: lambda g, unit: f"<= +{g:g} {unit}",
}


def met(kind, figure, reference, ratio, goal):
    if kind == 0:
        return ratio >= goal
    if kind == 1:
        return ratio <= goal
    if kind == 2:
        return figure >= goal
    return figure - reference <= goal


def number(value):
    if abs(value) >= 1000:
        return f"{value:,.0f}"
    if abs(value) >= 10:
        return f"{value:.1f}"
    return f"{value:.3g}"


def main(paths):
    rows = []
    for path in paths:
        try:
            with open(path, encoding="utf-8") as handle:
                report = json.load(handle)
        except (OSError, ValueError):
            continue
        for run in report.get("benchmarks", []):
            label = run.get("label", "")
            if not label.startswith("table|") or run.get("error_occurred"):
                continue
            _, name, unit, second = (label.split("|") + ["", "", ""])[:4]
            figure = run["table_figure"]
            reference = run["table_reference"]
            ratio = run["table_ratio"]
            goal = run["table_goal"]
            kind = int(run["table_goal_kind"])
            rows.append((name, f"{number(figure)} {unit}", f"{number(reference)} {unit}", f"{ratio:.2f}",
                         GOAL_TEXT[kind](goal, unit), "yes" if met(kind, figure, reference, ratio, goal) else "no"))
            if second and "table_reference2" in run:
                # A second reference, for reading: no goal of its own.
                reference2 = run["table_reference2"]
                ratio2 = figure / reference2 if reference2 else 0
                rows.append((f"  beside: {second}", "", f"{number(reference2)} {unit}", f"{ratio2:.2f}", "", ""))
    if not rows:
        print("no table rows (no benchmark reported one)")
        return
    header = ("figure", "real path", "reference", "ratio", "goal", "met")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "  ".join(str(v).ljust(widths[i]) for i, v in enumerate(r)).rstrip()
    print(line(header))
    print("  ".join("-" * w for w in widths))
    for row in rows:
        print(line(row))


if __name__ == "__main__":
    main(sys.argv[1:])
