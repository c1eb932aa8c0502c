#!/usr/bin/env python3
"""The real game on settings files it cannot or must not write, and on one edited by hand:
- an unwritable file (immutable): the options and the Hall of Fame work, no message, the
  file stays byte for byte as it was;
- a file of garbage: the game runs on its defaults, shows only its own "empty table"
  message, and leaves the file as it was;
- a file edited by hand with HTML-like names: the names show as plain text, an option
  reaches the file while the game runs, and the player's own keys stay."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from faults_desktop import (HALL_OF_FAME, SpiedGame, program_folder, require_desktop,  # noqa: E402
                            scramble, screenshot, settings_file, wait_for, write_settings)

STORED = (f"[High%20Scores]\nName%201={scramble('Ann')}\nScore%201={scramble('900')}\n"
          "[Options]\nGranny%20Mode=False\nSound=False\nVolume=11\n"
          "[Player%20Notes]\nfavourite=the blue pig\n")


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def window_named(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    return int(found[0]) if found else None


def session(game, empty_table=False):
    """Both options toggled, the Hall of Fame looked at, a round started."""
    _, field = game.play_field()
    game.keys("alt+o", "g")
    game.keys("alt+o", "s")
    if empty_table:
        game.expect_message("The high score table is currently empty.", "alt+g", "h")
    else:
        game.keys("alt+g", "h")
        wait_for("the Hall of Fame", lambda: window_named(HALL_OF_FAME))
        game.keys("Return")
        wait_for("the game to be in front again", game.is_active)
    game.start_round(field)
    assert game.alive()


def unwritable(build_bin, spy):
    config = write_settings(STORED)
    path = settings_file(config)
    if subprocess.run(["chattr", "+i", path], capture_output=True).returncode != 0:
        if os.geteuid() == 0:
            print("unwritable file: skipped, this file system has no immutable flag")
            return
        os.chmod(path, 0o444)
        os.chmod(os.path.dirname(path), 0o555)
    try:
        game = SpiedGame(program_folder(build_bin), spy, config_home=config)
        try:
            session(game)
            assert game.messages() == [], game.shown()
            assert game.dialogs() == [HALL_OF_FAME], game.shown()
        finally:
            game.stop()
        assert read_bytes(path) == STORED.encode(), "the unwritable file changed"
    finally:
        subprocess.run(["chattr", "-i", path], capture_output=True)
        os.chmod(os.path.dirname(path), 0o755)
    print("unwritable file: options and the Hall of Fame used, no message, file unchanged")


def garbage(build_bin, spy):
    junk = b"\x00\x01GIF89a\xff\xfe not a settings file\n\x80\x81\x82=\n[half a section\n"
    config = write_settings(junk)
    game = SpiedGame(program_folder(build_bin), spy, config_home=config)
    try:
        session(game, empty_table=True)
        assert game.messages() == ["The high score table is currently empty."], game.shown()
    finally:
        game.stop()
    assert read_bytes(settings_file(config)) == junk, "the file the game could not read changed"
    print("garbage file: the game ran on its defaults, only its own empty-table message, "
          "file unchanged")


def name_extent(shot, row):
    """The right edge of the ink in row's name label of the Hall of Fame (twips / 15)."""
    top = 48 + 24 * (row - 1)
    right = 0
    for y in range(top, top + 17):
        for x in range(48, 48 + 225):
            r, g, b = shot.at(x, y)
            if r + g + b < 300:
                right = max(right, x)
    return right


def hand_edited(build_bin, spy):
    tagged, plain = "<u>WWWWWW</u>", "WWWWWW"
    config = write_settings(
        f"[High%20Scores]\nName%201={scramble(tagged)}\nScore%201={scramble('900')}\n"
        f"Name%202={scramble(plain)}\nScore%202={scramble('800')}\n"
        "[Options]\nVolume=11\n[Player%20Notes]\nfavourite=the blue pig\n")
    path = settings_file(config)
    game = SpiedGame(program_folder(build_bin), spy, config_home=config)
    try:
        game.keys("alt+o", "g")
        # Written when the game's event loop turns, not held until it ends.
        wait_for("Granny Mode in the file", lambda: b"Granny%20Mode=True" in read_bytes(path),
                 timeout=5)
        game.keys("alt+g", "h")
        dialog = wait_for("the Hall of Fame", lambda: window_named(HALL_OF_FAME))
        shots = []

        def settled():
            shots.append(screenshot(dialog).pixels)
            return len(shots) > 1 and shots[-1] == shots[-2]

        wait_for("the Hall of Fame to finish drawing", settled)
        shot = screenshot(dialog)
        with_tags, without = name_extent(shot, 1), name_extent(shot, 2)
        game.keys("Return")
        wait_for("the game to be in front again", game.is_active)
        assert game.messages() == [], game.shown()
    finally:
        game.stop()
    assert without > 60, f"no name drawn in row 2 (ink up to x={without})"
    # As markup, the first row would draw the same six letters, underlined, and end where
    # the second does; as text it also draws "<u>" and "</u>".
    assert with_tags > without + 20, f"the tags were not drawn: {with_tags} vs {without}"
    text = read_bytes(path).decode("utf-8")
    for kept in ("Volume=11", "[Player%20Notes]", "favourite=the blue pig"):
        assert kept in text, f"{kept!r} lost:\n{text}"
    print(f"hand-edited file: the tagged name drawn as text (ink to x={with_tags} against "
          f"{without}), the option written at once, the player's keys kept")


def main(build_bin, spy):
    require_desktop()
    unwritable(build_bin, spy)
    garbage(build_bin, spy)
    hand_edited(build_bin, spy)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
