"""The Debian packages the checks read with (python3-ephem,
python3-fonttools) serve the system interpreter; another python3 may come
first on PATH without them.

`import_or_restart("ephem", "PyEphem", "python3-ephem")` imports the module
and returns it; where the running interpreter lacks it and is not the
system one, the running script is started again under the system one
(same arguments); where that lacks it too, the script exits naming the
package.
"""

import importlib
import os
import sys

SYSTEM_PYTHON = "/usr/bin/python3"


def import_or_restart(module, name, package):
    """The module `module`, imported; `name` and `package` name it for the
    navigator-free message of a machine without it."""
    try:
        return importlib.import_module(module)
    except ImportError:
        if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.path.exists(SYSTEM_PYTHON):
            os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
        sys.exit(f"{name} is needed (Debian package {package})")
