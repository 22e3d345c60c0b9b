#!/usr/bin/env python3
"""The README's worked fix is true: its sight log is docs/example-sights.csv
line for line, every sextant altitude in it is the one PyEphem gives seen
from the true position the README names, and the report it shows is what
ORBFIX prints for that log, its fix within 0.1' of the true position.

    worked_fix_check.py PROJECT_ROOT ORBFIX
"""
import os
import re
import subprocess
import sys

ROOT, ORBFIX = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(ROOT, "fix", "almanac", "precise", "tests"))
from system_ephem import sextant_altitude  # noqa: E402

TRUE_LAT_N, TRUE_LON_W = 36.0, 15.0


def first_block(section):
    """The first four-space indented block of a Markdown section."""
    block = []
    for line in section.split("\n"):
        if line.startswith("    "):
            block.append(line[4:])
        elif block:
            break
    return block


def report_block(section):
    """The indented lines of the printed report: blank lines inside it kept."""
    lines = section.split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith("    FIX  "))
    end = start
    while end < len(lines) and (lines[end].startswith("    ") or
                                (lines[end] == "" and end + 1 < len(lines) and lines[end + 1].startswith("    "))):
        end += 1
    return [line[4:] for line in lines[start:end]]


def dms(text):
    degrees, minutes = text.split(":")
    return float(degrees) + float(minutes) / 60.0


def main():
    readme = open(os.path.join(ROOT, "README.md"), encoding="utf-8").read()
    section = readme.split("## A worked fix", 1)[1].split("\n## ", 1)[0]
    failures = []

    log_block = first_block(section)
    log_file = open(os.path.join(ROOT, "docs", "example-sights.csv"), encoding="utf-8").read().split("\n")
    if log_block != [line for line in log_file if line]:
        failures.append("the README's sight log is not docs/example-sights.csv")

    header = log_block[0].split(",")
    for row in log_block[1:]:
        sight = dict(zip(header, row.split(",")))
        hs, _ = sextant_altitude(sight["body"], sight["utc"].replace("T", " ").rstrip("Z"), TRUE_LAT_N, TRUE_LON_W,
                                 "", float(sight["eye_ft"]), temp_c=float(sight["temp_c"]),
                                 pressure_hpa=float(sight["pressure_hpa"]))
        if abs(hs - dms(sight["hs"])) * 60.0 > 0.06:
            failures.append(f"{sight['body']}: Hs {sight['hs']} in the log, {hs:.4f} deg from PyEphem")

    shown = report_block(section)
    printed = subprocess.run([ORBFIX, "--report", "--log", "docs/example-sights.csv"], cwd=ROOT,
                             capture_output=True, text=True, check=True).stdout.rstrip("\n").split("\n")
    if shown != printed:
        failures.append("the README's report is not what ORBFIX prints:\n" + "\n".join(printed))

    fix = re.search(r"(\d+)°(\d+\.\d)'([NS]) (\d+)°(\d+\.\d)'([EW])", printed[0])
    lat = (int(fix[1]) + float(fix[2]) / 60.0) * (1 if fix[3] == "N" else -1)
    lon = (int(fix[4]) + float(fix[5]) / 60.0) * (1 if fix[6] == "W" else -1)
    if abs(lat - TRUE_LAT_N) * 60 > 0.1 or abs(lon - TRUE_LON_W) * 60 > 0.1:
        failures.append(f"the fix {printed[0]} is not within 0.1' of the true position")

    for failure in failures:
        print("worked fix:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
