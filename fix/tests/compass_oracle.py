#!/usr/bin/env python3
"""The compass check and the amplitude against an independent ephemeris.

Runs ORBFIX --compass and --amplitude with --json and compares with PyEphem:
- --compass: the body's azimuth from PyEphem's airless topocentric place at
  the DR (Sun, a star, a planet, the Moon), within 0.05 degrees (0.2 for the
  Moon, whose parallax turns the azimuth a little); the compass error as
  azimuth minus bearing and the deviation as error minus variation, each
  worked here;
- --amplitude: the Sun's centre on the celestial horizon by PyEphem's
  rising or setting at horizon 0 without refraction, the one nearest the
  moment, within 10 s and 0.05 degrees, the amplitude from that azimuth;
  on the visible horizon by PyEphem's rising or setting of the centre at
  an apparent altitude of minus the dip (0.97' sqrt(feet)) with its own
  refraction at 10 C and 1010 hPa, within 30 s (the two refraction models
  differ by up to about a minute of arc at the horizon) and 0.1 degrees;
- near the polar circles, where the Sun's centre crosses only one of the
  two horizons that day (the crossings found here on PyEphem's altitudes,
  where its own rising and setting give up), the other given as null; and
  refused with status 2 where it crosses neither, as in the polar day.

usage: compass_oracle.py ORBFIX   (status 1 on any failure)
"""

import datetime as dt
import json
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "almanac", "precise", "tests"))
from system_ephem import ephem, observer_at, reference_body  # noqa: E402

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run(args):
    return subprocess.run([sys.argv[1]] + args, capture_output=True, text=True)


def observer(lat_n, lon_w, when, horizon="0", pressure=0.0):
    o = observer_at(lat_n, lon_w, when, pressure, 10.0)
    o.horizon = horizon
    return o


def angle_diff(a, b):
    return (a - b + 180.0) % 360.0 - 180.0


def parse(text):
    return dt.datetime.strptime(text, "%Y-%m-%dT%H:%M:%SZ")


# (UTC, body, lat N, lon W, compass bearing, variation east positive)
COMPASS = [
    ("2021-06-21T18:00:00Z", "SUN", 51.5, 1.2, 283.0, -2.0),
    ("2015-03-20T19:10:00Z", "SIRIUS", 35.0, 120.5, 150.0, 13.5),
    ("1990-12-21T06:00:00Z", "VENUS", -33.9, -18.4, 110.0, None),
    ("2015-03-20T04:00:00Z", "MOON", 10.0, 80.0, 95.0, 1.0),
]

# (UTC, lat N, lon W, height of eye ft, compass bearing, variation)
AMPLITUDE = [
    ("2021-06-21T19:00:00Z", 51.0767, -1.5, 30.0, 300.0, -2.0),
    ("1990-12-21T04:00:00Z", -33.9, -18.4, 0.0, 110.0, None),
    ("2015-03-20T11:00:00Z", 10.0, 80.0, 50.0, 90.0, 3.0),
    ("2019-01-10T16:00:00Z", 65.0, 20.0, 9.0, 200.0, None),
]

for utc, name, lat, lon, bearing, variation in COMPASS:
    args = ["--compass", utc, "--dr", f"{lat},{lon}", "--bearing", str(bearing), "--body", name.lower(), "--json"]
    if variation is not None:
        args += ["--variation", str(variation)]
    r = run(args)
    check(r.returncode == 0, f"compass {name}: status {r.returncode} {r.stderr}")
    if r.returncode:
        continue
    got = json.loads(r.stdout)
    b = reference_body(name)
    b.compute(observer(lat, lon, parse(utc)))
    az = math.degrees(b.az)
    limit = 0.2 if name == "MOON" else 0.05
    check(got["body"] == name and got["utc"] == utc, f"compass {name}: body and utc")
    check(abs(angle_diff(got["zn"], az)) < limit, f"compass {name}: zn {got['zn']} against {az}")
    error = angle_diff(az, bearing)
    if math.degrees(b.alt) < -1.0:
        # Below the horizon: no bearing was taken of it, so no error from it.
        check(got["compass_error_deg"] is None and got["deviation_deg"] is None,
              f"compass {name}: no error from a body below the horizon")
        check(any("below the horizon" in w for w in got["warnings"]), f"compass {name}: the warning")
        continue
    check(abs(got["compass_error_deg"] - error) < limit, f"compass {name}: error {got['compass_error_deg']}")
    check(bool(got["warnings"]) == (abs(error) > 10.0), f"compass {name}: warnings {got['warnings']}")
    if variation is None:
        check(got["deviation_deg"] is None, f"compass {name}: no deviation without a variation")
    else:
        check(abs(got["deviation_deg"] - (error - variation)) < limit, f"compass {name}: deviation")


