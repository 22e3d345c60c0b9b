#!/usr/bin/env python3
"""The daily page and the sight planner against an independent ephemeris.

Runs the page/plan command (the arguments of ORBFIX --page and --plan) with
--json and compares with PyEphem:
- page rows: GHA of Aries (GAST at longitude 0), each body's GHA and
  declination at hours 0, 7 and 23, every star's SHA (360 - apparent RA)
  and declination at 0h, the Moon's HP, the semi-diameters, the equation
  of time and the meridian passage;
- twilight: sunrise and sunset (upper limb at -0:34, no refraction model),
  civil and nautical twilight (centre at -6 and -12) by next_rising and
  next_setting at every latitude of the table, within 1 minute; a latitude
  where PyEphem finds the Sun always up or never up must carry the mark
  "above" or "below";
- the planner: the bodies above 10 degrees against PyEphem's airless
  topocentric altitude and azimuth, the
  stars' magnitudes against PyEphem's catalogue, the planets' against
  Mallama & Hilton (2018) worked here from PyEphem's distances, phase and
  Saturn's ring tilt, and the best three and four against a brute-force
  search over PyEphem's azimuths; the Moon listed exactly when it stands
  above 10 degrees and its phase angle (180 less PyEphem's elongation) is
  at most 150, its Hc PyEphem's topocentric altitude (within 0.5'), its Zn
  worked here on the sphere from PyEphem's geocentric place, its magnitude
  Allen's (Astrophysical Quantities, 3rd ed., 1973, p. 144) at that phase
  angle; every body's Hs for a height of eye of 16 ft against PyEphem's
  apparent altitude with its refraction at 10 C and 1010 hPa, less the
  semi-diameter for the Sun's and the Moon's lower limb, plus the dip
  1.76' sqrt(eye in metres); the twilight for sights after a
  moment (the Sun's centre at -9) against PyEphem's next rising or setting
  at -9.

usage: page_plan_oracle.py COMMAND   (status 1 on any failure)
"""

import datetime as dt
import itertools
import json
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "almanac", "precise", "tests"))
from system_ephem import ephem, observer_at  # noqa: E402

PLACE_LIMIT_MIN = 0.1
# The Moon's parallax on the ellipsoid, and the refraction of two models
# (Bennett's and PyEphem's) above 10 degrees.
MOON_TOPOCENTRIC_LIMIT_MIN = 0.5
HS_LIMIT_MIN = 0.3
PLAN_EYE_FT = 16.0
TIME_LIMIT_MIN = 1.0
PARALLAX_EARTH_RADIUS_KM = 6378.14
AU_KM = 149597870.7
PLANETS = {"VENUS": ephem.Venus, "MARS": ephem.Mars, "JUPITER": ephem.Jupiter, "SATURN": ephem.Saturn}
BODIES = {"SUN": ephem.Sun, "MOON": ephem.Moon, **PLANETS}
STAR_NAMES = {"AL NA'IR": "Alnair", "RIGEL KENTAURUS": "Rigil Kentaurus"}
# Days inside 1975-2023, where PyEphem's TT - UT1 holds the Moon to 0.05'.
PAGE_DATES = ["1990-12-21", "2015-03-20", "2021-06-21"]
PLAN_CASES = [("2015-03-20T18:40:00Z", 35.0, 120.5), ("1990-12-21T06:00:00Z", -33.9, -18.4),
              ("2021-06-21T21:30:00Z", 51.5, 0.1)]
