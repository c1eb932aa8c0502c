"""Runs skerrow-hall for the tests: on a free loopback port, with a temporary data folder,
on SQLite or on a throwaway PostgreSQL 15 cluster of its own (run as an unprivileged user).
Every request goes to 127.0.0.1 and every wait is bounded."""

import http.client
import json
import os
import pwd
import shutil
import signal
import socket
import sqlite3
import subprocess
import tempfile
import time

PG_BIN = "/usr/lib/postgresql/15/bin"
PG_USER = "nobody"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out after {timeout} s waiting for {what}")


class Postgres:
    """A cluster in a temporary folder, listening on a loopback port, trusting local users."""

    def __init__(self, folder):
        self.folder = folder
        self.data = os.path.join(folder, "pgdata")
        self.port = free_port()
        entry = pwd.getpwnam(PG_USER)
        self.uid, self.gid = entry.pw_uid, entry.pw_gid
        # The cluster's user must reach its folder through the test's own.
        os.makedirs(folder, exist_ok=True)
        os.chmod(os.path.dirname(folder), 0o755)
        os.chmod(folder, 0o755)
        os.makedirs(self.data)
        os.chown(self.data, self.uid, self.gid)
        self._as_user([f"{PG_BIN}/initdb", "-D", self.data, "-U", "hall", "--auth=trust",
                       "--no-sync", "-E", "UTF8", "--locale=C.UTF-8"])
        with open(os.path.join(self.data, "postgresql.conf"), "a") as conf:
            conf.write(f"listen_addresses = '127.0.0.1'\nport = {self.port}\n"
                       f"unix_socket_directories = '{self.data}'\nfsync = on\n"
                       "max_connections = 60\n")
        self.start()

    def _as_user(self, command, **kwargs):
        return subprocess.run(["setpriv", f"--reuid={self.uid}", f"--regid={self.gid}", "--clear-groups"]
                              + command, check=True, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, timeout=120, cwd=self.data, **kwargs)

    def start(self):
        self._as_user([f"{PG_BIN}/pg_ctl", "-D", self.data, "-w", "-t", "60",
                       "-l", os.path.join(self.data, "log"), "start"])

    def stop(self, mode="fast"):
        self._as_user([f"{PG_BIN}/pg_ctl", "-D", self.data, "-w", "-t", "60", "-m", mode, "stop"])

    def url(self):
        return f"postgresql://hall@127.0.0.1:{self.port}/postgres"

    def query(self, sql):
        out = subprocess.run([f"{PG_BIN}/psql", "-h", "127.0.0.1", "-p", str(self.port), "-U", "hall",
                              "-d", "postgres", "-At", "-F", "\t", "-c", sql],
                             check=True, capture_output=True, text=True, timeout=60)
        return [tuple(line.split("\t")) for line in out.stdout.splitlines()]


class Database:
    """The backend a test runs on: 'sqlite' or 'postgresql'."""

    def __init__(self, kind, folder):
        self.kind = kind
        self.folder = folder
        self.pg = Postgres(os.path.join(folder, "pg")) if kind == "postgresql" else None
        self.sqlite_path = os.path.join(folder, "data", "skerrow-hall", "hall.sqlite")

    def url(self):
        return self.pg.url() if self.pg else self.sqlite_path

    def query(self, sql):
        if self.pg:
            return self.pg.query(sql)
        with sqlite3.connect(self.sqlite_path, timeout=30) as db:
            return [tuple("" if v is None else str(v) for v in row) for row in db.execute(sql)]

    def snapshot(self):
        """Every table's rows, as text: what a refused request must leave as it was."""
        tables = {}
        for table, order in (("players", "id"), ("rounds", "id"), ("best_rounds", "board, player_id"),
                             ("hall_schema", "version")):
            tables[table] = self.query(f"SELECT * FROM {table} ORDER BY {order}")
        return tables

    def close(self):
        if self.pg:
            try:
                self.pg.stop("immediate")
            except subprocess.SubprocessError:
                pass


class HallClient:
    """The API as the game uses it, each request on a connection of its own from connect()."""

    def connect(self, timeout):
        raise NotImplementedError

    def request(self, method, path, body=None, headers=None, timeout=30):
        conn = self.connect(timeout)
        try:
            conn.request(method, path, body=body, headers=headers or {})
            response = conn.getresponse()
            data = response.read()
            return response.status, dict(response.getheaders()), data
        finally:
            conn.close()

    def json(self, method, path, body=None, headers=None):
        status, headers, data = self.request(method, path, body, headers)
        return status, headers, (json.loads(data) if data else None)

    def ticket(self):
        status, _, data = self.json("POST", "/api/v1/tickets")
        assert status == 201, (status, data)
        return data

    def submit(self, replay, token):
        return self.json("POST", "/api/v1/rounds", replay, {"Authorization": f"Bearer {token}"})

    def wait_verdict(self, round_id, timeout=60):
        def done():
            status, _, data = self.json("GET", f"/api/v1/rounds/{round_id}")
            assert status == 200, (status, data)
            return data if data["status"] != "queued" else None
        return wait_for(done, timeout, f"round {round_id} to be judged")


class Hall(HallClient):
    """One skerrow-hall process, spoken to directly."""

    def __init__(self, binary, db, folder, args=(), config=None, name="hall", port=None):
        self.binary = binary
        self.db = db
        self.folder = folder
        self.port = port or free_port()
        self.name = name
        self.args = list(args)
        self.config = config
        self.clock_file = os.path.join(folder, "clock-offset")
        if not os.path.exists(self.clock_file):
            self.set_clock_offset(0)
        self.proc = None
        self.log_path = os.path.join(folder, f"{name}.log")

    def set_clock_offset(self, seconds):
        with open(self.clock_file, "w") as f:
            f.write(str(int(seconds * 1000)))

    def env(self):
        env = dict(os.environ)
        env["XDG_DATA_HOME"] = os.path.join(self.folder, "data")
        env["XDG_CONFIG_HOME"] = os.path.join(self.folder, "config")
        env.pop("JOURNAL_STREAM", None)
        return env

    def command(self, worker=False):
        command = [self.binary, "--database", self.db.url(), "--test-clock-offset-file", self.clock_file]
        if self.config is not None:
            path = os.path.join(self.folder, f"{self.name}.conf")
            with open(path, "w") as f:
                f.write(self.config)
            command += ["--config", path]
        if worker:
            command.append("--worker")
        else:
            command += ["--listen", f"127.0.0.1:{self.port}"]
        return command + self.args

    def start(self, worker=False):
        self.log = open(self.log_path, "ab")
        self.proc = subprocess.Popen(self.command(worker), env=self.env(), stdout=self.log, stderr=self.log)
        if not worker:
            wait_for(self._healthy, 30, f"{self.name} to answer")
        return self

    def _healthy(self):
        if self.proc.poll() is not None:
            raise AssertionError(f"{self.name} ended with {self.proc.returncode}:\n{self.log_text()}")
        try:
            status, _, _ = self.request("GET", "/api/v1/healthz")
            return status == 200
        except OSError:
            return False

    def log_text(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def kill(self, sig=signal.SIGKILL):
        if self.proc and self.proc.poll() is None:
            self.proc.send_signal(sig)
            self.proc.wait(timeout=30)
        if self.proc:
            self.log.close()

    def stop(self):
        self.kill(signal.SIGTERM)

    def connect(self, timeout):
        return http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)


class TempFolder:
    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="skerrow-hall-test-")
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)
