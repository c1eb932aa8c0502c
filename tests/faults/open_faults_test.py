#!/usr/bin/env python3
"""When the help page or the home page cannot be opened the player sees the game's one
message, "Sorry, your web browser could not be loaded.", and nothing else, and the game
goes on: with Help.htm missing from the program folder, and with no program on PATH to
open documents or web addresses (no xdg-open, no browser)."""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from faults_desktop import (BROWSER_MESSAGE, SpiedGame, program_folder,  # noqa: E402
                            require_desktop)


def goes_on(game):
    """After the message: a round starts and runs."""
    _, field = game.play_field()
    game.start_round(field)
    assert game.alive()


def missing_help_page(build_bin, spy):
    game = SpiedGame(program_folder(build_bin, without=["Help.htm"]), spy)
    try:
        game.expect_message(BROWSER_MESSAGE, "F1")
        goes_on(game)
        assert game.messages() == [BROWSER_MESSAGE], game.shown()
        assert game.dialogs() == [], game.shown()
    finally:
        game.stop()
    print("missing Help.htm: F1 showed the browser message alone; a round then ran")


def no_document_handler(build_bin, spy):
    folder = program_folder(build_bin, extra={"Help.htm": "<html><body>Help</body></html>"})
    # Qt looks for xdg-open, then $DEFAULT_BROWSER and $BROWSER, then known browsers, all
    # on PATH: an empty PATH leaves it nothing.
    env = {"PATH": tempfile.mkdtemp(prefix="skerrow-empty-path-"),
           "BROWSER": "", "DEFAULT_BROWSER": "", "XDG_CURRENT_DESKTOP": ""}
    game = SpiedGame(folder, spy, env=env)
    try:
        game.expect_message(BROWSER_MESSAGE, "F1")  # How to Play: the help page
        game.expect_message(BROWSER_MESSAGE, "alt+h", "v")  # Visit: the home page
        goes_on(game)
        assert game.messages() == [BROWSER_MESSAGE] * 2, game.shown()
        assert game.dialogs() == [], game.shown()
    finally:
        game.stop()
    print("no document handler: the help page and the home page each showed the browser "
          "message alone; a round then ran")


def main(build_bin, spy):
    require_desktop()
    missing_help_page(build_bin, spy)
    no_document_handler(build_bin, spy)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
