#!/usr/bin/env python3
"""Takes the screenshots the README and the AppStream metadata show, from the real game
at --scale 2 on the test desktop: the title screen, a round in play and the Hall of Fame.
Run through tools/screenshots, which builds the game and starts the desktop.

Usage: screenshots.py BUILD_BIN FOLDER
"""

import atexit
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "gui"))
from desktop import (CYAN, Game, parse_ppm, require_desktop, scramble, wait_for,  # noqa: E402
                     write_settings)

SCALE = 2
# Pig catchers with scores a player can reach, best first.
HALL_OF_FAME = [("Gran Oinkley", 2140), ("Sir Loin", 1385), ("Piggy Sue", 960),
                ("Hamlet", 512), ("Trotter", 150)]
# Level 2 adds the super bonus pig to the four ordinary ones: all in their colours, with
# no sick pig to turn the sky green and nothing that ends the round.
PLAY_LEVEL = 2
# A pig whose feet are this far down the field shows all of itself, if not yet the top
# of its parachute: one drifting in, not a pair of legs.
FEET_IN_VIEW = 60


def settings(text):
    """A fresh settings folder whose settings file holds text, gone when the tool ends."""
    config_home = write_settings(text)
    atexit.register(shutil.rmtree, config_home, True)
    return config_home


class Frame:
    """A screenshot as the PPM that ImageMagick's import gives, readable by pixel."""

    def __init__(self, window, whole_screen=False):
        # -screen reads the window's place on the screen, so a dialog in front shows too.
        command = ["import", *(["-screen"] if whole_screen else []), "-window", str(window),
                   "-depth", "8", "ppm:-"]
        self.ppm = subprocess.run(command, check=True, capture_output=True).stdout
        self.image = parse_ppm(self.ppm)
        self.width, self.height = self.image.width, self.image.height
        self.top = self.height - 270 * SCALE  # the field lies below the menu bar

    def at(self, x, y):
        """The pixel at (x, y) of the play field, in the field's own unscaled units."""
        return self.image.at(x * SCALE, self.top + y * SCALE)

    def save(self, path):
        # -strip: no time stamps or other chunks that would change the file on every run.
        subprocess.run(["convert", "ppm:-", "-strip", "-define", "png:compression-level=9",
                        "png:" + path], input=self.ppm, check=True)


def settled(window, whole_screen=False):
    """A frame once drawing has settled: two in a row show the same pixels."""
    previous = [None]

    def same_twice():
        frame = Frame(window, whole_screen)
        same = previous[0] is not None and frame.ppm == previous[0].ppm
        previous[0] = frame
        return frame if same else None

    return wait_for("the window to finish drawing", same_twice)


def pigs_in_the_air(frame):
    """(centre, lowest row) of each pig above the funnel, lowest first: runs of columns
    with something other than sky between the banner and the catch line."""
    rows = range(40, 184, 2)
    columns = [x for x in range(320) if any(frame.at(x, y) != CYAN for y in rows)]
    runs = []
    for x in columns:
        if runs and x - runs[-1][1] <= 6:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    pigs = [((a + b) / 2, max(y for y in rows for x in range(a, b + 1) if frame.at(x, y) != CYAN))
            for a, b in runs]
    return sorted(pigs, key=lambda pig: pig[1], reverse=True)


def score_area(frame):
    return [frame.at(x, y) for y in range(248, 264) for x in range(232, 313)]


def play_a_round(game, warm_up=10):
    """Plays a round, steering under the lowest pig, for warm_up seconds and then until
    the score has moved and two pigs are in the air, each far enough down to show the pig
    under its parachute; returns that moment's frame."""
    game.keys("F2")
    time.sleep(0.5)
    start = Frame(game.window)
    position = 4  # the funnel's place on the hose, 0 to 8: it starts in the middle
    begun = time.monotonic()
    while time.monotonic() < begun + warm_up + 90:
        frame = Frame(game.window)
        pigs = pigs_in_the_air(frame)
        if (time.monotonic() > begun + warm_up and len(pigs) >= 2
                and all(lowest >= FEET_IN_VIEW for _, lowest in pigs)
                and score_area(frame) != score_area(start)):
            return settled(game.window)
        if pigs:
            target = max(0, min(8, round((pigs[0][0] - 32) / 32)))
            if target != position:
                game.keys(*(["Right"] * (target - position) if target > position
                            else ["Left"] * (position - target)))
                position = target
        time.sleep(0.1)
    raise AssertionError("no moment with a score and two pigs in view in 90 seconds")


def shoot(build_bin, config_home, action):
    game = Game(build_bin, config_home=config_home, args=["--scale", str(SCALE)])
    try:
        wait_for("the game to become the active window", game.is_active)
        return action(game)
    finally:
        game.stop()


def hall_of_fame(game):
    game.keys("alt+g", "h")
    dialog = wait_for("the Hall of Fame", lambda: game.find_dialog("Skerrow Hall of Fame"))
    wait_for("the Hall of Fame to take the focus", lambda: not game.is_active())
    # The dialog itself: at the game's size it is wider than the main window.
    return settled(dialog, whole_screen=True)


def main(build_bin, folder):
    require_desktop()
    table = "".join(f"Name%20{row}={scramble(name)}\nScore%20{row}={scramble(str(score))}\n"
                    for row, (name, score) in enumerate(HALL_OF_FAME, 1))
    shots = {
        "title.png": (settings(""), lambda game: settled(game.window)),
        "play.png": (settings(f"[Options]\nStarting%20Level={PLAY_LEVEL}\n"), play_a_round),
        "hall-of-fame.png": (settings(f"[High%20Scores]\n{table}"), hall_of_fame),
    }
    frames = {name: shoot(build_bin, config_home, action)
              for name, (config_home, action) in shots.items()}
    # Written only once all are taken, so a failed run leaves no half-new set behind.
    os.makedirs(folder, exist_ok=True)
    for name, frame in frames.items():
        frame.save(os.path.join(folder, name))
        print(f"{os.path.join(folder, name)}: {frame.width}x{frame.height}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.rsplit("Usage: ", 1)[1])
    main(sys.argv[1], sys.argv[2])
