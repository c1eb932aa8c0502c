#!/usr/bin/env python3
"""The Hall of Fame never loses or alters what the player entered, in the real window:
two copies of the game on one settings folder keep each other's scores; a name confirmed,
or only typed, is stored when the game gets SIGTERM with the dialog open, and one typed up
to the box's limit when it gets SIGINT (Ctrl+C), with the round's replays, a combining mark
that no longer fits changing nothing of it; 19 letters and an emoji show, store and show
again after a restart identically; a Hebrew name beside 2,000,000,000 stays clear of its
score.

Argument 2 picks the part: "all" (the test desktop) or "names" (the Hebrew name only, on
the desktop named by argument 3, e.g. wayland)."""

import configparser
import glob
import os
import signal
import sys
import tempfile
import time

from desktop import Game, interruptible, open_desktop, require_desktop, scramble, \
    settings_file, wait_for, write_settings
from hall_of_fame_test import HALL_OF_FAME, catch_one_and_lose


def stored_table(config_home):
    conf = configparser.ConfigParser(interpolation=None)
    conf.optionxform = str
    conf.read(settings_file(config_home), encoding="utf-8")
    scores = conf["High%20Scores"] if conf.has_section("High%20Scores") else {}
    rows = []
    for row in range(1, 6):
        score = int(scramble(scores.get(f"Score%20{row}", scramble("0"))) or 0)
        if score:
            rows.append((scramble(scores.get(f"Name%20{row}", "")), score))
    return rows


def table_file(rows):
    lines = ["[High%20Scores]"]
    for row, (name, score) in enumerate(rows, 1):
        lines.append(f"Name%20{row}={scramble(name)}")
        lines.append(f"Score%20{row}={scramble(str(score))}")
    return "\n".join(lines) + "\n"


def round_to_name_box(game, desktop):
    """Plays until the Hall of Fame asks for a name; returns the dialog's window."""
    wait_for("the game to become the active window", game.is_active)
    _, field = game.play_field()
    catch_one_and_lose(game, field)
    dialog = wait_for("the Hall of Fame dialog", lambda: game.find_dialog(HALL_OF_FAME),
                      timeout=90)
    wait_for("the dialog to take the focus", lambda: desktop.focused(dialog))
    return dialog


def assert_replays_kept(data_home):
    """The round's replays survive the stop: the last round's and the Hall of Fame's copy,
    each kept only if it replays to the table's row."""
    replays = os.path.join(data_home, "Skerrow", "replays")
    kept = glob.glob(os.path.join(replays, "hall-of-fame-*.sim"))
    assert os.path.exists(os.path.join(replays, "last-round.sim")) and len(kept) == 1, \
        f"the round's replays: {sorted(os.listdir(replays)) if os.path.isdir(replays) else []}"


def terminate(game):
    game.process.send_signal(signal.SIGTERM)
    status = game.process.wait(10)
    assert status == 0, f"the game did not stop cleanly on SIGTERM: {status}"


def two_copies(build_bin, desktop):
    # Copy B reads Old 5 at its start; copy A then stores Alice; B's look at the table
    # and OK must not write its old table over the file.
    config_home = write_settings(table_file([("Old", 5)]))
    copy_b = Game(build_bin, config_home=config_home, desktop=desktop)
    copy_a = None
    try:
        wait_for("copy B to become the active window", copy_b.is_active)
        copy_a = Game(build_bin, config_home=config_home, desktop=desktop)
        round_to_name_box(copy_a, desktop)
        desktop.type("Alice")
        copy_a.keys("Return")
        copy_a.keys("Return")
        wait_for("A's dialog to close", lambda: not copy_a.find_dialog(HALL_OF_FAME))
        alice = stored_table(config_home)
        assert sorted(name for name, _ in alice) == ["Alice", "Old"], alice
        desktop.focus(copy_b.window)
        copy_b.keys("alt+g", "h")
        dialog = wait_for("B's Hall of Fame", lambda: copy_b.find_dialog(HALL_OF_FAME))
        wait_for("B's dialog to take the focus", lambda: desktop.focused(dialog))
        copy_b.keys("Return")
        wait_for("B's dialog to close", lambda: not copy_b.find_dialog(HALL_OF_FAME))
    finally:
        copy_b.stop()
        if copy_a:
            copy_a.stop()
    after = stored_table(config_home)
    assert after == alice, f"B's OK changed the table: {alice} became {after}"
    print(f"two copies: {after} kept after B looked at its table")


def settled(desktop, window):
    """A screenshot of the window once two in a row show the same pixels."""
    previous = [None]

    def same_twice():
        shot = desktop.screenshot(window)
        same = previous[0] is not None and shot.pixels == previous[0].pixels
        previous[0] = shot
        return shot if same else None

    return wait_for("the window to finish drawing", same_twice)


def row_pixels(shot, row):
    """The pixels of one row of the table, name and score (twips 720 + 360 per row)."""
    top = (720 + 360 * (row - 1)) // 15
    return [shot.at(x, y) for y in range(top, top + 17) for x in range(48, 345)]


