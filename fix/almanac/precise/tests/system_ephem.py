"""PyEphem, the independent ephemeris the almanacs are checked with, and the
one reduction of its places that every check and study compares against.

`from system_ephem import ephem, Reference, observer_at, reference_body,
sky_errors, bennett_min, sextant_altitude`. Debian's
python3-ephem serves the system interpreter; when another python3 comes
first on PATH and lacks PyEphem, the running script is started again under
the system one (system_python.py).
observer_at places PyEphem's observer; reference_body gives PyEphem's body
for a name in the suite's spelling; sextant_altitude builds a sight
backwards from a known position.
"""

import math
import os
import sys

from system_python import import_or_restart

ephem = import_or_restart("ephem", "PyEphem", "python3-ephem")

PARALLAX_EARTH_RADIUS_KM = 6378.14
AU_KM = 149597870.7
SOLAR_SYSTEM = {"SUN": ephem.Sun, "MOON": ephem.Moon, "VENUS": ephem.Venus, "MARS": ephem.Mars,
                "JUPITER": ephem.Jupiter, "SATURN": ephem.Saturn}
# The suite's spelling where PyEphem's catalogue spells the star otherwise.
# PyEphem's Rigil Kentaurus is alpha Centauri A, as is the suite's.
REFERENCE_STAR_NAMES = {"AL NA'IR": "Alnair", "RIGEL KENTAURUS": "Rigil Kentaurus"}


def observer_at(lat_n, lon_w, when=None, pressure_hpa=0, temp_c=None, epoch_of_date=False):
    """PyEphem's observer at sea level at latitude `lat_n` (north positive)
    and longitude `lon_w` (west positive), degrees (numbers, or text PyEphem
    reads as degrees; the longitude a number), at the UTC `when` (anything ephem.Date takes; None
    leaves PyEphem's present moment). Without the air (pressure 0, no
    refraction in its altitudes) unless `pressure_hpa` is given, at
    `temp_c` (PyEphem's 15 C when None); with `epoch_of_date` its places
    are of the date's equator and equinox, not J2000's."""
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat_n), str(-lon_w)
    observer.elevation = 0
    observer.pressure = pressure_hpa
    if temp_c is not None:
        observer.temp = temp_c
    if when is not None:
        observer.date = ephem.Date(when)
        if epoch_of_date:
            observer.epoch = observer.date
    return observer


def reference_body(name):
    """PyEphem's body for a name in the suite's spelling ("SUN", "SIRIUS")."""
    if name in SOLAR_SYSTEM:
        return SOLAR_SYSTEM[name]()
    return ephem.star(REFERENCE_STAR_NAMES.get(name, name.title()))


class Reference:
    """PyEphem's apparent geocentric places of date, by the suite's body
    names (any case): GHA = Greenwich apparent sidereal time - apparent right
    ascension (g_ra), the declination (g_dec), and for the Moon the
    equatorial horizontal parallax asin(6378.14 km / distance); "ARIES" is
    the sidereal time alone. The bodies are computed for the date alone,
    which makes every place geocentric; the observer at 0 N 0 E serves only
    for the sidereal time. UTC is taken for UT1, as the almanacs are asked."""

    def __init__(self):
        self._observer = observer_at(0, 0)
        self._bodies = {}

    def _body(self, name):
        if name not in self._bodies:
            self._bodies[name] = reference_body(name)
        return self._bodies[name]

    def place(self, body, when):
        """(GHA, declination or None, HP or None) in degrees at the UTC
        `when` (a datetime or anything ephem.Date takes)."""
        name = body.upper()
        self._observer.date = ephem.Date(when)
        gast = math.degrees(self._observer.sidereal_time())
        if name == "ARIES":
            return gast % 360.0, None, None
        target = self._body(name)
        target.compute(self._observer.date)
        gha = (gast - math.degrees(target.g_ra)) % 360.0
        hp = None
        if name == "MOON":
            hp = math.degrees(math.asin(PARALLAX_EARTH_RADIUS_KM / (target.earth_distance * AU_KM)))
        return gha, math.degrees(target.g_dec), hp


    def place_equal_tt(self, body, when, delta_t_s):
        """The place as place() gives it, but of the instant whose TT is
        `when` + `delta_t_s` (the compared almanac's TT - UT1), with `when`
        taken for UT1: PyEphem is computed at the UT at which its own TT - UT1
        (ephem.delta_t) gives that TT, and its GHA carried back to `when` by
        the Earth's rotation (360.98564736629 deg a day). Differences are then
        the ephemerides' alone, not those of the two models of TT - UT1."""
        ut = float(ephem.Date(when))
        tt = ut + delta_t_s / 86400.0
        shifted = ut
        for _ in range(4):
            shifted = tt - ephem.delta_t(ephem.Date(shifted)) / 86400.0
        gha, dec, hp = self.place(body, ephem.Date(shifted))
        return (gha - 360.98564736629 * (shifted - ut)) % 360.0, dec, hp


def sky_errors(gha, dec, ref_gha, ref_dec):
    """A place's error against the reference, minutes of arc, signed (place
    - reference): the GHA difference (wrapped to +-180 deg) times the cosine
    of the reference declination, which makes it a distance on the sky, and
    the declination difference (None where either declination is None; the
    GHA difference is then taken as it is). Near the pole the raw GHA means
    little: Polaris's differs by up to 0.4' where its place agrees to
    0.004'."""
    d_gha = ((gha - ref_gha + 180.0) % 360.0 - 180.0) * 60.0
    if ref_dec is None or dec is None:
        return d_gha, None
    return d_gha * math.cos(math.radians(ref_dec)), (dec - ref_dec) * 60.0


