#!/usr/bin/env python3
"""Requests per second and the 99th percentile of latency with wrk, on the loopback:
skerrow-hall answering GET /api/v1/top and GET / from SQLite (200 players on each board),
against nginx serving the very same bytes as static files in the same run, so the figures
say what the server costs over the cheapest possible answer. Bounded: DURATION seconds per
target (default 8), 16 connections, 2 threads. Prints figures; asserts nothing.

Usage: http_bench.py SKERROW_HALL [DURATION]"""

import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "hall"))
from hall_server import HallServer, free_port  # noqa: E402


def wrk(url, duration):
    out = subprocess.run(["wrk", "-t2", "-c16", f"-d{duration}s", "--latency", url],
                         capture_output=True, text=True, check=True, timeout=duration + 30).stdout
    rate = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
    p99 = re.search(r"99%\s+([\d.]+)(us|ms|s)\b", out)
    scale = {"us": 0.001, "ms": 1.0, "s": 1000.0}[p99.group(2)]
    errors = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
    return rate, float(p99.group(1)) * scale, int(errors.group(1)) if errors else 0


def main(binary, duration=8):
    for tool in ("wrk", "nginx"):
        if not shutil.which(tool) and not os.path.exists(f"/usr/sbin/{tool}"):
            raise SystemExit(f"{tool} missing: tools/install-deps test installs it")
    os.environ["PATH"] += ":/usr/sbin"
    server = HallServer(binary, settings="reads-per-minute=0\n")
    work = tempfile.mkdtemp(prefix="skerrow-hall-bench-")
    nginx = None
    try:
        rounds = []
        for i in range(200):
            rounds.append((f"Player {i}", "normal", 100 + 29 * i, 1 + i % 10, 1, 60_000 + 500 * i))
            rounds.append((f"Player {i}", "granny", 50 + 13 * i, 1 + i % 10, 1, 90_000 + 500 * i))
        server.file_verified_rounds(rounds)
        static = os.path.join(work, "static")
        os.makedirs(static)
        targets = {"top": "/api/v1/top?board=normal", "page": "/"}
        for name, path in targets.items():
            with open(os.path.join(static, name), "wb") as f:
                f.write(server.get(path)[2])
        port = free_port()
        with open(os.path.join(work, "nginx.conf"), "w") as f:
            f.write(f"""daemon off; worker_processes 1; pid {work}/nginx.pid; error_log {work}/error.log;
events {{ worker_connections 1024; }}
http {{ access_log off; default_type application/octet-stream;
  client_body_temp_path {work}/b; proxy_temp_path {work}/p; fastcgi_temp_path {work}/f;
  uwsgi_temp_path {work}/u; scgi_temp_path {work}/s;
  server {{ listen 127.0.0.1:{port}; root {static}; }} }}
""")
        command = ["nginx", "-p", work, "-c", f"{work}/nginx.conf", "-e", f"{work}/error.log"]
        if os.getuid() == 0:
            nobody = pwd.getpwnam("nobody")
            for root, dirs, files in os.walk(work):
                for name in dirs + files:
                    os.chown(os.path.join(root, name), nobody.pw_uid, nobody.pw_gid)
            os.chown(work, nobody.pw_uid, nobody.pw_gid)
            command = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups",
                       "--"] + command
        nginx = subprocess.Popen(command)
        time.sleep(1)
        print(f"wrk -t2 -c16 -d{duration}s on the loopback; {os.cpu_count()} cores, "
              f"load {os.getloadavg()[0]:.1f} before the run; one nginx worker, one skerrow-hall HTTP thread")
        print(f"{"target":54} {'requests/s':>11} {'p99 ms':>8} {'non-2xx':>8} {'bytes':>7}")
        for name, path in targets.items():
            size = os.path.getsize(os.path.join(static, name))
            for label, url in ((f"skerrow-hall GET {path}", server.url + path),
                               (f"nginx static, same bytes as {path}", f"http://127.0.0.1:{port}/{name}")):
                rate, p99, errors = wrk(url, duration)
                print(f"{label:54} {rate:11.0f} {p99:8.2f} {errors:8d} {size:7d}")
    finally:
        if nginx:
            nginx.terminate()
            nginx.wait(10)
        server.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], *(int(a) for a in sys.argv[2:3]))
