"""PyEphem, the independent ephemeris the precise almanac is checked with.

`from system_ephem import ephem`. Debian's python3-ephem serves the system
interpreter; when another python3 comes first on PATH and lacks PyEphem,
the running script is started again under the system one.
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
