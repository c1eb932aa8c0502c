#!/usr/bin/env python3
"""The command line as a player or a desktop launcher uses it, with no display at all:
the game's own options answer on the terminal, Qt's standard options are accepted and
handed to Qt, and a mistake is reported with exit status 2. A game that starts prints
each of Qt's messages once, however often Qt repeats it (no sound server here: every
sound effect would say "No audio device detected")."""

import os
import subprocess
import sys
import tempfile
import time

# (arguments, exit status, text expected on stdout or stderr)
ANSWERS = [
    (["--help"], 0, "--scale <N>"),
    (["-h"], 0, "Show the version and quit."),
    (["--version"], 0, "skerrow 2.0.0"),
    (["-platform", "offscreen", "--version"], 0, "skerrow 2.0.0"),
    (["-style=fusion", "-reverse", "--help"], 0, "-platform"),
    (["--bogus"], 2, "Unknown option 'bogus'"),
    (["-p"], 2, "Unknown option 'p'"),
    (["pigs.txt"], 2, "Unexpected argument: pigs.txt"),
    (["--scale", "5"], 2, "--scale takes a whole number from 1 to 4"),
    (["--scale"], 2, "Missing value after '--scale'"),
    (["-platform"], 2, "Missing value after '-platform'"),
]

# Qt's options in their forms, with the game's own among them: the game starts.
STARTS = [
    ["-platform", "offscreen", "-style", "fusion", "-reverse", "--scale", "2"],
    ["--platform", "offscreen", "-qwindowgeometry", "400x300+10+10", "-qwindowtitle", "Pigs"],
]


def without_display():
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["XDG_CONFIG_HOME"] = tempfile.mkdtemp(prefix="skerrow-config-")
    env.pop("QT_QPA_PLATFORM", None)
    return env


def main(game):
    for arguments, status, expected in ANSWERS:
        done = subprocess.run([game, *arguments], env=without_display(), capture_output=True,
                              text=True, timeout=30)
        said = done.stdout + done.stderr
        assert done.returncode == status, f"{arguments}: exit {done.returncode}\n{said}"
        assert expected in said, f"{arguments}: {expected!r} not in\n{said}"
    print(f"command line: {len(ANSWERS)} answers without a display")

    for arguments in STARTS:
        env = without_display()
        env["PULSE_SERVER"] = "unix:/nonexistent/skerrow/native"
        process = subprocess.Popen([game, *arguments], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True)
        time.sleep(3)
        alive = process.poll() is None
        process.terminate()
        output = process.communicate(timeout=10)[0]
        assert alive, f"{arguments}: the game stopped at once\n{output}"
        lines = [line for line in output.splitlines() if line.strip()]
        repeated = {line for line in lines if lines.count(line) > 1}
        assert not repeated, f"{arguments}: lines repeated on stderr: {repeated}\n{output}"
        print(f"started with {' '.join(arguments)}: every message once ({len(lines)} lines)")


if __name__ == "__main__":
    main(sys.argv[1])
