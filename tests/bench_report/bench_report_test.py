#!/usr/bin/env python3
"""scripts/bench-report writes its page from saved benchmark output (tests/bench_report/fixture,
no benchmark run): a rerun carries the hand-written blocks over unchanged and in their places,
marks the aims a figure misses, gives instructions for a row under a microsecond, and gives a
program the page has no section for a table of its rows."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCRIPT = os.path.join(ROOT, "scripts", "bench-report")
FIXTURE = os.path.join(HERE, "fixture")

INTRO = "<!-- kept -->\nA note on the whole page, written by hand.\n<!-- /kept -->"
FLOOR = ("<!-- kept -->\n## Before and after, by hand\n\n| what | before | after |\n"
         "| --- | --- | --- |\n| a figure | 2.87× | 1.59× |\n<!-- /kept -->")
END = "<!-- kept after end -->\n## The browser build\n\nFigures of another tool.\n<!-- /kept -->"
GONE = "<!-- kept after a_section_now_gone -->\nOf a section no longer written.\n<!-- /kept -->"
OLD_PAGE = f"""# Benchmarks

Generated text the rerun replaces.

<!-- section intro -->
{INTRO}

<!-- section frame_floor -->
## The diner's window beside its floors

| what | figure | aim |
| --- | --- | --- |
| an old figure | 9.99× | |

{FLOOR}

<!-- section a_section_now_gone -->
{GONE}

{END}
"""


def rerun(page):
    return subprocess.run([sys.executable, SCRIPT, "--from", FIXTURE, "--page", page],
                          text=True, capture_output=True)


def section(text, id_):
    """A section's text up to the next section line."""
    start = text.index(f"<!-- section {id_} -->")
    following = text.find("<!-- section ", start + 1)
    return text[start:following if following >= 0 else len(text)]


class BenchReportPage(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.page = os.path.join(self.dir.name, "BENCHMARKS.md")
        with open(self.page, "w") as f:
            f.write(OLD_PAGE)

    def tearDown(self):
        self.dir.cleanup()

    def written(self):
        done = rerun(self.page)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(self.page) as f:
            return f.read()

    def test_kept_blocks_survive_reruns_in_their_places(self):
        first = self.written()
        self.assertNotIn("an old figure", first)
        for block in (INTRO, FLOOR, END, GONE):
            self.assertEqual(first.count(block), 1, block)
        self.assertIn(INTRO, section(first, "intro"))
        self.assertIn(FLOOR, section(first, "frame_floor"))
        self.assertLess(first.index("window wall time a frame"), first.index(FLOOR))
        # Blocks of a section that is gone, and those kept after the end, close the page.
        tail = first[first.rindex("<!-- section "):]
        self.assertIn(GONE, tail)
        self.assertTrue(first.rstrip().endswith(END))
        self.assertEqual(self.written(), first)

    def test_missed_aims_are_marked_from_the_aim_they_state(self):
        floor = section(self.written(), "frame_floor")
        rows = {line.split(" | ")[0].strip("| "): line for line in floor.splitlines()
                if line.startswith("| window")}
        # Medians of five repetitions: wall 1.35× (min 1.29×) against ≤ 1.2×, CPU 1.02×.
        wall = rows["window wall time a frame against the bare loop"]
        self.assertIn("1.35× (min 1.29×)", wall)
        self.assertIn("≤ 1.2×: **missed**", wall)
        self.assertNotIn("missed", rows["window CPU a frame against the bare loop of the same triangles"])
        self.assertNotIn("missed", rows["window CPU a frame against the fill floor"])

    def test_a_program_without_a_section_gets_its_rows_and_aims(self):
        text = self.written()
        newcomer = section(text, "bench_newcomer")
        self.assertIn("build/release/bench/bench_newcomer --benchmark_min_time", newcomer)
        row = next(l for l in newcomer.splitlines() if "BM_NewcomerBesideItsAnchor" in l)
        self.assertIn("to_bare ≤ 1.8: **missed**", row)
        self.assertIn("peak_over_bare_MiB ≤ 40", row)
        self.assertNotIn("peak_over_bare_MiB ≤ 40: **missed**", row)
        self.assertIn("not measured: no window (run under xvfb-run)", newcomer)
        # A program of bench/ with no saved output says so instead of going missing.
        self.assertIn("Not measured in this run", section(text, "bench_ads"))

    def test_rows_under_a_microsecond_give_instructions(self):
        props = section(self.written(), "bench_story_props")
        rest = next(l for l in props.splitlines() if "BM_DoorRestFrame" in l)
        self.assertRegex(rest, r"592 ns \(min 590 ns\); 4,489 instructions")
        scares = next(l for l in props.splitlines() if "OutOfView" in l)
        self.assertIn("instructions: no callgrind mark", scares)

    def test_a_broken_kept_block_leaves_the_page_as_it_is(self):
        broken = OLD_PAGE.replace(END, END.replace("<!-- /kept -->", ""))
        with open(self.page, "w") as f:
            f.write(broken)
        done = rerun(self.page)
        self.assertNotEqual(done.returncode, 0)
        self.assertRegex(done.stderr, r"BENCHMARKS.md line 30: a kept block never closes")
        with open(self.page) as f:
            self.assertEqual(f.read(), broken)


if __name__ == "__main__":
    unittest.main()
