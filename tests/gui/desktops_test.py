#!/usr/bin/env python3
"""The game played on one desktop (openbox, bare-x, wayland, xwayland), as a player there
would: the title drawn and the window in front; a round that runs and a funnel the arrows
move; the boss key pausing the round and F3 going on with it, twice, whether or not
anything minimises the window; another program taking the focus pausing the round, which
stays paused when the game comes back; the game's own question pausing it too."""

import os
import sys

from desktop import (OTHER_TITLE, Game, open_desktop, require_desktop, stop_process, wait_for,
                     write_settings)
from screen import (check_round_runs, check_stays_paused, check_title_drawn, hose_shown,
                    paused_shown, resume, wait_paused)

# Granny Mode: a tick every 0.8 s and a pig every 5.6 s, so a round with nobody catching
# lasts half a minute at least, longer than all the running below.
SETTINGS = "[Options]\nBoss%20Key=66\nGranny%20Mode=True\n"
RUN_SECONDS, RUN_TICKS = 4, 3


def main(build_bin, name):
    require_desktop()
    with open_desktop(name) as desktop:
        game = Game(build_bin, config_home=write_settings(SETTINGS), desktop=desktop)
        try:
            wait_for("the game to become the active window", game.is_active)
            shot, field = game.play_field()
            check_title_drawn(shot, field)
            report(game, "start: the window in front, the title drawn")
            check_round(game, field)
            for press in ("first", "second"):
                check_boss_key(game, field, desktop, press)
            check_other_program(game, field, desktop)
            check_own_question(game, field, desktop)
        finally:
            log = game.stop()
    print(log)


def report(game, line):
    print(f"{game.desktop.name}: {line}", flush=True)


def check_round(game, field):
    # Play Game has the focus: Space presses it. The round shows the hose left of the funnel.
    game.keys("space")
    wait_for("the round to start", lambda: hose_shown(game.screenshot(), field, 100))
    check_round_runs(game, field, RUN_SECONDS, RUN_TICKS)
    report(game, "round: runs with the window in front")
    # Three steps left: segment 3 (x 96..127) goes, the funnel now stands at x 32.
    game.keys("Left", "Left", "Left")
    wait_for("the funnel to move left", lambda: not hose_shown(game.screenshot(), field, 100))
    assert hose_shown(game.screenshot(), field, 4), "segment 0 is still left of the funnel"
    report(game, "arrows: the funnel moves")


def check_boss_key(game, field, desktop, press):
    game.keys("b")
    # Where the request is honoured the window goes away; elsewhere it stays in front.
    wait_for("the boss key to act", lambda: not game.is_active()
             or paused_shown(game.screenshot(), field))
    desktop.focus(game.window)
    wait_paused(game, field, "the boss key to pause the round")
    resume(game, field)
    check_round_runs(game, field, RUN_SECONDS, RUN_TICKS)
    report(game, f"boss key, {press} press: the round pauses; in front again, F3 and it runs on")


def check_other_program(game, field, desktop):
    other = desktop.other_client()
    try:
        window = wait_for("the other program's window",
                          lambda: desktop.find_window(title=OTHER_TITLE))
        desktop.focus(window)
        wait_for("the game to lose the focus", lambda: not game.is_active())
        wait_paused(game, field, "the round to pause behind the other program")
        desktop.focus(game.window)
        check_stays_paused(game, field, 2)
    finally:
        stop_process(other)
    resume(game, field)
    report(game, "another program in front: the round pauses, and stays paused when the game "
           "comes back")


def check_own_question(game, field, desktop):
    game.keys("F2")  # a new game in the middle of a round asks first
    question = wait_for("the question", lambda: game.find_dialog("Skerrow"))
    wait_for("the question to take the focus", lambda: desktop.focused(question))
    # Out of the way, so the Paused button behind it shows.
    desktop.move(question, 0, 0)
    wait_paused(game, field, "the round to pause behind the question")
    game.keys("Escape")  # No: the round goes on, still paused
    wait_for("the question to close", lambda: not game.find_dialog("Skerrow"))
    # With no window manager only the game itself can take the focus back; without it the
    # player's keys would go nowhere.
    wait_for("the game to come back in front", game.is_active)
    check_stays_paused(game, field, 2)
    resume(game, field)
    report(game, "own question: the round pauses and stays paused once it is answered")


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1], sys.argv[2])
