#!/usr/bin/env python3
"""The game's size on a 1920 x 1080 screen (X11 with openbox, or native Wayland in sway),
as a player meets it: a first start at 2 x; 3 x chosen from the menu in the middle of a
round, which runs on, stored at once and there again at the next start; the Hall of Fame
and the About box at 3 x, crisp; Alt+Return to full screen, the field centred at the
largest whole size with black around it, the boss key pausing the round there, and
Alt+Return back to the window at 3 x; the desktop's own full-screen request the same. Then on an 800 x 600 screen with 4 x stored: the
window fits on the screen, and the stored 4 stays."""

import os
import sys

from desktop import (Game, open_desktop, require_desktop, scramble, settings_file, wait_for,
                     write_settings)
from screen import check_round_runs, hose_shown, paused_shown, resume, wait_paused

BLACK = (0, 0, 0)
# Granny Mode: a round with nobody catching lasts long enough for all that follows. A name
# in the Hall of Fame, which opens only with one.
SETTINGS = ("[Options]\nBoss%20Key=66\nGranny%20Mode=True\n"
            f"[High%20Scores]\nName%201={scramble('Wilbur')}\nScore%201={scramble('1234')}\n")
# The dialogs' inner sizes at 1 x, in pixels: their client areas in twips, 15 to a pixel.
ABOUT_1X, HALL_OF_FAME_1X = (5055 // 15, 2520 // 15), (5400 // 15, 3240 // 15)


def main(build_bin, name):
    require_desktop()
    config_home = write_settings(SETTINGS)
    with open_desktop(name, "1920x1080") as desktop:
        game = Game(build_bin, config_home=config_home, desktop=desktop)
        try:
            field = check_field(game, 2, "first start, nothing stored")
            assert "Size" not in stored(config_home), "a size was stored before any choice"
            game.keys("space")
            wait_for("the round to start", lambda: hose_shown(game.screenshot(), field, 100))
            choose_size(game, 3)
            field = check_field(game, 3, "3 x chosen in the middle of a round")
            check_round_runs(game, field, 4, 3)
            assert "Size=3" in stored(config_home), stored(config_home)
            report(game, "the round runs on at 3 x; Size=3 stored")
        finally:
            game.stop()

        game = Game(build_bin, config_home=config_home, desktop=desktop)
        try:
            field = check_field(game, 3, "restarted")
            check_dialog(game, desktop, ("alt+g", "h"), "Skerrow Hall of Fame", HALL_OF_FAME_1X)
            check_dialog(game, desktop, ("alt+h", "a"), "About Skerrow", ABOUT_1X)
            game.keys("space")
            wait_for("the round to start", lambda: hose_shown(game.screenshot(), field, 100))
            check_full_screen(game, desktop)
        finally:
            game.stop()
        assert "Full%20Screen=False" in stored(config_home), stored(config_home)

    with open_desktop(name, "800x600") as desktop:
        config_home = write_settings("[Options]\nSize=4\n")
        game = Game(build_bin, config_home=config_home, desktop=desktop)
        try:
            wait_for("the game to become the active window", game.is_active)
            shot, field = game.play_field()
            left, top, width, height = desktop.geometry(game.window)
            assert left >= 0 and top >= 0 and left + width <= 800 and top + height <= 600, \
                f"the window at {left},{top} {width}x{height} is off an 800 x 600 screen"
            assert field[2] in (320, 640) and field[3] == field[2] * 270 // 320, field
            report(game, f"800 x 600 with 4 x stored: the window fits ({width}x{height} at "
                   f"{left},{top}), the field drawn {field[2]}x{field[3]}")
        finally:
            game.stop()
        assert "Size=4" in stored(config_home), stored(config_home)
        report(game, "800 x 600: Size=4 stays stored")


def report(game, line):
    print(f"{game.desktop.name}: {line}", flush=True)


def stored(config_home):
    with open(settings_file(config_home)) as f:
        return f.read()


def check_field(game, scale, when):
    """The field fills the window below the menu bar at `scale`: its cyan starts at the
    window's left edge and at the field's top (a round's status strip hides the bottom)."""
    wait_for("the game to become the active window", game.is_active)

    def field_at_scale():
        shot, cyan = game.play_field()
        field = (0, shot.height - 270 * scale, 320 * scale, 270 * scale)
        fits = cyan and shot.width == field[2] and cyan[:3] == field[:3]
        return (shot, field) if fits else None

    try:
        shot, field = wait_for(f"the field at {scale} x", field_at_scale, timeout=10)
    except AssertionError:
        shot, cyan = game.play_field()
        raise AssertionError(f"{when}: a window {shot.width}x{shot.height}, cyan at {cyan}")
    check_crisp(shot, (field[0] + 8 * scale, field[1] + 216 * scale, 32 * scale, 16 * scale), scale,
                f"{when}: the hose")
    report(game, f"{when}: the field is drawn {field[2]}x{field[3]}, crisp")
    return field


def check_crisp(shot, box, scale, what):
    """Every design pixel is a square of scale x scale equal screen pixels: no smoothing."""
    left, top, width, height = box
    for y in range(top, top + height, scale):
        for x in range(left, left + width, scale):
            colour = shot.at(x, y)
            for dy in range(scale):
                for dx in range(scale):
                    assert shot.at(x + dx, y + dy) == colour, \
                        f"{what} is blurred at {x + dx},{y + dy}"


def choose_size(game, size):
    # Options, Size (Alt+O, Z), then the size's digit.
    game.keys("alt+o", "z", str(size), delay_ms=150)


def check_dialog(game, desktop, keys, title, size_1x):
    game.keys(*keys, delay_ms=150)
    dialog = wait_for(f"the dialog {title}", lambda: game.find_dialog(title))
    wait_for(f"{title} in front", lambda: desktop.focused(dialog))
    shot = wait_for(f"{title} drawn", lambda: (lambda s: s if s.width > 0 else None)(
        desktop.screenshot(dialog)))
    assert (shot.width, shot.height) == (size_1x[0] * 3, size_1x[1] * 3), \
        f"{title} is {shot.width}x{shot.height}, not three times {size_1x[0]}x{size_1x[1]}"
    # The icon, 32 x 32 at 8,8 at 1 x, grown by whole pixels.
    check_crisp(shot, (24, 24, 96, 96), 3, f"{title}'s icon")
    assert len({shot.at(x, y) for y in range(24, 120) for x in range(24, 120)}) > 3, \
        f"{title} shows no icon"
    game.keys("Escape")
    wait_for(f"{title} to close", lambda: not game.find_dialog(title))
    report(game, f"{title} at 3 x: {shot.width}x{shot.height}, the icon crisp")


def full_screen_field(game):
    shot = game.settled_screenshot()
    return shot, shot.bounding_box((0, 255, 255))


def check_full_screen(game, desktop):
    game.keys("alt+Return")
    shot, field = wait_for("full screen", lambda: (lambda s, f: (s, f) if s.width == 1920 else None)(
        *full_screen_field(game)))
    assert (shot.width, shot.height) == (1920, 1080), f"full screen is {shot.width}x{shot.height}"
    # The round's status strip hides the cyan at the bottom: the field ends where black begins.
    left, top, width, _ = field
    height = next(y for y in range(top, shot.height) if shot.at(left + 4, y) == BLACK) - top
    field = (left, top, width, height)
    # A menu bar stays above the field: 4 x would need all 1080 rows.
    assert (width, height) == (960, 810), f"the field is {width}x{height} in full screen"
    assert abs(left - (1920 - width) // 2) <= 1, f"the field starts at x {left}, not centred"
    assert shot.at(10, 1070) == BLACK and shot.at(1910, 1070) == BLACK, "not black around"
    # Centred in the room below the menu bar, where the black begins.
    menu = next(y for y in range(shot.height) if shot.at(shot.width - 10, y) == BLACK)
    assert abs((top - menu) - (shot.height - top - height)) <= 1, \
        f"the field at y {top} is not centred below a menu bar of {menu}"
    check_crisp(shot, (left, top + 216 * 3, 32 * 3, 16 * 3), 3, "the hose")
    report(game, f"Alt+Return: full screen, the field 960x810 at {left},{top}, black around")

    # The boss key pauses the round there too.
    game.keys("b")
    wait_for("the boss key to act", lambda: not game.is_active() or paused_shown(game.screenshot(), field))
    desktop.focus(game.window)
    wait_paused(game, field, "the boss key to pause the round in full screen")
    shot = game.settled_screenshot()
    assert (shot.width, shot.height) == (1920, 1080), "full screen did not come back"
    resume(game, field)
    report(game, "the boss key in full screen: the round pauses; back in front, still full screen")

    game.keys("alt+Return")
    check_field(game, 3, "Alt+Return again: the window")

    # The desktop's own full-screen key gives the same, stored as Alt+Return stores it. The
    # round paused, so that the pictures settle.
    game.keys("F3")
    desktop.request_full_screen(game.window, True)
    shot, field = wait_for("full screen from the desktop", lambda: (lambda s, f: (s, f) if (
        s.width, s.height) == (1920, 1080) and f and f[2] == 960 else None)(*full_screen_field(game)))
    assert abs(field[0] - (1920 - 960) // 2) <= 1, f"the field starts at x {field[0]}, not centred"
    assert "Full%20Screen=True" in stored(game.config_home), stored(game.config_home)
    report(game, f"the desktop's full-screen request: the field 960 wide at {field[0]},{field[1]}")
    desktop.request_full_screen(game.window, False)
    check_field(game, 3, "the desktop's request undone: the window")


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main(sys.argv[1], sys.argv[2])
