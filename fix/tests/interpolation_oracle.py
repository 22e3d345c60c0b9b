#!/usr/bin/env python3
"""The figures a navigator interpolates the daily page with, against PyEphem.

Runs ORBFIX --page DATE --json and compares, with PyEphem's apparent
geocentric places on the Greenwich meridian:
- the Moon's v (the excess of the hour's GHA change over 14 deg 19') and d
  (the hour's change of declination) for every hour, within 0.05';
- each planet's v (the day's mean hourly excess over 15 deg) and d, and the
  Sun's d, within 0.05';
- the meridian passages at Greenwich of Aries and the planets within one
  minute (the hour in which the GHA passes 360, interpolated);
- the planets' magnitudes within 0.2 (PyEphem's own magnitude formulae are
  older than the suite's; Saturn with its rings within 0.3);
- the semi-diameters of the Sun and the Moon at 12h within 0.05'.
Then prints the pages of one day and checks that their text holds the
magnitudes, the feet of v and d, the meridian passages and the
semi-diameters (pdftotext).

usage: interpolation_oracle.py ORBFIX   (status 1 on any failure)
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

ORBFIX = sys.argv[1]
# Venus near inferior conjunction (fast in declination, v negative), a
# Moon near perigee, an equinox, a solstice, a day late in the years.
DATES = ["2023-08-13", "2024-09-22", "2021-06-21", "2015-03-20", "2035-11-02"]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def places(body, day, hours):
    """GHA and declination (degrees) at each hour from midnight."""
    o = observer_at(0, 0)
    out = []
    for h in hours:
        o.date = ephem.Date(day + dt.timedelta(hours=h))
        if body is None:
            out.append((math.degrees(o.sidereal_time()) % 360.0, 0.0))
            continue
        b = body()
        b.compute(o)
        out.append(((math.degrees(o.sidereal_time()) - math.degrees(b.g_ra)) % 360.0, math.degrees(b.g_dec)))
    return out


def step(a, b):
    return (b - a) % 360.0


def passage(track):
    for i in range(len(track) - 1):
        a, s = track[i][0], step(track[i][0], track[i + 1][0])
        if a + s >= 360.0:
            return i + (360.0 - a) / s
    return None


def clock_minutes(text):
    if text == "none":
        return None
    h, m = text.split(":")
    return int(h) * 60 + int(m)


for date in DATES:
    r = subprocess.run([ORBFIX, "--page", date, "--json"], capture_output=True, text=True)
    check(r.returncode == 0, f"{date}: status {r.returncode} {r.stderr}")
    if r.returncode != 0:
        continue
    page = json.loads(r.stdout)
    day = dt.datetime.strptime(date, "%Y-%m-%d")
    hours = list(range(25))

    moon = places(ephem.Moon, day, hours)
    for h in range(24):
        v = (step(moon[h][0], moon[h + 1][0]) - (14 + 19 / 60)) * 60
        d = (moon[h + 1][1] - moon[h][1]) * 60
        got = page["hours"][h]["moon"]
        check(abs(got["v_min"] - v) < 0.05 and abs(got["d_min"] - d) < 0.05,
              f"{date} {h:02d}h Moon v {got['v_min']:.2f} d {got['d_min']:.2f}, PyEphem {v:.2f} {d:.2f}")

    sun = places(ephem.Sun, day, [0, 24])
    d_sun = (sun[1][1] - sun[0][1]) / 24 * 60
    check(abs(page["sun"]["d_min"] - d_sun) < 0.05, f"{date}: Sun d {page['sun']['d_min']:.2f}, PyEphem {d_sun:.2f}")

    aries = places(None, day, hours)
    want = passage(aries)
    got = clock_minutes(page["aries"]["meridian_passage"])
    check(want is not None and got is not None and abs(got - want * 60) <= 1.0,
          f"{date}: Aries mer. pass. {page['aries']['meridian_passage']}, PyEphem {want}")

    o = ephem.Observer()
    o.date = ephem.Date(day + dt.timedelta(hours=12))
    for name, body, mag_tolerance in [("venus", ephem.Venus, 0.2), ("mars", ephem.Mars, 0.2),
                                      ("jupiter", ephem.Jupiter, 0.2), ("saturn", ephem.Saturn, 0.3)]:
        track = places(body, day, hours)
        v = (sum(step(track[i][0], track[i + 1][0]) for i in range(24)) / 24 - 15.0) * 60
        d = (track[24][1] - track[0][1]) / 24 * 60
        got = page["planets"][name]
        check(abs(got["v_min"] - v) < 0.05 and abs(got["d_min"] - d) < 0.05,
              f"{date} {name}: v {got['v_min']:.2f} d {got['d_min']:.2f}, PyEphem {v:.2f} {d:.2f}")
        want = passage(track)
        mp = clock_minutes(got["meridian_passage"])
        check((want is None and mp is None) or (want is not None and mp is not None and abs(mp - want * 60) <= 1.0),
              f"{date} {name}: mer. pass. {got['meridian_passage']}, PyEphem {want}")
        b = body()
        b.compute(o)
        check(abs(got["magnitude"] - b.mag) < mag_tolerance, f"{date} {name}: magnitude {got['magnitude']:.2f}, PyEphem {b.mag:.2f}")

    for name, body in [("sun", ephem.Sun), ("moon", ephem.Moon)]:
        b = body()
        b.compute(ephem.Date(day + dt.timedelta(hours=12)))
        sd = math.degrees(b.radius) * 60
        check(abs(page["sd"][name] * 60 - sd) < 0.05, f"{date} {name}: SD {page['sd'][name] * 60:.2f}', PyEphem {sd:.2f}'")

# The printed pages carry the same figures.
with tempfile.TemporaryDirectory() as d:
    pdf = os.path.join(d, "pages.pdf")
    r = subprocess.run([ORBFIX, "--pages", "2024-09-22", "--days", "1", "--pdf", pdf], capture_output=True, text=True)
    check(r.returncode == 0, f"--pages: status {r.returncode} {r.stderr}")
    page = json.loads(subprocess.run([ORBFIX, "--page", "2024-09-22", "--json"], capture_output=True, text=True).stdout)
    if r.returncode == 0:
        text = " ".join(subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout.split())
        p = page["planets"]
        for name in ["venus", "mars", "jupiter", "saturn"]:
            mag = f"{name.upper()} {'-' if p[name]['magnitude'] < 0 else ''}{abs(p[name]['magnitude']):.1f}"
            check(mag in text, f"the printed pages lack {mag!r}")
            foot = f"v {p[name]['v_min']:.1f} d {abs(p[name]['d_min']):.1f}"
            check(foot in text, f"the printed pages lack {name}'s {foot!r}")
            check(p[name]["meridian_passage"] in text, f"the printed pages lack {name}'s mer. pass.")
        check(f"Mer. pass. {page['aries']['meridian_passage']}" in text, "the printed pages lack Aries' mer. pass.")
        sd = f"SD {page['sd']['sun'] * 60:.1f}' d {abs(page['sun']['d_min']):.1f} SD {page['sd']['moon'] * 60:.1f}'"
        check(sd in text, f"the printed pages lack {sd!r}")

for f in failures:
    print("FAIL:", f)
print("interpolation figures:", "ok" if not failures else f"{len(failures)} failures")
sys.exit(1 if failures else 0)
