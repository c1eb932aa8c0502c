#!/usr/bin/env python3
"""A replay is believed only as far as its round bears it out, in the real window: a header
that lies about the score and a file with no round are refused with messages that say so,
and two equal rows of the Hall of Fame (same name, same score) each play their own round,
found by the round id in its header. On the test desktop's X display."""

import json
import os
import subprocess
import sys
import tempfile
import time
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "faults"))

from faults_desktop import SpiedGame, program_folder  # noqa: E402
from desktop import require_desktop, scramble, wait_for, write_settings  # noqa: E402
from replay_test import choose_replay, field_pixels  # noqa: E402

HALL_OF_FAME = "Skerrow Hall of Fame"


def sim_state(sim, script):
    out = subprocess.run([sim], input=script, check=True, capture_output=True, text=True).stdout
    return json.loads([line for line in out.splitlines() if line.startswith("state ")][-1][6:])


def round_body(level, seed):
    """A round as the game records it: no key pressed, Eve typed into the Hall of Fame."""
    return (f'setting "Options" "Starting Level" "{level}"\nstart\nseed {seed}\nclick cmdPlay\n'
            'tick 5000\ntype "Eve"\nclick cmdOK\nclick cmdOK\ndump\n')


def rules_digest(sim):
    """This build's rules, as the runner names them when it refuses others."""
    with tempfile.NamedTemporaryFile("w", suffix=".sim", delete=False) as f:
        f.write("# Skerrow 2 replay\n# rules: none\nstart\n# end of replay\n")
    reason = subprocess.run([sim, "--verify", f.name], capture_output=True, text=True).stdout
    os.unlink(f.name)
    return reason.split("than this version's (")[1][:8]


def replay(body, score, level, rules, round_id):
    return (f'# Skerrow 2 replay\n# version: 2.0.0\n# date: 2026-01-01T00:00:00\n# level: {level}\n'
            f'# score: {score}\n# player: "Eve"\n# rules: {rules}\n# round: {round_id}\n'
            f'{body}# end of replay\n')


def equal_rounds(sim):
    """Two rounds of different starting levels that end with the same score."""
    scores = {}
    for seed in range(1, 400):
        for level in (9, 10):
            state = sim_state(sim, round_body(level, seed))
            score = state["lngScore"]
            if score > 0:
                scores.setdefault((level, score), (seed, state["intLevel"]))
                other = scores.get((19 - level, score))
                if other:
                    mine = (seed, state["intLevel"])
                    return score, (scores[(9, score)] if level == 10 else mine), (mine if level == 10 else other)
    raise AssertionError("no two rounds with the same score")


def watched_picture(game, field, *keys):
    """Starts a replay with keys and gives its final picture, once it has stood for 2 s."""
    before = field_pixels(game.screenshot(), field)
    if keys:
        game.keys(*keys)
    wait_for("the replay to start", lambda: field_pixels(game.screenshot(), field) != before)
    last, since = None, time.monotonic()
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        now = field_pixels(game.screenshot(), field)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since > 2.0:
            break
        time.sleep(0.2)
    game.keys("Escape")
    time.sleep(0.5)
    return last


def double_click_row(game, row, field):
    dialog = wait_for("the Hall of Fame", lambda: game.find_dialog(HALL_OF_FAME))
    wait_for("the dialog to take the focus", lambda: game.desktop.focused(dialog))
    scale = max(1, field[2] // 320)
    # The row's rank and score in twips (15 to a pixel at 1 x): x from 360, y from 720 + 360 (row - 1).
    x = (360 + 600) * scale // 15
    y = (720 + 360 * (row - 1) + 120) * scale // 15
    game.desktop._xdotool("mousemove", "--window", str(dialog), str(x), str(y), check=True)
    time.sleep(0.3)
    game.desktop._xdotool("click", "--repeat", "2", "--delay", "80", "1", check=True)


def main(build_bin, spy):
    require_desktop()
    sim = os.path.join(build_bin, "skerrow-sim")
    rules = rules_digest(sim)
    score, (seed_a, level_a), (seed_b, level_b) = equal_rounds(sim)
    print(f"replay rows test: two rounds of {score} points for Eve, ending at levels {level_a} and {level_b}")

    data_home = tempfile.mkdtemp(prefix="skerrow-data-")
    os.environ["XDG_DATA_HOME"] = data_home
    replays = os.path.join(data_home, "Skerrow", "replays")
    os.makedirs(replays)
    id_a, id_b = str(uuid.uuid4()), str(uuid.uuid4())
    round_a = replay(round_body(9, seed_a), score, level_a, rules, id_a)
    round_b = replay(round_body(10, seed_b), score, level_b, rules, id_b)
    # The older file first by name: a pairing by name and score would give it to both rows.
    files = {f"hall-of-fame-20260101-000000-{score}.sim": round_a,
             f"hall-of-fame-20260101-000001-{score}.sim": round_b,
             "last-round.sim": round_b,
             "lying.sim": round_a.replace(f"# score: {score}\n", "# score: 2000000000\n"),
             "empty.sim": "# Skerrow 2 replay\n# version: 2.0.0\n# end of replay\n"}
    for name, text in files.items():
        with open(os.path.join(replays, name), "w", encoding="utf-8") as f:
            f.write(text)
    config_home = write_settings(
        "[High%20Scores]\n"
        f"Name%201={scramble('Eve')}\nScore%201={scramble(str(score))}\n"
        f"Name%202={scramble('Eve')}\nScore%202={scramble(str(score))}\n"
        f"[Replays]\nRow%201={id_a}\nRow%202={id_b}\n")

    game = SpiedGame(program_folder(build_bin), spy, config_home=config_home)
    try:
        _, field = game.play_field()
        for name, why in [("lying.sim", "Its header does not match its round: it claims 2000000000 points, "
                                        f"the round gives {score}."),
                          ("empty.sim", "It holds no round.")]:
            count = len(game.messages())
            choose_replay(game, os.path.join(replays, name))
            wait_for(f"the refusal of {name}", lambda: len(game.messages()) > count, timeout=30)
            assert game.messages()[count:] == [f"The replay {name} cannot be played.\\n\\n{why}"], game.shown()
            wait_for("the message box to take the focus", lambda: not game.is_active())
            game.keys("Return")
            wait_for("the game to be in front again", game.is_active)
            print(f"replay rows test: {name} refused: {why}")

        last = watched_picture(game, field, "alt+g", "w")
        pictures = {}
        for row in (2, 1):
            game.keys("alt+g", "h")
            double_click_row(game, row, field)
            pictures[row] = watched_picture(game, field)
        assert pictures[2] == last, "row 2 plays its own round (the last one played)"
        assert pictures[1] != last, "row 1 plays its own round, not row 2's"
        print("replay rows test: each of the two equal rows played its own round")
    finally:
        game.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
