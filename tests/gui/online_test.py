#!/usr/bin/env python3
"""The world Hall of Fame from the player's chair: the real game window, real key presses,
and a real skerrow-hall on SQLite on loopback, started here. One case per run:

  round       opted in through Options › Online Hall of Fame... with a name, a round played
              to GAME OVER is verified on the server with the score the game's own table
              holds, and the window says its world rank with no box in the way; Game ›
              World Hall of Fame... lists it with its rank, and watching it plays it to that
              score (read over AT-SPI)
  outbox      the server stopped during a round: the round waits in the outbox; a server
              answering 500, then one answering garbage, leave it there as it was, the game
              running and sending it again after its back-off; the real server back and the
              game started again: it is sent and verified
  taken_name  a server slow to answer: the dialog says it is checking and Escape leaves
              it at once; an address against the rule, a server that cannot be reached and a
              name another install owns: the dialog says each (read over AT-SPI, as a screen
              reader reads it) and stays open, keeping nothing; another name is kept
  offline     taking part off (the default, then an address chosen with the box unticked):
              starting, the dialogs (the world table too while no server is chosen) and a
              round open no network connection at all: a
              listening socket at the address is never connected to, and the game's own
              file descriptors never hold an inet socket

usage: online_test.py BUILD_BIN SKERROW_HALL CASE   (under tools/test-env)"""

import configparser
import glob
import http.server
import json
import os
import re
import select
import socket
import subprocess
import sys
import threading
import time
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "hall"))
from desktop import SKIP, Game, require_desktop, scramble, wait_for  # noqa: E402
from hall_of_fame_test import catch_one_and_lose  # noqa: E402
from hallharness import Database, Hall, TempFolder  # noqa: E402

SYSTEM_PYTHON = "/usr/bin/python3"
ONLINE = "Online Hall of Fame"
HALL_OF_FAME = "Skerrow Hall of Fame"
WORLD = "World Hall of Fame"
HALL_CONFIG = "writes-per-minute = 0\nreads-per-minute = 0\n"
TAKEN = "This name is taken by another player; choose another."
# Longer than the game needs to fetch a ticket from loopback after it starts taking part.
TICKET_WAIT = 3.0


# ---- the game's files

class Player:
    """A player's folders: settings, data (replays, the outbox) and cache, all temporary."""

    def __init__(self, root):
        self.config_home = os.path.join(root, "config")
        self.data_home = os.path.join(root, "data")
        self.cache_home = os.path.join(root, "cache")
        for folder in (self.config_home, self.data_home, self.cache_home):
            os.makedirs(folder)
        self.outbox = os.path.join(self.data_home, "Skerrow", "outbox")

    def start(self, build_bin):
        os.environ["XDG_CACHE_HOME"] = self.cache_home
        game = Game(build_bin, config_home=self.config_home, data_home=self.data_home)
        wait_for("the game to become the active window", game.is_active)
        return game

    def online(self):
        conf = configparser.ConfigParser(interpolation=None)
        conf.read(os.path.join(self.config_home, "Skerrow", "online.conf"), encoding="utf-8")
        return dict(conf["Online"]) if conf.has_section("Online") else {}

    def waiting(self):
        """The rounds in the outbox."""
        return sorted(glob.glob(os.path.join(self.outbox, "*.sim")))

    def best_score(self):
        """The top score of the game's own Hall of Fame table, as the settings file keeps it."""
        conf = configparser.ConfigParser(interpolation=None)
        conf.optionxform = str
        conf.read(os.path.join(self.config_home, "Skerrow", "Skerrow.conf"), encoding="utf-8")
        return int(scramble(conf["High%20Scores"]["Score%201"]))


# ---- through the window

def open_online_dialog(game):
    game.desktop.focus(game.window)
    game.keys("alt+o", "o")
    dialog = wait_for("the Online Hall of Fame dialog", lambda: game.find_dialog(ONLINE))
    wait_for("the dialog to take the focus", lambda: game.desktop.focused(dialog))
    return dialog


def fill_online_dialog(game, address, name, send):
    """The address field has the focus; Tab goes on to the box, then to the name."""
    game.keys("ctrl+a", "BackSpace")
    if address:
        game.desktop.type(address)
    game.keys("Tab")
    if send:
        game.keys("space")
    game.keys("Tab", "ctrl+a", "BackSpace")
    if name:
        game.desktop.type(name)
    game.keys("Return")