def bennett_min(ha, temp_c=10.0, pressure_hpa=1010.0):
    """Refraction, minutes of arc, for an apparent altitude ha in degrees:
    G. G. Bennett (Journal of Navigation 35, 1982),
    R = cot(ha + 7.31/(ha + 4.4)) for 10 C and 1010 hPa, scaled by
    (P/1010) (283/(273 + T))."""
    standard = 1.0 / math.tan(math.radians(ha + 7.31 / (ha + 4.4)))
    return standard * (pressure_hpa / 1010.0) * (283.0 / (273.0 + temp_c))


def apparent_altitude(airless, temp_c=10.0, pressure_hpa=1010.0, steps=30):
    """The apparent altitude Ha, degrees, that the air lifts a body of
    airless altitude `airless` (degrees) to: Ha - R(Ha) = airless, R
    bennett_min at temp_c and pressure_hpa, by `steps` of fixed-point
    iteration from Ha = airless."""
    ha = airless
    for _ in range(steps):
        ha = airless + bennett_min(ha, temp_c, pressure_hpa) / 60.0
    return ha


def lambert_photocentre_ratio(phase_angle):
    """The offset of a Lambert sphere's centre of light from its centre, over
    its radius, toward the Sun, at phase angle `phase_angle` (radians):
    3 pi/16 sin i (1 + cos i) / (sin i + (pi - i) cos i) (Lindegren, A&A 57,
    1977)."""
    i = phase_angle
    return 3 * math.pi / 16 * math.sin(i) * (1 + math.cos(i)) / (math.sin(i) + (math.pi - i) * math.cos(i))


def centre_of_light_alt(target, observer):
    """The airless altitude, degrees, of a planet's centre of light for the
    observer it was computed for: its centre moved toward the Sun, on the
    sky, by the Lambert sphere's offset times PyEphem's apparent radius, the
    phase angle from PyEphem's illuminated fraction k (i = acos(2k - 1))."""
    sun = ephem.Sun()
    sun.compute(observer)

    def unit(alt, az):
        return [math.cos(alt) * math.cos(az), math.cos(alt) * math.sin(az), math.sin(alt)]

    p, s = unit(target.alt, target.az), unit(sun.alt, sun.az)
    along = sum(a * b for a, b in zip(p, s))
    toward = [b - along * a for a, b in zip(p, s)]
    norm = math.sqrt(sum(t * t for t in toward))
    phase = math.acos(max(-1.0, min(1.0, 2 * target.phase / 100.0 - 1)))
    offset = lambert_photocentre_ratio(phase) * target.radius
    light = [a + offset * t / norm for a, t in zip(p, toward)]
    return math.degrees(math.asin(light[2] / math.sqrt(sum(v * v for v in light))))


def sextant_altitude(name, when, lat_n, lon_w, limb, eye_ft, ie_min=0.0, temp_c=10.0, pressure_hpa=1010.0):
    """(Hs, airless altitude of the centre), degrees: the sextant altitude
    that gives PyEphem's place of the body `name` seen at the UTC `when`
    from (lat_n, lon_w west positive) at sea level. PyEphem's topocentric
    altitude of the centre without refraction (its latitude geodetic, the
    altitude above the plane square to its ellipsoid's normal); the lower
    limb ("L") the centre less PyEphem's apparent radius for this observer,
    the upper ("U") plus it, any other limb the centre; the apparent
    altitude Ha with Ha - R(Ha) = that (apparent_altitude, R bennett_min
    at temp_c and pressure_hpa); then Hs = Ha + 0.97' sqrt(eye_ft) + IE.
    Venus and Mars are taken at their centre of light (centre_of_light_alt)."""
    target = reference_body(name)
    observer = observer_at(lat_n, lon_w, when)
    target.compute(observer)
    centre = math.degrees(target.alt)
    if name in ("VENUS", "MARS"):
        centre = centre_of_light_alt(target, observer)
    semi_diameter = math.degrees(target.radius)
    airless = centre - semi_diameter if limb == "L" else centre + semi_diameter if limb == "U" else centre
    ha = apparent_altitude(airless, temp_c, pressure_hpa)
    return ha + (0.97 * math.sqrt(eye_ft) + ie_min) / 60.0, centre


def write_or_check(files, directory, check, script):
    """Writes each of `files` (name -> text) into `directory`, or with
    `check` compares them with what is there; returns the exit status, 1
    when any file is out of date (named, with the `script` that builds
    it)."""
    stale = []
    for name, text in files.items():
        path = os.path.join(directory, name)
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            os.makedirs(directory, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("out of date (run " + script + "): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


def build_main(outputs, default_directory, script, usage):
    """The command line of a script that builds test files: `[--check]
    [DIR]`, writing `outputs()` into DIR (default `default_directory`) or
    checking them there; exits with the usage text on anything else."""
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    if len(args) > 1 or any(a.startswith("-") for a in args):
        sys.exit(usage)
    return write_or_check(outputs(), args[0] if args else default_directory, check, script)
