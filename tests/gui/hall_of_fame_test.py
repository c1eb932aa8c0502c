#!/usr/bin/env python3
"""A round that scores ends in the real Hall of Fame dialog: the name typed with real key
presses and Enter is stored in the per-user settings file and is there at the next start."""

import configparser
import os
import subprocess
import sys
import time

from desktop import CYAN, Game, require_desktop, screenshot, wait_for

NAME = "Ann & <b>Co</b>"


def unscramble(text):
    return "".join(chr(287 - ord(c)) if 32 <= ord(c) <= 255 else c for c in text)


def window_named(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    return int(found[0]) if found else None


def lowest_pig(shot, left, top):
    """The centre x of the pig nearest the funnel, or None: non-cyan pixels above the
    catch line, below the banner."""
    def solid(x, y):
        return shot.at(left + x, top + y) != CYAN

    for y in range(183, 40, -1):
        xs = [x for x in range(320) if solid(x, y)]
        if xs:
            # The sprite around the lowest pixel: a run of columns without wide gaps.
            start = end = xs[0]
            for x in xs[1:]:
                if x - end > 6:
                    break
                end = x
            return (start + end) / 2
    return None


def score_changed(shot, left, top, before):
    return region(shot, left, top) != before


def region(shot, left, top):
    return [shot.at(left + x, top + y) for y in range(248, 264) for x in range(232, 313)]


def catch_one_and_lose(game, field):
    """Steers the funnel under the falling pigs until the score moves, then parks it where
    no pig can land so the round ends."""
    left, top = field[0], field[1]
    position = 4
    game.keys("space")  # Play Game has the focus
    time.sleep(0.5)
    score_before = region(screenshot(game.window), left, top)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        shot = screenshot(game.window)
        if score_changed(shot, left, top, score_before):
            break
        centre = lowest_pig(shot, left, top)
        if centre is not None:
            target = max(0, min(8, round((centre - 32) / 32)))
            if target != position:
                game.keys(*(["Right"] * (target - position) if target > position
                            else ["Left"] * (position - target)))
                position = target
        time.sleep(0.1)
    else:
        raise AssertionError("no pig caught in a minute")
    game.keys(*(["Right"] * 8))


def main(build_bin):
    require_desktop()
    game = Game(build_bin)
    try:
        wait_for("the game to become the active window", game.is_active)
        _, field = game.play_field()
        catch_one_and_lose(game, field)
        dialog = wait_for("the Hall of Fame dialog", lambda: window_named("Skerrow Hall of Fame"),
                          timeout=90)
        wait_for("the dialog to take the focus",
                 lambda: run_xdotool("getactivewindow") == str(dialog))
        # The name box has the focus: type at once; Enter stores the name, Enter again closes.
        subprocess.run(["xdotool", "type", "--delay", "40", NAME], check=True)
        game.keys("Return")
        time.sleep(0.3)
        assert window_named("Skerrow Hall of Fame"), "the first Enter only stores the name"
        game.keys("Return")
        wait_for("the dialog to close", lambda: not window_named("Skerrow Hall of Fame"))
    finally:
        game.stop()

    conf = configparser.ConfigParser(interpolation=None)
    conf.optionxform = str
    path = os.path.join(game.config_home, "Skerrow", "Skerrow.conf")
    conf.read(path, encoding="utf-8")
    scores = conf["High%20Scores"]
    assert unscramble(scores["Name%201"]) == NAME, dict(scores)
    assert int(unscramble(scores["Score%201"])) > 0
    assert scores["Name%201"] != NAME, "the stored name is scrambled"

    # The next start reads it back: the menu item opens the table instead of "empty".
    again = Game(build_bin, config_home=game.config_home)
    try:
        wait_for("the game to become the active window", again.is_active)
        again.keys("alt+g", "h")
        wait_for("the Hall of Fame from the menu",
                 lambda: window_named("Skerrow Hall of Fame"))
    finally:
        again.stop()
    print(f"hall of fame test: {NAME!r} stored with {unscramble(scores['Score%201'])} points "
          "and shown again at the next start")


def run_xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1])
