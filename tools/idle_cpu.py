#!/usr/bin/env python3
"""CPU time that the suite's programs use while they wait for a key.

Starts each program in a pseudo-terminal of its own (80x25, in an empty
working directory), lets it draw its first screen, then reads the processor
time it has used (user + system, from /proc/<pid>/stat) at the start and the
end of an idle spell in which no key is sent. Prints one line a program and
exits with status 1 when any of them used processor time while idle.

    tools/idle_cpu.py [--bin-dir build/release/bin] [--seconds 5]
"""

import argparse
import fcntl
import os
import pty
import select
import signal
import struct
import sys
import tempfile
import termios
import time

PROGRAMS = ["ORBHUB", "ORBSIGHT", "ORBPACE", "ORBABEAM", "ORBCROSS", "ORBARC", "ORBLOXO", "ORBMEET",
            "ORBTRACK", "ORBFIND", "DRIFT"]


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
        for name in names:
            running[name] = start(os.path.abspath(os.path.join(args.bin_dir, name)), workdir)
        first = drain([fd for _, fd in running.values()], 1.0)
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
    print(f"idle for {args.seconds:g} s after the first screen; processor time in clock ticks of "
          f"1/{clock_ticks} s")
    for name, (_, fd) in running.items():
        used = after[name] - before[name]
        busy = busy or used > 0
        share = 100.0 * used / clock_ticks / args.seconds
        print(f"{name:9s} first screen {first[fd]:5d} bytes, idle {used} ticks = {share:.1f}% CPU, "
              f"{idle[fd]} bytes sent while idle")
    return 1 if busy else 0


if __name__ == "__main__":
    sys.exit(main())
