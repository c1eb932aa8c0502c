#!/usr/bin/env python3
"""Figures of the world Hall of Fame's server, printed, never asserted:

- rounds accepted per second: faithful rounds sent by 8 connections to a server that only
  files them (--workers 0);
- verifications per second per core: one `skerrow-hall --worker` thread working off the
  queue of those rounds, against `skerrow-sim --verify` re-running the same files one by one.

Loopback only; the run is bounded by the number of rounds.

usage: bench/hall_bench.py BUILD_DIR [--rounds N] [--backend sqlite|postgresql]"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "hall"))
from hallharness import Database, Hall, TempFolder, wait_for  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=300)
    parser.add_argument("--backend", choices=("sqlite", "postgresql"), default="sqlite")
    args = parser.parse_args()
    binary = os.path.join(args.build, "bin", "skerrow-hall")
    fixture = os.path.join(args.build, "bin", "hall_fixture")
    sim = os.path.join(args.build, "bin", "skerrow-sim")

    with TempFolder() as folder:
        db = Database(args.backend, folder)
        try:
            hall = Hall(binary, db, folder, args=["--workers", "0"],
                        config="writes-per-minute = 0\nreads-per-minute = 0\n").start()
            lines, paths = [], []
            for i in range(args.rounds):
                ticket = hall.ticket()
                path = os.path.join(folder, f"bench-{i}.sim")
                lines.append(f"{ticket['seed']}\t{ticket['ticket']}\tP{i}\t0\t{path}\n")
                paths.append(path)
            subprocess.run([fixture], input="".join(lines), capture_output=True, text=True,
                           timeout=1800, check=True)
            replays = [open(p, "rb").read() for p in paths]
            hall.set_clock_offset(3 * 3600)

            start = time.monotonic()
            with concurrent.futures.ThreadPoolExecutor(8) as pool:
                answers = list(pool.map(lambda i: hall.submit(replays[i], f"bench-token-{i:08d}"),
                                        range(args.rounds)))
            filing = time.monotonic() - start
            assert all(a[0] == 202 for a in answers), [a for a in answers if a[0] != 202][:3]
            size = sum(map(len, replays)) / len(replays)
            print(f"rounds accepted: {args.rounds / filing:.0f}/s ({args.rounds} rounds of "
                  f"{size / 1024:.1f} KiB on average, 8 connections, {args.backend})")

            start = time.monotonic()
            worker = Hall(binary, db, folder, args=["--workers", "1"], name="worker").start(worker=True)
            wait_for(lambda: db.query("SELECT COUNT(*) FROM rounds WHERE status = 'queued'") == [("0",)],
                     1800, "the queue to empty")
            verifying = time.monotonic() - start
            worker.stop()
            verified = db.query("SELECT COUNT(*) FROM rounds WHERE status = 'verified'")[0][0]
            print(f"verifications by one worker thread: {args.rounds / verifying:.1f}/s "
                  f"({verified} of {args.rounds} verified, including the worker's start)")

            start = time.monotonic()
            for path in paths:
                subprocess.run([sim, "--verify", path], capture_output=True, check=True, timeout=600)
            alone = time.monotonic() - start
            print(f"skerrow-sim --verify on the same files, one process each: {args.rounds / alone:.1f}/s")
            hall.stop()
        finally:
            db.close()


if __name__ == "__main__":
    main()
