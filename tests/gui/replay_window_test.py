#!/usr/bin/env python3
"""The window never hangs over a replay and watching never changes a setting, on the test
desktop's X display (1024 x 768, openbox): SIGTERM and SIGHUP while a replay plays or is
paused end the game with status 0 at once; a named pipe and /dev/zero chosen as replays
are refused at once; the window manager's own full-screen request gives what Alt+Return
gives, and during a replay fills the screen with the replay and stores nothing; full
screen on and off brings the window back where it was, and a replay leaves its size."""

import itertools
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import time

from desktop import CYAN, Game, require_desktop, settings_file, wait_for
from replay_test import choose_replay, field_pixels
from screen import hose_shown

SCREEN = (1024, 768)
# Room for a few seconds of replay before it reaches the round's end.
ROUND_SECONDS = 6


def report(line):
    print(f"replay window test: {line}", flush=True)


def replays_folder(data_home):
    return os.path.join(data_home, "Skerrow", "replays")


def recorded_round(build_bin):
    """A round of a few seconds given up for a new one, kept by the game as its last round."""
    data_home = tempfile.mkdtemp(prefix="skerrow-data-")
    last = os.path.join(replays_folder(data_home), "last-round.sim")
    game = Game(build_bin, data_home=data_home)
    try:
        wait_for("the game to become the active window", game.is_active)
        _, field = game.play_field()
        game.keys("space")
        wait_for("the round to start", lambda: hose_shown(game.screenshot(), field, 100))
        time.sleep(ROUND_SECONDS)
        game.keys("F2")
        question = wait_for("the New Game question", lambda: game.find_dialog("Skerrow"))
        wait_for("the question to take the focus", lambda: game.desktop.focused(question))
        game.keys("alt+y")
        wait_for("the round to be kept", lambda: os.path.exists(last))
        with open(last, "rb") as f:
            return f.read()
    finally:
        game.stop()


def game_with(build_bin, replay, **options):
    """A game whose last round is `replay`, in front, at 1 x on the title screen."""
    data_home = tempfile.mkdtemp(prefix="skerrow-data-")
    os.makedirs(replays_folder(data_home))
    with open(os.path.join(replays_folder(data_home), "last-round.sim"), "wb") as f:
        f.write(replay)
    game = Game(build_bin, data_home=data_home, args=("--scale", "1"), **options)
    game.data_home = data_home
    wait_for("the game to become the active window", game.is_active)
    return game


def watch_last_round(game):
    shot, field = game.play_field()
    title = field_pixels(shot, field)
    game.keys("alt+g", "w")
    wait_for("the replay to start", lambda: field_pixels(game.screenshot(), field) != title)
    return field


def stops_at_once(build_bin, replay):
    hung = []
    for signum, paused in itertools.product((signal.SIGTERM, signal.SIGHUP), (False, True)):
        game = game_with(build_bin, replay)
        try:
            watch_last_round(game)
            time.sleep(0.5)
            if paused:
                game.keys("F3")
                time.sleep(0.5)
            started = time.monotonic()
            game.process.send_signal(signum)
            try:
                status = game.process.wait(5)
            except subprocess.TimeoutExpired:
                status = "none: still running after 5 s"
            took = time.monotonic() - started
        finally:
            game.stop()
        state = "paused" if paused else "playing"
        report(f"{signal.Signals(signum).name} while a replay is {state}: exit status {status} "
               f"after {took:.3f} s")
        if status != 0:
            hung.append(f"{signal.Signals(signum).name} while a replay is {state}: {status}")
    assert not hung, hung


def cap_memory():
    # A replay read to its end from /dev/zero would take all the machine's memory first.
    resource.setrlimit(resource.RLIMIT_DATA, (1 << 30, 1 << 30))


def refuses_what_is_not_a_file(build_bin, replay):
    game = game_with(build_bin, replay, prepare=cap_memory)
    try:
        fifo = os.path.join(replays_folder(game.data_home), "pipe.sim")
        os.mkfifo(fifo)
        for path in (fifo, "/dev/zero"):
            choose_replay(game, path)
            started = time.monotonic()
            box = wait_for(f"the refusal of {path}", lambda: game.find_dialog("Skerrow"),
                           timeout=10)
            took = time.monotonic() - started
            wait_for("the message to take the focus", lambda: game.desktop.focused(box))
            game.keys("Return")
            wait_for("the message to close", lambda: not game.find_dialog("Skerrow"))
            report(f"{path} refused {took:.2f} s after its name was typed and Return pressed")
        wait_for("the game to come back in front", game.is_active)
        watch_last_round(game)
        report("a replay plays after the refusals")
    finally:
        game.stop()


