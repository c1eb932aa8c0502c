#!/usr/bin/env python3
"""skerrow-sim --verify as anyone checking a replay meets it: one line and the exit status
(0 verified, 1 not, 2 unreadable) for a faithful round, a forged one, a file that is not
there and a folder; and the runner refuses to play a replay of other rules as if it were
this game."""

import json
import os
import re
import subprocess
import sys
import tempfile

BODY = """setting "Options" "Starting Level" "4"
start
seed 2024
click cmdPlay
tick 14
key 39
tick 6
key 37
tick 4000
type "Zoë"
click cmdOK
click cmdOK
dump
"""


def replay(score, level, rules, body=BODY):
    return (f"# Skerrow 2 replay\n# version: 2.0.0\n# level: {level}\n# score: {score}\n"
            f"# player: \"Zoë\"\n# rules: {rules}\n# round: 1b7e0c1e-1111-4a4a-8b8b-000000000001\n"
            f"{body}# end of replay\n")


def verify(sim, text):
    with tempfile.NamedTemporaryFile("w", suffix=".sim", delete=False, encoding="utf-8") as f:
        f.write(text)
    try:
        done = subprocess.run([sim, "--verify", f.name], capture_output=True, text=True, timeout=60)
    finally:
        os.unlink(f.name)
    assert done.stdout.count("\n") == 1 and not done.stderr, (done.stdout, done.stderr)
    return done.returncode, done.stdout.strip()


def main(sim):
    # This build's rules, as a refusal names them, and the round's own score and level.
    status, line = verify(sim, replay(0, 0, "none"))
    rules = re.search(r"than this version's \(([0-9a-f]{8})\)", line).group(1)
    out = subprocess.run([sim], input=BODY, capture_output=True, text=True, check=True).stdout
    state = json.loads(out.splitlines()[-1][len("state "):])
    score, level = state["lngScore"], state["intLevel"]

    status, line = verify(sim, replay(score, level, rules))
    assert status == 0 and line.startswith(f"verified: {score:,} points at level {level} for \"Zoë\", seed 2024"), line
    print("verify test:", line)

    for what, text, code in [
            ("score edited", replay(score + 10, level, rules), "score-mismatch"),
            ("an rng line added", replay(score, level, rules, BODY.replace("tick 6\n", "tick 6\nrng 0.5\n")), "rng-line"),
            ("other rules", replay(score, level, "0badc0de"), "rules"),
            ("no round", "# Skerrow 2 replay\n# version: 2.0.0\nstart\n# end of replay\n", "no-round")]:
        status, line = verify(sim, text)
        assert status == 1 and line.startswith(f"not verified ({code}): "), (what, status, line)
        print(f"verify test: {what}: {line}")

    for what, path in [("a missing file", "/nonexistent/round.sim"), ("a folder", tempfile.gettempdir())]:
        done = subprocess.run([sim, "--verify", path], capture_output=True, text=True, timeout=60)
        assert done.returncode == 2 and done.stdout.startswith("unreadable: "), (what, done)
        print(f"verify test: {what}: {done.stdout.strip()}")

    # Played as a script, a replay of other rules stops before its first line runs.
    done = subprocess.run([sim], input=replay(score, level, "0badc0de"), capture_output=True, text=True, timeout=60)
    assert done.returncode == 2 and done.stdout == "", done
    assert re.fullmatch(r"error 8: this replay was played under other rules \(0badc0de\) than this "
                        r"version's \([0-9a-f]{8}\)\n", done.stderr), done.stderr
    done = subprocess.run([sim], input=replay(score, level, rules), capture_output=True, text=True, timeout=60)
    assert done.returncode == 0 and f'"lngScore":{score}' in done.stdout, done


if __name__ == "__main__":
    main(sys.argv[1])
