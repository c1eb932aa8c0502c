#!/usr/bin/env python3
"""The game in a real window: the title screen opens at its exact size, becomes the active
window (so a round would not pause itself), draws the title on cyan and plays its oink; then
a round started and steered with real key presses runs without pausing itself."""

import os
import sys
import tempfile
import time

import screen
from desktop import Game, Recording, require_desktop, screenshot, wait_for


def main(build_bin):
    require_desktop()
    recording = Recording(os.path.join(tempfile.mkdtemp(), "startup.wav"))
    with recording:
        game = Game(build_bin)
        wait_for("the game to become the active window", game.is_active)
        shot, field = game.play_field()
        # The oink lasts half a second: let it finish inside the recording.
        time.sleep(1.0)
    try:
        check_title(shot, field, recording)
        check_no_timer(game, "the title screen")
        play_a_little(game, field)
        game.keys("F3")
        check_no_timer(game, "a pause")
    finally:
        log = game.stop()
    print(log)


def check_title(shot, field, recording):
    screen.check_title_drawn(shot, field)
    stats = recording.stats()
    assert stats["sound_duration"] >= 0.3, f"the oink was not heard: {stats}"
    print("window test: inner area 320x270, active, title drawn, oink heard "
          f"({stats['sound_duration']:.2f} s)")


def check_no_timer(game, state):
    # Nothing moves, so nothing may wake the game: not even a cache's housekeeping timer
    # long after the last change. A moment is allowed for the last event to end.
    try:
        wait_for(f"the game to wait with no timer armed on {state}", game.waits_without_timer, 5)
    except PermissionError:
        # Reading another process's system call needs ptrace rights, which some systems
        # give only to root (kernel.yama.ptrace_scope 2 or 3).
        print(f"idle test skipped on {state}: /proc/PID/syscall is not readable here")
        return
    print(f"idle test: no timer armed on {state}")


def play_a_little(game, field):
    def hose_shown(x):
        return screen.hose_shown(screenshot(game.window), field, x)

    # Play Game has the focus: Space presses it. The round shows the hose left of the funnel.
    game.keys("space")
    wait_for("the round to start", lambda: hose_shown(100))
    # Three steps left: segment 3 (x 96..127) goes, the funnel now stands at x 32.
    game.keys("Left", "Left", "Left")
    wait_for("the funnel to move left", lambda: not hose_shown(100))
    assert hose_shown(4), "segment 0 is still left of the funnel"

    # While the window is in front the round runs on: the pigs keep falling.
    frames = []
    for _ in range(6):
        time.sleep(0.5)
        assert game.is_active(), "the game lost the focus"
        frames.append(screenshot(game.window).pixels)
    changes = sum(1 for a, b in zip(frames, frames[1:]) if a != b)
    assert changes >= 4, f"the field stood still ({changes} changes): the round paused itself"
    print("round test: the funnel moved with the arrow keys and the round kept running")


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1])
