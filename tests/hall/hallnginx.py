"""Debian's nginx in front of skerrow-hall for the tests: the shipped example of
packaging/hall/ pointed at the test's servers, ports, folders and a self-signed certificate,
run from a temporary prefix on loopback ports, as the unprivileged user nobody when the test
runs as root. Its access log names the server that answered each request."""

import http.client
import os
import pwd
import re
import shutil
import socket
import ssl
import subprocess
import tempfile
import time

from hallharness import HallClient, free_port

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "hall",
                       "nginx-skerrow-hall.conf")


def require_tools():
    os.environ["PATH"] += ":/usr/sbin"
    for tool in ("nginx", "openssl"):
        if not shutil.which(tool):
            raise AssertionError(f"{tool} missing: tools/install-deps test installs it")


def site_config(example, work, upstreams, http_port, https_port, replacements=()):
    """The example as shipped, its upstream being the servers on the loopback ports UPSTREAMS,
    pointed at this test's ports, folders and certificate, with the test's own REPLACEMENTS."""
    with open(example, encoding="utf-8") as f:
        text = f.read()
    servers = "\n    ".join(f"server 127.0.0.1:{port};" for port in upstreams)
    replacements = [
        ("server 127.0.0.1:8480;", servers),
        ("/var/cache/nginx/skerrow-hall", os.path.join(work, "cache")),
        ("listen 80;", f"listen 127.0.0.1:{http_port};"),
        ("listen 443 ssl http2;", f"listen 127.0.0.1:{https_port} ssl http2;"),
        ("/etc/ssl/certs/hall.skerrow.example.pem", os.path.join(work, "cert.pem")),
        ("/etc/ssl/private/hall.skerrow.example.key", os.path.join(work, "key.pem")),
        *replacements,
    ]
    for old, new in replacements:
        assert old in text, f"the example no longer has {old!r}: update the test with it"
        text = text.replace(old, new)
    # Loopback only: no IPv6 wildcard listeners.
    return re.sub(r"\n\s*listen \[::\]:\d+[^;]*;", "", text)


class Nginx(HallClient):
    """nginx in front of the servers on UPSTREAMS; as a HallClient it speaks the API through
    nginx over TLS, one connection a request."""

    def __init__(self, upstreams, example=EXAMPLE, replacements=()):
        require_tools()
        self.work = tempfile.mkdtemp(prefix="skerrow-hall-nginx-")
        self.cert, key = os.path.join(self.work, "cert.pem"), os.path.join(self.work, "key.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                        "-nodes", "-days", "2", "-subj", "/CN=hall.skerrow.example", "-keyout", key,
                        "-out", self.cert, "-addext", "subjectAltName=DNS:hall.skerrow.example,IP:127.0.0.1"],
                       check=True, capture_output=True, timeout=60)
        self.context = ssl.create_default_context(cafile=self.cert)
        self.http_port, self.https_port = free_port(), free_port()
        self.access_log = os.path.join(self.work, "access.log")
        self.error_log = os.path.join(self.work, "error.log")
        site = site_config(example, self.work, upstreams, self.http_port, self.https_port, replacements)
        self.process = self._start(site)
        self._wait_for_port()

    def _start(self, site):
        work = self.work
        with open(os.path.join(work, "site.conf"), "w", encoding="utf-8") as f:
            f.write(site)
        temp = "\n".join(f"    {kind}_temp_path {os.path.join(work, kind)};"
                         for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
        with open(os.path.join(work, "nginx.conf"), "w", encoding="utf-8") as f:
            f.write(f"""daemon off;
worker_processes 1;
pid {work}/nginx.pid;
error_log {self.error_log} warn;
events {{ worker_connections 256; }}
http {{
    types {{ text/html html; }}
    log_format upstreams "$upstream_addr\\t$status\\t$request";
    access_log {self.access_log} upstreams;
{temp}
    include {work}/site.conf;
}}
""")
        command = ["nginx", "-p", work, "-c", os.path.join(work, "nginx.conf"), "-e", self.error_log]
        if os.getuid() == 0:
            nobody = pwd.getpwnam("nobody")
            for root, dirs, files in os.walk(work):
                for name in dirs + files:
                    os.chown(os.path.join(root, name), nobody.pw_uid, nobody.pw_gid)
            os.chown(work, nobody.pw_uid, nobody.pw_gid)
            command = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups",
                       "--inh-caps=-all", "--"] + command
        test = subprocess.run(command + ["-t"], capture_output=True, text=True, timeout=60)
        assert test.returncode == 0, test.stderr
        return subprocess.Popen(command, stderr=subprocess.DEVNULL)

    def _wait_for_port(self, deadline=15):
        end = time.monotonic() + deadline
        while True:
            try:
                socket.create_connection(("127.0.0.1", self.https_port), timeout=1).close()
                return
            except OSError:
                if self.process.poll() is not None or time.monotonic() > end:
                    raise AssertionError(f"nginx did not start:\n{self.error_log_text()}")
                time.sleep(0.1)

    def connect(self, timeout):
        return http.client.HTTPSConnection("127.0.0.1", self.https_port, context=self.context, timeout=timeout)

    def client(self):
        return Client(self.https_port, self.cert)

    def answers(self):
        """The access log: (upstream address, status, request line) for each request."""
        with open(self.access_log, encoding="utf-8") as f:
            return [tuple(line.rstrip("\n").split("\t", 2)) for line in f]

    def error_log_text(self):
        with open(self.error_log, encoding="utf-8", errors="replace") as f:
            return f.read()[-3000:]

    def kill(self, keep_files=False):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)
        if not keep_files:
            shutil.rmtree(self.work, ignore_errors=True)


class Client:
    """One keep-alive TLS connection to nginx."""

    def __init__(self, port, cert):
        context = ssl.create_default_context(cafile=cert)
        self.connection = http.client.HTTPSConnection("127.0.0.1", port, context=context, timeout=10)

    def request(self, method, path, body=None, headers=None):
        self.connection.request(method, path, body=body, headers=headers or {})
        response = self.connection.getresponse()
        data = response.read()
        if response.getheader("Connection", "").lower() == "close":
            self.connection.close()
        return response.status, {k.lower(): v for k, v in response.getheaders()}, data
