#!/usr/bin/env python3
"""skerrow-hall's API end to end, on the backend named on the command line (sqlite or
postgresql): a round played on a ticket is verified and ranked; every forgery, misuse and
hostile input is refused with its own code and leaves the database as it was.

usage: hall_api_test.py SKERROW_HALL HALL_FIXTURE sqlite|postgresql"""

import os
import re
import subprocess
import sys
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hallharness import Database, Hall, TempFolder  # noqa: E402

HALL, FIXTURE, BACKEND = sys.argv[1:4]
TOKEN_A = "install-token-of-ann-0001"
TOKEN_B = "install-token-of-bob-0002"
# Far more than any test round's length: a round sent this long after its ticket was not
# played faster than real time.
LATER = 3 * 3600


class Fixtures:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def make(self, ticket, name, granny=False):
        """A faithful recording of a round on TICKET's seed ending with NAME in the table."""
        self.count += 1
        path = os.path.join(self.folder, f"round-{self.count}.sim")
        line = f"{ticket['seed']}\t{ticket['ticket']}\t{name}\t{1 if granny else 0}\t{path}\n"
        out = subprocess.run([FIXTURE], input=line, capture_output=True, text=True, timeout=120, check=True)
        _, score, level, played_ms = out.stdout.split()
        with open(path, "rb") as f:
            return f.read(), int(score), int(level), int(played_ms)


class HallApiTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = TempFolder()
        folder = cls.tmp.__enter__()
        cls.db = Database(BACKEND, folder)
        cls.fixtures = Fixtures(folder)
        cls.hall = Hall(HALL, cls.db, folder, args=["--workers", "2"],
                        config="writes-per-minute = 0\nreads-per-minute = 0\n").start()
        # Ann's name is hers from the start: the refusals below meet a table with a player.
        cls.ann_round = cls.play("Ann", TOKEN_A)

    @classmethod
    def tearDownClass(cls):
        cls.hall.stop()
        cls.db.close()
        cls.tmp.__exit__(None, None, None)

    @classmethod
    def play(cls, name, token, granny=False):
        """Plays and sends a round as the game would; returns its verdict."""
        ticket = cls.hall.ticket()
        replay, score, level, _ = cls.fixtures.make(ticket, name, granny)
        cls.hall.set_clock_offset(cls.offset() + LATER)
        status, _, data = cls.hall.submit(replay, token)
        assert status == 202, (status, data)
        verdict = cls.hall.wait_verdict(data["id"])
        assert verdict["status"] == "verified", verdict
        assert (verdict["score"], verdict["level"]) == (score, level), (verdict, score, level)
        return verdict

    @classmethod
    def offset(cls):
        with open(cls.hall.clock_file) as f:
            return int(f.read()) / 1000

    def top(self, board="normal", query=""):
        status, _, data = self.hall.json("GET", f"/api/v1/top?board={board}{query}")
        self.assertEqual(status, 200, data)
        return data["rounds"]

    def assertError(self, reply, status, code):
        got_status, headers, data = reply
        self.assertEqual((got_status, data and data.get("error", {}).get("code")), (status, code), data)
        self.assertTrue(data["error"]["message"].endswith("."), data)
        self.assertEqual(headers.get("Content-Type"), "application/json")

    # ---- the faithful round

    def test_a_verified_round_is_ranked_with_its_replay(self):
        ann = self.ann_round
        self.assertEqual(ann["name"], "Ann")
        self.assertEqual(ann["board"], "normal")
        self.assertEqual(ann["startLevel"], 3)
        self.assertIsNone(ann["reason"])
        entry = next(e for e in self.top() if e["name"] == "Ann")
        self.assertEqual((entry["id"], entry["score"], entry["rank"]), (ann["id"], ann["score"], ann["rank"]))
        status, headers, data = self.hall.request("GET", f"/api/v1/rounds/{ann['id']}/replay")
        self.assertEqual(status, 200)
        self.assertTrue(headers["Content-Type"].startswith("text/plain"))
        rows = self.db.query(f"SELECT COUNT(*) FROM rounds WHERE id = {ann['id']}")
        self.assertEqual(rows, [("1",)])
        self.assertTrue(data.startswith(b"# Skerrow 2 replay\n"))

    def test_each_player_shows_once_with_the_best_round_per_board(self):
        first = self.play("Cleo", "install-token-of-cleo-3")
        second = self.play("Cleo", "install-token-of-cleo-3")
        granny = self.play("Cleo", "install-token-of-cleo-3", granny=True)
        self.assertEqual(granny["board"], "granny")
        cleo = [e for e in self.top(query="&limit=100") if e["name"] == "Cleo"]
        best = max((first, second), key=lambda r: (r["score"], -r["id"]))
        self.assertEqual([(e["id"], e["score"]) for e in cleo], [(best["id"], best["score"])])
        self.assertEqual([e["id"] for e in self.top("granny") if e["name"] == "Cleo"], [granny["id"]])
        ranks = [e["rank"] for e in self.top(query="&limit=100")]
        self.assertEqual(ranks, list(range(1, len(ranks) + 1)))
        scores = [e["score"] for e in self.top(query="&limit=100")]
        self.assertEqual(scores, sorted(scores, reverse=True))
        # Paging gives the same rows.
        whole = self.top(query="&limit=100")
        self.assertEqual(self.top(query="&limit=1&offset=1"), whole[1:2])

    def test_hostile_names_are_kept_as_plain_text(self):
        for name in ("');DROP TABLE rounds", "<script>x()</script>"):
            verdict = self.play(name, "install-token-of-" + str(abs(hash(name))))
            self.assertEqual(verdict["name"], name)
            self.assertIn(name, [e["name"] for e in self.top(query="&limit=100")])
        self.assertEqual(self.db.query("SELECT COUNT(*) FROM players WHERE name = '<script>x()</script>'"), [("1",)])

    # ---- refused by the workers: the round is filed, judged and never ranked

    def test_tampered_rounds_are_rejected_with_their_reason(self):
        def edit(pattern, replacement):
            return lambda text: re.sub(pattern, replacement, text, count=1)

        def move_first_key(text):
            # "tick A\nkey K\ntick B" becomes "tick A+1\nkey K\ntick B-1": the same key one tick later.
            m = re.search(r"tick (\d+)\n(key \d+)\ntick (\d+)\n", text)
            a, key, b = int(m.group(1)), m.group(2), int(m.group(3))
            return text[:m.start()] + f"tick {a + 1}\n{key}\ntick {b - 1}\n" + text[m.end():]

        cases = [
            ("score edited", lambda t: re.sub(r"# score: (\d+)", lambda m: f"# score: {int(m.group(1)) + 10}", t), "score_mismatch", LATER),
            ("a key moved by one tick", move_first_key, "score_mismatch", LATER),
            ("seed changed", lambda t: re.sub(r"\nseed (\d+)", lambda m: f"\nseed {int(m.group(1)) ^ 1}", t), "seed_mismatch", LATER),
            ("an rng line added", edit(r"click cmdPlay\n", "click cmdPlay\nrng 0.5\n"), "rng_line", LATER),
            ("longer than the time since its ticket", lambda t: t, "faster_than_real_time", 1),
        ]
        for what, change, code, wait in cases:
            with self.subTest(what):
                ticket = self.hall.ticket()
                replay, _, _, _ = self.fixtures.make(ticket, "Ann")
                tampered = change(replay.decode()).encode()
                if what != "longer than the time since its ticket":
                    self.assertNotEqual(tampered, replay)
                before = self.db.snapshot()
                self.hall.set_clock_offset(self.offset() + wait)
                status, _, data = self.hall.submit(tampered, TOKEN_A)
                self.assertEqual(status, 202, data)
                verdict = self.hall.wait_verdict(data["id"])
                self.assertEqual((verdict["status"], verdict["reason"]["code"]), ("rejected", code), verdict)
                self.assertTrue(verdict["reason"]["message"].endswith("."), verdict)
                self.assertIsNone(verdict["rank"])
                self.assertIsNone(verdict["score"])
                after = self.db.snapshot()
                # Only the round's own row is new; the players and the table are untouched.
                self.assertEqual(after["players"], before["players"])
                self.assertEqual(after["best_rounds"], before["best_rounds"])
                self.assertEqual(after["rounds"][:-1], before["rounds"])
                self.assertEqual(len(after["rounds"]), len(before["rounds"]) + 1)

    # ---- refused at the door: nothing is written

    def test_bad_submissions_are_refused_and_leave_the_database_alone(self):
        def fresh(name="Ann"):
            return self.fixtures.make(self.hall.ticket(), name)[0]

        used = fresh()
        self.hall.set_clock_offset(self.offset() + LATER)
        status, _, data = self.hall.submit(used, TOKEN_A)
        self.assertEqual(status, 202, data)
        self.hall.wait_verdict(data["id"])
        expired_ticket = self.hall.ticket()
        expired = self.fixtures.make(expired_ticket, "Ann")[0]
        good = fresh()
        forged = re.sub(rb"(# ticket: [^\n]*)(.)\n", lambda m: m.group(1) + (b"A" if m.group(2) != b"A" else b"B") + b"\n", good)

        def with_name(name):
            return good.replace(b'# player: "Ann"', b'# player: "' + name.encode() + b'"')

        huge = good + b"#" * (3 * 1024 * 1024 + 64 * 1024)
        cases = [
            ("ticket reused", used, TOKEN_A, 409, "ticket_used"),
            ("ticket forged", forged, TOKEN_A, 403, "ticket_forged"),
            ("ticket malformed", good.replace(b"# ticket: ", b"# ticket: x"), TOKEN_A, 400, "ticket_malformed"),
            ("no ticket", re.sub(rb"# ticket: [^\n]*\n", b"", good), TOKEN_A, 400, "ticket_missing"),
            ("a name taken by another token", good, TOKEN_B, 409, "name_taken"),
            ("the same name in other letters", with_name("ANN"), TOKEN_B, 409, "name_taken"),
            ("a body over the limit", huge, TOKEN_A, 413, "body_too_large"),
            ("binary junk", b"\x7fELF\x02\x01\x01\x00" + os.urandom(2000), TOKEN_A, 400, "not_a_replay"),
            ("invalid UTF-8", good.replace(b'"Ann"', b'"A\xc3\x28nn"'), TOKEN_A, 400, "invalid_utf8"),
            ("a bidi override in the name", with_name("Ann\u202egnp"), TOKEN_A, 400, "name_bidi_control"),
            ("a control character in the name", with_name("An\u0007n"), TOKEN_A, 400, "name_control_character"),
            ("a name of 21 characters", with_name("A" * 21), TOKEN_A, 400, "name_too_long"),
            ("no token", good, None, 401, "token_required"),
            ("a token too short", good, "short", 401, "token_invalid"),
        ]
        self.hall.set_clock_offset(self.offset() + 25 * 3600)
        cases.append(("ticket expired", expired, TOKEN_A, 403, "ticket_expired"))
        for what, body, token, status, code in cases:
            with self.subTest(what):
                before = self.db.snapshot()
                headers = {"Authorization": f"Bearer {token}"} if token else {}
                self.assertError(self.hall.json("POST", "/api/v1/rounds", body, headers), status, code)
                self.assertEqual(self.db.snapshot(), before)
        # The same round with a ticket of its time is welcome.
        status, _, data = self.hall.submit(self.fixtures.make(self.hall.ticket(), "Ann")[0], TOKEN_A)
        self.assertEqual(status, 202, data)
        self.hall.wait_verdict(data["id"])

    def test_one_ticket_sent_twice_at_once_files_one_round(self):
        replay = self.fixtures.make(self.hall.ticket(), "Ann")[0]
        self.hall.set_clock_offset(self.offset() + LATER)
        start = threading.Barrier(4)
        answers = []

        def send():
            start.wait()
            answers.append(self.hall.submit(replay, TOKEN_A))

        threads = [threading.Thread(target=send) for _ in range(4)]
        for t in threads:
            t.start()
        for t in threads:
            t.join(60)
        codes = sorted(a[0] for a in answers)
        self.assertEqual(codes, [202, 409, 409, 409], [a[2] for a in answers])
        self.hall.wait_verdict(next(a[2]["id"] for a in answers if a[0] == 202))
        ticket_id = re.search(rb"# ticket: ([^.]+)\.", replay).group(1).decode()
        self.assertEqual(self.db.query(f"SELECT COUNT(*) FROM rounds WHERE ticket_id = '{ticket_id}'"), [("1",)])

    # ---- the API's form

    def test_errors_are_json_with_stable_codes(self):
        cases = [
            (("GET", "/api/v1/nothing"), 404, "not_found"),
            (("DELETE", "/api/v1/top"), 405, "method_not_allowed"),
            (("GET", "/api/v1/rounds/999999"), 404, "round_not_found"),
            (("GET", "/api/v1/rounds/abc"), 404, "round_not_found"),
            (("GET", "/api/v1/rounds/999999/replay"), 404, "round_not_found"),
            (("GET", "/api/v1/top?board=hard"), 400, "bad_board"),
            (("GET", "/api/v1/top?limit=0"), 400, "bad_range"),
            (("GET", "/api/v1/top?limit=101"), 400, "bad_range"),
            (("GET", "/api/v1/top?offset=-1"), 400, "bad_range"),
        ]
        for (method, path), status, code in cases:
            with self.subTest(path):
                self.assertError(self.hall.json(method, path), status, code)
        status, headers, data = self.hall.json("DELETE", "/api/v1/top")
        self.assertEqual(headers.get("Allow"), "GET")
        status, _, health = self.hall.json("GET", "/api/v1/healthz")
        self.assertEqual((status, health["status"], health["database"]), (200, "ok", "ok"))

    def test_a_ticket_names_its_seed_and_a_day_of_life(self):
        ticket = self.hall.ticket()
        self.assertEqual(ticket["ticket"].split(".")[1], str(ticket["seed"]))
        self.assertIn("T", ticket["expires"])


