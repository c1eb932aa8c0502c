#!/usr/bin/env python3
"""The top list's query on PostgreSQL 15 with 1,000 and with 1,000,000 rounds: a throwaway
cluster (initdb as an unprivileged user, a unix socket only), the server's own schema (its
migrations, run by skerrow-hall itself), the tables filled with generate_series, then
EXPLAIN (ANALYZE, BUFFERS) of the very query the server runs and pgbench's latency for it,
for the first page and for a page 10,000 places down. Then a player's standing
(GET players/{name}: the player, their best round, its rank) for the first, the middle and
the last player of the board. Prints figures; asserts nothing but that the top list's plan
reads the ranking index and that each standing's rank is its player's place in the list.

Usage: top_query.py SKERROW_HALL [ROUNDS...]     (default: 1000 1000000)"""

import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

PG = "/usr/lib/postgresql/15/bin"
TOP = ("SELECT b.round_id, p.name, b.score, r.level, r.start_level, b.submitted_ms, r.played_ms"
       " FROM best_rounds b JOIN players p ON p.id = b.player_id JOIN rounds r ON r.id = b.round_id"
       " WHERE b.board = 'normal' ORDER BY b.score DESC, b.submitted_ms, b.round_id LIMIT 10 OFFSET {offset}")

# GET players/{name} on one board, as the store runs it: the player by the name's unique
# key, their best round by the primary key, then the rank counted in top's order.
STANDING = [
    "SELECT id, name FROM players WHERE name_key = '{key}'",
    "SELECT b.round_id, b.score, r.level, r.start_level, b.submitted_ms, r.played_ms"
    " FROM best_rounds b JOIN rounds r ON r.id = b.round_id WHERE b.board = 'normal' AND b.player_id = {player}",
    "SELECT (SELECT COUNT(*) FROM best_rounds WHERE board = 'normal' AND score > {score})"
    " + (SELECT COUNT(*) FROM best_rounds WHERE board = 'normal' AND score = {score} AND submitted_ms < {submitted})"
    " + (SELECT COUNT(*) FROM best_rounds WHERE board = 'normal' AND score = {score} AND submitted_ms = {submitted}"
    " AND round_id < {round})",
]

FILL = """
TRUNCATE best_rounds, rounds, players RESTART IDENTITY CASCADE;
INSERT INTO players (name, name_key, token_hash, created_ms)
  SELECT 'Player ' || g, 'player ' || g, md5(g::text) || md5((-g)::text), 0 FROM generate_series(1, {players}) g;
-- Nine rounds in ten verified, one in five in Granny Mode; replays of 200 bytes (the query
-- never reads them; real ones, kilobytes, are stored out of line by TOAST anyway).
INSERT INTO rounds (ticket_id, ticket, seed, ticket_issued_ms, submitted_ms, player_id, replay, status,
                    board, score, level, start_level, played_ms, finished_ms)
  SELECT 't' || g, 'ticket ' || g, g, g * 1000::bigint, g * 1000::bigint + 600000, 1 + (g % {players}),
         convert_to(repeat('k', 200), 'UTF8'),
         CASE WHEN g % 10 = 0 THEN 'rejected' ELSE 'verified' END,
         CASE WHEN g % 5 = 0 THEN 'granny' ELSE 'normal' END,
         (random() * 6000)::int, 1 + (random() * 9)::int, 1, 60000 + (random() * 900000)::int,
         g * 1000::bigint + 601000
  FROM generate_series(1, {rounds}) g;
INSERT INTO best_rounds (board, player_id, round_id, score, submitted_ms)
  SELECT DISTINCT ON (board, player_id) board, player_id, id, score, submitted_ms
  FROM rounds WHERE status = 'verified' ORDER BY board, player_id, score DESC, submitted_ms, id;
"""


