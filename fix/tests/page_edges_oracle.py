#!/usr/bin/env python3
"""The daily page at its edges against PyEphem.

- Sunrise and sunset where the Sun grazes the horizon near midnight (72 and
  70 N in May and August 2024): the Sun's centre at -50' without refraction
  (pressure 0), seen from the surface at longitude 0. Each event belongs to
  the day whose minute it rounds to (one rounding to 24:00 is the next
  day's 00:00, and its own day shows "none" for it, or "above" or "below"
  when the Sun crosses neither way that day). Never "24:00".
- The Moon's meridian passage by the same rule, on days it falls in the
  half-minute either side of midnight.
- The first and last days of the almanac's years print, on the daily page
  and the printed pages, 1900-01-01 with the Moon's age unknown ("outside
  the almanac": its last new moon was in 1899).

usage: page_edges_oracle.py COMMAND   (status 1 on any failure)
"""

import datetime as dt
import json
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "almanac", "precise", "tests"))
from system_ephem import ephem, observer_at  # noqa: E402

CASES = [(lat, date) for lat in ("72", "70")
         for date in ("2024-05-07", "2024-05-08", "2024-05-09", "2024-08-02", "2024-08-03", "2024-08-04")]

HORIZON = -math.radians(50.0 / 60.0)
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run(args):
    done = subprocess.run([sys.argv[1]] + args, capture_output=True, text=True)
    check(done.returncode == 0, f"{args}: status {done.returncode}: {done.stderr}")
    return done.stdout


def crossings(lat, day):
    """The Sun's centre crossing -50' (PyEphem's topocentric altitude without
    refraction, longitude 0) from an hour before the day to an hour after:
    (minutes after the day's start, rising), found by steps of 30 s and
    bisection. PyEphem's own next_rising gives up where the Sun grazes."""
    o = observer_at(lat, 0)
    sun = ephem.Sun()

    def above(minutes):
        o.date = ephem.Date(day + dt.timedelta(minutes=minutes))
        sun.compute(o)
        return float(sun.alt) - HORIZON

    out = []
    t0, f0 = -60.0, above(-60.0)
    while t0 < 25 * 60:
        t1 = t0 + 0.5
        f1 = above(t1)
        if (f0 < 0) != (f1 < 0):
            lo, hi = t0, t1
            while hi - lo > 0.1 / 60:
                mid = 0.5 * (lo + hi)
                if (above(mid) < 0) == (f0 < 0):
                    lo = mid
                else:
                    hi = mid
            out.append((0.5 * (lo + hi), f0 < 0))
        t0, f0 = t1, f1
    return out


def expected(lat, day):
    in_day = [(m, r) for m, r in crossings(lat, day) if 0 <= round(m) < 1440]
    out = {}
    for rising in (True, False):
        mine = [m for m, r in in_day if r == rising]
        if mine:
            m = round(mine[0])
            out[rising] = f"{m // 60:02d}:{m % 60:02d}"
        elif in_day:
            out[rising] = "none"
        else:
            sun = ephem.Sun(observer_at(lat, 0, day + dt.timedelta(hours=12)))
            out[rising] = "above" if float(sun.alt) > HORIZON else "below"
    return out


for lat, date in CASES:
    day = dt.datetime.strptime(date, "%Y-%m-%d")
    row = json.loads(run(["--page", date, "--lat", lat, "--json"]))["twilight"][0]
    want = expected(lat, day)
    check(row["sunrise"] == want[True], f"{date} {lat} N sunrise {row['sunrise']}, PyEphem {want[True]}")
    check(row["sunset"] == want[False], f"{date} {lat} N sunset {row['sunset']}, PyEphem {want[False]}")
    check("24:00" not in json.dumps(row), f"{date} {lat} N: 24:00 in {row}")

# The Moon's meridian passage at Greenwich in the half-minute either side
# of midnight (PyEphem's transit, apparent, topocentric at the equator:
# the passage differs from the geocentric one by well under a second).
def moon_passage(day):
    o = observer_at(0, 0, day - dt.timedelta(seconds=30))
    t = ephem.Date(o.next_transit(ephem.Moon())).datetime()
    m = round((t - day).total_seconds() / 60.0)
    return f"{m // 60:02d}:{m % 60:02d}" if m < 1440 else "none"


for date in ("2026-09-26", "2026-09-27", "2024-06-21", "2024-06-22"):
    day = dt.datetime.strptime(date, "%Y-%m-%d")
    got = json.loads(run(["--page", date, "--json"]))["moon"]["meridian_passage"]
    check(got == moon_passage(day), f"{date} Moon mer. pass. {got}, PyEphem {moon_passage(day)}")

first = json.loads(run(["--page", "1900-01-01", "--json"]))
check(first["moon"]["age_days"] is None, f"1900-01-01 Moon age {first['moon']['age_days']}")
check("Age outside the almanac" in run(["--page", "1900-01-01"]), "1900-01-01: the age not named outside")
last = json.loads(run(["--page", "2100-12-31", "--json"]))
check(last["moon"]["age_days"] is not None, "2100-12-31 Moon age missing")

with tempfile.TemporaryDirectory() as d:
    for date in ("1900-01-01", "2100-12-30"):
        run(["--pages", date, "--days", "2", "--pdf", os.path.join(d, "pages.pdf")])

for f in failures:
    print("FAIL", f)
sys.exit(1 if failures else 0)
