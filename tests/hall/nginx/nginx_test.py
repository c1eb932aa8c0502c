#!/usr/bin/env python3
"""The nginx example of packaging/hall/ in front of a real skerrow-hall, with Debian's
nginx in a temporary prefix on loopback ports and a self-signed certificate: plain HTTP is
sent to HTTPS, pages and the API come through over TLS with the server's own headers, the
top list is served from a one-second cache (a new best round shows only after it expires),
a burst of reads and of ticket requests meets limit_req's 429, a body over the longest
replay is refused with 413 before it reaches the server, and a name with a slash in it
reaches the server's name claims and player standings as sent. Bounded: some 150 requests.

nginx runs as the unprivileged user nobody when the test runs as root.

Usage: nginx_test.py SKERROW_HALL SOURCE_DIR"""

import http.client
import json
import os
import shutil
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from hall_server import HallServer  # noqa: E402
from hallnginx import Nginx, require_tools  # noqa: E402


def main(binary, source):
    require_tools()
    server = HallServer(binary, settings="reads-per-minute=0\nwrites-per-minute=0\ntrust-proxy=true\n")
    nginx = None
    failures = []
    try:
        server.file_verified_rounds([("Ann", "normal", 900, 5, 1, 60_000), ("<b>Bo</b>", "normal", 700, 4, 1, 50_000)])
        nginx = Nginx([server.port], example=os.path.join(source, "packaging", "hall", "nginx-skerrow-hall.conf"))
        client = nginx.client()

        # Plain HTTP goes to HTTPS.
        plain = http.client.HTTPConnection("127.0.0.1", nginx.http_port, timeout=10)
        plain.request("GET", "/api/v1/top", headers={"Host": "hall.skerrow.example"})
        moved = plain.getresponse()
        if moved.status != 301 or not moved.getheader("Location", "").startswith("https://hall.skerrow.example/"):
            failures.append(f"plain HTTP: {moved.status} {moved.getheader('Location')}")

        # Proxied: the page with its own policy, the API's bytes as the server gives them.
        status, headers, page = client.request("GET", "/?lang=fr")
        if status != 200 or "default-src 'none'" not in headers.get("content-security-policy", "") \
                or "&lt;b&gt;Bo&lt;/b&gt;" not in page.decode() or "strict-transport-security" not in headers:
            failures.append(f"the page through nginx: {status} {headers}")
        direct = server.get("/api/v1/top?board=normal")[2]
        status, headers, body = client.request("GET", "/api/v1/top?board=normal")
        if status != 200 or body != direct or "strict-transport-security" not in headers:
            failures.append(f"top through nginx: {status} {headers} {body[:200]!r} != {direct[:200]!r}")

        # A name's claim and a player's standing: the name, with its slash, reaches the
        # server percent-encoded as the game sent it.
        status, _, body = client.request("POST", "/api/v1/names", body=b'{"name": "A/B \xc3\x89"}',
                                         headers={"Authorization": "Bearer install-token-of-nginx-1",
                                                  "Content-Type": "application/json"})
        standing = client.request("GET", "/api/v1/players/A%2FB%20%C3%89")
        if (status, json.loads(body)) != (200, {"name": "A/B É", "status": "yours"}) \
                or (standing[0], json.loads(standing[2])) != (200, {"name": "A/B É", "normal": None, "granny": None}):
            failures.append(f"a name through nginx: {status} {body!r} {standing[0]} {standing[2]!r}")
        direct = server.get("/api/v1/players/ann")[2]
        status, _, body = client.request("GET", "/api/v1/players/ann")
        if status != 200 or body != direct or json.loads(body)["normal"]["rank"] != 1:
            failures.append(f"Ann's standing through nginx: {status} {body!r} != {direct!r}")

        # The one-second cache: a new best round shows once the copy has expired. nginx
        # counts the second in whole seconds, so a copy lives one to two seconds.
        time.sleep(2.2)
        first = client.request("GET", "/api/v1/top?board=normal")
        second = client.request("GET", "/api/v1/top?board=normal")
        server.file_verified_rounds([("Cy", "normal", 5000, 9, 1, 99_000)])
        filed = time.monotonic()
        cached = client.request("GET", "/api/v1/top?board=normal")
        states = [r[1].get("x-cache-status") for r in (first, second, cached)]
        if states != ["EXPIRED", "HIT", "HIT"]:
            failures.append(f"cache states {states}, not EXPIRED HIT HIT")
        if json.loads(cached[2])["rounds"][0]["name"] != "Ann":
            failures.append("the cached top list already had the new round")
        while True:
            fresh = client.request("GET", "/api/v1/top?board=normal")
            if json.loads(fresh[2])["rounds"][0]["name"] == "Cy" or time.monotonic() - filed > 6:
                break
            time.sleep(0.05)
        waited = time.monotonic() - filed
        print(f"the new round showed through the cache after {waited:.2f} s")
        if json.loads(fresh[2])["rounds"][0]["name"] != "Cy" or waited > 3.5:
            failures.append(f"{waited:.1f} s after a new best round the top list is {fresh[2][:120]!r}")

        # limit_req: 20 reads a second with a burst of 40, from one address.
        time.sleep(2.5)
        answers = [client.request("GET", "/rounds/1")[0] for _ in range(100)]
        ok, limited = answers.count(200), answers.count(429)
        print(f"100 reads at once: {ok} answered, {limited} refused with 429")
        if limited == 0 or ok < 40 or ok + limited != 100:
            failures.append(f"read limit: {ok} x 200, {limited} x 429 of 100")
        tickets = [client.request("POST", "/api/v1/tickets", body=b"")[0] for _ in range(12)]
        print(f"12 tickets at once: {tickets}")
        if 429 not in tickets or tickets[0] == 429:
            failures.append(f"write limit: {tickets}")

        # The body limit: the longest replay passes on to the server, a byte more does not.
        time.sleep(3)
        limit = 3136 * 1024
        status, headers, _ = client.request("POST", "/api/v1/rounds", body=b"x" * limit,
                                            headers={"Content-Type": "text/plain"})
        if status == 413:
            failures.append("the longest replay was refused by nginx")
        time.sleep(1)
        client = nginx.client()
        status, headers, body = client.request("POST", "/api/v1/rounds", body=b"x" * (limit + 1),
                                               headers={"Content-Type": "text/plain"})
        if status != 413 or b"nginx" not in body:
            failures.append(f"a body over the limit: {status} {body[:100]!r}")
    finally:
        if nginx:
            nginx.kill(keep_files=True)
        server.stop()
    for failure in failures:
        print("FAILED:", failure)
    if failures:
        print(nginx.error_log_text() if nginx else "nginx did not start")
        sys.exit(1)
    shutil.rmtree(nginx.work, ignore_errors=True)
    print("nginx in front of skerrow-hall: redirect, proxy, cache, limits and body size as configured")


if __name__ == "__main__":
    main(*sys.argv[1:3])
