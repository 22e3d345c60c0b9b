#!/usr/bin/env python3
"""A Sun (lower limb) and a star sight built backwards from a known truth
with PyEphem, for the working's test (fix/tests/working_test.cpp): the ship
at TRUE at the moment, the body's geocentric apparent place, its altitude
on the sphere there (the Ho a perfect reduction gives), the parallax and the
refraction PyEphem applies, the semi-diameter, and the sextant reading that
an observer with the index error and height of eye below would have made.
The dip is the Nautical Almanac's 0.97' sqrt(height in feet). Prints the
figures the test copies."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "almanac", "precise", "tests"))
from system_ephem import ephem, observer_at  # noqa: E402

TRUE = (33.5, 118.4)  # latitude north, longitude west, degrees
DR = (33.6, 118.2)
EYE_FT = 9.0
IE_MIN = 1.5  # on the arc: the reading is 1.5' too high
TEMP_C, PRESSURE_HPA = 10.0, 1010.0


def observer(lat_n, lon_w, when, pressure):
    return observer_at(lat_n, lon_w, when, pressure, TEMP_C, epoch_of_date=True)  # apparent places of the date


def sphere_altitude(lat, lon_w, gha, dec):
    r = math.radians
    lha = r(gha - lon_w)
    h = math.asin(math.sin(r(lat)) * math.sin(r(dec)) + math.cos(r(lat)) * math.cos(r(dec)) * math.cos(lha))
    z = math.atan2(-math.sin(lha), math.tan(r(dec)) * math.cos(r(lat)) - math.sin(r(lat)) * math.cos(lha))
    return math.degrees(h), math.degrees(z) % 360.0


def sight(body, when, limb_sign):
    greenwich = observer(0, 0, when, 0)
    body.compute(greenwich)
    gha = math.degrees(float(greenwich.sidereal_time()) - float(body.g_ra)) % 360.0
    dec = math.degrees(float(body.g_dec))
    ho, _ = sphere_altitude(*TRUE, gha, dec)
    airless = observer(*TRUE, when, 0)
    body.compute(airless)
    topocentric = math.degrees(float(body.alt))
    seen = observer(*TRUE, when, PRESSURE_HPA)
    body.compute(seen)
    apparent = math.degrees(float(body.alt))
    sd = math.degrees(float(body.radius)) * 60.0 if limb_sign else 0.0
    dip = 0.97 * math.sqrt(EYE_FT)
    hs = apparent - limb_sign * sd / 60.0 + (dip + IE_MIN) / 60.0
    hc, zn = sphere_altitude(*DR, gha, dec)
    print(f"{body.name} {when}")
    print(f"  hs {hs:.6f}  gha {gha:.6f}  dec {dec:.6f}")
    print(f"  refraction {-(apparent - topocentric) * 60:.3f}'  parallax {(ho - topocentric) * 60:.3f}'  sd {sd:.3f}'")
    print(f"  ho {ho:.6f}  hc(DR) {hc:.6f}  zn(DR) {zn:.3f}  intercept {(ho - hc) * 60:.3f} nm")


sight(ephem.Sun(), "1991/6/15 19:30:00", 1)
sight(ephem.star("Vega"), "1991/6/15 03:30:00", 0)
