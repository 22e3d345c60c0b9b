#!/usr/bin/env python3
"""The noon sight against sights built backwards from a known track.

A ship on a known rhumb-line track (fix/almanac/precise/tests/truth_sights.py's
rhumb line on the WGS84 ellipsoid, 1 nm = 1852 m) takes a series of Sun shots
around noon; each Hs is built with PyEphem as truth_sights.py builds it
(airless topocentric altitude, the limb from PyEphem's radius, Bennett's
refraction, dip 0.97' sqrt(ft)). The true LAN is the moment PyEphem's
hour angle of the Sun is zero for the ship at that moment, found by
iteration. ORBFIX --noon --json must give:
- with no log: the predicted LAN at a DR within 2 s of PyEphem's, stationary
  and running;
- from the series (DR 20 nm off the truth): LAN within 5 s, the noon
  position within 0.3 nm of the truth, every used residual under 0.1', the
  standard errors positive and finite;
- a shot made 6' too high named and left out, the position still within
  0.3 nm;
- shots all before noon: no longitude, the latitude of the highest shot
  (2 minutes before noon) as a meridian altitude within 0.5 nm of the truth,
  its working adding up and the dip that of the height of eye;
- with DATE and --dr the same noon from the log's sights.

usage: noon_oracle.py ORBFIX   (status 1 on any failure)
       noon_oracle.py --write-series FILE | --check-series FILE
  the second form writes (or checks, status 1 when it differs) the screen
  tests' log (fix/tests/data/noon_series.csv):
  ten shots ten minutes apart round the noon of the running ship below, the
  eighth (line 10) 6' too high.
"""

import datetime as dt
import json
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "almanac", "precise", "tests"))
from system_ephem import ephem, observer_at, sextant_altitude, write_or_check  # noqa: E402
from truth_sights import rhumb  # noqa: E402

HEADER = "utc,body,limb,eye_ft,hs,lat_n,lon_w,sigma_min"
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run(args, cwd=None):
    r = subprocess.run([os.path.abspath(sys.argv[1])] + args, capture_output=True, text=True, cwd=cwd)
    if r.returncode != 0:
        failures.append(f"{' '.join(args)}: status {r.returncode}: {r.stderr.strip()}")
        return None
    return json.loads(r.stdout)


def iso(t):
    return t.strftime("%Y-%m-%dT%H:%M:%S") + (f".{t.microsecond // 100000}" if t.microsecond else "") + "Z"


def parse(text):
    return dt.datetime.strptime(text, "%Y-%m-%dT%H:%M:%SZ")


def miss_nm(lat1, lon1, lat2, lon2):
    r = math.radians
    h = math.sin(r(lat2 - lat1) / 2) ** 2 + math.cos(r(lat1)) * math.cos(r(lat2)) * math.sin(r(lon2 - lon1) / 2) ** 2
    return math.degrees(2 * math.asin(math.sqrt(h))) * 60


class Track:
    def __init__(self, t0, lat_n, lon_w, course=None, speed=None):
        self.t0, self.lat_n, self.lon_w, self.course, self.speed = t0, lat_n, lon_w, course, speed

    def at(self, t):
        if self.course is None:
            return self.lat_n, self.lon_w
        run_nm = self.speed * (t - self.t0).total_seconds() / 3600.0
        return rhumb(self.lat_n, self.lon_w, self.course, run_nm)

    def lan(self, near):
        t = near
        for _ in range(20):
            lat, lon = self.at(t)
            sun = ephem.Sun(observer_at(lat, lon, t))
            ha = math.degrees(sun.ha)
            ha = (ha + 180.0) % 360.0 - 180.0
            step = -ha / 15.0 * 3600.0
            t = t + dt.timedelta(seconds=step)
            if abs(step) < 0.05:
                break
        return t


