#!/usr/bin/env python3
"""When the help page or the home page cannot be opened the player sees the game's one
message, "Sorry, your web browser could not be loaded.", and nothing else, and the game
goes on: with Help.htm missing from the program folder, with no program on PATH to open
documents or web addresses (no xdg-open, no browser), and with Debian's own xdg-open that
finds no program for the page. A handler that opens the page brings no message."""

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from faults_desktop import (BROWSER_MESSAGE, SpiedGame, program_folder,  # noqa: E402
                            require_desktop, wait_for)

# Where xdg-open looks when the desktop names no handler for a page.
BROWSERS = {"x-www-browser", "firefox", "iceweasel", "seamonkey", "mozilla", "epiphany",
            "konqueror", "chromium", "chromium-browser", "google-chrome", "www-browser",
            "links2", "elinks", "links", "lynx", "w3m", "gnome-www-browser", "sensible-browser"}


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


def system_without_browsers():
    """A PATH folder with every program of the system's but the browsers, and a data folder
    with no desktop entries: a desktop where nothing opens a web page."""
    folder = tempfile.mkdtemp(prefix="skerrow-no-browser-")
    for directory in ("/usr/local/bin", "/usr/bin", "/bin"):
        for name in os.listdir(directory):
            target = os.path.join(folder, name)
            if name not in BROWSERS and not os.path.lexists(target):
                os.symlink(os.path.join(directory, name), target)
    return folder, tempfile.mkdtemp(prefix="skerrow-no-entries-")


def xdg_open_finds_nothing(build_bin, spy):
    """xdg-open starts, looks for a program, finds none and exits: the game used to count
    the start as success and show nothing."""
    if not shutil.which("xdg-open"):
        raise AssertionError("xdg-open missing: tools/install-deps test installs xdg-utils")
    folder = program_folder(build_bin, extra={"Help.htm": "<html><body>Help</body></html>"})
    path, data = system_without_browsers()
    env = {"PATH": path, "XDG_DATA_DIRS": data, "XDG_DATA_HOME": data, "BROWSER": "",
           "DEFAULT_BROWSER": "", "XDG_CURRENT_DESKTOP": "", "DESKTOP_SESSION": ""}
    game = SpiedGame(folder, spy, env=env)
    try:
        game.expect_message(BROWSER_MESSAGE, "F1")
        game.expect_message(BROWSER_MESSAGE, "alt+h", "v")
        goes_on(game)
        assert game.messages() == [BROWSER_MESSAGE] * 2, game.shown()
    finally:
        game.stop()
    shutil.rmtree(path, ignore_errors=True)
    print("xdg-open with no program for the page: the help page and the home page each "
          "showed the browser message; a round then ran")


def handler_opens(build_bin, spy):
    """A handler that takes the page (a stand-in that notes it and succeeds): no message."""
    folder = program_folder(build_bin, extra={"Help.htm": "<html><body>Help</body></html>"})
    handlers = tempfile.mkdtemp(prefix="skerrow-xdg-")
    log = os.path.join(handlers, "opened.log")
    with open(os.path.join(handlers, "xdg-open"), "w") as f:
        f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{log}"\n')
    os.chmod(os.path.join(handlers, "xdg-open"), 0o755)
    game = SpiedGame(folder, spy, env={"PATH": handlers + os.pathsep + os.environ["PATH"]})
    try:
        game.keys("F1")
        wait_for("the handler to get the help page", lambda: os.path.exists(log))
        time.sleep(1.5)  # a message would come within a moment of the handler's exit
        assert game.messages() == [], game.shown()
        assert game.is_active()
    finally:
        game.stop()
    print("a handler that opens the page: no message")


def main(build_bin, spy):
    require_desktop()
    missing_help_page(build_bin, spy)
    no_document_handler(build_bin, spy)
    xdg_open_finds_nothing(build_bin, spy)
    handler_opens(build_bin, spy)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