def nearest_event(o, sun, when):
    events = []
    for rising in (True, False):
        for step in (o.previous_rising, o.next_rising) if rising else (o.previous_setting, o.next_setting):
            t = step(sun, use_center=True).datetime()
            events.append((abs((t - when).total_seconds()), t, rising))
            o.date = ephem.Date(when)
    return min(events)


for utc, lat, lon, eye, bearing, variation in AMPLITUDE:
    args = ["--amplitude", utc, "--dr", f"{lat},{lon}", "--bearing", str(bearing), "--eye", str(eye), "--json"]
    if variation is not None:
        args += ["--variation", str(variation)]
    r = run(args)
    what = f"amplitude {utc} {lat}"
    check(r.returncode == 0, f"{what}: status {r.returncode} {r.stderr}")
    if r.returncode:
        continue
    got = json.loads(r.stdout)
    when = parse(utc)
    sun = ephem.Sun()
    _, t, rising = nearest_event(observer(lat, lon, when), sun, when)
    check(abs((parse(got["utc_event"]) - t).total_seconds()) < 10, f"{what}: utc_event {got['utc_event']} against {t}")
    o = observer(lat, lon, t)
    sun.compute(o)
    az = math.degrees(sun.az)
    check(abs(angle_diff(got["zn"], az)) < 0.05, f"{what}: zn {got['zn']} against {az}")
    amplitude = 90.0 - az if rising else az - 270.0
    check(abs(got["amplitude_deg"] - amplitude) < 0.05, f"{what}: amplitude {got['amplitude_deg']} against {amplitude}")
    error = angle_diff(az, bearing)
    check(abs(got["compass_error_deg"] - error) < 0.05, f"{what}: compass error")
    check((got["deviation_deg"] is None) == (variation is None), f"{what}: deviation given with the variation only")
    if variation is not None:
        check(abs(got["deviation_deg"] - (error - variation)) < 0.05, f"{what}: deviation")
    dip = 0.97 * math.sqrt(eye) / 60.0
    ov = observer(lat, lon, t - dt.timedelta(hours=1), horizon=str(-dip), pressure=1010.0)
    tv = (ov.next_rising if rising else ov.next_setting)(sun, use_center=True).datetime()
    check(abs((parse(got["visible"]["utc"]) - tv).total_seconds()) < 30,
          f"{what}: visible utc {got['visible']['utc']} against {tv}")
    sun.compute(observer(lat, lon, tv))
    check(abs(angle_diff(got["visible"]["zn"], math.degrees(sun.az))) < 0.1, f"{what}: visible zn")

r = run(["--amplitude", "2021-06-21T12:00:00Z", "--dr", "80.0,0.0", "--bearing", "90", "--json"])
check(r.returncode == 2 and "neither rises nor sets" in r.stderr, "the polar day refused")