def opt_in(game, address, name, send=True):
    open_online_dialog(game)
    fill_online_dialog(game, address, name, send)
    wait_for("the dialog to close", lambda: not game.find_dialog(ONLINE))


def play_to_game_over(game, table_name="Ann"):
    """A round with real key presses: one pig caught, then the funnel parked until GAME OVER,
    and the name typed into the game's own table."""
    game.desktop.focus(game.window)
    _, field = game.play_field()
    catch_one_and_lose(game, field)
    close_hall_of_fame(game, table_name)


def close_hall_of_fame(game, table_name):
    dialog = wait_for("the Hall of Fame dialog", lambda: game.find_dialog(HALL_OF_FAME), timeout=90)
    wait_for("the dialog to take the focus", lambda: game.desktop.focused(dialog))
    game.desktop.type(table_name)
    game.keys("Return")
    time.sleep(0.3)
    game.keys("Return")
    wait_for("the Hall of Fame dialog to close", lambda: not game.find_dialog(HALL_OF_FAME))


def stop(game):
    """Ends the game as the desktop does (SIGTERM); it must end cleanly, not crash on the way."""
    print(game.stop(), end="")
    assert game.process.returncode == 0, f"the game ended with {game.process.returncode}"


# ---- the server

def start_hall(hall_bin, folder, port=None):
    os.makedirs(folder, exist_ok=True)
    return Hall(hall_bin, Database("sqlite", folder), folder, args=["--workers", "1"],
                config=HALL_CONFIG, port=port).start()


def verified_best(hall, name, timeout=60):
    """The player's verified best normal round, once the server has one."""
    path = "/api/v1/players/" + urllib.parse.quote(name, safe="")

    def best():
        status, _, data = hall.json("GET", path)
        assert status == 200, (status, data)
        return data["normal"]
    return wait_for(f"{name}'s round to be verified on the server", best, timeout)


class FakeHall:
    """A server at the real one's address that answers every request badly: 500 with an
    error page, garbage with a success status, or very late. It counts what it was asked."""

    def __init__(self, port, mode):
        self.requests = []
        fake = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def _answer(self):
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(min(length, 4 << 20))
                fake.requests.append((self.command, self.path, len(body)))
                if mode == "slow":
                    # Answers nothing for longer than a player waits.
                    time.sleep(8)
                    status, data = 503, b""
                elif mode == "500":
                    status, data = 500, b"<html><body>Internal Server Error</body></html>"
                else:
                    # What a captive portal or a broken proxy sends: not the API's JSON.
                    status = 202 if self.path.startswith("/api/v1/rounds") else 201
                    data = b'{"id": \x00\xff<html>\n' + bytes(range(256)) * 4
                self.send_response(status)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            do_GET = do_POST = do_PUT = _answer

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def sent_rounds(self):
        return [r for r in self.requests if r[0] == "POST" and r[1].startswith("/api/v1/rounds")]

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


# ---- the cases

def case_round(build_bin, hall_bin, root):
    from screen_reader_test import Bus
    from world_hall_test import WorldDialog, settled, watch_to_the_end
    bus = Bus()
    hall = start_hall(hall_bin, os.path.join(root, "hall"))
    player = Player(os.path.join(root, "player"))
    game = player.start(build_bin)
    # The offline case's watch, shown here to see the game's connections when there are some.
    watch = SocketWatch(game.process.pid)
    try:
        app = bus.wait("the game on the accessibility bus", lambda: bus.application(game.process.pid))
        opt_in(game, f"http://127.0.0.1:{hall.port}", "Ann Online")
        settings = player.online()
        print(f"online.conf: server {settings.get('server')!r}, send {settings.get('send')!r}, "
              f"name {settings.get('name')!r}, token {'set' if settings.get('token') else 'none'}")
        assert settings.get("send") == "true" and settings.get("name") == "Ann Online", settings
        assert len(settings.get("token", "")) >= 16, "a random install token is kept on opting in"
        time.sleep(TICKET_WAIT)
        play_to_game_over(game)
        best = verified_best(hall, "Ann Online")
        wait_for("the outbox to empty", lambda: not player.waiting())
        watch.stop()
        score = player.best_score()
        print(f"round test: the game's table holds {score}; the server verified {best}")
        assert best["score"] == score and best["rank"] == 1, (best, score)
        from screen_reader_test import find
        news = bus.wait("the verdict on the window", lambda: find(app, "label", "World rank 1"), timeout=30)
        windows = game.desktop._xdotool("search", "--all", "--onlyvisible", "--pid",
                                        str(game.process.pid)).split()
        print(f"round test: the window says {news.get_name()!r}; the game's windows: {len(windows)}")
        assert windows == [str(game.window)], "no box stops play to say it"

        # The world table lists the round with its rank, and its row plays it again.
        dialog = WorldDialog(bus, app, game)
        row = (1, "Ann Online", best["score"], best["level"])
        bus.wait("the round in the world table",
                 settled(lambda: [r[:4] for r in dialog.rows()] == [row]), timeout=20)
        own = f"Your best: rank 1 with {best['score']:,} points."
        dialog.wait_line("the player's own best", own)
        print(f"round test: the World Hall of Fame lists {row} and says {own!r}")
        game.keys("Home", "Return")
        wait_for("the dialog to close for the replay", lambda: not game.find_dialog(WORLD))
        watch_to_the_end(bus, app, game, best)
    finally:
        watch.stop()
        hall.stop()
        stop(game)
    to_hall = [seen for seen in watch.seen if f":{hall.port:04X} " in seen + " "]
    print(f"round test: the game's connections to the server, as the socket watch saw them: {to_hall}")
    assert to_hall, watch.seen
    assert token_kept_secret(player, settings["token"])


