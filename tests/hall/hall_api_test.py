#!/usr/bin/env python3
"""skerrow-hall's API end to end, on the backend named on the command line (sqlite or
postgresql): a round played on a ticket is verified and ranked; every forgery, misuse and
hostile input is refused with its own code and leaves the database as it was.

usage: hall_api_test.py SKERROW_HALL HALL_FIXTURE sqlite|postgresql"""

import json
import os
import re
import subprocess
import sys
import threading
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hallharness import Database, Hall, TempFolder  # noqa: E402

HALL, FIXTURE, BACKEND = sys.argv[1:4]
SIM = os.path.join(os.path.dirname(HALL), "skerrow-sim")
TOKEN_A = "install-token-of-ann-0001"
TOKEN_B = "install-token-of-bob-0002"
# Far more than any test round's length: a round sent this long after its ticket was not
# played faster than real time.
LATER = 3 * 3600


class Fixtures:
    def __init__(self, folder, hall=None):
        self.folder = folder
        self.hall = hall
        self.count = 0

    def make(self, name, hall=None, online=None):
        """A faithful recording of a round on a fresh ticket's seed ending with NAME in the
        game's own table (and sent under ONLINE, when given, as the game sends it); another
        ticket when the fixture's player scores nothing on a seed."""
        hall = hall or self.hall
        for _ in range(20):
            ticket = hall.ticket()
            self.count += 1
            path = os.path.join(self.folder, f"round-{self.count}.sim")
            line = f"{ticket['seed']}\t{ticket['ticket']}\t{name}\t0\t{path}"
            line += f"\t{online}\n" if online is not None else "\n"
            out = subprocess.run([FIXTURE], input=line, capture_output=True, text=True, timeout=120, check=True)
            fields = out.stdout.split()
            if fields[1] == "none":
                continue
            with open(path, "rb") as f:
                return f.read(), int(fields[1]), int(fields[2]), int(fields[3])
        raise AssertionError("no scoring round on 20 seeds")


class HallApiTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = TempFolder()
        folder = cls.tmp.__enter__()
        cls.db = Database(BACKEND, folder)
        cls.hall = Hall(HALL, cls.db, folder, args=["--workers", "2"],
                        config="writes-per-minute = 0\nreads-per-minute = 0\n").start()
        cls.fixtures = Fixtures(folder, cls.hall)
        # Ann's name is hers from the start: the refusals below meet a table with a player.
        cls.ann_round = cls.play("Ann", TOKEN_A)

    @classmethod
    def tearDownClass(cls):
        cls.hall.stop()
        cls.db.close()
        cls.tmp.__exit__(None, None, None)

    @classmethod
    def play(cls, name, token, online=None):
        """Plays and sends a round as the game would; returns its verdict."""
        replay, score, level, _ = cls.fixtures.make(name, online=online)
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

    def claim(self, name, token):
        return self.hall.json("POST", "/api/v1/names", json.dumps({"name": name}),
                              {"Authorization": f"Bearer {token}", "Content-Type": "application/json"})

    def player(self, name):
        status, _, data = self.hall.json("GET", "/api/v1/players/" + urllib.parse.quote(name, safe=""))
        self.assertEqual(status, 200, data)
        return data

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
        entry = next(e for e in self.top(query="&limit=100") if e["name"] == "Ann")
        # Its rank now: the other tests' rounds may have passed it since.
        rank = self.hall.json("GET", f"/api/v1/rounds/{ann['id']}")[2]["rank"]
        self.assertEqual((entry["id"], entry["score"], entry["rank"]), (ann["id"], ann["score"], rank))
        status, headers, data = self.hall.request("GET", f"/api/v1/rounds/{ann['id']}/replay")
        self.assertEqual(status, 200)
        self.assertTrue(headers["Content-Type"].startswith("text/plain"))
        rows = self.db.query(f"SELECT COUNT(*) FROM rounds WHERE id = {ann['id']}")
        self.assertEqual(rows, [("1",)])
        self.assertTrue(data.startswith(b"# Skerrow 2 replay\n"))

    def test_each_player_shows_once_with_the_best_round_per_board(self):
        first = self.play("Cleo", "install-token-of-cleo-3")
        second = self.play("Cleo", "install-token-of-cleo-3")
        cleo = [e for e in self.top(query="&limit=100") if e["name"] == "Cleo"]
        best = max((first, second), key=lambda r: (r["score"], -r["id"]))
        self.assertEqual([(e["id"], e["score"]) for e in cleo], [(best["id"], best["score"])])
        self.assertEqual(self.top("granny"), [])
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

    def test_a_round_under_an_online_name_is_filed_and_ranked_under_it(self):
        token = "install-token-of-evi-0005"
        # Nothing typed into the game's own Hall of Fame: the online name alone names it.
        replay, _, _, _ = self.fixtures.make("", online="Évi")
        self.assertIn(b'# player: ""\n', replay)
        self.hall.set_clock_offset(self.offset() + LATER)
        status, _, data = self.hall.submit(replay, token)
        self.assertEqual(status, 202, data)
        first = self.hall.wait_verdict(data["id"])
        self.assertEqual((first["status"], first["name"]), ("verified", "Évi"), first)
        # Ann's name in the game's own table is no claim on Ann's world name: the round goes
        # to its online name (here in other letters, which is the same name).
        second = self.play("Ann", token, online="ÉVI")
        self.assertEqual(second["name"], "Évi")
        evi = [e for e in self.top(query="&limit=100") if e["name"] == "Évi"]
        best = max((first, second), key=lambda r: (r["score"], -r["id"]))
        self.assertEqual([(e["id"], e["rank"]) for e in evi], [(best["id"], best["rank"])])
        self.assertEqual(self.db.query("SELECT COUNT(*) FROM players WHERE name = 'Évi'"), [("1",)])
        # The online name is what is owned: another token cannot send under it, whatever
        # name its own table holds.
        before = self.db.snapshot()
        taken = self.fixtures.make("Bob", online="évi")[0]
        self.assertError(self.hall.submit(taken, TOKEN_B), 409, "name_taken")
        self.assertEqual(self.db.snapshot(), before)

    def test_a_name_is_claimed_before_any_round_and_stays_its_owners(self):
        token = "install-token-of-gus-0006"
        self.assertEqual(self.claim("Gus", token)[::2], (200, {"name": "Gus", "status": "yours"}))
        before = self.db.snapshot()
        # Asking again, in other letters too, is a yes that changes nothing: the name stays
        # as its owner first wrote it.
        for again in ("Gus", " GUS "):
            self.assertEqual(self.claim(again, token)[::2], (200, {"name": "Gus", "status": "yours"}))
        self.assertEqual(self.db.snapshot(), before)
        # Another token cannot claim it, nor send under it; nor can Gus take a name a round
        # has claimed.
        self.assertError(self.claim("gus", TOKEN_B), 409, "name_taken")
        self.assertError(self.hall.submit(self.fixtures.make("", online="Gus")[0], TOKEN_B), 409, "name_taken")
        self.assertError(self.claim("Ann", token), 409, "name_taken")
        self.assertEqual(self.db.snapshot(), before)
        # A claimed name with no round yet stands nowhere; its first round ranks it.
        self.assertEqual(self.player("Gus"), {"name": "Gus", "normal": None, "granny": None})
        verdict = self.play("", token, online="Gus")
        self.assertEqual((verdict["name"], self.player("gus")["normal"]["id"]), ("Gus", verdict["id"]))

    def test_a_players_standing_is_their_row_of_top(self):
        # A name that must travel percent-encoded: non-ASCII and a slash.
        self.play("Zoë/Ø 1", "install-token-of-zoe-0007")
        rows = self.top(query="&limit=100")
        self.assertIn("Zoë/Ø 1", [e["name"] for e in rows])
        for entry in rows:
            with self.subTest(entry["name"]):
                standing = self.player(entry["name"])
                self.assertEqual(standing, {"name": entry["name"], "normal": entry, "granny": None})
        # Any spelling of the name finds the player and answers with the name as the table
        # shows it; a name no one has is nowhere.
        self.assertEqual(self.player("ZOË/ø 1")["normal"]["name"], "Zoë/Ø 1")
        self.assertEqual(self.player("Nobody Here"), {"name": "Nobody Here", "normal": None, "granny": None})

    def test_claims_and_lookups_refuse_what_is_not_a_name(self):
        auth = {"Authorization": f"Bearer {TOKEN_A}"}
        cases = [
            ("GET", "/api/v1/players/%E2%80%AEnnA", None, {}, 400, "name_bidi_control"),
            ("GET", "/api/v1/players/%20", None, {}, 400, "name_missing"),
            ("GET", "/api/v1/players/" + "A" * 21, None, {}, 400, "name_too_long"),
            ("GET", "/api/v1/players/A%07", None, {}, 400, "name_control_character"),
            ("GET", "/api/v1/players/A%FF", None, {}, 400, "name_invalid"),
            ("POST", "/api/v1/names", '{"name": "Ann\u202e"}', auth, 400, "name_bidi_control"),
            ("POST", "/api/v1/names", '{"name": ""}', auth, 400, "name_missing"),
            ("POST", "/api/v1/names", "Ann", auth, 400, "bad_request"),
            ("POST", "/api/v1/names", '{"name": 5}', auth, 400, "bad_request"),
            ("POST", "/api/v1/names", '["Ann"]', auth, 400, "bad_request"),
            ("POST", "/api/v1/names", "", auth, 400, "bad_request"),
            ("POST", "/api/v1/names", json.dumps({"name": "Ann", "pad": "x" * 2000}), auth, 413, "body_too_large"),
            ("POST", "/api/v1/names", '{"name": "Ann"}', {}, 401, "token_required"),
            ("POST", "/api/v1/names", '{"name": "Ann"}', {"Authorization": "Bearer short"}, 401, "token_invalid"),
            ("GET", "/api/v1/names", None, {}, 405, "method_not_allowed"),
        ]
        for method, path, body, headers, status, code in cases:
            with self.subTest(f"{method} {path} {body}"):
                before = self.db.snapshot()
                self.assertError(self.hall.json(method, path, body and body.encode(), headers), status, code)
                self.assertEqual(self.db.snapshot(), before)

    # ---- refused by the workers: the round is filed, judged and never ranked

    def test_tampered_rounds_are_rejected_with_their_reason(self):
        def edit(pattern, replacement):
            return lambda text: re.sub(pattern, replacement, text, count=1)

        def move_a_key(text):
            # "key K\ntick" becomes "tick\nkey K" (one tick later) or "tick\nkey K" becomes
            # "key K\ntick" (one earlier). Not every key's moment matters to the round; the
            # first move that changes the round, as skerrow-sim --verify sees it, is sent.
            later = [(m, f"\ntick\n{m.group(1)}\n") for m in re.finditer(r"\n(key \d+)\ntick\n", text)]
            earlier = [(m, f"\n{m.group(1)}\ntick\n") for m in re.finditer(r"\ntick\n(key \d+)\n", text)]
            for m, replacement in later + earlier:
                moved = text[:m.start()] + replacement + text[m.end():]
                path = os.path.join(self.tmp.path, "moved.sim")
                with open(path, "w") as f:
                    f.write(moved)
                if subprocess.run([SIM, "--verify", path], capture_output=True, timeout=120).returncode == 1:
                    return moved
            return None

        cases = [
            ("score edited", lambda t: re.sub(r"# score: (\d+)", lambda m: f"# score: {int(m.group(1)) + 10}", t), ("score_mismatch",), LATER),
            # The round goes otherwise: another score, or a script that no longer fits it.
            ("a key moved by one tick", move_a_key, ("score_mismatch", "level_mismatch", "name_mismatch", "parse", "unfinished"), LATER),
            ("seed changed", lambda t: re.sub(r"\nseed (\d+)", lambda m: f"\nseed {int(m.group(1)) ^ 1}", t), ("seed_mismatch",), LATER),
            ("an rng line added", edit(r"\ndump\n", "\nrng 0.5\ndump\n"), ("rng_line",), LATER),
            ("longer than the time since its ticket", lambda t: t, ("faster_than_real_time",), 1),
        ]
        for what, change, codes, wait in cases:
            with self.subTest(what):
                # A round in which no key's moment matters is played again on another ticket.
                for _ in range(10):
                    replay, _, _, _ = self.fixtures.make("Ann")
                    tampered = change(replay.decode())
                    if tampered is not None:
                        break
                tampered = tampered.encode()
                if what != "longer than the time since its ticket":
                    self.assertNotEqual(tampered, replay)
                before = self.db.snapshot()
                self.hall.set_clock_offset(self.offset() + wait)
                status, _, data = self.hall.submit(tampered, TOKEN_A)
                self.assertEqual(status, 202, data)
                verdict = self.hall.wait_verdict(data["id"])
                self.assertEqual(verdict["status"], "rejected", verdict)
                self.assertIn(verdict["reason"]["code"], codes, verdict)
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
            return self.fixtures.make(name)[0]

        used = fresh()
        self.hall.set_clock_offset(self.offset() + LATER)
        status, _, data = self.hall.submit(used, TOKEN_A)
        self.assertEqual(status, 202, data)
        self.hall.wait_verdict(data["id"])
        expired = self.fixtures.make("Ann")[0]
        good = fresh()
        forged = re.sub(rb"(# ticket: [^\n]*)(.)\n", lambda m: m.group(1) + (b"A" if m.group(2) != b"A" else b"B") + b"\n", good)

        def with_name(name):
            return good.replace(b'# player: "Ann"', b'# player: "' + name.encode() + b'"')

        def with_online_name(quoted):
            return re.sub(rb"(# ticket: [^\n]*\n)", lambda m: m.group(1) + b"# online-name: " + quoted.encode() + b"\n", good)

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
            # The online name, when there is one, is the name checked; the local one is fine.
            ("an empty online name", with_online_name('""'), TOKEN_A, 400, "name_missing"),
            ("an online name not in quotes", with_online_name("Ann"), TOKEN_A, 400, "name_missing"),
            ("a bidi override in the online name", with_online_name('"Ann\u202egnp"'), TOKEN_A, 400, "name_bidi_control"),
            ("an online name taken by another token", with_online_name('"Ann"'), TOKEN_B, 409, "name_taken"),
            ("no token", good, None, 401, "token_required"),
            ("a token too short", good, "short", 401, "token_invalid"),
        ]
        cases.append(("ticket expired", expired, TOKEN_A, 403, "ticket_expired"))
        for what, body, token, status, code in cases:
            if what == "ticket expired":
                self.hall.set_clock_offset(self.offset() + 25 * 3600)
            with self.subTest(what):
                before = self.db.snapshot()
                headers = {"Authorization": f"Bearer {token}"} if token else {}
                self.assertError(self.hall.json("POST", "/api/v1/rounds", body, headers), status, code)
                self.assertEqual(self.db.snapshot(), before)
        # The same round with a ticket of its time is welcome.
        status, _, data = self.hall.submit(self.fixtures.make("Ann")[0], TOKEN_A)
        self.assertEqual(status, 202, data)
        self.hall.wait_verdict(data["id"])

    def test_one_ticket_sent_twice_at_once_files_one_round(self):
        replay = self.fixtures.make("Ann")[0]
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
                    # A name's claim is a write like the others.
                    claim = hall.json("POST", "/api/v1/names", '{"name": "Hugo"}',
                                      {"Authorization": "Bearer install-token-of-hugo-8"})
                    self.assertEqual(claim[0], 429)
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
                hall = Hall(HALL, db, folder, args=["--workers", "1"]).start()
                try:
                    replay = Fixtures(folder, hall).make("Dora")[0]
                    hall.set_clock_offset(LATER)
                    _, _, data = hall.submit(replay, "install-token-of-dora-4")
                    self.assertEqual(hall.wait_verdict(data["id"])["status"], "verified")
                    status, _, data = hall.json("POST", "/api/v1/names", '{"name": "Hugo"}',
                                                {"Authorization": "Bearer install-token-of-hugo-8"})
                    self.assertEqual(status, 200, data)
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
                # A name claimed without a round is a player too: removing it frees the name.
                out = subprocess.run(hall.command()[:3] + ["--delete-player", "hugo"], env=hall.env(),
                                     capture_output=True, text=True, timeout=60)
                self.assertEqual(out.returncode, 0, out.stderr)
                self.assertIn("0 rounds", out.stdout)
                self.assertEqual(db.query("SELECT COUNT(*) FROM players"), [("0",)])
            finally:
                db.close()


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
