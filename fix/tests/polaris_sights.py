#!/usr/bin/env python3
"""Polaris sights built backwards from a known truth with PyEphem, for the
latitude-by-Polaris test (fix/tests/polaris_test.cpp): the ship at a known
latitude and longitude at the moment, Polaris' apparent altitude there
without the air (PyEphem's topocentric apparent place, pressure 0), the
apparent altitude the sextant sees with the Nautical Almanac's refraction
(Bennett's formula for the temperature and pressure, solved for the
apparent altitude), and the reading with the dip (0.97' sqrt(height in
feet)) and the index error added. Writes fix/tests/data/polaris_sights.csv:
the truth's latitude and longitude, the DR (the truth moved by the offsets
below) and the sight.

Run: /usr/bin/python3 fix/tests/polaris_sights.py > fix/tests/data/polaris_sights.csv"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "almanac", "precise", "tests"))
from system_ephem import apparent_altitude, ephem, observer_at  # noqa: E402

TEMP_C, PRESSURE_HPA = 15.0, 1020.0
EYE_FT, IE_MIN = 16.0, -1.2  # off the arc: the reading is 1.2' too low

# (UTC, truth latitude N, longitude W, DR latitude offset deg)
CASES = [
    ("1995-01-10 05:12:00", 5.0, 20.0, 0.4),
    ("1999-03-21 19:30:00", 12.5, 145.3, -0.3),
    ("2003-06-15 03:45:00", 24.2, -60.7, 0.2),
    ("2007-09-02 20:02:30", 33.5, 118.4, -0.5),
    ("2011-11-27 17:40:00", 41.3, -12.9, 0.3),
    ("2014-02-08 06:15:00", 47.8, 65.2, 0.1),
    ("2016-07-04 01:30:00", 52.0, 4.5, -0.2),
    ("2018-10-19 22:10:00", 58.4, -170.0, 0.4),
    ("2020-12-21 15:55:00", 63.1, 21.0, -0.3),
    ("2022-04-30 23:59:00", 67.5, -33.0, 0.2),
    ("2023-08-12 10:20:00", 38.0, -140.0, 0.0),
]


def apparent_from_true(true_deg):
    return apparent_altitude(true_deg, TEMP_C, PRESSURE_HPA, steps=50)


def main():
    print("utc,truth_lat_n,truth_lon_w,lat_n,lon_w,hs,eye_ft,ie_min,temp_c,pressure_hpa")
    star = ephem.star("Polaris")
    for when, lat, lon_w, offset in CASES:
        star.compute(observer_at(lat, lon_w, when, epoch_of_date=True))
        airless = math.degrees(float(star.alt))
        hs = apparent_from_true(airless) + (0.97 * math.sqrt(EYE_FT) + IE_MIN) / 60.0
        utc = when.replace(" ", "T") + "Z"
        print(f"{utc},{lat},{lon_w},{lat + offset:.4f},{lon_w},{hs:.8f},{EYE_FT},{IE_MIN},{TEMP_C},{PRESSURE_HPA}")


main()