def token_kept_secret(player, token):
    """The install token is in online.conf alone: not in the game's settings store, whose
    keys every replay copies, nor in a replay."""
    for folder in (player.config_home, player.data_home):
        for path in glob.glob(os.path.join(folder, "**", "*"), recursive=True):
            if os.path.isfile(path) and not path.endswith("online.conf"):
                with open(path, "rb") as f:
                    assert token.encode() not in f.read(), f"the install token is in {path}"
    return True


def case_outbox(build_bin, hall_bin, root):
    folder = os.path.join(root, "hall")
    hall = start_hall(hall_bin, folder)
    port = hall.port
    player = Player(os.path.join(root, "player"))
    name = "Train Rider"

    game = player.start(build_bin)
    try:
        opt_in(game, f"http://127.0.0.1:{port}", name)
        time.sleep(TICKET_WAIT)
        game.desktop.focus(game.window)
        _, field = game.play_field()
        # The server goes away once the round has started on its ticket.
        stopped = threading.Timer(2.0, hall.stop)
        stopped.start()
        catch_one_and_lose(game, field)
        stopped.join()
        close_hall_of_fame(game, "Ann")
        waiting = wait_for("the round in the outbox", player.waiting)
        time.sleep(3)  # sending fails meanwhile: nothing is refused, nothing lost
        assert player.waiting() == waiting, player.waiting()
        assert game.process.poll() is None
    finally:
        hall.stop()
        stop(game)
    with open(waiting[0], "rb") as f:
        kept = f.read()
    print(f"outbox test: the round waits offline as {os.path.basename(waiting[0])} ({len(kept)} bytes)")
    assert kept.startswith(b"# Skerrow 2 replay") and b"# ticket: " in kept

    # The back-off's first delay, short for the test: a retry comes within a second.
    os.environ["SKERROW_HALL_RETRY_MS"] = "300"
    for mode in ("500", "garbage"):
        fake = FakeHall(port, mode)
        game = player.start(build_bin)
        try:
            # Sent at start, then again after the first delay of the back-off.
            wait_for(f"the game to send the round twice to the server answering {mode}",
                     lambda: len(fake.sent_rounds()) >= 2, timeout=60)
            assert game.process.poll() is None, f"the game ended on a server answering {mode}"
            assert player.waiting() == waiting, (mode, player.waiting())
            with open(waiting[0], "rb") as f:
                assert f.read() == kept, "the waiting round changed"
        finally:
            fake.stop()
            stop(game)
        print(f"outbox test: a server answering {mode}: asked {len(fake.requests)} times "
              f"({len(fake.sent_rounds())} rounds sent); the round still waits")

    hall = start_hall(hall_bin, folder, port=port)
    game = player.start(build_bin)
    try:
        best = verified_best(hall, name)
        wait_for("the outbox to empty", lambda: not player.waiting())
    finally:
        hall.stop()
        stop(game)
    score = player.best_score()
    print(f"outbox test: sent after the restart and verified: {best}; the game's table holds {score}")
    assert best["score"] == score, (best, score)


