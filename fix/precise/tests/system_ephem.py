"""PyEphem, the independent ephemeris the precise almanac is checked with.

`from system_ephem import ephem, reference_body`. Debian's python3-ephem
serves the system interpreter; when another python3 comes first on PATH and
lacks PyEphem, the running script is started again under the system one.
reference_body gives PyEphem's body for a name in the suite's spelling.
"""

import os
import sys

try:
    import ephem  # noqa: F401
except ImportError:
    SYSTEM_PYTHON = "/usr/bin/python3"
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.path.exists(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    sys.exit("PyEphem is needed (Debian package python3-ephem)")

SOLAR_SYSTEM = {"SUN": ephem.Sun, "MOON": ephem.Moon, "VENUS": ephem.Venus, "MARS": ephem.Mars,
                "JUPITER": ephem.Jupiter, "SATURN": ephem.Saturn}
# The suite's spelling where PyEphem's catalogue spells the star otherwise.
REFERENCE_STAR_NAMES = {"AL NA'IR": "Alnair", "RIGEL KENTAURUS": "Rigil Kentaurus"}


def reference_body(name):
    """PyEphem's body for a name in the suite's spelling ("SUN", "SIRIUS")."""
    if name in SOLAR_SYSTEM:
        return SOLAR_SYSTEM[name]()
    return ephem.star(REFERENCE_STAR_NAMES.get(name, name.title()))
