#!/usr/bin/env python3
"""Game › World Hall of Fame... against a real skerrow-hall on SQLite and against small fake
servers, driven with real key presses and read as a screen reader reads it (AT-SPI):

- no server chosen: the dialog says so and the game holds no network socket;
- rounds in the server's table: the dialog lists the top 10 as the API gives them, with the
  player's own best (rank 11) below them, switches boards with the keyboard, and opens on
  Granny Mode's board while that option is on;
- Watch downloads the chosen row's replay into the cache and plays it to the round's score;
- a server from before the players' address (404): the player shows only from the top; an
  answer that is not a table and a tampered replay are refused, and the game plays on;
- a server that never answers and one that is down: the line says it cannot be reached,
  and meanwhile the dialog goes on answering the keys.

usage: world_hall_test.py BUILD_BIN SKERROW_HALL HALL_FIXTURE. Run under tools/test-env; it
starts dbus-run-session itself and runs inside it with the system's Python (pyatspi)."""

import http.server
import json
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "hall"))
from desktop import Game, require_desktop, wait_for  # noqa: E402
from screen_reader_test import SYSTEM_PYTHON, Bus, children, find, walk  # noqa: E402

TITLE = "World Hall of Fame"
# Far more than a test round's length: a round sent this long after its ticket was not
# played faster than real time.
LATER = 3 * 3600
ROW = re.compile(r"Rank (\d[\d,.]*): (.*), (\d[\d,.]*) points, level (\d+), (.*)")


def report(line):
    print(f"world hall test: {line}", flush=True)


def settled(predicate):
    """PREDICATE, or None while the rows it reads are being replaced under it: the bus
    then names objects that are gone."""
    def attempt():
        try:
            return predicate()
        except Exception as e:  # GLib.GError from a cell that was just replaced
            if "No such object" not in str(e) and "not found" not in str(e).lower():
                raise
            return None
    return attempt


def digits(text):
    return int(re.sub(r"\D", "", text))


# ---- the server's side

def make_rounds(hall, fixture, folder, players):
    """Plays and sends a round for each (name, granny) as the game would, each name under a
    token of its own; returns the verdicts."""
    made = []
    for i, (name, granny) in enumerate(players):
        for attempt in range(20):
            ticket = hall.ticket()
            path = os.path.join(folder, f"round-{i}-{attempt}.sim")
            line = f"{ticket['seed']}\t{ticket['ticket']}\t{name}\t{int(granny)}\t{path}\n"
            out = subprocess.run([fixture], input=line, capture_output=True, text=True, timeout=120,
                                 check=True).stdout.split()
            if out[1] != "none":
                with open(path, "rb") as f:
                    made.append((name, f.read()))
                break
        else:
            raise AssertionError(f"no scoring round for {name}")
    hall.set_clock_offset(LATER)
    verdicts = []
    for name, replay in made:
        status, _, data = hall.submit(replay, "install-token-of-" + re.sub(r"\W", "", name).lower() + "-0001")
        assert status == 202, (status, data)
        verdict = hall.wait_verdict(data["id"])
        assert verdict["status"] == "verified", verdict
        verdicts.append(verdict)
    return verdicts


class FakeHall:
    """A world Hall of Fame that answers as it is told: ROUTES maps a path (without the
    query) to (status, body) or to "hang" (the connection is taken and never answered)."""

    def __init__(self, routes):
        self.routes = routes
        self.requests = []
        fake = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                path = self.path.split("?")[0]
                fake.requests.append(self.path)
                answer = fake.routes.get(path, (404, b'{"error": {"code": "not_found", "message": "No such address."}}'))
                if answer == "hang":
                    time.sleep(30)
                    return
                status, body = answer
                self.send_response(status)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                try:
                    self.wfile.write(body)
                except (BrokenPipeError, ConnectionResetError):
                    pass  # the game stopped reading: what the test wants of a body too large

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


# ---- the game's side

