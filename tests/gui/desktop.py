"""Helpers for driving the real game window under tools/test-env: start it, find its
window, press keys with xdotool, take screenshots and record the sound server."""

import os
import signal
import subprocess
import sys
import tempfile
import time

TOOLS = os.path.join(os.path.dirname(__file__), "..", "..", "tools")
CYAN = (0, 255, 255)
SKIP = 77  # ctest's skip code


def require_desktop():
    if not os.environ.get("DISPLAY") or not os.environ.get("PULSE_SERVER"):
        print("skipped: needs tools/test-env (an X display and the test sound server)")
        sys.exit(SKIP)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def wait_for(what, predicate, timeout=15.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class Image:
    """A screenshot as rows of (r, g, b)."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def bounding_box(self, colour):
        xs, ys = [], []
        for y in range(self.height):
            row = self.pixels[y * self.width * 3:(y + 1) * self.width * 3]
            hits = [x for x in range(self.width) if tuple(row[x * 3:x * 3 + 3]) == colour]
            if hits:
                xs += [hits[0], hits[-1]]
                ys.append(y)
        if not ys:
            return None
        return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1

    def count(self, box, predicate):
        left, top, width, height = box
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if predicate(self.at(x, y)))


def screenshot(window):
    ppm = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    # P6 header: magic, width, height, maxval, each followed by whitespace.
    fields, at = [], 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        end = at
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    return Image(width, height, ppm[at + 1:at + 1 + width * height * 3])


class Game:
    """The game as a player starts it, with its own settings folder."""

    def __init__(self, build_bin, config_home=None, args=()):
        self.config_home = config_home or tempfile.mkdtemp(prefix="skerrow-config-")
        env = dict(os.environ, XDG_CONFIG_HOME=self.config_home)
        self.process = subprocess.Popen([os.path.join(build_bin, "skerrow"), *args], env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True)
        self.window = wait_for("the game's window", self._find_window)

    def _find_window(self):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                 str(self.process.pid), "--name", "^Skerrow 2$"],
                                capture_output=True, text=True)
        ids = result.stdout.split()
        return int(ids[0]) if ids else None

    def is_active(self):
        result = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
        return result.stdout.strip() == str(self.window)

    def waits_without_timer(self):
        """True when the game's UI thread sleeps in its event loop with no timer armed: it
        then wakes only for an event. Read from the system call it is blocked in (poll, or
        ppoll, on x86-64), whose timeout says how soon the next timer is due."""
        with open(f"/proc/{self.process.pid}/syscall") as f:
            fields = f.read().split()
        if not fields or not fields[0].isdigit():
            return False  # running, not waiting
        number, args = int(fields[0]), [int(x, 16) for x in fields[1:7]]
        if number == 7:  # poll(fds, nfds, timeout_ms)
            return args[2] & 0xFFFFFFFF == 0xFFFFFFFF
        if number == 271:  # ppoll(fds, nfds, timeout, ...): no timeout given
            return args[2] == 0
        return False

    def keys(self, *names, delay_ms=30):
        run("xdotool", "key", "--delay", str(delay_ms), *names)

    def settled_screenshot(self):
        """A screenshot once drawing has settled: two in a row show the same pixels."""
        previous = [None]

        def same_twice():
            shot = screenshot(self.window)
            settled = previous[0] is not None and shot.pixels == previous[0].pixels
            previous[0] = shot
            return shot if settled else None

        return wait_for("the window to finish drawing", same_twice)

    def play_field(self):
        """The inner area below the menu bar: the cyan field's box within the window."""
        shot = self.settled_screenshot()
        return shot, shot.bounding_box(CYAN)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
        return self.process.communicate()[0]


class Recording:
    """Records the test sound server while the block runs."""

    def __init__(self, path):
        self.path = path

    def __enter__(self):
        self.recorder = subprocess.Popen(
            ["parecord", "--latency-msec=20", "-d", "skerrow_null.monitor",
             "--file-format=wav", self.path], stdin=subprocess.DEVNULL)
        wait_for("the recorder", lambda: run("pactl", "list", "short", "source-outputs").strip())
        return self

    def __exit__(self, *exc):
        time.sleep(0.5)  # the tail still in the server's buffers
        self.recorder.send_signal(signal.SIGINT)
        self.recorder.wait(10)

    def stats(self):
        out = run(os.path.join(TOOLS, "wav-stats"), self.path)
        return {k: float(v) for k, v in (line.split() for line in out.splitlines())}
