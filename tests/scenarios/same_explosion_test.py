#!/usr/bin/env python3
"""Reduce flashing keeps the explosion's draws: options_reduce_flashing.sim, which plays the
first round of round_bomb.sim again with the option on, prints the same explosion line."""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def run(sim, script):
    out = subprocess.run([sim, os.path.join(HERE, script)], capture_output=True, text=True,
                         timeout=60, check=True).stdout.splitlines()
    explosions = [line for line in out if line.startswith("explosion ")]
    states = [json.loads(line[len("state "):]) for line in out if line.startswith("state ")]
    return explosions, states


def main():
    sim = sys.argv[1]
    plain, _ = run(sim, "round_bomb.sim")
    reduced, states = run(sim, "options_reduce_flashing.sim")
    assert len(reduced) == 1 and len(reduced[0]) == len("explosion ") + 50, reduced
    assert reduced[0] == plain[0], f"{reduced[0]} != {plain[0]}"
    assert states[-1]["menus"]["mnuReduceFlashing"] is True, states[-1]["menus"]
    assert states[-1]["store"]["Options"]["Reduce Flashing"] == "True", states[-1]["store"]
    print("same explosion:", reduced[0])


if __name__ == "__main__":
    main()
