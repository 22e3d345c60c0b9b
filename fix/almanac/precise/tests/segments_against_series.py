#!/usr/bin/env python3
"""The places of the precise almanac from its Chebyshev segments against
those from the series themselves (ORBFIX_SEGMENTS=none): the Sun, the Moon,
the four planets and three stars at 300 moments spread over 1900-2100.
The segments (positions, nutation and the CIO locator) and the light time
followed on the series with the short models' velocities may move a place
by at most 0.0005" in all; the Moon by at most 0.08", as without the
segments its series leaves out the terms under 5e-9 where the segments are
fitted to it down to 1e-9 (0.075" at most over 20,000 moments of
1900-2100). The segments' own fit to the Moon's series is held to 1e-10 AU
by ephemeris_segments_test.

usage: segments_against_series.py PRECISE_PROBE
"""
import math
import os
import random
import subprocess
import sys

BOUND_ARCSEC = 0.0005
BOUNDS_ARCSEC = {"MOON": 0.08}
BODIES = ["SUN", "MOON", "VENUS", "MARS", "JUPITER", "SATURN", "SIRIUS", "POLARIS", "ACRUX"]


def places(probe, lines, env_extra):
    env = dict(os.environ, **env_extra)
    out = subprocess.run([probe, "--fine"], input="".join(lines), capture_output=True, text=True, env=env, check=True)
    return [tuple(float(x) for x in row.split()[:2]) for row in out.stdout.splitlines()]


def main():
    probe = sys.argv[1]
    rng = random.Random(1900)
    lines = []
    for _ in range(300):
        year = rng.randint(1900, 2099)
        stamp = f"{year} {rng.randint(1, 12)} {rng.randint(1, 28)} {rng.randint(0, 23)} {rng.randint(0, 59)} {rng.randint(0, 59)}"
        lines += [f"{body} {stamp}\n" for body in BODIES]
    fitted = places(probe, lines, {})
    series = places(probe, lines, {"ORBFIX_SEGMENTS": "none"})
    assert len(fitted) == len(series) == len(lines)
    worst = {}
    for line, (gha_a, dec_a), (gha_b, dec_b) in zip(lines, fitted, series):
        d_gha = (gha_a - gha_b + 180.0) % 360.0 - 180.0
        sep = math.hypot(d_gha * math.cos(math.radians(dec_a)), dec_a - dec_b) * 3600.0
        body = line.split()[0]
        worst[body] = max(worst.get(body, 0.0), sep)
    failed = False
    for body in BODIES:
        bound = BOUNDS_ARCSEC.get(body, BOUND_ARCSEC)
        ok = worst[body] <= bound
        failed |= not ok
        print(f"{body:8s} worst {worst[body]:.6f}\" {'ok' if ok else 'OVER ' + str(bound)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