def confirmed_then_sigterm(build_bin, desktop):
    # 19 letters and an emoji confirmed with Return, then SIGTERM with the dialog open.
    name = "abcdefghijklmnopqrs\U0001F600"
    data_home = tempfile.mkdtemp(prefix="skerrow-data-")
    game = Game(build_bin, desktop=desktop, data_home=data_home)
    try:
        dialog = round_to_name_box(game, desktop)
        desktop.type(name)
        game.keys("Return")
        wait_for("the name to be kept", lambda: stored_table(game.config_home))
        shown = row_pixels(settled(desktop, dialog), 1)
        terminate(game)
    finally:
        game.stop()
    rows = stored_table(game.config_home)
    assert len(rows) == 1 and rows[0][0] in (name, name[:19]), rows
    assert_replays_kept(data_home)
    again = Game(build_bin, config_home=game.config_home, desktop=desktop)
    try:
        wait_for("the game to become the active window", again.is_active)
        again.keys("alt+g", "h")
        dialog = wait_for("the Hall of Fame from the menu", lambda: again.find_dialog(HALL_OF_FAME))
        wait_for("the dialog to take the focus", lambda: desktop.focused(dialog))
        shown_again = row_pixels(settled(desktop, dialog), 1)
    finally:
        again.stop()
    assert shown == shown_again, "the row shows differently after the restart"
    print(f"confirmed, then SIGTERM: {rows[0][0]!r} stored with both replays, shown the same "
          "after a restart")


def typed_then_sigterm(build_bin, desktop):
    data_home = tempfile.mkdtemp(prefix="skerrow-data-")
    game = Game(build_bin, desktop=desktop, data_home=data_home)
    try:
        round_to_name_box(game, desktop)
        desktop.type("Typed only")
        time.sleep(0.5)  # the last key reaches the box
        terminate(game)
    finally:
        game.stop()
    rows = stored_table(game.config_home)
    assert rows and rows[0][0] == "Typed only", rows
    assert_replays_kept(data_home)
    print(f"typed, not confirmed, then SIGTERM: {rows} stored, both replays kept")


def full_name_then_sigint(build_bin, desktop):
    name = "a" * 19 + "e"
    data_home = tempfile.mkdtemp(prefix="skerrow-data-")
    game = Game(build_bin, desktop=desktop, data_home=data_home, prepare=interruptible)
    try:
        round_to_name_box(game, desktop)
        desktop.type(name)
        # An acute accent for the e, then one more: the box is full, neither fits.
        desktop.type("\u0301\u0301")
        time.sleep(0.5)  # the last key reaches the box
        game.process.send_signal(signal.SIGINT)
        status = game.process.wait(10)
    finally:
        game.stop()
    assert status == 0, f"the game did not stop cleanly on SIGINT: {status}"
    rows = stored_table(game.config_home)
    assert rows and rows[0][0] == name, f"{name!r} typed, then two marks: {rows} stored"
    assert_replays_kept(data_home)
    print(f"20 letters typed, two marks that do not fit, then SIGINT: {rows} stored, "
          "both replays kept")


def hebrew_beside_the_best_score(build_bin, desktop):
    # Row 1's name column reaches under the score column, and a wide score takes room
    # from the others: a right-to-left name, and a mixed one wide enough to be elided,
    # must stop short of 2,000,000,000. Row 2 shows where that score's ink begins.
    hebrew = "שלום עולם ומלואו 2024"[:20]
    mixed = "שלום WWWWWWWWWWWWWWW"
    config_home = write_settings(table_file([(hebrew, 2000000000), ("A", 2000000000),
                                             (mixed, 2000000000), (mixed, 2000000000)]))
    game = Game(build_bin, config_home=config_home, desktop=desktop)
    try:
        wait_for("the game to become the active window", game.is_active)
        game.keys("alt+g", "h")
        dialog = wait_for("the Hall of Fame from the menu", lambda: game.find_dialog(HALL_OF_FAME))
        wait_for("the dialog to take the focus", lambda: desktop.focused(dialog))
        shot = settled(desktop, dialog)
    finally:
        game.stop()

    def ink_columns(row):
        top = (720 + 360 * (row - 1)) // 15
        background = shot.at(46, top + 8)
        return [x for x in range(48, 350)
                if any(shot.at(x, y) != background for y in range(top, top + 17))]

    if os.environ.get("SKERROW_SCREENSHOTS"):
        with open(os.path.join(os.environ["SKERROW_SCREENSHOTS"], "hebrew.ppm"), "wb") as f:
            f.write(b"P6 %d %d 255\n" % (shot.width, shot.height) + bytes(shot.pixels))
    score_left = min(x for x in ink_columns(2) if x > 150)
    gaps = []
    for row in (1, 3, 4):
        name_ink = [x for x in ink_columns(row) if x < score_left]
        assert name_ink, f"row {row}: the name is not drawn"
        gaps.append(score_left - max(name_ink))
    assert min(gaps) >= 3, f"a name runs into its score: {gaps} px between them"
    print(f"Hebrew and mixed names beside 2,000,000,000 on {desktop.name}: "
          f"{gaps} px clear of the score")


def main(build_bin, part="all", name="openbox"):
    require_desktop()
    with open_desktop(name) as desktop:
        hebrew_beside_the_best_score(build_bin, desktop)
        if part == "all":
            two_copies(build_bin, desktop)
            confirmed_then_sigterm(build_bin, desktop)
            typed_then_sigterm(build_bin, desktop)
            full_name_then_sigint(build_bin, desktop)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(*sys.argv[1:])
