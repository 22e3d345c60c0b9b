#!/usr/bin/env python3
"""The Moon on the daily page against PyEphem.

Runs ORBFIX --page DATE --json and compares, for every latitude of the
page, moonrise and moonset with PyEphem's rising and setting of the upper
limb at horizon -0:34 without its own refraction (pressure 0), on the
Greenwich meridian, within 2 minutes: a rising or setting that PyEphem puts
on the next day must be "none", a Moon that PyEphem finds always up or
never up "above" or "below". The Moon's meridian passage at Greenwich
against PyEphem's transit (or "none" when it falls outside the day), its
age at 12h against PyEphem's previous new moon within 0.01 day, its
illuminated fraction at 12h against PyEphem's moon_phase within 0.002;
nothing is NaN or null.

usage: moon_page_oracle.py ORBFIX   (status 1 on any failure)
"""

import datetime as dt
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "almanac", "precise", "tests"))
from system_ephem import ephem, observer_at  # noqa: E402

# Inside PyEphem's good years: days near new and full moon; days on which,
# by PyEphem, the Moon stays below (2019-01-03) or above (2019-01-18) the
# horizon all day at 72 N, does not pass the Greenwich meridian
# (2019-01-21), and does not rise at 72 N (2019-01-26).
DATES = ["2021-06-21", "2015-03-20", "2022-12-07", "2006-03-29", "2019-01-03", "2019-01-18", "2019-01-21",
         "2019-01-26"]
MARKS_SEEN = set()
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def minutes(text):
    h, m = text.split(":")
    return int(h) * 60 + int(m)


def event(o, moon, day, rising):
    o.date = ephem.Date(day)
    try:
        t = (o.next_rising if rising else o.next_setting)(moon).datetime()
    except ephem.AlwaysUpError:
        return "above"
    except ephem.NeverUpError:
        return "below"
    if t >= day + dt.timedelta(days=1):
        return "none"
    return t


for date in DATES:
    out = subprocess.run([sys.argv[1], "--page", date, "--json"], capture_output=True, text=True, check=True).stdout
    check("NaN" not in out and "null" not in out, f"{date}: no NaN or null")
    page = json.loads(out)
    day = dt.datetime.strptime(date, "%Y-%m-%d")
    for row in page["twilight"]:
        o = observer_at(row["lat"], 0)
        o.horizon = "-0:34"
        for key, rising in (("moonrise", True), ("moonset", False)):
            want = event(o, ephem.Moon(), day, rising)
            got = row[key]
            if isinstance(want, str):
                MARKS_SEEN.add(want)
                check(got == want, f"{date} {row['lat']} {key}: {got} against {want}")
            else:
                mine = minutes(got) if ":" in got else None
                theirs = want.hour * 60 + want.minute + want.second / 60.0
                check(mine is not None and abs(mine - theirs) <= 2.0, f"{date} {row['lat']} {key}: {got} against {want}")
    o = observer_at(0, 0, day)
    transit = o.next_transit(ephem.Moon()).datetime()
    moon = page["moon"]
    if transit >= day + dt.timedelta(days=1):
        MARKS_SEEN.add("no passage")
        check(moon["meridian_passage"] == "none", f"{date}: no meridian passage, got {moon['meridian_passage']}")
    else:
        mine = minutes(moon["meridian_passage"])
        check(abs(mine - (transit.hour * 60 + transit.minute + transit.second / 60.0)) <= 1.5,
              f"{date}: meridian passage {moon['meridian_passage']} against {transit}")
    noon = ephem.Date(day + dt.timedelta(hours=12))
    age = noon - ephem.previous_new_moon(noon)
    check(abs(moon["age_days"] - age) < 0.01, f"{date}: age {moon['age_days']} against {age}")
    m = ephem.Moon(noon)
    check(abs(moon["illuminated"] - m.moon_phase) < 0.002, f"{date}: illuminated {moon['illuminated']} against {m.moon_phase}")

check(MARKS_SEEN == {"above", "below", "none", "no passage"}, f"every mark met: {sorted(MARKS_SEEN)}")

for f in failures:
    print("FAIL", f)
print("the Moon on the page:", "all checks hold" if not failures else f"{len(failures)} checks failed")
sys.exit(1 if failures else 0)