def opened_from_the_command_line(build_bin, replay):
    """skerrow FILE, as a double click on a downloaded replay runs it: the round plays at
    once, and a key ends it on the title screen; FILE that is no readable replay is refused
    with the game's own message, after which the game waits on its title screen."""
    folder = tempfile.mkdtemp(prefix="skerrow-downloads-")
    downloaded = os.path.join(folder, "round 4f3c (1).sim")
    with open(downloaded, "wb") as f:
        f.write(replay)
    game = Game(build_bin, data_home=tempfile.mkdtemp(prefix="skerrow-data-"),
                args=("--scale", "1", downloaded))
    try:
        wait_for("the game to become the active window", game.is_active)
        field = game.screenshot().bounding_box(CYAN)
        wait_for("the replay to play", lambda: hose_shown(game.screenshot(), field, 100))
        game.keys("Escape")
        wait_for("the title screen after the replay",
                 lambda: not hose_shown(game.settled_screenshot(), field, 100))
        assert not game.find_dialog("Skerrow"), "a message box over a replay that played"
        report("skerrow FILE plays the replay at once; Escape ends it on the title screen")
    finally:
        game.stop()

    score = re.search(rb"^# score: (\d+)$", replay, re.M)
    damaged = {
        "a header that claims another score": replay.replace(
            score.group(0), b"# score: " + str(int(score.group(1)) + 25).encode()),
        "a file cut short, with binary bytes": replay[:len(replay) // 2] + b"\x00\xff\xfe",
    }
    cases = []
    for what, contents in damaged.items():
        path = os.path.join(folder, f"{len(cases)}.sim")
        with open(path, "wb") as f:
            f.write(contents)
        cases.append((what, path))
    fifo = os.path.join(folder, "pipe.sim")
    os.mkfifo(fifo)
    cases += [("a named pipe", fifo), ("a folder", folder), ("an empty name", "")]
    for what, path in cases:
        game = Game(build_bin, data_home=tempfile.mkdtemp(prefix="skerrow-data-"),
                    args=("--scale", "1", path))
        try:
            box = wait_for(f"the refusal of {what}", lambda: game.find_dialog("Skerrow"),
                           timeout=30)
            wait_for("the message to take the focus", lambda: game.desktop.focused(box))
            game.keys("Return")
            wait_for("the message to close", lambda: not game.find_dialog("Skerrow"))
            wait_for("the game to come back in front", game.is_active)
            shot, field = game.play_field()
            assert not hose_shown(shot, field, 100), f"{what}: not on the title screen"
            assert game.process.poll() is None, f"{what}: the game ended"
        finally:
            output = game.stop()
        assert game.process.returncode == 0, f"{what}: exit status {game.process.returncode}\n{output}"
        report(f"skerrow FILE with {what}: refused, the game on its title screen")


def stored(game):
    try:
        with open(settings_file(game.config_home), "rb") as f:
            return f.read()
    except FileNotFoundError:
        return b""


def window_shot(game, size):
    """A settled screenshot once the window is `size` large."""
    return wait_for(f"the window at {size[0]}x{size[1]}", lambda: (lambda shot: shot if (
        shot.width, shot.height) == size else None)(game.settled_screenshot()))


def check_fills_screen(game, what):
    """The field at 2 x, the largest that fits beside the menu bar, centred, black around."""
    shot = window_shot(game, SCREEN)
    left, top, width, _ = shot.bounding_box(CYAN)
    assert width == 640 and abs(left - (SCREEN[0] - width) // 2) <= 1, \
        f"{what}: the field is {width} wide at x {left}"
    assert shot.at(5, SCREEN[1] - 5) == shot.at(SCREEN[0] - 5, SCREEN[1] - 5) == (0, 0, 0), \
        f"{what}: not black around the field"
    report(f"{what}: the window fills the screen, the field {width} wide at {left},{top}")


def geometry(game, expected=None):
    """The window's place and size with its frame, once it is `expected` (the window
    manager may take a moment), else as it is."""
    if expected is None:
        return game.desktop.geometry(game.window)
    try:
        return wait_for("the window's place", lambda: (lambda g: g if g == expected else None)(
            game.desktop.geometry(game.window)), timeout=3)
    except AssertionError:
        return game.desktop.geometry(game.window)


def comes_back_where_it_was(build_bin, replay):
    game = game_with(build_bin, replay)
    try:
        game.desktop.move(game.window, 300, 250)
        window = geometry(game)
        for _ in range(2):
            game.keys("alt+Return")
            window_shot(game, SCREEN)
            game.keys("alt+Return")
            window_shot(game, (320, 289))
        again = geometry(game, window)
        assert again == window, f"Alt+Return twice moved the window from {window} to {again}"
        report(f"Alt+Return on and off twice: the window back at {again}")
        watch_last_round(game)
        during = geometry(game, window)
        assert during == window, f"the window went from {window} to {during} for the replay"
        report(f"a replay keeps the window at {during}")
    finally:
        game.stop()


def desktop_full_screen(build_bin, replay):
    game = game_with(build_bin, replay)
    desktop = game.desktop
    try:
        desktop.request_full_screen(game.window, True)
        check_fills_screen(game, "the window manager's full-screen request")
        wait_for("Full Screen stored", lambda: b"full%20screen=true" in stored(game).lower())
        desktop.request_full_screen(game.window, False)
        window_shot(game, (320, 289))
        wait_for("Full Screen off stored", lambda: b"full%20screen=false" in stored(game).lower())
        report("the window manager's request and its end: stored as Alt+Return stores them")

        before = stored(game)
        watch_last_round(game)
        desktop.request_full_screen(game.window, True)
        check_fills_screen(game, "the window manager's request during a replay")
        assert stored(game) == before, "the request during a replay changed the settings file"
        game.keys("Escape")
        window_shot(game, (320, 289))
        assert stored(game) == before, "the replay's end changed the settings file"
        report("full screen asked during a replay stores nothing; the game gets its window "
               "back as it was")
    finally:
        game.stop()


def main(build_bin):
    require_desktop()
    replay = recorded_round(build_bin)
    report(f"a round of {ROUND_SECONDS} s kept, {len(replay)} bytes")
    stops_at_once(build_bin, replay)
    refuses_what_is_not_a_file(build_bin, replay)
    opened_from_the_command_line(build_bin, replay)
    comes_back_where_it_was(build_bin, replay)
    desktop_full_screen(build_bin, replay)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1])
