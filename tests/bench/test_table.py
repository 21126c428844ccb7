#!/usr/bin/env python3
"""bench/table.py on small result folders (tests/fixtures/bench): a goal met,
a goal missed, rows without a figure (a program that ended early, a benchmark
that reported an error) and a row its list does not name."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.environ.get("TAMVORIN_SOURCE_DIR", os.path.join(HERE, "..", ".."))
TABLE = os.path.join(SOURCE, "bench", "table.py")
FIXTURES = os.path.join(SOURCE, "tests", "fixtures", "bench")
ROWS = os.path.join(FIXTURES, "table_rows")


def table(folder, *options, rows=ROWS):
    result = subprocess.run([sys.executable, TABLE, "--rows", rows, *options, os.path.join(FIXTURES, folder)],
                            capture_output=True, text=True, check=False)
    return result.returncode, result.stdout.splitlines()


def row(lines, name):
    found = [line for line in lines if line.startswith(name)]
    if not found:
        raise AssertionError(f"no row {name!r} in:\n" + "\n".join(lines))
    return found[0].split("  ")


class TableTest(unittest.TestCase):
    def test_met(self):
        status, lines = table("met")
        self.assertEqual(status, 0, lines)
        live = [cell.strip() for cell in row(lines, "live road") if cell.strip()]
        self.assertEqual(live, ["live road", "150,000 passes/s", "400,000 passes/s", "0.38", ">= 100,000 passes/s",
                                "yes"])
        self.assertEqual(row(lines, "CSV export 1000k rows x 8")[-1].strip(), "yes")
        self.assertTrue(any(line.startswith("  beside: same bytes through QSaveFile") for line in lines), lines)
        # A benchmark without a table row stays out of the table.
        self.assertFalse(any("BM_LiveRoadParseOnly" in line for line in lines), lines)

    def test_missed(self):
        status, lines = table("missed")
        self.assertEqual(status, 1, lines)
        cells = [cell.strip() for cell in row(lines, "start to first frame (offscreen)") if cell.strip()]
        self.assertEqual(cells[-2:], ["ratio <= 1.5", "no"])
        self.assertIn("goals missed: 1, rows without a figure: 0, rows not listed: 0", lines)

    def test_missing(self):
        status, lines = table("missing")
        self.assertEqual(status, 1, lines)
        self.assertEqual(row(lines, "chart, live 1000 points")[-1].strip(), "yes")
        ended = [cell.strip() for cell in row(lines, "bench_chart BM_RenderRunningChart/100000") if cell.strip()]
        self.assertEqual(ended[1:], ["no figure", "no result", "no"])
        error = [cell.strip() for cell in row(lines, "bench_database BM_FirstLoadAgainstShell") if cell.strip()]
        self.assertEqual(error[1:], ["no figure", "error: the sqlite3 shell is not installed", "no"])
        self.assertIn("goals missed: 0, rows without a figure: 2, rows not listed: 0", lines)

    def test_smoke_judges_no_goal_but_wants_every_figure(self):
        status, lines = table("missed", "--smoke")
        self.assertEqual(status, 0, lines)
        self.assertEqual(row(lines, "start to first frame (offscreen)")[-1].strip(), "-")
        status, lines = table("missing", "--smoke")
        self.assertEqual(status, 1, lines)

    def test_row_not_in_the_list(self):
        with tempfile.TemporaryDirectory() as folder:
            rows = os.path.join(folder, "table_rows")
            with open(rows, "w", encoding="utf-8") as handle:
                handle.write("bench_liveroad BM_LiveRoad\n")
            status, lines = table("met", rows=rows)
        self.assertEqual(status, 1, lines)
        self.assertIn("bench_livecsv BM_LiveDataCsvExport/1000000/real_time gives a table row but is not in table_rows",
                      lines)
        # The row is still shown.
        self.assertEqual(row(lines, "CSV export 1000k rows x 8")[-1].strip(), "yes")


if __name__ == "__main__":
    unittest.main()
