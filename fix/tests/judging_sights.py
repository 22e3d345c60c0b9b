#!/usr/bin/env python3
"""Sight logs built backwards from a known position with PyEphem, each with
an error put in on purpose, for the tests that judge a fix: the sights'
consistency, the blunder search, the latest round of sights and the error
common to every altitude.

Each sight's sextant altitude is system_ephem.sextant_altitude at the true
position (PyEphem's topocentric altitude, Bennett's refraction at 10 C and
1010 hPa, dip 0.97' sqrt(ft), no index error), then the case's error is
added. The stars of a case are chosen here from a list by their altitude
(15 to 75 degrees, where the reduction is sure) and azimuth, so the logs
hold no hand-picked altitudes. Every case is stationary; the DR is some
15-25 nm off the truth.

usage: judging_sights.py [--check] [DIR]
  writes the logs and judging_truths.json into DIR (default data/judging
  beside this script), or with --check compares them with what is there
  and fails with status 1 when any differs.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "almanac", "precise", "tests"))
from system_ephem import build_main, ephem, observer_at, reference_body, sextant_altitude  # noqa: E402

HEADER = "utc,body,limb,eye_ft,hs,lat_n,lon_w"
EYE_FT = 9.0
STARS = ["SIRIUS", "VEGA", "ARCTURUS", "CAPELLA", "ALTAIR", "RIGEL", "SPICA", "ANTARES", "DENEB", "ALDEBARAN",
         "REGULUS", "FOMALHAUT", "CANOPUS", "ACHERNAR", "POLLUX", "PROCYON", "DUBHE", "HAMAL", "ALPHERATZ",
         "KOCHAB", "BETELGEUSE", "ALKAID", "MIRFAK", "ALPHECCA", "ENIF", "NUNKI", "SCHEDAR", "MENKAR", "SHAULA",
         "KAUS AUSTRALIS", "SABIK", "RASALHAGUE", "ELTANIN", "MARKAB", "DIPHDA"]


def when(utc):
    return ephem.Date(utc.rstrip("Z").replace("-", "/").replace("T", " "))


def utc_plus(utc, minutes):
    d = ephem.Date(when(utc) + minutes / 1440.0).tuple()
    return "%04d-%02d-%02dT%02d:%02d:%02dZ" % (d[0], d[1], d[2], d[3], d[4], round(d[5]))


def alt_az(name, utc, lat_n, lon_w):
    body = reference_body(name)
    body.compute(observer_at(lat_n, lon_w, when(utc)))
    return math.degrees(body.alt), math.degrees(body.az)


def pick(utc, lat_n, lon_w, count, sectors):
    """`count` stars 15-75 degrees high, one in each of `sectors` (azimuth
    ranges, degrees), in the order of STARS."""
    out = []
    for lo, hi in sectors[:count]:
        for name in STARS:
            if name in out:
                continue
            alt, az = alt_az(name, utc, lat_n, lon_w)
            if 15 < alt < 75 and lo <= az < hi:
                out.append(name)
                break
        else:
            sys.exit(f"no star 15-75 degrees high with azimuth {lo}-{hi} at {utc}")
    return out


def rhumb(lat_n, lon_w, course_deg, distance_nm):
    """The end of a rhumb line on the sphere (1 nm = 1' of latitude)."""
    c = math.radians(course_deg)
    d = math.radians(distance_nm / 60.0)
    phi1 = math.radians(lat_n)
    phi2 = phi1 + d * math.cos(c)
    dpsi = math.log(math.tan(math.pi / 4 + phi2 / 2) / math.tan(math.pi / 4 + phi1 / 2))
    q = (phi2 - phi1) / dpsi if abs(dpsi) > 1e-12 else math.cos(phi1)
    return math.degrees(phi2), lon_w - math.degrees(d * math.sin(c) / q)


def logged_as(row, name):
    """A round_of row with its body renamed: the altitude of one body logged
    as another (a wrong body)."""
    parts = row.split(",")
    parts[1] = name
    return ",".join(parts)


def round_of(start_utc, lat_n, lon_w, stars, errors_min, tenth=False):
    """One round of sights, a star every 3 minutes from start_utc, seen from
    (lat_n, lon_w), each Hs plus its error (minutes of arc); with `tenth`
    the altitude as read to 0.1'."""
    dr = rhumb(lat_n, lon_w, 200.0, 20.0)
    rows = []
    for k, (name, err) in enumerate(zip(stars, errors_min)):
        utc = utc_plus(start_utc, 3 * k)
        hs, _ = sextant_altitude(name, when(utc), lat_n, lon_w, "", EYE_FT)
        hs += err / 60.0
        if tenth:
            hs = round(hs * 600.0) / 600.0
        rows.append(f"{utc},{name},,{EYE_FT:g},{hs:.9f},{dr[0]:.6f},{dr[1]:.6f}")
    return rows


def shots_of(start_utc, lat_n, lon_w, name, errors_min):
    """A run of shots of one star a minute apart from start_utc, each Hs
    plus its error (minutes of arc), from the DR of round_of."""
    dr = rhumb(lat_n, lon_w, 200.0, 20.0)
    rows = []
    for k, err in enumerate(errors_min):
        utc = utc_plus(start_utc, k)
        hs, _ = sextant_altitude(name, when(utc), lat_n, lon_w, "", EYE_FT)
        rows.append(f"{utc},{name},,{EYE_FT:g},{hs + err / 60.0:.9f},{dr[0]:.6f},{dr[1]:.6f}")
    return rows


# Around the horizon: one star in each quadrant.
QUADRANTS = [(0, 90), (90, 180), (180, 270), (270, 360)]
# Well spread but all in the eastern and southern half: no common error.
SPREAD = [(0, 60), (60, 120), (120, 180), (180, 240)]


def run_round_of(start_utc, lat_n, lon_w, stars, course, speed_kn, current):
    """A round of stars a minute apart from start_utc by a ship that is at
    (lat_n, lon_w) at the last of them, making `speed_kn` on `course` through
    the water with a current (set, drift kn) on top; the DR is the true
    position carried back on the course and speed alone from 20 nm off."""
    rows = []
    dr_fix = rhumb(lat_n, lon_w, 200.0, 20.0)
    last = len(stars) - 1
    for k, name in enumerate(stars):
        utc = utc_plus(start_utc, k)
        hours = (k - last) / 60.0
        lat, lon = rhumb(lat_n, lon_w, course, speed_kn * hours)
        lat, lon = rhumb(lat, lon, current[0], current[1] * hours)
        dr = rhumb(dr_fix[0], dr_fix[1], course, speed_kn * hours)
        hs, _ = sextant_altitude(name, when(utc), lat, lon, "", EYE_FT)
        rows.append(f"{utc},{name},,{EYE_FT:g},{hs:.9f},{dr[0]:.6f},{dr[1]:.6f}")
    return rows


def cases():
    out = []
    evening = "2025-03-20T19:40:00Z"
    # Three stars in a 10' cocked hat: the last 10' high.
    hat_stars = ["DUBHE", "REGULUS", "SIRIUS"]
    out.append(("hat", evening, 36.0, 15.0, [round_of(evening, 36.0, 15.0, hat_stars, [0, 0, 10])],
                {"bad": 3}))
    twilight = "2024-09-22T19:38:00Z"
    four = ["ARCTURUS", "ALTAIR", "DENEB", "KOCHAB"]
    # DENEB read 10 degrees low (57 for 67), among four and among three.
    out.append(("typo_of_four", twilight, 36.0, 15.0, [round_of(twilight, 36.0, 15.0, four, [0, 0, -600, 0])],
                {"bad": 2}))
    out.append(("typo_of_three", twilight, 36.0, 15.0,
                [round_of(twilight, 36.0, 15.0, four[:3], [0, 0, -600])], {"bad": 2}))
    # Two rounds: three evening stars, then two dawn stars 35 h later and
    # 200 nm away on 225.
    dawn = utc_plus(evening, 35 * 60)
    lat2, lon2 = rhumb(36.0, 15.0, 225.0, 200.0)
    dawn_stars = pick(dawn, lat2, lon2, 2, [(20, 110), (110, 200)])
    out.append(("two_rounds", dawn, lat2, lon2,
                [round_of(evening, 36.0, 15.0, hat_stars, [0, 0, 0]), round_of(dawn, lat2, lon2, dawn_stars, [0, 0])],
                {"older": 3}))
    # Four stars around the horizon, every altitude 3' high, read to 0.1'.
    around = pick(twilight, 36.0, 15.0, 4, QUADRANTS)
    out.append(("common_three", twilight, 36.0, 15.0, [round_of(twilight, 36.0, 15.0, around, [3] * 4, True)],
                {"common_min": 3.0}))
    # Four good stars read to 0.1': nothing to warn of.
    spread = pick(twilight, 36.0, 15.0, 4, SPREAD)
    out.append(("consistent", twilight, 36.0, 15.0, [round_of(twilight, 36.0, 15.0, spread, [0] * 4, True)], {}))
    # A run of six shots of one star a minute apart, scattered by +-0.6' and
    # the fifth 6' high, then two single stars: the run is one sight, the
    # fifth shot (line 7) left out of it.
    run_start = utc_plus(twilight, -10)
    out.append(("shot_run", twilight, 36.0, 15.0,
                [shots_of(run_start, 36.0, 15.0, spread[0], [0.6, -0.4, 0.2, -0.5, 6.0, 0.1]),
                 round_of(twilight, 36.0, 15.0, spread[1:3], [0, 0])],
                {"run_of": [3, 4, 5, 6, 7, 8], "outlier": 7}))
    # Four stars in two opposite pairs, one of them 10' high: its opposite
    # is left with the same w-test, so neither is left out.
    pairs = ["MARKAB", "ALPHECCA", "ALTAIR", "DUBHE"]
    for a, b in ((0, 1), (2, 3)):
        gap = abs((alt_az(pairs[a], twilight, 36.0, 15.0)[1] - alt_az(pairs[b], twilight, 36.0, 15.0)[1]) % 360 - 180)
        if gap > 6:
            sys.exit(f"{pairs[a]} and {pairs[b]} are {gap:.1f} degrees from opposite at {twilight}")
    out.append(("opposite_pair", twilight, 36.0, 15.0,
                [round_of(twilight, 36.0, 15.0, pairs, [10, 0, 0, 0], True)], {"pair": pairs[:2]}))
    # Eight stars round the horizon, two of them off by +12' and -10': both
    # left out, and no question of the run.
    eight = pick(twilight, 36.0, 15.0, 8, [(0, 45), (45, 90), (90, 135), (135, 180), (180, 200), (200, 240),
                                            (240, 300), (300, 360)])
    out.append(("two_blunders", twilight, 36.0, 15.0,
                [round_of(twilight, 36.0, 15.0, eight, [0, 12, 0, 0, 0, -10, 0, 0], True)], {"bad": [4, 8]}))
    # Five good stars, then JUPITER logged while below the horizon and the
    # altitude of a sixth star logged as another body.
    five = pick(twilight, 36.0, 15.0, 6, [(0, 72), (72, 144), (144, 216), (216, 288), (288, 360), (20, 340)])
    rows = round_of(twilight, 36.0, 15.0, five, [0] * 6, True)
    jupiter, _ = alt_az("JUPITER", utc_plus(twilight, 3 * 6), 36.0, 15.0)
    if jupiter > -15:
        sys.exit(f"JUPITER is {jupiter:.1f} degrees high at {twilight}: not below the horizon")
    dr = rhumb(36.0, 15.0, 200.0, 20.0)
    rows.append(f"{utc_plus(twilight, 3 * 6)},JUPITER,,{EYE_FT:g},40.000000000,{dr[0]:.6f},{dr[1]:.6f}")
    wrong = "POLLUX" if five[5] != "POLLUX" else "PROCYON"
    rows[5] = logged_as(rows[5], wrong)
    out.append(("below_and_wrong", twilight, 36.0, 15.0, [rows],
                {"below": 9, "below_deg": round(-jupiter), "below_min": round(-jupiter * 60), "wrong": 8, "wrong_logged": wrong, "truly": five[5]}))
    # Two twilights with a run of 12 kn on 070 and a current of 1 kn setting
    # 160 that the run leaves out: the evening's stars 11 hours before the
    # morning's, which alone make the morning's fix.
    morning = utc_plus(twilight, 11 * 60)
    lat_m, lon_m = rhumb(36.0, 15.0, 70.0, 12.0 * 11)
    lat_m, lon_m = rhumb(lat_m, lon_m, 160.0, 1.0 * 11)
    dawn4 = pick(morning, lat_m, lon_m, 4, QUADRANTS)
    evening4 = pick(twilight, 36.0, 15.0, 4, QUADRANTS)
    hours_back = 11.0 + 3.0 / 60.0
    lat_e, lon_e = rhumb(lat_m, lon_m, 160.0, -1.0 * hours_back)
    lat_e, lon_e = rhumb(lat_e, lon_e, 70.0, -12.0 * hours_back)
    out.append(("twilights_run", morning, lat_m, lon_m,
                [run_round_of(twilight, lat_e, lon_e, evening4, 70.0, 12.0, (160.0, 1.0)),
                 run_round_of(morning, lat_m, lon_m, dawn4, 70.0, 12.0, (160.0, 1.0))],
                {"course": 70.0, "speed_kn": 12.0, "older": 4}))
    return out


def outputs():
    files, truths = {}, []
    for name, start, lat, lon, rounds, expect in cases():
        lines = [f"# built by fix/tests/judging_sights.py: {name}", HEADER]
        for r in rounds:
            lines += r
        files[name + ".csv"] = "\n".join(lines) + "\n"
        truths.append(dict({"name": name, "log": name + ".csv", "lat_n": round(lat, 9), "lon_w": round(lon, 9)},
                           **expect))
    files["judging_truths.json"] = json.dumps({"built_by": "fix/tests/judging_sights.py", "cases": truths},
                                              indent=2) + "\n"
    return files


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    return build_main(outputs, os.path.join(here, "data", "judging"), "fix/tests/judging_sights.py",
                      __doc__)


if __name__ == "__main__":
    sys.exit(main())
