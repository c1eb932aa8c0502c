#!/usr/bin/env python3
"""F2 to a running round in the game's own window, PRESSES times without taking part and
PRESSES times taking part against a real skerrow-hall on SQLite on loopback, each press with
a ticket ready: the median and the 95th percentile of each, and how many rounds were played
on a ticket. Prints figures; asserts nothing.

usage: newgame_bench.py BUILD_BIN PRESSES   (under tools/test-env; bench/online/run builds)"""

import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "hall"))
from hallharness import Database, Hall, TempFolder  # noqa: E402


def presses(build_bin, count, *online):
    with tempfile.TemporaryDirectory(prefix="skerrow-bench-") as home:
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"))
        out = subprocess.run([os.path.join(build_bin, "newgame_probe"), str(count), *online],
                             env=env, capture_output=True, text=True, check=True, timeout=600).stdout
    samples = [line.split()[1:] for line in out.splitlines() if line.startswith("press ")]
    return [int(ns) / 1e6 for ns, _ in samples], sum(int(t) for _, t in samples)


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(fraction * (len(ordered) - 1))))]


def report(what, ms, ticketed):
    print(f"{what:<34} {len(ms):>4} presses  median {statistics.median(ms):7.3f} ms  "
          f"95th percentile {percentile(ms, 0.95):7.3f} ms  max {max(ms):7.3f} ms  "
          f"on a ticket {ticketed}")


def main(build_bin, count):
    report("F2, not taking part", *presses(build_bin, count))
    with TempFolder() as folder:
        hall = Hall(os.path.join(build_bin, "skerrow-hall"), Database("sqlite", folder), folder,
                    args=["--workers", "1"], config="writes-per-minute = 0\nreads-per-minute = 0\n").start()
        try:
            report("F2, taking part (loopback server)",
                   *presses(build_bin, count, f"http://127.0.0.1:{hall.port}", "Bench Player"))
        finally:
            hall.stop()


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
