#!/usr/bin/env python3
"""Prints the summary table of a benchmark run: one line per benchmark that
gives a row (bench/BenchTable.h) with its figure, the reference of the same
run, the ratio and the goal. Ends with 1 when a goal is missed or such a
benchmark gave no figure.

    table.py [--smoke] [--rows <list>] <results folder>

The folder holds, per program, <program>.list (its benchmarks, as
--benchmark_list_tests prints them: what the run was to do) and
<program>.json (Google Benchmark's JSON output: what it did). The list
`bench/table_rows` names the benchmarks that give a row (--rows names
another). A benchmark of that list which the program was to run and which
reported an error, or no result at all (the program failed, hung or ended
before it), is a row with "no figure": it never just disappears. A row from
a benchmark that is not in the list also fails the run, so that the list
stays whole. --smoke (the programs' smoke form, bench/BenchSmoke.h) judges
no goal: the figures of tiny inputs mean nothing."""
import argparse
import json
import os
import sys

GOAL_TEXT = {
    0: lambda g, unit: f"ratio >= {g:g}",
    1: lambda g, unit: f"ratio <= {g:g}",
    2: lambda g, unit: f">= {g:,.0f} {unit}",
    3: lambda g, unit: f"<= +{g:g} {unit}",
}

DEFAULT_ROWS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "table_rows")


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


def family(name):
    """A benchmark's name up to its arguments: "BM_Chart/1000" -> "BM_Chart"."""
    return name.split("/", 1)[0]


def read_rows_list(path):
    """{program: {benchmark, ...}} from the list of benchmarks that give a row."""
    listed = {}
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            words = line.split("#", 1)[0].split()
            if len(words) == 2:
                listed.setdefault(words[0], set()).add(words[1])
    return listed


def read_runs(path):
    """The iteration runs of a JSON report, in order; [] when it is missing or broken."""
    try:
        with open(path, encoding="utf-8") as handle:
            report = json.load(handle)
    except (OSError, ValueError):
        return []
    return [run for run in report.get("benchmarks", []) if run.get("run_type", "iteration") == "iteration"]


def read_listed_benchmarks(path):
    """The benchmarks a program was to run, or None when it did not say."""
    try:
        with open(path, encoding="utf-8") as handle:
            return [line.strip() for line in handle if line.strip()]
    except OSError:
        return None


def table_row(run, smoke):
    """(cells, missed) of a run that gave its figures."""
    label = run["label"]
    _, name, unit, second = (label.split("|") + ["", "", ""])[:4]
    figure = run["table_figure"]
    reference = run["table_reference"]
    ratio = run["table_ratio"]
    goal = run["table_goal"]
    kind = int(run["table_goal_kind"])
    reached = met(kind, figure, reference, ratio, goal)
    cells = [(name, f"{number(figure)} {unit}", f"{number(reference)} {unit}", f"{ratio:.2f}",
              GOAL_TEXT[kind](goal, unit), "-" if smoke else ("yes" if reached else "no"))]
    if second and "table_reference2" in run:
        # A second reference, for reading: no goal of its own.
        reference2 = run["table_reference2"]
        ratio2 = figure / reference2 if reference2 else 0
        cells.append((f"  beside: {second}", "", f"{number(reference2)} {unit}", f"{ratio2:.2f}", "", ""))
    return cells, not reached and not smoke


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--smoke", action="store_true", help="judge no goal (smoke form)")
    parser.add_argument("--rows", default=DEFAULT_ROWS, help="list of the benchmarks that give a row")
    parser.add_argument("results", help="folder of <program>.list and <program>.json")
    options = parser.parse_args(argv)
    listed = read_rows_list(options.rows)

    programs = sorted({os.path.splitext(entry)[0] for entry in os.listdir(options.results)
                       if entry.endswith((".json", ".list"))})
    rows, missed, without_figure, unlisted = [], 0, 0, []
    for program in programs:
        runs = read_runs(os.path.join(options.results, program + ".json"))
        by_name = {}
        for run in runs:
            by_name.setdefault(run.get("run_name", run["name"]), []).append(run)
        names = read_listed_benchmarks(os.path.join(options.results, program + ".list"))
        if names is None:
            names = list(by_name)
        gives_row = listed.get(program, set())
        for name in names:
            table_runs = [run for run in by_name.get(name, []) if run.get("label", "").startswith("table|")]
            if family(name) not in gives_row:
                unlisted += [f"{program} {name}" for run in table_runs if not run.get("error_occurred")]
                if not table_runs:
                    continue
            done = [run for run in table_runs if not run.get("error_occurred")]
            errors = [run for run in by_name.get(name, []) if run.get("error_occurred")]
            for run in done:
                cells, miss = table_row(run, options.smoke)
                rows += cells
                missed += miss
            if errors or not done:
                why = ("error: " + errors[0].get("error_message", "")) if errors else "no result"
                rows.append((f"{program} {name}", "no figure", "", "", why, "no"))
                without_figure += 1

    header = ("figure", "real path", "reference", "ratio", "goal", "met")
    if rows:
        widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
        line = lambda r: "  ".join(str(v).ljust(widths[i]) for i, v in enumerate(r)).rstrip()
        print(line(header))
        print("  ".join("-" * w for w in widths))
        for row in rows:
            print(line(row))
    else:
        print("no table rows (no benchmark that gives one ran)")
    for name in unlisted:
        print(f"{name} gives a table row but is not in {os.path.basename(options.rows)}")
    if missed or without_figure or unlisted:
        print(f"goals missed: {missed}, rows without a figure: {without_figure}, rows not listed: {len(unlisted)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