def write_online(config_home, server, name):
    folder = os.path.join(config_home, "Skerrow")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "online.conf")
    if server is None:
        if os.path.exists(path):
            os.unlink(path)
        return
    with open(path, "w", encoding="utf-8") as f:
        # Taking part: the world table is shown only then.
        f.write(f"[Online]\nserver={server}\nsend=true\nname={name}\ntoken=world-hall-test-token-0001\n")


def network_sockets(pid):
    """The game's TCP and UDP sockets, from its descriptors and the kernel's tables."""
    inodes = set()
    for kind in ("tcp", "tcp6", "udp", "udp6"):
        try:
            with open(f"/proc/{pid}/net/{kind}") as f:
                inodes |= {line.split()[9] for line in f.readlines()[1:]}
        except FileNotFoundError:
            pass
    mine = []
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            target = os.readlink(f"/proc/{pid}/fd/{fd}")
        except OSError:
            continue
        match = re.fullmatch(r"socket:\[(\d+)\]", target)
        if match and match.group(1) in inodes:
            mine.append(target)
    return mine


class WorldDialog:
    """The dialog as the accessibility bus shows it."""

    def __init__(self, bus, app, game):
        self.bus, self.app, self.game = bus, app, game
        wait_for("the game to become the active window", game.is_active)
        # A key pressed as another window hands the focus back can go astray: asked again.
        for attempt in range(3):
            game.keys("alt+g", "o")
            try:
                self.node = bus.wait("the World Hall of Fame dialog", settled(lambda: self._showing(app)), timeout=5)
                break
            except AssertionError:
                if attempt == 2:
                    raise
                game.keys("Escape")
                wait_for("the game to become the active window", game.is_active)
        self.window = wait_for("the dialog's window", lambda: game.find_dialog(TITLE))
        wait_for("the dialog to take the focus", lambda: game.desktop.focused(self.window))

    def _showing(self, app):
        # The dialogs closed before may linger on the bus: the one open now is the last.
        defunct = self.bus.Atspi.StateType.DEFUNCT
        found = [node for node, _ in walk(app) if (node.get_role_name(), node.get_name()) == ("dialog", TITLE)
                 and not node.get_state_set().contains(defunct)]
        return found[-1] if found else None

    def labels(self):
        self.bus.pump()
        return [n.get_name() for n, _ in walk(self.node) if n.get_role_name() == "label" and n.get_name()]

    def rows(self):
        self.bus.pump()
        rows = []
        for node, _ in walk(self.node):
            match = ROW.fullmatch(node.get_name() or "")
            if node.get_role_name() == "table cell" and match:
                rows.append((digits(match.group(1)), match.group(2), digits(match.group(3)),
                             int(match.group(4)), node))
        return rows

    def board(self):
        checked = self.bus.Atspi.StateType.CHECKED
        self.bus.pump()
        buttons = [(n.get_role_name(), n.get_name(), n.get_state_set().contains(checked)) for n, _ in walk(self.node)
                   if n.get_role_name() in ("check box", "push button", "toggle button")]
        on = [name for _, name, is_on in buttons if is_on]
        return on[0] if len(on) == 1 else buttons

    def wait_line(self, what, line, timeout=20):
        return self.bus.wait(what, settled(lambda: line in self.labels() or None), timeout)

    def close(self):
        self.game.keys("Escape")
        wait_for("the dialog to close", lambda: not self.game.find_dialog(TITLE))


def expected_rows(top, mine):
    rows = [(r["rank"], r["name"], r["score"], r["level"]) for r in top]
    if mine and mine["rank"] > 10:
        rows.append((mine["rank"], mine["name"], mine["score"], mine["level"]))
    return rows


def no_server(bus, app, game):
    # None at all, and addresses that cannot be used: plain HTTP to another machine, another
    # scheme, a password in the address.
    for server in (None, "", "http://192.0.2.1:8480", "ftp://127.0.0.1/", "https://ann:secret@127.0.0.1/"):
        write_online(game.config_home, server, "Ann")
        dialog = WorldDialog(bus, app, game)
        dialog.wait_line("the line asking for a server", "Take part first: choose a server and tick Send my rounds in Options, Online Hall of Fame…")
        time.sleep(0.5)
        sockets = network_sockets(game.process.pid)
        assert not sockets, f"network sockets with the server {server!r}: {sockets}"
        assert not dialog.rows(), dialog.rows()
        dialog.close()
    report("no server chosen, or one that cannot be used: the dialog says so, no rows, no network socket")