def series_log(track, lan, minutes, dr_off, blunder=None, limb="L", eye_ft=9.0):
    lines = [HEADER]
    for k, m in enumerate(minutes):
        t = lan + dt.timedelta(minutes=m)
        t = t.replace(microsecond=0)
        lat, lon = track.at(t)
        hs, _ = sextant_altitude("SUN", ephem.Date(t), lat, lon, limb, eye_ft)
        if blunder == k:
            hs += 6.0 / 60.0
        dlat, dlon = rhumb(lat, lon, dr_off[0], dr_off[1])
        lines.append(f"{iso(t)},SUN,{limb},{eye_ft:g},{hs:.9f},{dlat:.6f},{dlon:.6f},1")
    return "\n".join(lines) + "\n"


def noon_from_log(name, track, near, minutes, run_args, blunder=None):
    lan = track.lan(near)
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "SightLog.csv"), "w") as f:
            f.write(series_log(track, lan, minutes, (300.0, 20.0), blunder))
        got = run(["--noon", "--json"] + run_args, cwd=d)
        dr_lat, dr_lon = rhumb(*track.at(lan), 300.0, 20.0)
        day = lan.strftime("%Y-%m-%d")
        # The DR at 12h local mean time, which the command takes it for.
        lmt = dt.datetime.strptime(day, "%Y-%m-%d") + dt.timedelta(hours=12 + dr_lon / 15.0)
        dlat, dlon = rhumb(*track.at(lmt), 300.0, 20.0)
        dated = run(["--noon", day, "--dr", f"{dlat},{dlon}", "--json"] + run_args, cwd=d)
    return lan, got, dated


if len(sys.argv) == 3 and sys.argv[1] in ("--write-series", "--check-series"):
    ship = Track(dt.datetime(2023, 3, 15, 13, 0), 38.0, 25.0, 45.0, 12.0)
    noon = ship.lan(dt.datetime(2023, 3, 15, 13, 40))
    text = ("# Sun shots built backwards with PyEphem (fix/tests/noon_oracle.py --write-series): a ship on 045 "
            "at 12 kn, at 38 00.0 N 025 00.0 W at 13:00 UTC; line 10 made 6' too high\n" +
            series_log(ship, noon, list(range(-50, 50, 10)), (300.0, 20.0), 7))
    directory, name = os.path.split(os.path.abspath(sys.argv[2]))
    sys.exit(write_or_check({name: text}, directory, sys.argv[1] == "--check-series",
                            "fix/tests/noon_oracle.py --write-series " + sys.argv[2]))

# The predicted LAN, no log: stationary and running.
for near, lat, lon, course, speed in [(dt.datetime(2023, 3, 15), 38.0, 25.0, None, None),
                                      (dt.datetime(2021, 6, 21), -33.9, -151.2, None, None),
                                      (dt.datetime(2019, 11, 3), 10.0, 140.0, 270.0, 20.0)]:
    lmt = near + dt.timedelta(hours=12 + lon / 15.0)
    track = Track(lmt, lat, lon, course, speed)
    true_lan = track.lan(lmt)
    with tempfile.TemporaryDirectory() as d:
        args = ["--noon", near.strftime("%Y-%m-%d"), "--dr", f"{lat},{lon}", "--json"]
        if course is not None:
            args += ["--course", str(course), "--speed", str(speed)]
        got = run(args, cwd=d)
    if got:
        err = abs((parse(got["lan_utc"]) - true_lan).total_seconds())
        check(err < 2.0, f"predicted LAN {near:%Y-%m-%d} {lat}: {got['lan_utc']} against {true_lan}")
        check(got["lat_n"] is None and got["lon_w"] is None and got["sights"] == [], "prediction: no position")

