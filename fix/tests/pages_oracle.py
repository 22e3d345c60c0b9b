#!/usr/bin/env python3
"""The printed pages (ORBFIX --pages DATE --days N --pdf FILE) read back
with pdftotext and checked against PyEphem.

- --days left out gives three days on one spread (2 A4 pages); four days
  give two spreads (4 pages), the second holding the fourth day;
- the left page's row of 2021-06-21 00h holds PyEphem's GHA of Aries (GAST
  at Greenwich) and the right page's row of 12h the Sun's GHA and Dec, as
  the page prints them (degrees and minutes to a tenth, 0.1' either way
  for the rounding); SIRIUS's SHA and Dec of the middle day;
- the moonrise of each day at N 50 against PyEphem's rising of the upper
  limb at -0:34 (pressure 0) on the Greenwich meridian, to a minute;
- the file is replaced whole: a file already there is overwritten, no
  temporary file is left, and a file in a folder that does not exist gives
  status 2 with the reason.

usage: pages_oracle.py ORBFIX   (status 1 on any failure)
"""

import datetime as dt
import math
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "almanac", "precise", "tests"))
from system_ephem import ephem, observer_at, reference_body  # noqa: E402

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def pages_of(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def text_of(path, page):
    return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), path, "-"],
                          capture_output=True, text=True, check=True).stdout


def minutes_either_way(deg):
    """The angle in tenths of a minute, rounded either way."""
    return {round(((d % 360.0) * 60.0), 1) for d in (deg - 0.05 / 60, deg + 0.05 / 60)}


def arc_texts(deg):
    """The page's hour angle "ddd°mm.m'" of an angle, rounded either way."""
    return {f"{int(m // 60) % 360:03d}\u00b0{m % 60:04.1f}'" for m in minutes_either_way(deg)}


def dec_texts(deg):
    """The page's declination "N23°26.2'" or "S 9°00.8'"."""
    side = "N" if deg > 0 else "S"
    return {f"{side}{int(m // 60):2d}\u00b0{m % 60:04.1f}'" for m in minutes_either_way(abs(deg))}


def has_any(line, texts):
    return any(t in line for t in texts)


def row(text, start):
    for line in text.splitlines():
        if line.lstrip().startswith(start):
            return line
    return ""


with tempfile.TemporaryDirectory() as d:
    three = os.path.join(d, "three.pdf")
    with open(three, "w") as f:
        f.write("an old file")
    r = subprocess.run([sys.argv[1], "--pages", "2021-06-20", "--pdf", three], capture_output=True, text=True)
    check(r.returncode == 0, f"three days: status {r.returncode} {r.stderr}")
    check(pages_of(three) == 2, "three days: 2 pages")
    check(sorted(os.listdir(d)) == ["three.pdf"], f"no temporary file left: {os.listdir(d)}")
    left, right = text_of(three, 1), text_of(three, 2)
    check("2021 JUNE 20, 21, 22" in left and "2021 JUNE 20, 21, 22" in right, "the spread's title")

    day = dt.datetime(2021, 6, 21)
    o = observer_at(0, 0, day)
    gast = math.degrees(o.sidereal_time())
    check(has_any(row(left, "MON 21 00"), arc_texts(gast)), f"Aries at 21 00h: {row(left, 'MON 21 00')}")
    o.date = ephem.Date(day + dt.timedelta(hours=12))
    sun = ephem.Sun(o)
    sun_row = [l for l in right.splitlines() if re.match(r"^\s+12 ", l)]
    check(len(sun_row) == 3, "three rows of 12h")
    if len(sun_row) == 3:
        gha = (math.degrees(o.sidereal_time()) - math.degrees(sun.g_ra)) % 360.0
        check(has_any(sun_row[1], arc_texts(gha)) and has_any(sun_row[1], dec_texts(math.degrees(sun.g_dec))),
              f"the Sun at 21 12h: {sun_row[1]}")
    o.date = ephem.Date(day)
    sirius = reference_body("SIRIUS")
    sirius.compute(o)
    line = next((l for l in left.splitlines() if "SIRIUS" in l), "")
    check(has_any(line, arc_texts(360.0 - math.degrees(sirius.g_ra))) and
          has_any(line, dec_texts(math.degrees(sirius.g_dec))), f"SIRIUS: {line}")

    # The first N 50 row is the morning's (the hourly table may share its line).
    n50 = next((l[l.index("N 50"):] for l in right.splitlines() if "N 50 " in l), "")
    times = re.findall(r"\d\d:\d\d", n50)
    check(len(times) >= 6, f"N 50 row: {n50}")
    o = observer_at(50, 0)
    o.horizon = "-0:34"
    for k, date in enumerate([dt.datetime(2021, 6, 20) + dt.timedelta(days=i) for i in range(3)]):
        o.date = ephem.Date(date)
        rise = o.next_rising(ephem.Moon()).datetime()
        if rise.date() != date.date() or len(times) < 6:
            continue
        h, m = map(int, times[3 + k].split(":"))
        check(abs(h * 60 + m - (rise.hour * 60 + rise.minute + rise.second / 60)) <= 1.0,
              f"moonrise N 50 on {date:%d}: {times[3 + k]} against {rise}")

    four = os.path.join(d, "four.pdf")
    r = subprocess.run([sys.argv[1], "--pages", "2021-06-20", "--days", "4", "--pdf", four], capture_output=True,
                       text=True)
    check(r.returncode == 0 and pages_of(four) == 4, "four days: 4 pages")
    if r.returncode == 0:
        check("2021 JUNE 23" in text_of(four, 3) and "JUNE 23, 24" not in text_of(four, 3), "the second spread")

    r = subprocess.run([sys.argv[1], "--pages", "2021-06-20", "--pdf", os.path.join(d, "no", "such.pdf")],
                       capture_output=True, text=True)
    check(r.returncode == 2 and "could not be written" in r.stderr, f"a folder that is not there: {r.stderr}")

for f in failures:
    print("FAIL", f)
print("the printed pages:", "all checks hold" if not failures else f"{len(failures)} checks failed")
sys.exit(1 if failures else 0)
