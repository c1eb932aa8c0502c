#!/usr/bin/env python3
"""A round played with real key presses is kept as a replay: skerrow-sim reaches the same
score and Hall of Fame table as the settings file holds, Watch Last Round plays it in the
window to the same final picture without touching the settings file, and damaged replays
are refused with a message while the game plays on. On the test desktop's X display."""

import configparser
import glob
import json
import os
import random
import subprocess
import sys
import tempfile
import time

from desktop import Game, require_desktop, scramble, settings_file, wait_for
from hall_of_fame_test import HALL_OF_FAME, catch_one_and_lose

NAME = "Replay \"Rae\""
FIELD_W, FIELD_H = 320, 270


def field_pixels(shot, field, skip_button=True):
    left, top = field[0], field[1]
    # The Start again button's face may show the focus in one window and not the other.
    return [shot.at(left + x, top + y) for y in range(FIELD_H) if not (skip_button and 118 <= y <= 152)
            for x in range(FIELD_W)]


def final_state(sim, path):
    out = subprocess.run([sim, path], check=True, capture_output=True, text=True).stdout
    states = [line[6:] for line in out.splitlines() if line.startswith("state ")]
    assert states, out
    return json.loads(states[-1])


def stored_table(config_home):
    conf = configparser.ConfigParser(interpolation=None)
    conf.optionxform = str
    conf.read(settings_file(config_home), encoding="utf-8")
    scores = conf["High%20Scores"]
    return [{"name": scramble(scores[f"Name%20{row}"]) if f"Name%20{row}" in scores else "",
             "score": int(scramble(scores[f"Score%20{row}"])) if f"Score%20{row}" in scores else 0}
            for row in range(1, 6)]


def choose_replay(game, path):
    game.keys("alt+g", "r")
    dialog = wait_for("the file dialog", lambda: game.find_dialog("Watch a Replay"))
    wait_for("the file dialog to take the focus", lambda: game.desktop.focused(dialog))
    game.desktop.type(path)
    game.keys("Return")


def refused(game, path):
    choose_replay(game, path)
    box = wait_for("the refusal of " + os.path.basename(path), lambda: game.find_dialog("Skerrow"),
                   timeout=30)
    wait_for("the message to take the focus", lambda: game.desktop.focused(box))
    game.keys("Return")
    wait_for("the message to close", lambda: not game.find_dialog("Skerrow"))


def main(build_bin):
    require_desktop()
    data_home = tempfile.mkdtemp(prefix="skerrow-data-")
    os.environ["XDG_DATA_HOME"] = data_home
    replays = os.path.join(data_home, "Skerrow", "replays")
    sim = os.path.join(build_bin, "skerrow-sim")

    game = Game(build_bin)
    try:
        wait_for("the game to become the active window", game.is_active)
        _, field = game.play_field()
        catch_one_and_lose(game, field)
        dialog = wait_for("the Hall of Fame dialog", lambda: game.find_dialog(HALL_OF_FAME), timeout=90)
        wait_for("the dialog to take the focus", lambda: game.desktop.focused(dialog))
        game.desktop.type(NAME)
        game.keys("Return")
        time.sleep(0.3)
        game.keys("Return")
        wait_for("the dialog to close", lambda: not game.find_dialog(HALL_OF_FAME))
        wait_for("the game to become the active window", game.is_active)
        over = field_pixels(game.settled_screenshot(), field)

        last = os.path.join(replays, "last-round.sim")
        wait_for("last-round.sim", lambda: os.path.exists(last))
        kept = glob.glob(os.path.join(replays, "hall-of-fame-*.sim"))
        assert len(kept) == 1, kept
        size = os.path.getsize(last)

        table = stored_table(game.config_home)
        state = final_state(sim, last)
        assert state["highScores"] == table, (state["highScores"], table)
        assert state["lngScore"] == table[0]["score"] and table[0]["name"] == NAME, (state, table)
        assert state["screen"] == "over"
        with open(kept[0], "rb") as f, open(last, "rb") as g:
            assert f.read() == g.read(), "the Hall of Fame's round is the last round"
        print(f"replay test: {size} bytes; skerrow-sim ends with {state['lngScore']} points "
              f"and the stored table {[(r['name'], r['score']) for r in table if r['score']]}")

        with open(settings_file(game.config_home), "rb") as f:
            settings_before = f.read()

        game.keys("alt+g", "w")
        wait_for("the replay to start", lambda: field_pixels(game.screenshot(), field) != over)
        time.sleep(1.5)
        game.keys("F3")
        time.sleep(0.5)
        paused = field_pixels(game.screenshot(), field)
        time.sleep(1.0)
        assert field_pixels(game.screenshot(), field) == paused, "F3 pauses the replay"
        assert paused != over
        game.keys("F3")
        started = time.monotonic()
        wait_for("the replay to reach the round's end",
                 lambda: field_pixels(game.settled_screenshot(), field) == over, timeout=150)
        print(f"replay test: the replay ended on the window's own final picture "
              f"after {time.monotonic() - started:.1f} s more")
        game.keys("Escape")
        time.sleep(0.5)
        assert field_pixels(game.settled_screenshot(), field) == over, "back where the player was"
        with open(settings_file(game.config_home), "rb") as f:
            assert f.read() == settings_before, "watching leaves the settings file as it was"

        # Damaged replays: each refused, the game goes on.
        with open(last, "rb") as f:
            good = f.read()
        lines = good.split(b"\n")
        damaged = {
            "cut.sim": good[:len(good) // 2],
            "wrong.sim": b"\n".join(lines[:12] + [b"frobnicate 3"] + lines[12:]),
            "junk.sim": bytes(random.Random(7).randrange(256) for _ in range(5000)),
            "huge.sim": lines[0] + b"\n" + b"tick\n" * (2 * 1024 * 1024),
        }
        for name, content in damaged.items():
            path = os.path.join(replays, name)
            with open(path, "wb") as f:
                f.write(content)
            refused(game, path)
            print(f"replay test: {name} refused")
        game.keys("F2")
        time.sleep(1.0)
        a = field_pixels(game.screenshot(), field)
        time.sleep(1.5)
        assert field_pixels(game.screenshot(), field) != a, "a new round runs after the refusals"
        print("replay test: the game plays on")
    finally:
        game.stop()


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1])
