#!/usr/bin/env python3
"""The game as a screen reader (Orca) meets it over AT-SPI: under a D-Bus session of its own,
with at-spi2-core's bus and registry, the test walks the running game's accessible tree and
checks the names and roles of the main window, the menus, the Options items, the play field
(title, a round, GAME OVER), the Hall of Fame's rows and its name box; and it listens on the
bus for what the field tells as it happens: a life lost and GAME OVER.

Run under tools/test-env; it starts dbus-run-session itself and runs inside it with the
system's Python, which has pyatspi (python3-pyatspi)."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from desktop import Game, SKIP, require_desktop, scramble, wait_for, write_settings  # noqa: E402

SYSTEM_PYTHON = "/usr/bin/python3"
HALL_OF_FAME = "Skerrow Hall of Fame"
# Rows 1 and 2 are taken; a round that catches one pig comes third.
TABLE = f"""[High%20Scores]
Name%201={scramble("Ann")}
Score%201={scramble("100000")}
Name%202={scramble("Bob")}
Score%202={scramble("50000")}
"""


def outside_session(build_bin):
    require_desktop()
    try:
        subprocess.run([SYSTEM_PYTHON, "-c", "import pyatspi"], check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError):
        print("skipped: needs python3-pyatspi (tools/install-deps test)")
        sys.exit(SKIP)
    done = subprocess.run(["dbus-run-session", "--", SYSTEM_PYTHON, __file__, "--in-session", build_bin])
    sys.exit(done.returncode)


class Bus:
    """The accessibility bus as the test reads it, with the events the game sent."""

    def __init__(self):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi, self.context = Atspi, GLib.MainContext.default()
        Atspi.init()
        self.events = []
        self.listener = Atspi.EventListener.new(self._heard)
        for kind in ("object:property-change:accessible-name",
                     "object:property-change:accessible-description", "object:state-changed"):
            self.listener.register(kind)

    def _heard(self, event):
        try:
            # The new text travels with a property change; read at once, it is the same.
            text = event.any_data
            if hasattr(text, "get_value"):
                text = text.get_value()
            if not isinstance(text, str) or not text:
                text = (event.source.get_description() if event.type.endswith("description")
                        else event.source.get_name()) or ""
            self.events.append((event.type, event.source.get_role_name(), text))
        except Exception:  # a source gone before its event is read
            pass

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait(self, what, predicate, timeout=20.0):
        def pumped():
            self.pump()
            return predicate()
        try:
            return wait_for(what, pumped, timeout)
        except AssertionError as e:
            field = [e for e in self.events if e[1] == "canvas"]
            heard = "\n  ".join(map(str, (field or self.events)[-30:]))
            raise AssertionError(f"{e}; the last events heard:\n  {heard}") from None

    def application(self, pid):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    def heard(self, kind, text):
        self.pump()
        return any(k.startswith(kind) and role == "canvas" and text.search(said)
                   for k, role, said in self.events)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def walk(node, depth=0):
    yield node, depth
    if depth < 12:
        for child in children(node):
            if child is not None:
                yield from walk(child, depth + 1)


def find(root, role, name=None):
    for node, _ in walk(root):
        if node.get_role_name() == role and (name is None or re.fullmatch(name, node.get_name() or "")):
            return node
    return None


def described(node):
    return f"{node.get_role_name()} {node.get_name()!r}"


def in_session(build_bin):
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    os.environ["QT_ACCESSIBILITY"] = "1"
    bus = Bus()
    config_home = write_settings(TABLE)
    game = Game(build_bin, config_home=config_home)
    try:
        wait_for("the game to become the active window", game.is_active)
        app = bus.wait("the game on the accessibility bus", lambda: bus.application(game.process.pid))
        print(f"application: {described(app)}")
        check_window_and_menus(bus, app)
        field = check_field_on_title(bus, app)
        play_to_game_over(bus, game, field)
        check_hall_of_fame(bus, app, game)
        check_pause(bus, game, field)
        check_dialogs(bus, app, game)
    finally:
        print(game.stop(), end="")
    print("screen reader test: names and roles as above; a life lost and GAME OVER reached the bus")


def check_window_and_menus(bus, app):
    window = bus.wait("the main window", lambda: find(app, "frame", "Skerrow 2"))
    print(f"main window: {described(window)}")
    menu_bar = find(window, "menu bar")
    assert menu_bar, "no menu bar"
    menus = [m for m in children(menu_bar)]
    names = [m.get_name() for m in menus]
    print(f"menus: {', '.join(described(m) for m in menus)}")
    assert names == ["Game", "Options", "Help"], names
    options = menus[1]
    popup = children(options)[0]
    print(f"Options menu: {described(options)}, its popup {described(popup)}")
    assert (popup.get_role_name(), popup.get_name()) == ("popup menu", "Options"), described(popup)
    checked = bus.Atspi.StateType.CHECKED
    listed = [(n.get_role_name(), n.get_name(), n.get_state_set().contains(checked))
              for n in children(popup) if n.get_role_name() != "separator"]
    print("Options items: " + "; ".join(f"{role} {name!r}{' (checked)' if c else ''}"
                                      for role, name, c in listed))
    # Qt gives every item, a submenu's too, the role menu item; a fresh start has Sound
    # effects and Vibration on, and the reader hears so.
    assert listed == [("menu item", "Granny Mode", False), ("menu item", "Starting level", False),
                      ("menu item", "Sound effects", True), ("menu item", "Vibration", True),
                      ("menu item", "Reduce flashing", False), ("menu item", "'Boss Key'", False), ("menu item", "Size", False),
                      ("menu item", "Full screen", False), ("menu item", "Keys...", False),
                      ("menu item", "Online Hall of Fame...", False)], listed
    game_items = [n.get_name() for n in children(children(menus[0])[0]) if n.get_role_name() == "menu item"]
    print(f"Game items: {game_items}")
    assert game_items[:2] == ["New Game", "Pause"], game_items


def check_field_on_title(bus, app):
    field = bus.wait("the play field", lambda: find(app, "canvas"))
    print(f"field on the title: {described(field)}")
    assert field.get_name() == "Skerrow 2, title screen: Play Game starts a round", described(field)
    play = find(app, "push button", "Play Game")
    assert play, "no Play Game button"
    print(f"button on the title: {described(play)}")
    return field


def play_to_game_over(bus, game, field):
    from hall_of_fame_test import catch_one_and_lose
    _, rect = game.play_field()
    # Pressed by catch_one_and_lose, then read at once: the round runs at level 1.
    game_keys = game.keys

    def keys_then_read(*names, **kwargs):
        game_keys(*names, **kwargs)
        if names == ("space",):
            name = bus.wait("the field to show the round",
                            lambda: field.get_name().startswith("Level 1,") and field.get_name())
            print(f"field in a round: {name!r}")
            assert re.fullmatch(r"Level 1, score 0, lives 3", name), name

    game.keys = keys_then_read
    try:
        catch_one_and_lose(game, rect)
    finally:
        game.keys = game_keys
    life = re.compile(r"Life lost, lives 2")
    bus.wait("a life lost on the bus", lambda: bus.heard("object:property-change:accessible-description", life),
             timeout=60)
    over = re.compile(r"GAME OVER, score [1-9][0-9,]*")
    bus.wait("GAME OVER on the bus", lambda: bus.heard("object:property-change:accessible-name", over),
             timeout=60)
    for kind, role, said in bus.events:
        if role == "canvas" and (life.search(said) or over.search(said)):
            print(f"event: {kind} from the {role}: {said!r}")
    name = field.get_name()
    print(f"field at GAME OVER: {name!r}")
    assert over.fullmatch(name), name


def check_hall_of_fame(bus, app, game):
    dialog = bus.wait("the Hall of Fame", lambda: find(app, "dialog", HALL_OF_FAME), timeout=30)
    print(f"dialog: {described(dialog)}")
    rows = {}
    for node, _ in walk(dialog):
        name = node.get_name() or ""
        if name.startswith("Place "):
            rows[name] = node.get_role_name()
    print("Hall of Fame rows: " + "; ".join(f"{role} {name!r}" for name, role in rows.items()))
    for expected in ("Place 1: Ann, score 100,000", "Place 2: Bob, score 50,000", "Place 4: empty",
                     "Place 5: empty"):
        assert expected in rows, f"{expected!r} not among {list(rows)}"
    # The row being entered names its score; the name box beside it says it is for place 3.
    assert any(re.fullmatch(r"Place 3: score [1-9][0-9,]*", name) for name in rows), list(rows)
    box = find(dialog, "text")
    assert box, "no name box"
    print(f"name box: {described(box)}")
    assert box.get_name() == "Your name for place 3", described(box)
    ok = find(dialog, "push button", "OK")
    assert ok, "no OK button"
    game.desktop.type("Cy")
    game.keys("Return")
    time.sleep(0.3)
    game.keys("Return")
    wait_for("the dialog to close", lambda: not game.find_dialog(HALL_OF_FAME))


def check_pause(bus, game, field):
    wait_for("the game to become the active window", game.is_active)
    game.keys("F2")
    bus.wait("a new round", lambda: field.get_name().startswith("Level 1,"))
    game.keys("F3")
    name = bus.wait("the field to say the round is paused",
                    lambda: field.get_name().startswith("Paused") and field.get_name())
    print(f"field paused: {name!r}")
    assert name == "Paused: level 1, score 0, lives 3", name
    bus.wait("Paused on the bus", lambda: bus.heard("object:property-change:accessible-description",
                                                    re.compile("^Paused$")))


def check_dialogs(bus, app, game):
    """The Keys dialog's buttons say which key they hold for what; the About box's texts
    are labels a reader reads."""
    game.keys("Escape")  # out of the pause's way: nothing
    game.keys("alt+o", "k")
    keys = bus.wait("the Keys dialog", lambda: find(app, "dialog", "Keys"))
    buttons = [n.get_name() for n, _ in walk(keys) if n.get_role_name() == "push button"]
    print(f"Keys dialog: {described(keys)}; buttons {buttons}")
    for expected in ("Move left: Left", "Move right: Right", "Pause: F3", "New Game: F2",
                     "Restore defaults", "OK", "Cancel"):
        assert expected in buttons, f"{expected!r} not among {buttons}"
    game.keys("Escape")
    wait_for("the Keys dialog to close", lambda: not game.find_dialog("Keys"))
    game.keys("alt+h", "a")
    about = bus.wait("the About box", lambda: find(app, "dialog", "About Skerrow"))
    labels = [n.get_name() for n, _ in walk(about) if n.get_role_name() == "label" and n.get_name()]
    print(f"About box: {described(about)}; labels {labels}")
    assert "Skerrow" in labels and any(name.startswith("Version") for name in labels), labels
    game.keys("Return")


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--in-session":
        in_session(sys.argv[2])
    else:
        outside_session(sys.argv[1])
