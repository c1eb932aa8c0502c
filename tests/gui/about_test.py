#!/usr/bin/env python3
"""The About box opens from the Help menu in the real window, owned by the game, and its OK
button closes it with Enter, giving the focus back to the game: the program's wiring names a
view for this dialog too (the Hall of Fame test covers the other one). On the test desktop's
X display, or on the desktop named (see desktop.open_desktop): with no window manager only
the game itself can take the focus back."""

import os
import sys

from desktop import Game, open_desktop, require_desktop, wait_for


def main(build_bin, name):
    require_desktop()
    with open_desktop(name) as desktop:
        game = Game(build_bin, desktop=desktop)
        try:
            wait_for("the game to become the active window", game.is_active)
            game.keys("alt+h", "a")
            dialog = wait_for("the About box", lambda: game.find_dialog("About Skerrow"))
            wait_for("the About box to take the focus", lambda: desktop.focused(dialog))
            game.keys("Return")
            wait_for("the About box to close", lambda: not game.find_dialog("About Skerrow"))
            wait_for("the game to be the active window again", game.is_active)
            assert game.process.poll() is None, "the game ended"
        finally:
            # What the game printed, a failure's reason among it.
            print(game.stop(), end="")
    print(f"about test ({name}): the About box opened from the menu and closed with Enter, "
          "and the game has the focus again")


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "openbox")
