#!/usr/bin/env python3
"""A round that scores ends in the real Hall of Fame dialog: the name typed with real key
presses and Enter is stored in the per-user settings file and is there at the next start.
On the test desktop's X display, or on the desktop named (see desktop.open_desktop)."""

import configparser
import os
import sys
import time

from desktop import CYAN, Game, open_desktop, require_desktop, scramble, wait_for

NAME = "Ann & <b>Co</b>"
HALL_OF_FAME = "Skerrow Hall of Fame"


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
    score_before = region(game.screenshot(), left, top)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        shot = game.screenshot()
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


def main(build_bin, name):
    require_desktop()
    with open_desktop(name) as desktop:
        config_home = play_and_give_name(build_bin, desktop)
        check_stored(config_home)
        shown_at_next_start(build_bin, desktop, config_home)


def play_and_give_name(build_bin, desktop):
    game = Game(build_bin, desktop=desktop)
    try:
        wait_for("the game to become the active window", game.is_active)
        _, field = game.play_field()
        catch_one_and_lose(game, field)
        dialog = wait_for("the Hall of Fame dialog", lambda: game.find_dialog(HALL_OF_FAME),
                          timeout=90)
        wait_for("the dialog to take the focus", lambda: desktop.focused(dialog))
        # The name box has the focus: type at once; Enter stores the name, Enter again closes.
        desktop.type(NAME)
        game.keys("Return")
        time.sleep(0.3)
        assert game.find_dialog(HALL_OF_FAME), "the first Enter only stores the name"
        game.keys("Return")
        wait_for("the dialog to close", lambda: not game.find_dialog(HALL_OF_FAME))
    finally:
        game.stop()
    return game.config_home


def check_stored(config_home):
    conf = configparser.ConfigParser(interpolation=None)
    conf.optionxform = str
    path = os.path.join(config_home, "Skerrow", "Skerrow.conf")
    conf.read(path, encoding="utf-8")
    scores = conf["High%20Scores"]
    assert scramble(scores["Name%201"]) == NAME, dict(scores)
    assert int(scramble(scores["Score%201"])) > 0
    assert scores["Name%201"] != NAME, "the stored name is scrambled"
    print(f"hall of fame test: {NAME!r} stored with {scramble(scores['Score%201'])} points")


def shown_at_next_start(build_bin, desktop, config_home):
    # The menu item opens the table instead of "empty".
    again = Game(build_bin, config_home=config_home, desktop=desktop)
    try:
        wait_for("the game to become the active window", again.is_active)
        again.keys("alt+g", "h")
        wait_for("the Hall of Fame from the menu", lambda: again.find_dialog(HALL_OF_FAME))
    finally:
        again.stop()
    print(f"hall of fame test: shown again at the next start on {desktop.name}")


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "openbox")
