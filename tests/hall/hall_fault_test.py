#!/usr/bin/env python3
"""skerrow-hall under faults, on the backend named on the command line: killed while rounds
arrive, a worker killed in the middle of a verification, and on PostgreSQL the database
restarted under load (and under a name's claim and a player's look-up) and two servers
behind one nginx with two worker processes sharing one database. Every round that got 202 must end verified, exactly once. Loopback only; every
wait is bounded.

usage: hall_fault_test.py SKERROW_HALL HALL_FIXTURE sqlite|postgresql"""

import collections
import concurrent.futures
import json
import os
import re
import signal
import subprocess
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hallharness import Database, Hall, TempFolder, wait_for  # noqa: E402
from hallnginx import Nginx  # noqa: E402

HALL, FIXTURE, BACKEND = sys.argv[1:4]
LATER = 3 * 3600
NO_LIMITS = "writes-per-minute = 0\nreads-per-minute = 0\n"


def make_rounds(hall, folder, count, prefix):
    """COUNT faithful rounds on fresh tickets of HALL, each by its own player (another ticket
    for a seed on which the fixture's player scores nothing)."""
    rounds = {}
    for _ in range(10):
        lines = []
        for i in range(count):
            if i not in rounds:
                ticket = hall.ticket()
                lines.append(f"{ticket['seed']}\t{ticket['ticket']}\t{prefix}{i}\t0\t"
                             f"{os.path.join(folder, f'{prefix}-{i}.sim')}\n")
        if not lines:
            break
        out = subprocess.run([FIXTURE], input="".join(lines), capture_output=True, text=True,
                             timeout=600, check=True)
        for row in out.stdout.splitlines():
            path, first = row.split()[:2]
            if first != "none":
                i = int(path.rsplit("-", 1)[1].split(".")[0])
                with open(path, "rb") as f:
                    rounds[i] = (f.read(), f"install-token-{prefix}-{i:06d}")
    assert len(rounds) == count
    return [rounds[i] for i in range(count)]


def all_verified(hall, ids, timeout=180):
    def done():
        for round_id in ids:
            status, _, data = hall.json("GET", f"/api/v1/rounds/{round_id}")
            if status != 200 or data["status"] == "queued":
                return False
            assert data["status"] == "verified", data
        return True
    wait_for(done, timeout, f"{len(ids)} rounds to be verified")


