"""The real game started from a program folder of the test's own making, with a spy that
notes the exact text of every message box and the title of every dialog the game opens
(see MessageSpy.cpp): what the desktop fault tests share."""

import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gui"))

from desktop import (CYAN, Game, Recording, require_desktop, scramble,  # noqa: E402,F401
                     screenshot, settings_file, wait_for, write_settings)

BROWSER_MESSAGE = "Sorry, your web browser could not be loaded."
HALL_OF_FAME = "Skerrow Hall of Fame"


def program_folder(build_bin, without=(), extra=None):
    """A copy of the program folder, the executable and what lies beside it, less the files
    named in without, plus extra {name: text}. Nothing above it holds share/games/skerrow,
    so the game takes this folder as its own."""
    folder = tempfile.mkdtemp(prefix="skerrow-program-")
    atexit.register(shutil.rmtree, folder, True)  # a copy of the executable is big
    # The sounds are whatever the build put beside the game (the files its table names).
    sounds = [name for name in os.listdir(build_bin) if name.endswith(".wav")]
    for name in ["skerrow", *sounds, "Help.htm"]:
        source = os.path.join(build_bin, name)
        if name not in without and os.path.exists(source):
            shutil.copy2(source, folder)
    for name, text in (extra or {}).items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(text)
    return folder


class SpiedGame(Game):
    """The game started from folder, its message boxes and dialogs noted by the spy."""

    def __init__(self, folder, spy, config_home=None, env=None):
        self.log = os.path.join(tempfile.mkdtemp(prefix="skerrow-shown-"), "shown.log")
        open(self.log, "w").close()
        self.config_home = config_home or tempfile.mkdtemp(prefix="skerrow-config-")
        full_env = dict(os.environ, XDG_CONFIG_HOME=self.config_home, LD_PRELOAD=spy,
                        SKERROW_MESSAGE_LOG=self.log)
        full_env.update(env or {})
        self.process = subprocess.Popen([os.path.join(folder, "skerrow")], env=full_env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True)
        self.window = wait_for("the game's window", self._find_window)
        wait_for("the game to become the active window", self.is_active)

    def shown(self):
        with open(self.log, encoding="utf-8") as f:
            return f.read().splitlines()

    def messages(self):
        return [line[len("message: "):] for line in self.shown() if line.startswith("message: ")]

    def dialogs(self):
        return [line[len("dialog: "):] for line in self.shown() if line.startswith("dialog: ")]

    def alive(self):
        return self.process.poll() is None

    def expect_message(self, text, *keys):
        """Presses keys, checks that they bring exactly one message box with the text and
        presses its OK button."""
        count = len(self.messages())
        self.keys(*keys)
        wait_for(f"the message {text!r}", lambda: len(self.messages()) > count)
        assert self.messages()[count:] == [text], self.shown()
        wait_for("the message box to take the focus", lambda: not self.is_active())
        self.keys("Return")
        wait_for("the game to be in front again", self.is_active)

    def hose_shown(self, field):
        """Whether the hose left of the funnel shows: a round is in play."""
        left, top = field[0], field[1]
        shot = screenshot(self.window)
        return shot.count((left + 4, top + 220, 24, 8), lambda p: p != CYAN) > 100

    def game_over_shown(self, field):
        """Whether GAME OVER is drawn: its caption is the only dark red (128, 0, 0) the game
        draws."""
        shot = screenshot(self.window)
        return shot.count(field, lambda p: p == (128, 0, 0)) > 100

    def start_round(self, field):
        self.keys("F2")
        wait_for("the round to start", lambda: self.hose_shown(field))

    def finish_round(self, field, timeout=120):
        """Lets the round run until it ends by itself, giving a name if it asks for one."""
        deadline = time.monotonic() + timeout
        names_given = self.dialogs().count(HALL_OF_FAME)
        over_before = False
        while time.monotonic() < deadline:
            assert self.alive(), "the game has gone"
            if self.dialogs().count(HALL_OF_FAME) > names_given:
                names_given += 1
                wait_for("the name box", lambda: not self.is_active())
                self.keys("T", "e", "s", "t", "Return", "Return")
                wait_for("the game to be in front again", self.is_active)
                over_before = False
                continue
            # GAME OVER, not merely the hose gone: the bomb's flash hides the hose too and
            # holds the game for a second before the round ends. Seen twice with the game in
            # front, so that no name dialog is still on its way.
            over = self.is_active() and self.game_over_shown(field)
            if over and over_before:
                return
            over_before = over
            if not self.is_active():
                # Only the name dialog may take the focus: anything else pauses the round.
                wait_for("the name dialog, or the game in front again",
                         lambda: self.dialogs().count(HALL_OF_FAME) > names_given
                         or self.is_active(), 5)
                continue
            time.sleep(0.5)
        raise AssertionError("the round did not end")