def grazing_crossing(lat, lon, when, altitude_deg, pressure):
    """The Sun's centre crossing `altitude_deg` (PyEphem's topocentric
    altitude, refracted at `pressure` hPa and 10 C, or airless at 0) nearest
    `when` within a day, by steps of 30 s and bisection: PyEphem's own
    rising and setting give up where the Sun grazes the horizon."""
    o = observer(lat, lon, when, pressure=pressure)
    sun = ephem.Sun()

    def above(seconds):
        o.date = ephem.Date(when + dt.timedelta(seconds=seconds))
        sun.compute(o)
        return math.degrees(float(sun.alt)) - altitude_deg

    best = None
    t0, f0 = -86400.0, above(-86400.0)
    while t0 < 86400.0:
        t1 = t0 + 30.0
        f1 = above(t1)
        if (f0 < 0) != (f1 < 0):
            lo, hi = t0, t1
            while hi - lo > 0.5:
                mid = 0.5 * (lo + hi)
                lo, hi = (mid, hi) if (above(mid) < 0) == (f0 < 0) else (lo, mid)
            if best is None or abs(lo) < abs(best):
                best = lo
        t0, f0 = t1, f1
    if best is None:
        return None
    t = when + dt.timedelta(seconds=best)
    sun.compute(observer(lat, lon, t))
    return t, math.degrees(float(sun.az))


# Near the polar circles: the centre on one horizon only, or on neither.
# (UTC, lat, eye ft, on the celestial horizon, on the visible horizon)
GRAZING = [("2024-06-20T23:00:00Z", 66.3, 9, True, False), ("2024-12-21T12:00:00Z", 67.2, 100, False, True),
           ("2024-12-21T12:00:00Z", 67.2, 9, False, False)]
for utc, lat, eye, celestial, visible in GRAZING:
    what = f"amplitude {utc} {lat} N eye {eye}"
    r = run(["--amplitude", utc, "--dr", f"{lat},0", "--bearing", "0", "--eye", str(eye), "--json"])
    if not celestial and not visible:
        check(r.returncode == 2 and "neither rises nor sets" in r.stderr, f"{what}: refused")
        continue
    check(r.returncode == 0, f"{what}: status {r.returncode} {r.stderr}")
    if r.returncode:
        continue
    got = json.loads(r.stdout)
    when = parse(utc)
    on_celestial = grazing_crossing(lat, 0.0, when, 0.0, 0.0)
    check((on_celestial is not None) == celestial, f"{what}: PyEphem's celestial crossing {on_celestial}")
    check((got["utc_event"] is not None) == celestial, f"{what}: utc_event {got['utc_event']}")
    if celestial and on_celestial and got["utc_event"]:
        check(abs((parse(got["utc_event"]) - on_celestial[0]).total_seconds()) < 20,
              f"{what}: utc_event {got['utc_event']} against {on_celestial[0]}")
        check(abs(angle_diff(got["zn"], on_celestial[1])) < 0.05, f"{what}: zn {got['zn']} against {on_celestial[1]}")
    dip = 0.97 * math.sqrt(eye) / 60.0
    on_visible = grazing_crossing(lat, 0.0, when, -dip, 1010.0)
    check((on_visible is not None) == visible, f"{what}: PyEphem's visible crossing {on_visible}")
    check((got["visible"] is not None) == visible, f"{what}: visible {got['visible']}")
    if visible and on_visible and got["visible"]:
        # Grazing, a minute of arc between the two refraction models is
        # minutes of time.
        check(abs((parse(got["visible"]["utc"]) - on_visible[0]).total_seconds()) < 240,
              f"{what}: visible utc {got['visible']['utc']} against {on_visible[0]}")
        check(abs(angle_diff(got["visible"]["zn"], on_visible[1])) < 0.5, f"{what}: visible zn")
        amplitude = on_visible[1] - 270.0 if on_visible[1] > 180 else 90.0 - on_visible[1]
        check(abs(got["amplitude_deg"] - amplitude) < 0.5, f"{what}: amplitude {got['amplitude_deg']}")

for f in failures:
    print("FAIL", f)
print("compass and amplitude:", "all checks hold" if not failures else f"{len(failures)} checks failed")
sys.exit(1 if failures else 0)