def case_taken_name(build_bin, hall_bin, root):
    from screen_reader_test import Bus, find, walk
    bus = Bus()
    hall = start_hall(hall_bin, os.path.join(root, "hall"))
    # Another install owns the name; the game asks in another letter case.
    status, _, answer = hall.json("POST", "/api/v1/names", json.dumps({"name": "Bob"}),
                                  {"Authorization": "Bearer another-install-token-0001",
                                   "Content-Type": "application/json"})
    assert status == 200, (status, answer)
    player = Player(os.path.join(root, "player"))
    game = player.start(build_bin)
    slow = FakeHall(0, "slow")
    try:
        app = bus.wait("the game on the accessibility bus", lambda: bus.application(game.process.pid))

        # A server slow to answer: the dialog says it is checking and goes on taking keys;
        # Escape leaves it at once, keeping nothing.
        open_online_dialog(game)
        dialog = bus.wait("the dialog on the bus", lambda: find(app, "dialog", ONLINE))
        problem = find(dialog, "label", "Problem")
        fill_online_dialog(game, f"http://127.0.0.1:{slow.server.server_address[1]}", "Dora", send=True)
        said = bus.wait("the dialog to say it is checking",
                        lambda: problem.get_description() == "Checking..." and problem.get_description())
        asked = time.monotonic()
        game.keys("Escape")
        wait_for("the dialog to close while the server is asked", lambda: not game.find_dialog(ONLINE))
        print(f"taken name test: a slow server: the dialog says {said!r}; Escape closed it after "
              f"{time.monotonic() - asked:.1f} s, the server asked {len(slow.requests)} time(s)")
        assert time.monotonic() - asked < 5, "the dialog waited for the server"
        assert player.online().get("send") != "true", "a cancelled choice is not kept"

        dialog_window = open_online_dialog(game)
        defunct = bus.Atspi.StateType.DEFUNCT
        dialog = bus.wait("the dialog on the bus", lambda: next(
            (node for node, _ in walk(app) if (node.get_role_name(), node.get_name()) == ("dialog", ONLINE)
             and not node.get_state_set().contains(defunct)), None))
        fields = [(n.get_role_name(), n.get_name()) for n, _ in walk(dialog)
                  if n.get_role_name() in ("text", "check box", "push button")]
        print(f"taken name test: the dialog's fields as a reader meets them: {fields}")
        for field in (("text", "Server address"), ("check box", "Send my rounds"),
                      ("text", "Your name online"), ("push button", "OK"), ("push button", "Cancel")):
            assert field in fields, (field, fields)

        # Nothing listens here: the name cannot be asked about.
        with socket.socket() as closed:
            closed.bind(("127.0.0.1", 0))
            nobody = closed.getsockname()[1]
        problem = find(dialog, "label", "Problem")
        game.keys("alt+s")  # Send my rounds, by its key
        for address, name, says in (
                # Plain HTTP to another machine: the rule, before any server is asked.
                ("http://192.0.2.1:8480", "BOB", "The address must begin with https://"),
                (f"http://127.0.0.1:{nobody}", "BOB", "The server cannot be reached"),
                (f"http://127.0.0.1:{hall.port}", "BOB", TAKEN)):
            game.keys("alt+a", "ctrl+a", "BackSpace")
            game.desktop.type(address)
            game.keys("alt+n", "ctrl+a", "BackSpace")
            game.desktop.type(name)
            game.keys("Return")
            said = bus.wait(f"the dialog to say {says!r}",
                            lambda: (problem.get_description() or "").startswith(says)
                            and problem.get_description())
            print(f"taken name test: {address} and {name!r}: the dialog says {said!r}")
            assert game.find_dialog(ONLINE) == dialog_window, "the dialog stays open"
            assert player.online().get("send") != "true", "nothing is kept yet"

        # The name field has the focus again, its text chosen: type over it.
        game.desktop.type("Cleo")
        game.keys("Return")
        wait_for("the dialog to close", lambda: not game.find_dialog(ONLINE))
    finally:
        slow.stop()
        hall.stop()
        stop(game)
    settings = player.online()
    print(f"taken name test: kept {settings.get('name')!r}, send {settings.get('send')!r}")
    assert settings.get("name") == "Cleo" and settings.get("send") == "true", settings


