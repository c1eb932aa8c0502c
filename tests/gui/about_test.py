#!/usr/bin/env python3
"""The About box opens from the Help menu in the real window, owned by the game, and its OK
button closes it with Enter: the program's wiring names a view for this dialog too (the
Hall of Fame test covers the other one)."""

import os
import sys

from desktop import Game, require_desktop, wait_for
from hall_of_fame_test import run_xdotool, window_named


def main(build_bin):
    require_desktop()
    game = Game(build_bin)
    try:
        wait_for("the game to become the active window", game.is_active)
        game.keys("alt+h", "a")
        dialog = wait_for("the About box", lambda: window_named("About Skerrow"))
        wait_for("the About box to take the focus",
                 lambda: run_xdotool("getactivewindow") == str(dialog))
        game.keys("Return")
        wait_for("the About box to close", lambda: not window_named("About Skerrow"))
        wait_for("the game to be the active window again", game.is_active)
        assert game.process.poll() is None, "the game ended"
    finally:
        # What the game printed, a failure's reason among it.
        print(game.stop(), end="")
    print("about test: the About box opened from the menu and closed with Enter")


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1])