def real_table(bus, app, game, hall, verdicts, player):
    status, _, top = hall.json("GET", "/api/v1/top?board=normal&limit=100")
    assert status == 200, top
    whole = top["rounds"]
    mine = next(r for r in whole if r["name"] == player)
    assert mine["rank"] == 11, whole
    expected = expected_rows(whole[:10], mine)
    dialog = WorldDialog(bus, app, game)
    assert dialog.board() == "Normal", dialog.board()
    bus.wait("the top 10 and the player's row", settled(lambda: len(dialog.rows()) == 11), timeout=20)
    shown = [row[:4] for row in dialog.rows()]
    report("normal board: " + "; ".join(f"{r[0]} {r[1]!r} {r[2]} L{r[3]}" for r in shown))
    assert shown == expected, (shown, expected)
    game.table_width = game.desktop.geometry(dialog.window)[2]
    own = f"Your best: rank 11 with {mine['score']:,} points."
    dialog.wait_line("the player's own best", own)
    report(f"own line: {own!r}")

    # Granny Mode's board, by its key: Ann alone, and the player has no round there.
    game.keys("alt+g")
    bus.wait("the Granny Mode board", settled(lambda: dialog.board() == "Granny Mode" and len(dialog.rows()) == 1))
    granny = [v for v in verdicts if v["board"] == "granny"]
    shown = [row[:4] for row in dialog.rows()]
    assert shown == [(1, granny[0]["name"], granny[0]["score"], granny[0]["level"])], shown
    dialog.wait_line("no round on this board", "You have no round on this board yet.")
    report(f"Granny Mode board: {shown}; 'You have no round on this board yet.'")
    game.keys("alt+n")
    bus.wait("the normal board again", settled(lambda: dialog.board() == "Normal" and len(dialog.rows()) == 11))

    # Watch the row whose round is shortest, chosen with the arrow keys from the first row.
    by_id = {r["id"]: r for r in whole}
    shortest = min(whole[:10], key=lambda r: r["playedMs"])
    index = whole.index(shortest)
    game.keys("Home", *(["Down"] * index), "Return")
    wait_for("the dialog to close for the replay", lambda: not game.find_dialog(TITLE))
    cached = os.path.join(os.environ["XDG_CACHE_HOME"], "Skerrow", "world", f"round-{shortest['id']}.sim")
    _, _, served = hall.request("GET", f"/api/v1/rounds/{shortest['id']}/replay")
    with open(cached, "rb") as f:
        assert f.read() == served, "the cached replay is not the server's"
    report(f"watching round {shortest['id']} ({by_id[shortest['id']]['name']!r}, "
            f"{shortest['score']} points, {shortest['playedMs']} ms): kept as {cached}")
    return shortest


def watch_to_the_end(bus, app, game, row):
    status = bus.wait("the replay's status line",
                      lambda: find(app, "status bar") or find(app, "label", r"Replay: F3 pauses.*"), timeout=10)
    report(f"replay status: {status.get_role_name()} {status.get_name()!r}")
    over = re.compile(r"GAME OVER, score ([\d,.]+)")

    def replay_over():
        bus.pump()
        for node, _ in walk(app):
            match = node.get_role_name() == "canvas" and over.fullmatch(node.get_name() or "")
            if match and digits(match.group(1)) == row["score"]:
                return node.get_name()
        return None

    said = bus.wait("the replay to reach its round's score", settled(replay_over), timeout=row["playedMs"] / 1000 + 60)
    report(f"the replay ends as its round did: {said!r}")
    game.keys("Escape")
    wait_for("the game back in front", game.is_active)


