"""Reading the game's state from its window's pixels, the same on every desktop: what the
player sees is what counts. Boxes are in the play field's own coordinates (320 x 270)."""

import time

from desktop import CYAN, wait_for


def inside(field, x, y, width, height):
    """A box of the field's own coordinates on screen, at whatever size the field is drawn."""
    k = field[2] // 320
    return (field[0] + x * k, field[1] + y * k, width * k, height * k)


def check_title_drawn(shot, field):
    left, top, width, height = field
    assert (width, height) == (320, 270), f"inner area {width}x{height}"
    assert top + height == shot.height and left == 0, \
        "the play field fills the window below the menu bar"
    # The background is cyan wherever nothing is drawn: a strip between the title and the
    # pig pictures, and the bottom corners.
    for box in ((0, 90, 320, 12), (0, 200, 80, 30), (240, 200, 80, 30)):
        assert shot.count(inside(field, *box), lambda p: p != CYAN) == 0, f"not cyan at {box}"
    # The title "Skerrow 2" is drawn in black in its box.
    assert shot.count(inside(field, 65, 104, 199, 37), lambda p: p == (0, 0, 0)) > 300, "no title"
    # The home-page link is blue, the row of pig pictures is not cyan.
    assert shot.count(inside(field, 92, 184, 145, 16), lambda p: p == (0, 0, 255)) > 50, "no link"
    assert shot.count(inside(field, 8, 8, 48, 80), lambda p: p != CYAN) > 200, "no pig pictures"


def hose_shown(shot, field, x):
    """Whether the hose shows at x: rows 220 to 228 hold only the hose, the funnel's own
    hose and a bulge, so a round is in play and the funnel stands right of x."""
    return shot.count(inside(field, x, 220, 24, 8), lambda p: p != CYAN) > 100


def paused_shown(shot, field):
    """Whether the Paused button is drawn: its face is pale grey, which no pig is."""
    box = inside(field, 104, 104, 113, 33)
    face = shot.count(box, lambda p: p[0] == p[1] == p[2] and 230 <= p[0] <= 254)
    return face > box[2] * box[3] // 2


def count_changes(game, seconds):
    """How often the window's pixels change over seconds, the game kept in front."""
    changes, previous = 0, None
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        assert game.is_active(), "the game lost the focus"
        pixels = game.screenshot().pixels
        changes += previous is not None and pixels != previous
        previous = pixels
        time.sleep(0.1)
    return changes


def check_round_runs(game, field, seconds, ticks):
    """The round runs: the field moves at least `ticks` times and nothing pauses it. A
    round that pauses itself on the next tick changes the field once at most."""
    changes = count_changes(game, seconds)
    assert changes >= ticks, f"the field stood still ({changes} changes in {seconds} s)"
    assert not paused_shown(game.screenshot(), field), "the round paused itself"


def check_stays_paused(game, field, seconds):
    shot = game.screenshot()
    assert paused_shown(shot, field), "the round is not paused"
    changes = count_changes(game, seconds)
    assert changes == 0, f"the paused field changed {changes} times"


def wait_paused(game, field, what):
    wait_for(what, lambda: paused_shown(game.screenshot(), field))


def resume(game, field):
    game.keys("F3")
    wait_for("the round to go on", lambda: not paused_shown(game.screenshot(), field))
