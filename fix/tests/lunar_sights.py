#!/usr/bin/env python3
"""Lunar distances built backwards from a known truth with PyEphem, for the
lunar-distance test (fix/tests/lunar_test.cpp). At the true UTC the ship is
at the DR; PyEphem gives each body's topocentric place without the air
(pressure 0) and the Moon's and the Sun's geocentric distances. The limbs
are the points of the great circle between the two centres at a
semi-diameter from each (the Moon's from its topocentric distance,
k = 0.2725 of 6378.14 km; the Sun's 959.63"/r); each limb point is lifted
by the refraction a navigator's almanac uses (Bennett's formula for the
temperature and pressure, the suite's standard) and the sextant's reading
is the angle between the two lifted points, plus the index error. The
truth's geocentric distance of the centres is PyEphem's separation of the
apparent geocentric places. The watch runs WATCH_ERROR_S fast. The
altitudes a navigator would observe too: the Moon's lower limb and the
star's or planet's centre (the Sun's lower limb), lifted by the same
refraction, with the dip (0.97' sqrt(EYE_FT)) and the index error. Writes
fix/tests/data/lunar_sights.csv; both bodies stand above 10 degrees.

Run: /usr/bin/python3 fix/tests/lunar_sights.py > fix/tests/data/lunar_sights.csv"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "almanac", "precise", "tests"))
from system_ephem import apparent_altitude, ephem, observer_at  # noqa: E402

TEMP_C, PRESSURE_HPA = 12.0, 1015.0
IE_MIN = 0.8
EYE_FT = 16.0
WATCH_ERROR_S = -42.0  # the watch is 42 s slow
EARTH_KM, K_MOON = 6378.14, 0.2725
AU_KM = 149597870.7

# (UTC, latitude N, longitude W, body, the Moon's limb measured from)
CASES = [
    ("1983-03-22 00:15:00", 35.0, 15.0, "Regulus", "far"),
    ("1990-10-01 00:15:00", 35.0, 0.0, "Aldebaran", "near"),
    ("1997-05-14 00:15:00", 35.0, 105.0, "Sun", "near"),
    ("2004-07-26 00:15:00", 35.0, 45.0, "Antares", "near"),
    ("2012-02-03 00:15:00", 35.0, 30.0, "Jupiter", "far"),
    ("2015-04-25 00:15:00", 35.0, 30.0, "Spica", "near"),
    ("2019-09-10 00:15:00", 35.0, 60.0, "Jupiter", "near"),
]


def apparent_from_airless(h):
    return apparent_altitude(h, TEMP_C, PRESSURE_HPA, steps=50)


def unit(alt, az):
    a, z = math.radians(alt), math.radians(az)
    return (math.cos(a) * math.sin(z), math.cos(a) * math.cos(z), math.sin(a))


def alt_az(v):
    return math.degrees(math.atan2(v[2], math.hypot(v[0], v[1]))), math.degrees(math.atan2(v[0], v[1]))


def angle(a, b):
    c = (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    return math.degrees(math.atan2(math.sqrt(sum(x * x for x in c)), sum(x * y for x, y in zip(a, b))))


def toward(a, b, arc_deg):
    """The point arc_deg from a along the great circle to b."""
    d = math.radians(angle(a, b))
    t = math.radians(arc_deg)
    s = math.sin(d)
    return tuple((math.sin(d - t) * x + math.sin(t) * y) / s for x, y in zip(a, b))


def lifted(p):
    alt, az = alt_az(p)
    return unit(apparent_from_airless(alt), az)


def topocentric_distance_km(o):
    """The Moon's distance from the observer on the WGS84 ellipsoid, km,
    from its geocentric place (computed without the observer: PyEphem's
    earth_distance for an observer is already the observer's) and the
    observer's geocentric position."""
    moon = ephem.Moon()
    moon.compute(o.date, epoch=o.date)
    a, f = 6378.137, 1 / 298.257223563
    e2 = f * (2 - f)
    lat = float(o.lat)
    n = a / math.sqrt(1 - e2 * math.sin(lat) ** 2)
    lst = float(o.sidereal_time())
    obs = (n * math.cos(lat) * math.cos(lst), n * math.cos(lat) * math.sin(lst), n * (1 - e2) * math.sin(lat))
    d = moon.earth_distance * AU_KM
    ra, dec = float(moon.g_ra), float(moon.g_dec)
    m = (d * math.cos(dec) * math.cos(ra), d * math.cos(dec) * math.sin(ra), d * math.sin(dec))
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(m, obs)))


def main():
    print("utc_true,watch_time,lat_n,lon_w,body,limb,distance,ie_min,temp_c,pressure_hpa,geocentric_distance,moon_hs,body_hs,eye_ft")
    for when, lat, lon_w, name, limb in CASES:
        o = observer_at(lat, lon_w, when, epoch_of_date=True)
        moon = ephem.Moon(o)
        body = ephem.star(name) if name not in ("Sun", "Jupiter") else getattr(ephem, name)(o)
        body.compute(o)
        m = unit(math.degrees(float(moon.alt)), math.degrees(float(moon.az)))
        b = unit(math.degrees(float(body.alt)), math.degrees(float(body.az)))
        assert math.degrees(float(moon.alt)) > 10 and math.degrees(float(body.alt)) > 10, (when, name)
        moon_sd = math.degrees(math.asin(K_MOON * EARTH_KM / topocentric_distance_km(o)))
        moon_limb = toward(m, b, moon_sd if limb == "near" else -moon_sd)
        body_limb = toward(b, m, 959.63 / 3600.0 / body.earth_distance) if name == "Sun" else b
        measured = angle(lifted(moon_limb), lifted(body_limb))
        geocentric = math.degrees(ephem.separation((moon.g_ra, moon.g_dec), (body.g_ra, body.g_dec)))
        dip_ie = (0.97 * math.sqrt(EYE_FT) + IE_MIN) / 60.0
        moon_alt = math.degrees(float(moon.alt))
        moon_hs = apparent_from_airless(moon_alt - moon_sd) + dip_ie
        body_alt = math.degrees(float(body.alt))
        body_sd = 959.63 / 3600.0 / body.earth_distance if name == "Sun" else 0.0
        body_hs = apparent_from_airless(body_alt - body_sd) + dip_ie
        utc = when.replace(" ", "T") + "Z"
        watch = ephem.Date(ephem.Date(when) + WATCH_ERROR_S / 86400.0).datetime()
        watch_text = watch.strftime("%Y-%m-%dT%H:%M:%S") + "Z"
        print(f"{utc},{watch_text},{lat},{lon_w},{name.upper()},{limb},{measured + IE_MIN / 60:.8f},{IE_MIN},"
              f"{TEMP_C},{PRESSURE_HPA},{geocentric:.8f},{moon_hs:.8f},{body_hs:.8f},{EYE_FT}")


main()
