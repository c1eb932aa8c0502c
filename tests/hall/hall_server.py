"""A skerrow-hall of the tests' own: SQLite in a temporary folder, loopback only, its own
configuration (never /etc/skerrow-hall.conf), and a fixture that files verified rounds
straight into its database, as the workers would have recorded them."""

import json
import os
import random
import socket
import sqlite3
import subprocess
import tempfile
import time
import unicodedata
import urllib.request


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class HallServer:
    def __init__(self, binary, folder=None, extra=(), settings=""):
        self.folder = folder or tempfile.mkdtemp(prefix="skerrow-hall-test-")
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}"
        self.database = os.path.join(self.folder, "hall.sqlite")
        config = os.path.join(self.folder, "hall.conf")
        with open(config, "w", encoding="utf-8") as f:
            f.write("[General]\n" + settings)
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(self.folder, "data"),
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"), LANG="C.UTF-8")
        self.log = open(os.path.join(self.folder, "server.log"), "w+", encoding="utf-8")
        self.process = subprocess.Popen(
            [binary, "--config", config, "--listen", f"127.0.0.1:{self.port}",
             "--database", self.database, "--secret-file", os.path.join(self.folder, "secret"),
             "--workers", "1", *extra],
            stdout=self.log, stderr=subprocess.STDOUT, env=env)
        deadline = time.monotonic() + 30
        while True:
            try:
                self.get("/api/v1/healthz")
                break
            except OSError:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    self.log.seek(0)
                    raise RuntimeError("skerrow-hall did not start:\n" + self.log.read())
                time.sleep(0.1)

    def get(self, path, headers=None):
        request = urllib.request.Request(self.url + path, headers=headers or {})
        with urllib.request.urlopen(request, timeout=10) as response:
            return response.status, dict(response.headers), response.read()

    def top(self, board, limit=10):
        return json.loads(self.get(f"/api/v1/top?board={board}&limit={limit}")[2])

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()

    def file_verified_rounds(self, rounds):
        """ROUNDS: (name, board, score, level, start_level, length_ms) tuples. Each gets a
        player of its own (one token per name), a verified round and its place among the
        best rounds. Returns the rounds' ids."""
        now = int(time.time() * 1000)
        ids = []
        with sqlite3.connect(self.database, timeout=10) as db:
            for index, (name, board, score, level, start, length) in enumerate(rounds):
                key = unicodedata.normalize("NFC", name).casefold()
                player = db.execute("SELECT id FROM players WHERE name_key = ?", (key,)).fetchone()
                if player is None:
                    player = (db.execute(
                        "INSERT INTO players (name, name_key, token_hash, created_ms) VALUES (?, ?, ?, ?)",
                        (name, key, "%064x" % random.getrandbits(256), now)).lastrowid,)
                submitted = now - (len(rounds) - index) * 60_000
                seed = random.getrandbits(31)
                round_id = db.execute(
                    "INSERT INTO rounds (ticket_id, ticket, seed, ticket_issued_ms, submitted_ms, player_id,"
                    " replay, status, board, score, level, start_level, played_ms, finished_ms)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, 'verified', ?, ?, ?, ?, ?, ?)",
                    (f"fixture-{seed}-{index}", f"fixture-{seed}-{index}", seed, submitted - length - 1000,
                     submitted, player[0], f"# fixture round {index}\nseed {seed}\n".encode(), board, score,
                     level, start, length, submitted + 500)).lastrowid
                best = db.execute("SELECT score FROM best_rounds WHERE board = ? AND player_id = ?",
                                  (board, player[0])).fetchone()
                if best is None or best[0] < score:
                    db.execute("INSERT OR REPLACE INTO best_rounds (board, player_id, round_id, score, submitted_ms)"
                               " VALUES (?, ?, ?, ?, ?)", (board, player[0], round_id, score, submitted))
                ids.append(round_id)
        return ids