def starts_on_granny(bus, app, game):
    """With Granny Mode on, the dialog opens on its board."""
    game.keys("alt+o", "g")
    dialog = WorldDialog(bus, app, game)
    bus.wait("the Granny Mode board first", settled(lambda: dialog.board() == "Granny Mode" and len(dialog.rows()) == 1))
    report("Granny Mode on: the dialog opens on the Granny Mode board")
    dialog.close()
    wait_for("the game back in front", game.is_active)
    game.keys("alt+o", "g")


def fake_server(bus, app, game, replay, score):
    """An older server (no players' address) below a path of its own, names no server gives
    out, nonsense for Granny Mode, a replay too large, a tampered replay."""
    tampered = re.sub(rb"# score: \d+", f"# score: {score + 1000}".encode(), replay, count=1)
    row = {"rank": 1, "id": 1007, "name": "Eve <b>bold</b>", "score": score + 1000, "level": 4, "startLevel": 3,
           "playedMs": 1000, "date": "2026-12-13T17:00:00.000Z"}
    # A name far longer than any the server gives out, with a line break in it.
    long_row = dict(row, rank=2, id=1008, name="Long\n" + "W" * 300, score=1)
    # Below a path of its own, as behind a web server that serves other things too.
    fake = FakeHall({
        "/hall/api/v1/top": (200, json.dumps({"board": "normal", "offset": 0, "limit": 10,
                                         "rounds": [row, long_row]}).encode()),
        "/hall/api/v1/rounds/1007/replay": (200, tampered),
        # More than a replay may hold.
        "/hall/api/v1/rounds/1008/replay": (200, b"# Skerrow 2 replay\n" + b"tick\n" * (1024 * 1024)),
    })
    try:
        write_online(game.config_home, f"http://127.0.0.1:{fake.port}/hall/", "eve <b>bold</b>")
        dialog = WorldDialog(bus, app, game)
        bus.wait("the fake server's rows", settled(lambda: len(dialog.rows()) == 2))
        names = [r[1] for r in dialog.rows()]
        assert names[0] == "Eve <b>bold</b>" and names[1].startswith("LongWWW") and "\n" not in names[1], names
        width = game.desktop.geometry(dialog.window)[2]
        assert width == game.table_width, f"a long name widened the dialog from {game.table_width} to {width} px"
        dialog.wait_line("the player's best from the top alone", f"Your best: rank 1 with {score + 1000:,} points.")
        report("an older server (404 for the player): the player's row found in the top, its name as plain "
               f"text; a name of 300 characters leaves the dialog {width} px wide")

        game.keys("Down", "Return")
        dialog.wait_line("the line for a replay too large", "The world Hall of Fame sent an answer this game cannot read.")
        cached = os.path.join(os.environ["XDG_CACHE_HOME"], "Skerrow", "world")
        assert not [f for f in os.listdir(cached) if f.startswith("round-1008")], os.listdir(cached)
        assert game.find_dialog(TITLE), "the dialog closed"
        report("a replay of 5 MB: refused at 4 MB, nothing kept, the dialog stays")

        fake.routes["/hall/api/v1/top"] = (200, b"<html>nothing here</html>")
        game.keys("alt+g")
        dialog.wait_line("the line for nonsense", "The world Hall of Fame sent an answer this game cannot read.")
        report("an answer that is not a table: 'The world Hall of Fame sent an answer this game cannot read.'")
        game.keys("alt+n")
        bus.wait("the normal board again", settled(lambda: dialog.board() == "Normal" and len(dialog.rows()) == 2))
        # The button's click comes a moment after its key, and hands the focus to the rows.
        focused = bus.Atspi.StateType.FOCUSED
        bus.wait("the rows to take the focus", settled(lambda: find(dialog.node, "table").get_state_set().contains(focused)))
        game.keys("Home", "Return")
        box = bus.wait("the refusal", settled(lambda: find(app, "label", re.compile(r"The replay round-1007\.sim cannot be played\..*", re.S))),
                       timeout=30)
        text = box.get_name()
        report(f"tampered replay refused: {text!r}")
        assert "Its header does not match its round: it claims" in text, text
        game.keys("Return")
        wait_for("the game back in front", game.is_active)
        assert game.process.poll() is None
    finally:
        fake.close()