def main(binary, sizes):
    work = tempfile.mkdtemp(prefix="skerrow-hall-pg-")
    os.chmod(work, 0o755)
    user = None
    run_as = []
    if os.getuid() == 0:
        user = pwd.getpwnam("postgres" if _exists("postgres") else "nobody")
        os.chown(work, user.pw_uid, user.pw_gid)
        run_as = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups", "--"]
    data, socket = os.path.join(work, "data"), work
    env = dict(os.environ, LANG="C.UTF-8", PGHOST=socket, PGUSER="hall", PGDATABASE="hall")

    def sh(*command):
        done = subprocess.run([*run_as, *command], env=env, capture_output=True, text=True)
        if done.returncode != 0:
            raise SystemExit(f"{command[0]} failed:\n{done.stderr}")
        return done

    sh(f"{PG}/initdb", "-D", data, "-A", "trust", "-U", "hall", "--no-sync")
    sh(f"{PG}/pg_ctl", "-D", data, "-l", os.path.join(work, "log"), "-w", "-o",
       f"-k {socket} -c listen_addresses='' -c shared_buffers=256MB", "start")
    try:
        sh(f"{PG}/createdb", "hall")
        config = os.path.join(work, "empty.conf")
        open(config, "w").close()
        # Opening the store migrates it; there is no such player, so it then exits.
        subprocess.run([binary, "--config", config, "--database", f"postgresql://hall@/hall?host={socket}",
                        "--delete-player", "nobody-at-all"], capture_output=True, env=env)
        version = sh(f"{PG}/postgres", "--version").stdout.strip()
        print(f"{version}; {os.cpu_count()} cores; load {os.getloadavg()[0]:.1f}")
        for rounds in sizes:
            players = max(10, rounds // 10)
            started = time.monotonic()
            sh(f"{PG}/psql", "-v", "ON_ERROR_STOP=1", "-q", "-c", FILL.format(rounds=rounds, players=players))
            sh(f"{PG}/psql", "-q", "-c", "VACUUM ANALYZE")
            filled = time.monotonic() - started
            best = sh(f"{PG}/psql", "-At", "-c", "SELECT count(*) FROM best_rounds WHERE board = 'normal'").stdout.strip()
            size = sh(f"{PG}/psql", "-At", "-c", "SELECT pg_size_pretty(pg_total_relation_size('rounds'))").stdout.strip()
            print(f"\n== {rounds:,} rounds, {players:,} players, {int(best):,} on the normal board; rounds table {size}; "
                  f"filled, best rounds derived and analysed in {filled:.1f} s")
            for offset in (0, 10000):
                if offset >= int(best):
                    continue
                plan = sh(f"{PG}/psql", "-At", "-c", "EXPLAIN (ANALYZE, BUFFERS) " + TOP.format(offset=offset)).stdout
                print(f"-- EXPLAIN ANALYZE, offset {offset}:\n{plan.rstrip()}")
                if "best_rounds_rank" not in plan:
                    raise SystemExit("the top query does not use the ranking index")
                script = os.path.join(work, "top.sql")
                with open(script, "w") as f:
                    f.write(TOP.format(offset=offset) + ";\n")
                os.chmod(script, 0o644)
                bench = sh(f"{PG}/pgbench", "-n", "-M", "prepared", "-c", "1", "-T", "5", "-f", script).stdout
                latency = [l for l in bench.splitlines() if l.startswith(("latency average", "tps"))]
                print(f"-- pgbench, prepared as the server prepares it, one client, 5 s, offset {offset}: " + "; ".join(latency))
            for place in sorted({0, int(best) // 2, int(best) - 1}):
                row = sh(f"{PG}/psql", "-At", "-F", " ", "-c",
                         "SELECT p.name_key, b.player_id, b.score, b.submitted_ms, b.round_id FROM best_rounds b"
                         " JOIN players p ON p.id = b.player_id WHERE b.board = 'normal'"
                         f" ORDER BY b.score DESC, b.submitted_ms, b.round_id LIMIT 1 OFFSET {place}").stdout.split()
                values = dict(key=" ".join(row[:-4]), player=row[-4], score=row[-3], submitted=row[-2], round=row[-1])
                queries = [q.format(**values) for q in STANDING]
                plan = sh(f"{PG}/psql", "-At", "-c", "EXPLAIN (ANALYZE, BUFFERS) " + queries[2]).stdout
                rank = sh(f"{PG}/psql", "-At", "-c", queries[2]).stdout.strip()
                execution = [l for l in plan.splitlines() if l.startswith("Execution Time")]
                scans = sorted({l.strip().split("  (")[0].split(" on ")[0] for l in plan.splitlines()
                                if "Scan" in l and "->" in l})
                print(f"-- standing of the player at place {place + 1:,}: rank {int(rank) + 1:,}; "
                      f"the rank's count: {'; '.join(execution)}; {', '.join(scans)}")
                if int(rank) != place:
                    raise SystemExit(f"the rank counted ({int(rank) + 1}) is not the place in top ({place + 1})")
                script = os.path.join(work, "standing.sql")
                with open(script, "w") as f:
                    f.write(";\n".join(queries) + ";\n")
                os.chmod(script, 0o644)
                bench = sh(f"{PG}/pgbench", "-n", "-M", "prepared", "-c", "1", "-T", "5", "-f", script).stdout
                latency = [l for l in bench.splitlines() if l.startswith("latency average")]
                print(f"-- pgbench, the standing's three queries, one client, 5 s: " + "; ".join(latency))
    finally:
        sh(f"{PG}/pg_ctl", "-D", data, "-m", "fast", "-w", "stop")
        shutil.rmtree(work, ignore_errors=True)


def _exists(name):
    try:
        pwd.getpwnam(name)
        return True
    except KeyError:
        return False


if __name__ == "__main__":
    main(sys.argv[1], [int(n) for n in sys.argv[2:]] or [1000, 1_000_000])