# A running ship, a shot every 5 minutes from 50 before to 45 after noon.
track = Track(dt.datetime(2023, 3, 15, 13, 0), 38.0, 25.0, 45.0, 12.0)
minutes = list(range(-50, 50, 5))
for name, blunder in [("clean", None), ("blunder", 7)]:
    lan, got, dated = noon_from_log(name, track, dt.datetime(2023, 3, 15, 13, 40), minutes,
                                    ["--course", "45", "--speed", "12"], blunder)
    for what, g in [("from the log", got), ("dated", dated)]:
        if not g:
            continue
        tag = f"series {name} {what}"
        check(abs((parse(g["lan_utc"]) - lan).total_seconds()) < 5, f"{tag}: LAN {g['lan_utc']} against {lan}")
        tlat, tlon = track.at(lan)
        check(g["lon_w"] is not None and miss_nm(g["lat_n"], g["lon_w"], tlat, tlon) < 0.3,
              f"{tag}: noon position {g['lat_n']}, {g['lon_w']} against {tlat}, {tlon}")
        check(len(g["sights"]) == len(minutes), f"{tag}: every shot listed")
        for s in g["sights"]:
            if s["used"]:
                check(abs(s["residual_min"]) < 0.1, f"{tag}: line {s['line']} residual {s['residual_min']}")
        check(0 < g["sigma_lat_nm"] < 1 and 0 < g["sigma_lon_nm"] < 5, f"{tag}: standard errors")
        left_out = [s["line"] for s in g["sights"] if not s["used"]]
        if blunder is None:
            check(left_out == [], f"{tag}: nothing left out, {left_out}")
        else:
            line = blunder + 2
            check(left_out == [line], f"{tag}: line {line} left out, not {left_out}")
            check(any(f"line {line}" in w and "3 sigma" in w for w in g["warnings"]), f"{tag}: line {line} named")
            bad = [s for s in g["sights"] if s["line"] == line][0]
            check(abs(bad["residual_min"] - 6.0) < 0.2, f"{tag}: the blunder's residual {bad['residual_min']}")

# Shots from 42 to 2 minutes before noon: no longitude; the highest shot
# as a meridian altitude, 2 minutes before noon, is some 10" below the
# meridian altitude (1.96" t^2 cos lat cos dec / sin z, t in minutes, at
# 38 N in March), so its latitude is within 0.5 nm.
track = Track(dt.datetime(2023, 3, 15, 13, 0), 38.0, 25.0)
lan, got, _ = noon_from_log("before", track, dt.datetime(2023, 3, 15, 13, 40), list(range(-42, 0, 10)), [])
if got:
    check(got["lon_w"] is None and got["sigma_lon_nm"] is None, "before noon: no longitude")
    check(got["meridian"] is not None and got["meridian"]["line"] == got["sights"][-1]["line"], "before: highest")
    check(abs(got["lat_n"] - 38.0) * 60 < 0.5, f"before noon: latitude {got['lat_n']}")
    m = got["meridian"]
    total = m["hs"] + (m["ie_min"] + m["dip_min"] + m["refraction_min"] + m["sd_min"] + m["parallax_min"]) / 60
    check(abs(total - m["ho"]) < 1e-9, "the meridian working adds up")
    check(abs(m["dip_min"] + 0.97 * 3) < 0.01, f"dip for 9 ft {m['dip_min']}")

# South of the Sun: a ship at 33.9 S in June has the Sun bearing north.
track = Track(dt.datetime(2021, 6, 21, 2, 0), -33.9, -151.2)
lan, got, _ = noon_from_log("north", track, dt.datetime(2021, 6, 21, 1, 50), [-22, -12, -2], [])
if got:
    check(got["meridian"] is not None and abs(got["lat_n"] + 33.9) * 60 < 0.5, f"Sun north: latitude {got['lat_n']}")
    check(abs(got["meridian"]["lat_n"] - (got["meridian"]["dec"] - got["meridian"]["zenith_distance"])) < 1e-9,
          "Sun north: latitude = Dec - z")

for f in failures:
    print("FAIL", f)
print("noon sight:", "all checks hold" if not failures else f"{len(failures)} checks failed")
sys.exit(1 if failures else 0)