class SocketWatch:
    """Samples the game's open file descriptors for inet sockets while it runs."""

    def __init__(self, pid):
        self.pid, self.seen, self.samples = pid, set(), 0
        self.running = True
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _inet_inodes(self):
        inodes = {}
        for kind in ("tcp", "tcp6", "udp", "udp6", "raw", "raw6"):
            try:
                with open(f"/proc/{self.pid}/net/{kind}") as f:
                    for line in f.readlines()[1:]:
                        fields = line.split()
                        inodes[fields[9]] = f"{kind} {fields[1]} -> {fields[2]}"
            except OSError:
                pass
        return inodes

    def _watch(self):
        while self.running:
            try:
                links = [os.readlink(os.path.join(f"/proc/{self.pid}/fd", fd))
                         for fd in os.listdir(f"/proc/{self.pid}/fd")]
            except OSError:
                links = []  # an fd closed between listing and reading
            sockets = {m.group(1) for m in (re.fullmatch(r"socket:\[(\d+)\]", l) for l in links) if m}
            if sockets:
                inet = self._inet_inodes()
                self.seen |= {inet[s] for s in sockets if s in inet}
            self.samples += 1
            time.sleep(0.02)

    def stop(self):
        self.running = False
        self.thread.join()


def case_offline(build_bin, hall_bin, root):
    # Where a server would be: anything that connects is queued here.
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    address = f"http://127.0.0.1:{listener.getsockname()[1]}"
    player = Player(os.path.join(root, "player"))
    for chosen in (None, address):
        game = player.start(build_bin)
        watch = SocketWatch(game.process.pid)
        try:
            if chosen:
                # An address and a name, the box left unticked: nothing is asked of it.
                opt_in(game, chosen, "Quiet Player", send=False)
                settings = player.online()
                assert settings.get("server") == chosen and settings.get("send") != "true", settings
            else:
                open_online_dialog(game)
                game.keys("Escape")
                wait_for("the dialog to close", lambda: not game.find_dialog(ONLINE))
            # Not taking part, the world table only says how to take part, also with an
            # address chosen: nothing is asked of any server.
            game.keys("alt+g", "o")
            wait_for("the World Hall of Fame", lambda: game.find_dialog(WORLD))
            time.sleep(0.5)
            game.keys("Escape")
            wait_for("the World Hall of Fame to close", lambda: not game.find_dialog(WORLD))
            play_to_game_over(game)
            game.keys("alt+g", "h")
            wait_for("the Hall of Fame from the menu", lambda: game.find_dialog(HALL_OF_FAME))
            game.keys("Escape")
            wait_for("the Hall of Fame to close", lambda: not game.find_dialog(HALL_OF_FAME))
            open_online_dialog(game)
            game.keys("Escape")
            wait_for("the dialog to close", lambda: not game.find_dialog(ONLINE))
            time.sleep(1)
        finally:
            watch.stop()
            stop(game)
        connected, _, _ = select.select([listener], [], [], 0)
        what = "an address chosen, the box unticked" if chosen else "the default"
        print(f"offline test ({what}): {watch.samples} samples of the game's descriptors, "
              f"inet sockets {sorted(watch.seen) or 'none'}; the address "
              f"{'was connected to' if connected else 'was never connected to'}")
        assert not watch.seen, watch.seen
        assert not connected, "the game connected to the address while not taking part"
        assert not player.waiting(), "nothing is kept for sending"
    listener.close()


# The cases that read the dialogs over AT-SPI.
READ_ALOUD = ("round", "taken_name")
CASES = {"round": case_round, "outbox": case_outbox, "taken_name": case_taken_name,
         "offline": case_offline}


def in_session(build_bin, hall_bin, case):
    if case in READ_ALOUD:
        os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        os.environ["QT_ACCESSIBILITY"] = "1"
    with TempFolder() as root:
        CASES[case](build_bin, hall_bin, root)
    print(f"online test {case}: passed")


def main():
    build_bin, hall_bin, case = sys.argv[1:4]
    require_desktop()
    if case in READ_ALOUD:
        # The dialogs' words are read as a screen reader reads them, on an AT-SPI bus of
        # the test's own.
        try:
            subprocess.run([SYSTEM_PYTHON, "-c", "import pyatspi"], check=True, capture_output=True)
        except (OSError, subprocess.CalledProcessError):
            print("skipped: needs python3-pyatspi (tools/install-deps test)")
            sys.exit(SKIP)
        done = subprocess.run(["dbus-run-session", "--", SYSTEM_PYTHON, __file__, "--in-session",
                               build_bin, hall_bin, case])
        sys.exit(done.returncode)
    in_session(build_bin, hall_bin, case)


if __name__ == "__main__":
    if sys.argv[1] == "--in-session":
        in_session(*sys.argv[2:5])
    else:
        main()
