#!/usr/bin/env python3
"""The command line as a player or a desktop launcher uses it, with no display at all:
the game's own options answer on the terminal in the player's language, Qt's standard
options are accepted and handed to Qt, and a mistake is reported with exit status 2. A game that starts prints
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
    (["--help"], 0, "Usage: skerrow [options] [FILE]"),
    (["--help"], 0, "A replay (.sim) to watch as the game starts."),
    (["--version"], 0, "skerrow 2.0.0"),
    (["-platform", "offscreen", "--version"], 0, "skerrow 2.0.0"),
    (["-style=fusion", "-reverse", "--help"], 0, "-platform"),
    (["--bogus"], 2, "Unknown option 'bogus'"),
    (["-p"], 2, "Unknown option 'p'"),
    # One replay at most; FILE is the first word, whatever it is.
    (["round.sim", "pigs.txt"], 2, "Unexpected argument: pigs.txt"),
    (["--scale", "2", "a.sim", "b.sim", "c.sim"], 2, "Unexpected argument: b.sim"),
    (["--scale", "5"], 2, "--scale takes a whole number from 1 to 4"),
    (["--scale"], 2, "Missing value after '--scale'"),
    (["-platform"], 2, "Missing value after '-platform'"),
]

# The terminal speaks the player's language too: (locale, arguments, status, expected).
IN_LANGUAGE = [
    ({"LANG": "de_AT.UTF-8"}, ["--help"], 0, "Diese Hilfe anzeigen und beenden."),
    ({"LANG": "de_AT.UTF-8"}, ["--help"], 0, "Aufruf: skerrow [Optionen]"),
    ({"LANGUAGE": "pt_BR", "LANG": "C.UTF-8"}, ["a.sim", "pigs.txt"], 2,
     "Argumento inesperado: pigs.txt"),
    ({"LC_ALL": "fr_FR.UTF-8"}, ["--bogus"], 2, "Essayez «\u00a0skerrow --help\u00a0»"),
    ({"LANG": "sv_SE.UTF-8"}, ["--help"], 0, "Show this help and quit."),
    ({"LANGUAGE": "en:de", "LANG": "de_DE.UTF-8"}, ["--help"], 0, "Show this help and quit."),
]

# --help lists the keys this player's settings hold: the ones chosen, or the design's when
# the stored set is unusable. (settings file, expected lines)
KEYS_IN_HELP = [
    ("[Options]\nLeft%20Key=65\nRight%20Key=68\nPause%20Key=80\nNew%20Game%20Key=78\n",
     ["  Move left: A", "  Move right: D", "  Pause: P", "  New Game: N"]),
    ("[Options]\nLeft%20Key=65\nRight%20Key=65\n",
     ["  Move left: Left", "  Move right: Right", "  Pause: F3", "  New Game: F2"]),
]

# Qt's options in their forms, with the game's own among them: the game starts.
STARTS = [
    ["-platform", "offscreen", "-style", "fusion", "-reverse", "--scale", "2"],
    ["--platform", "offscreen", "-qwindowgeometry", "400x300+10+10", "-qwindowtitle", "Pigs"],
]


def without_display(locale=None):
    """No display, and English unless the case names a locale."""
    drop = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES")
    env = {k: v for k, v in os.environ.items() if k not in drop}
    env["LANG"] = "C.UTF-8"
    env["XDG_CONFIG_HOME"] = tempfile.mkdtemp(prefix="skerrow-config-")
    env.update(locale or {})
    return env


def main(game):
    for arguments, status, expected in ANSWERS:
        done = subprocess.run([game, *arguments], env=without_display(), capture_output=True,
                              text=True, timeout=30)
        said = done.stdout + done.stderr
        assert done.returncode == status, f"{arguments}: exit {done.returncode}\n{said}"
        assert expected in said, f"{arguments}: {expected!r} not in\n{said}"
    print(f"command line: {len(ANSWERS)} answers without a display")

    for locale, arguments, status, expected in IN_LANGUAGE:
        done = subprocess.run([game, *arguments], env=without_display(locale),
                              capture_output=True, text=True, timeout=30)
        said = done.stdout + done.stderr
        assert done.returncode == status, f"{locale} {arguments}: exit {done.returncode}\n{said}"
        assert expected in said, f"{locale} {arguments}: {expected!r} not in\n{said}"
    print(f"command line: {len(IN_LANGUAGE)} answers in the player's language")

    for settings, lines in KEYS_IN_HELP:
        env = without_display()
        os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "Skerrow"))
        with open(os.path.join(env["XDG_CONFIG_HOME"], "Skerrow", "Skerrow.conf"), "w") as f:
            f.write(settings)
        done = subprocess.run([game, "--help"], env=env, capture_output=True, text=True, timeout=30)
        shown = done.stdout.splitlines()
        assert done.returncode == 0 and all(line in shown for line in lines), \
            f"{settings!r}: {lines} not all in\n{done.stdout}"
    print(f"command line: --help lists the stored keys ({len(KEYS_IN_HELP)} settings files)")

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
