#!/usr/bin/env python3
"""How fast the suite's programs start, and what they cost while they wait.

Starts each program, one after another, in a pseudo-terminal of its own
(80x25, in an empty working directory) and takes the time from the start to
the end of its first screen (the last byte before the output falls silent
for a tenth of a second). Then, with all of them waiting for a key, reads the
processor time each has used (user + system, from /proc/<pid>/stat) at the
start and the end of an idle spell in which no key is sent. Prints one line
a program and exits with status 1 when any of them used processor time
while idle.

    tools/start_and_idle.py [--bin-dir build/release/bin] [--seconds 5]
"""

import argparse
import fcntl
import os
import pty
import re
import select
import signal
import struct
import sys
import tempfile
import termios
import time


def suite_programs():
    """The names in the suite's registry, common/programs.inc."""
    registry = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "programs.inc")
    with open(registry, encoding="utf-8") as f:
        return [m.group(1) for m in (re.match(r'\{"([A-Z]+)",', line) for line in f) if m]


PROGRAMS = suite_programs()


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # After the command name: state is field 3, utime 14 and stime 15.
    return int(fields[11]) + int(fields[12])


def start(path, workdir):
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(workdir)
        os.environ["TERM"] = "xterm"
        os.execv(path, [path])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    return pid, fd


def drain(fds, seconds):
    """Reads whatever the programs print for `seconds`; bytes per fd."""
    received = {fd: 0 for fd in fds}
    end = time.monotonic() + seconds
    while True:
        left = end - time.monotonic()
        if left <= 0:
            return received
        ready, _, _ = select.select(list(fds), [], [], left)
        for fd in ready:
            try:
                received[fd] += len(os.read(fd, 65536))
            except OSError:
                fds = [f for f in fds if f != fd]


def first_frame(fd, started, quiet=0.1, limit=2.0):
    """Bytes of the first screen and the seconds from `started` to its
    last byte."""
    size, last = 0, None
    while time.monotonic() - started < limit:
        ready, _, _ = select.select([fd], [], [], quiet)
        if not ready:
            if last is not None:
                break
            continue
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        size += len(chunk)
        last = time.monotonic()
    return size, (None if last is None else last - started)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bin-dir", default=os.path.join("build", "release", "bin"))
    parser.add_argument("--seconds", type=float, default=5.0)
    args = parser.parse_args()

    names = [n for n in PROGRAMS if os.access(os.path.join(args.bin_dir, n), os.X_OK)]
    if not names:
        sys.exit(f"no programs in {args.bin_dir}; build them with cmake --preset release && "
                 "cmake --build --preset release")
    clock_ticks = os.sysconf("SC_CLK_TCK")
    workdir = tempfile.mkdtemp(prefix="idle_cpu_")
    running = {}
    try:
        first = {}
        for name in names:
            started = time.monotonic()
            running[name] = start(os.path.abspath(os.path.join(args.bin_dir, name)), workdir)
            first[name] = first_frame(running[name][1], started)
        before = {name: cpu_ticks(pid) for name, (pid, _) in running.items()}
        idle = drain([fd for _, fd in running.values()], args.seconds)
        after = {name: cpu_ticks(pid) for name, (pid, _) in running.items()}
    finally:
        for pid, fd in running.values():
            os.kill(pid, signal.SIGTERM)
            os.waitpid(pid, 0)
            os.close(fd)
        for entry in os.listdir(workdir):
            os.remove(os.path.join(workdir, entry))
        os.rmdir(workdir)

    busy = False
    print(f"first screen: bytes and time from the start; then idle for {args.seconds:g} s: processor time "
          f"in clock ticks of 1/{clock_ticks} s")
    for name, (_, fd) in running.items():
        used = after[name] - before[name]
        busy = busy or used > 0
        share = 100.0 * used / clock_ticks / args.seconds
        size, seconds = first[name]
        shown = "none" if seconds is None else f"{1000.0 * seconds:5.1f} ms"
        print(f"{name:9s} first screen {size:5d} bytes after {shown}; idle {used} ticks = {share:.1f}% CPU, "
              f"{idle[fd]} bytes sent")
    return 1 if busy else 0


if __name__ == "__main__":
    sys.exit(main())