# Evening twilights with the Moon high and past first quarter: it must be
# planned.
MOON_CASES = [("2015-03-28T02:59:00Z", 35.0, 120.5), ("2021-06-21T21:30:00Z", 51.5, 0.1)]
TWILIGHT_AFTER = [("2021-06-21T12:00:00Z", 40.0, 70.0), ("2015-03-20T00:00:00Z", -35.0, -150.0),
                  ("1990-12-21T14:00:00Z", 60.0, -25.0)]

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run(args):
    out = subprocess.run([sys.argv[1]] + args, capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def star(name):
    return ephem.star(STAR_NAMES.get(name, name.title()))


def body(name):
    return BODIES[name]() if name in BODIES else star(name)


def greenwich(when):
    return observer_at(0, 0, when)


def angle_error_min(a, b):
    return abs((a - b + 180.0) % 360.0 - 180.0) * 60.0


def hours_of(text):
    h, m = text.split(":")
    return int(h) + int(m) / 60.0


def check_page(date):
    page = run(["--page", date, "--json"])
    day = dt.datetime.strptime(date, "%Y-%m-%d")
    check(page["date"] == date and len(page["hours"]) == 24, f"{date}: date and 24 hours")
    for hour in (0, 7, 23):
        row = page["hours"][hour]
        o = greenwich(day + dt.timedelta(hours=hour))
        gast = math.degrees(o.sidereal_time())
        check(angle_error_min(row["aries_gha"], gast) < PLACE_LIMIT_MIN, f"{date} {hour}h Aries")
        for name in BODIES:
            b = body(name)
            b.compute(o.date)
            gha, dec = (gast - math.degrees(b.g_ra)) % 360.0, math.degrees(b.g_dec)
            mine = row[name.lower()]
            err = max(angle_error_min(mine["gha"], gha) * math.cos(math.radians(dec)), abs(mine["dec"] - dec) * 60)
            check(err < PLACE_LIMIT_MIN, f"{date} {hour}h {name}: {err:.3f}'")
            if name == "MOON":
                hp = math.degrees(math.asin(PARALLAX_EARTH_RADIUS_KM / (b.earth_distance * AU_KM)))
                check(abs(mine["hp"] - hp) * 60 < PLACE_LIMIT_MIN, f"{date} {hour}h Moon HP")
    o = greenwich(day)
    for s in page["stars"]:
        b = star(s["name"])
        b.compute(o.date)
        dec = math.degrees(b.g_dec)
        err = max(angle_error_min(s["sha"], 360.0 - math.degrees(b.g_ra)) * math.cos(math.radians(dec)),
                  abs(s["dec"] - dec) * 60)
        check(err < PLACE_LIMIT_MIN, f"{date} {s['name']} SHA/Dec: {err:.3f}'")
    check(len(page["stars"]) == 58, f"{date}: 58 stars")
    noon = greenwich(day + dt.timedelta(hours=12))
    sun, moon = ephem.Sun(noon.date), ephem.Moon(noon.date)
    check(abs(page["sd"]["sun"] - math.degrees(sun.radius)) * 60 < 0.05, f"{date} Sun SD")
    check(abs(page["sd"]["moon"] - math.degrees(moon.radius)) * 60 < 0.1, f"{date} Moon SD")
    # At 12h the mean sun is on the meridian: EoT = GHA(Sun) - 360 degrees.
    eot_s = ((math.degrees(noon.sidereal_time() - sun.g_ra) + 180.0) % 360.0 - 180.0) * 240.0
    check(abs(page["sun"]["equation_of_time_12_s"] - eot_s) < 1.0, f"{date} equation of time")
    transit = (ephem.Date(greenwich(day).next_transit(ephem.Sun())).datetime() - day).total_seconds() / 3600
    check(abs(hours_of(page["sun"]["meridian_passage"]) - transit) * 60 <= TIME_LIMIT_MIN, f"{date} mer. pass.")
    check_twilight(date, day, page["twilight"])
    for lat in ("51.5", "-33.9"):
        single = run(["--page", date, "--lat", lat, "--json"])["twilight"]
        check(len(single) == 1 and single[0]["lat"] == float(lat), f"{date} --lat {lat}")
        check_twilight(date, day, single)


EVENTS = [("nautical_dawn", "-12", True, True), ("civil_dawn", "-6", True, True), ("sunrise", "-0:34", False, True),
          ("sunset", "-0:34", False, False), ("civil_dusk", "-6", True, False), ("nautical_dusk", "-12", True, False)]


def check_twilight(date, day, rows):
    for row in rows:
        for key, horizon, centre, rising in EVENTS:
            o = greenwich(day)
            o.lat, o.horizon = str(row["lat"]), horizon
            mine = row[key]
            try:
                when = (o.next_rising if rising else o.next_setting)(ephem.Sun(), use_center=centre)
            except ephem.AlwaysUpError:
                check(mine == "above", f"{date} {row['lat']} {key}: {mine}, expected above")
                continue
            except ephem.NeverUpError:
                check(mine == "below", f"{date} {row['lat']} {key}: {mine}, expected below")
                continue
            hours = (ephem.Date(when).datetime() - day).total_seconds() / 3600.0
            if hours >= 24.0:
                check(mine == "none", f"{date} {row['lat']} {key}: {mine}, expected none")
                continue
            ok = mine not in ("above", "below", "none") and abs(hours_of(mine) - hours) * 60 <= TIME_LIMIT_MIN
            check(ok, f"{date} {row['lat']} {key}: {mine} against {hours:.4f} h")


def mallama(name, b, sun_earth_au):
    r, d = b.sun_distance, b.earth_distance
    a = math.degrees(math.acos((r * r + d * d - sun_earth_au ** 2) / (2 * r * d)))
    base = 5 * math.log10(r * d)
    if name == "VENUS":
        return base - 4.384 - 1.044e-3 * a + 3.687e-4 * a ** 2 - 2.814e-6 * a ** 3 + 8.938e-9 * a ** 4
    if name == "MARS":
        return base - 1.601 + 2.267e-2 * a - 1.302e-4 * a ** 2
    if name == "JUPITER":
        return base - 9.395 - 3.7e-4 * a + 6.16e-4 * a ** 2
    sin_b = abs(math.sin(b.earth_tilt))
    return base - 8.914 - 1.825 * sin_b + 2.6e-2 * a - 0.378 * sin_b * math.exp(-2.25 * a)


def normal_det(azimuths):
    cc = sum(math.cos(math.radians(z)) ** 2 for z in azimuths)
    ss = sum(math.sin(math.radians(z)) ** 2 for z in azimuths)
    cs = sum(math.cos(math.radians(z)) * math.sin(math.radians(z)) for z in azimuths)
    return cc * ss - cs * cs


def check_best(label, chosen, sky, count):
    usable = {n: v for n, v in sky.items() if 10.0 < v[0] <= 85.0}
    dets = sorted(((normal_det([usable[n][1] for n in c]), c) for c in itertools.combinations(usable, count)),
                  reverse=True)
    top = dets[0][0]
    mine = normal_det([usable[n][1] for n in chosen]) if set(chosen) <= set(usable) else 0.0
    check(len(chosen) == count and mine >= top / 1.0201, f"{label} best{count} {chosen}: {mine:.4f} < {top:.4f}")
    if dets[1][0] < top / 1.0201:
        check(set(chosen) == set(dets[0][1]), f"{label} best{count} {chosen} is not {dets[0][1]}")


def sphere_alt_az(lat, lon_w, gha, dec):
    """Altitude and true azimuth (degrees) on the sphere of a body at GHA and
    declination seen from lat, lon_w (west positive)."""
    f, d, t = math.radians(lat), math.radians(dec), math.radians(gha - lon_w)
    alt = math.asin(math.sin(f) * math.sin(d) + math.cos(f) * math.cos(d) * math.cos(t))
    az = math.atan2(-math.cos(d) * math.sin(t), math.cos(f) * math.sin(d) - math.sin(f) * math.cos(d) * math.cos(t))
    return math.degrees(alt), math.degrees(az) % 360.0


def moon_sky(o, lon_w):
    """The Moon's (topocentric airless alt, az on the sphere from its
    geocentric place, mag, phase angle)."""
    m = ephem.Moon(o)
    gha = (math.degrees(o.sidereal_time()) - math.degrees(m.g_ra)) % 360.0
    # o.sidereal_time() is local; take it back to Greenwich.
    gha = (gha - math.degrees(o.lon)) % 360.0
    _, az = sphere_alt_az(math.degrees(o.lat), lon_w, gha, math.degrees(m.g_dec))
    alpha = 180.0 - abs(math.degrees(m.elong))
    return math.degrees(m.alt), az, -12.73 + 0.026 * alpha + 4e-9 * alpha ** 4, alpha


def sextant_reading(o, name):
    """The Hs, degrees, of `name` from 16 ft: PyEphem's apparent altitude
    at 10 C and 1010 hPa, the lower limb of the Sun and the Moon, above the
    dipped sea horizon."""
    seen = ephem.Observer()
    seen.lat, seen.lon, seen.elevation, seen.date = o.lat, o.lon, 0, o.date
    seen.pressure, seen.temp = 1010, 10
    b = body(name)
    b.compute(seen)
    limb = math.degrees(b.radius) if name in ("SUN", "MOON") else 0.0
    dip = 1.76 * math.sqrt(PLAN_EYE_FT * 0.3048) / 60.0
    return math.degrees(b.alt) - limb + dip


def check_plan(utc, lat, lon_w, moon_expected=False):
    plan = run(["--plan", utc, "--dr", f"{lat},{lon_w}", "--eye", str(PLAN_EYE_FT), "--json"])
    label = f"plan {utc} {lat},{lon_w}"
    o = greenwich(dt.datetime.strptime(utc, "%Y-%m-%dT%H:%M:%SZ"))
    o.lat, o.lon = str(lat), str(-lon_w)
    sun = ephem.Sun(o)
    sky = {}
    names = list(PLANETS) + [s["name"] for s in run(["--page", utc[:10], "--json"])["stars"]]
    for name in names:
        b = body(name)
        b.compute(o)
        alt = math.degrees(b.alt)
        mag = mallama(name, b, sun.earth_distance) if name in PLANETS else b.mag
        sky[name] = (alt, math.degrees(b.az), mag, name in PLANETS)
    listed = {b["name"]: b for b in plan["bodies"]}
    m_alt, m_az, m_mag, alpha = moon_sky(o, lon_w)
    good = m_alt > 10.01 and alpha < 149.9
    check(good == ("MOON" in listed) or not (9.99 < m_alt <= 10.01 or 149.9 <= alpha <= 150.1),
          f"{label}: the Moon at {m_alt:.2f}, phase angle {alpha:.1f}, listed {'MOON' in listed}")
    if moon_expected:
        check(good and "MOON" in listed, f"{label}: the Moon at {m_alt:.2f}, phase angle {alpha:.1f} is not planned")
    if "MOON" in listed:
        sky["MOON"] = (m_alt, m_az, m_mag, True)
    for name, (alt, az, mag, planet) in sky.items():
        if alt > 10.01:
            check(name in listed, f"{label}: {name} at {alt:.2f} is missing")
        if name not in listed:
            continue
        b = listed[name]
        limit = MOON_TOPOCENTRIC_LIMIT_MIN if name == "MOON" else PLACE_LIMIT_MIN
        check(abs(b["hc"] - alt) * 60 < limit, f"{label} {name} Hc {b['hc']:.4f} vs {alt:.4f}")
        hs = sextant_reading(o, name)
        check(abs(b["hs"] - hs) * 60 < HS_LIMIT_MIN, f"{label} {name} Hs {b['hs']:.4f} vs {hs:.4f}")
        check(alt > 85 or angle_error_min(b["zn"], az) < PLACE_LIMIT_MIN / math.cos(math.radians(alt)),
              f"{label} {name} Zn {b['zn']:.4f} vs {az:.4f}")
        check(abs(b["mag"] - mag) < (0.02 if planet else 0.15), f"{label} {name} mag {b['mag']} vs {mag:.2f}")
    for name in listed:
        check(name in sky, f"{label}: {name} is listed but not in the sky")
    check(all(sky.get(n, (0.0,))[0] > 9.99 for n in listed), f"{label}: a body below 10 is listed")
    zns = [b["zn"] for b in plan["bodies"]]
    check(zns == sorted(zns), f"{label}: bodies by azimuth")
    check_best(label, plan["best3"], sky, 3)
    check_best(label, plan["best4"], sky, 4)


def check_next_twilight(after, lat, lon_w):
    plan = run(["--plan", "--after", after, "--dr", f"{lat},{lon_w}", "--json"])
    start = dt.datetime.strptime(after, "%Y-%m-%dT%H:%M:%SZ")
    o = greenwich(start)
    o.lat, o.lon, o.horizon = str(lat), str(-lon_w), "-9"
    rising = ephem.Date(o.next_rising(ephem.Sun(), use_center=True)).datetime()
    setting = ephem.Date(o.next_setting(ephem.Sun(), use_center=True)).datetime()
    expected, kind = (rising, "morning") if rising < setting else (setting, "evening")
    mine = dt.datetime.strptime(plan["utc"], "%Y-%m-%dT%H:%M:%SZ")
    check(abs((mine - expected).total_seconds()) <= 60 and plan["twilight"] == kind,
          f"next twilight after {after} at {lat},{lon_w}: {plan['utc']} {plan['twilight']} vs {expected} {kind}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for date in PAGE_DATES:
        check_page(date)
    for case in PLAN_CASES:
        check_plan(*case)
    for case in MOON_CASES:
        check_plan(*case, moon_expected=True)
    for case in TWILIGHT_AFTER:
        check_next_twilight(*case)
    for f in failures:
        print("FAIL", f)
    print(f"{len(failures)} failures")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