def unreachable(bus, app, game, hall):
    # A server that takes the connection and never answers: the dialog keeps answering keys.
    fake = FakeHall({"/api/v1/top": "hang", "/api/v1/players/Ann": "hang"})
    try:
        write_online(game.config_home, f"http://127.0.0.1:{fake.port}", "Ann")
        dialog = WorldDialog(bus, app, game)
        dialog.wait_line("the loading line", "Loading…")
        started = time.monotonic()
        for key, board in (("alt+g", "Granny Mode"), ("alt+n", "Normal")):
            game.keys(key)
            bus.wait(f"the board {board} while waiting", settled(lambda: dialog.board() == board), timeout=3)
        answered = time.monotonic() - started
        dialog.wait_line("the line for no answer", "The world Hall of Fame cannot be reached.", timeout=30)
        report(f"a server that never answers: the boards switched within {answered:.2f} s, then "
               f"'cannot be reached' {time.monotonic() - started:.1f} s after")
        dialog.close()
    finally:
        fake.close()
    hall.stop()
    write_online(game.config_home, f"http://127.0.0.1:{hall.port}", "Ann")
    dialog = WorldDialog(bus, app, game)
    dialog.wait_line("the line for a server that is down", "The world Hall of Fame cannot be reached.")
    report("a server that is down: 'The world Hall of Fame cannot be reached.'")
    dialog.close()


def in_session(build_bin, hall_bin, fixture):
    from hallharness import Database, Hall, TempFolder
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    os.environ["QT_ACCESSIBILITY"] = "1"
    os.environ["XDG_CACHE_HOME"] = tempfile.mkdtemp(prefix="skerrow-cache-")
    with TempFolder() as folder:
        db = Database("sqlite", folder)
        hall = Hall(hall_bin, db, folder, args=["--workers", "2"],
                    config="writes-per-minute = 0\nreads-per-minute = 0\n").start()
        game = None
        try:
            players = [(f"Player {chr(65 + i)}", False) for i in range(11)] + [("Ann", True)]
            verdicts = make_rounds(hall, fixture, folder, players)
            _, _, top = hall.json("GET", "/api/v1/top?board=normal&limit=100")
            player = top["rounds"][10]["name"]
            report("server's normal board: " + ", ".join(f"{r['rank']} {r['name']} {r['score']}" for r in top["rounds"]))
            bus = Bus()
            game = Game(build_bin, data_home=tempfile.mkdtemp(prefix="skerrow-data-"))
            app = bus.wait("the game on the accessibility bus", settled(lambda: bus.application(game.process.pid)))
            no_server(bus, app, game)
            write_online(game.config_home, f"http://127.0.0.1:{hall.port}", player)
            watched = real_table(bus, app, game, hall, verdicts, player)
            watch_to_the_end(bus, app, game, watched)
            starts_on_granny(bus, app, game)
            _, _, replay = hall.request("GET", f"/api/v1/rounds/{watched['id']}/replay")
            fake_server(bus, app, game, replay, watched["score"])
            unreachable(bus, app, game, hall)
            assert game.process.poll() is None, "the game ended"
        finally:
            if game:
                print(game.stop(), end="")
            hall.stop()
            db.close()
    report("passed")


def outside_session(args):
    require_desktop()
    try:
        subprocess.run([SYSTEM_PYTHON, "-c", "import pyatspi"], check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError):
        print("skipped: needs python3-pyatspi (tools/install-deps test)")
        sys.exit(77)
    done = subprocess.run(["dbus-run-session", "--", SYSTEM_PYTHON, __file__, "--in-session", *args])
    sys.exit(done.returncode)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--in-session":
        in_session(*sys.argv[2:5])
    else:
        outside_session(sys.argv[1:4])