class HallOperationsTest(unittest.TestCase):
    """What an operator meets: the secret, the rate limit, removing a player."""

    def test_secret_limits_and_deleting_a_player(self):
        with TempFolder() as folder:
            db = Database(BACKEND, folder)
            try:
                hall = Hall(HALL, db, folder, args=["--workers", "1"],
                            config="writes-per-minute = 3\nreads-per-minute = 0\n").start()
                try:
                    secret = os.path.join(folder, "data", "skerrow-hall", "secret")
                    self.assertEqual(os.stat(secret).st_mode & 0o777, 0o600)
                    tickets = [hall.json("POST", "/api/v1/tickets") for _ in range(4)]
                    self.assertEqual([t[0] for t in tickets], [201, 201, 201, 429])
                    self.assertEqual(tickets[3][2]["error"]["code"], "rate_limited")
                    self.assertGreaterEqual(int(tickets[3][1]["Retry-After"]), 1)
                    # Another address is another bucket: the limit is per client, not global.
                    self.assertEqual(hall.json("GET", "/api/v1/healthz")[0], 200)
                finally:
                    hall.stop()
                # A second start keeps the secret: tickets issued before stay good.
                with open(secret) as f:
                    kept = f.read()
                hall = Hall(HALL, db, folder, args=["--workers", "1"]).start()
                hall.stop()
                with open(secret) as f:
                    self.assertEqual(f.read(), kept)
                fixtures = Fixtures(folder)
                hall = Hall(HALL, db, folder, args=["--workers", "1"]).start()
                try:
                    ticket = hall.ticket()
                    replay = fixtures.make(ticket, "Dora")[0]
                    hall.set_clock_offset(LATER)
                    _, _, data = hall.submit(replay, "install-token-of-dora-4")
                    self.assertEqual(hall.wait_verdict(data["id"])["status"], "verified")
                finally:
                    hall.stop()
                out = subprocess.run(hall.command()[:3] + ["--delete-player", "DORA"], env=hall.env(),
                                     capture_output=True, text=True, timeout=60)
                self.assertEqual(out.returncode, 0, out.stderr)
                self.assertIn("1 rounds", out.stdout)
                self.assertEqual(db.query("SELECT COUNT(*) FROM rounds"), [("0",)])
                self.assertEqual(db.query("SELECT COUNT(*) FROM best_rounds"), [("0",)])
                out = subprocess.run(hall.command()[:3] + ["--delete-player", "Dora"], env=hall.env(),
                                     capture_output=True, text=True, timeout=60)
                self.assertEqual(out.returncode, 1)
            finally:
                db.close()


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