class HallFaultTest(unittest.TestCase):
    def setUp(self):
        self.tmp = TempFolder()
        self.folder = self.tmp.__enter__()
        self.db = Database(BACKEND, self.folder)
        self.processes = []

    def tearDown(self):
        for process in self.processes:
            process.kill()
        self.db.close()
        self.tmp.__exit__(None, None, None)

    def hall(self, name, args=(), worker=False):
        hall = Hall(HALL, self.db, self.folder, args=list(args), config=NO_LIMITS, name=name)
        self.processes.append(hall)
        return hall.start(worker=worker)

    def test_killed_while_100_rounds_arrive_loses_no_accepted_round(self):
        hall = self.hall("first", ["--workers", "1"])
        rounds = make_rounds(hall, self.folder, 100, "kill")
        hall.set_clock_offset(LATER)
        accepted, lock = [], threading.Lock()

        def send(item):
            replay, token = item
            try:
                status, _, data = hall.submit(replay, token)
            except OSError:
                return
            if status == 202:
                with lock:
                    accepted.append(data["id"])

        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            futures = [pool.submit(send, r) for r in rounds]
            wait_for(lambda: len(accepted) >= 30, 120, "30 rounds accepted")
            hall.kill(signal.SIGKILL)
            concurrent.futures.wait(futures, timeout=120)
        self.assertLess(len(accepted), 100, "the server was killed after every round had arrived")
        again = Hall(HALL, self.db, self.folder, args=["--workers", "2"], config=NO_LIMITS, name="second",
                     port=hall.port)
        self.processes.append(again)
        again.start()
        all_verified(again, accepted)
        stored = {int(r[0]) for r in self.db.query("SELECT id FROM rounds")}
        self.assertTrue(set(accepted) <= stored)

    def test_a_killed_workers_round_is_verified_by_another_once_its_lease_ends(self):
        server = self.hall("server", ["--workers", "0"])
        (replay, token), = make_rounds(server, self.folder, 1, "lease")
        server.set_clock_offset(LATER)
        stuck = self.hall("stuck", ["--lease", "2", "--test-hold-after-claim-ms", "600000"], worker=True)
        status, _, data = server.submit(replay, token)
        self.assertEqual(status, 202, data)
        wait_for(lambda: self.db.query(f"SELECT attempts FROM rounds WHERE id = {data['id']}") == [("1",)],
                 30, "the first worker to take the round")
        stuck.kill(signal.SIGKILL)
        self.assertEqual(server.json("GET", f"/api/v1/rounds/{data['id']}")[2]["status"], "queued")
        self.hall("rescuer", ["--lease", "2"], worker=True)
        self.assertEqual(server.wait_verdict(data["id"], timeout=60)["status"], "verified")
        self.assertEqual(self.db.query(f"SELECT attempts, lease_owner FROM rounds WHERE id = {data['id']}"),
                         [("2", "")])

    @unittest.skipUnless(BACKEND == "postgresql", "PostgreSQL only")
    def test_postgresql_restarted_under_load_loses_no_accepted_round(self):
        hall = self.hall("server", ["--workers", "1"])
        rounds = make_rounds(hall, self.folder, 60, "restart")
        hall.set_clock_offset(LATER)
        accepted, refused = [], 0
        restarted = False
        for i, (replay, token) in enumerate(rounds):
            if i == 20:
                self.db.pg.stop("fast")
                threading.Timer(1.5, self.db.pg.start).start()
                restarted = True
            deadline = time.monotonic() + 60
            while True:
                status, _, data = hall.submit(replay, token)
                if status == 202:
                    accepted.append(data["id"])
                    break
                if status == 409:  # filed by an attempt whose answer the restart cut off
                    break
                self.assertEqual(status, 503, data)
                refused += 1
                self.assertLess(time.monotonic(), deadline, "the server never reconnected")
                time.sleep(0.2)
        self.assertTrue(restarted)
        self.assertGreaterEqual(len(accepted), 55)
        all_verified(hall, accepted)
        print(f"PostgreSQL restarted under load: {len(accepted)} rounds accepted, "
              f"{refused} answers 503 while it was down", file=sys.stderr)

    @unittest.skipUnless(BACKEND == "postgresql", "PostgreSQL only")
    def test_name_claims_and_standings_wait_out_a_database_restart(self):
        hall = self.hall("names", ["--workers", "1"])
        claim = ("POST", "/api/v1/names", b'{"name": "Ida"}', {"Authorization": "Bearer install-token-of-ida-1"})
        self.assertEqual(hall.json(*claim)[0], 200)
        self.db.pg.stop("fast")
        try:
            # Down: a claim and a look-up are told to come back, never that the name is
            # free or unknown.
            for request in (claim, ("GET", "/api/v1/players/Ida")):
                with self.subTest(request[1]):
                    status, headers, data = hall.json(*request)
                    self.assertEqual((status, data["error"]["code"]), (503, "database_unavailable"), data)
                    self.assertEqual(headers.get("Retry-After"), "5")
        finally:
            self.db.pg.start()
        # Up again: the first request after the restart connects again and is answered.
        self.assertEqual(hall.json(*claim)[::2], (200, {"name": "Ida", "status": "yours"}))
        self.assertEqual(hall.json("GET", "/api/v1/players/ida")[::2], (200, {"name": "Ida", "normal": None, "granny": None}))

    @unittest.skipUnless(BACKEND == "postgresql", "PostgreSQL only")
    def test_two_servers_and_two_workers_behind_nginx_verify_each_round_once(self):
        started = time.monotonic()
        servers = [self.hall(f"server{i}", ["--workers", "0", "--trust-proxy"]) for i in range(2)]
        # The shipped site with both servers as its upstream. Its limits per address would
        # refuse one client's 40 rounds at once: the nginx test shows them, here they are wide.
        front = Nginx([server.port for server in servers],
                      replacements=[("rate=20r/s", "rate=1000r/s"), ("rate=2r/s", "rate=1000r/s")])
        self.processes.append(front)
        rounds = make_rounds(front, self.folder, 40, "pair")
        servers[0].set_clock_offset(LATER)
        workers = [self.hall(f"worker{i}", ["--workers", "2"], worker=True) for i in range(2)]

        def send(item):
            replay, token = item
            status, _, body = front.request("POST", "/api/v1/rounds", replay, {"Authorization": f"Bearer {token}"})
            return status, body

        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            answers = list(pool.map(send, rounds))
        refused = [(status, body[:200]) for status, body in answers if status != 202]
        self.assertEqual(refused, [], "rounds through nginx not accepted")
        accepted = [json.loads(body)["id"] for _, body in answers]
        self.assertEqual(len(set(accepted)), len(rounds))
        all_verified(front, accepted)
        self.assertEqual(self.db.query("SELECT COUNT(*) FROM rounds WHERE attempts <> 1"), [("0",)])
        per_worker = [re.findall(r"round (\d+) verified", worker.log_text()) for worker in workers]
        self.assertEqual(sorted(int(i) for ids in per_worker for i in ids), sorted(accepted))
        self.assertTrue(all(per_worker), "one worker did all the work")
        # nginx gave each round to one server only (a POST is never retried on the other),
        # and both servers had their share of the rounds and of the tickets.
        log = front.answers()
        shares = {}
        for path in ("/api/v1/tickets", "/api/v1/rounds"):
            upstreams = [upstream for upstream, _, request in log if request.startswith(f"POST {path} ")]
            self.assertTrue(all("," not in upstream for upstream in upstreams), upstreams)
            shares[path] = collections.Counter(upstreams)
            self.assertEqual(set(shares[path]), {f"127.0.0.1:{server.port}" for server in servers}, path)
        self.assertEqual(sum(shares["/api/v1/rounds"].values()), len(rounds))
        print(f"two servers behind nginx: {len(rounds)} rounds accepted and verified once in "
              f"{time.monotonic() - started:.1f} s; rounds per server "
              f"{sorted(shares['/api/v1/rounds'].values())}, tickets per server "
              f"{sorted(shares['/api/v1/tickets'].values())}, {len(log)} requests through nginx; "
              f"verified per worker {[len(ids) for ids in per_worker]}",
              file=sys.stderr)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
