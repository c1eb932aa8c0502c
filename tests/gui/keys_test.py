#!/usr/bin/env python3
"""Options › Keys… in the real window, driven by real key presses: A and D chosen for Left
and Right are stored and steer the funnel after a restart while the arrows no longer do; A
for Pause as well is refused with a line in the dialog and changes nothing; Restore
defaults and OK store the design's keys again."""

import configparser
import os
import sys
import time

import screen
from desktop import Game, require_desktop, screenshot, settings_file, wait_for

KEYS = "Keys"
STORED = ("Left%20Key", "Right%20Key", "Pause%20Key", "New%20Game%20Key")


def stored_keys(config_home):
    conf = configparser.ConfigParser(interpolation=None)
    conf.optionxform = str
    conf.read(settings_file(config_home), encoding="utf-8")
    options = conf["Options"] if conf.has_section("Options") else {}
    return tuple(options.get(key) for key in STORED)


def red_pixels(game, dialog):
    """The refusal line is written in dark red, which nothing else in the dialog is."""
    shot = screenshot(dialog)
    return shot.count((0, 0, shot.width, shot.height),
                      lambda p: p[0] >= 120 and p[1] < 40 and p[2] < 40)


def open_keys(game):
    game.keys("alt+o", "k")
    dialog = wait_for("the Keys dialog", lambda: game.find_dialog(KEYS))
    wait_for("the Keys dialog to take the focus", lambda: game.desktop.focused(dialog))
    return dialog


def choose_and_refuse(build_bin):
    game = Game(build_bin)
    try:
        wait_for("the game to become the active window", game.is_active)
        dialog = open_keys(game)
        # The first key button has the focus: Space makes it wait for a key.
        game.keys("space", "a", "Tab", "space", "d")
        time.sleep(0.3)
        assert red_pixels(game, dialog) == 0, "a refusal shows before any was made"
        # Pause on A, which Left has now: refused, and said so.
        game.keys("Tab", "space", "a")
        wait_for("the refusal line", lambda: red_pixels(game, dialog) > 50)
        # Esc ends the waiting, Return is OK.
        game.keys("Escape", "Return")
        wait_for("the dialog to close", lambda: not game.find_dialog(KEYS))
    finally:
        print(game.stop(), end="")
    keys = stored_keys(game.config_home)
    assert keys == ("65", "68", "114", "113"), f"stored keys {keys}"
    print(f"keys test: A and D chosen and stored, A for Pause refused with a line ({keys})")
    return game.config_home


def steer_and_restore(build_bin, config_home):
    game = Game(build_bin, config_home=config_home)
    try:
        wait_for("the game to become the active window", game.is_active)
        _, field = game.play_field()

        def hose_shown(x):
            return screen.hose_shown(screenshot(game.window), field, x)

        game.keys("space")
        wait_for("the round to start", lambda: hose_shown(100))
        # Three steps left with A: segment 3 (x 96..127) goes, the funnel stands at x 32.
        game.keys("a", "a", "a")
        wait_for("A to move the funnel left", lambda: not hose_shown(100))
        assert hose_shown(4), "segment 0 is still left of the funnel"
        # The Left arrow steers no more: segment 0 stays.
        game.keys("Left")
        time.sleep(0.5)
        assert hose_shown(4), "the Left arrow still steers"
        game.keys("d", "d", "d")
        wait_for("D to move the funnel right", lambda: hose_shown(100))
        print("keys test: after a restart D and A steer the funnel and the arrows do not")

        open_keys(game)
        # A button's access key clicks it a moment later, as it draws the press.
        game.keys("alt+r")
        time.sleep(0.5)
        game.keys("Return")
        wait_for("the dialog to close", lambda: not game.find_dialog(KEYS))
    finally:
        print(game.stop(), end="")
    keys = stored_keys(config_home)
    assert keys == ("37", "39", "114", "113"), f"stored keys {keys}"
    print(f"keys test: Restore defaults stored the arrows, F3 and F2 again ({keys})")


def main(build_bin):
    require_desktop()
    config_home = choose_and_refuse(build_bin)
    steer_and_restore(build_bin, config_home)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1])
