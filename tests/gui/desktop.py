"""Helpers for driving the real game window under tools/test-env: start it, find its
window, press keys, take screenshots and record the sound server. On the test desktop's
own X display (openbox) by default, or on one a test starts for itself: an X server with
no window manager, or a headless sway with the game as a Wayland or an Xwayland client."""

import contextlib
import ctypes
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TOOLS = os.path.join(os.path.dirname(__file__), "..", "..", "tools")
CYAN = (0, 255, 255)
SKIP = 77  # ctest's skip code
OTHER_TITLE = "Another program"


def require_desktop():
    if not os.environ.get("DISPLAY") or not os.environ.get("PULSE_SERVER"):
        print("skipped: needs tools/test-env (an X display and the test sound server)")
        sys.exit(SKIP)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def scramble(text):
    """The game's scrambling of stored high scores: codes 32..255 mirrored, its own
    inverse, so the same function reads a stored value back."""
    return "".join(chr(287 - ord(c)) if 32 <= ord(c) <= 255 else c for c in text)


def settings_file(config_home):
    return os.path.join(config_home, "Skerrow", "Skerrow.conf")


def write_settings(content):
    """A fresh settings folder holding content (text or bytes) as the settings file."""
    config_home = tempfile.mkdtemp(prefix="skerrow-config-")
    os.makedirs(os.path.dirname(settings_file(config_home)))
    with open(settings_file(config_home), "wb") as f:
        f.write(content if isinstance(content, bytes) else content.encode("utf-8"))
    return config_home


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


def parse_ppm(ppm):
    """A binary PPM (P6, maxval 255) as an Image."""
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


def screenshot(window):
    """A window of the test desktop's own X display."""
    return X11().screenshot(window)


def ask_for_focus(request, focused):
    """Asks until the window has the focus: a request can come too early for a window
    just mapped, or be lost between two windows coming and going."""
    asked = [0.0]

    def ask_and_check():
        if focused():
            return True
        if time.monotonic() - asked[0] >= 0.5:
            request()
            asked[0] = time.monotonic()
        return False

    wait_for("the window to take the focus", ask_and_check)


class X11:
    """An X display: the test desktop's own (display None: with openbox) or a bare one a
    test started. Keys go in through XTEST, screenshots come from the window's pixels."""

    def __init__(self, display=None, window_manager=True):
        self.display, self.window_manager = display, window_manager
        self.name = "X11 with openbox" if window_manager else "X11 without a window manager"

    def client_env(self, env):
        env = dict(env)
        if self.display:
            env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def _xdotool(self, *args, check=False):
        return subprocess.run(["xdotool", *args], env=self.client_env(os.environ), check=check,
                              capture_output=True, text=True).stdout.strip()

    def find_window(self, pid=None, title=None):
        # --all: xdotool's default is any one condition.
        ids = self._xdotool("search", "--all", "--onlyvisible",
                            *(["--pid", str(pid)] if pid else []),
                            *(["--name", f"^{title}$"] if title else [])).split()
        return int(ids[0]) if ids else None

    def focused(self, window):
        # Without a window manager nobody keeps _NET_ACTIVE_WINDOW: ask the server.
        return self._xdotool("getactivewindow" if self.window_manager
                             else "getwindowfocus") == str(window)

    def focus(self, window):
        # The window manager may have to bring a minimised window back first.
        ask_for_focus(lambda: self._xdotool("windowactivate" if self.window_manager
                                            else "windowfocus", str(window)),
                      lambda: self.focused(window))

    def move(self, window, x, y):
        self._xdotool("windowmove", "--sync", str(window), str(x), str(y), check=True)

    def geometry(self, window):
        """Left, top, width and height of the window with its frame, on the screen."""
        env = self.client_env(os.environ)
        info = subprocess.run(["xwininfo", "-id", str(window)], env=env, check=True,
                              capture_output=True, text=True).stdout
        inner = {key.strip(): value.strip() for key, value in
                 (line.split(":", 1) for line in info.splitlines() if ":" in line)}
        extents = subprocess.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], env=env,
                                 capture_output=True, text=True).stdout
        left, right, top, bottom = ([int(n) for n in extents.split("=")[1].split(",")]
                                    if "=" in extents else (0, 0, 0, 0))
        return (int(inner["Absolute upper-left X"]) - left, int(inner["Absolute upper-left Y"]) - top,
                int(inner["Width"]) + left + right, int(inner["Height"]) + top + bottom)

    def screenshot(self, window):
        return parse_ppm(subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                                        env=self.client_env(os.environ), check=True,
                                        capture_output=True).stdout)

    def request_full_screen(self, window, on):
        """What a desktop's own full-screen key or window menu does: the _NET_WM_STATE
        request to the window manager (EWMH), sent as a pager would (xdotool 3.2016 has no
        windowstate command)."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):  # XClientMessageEvent, format 32
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                        ("pad", ctypes.c_long * 24)]  # the size of an XEvent

        display = x11.XOpenDisplay(self.client_env(os.environ)["DISPLAY"].encode())
        assert display, "the X display cannot be opened"
        try:
            event = ClientMessage(type=33, send_event=1, display=display, window=window,
                                  message_type=x11.XInternAtom(display, b"_NET_WM_STATE", 0),
                                  format=32)
            # _NET_WM_STATE_ADD 1 / _REMOVE 0, the property, none, source 2: a pager.
            event.data[:] = [1 if on else 0,
                             x11.XInternAtom(display, b"_NET_WM_STATE_FULLSCREEN", 0), 0, 2, 0]
            substructure_redirect_and_notify = (1 << 20) | (1 << 19)
            x11.XSendEvent(display, x11.XDefaultRootWindow(display), 0,
                           substructure_redirect_and_notify, ctypes.byref(event))
            x11.XFlush(display)
        finally:
            x11.XCloseDisplay(display)

    def keys(self, *names, delay_ms=30):
        self._xdotool("key", "--delay", str(delay_ms), *names, check=True)

    def type(self, text, delay_ms=40):
        self._xdotool("type", "--delay", str(delay_ms), text, check=True)

    def other_client(self):
        """Another program, out of the game's way, its window titled OTHER_TITLE (xmessage
        does not give its pid)."""
        return subprocess.Popen(["xmessage", "-title", OTHER_TITLE, "-geometry", "+0+0",
                                 "another program"],
                                env=self.client_env(os.environ), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)


def interruptible():
    """For Game's prepare: SIGINT as a terminal's Ctrl+C delivers it. The test desktop runs
    its command as a background job, whose children start with SIGINT ignored."""
    signal.signal(signal.SIGINT, signal.SIG_DFL)


def stop_process(process, grace=5):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


@contextlib.contextmanager
def bare_x_server(size="1024x768", window_manager=False):
    """An X display of its own, its screen `size` large; with no window manager nobody
    answers a request to minimise, move or activate a window, with one it runs openbox as the
    test desktop does. Stopped at the end, whatever happens."""
    read_end, write_end = os.pipe()
    # -displayfd: the server picks a free display and names it once it accepts clients.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               f"{size}x24", "-nolisten", "tcp", "-nolisten", "unix-abstract",
                               "-noreset"], pass_fds=[write_end], stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    manager = None
    try:
        with os.fdopen(read_end) as answer:
            number = answer.readline().strip()
        assert number.isdigit(), "Xvfb did not start"
        desktop = X11(f":{number}", window_manager=window_manager)
        env = desktop.client_env(os.environ)
        wait_for("the X server", lambda: subprocess.run(
            ["xdpyinfo"], env=env, capture_output=True).returncode == 0)
        if window_manager:
            desktop.name = f"X11 with openbox, {size}"
            manager = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            wait_for("openbox", lambda: "window id" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                text=True).stdout)
        yield desktop
    finally:
        if manager:
            stop_process(manager)
        stop_process(server)


class Sway:
    """A headless sway with a keyboard that stays: the game as a native Wayland client
    (xwayland False) or as an X client of sway's Xwayland (xwayland True). Screenshots by
    grim, keys by wtype, windows found and focused through swaymsg.

    sway refuses to run as root: then it runs as the user nobody, and root's clients
    (the game, grim, wtype, swaymsg) connect to its sockets by their full paths."""

    window_manager = True

    def __init__(self, xwayland=False, size="1024x768"):
        self.xwayland, self.size = xwayland, size
        self.name = "XWayland in sway" if xwayland else "native Wayland (sway)"
        self.processes = []

    def __enter__(self):
        # Under /tmp, not in test-env's folder: nobody cannot enter that one, and socket
        # paths must stay short.
        self.folder = tempfile.mkdtemp(prefix="skerrow-sway-", dir="/tmp")
        runtime = os.path.join(self.folder, "run")
        os.mkdir(runtime, 0o700)
        config = os.path.join(self.folder, "config")
        with open(config, "w") as f:
            f.write(f"output HEADLESS-1 resolution {self.size} position 0,0\n")
            if self.xwayland:
                # Xwayland from the start; its display name reaches us through a child.
                f.write("xwayland force\n")
                f.write(f"exec printenv DISPLAY > {self.folder}/x-display\n")
            else:
                f.write("xwayland disable\n")
        os.chmod(config, 0o644)
        self.as_nobody = []
        if os.geteuid() == 0:
            for path in (self.folder, runtime):
                shutil.chown(path, "nobody", "nogroup")
            self.as_nobody = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        command = [*self.as_nobody, "sway", "-c", config]
        self.ipc = os.path.join(runtime, "ipc.sock")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(HOME=self.folder, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=self.folder,
                   SWAYSOCK=self.ipc, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_RENDERER="pixman")
        self.log = os.path.join(self.folder, "sway.log")
        try:
            with open(self.log, "w") as log:
                self.processes.append(subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                                       stdout=log, stderr=log))
            self.socket = os.path.join(runtime, wait_for("sway's socket", self._find_socket))
            wait_for("sway's output", lambda: self._swaymsg("-t", "get_outputs") not in ("", "[]"))
            if self.xwayland:
                self.display = wait_for("Xwayland", self._x_display)
            # Every wtype adds a keyboard to the seat and takes it away when it ends; a seat
            # left with none takes the keyboard focus from every window.
            self.processes.append(subprocess.Popen(["wtype", "-s", "3600000"],
                                                   env=self._tool_env()))
            wait_for("the seat's keyboard",
                     lambda: '"keyboard"' in self._swaymsg("-t", "get_inputs"))
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            stop_process(process)
        if exc and exc[0] is not None and os.path.exists(self.log):
            with open(self.log) as f:
                print("sway's log:\n" + f.read()[-3000:])
        shutil.rmtree(self.folder, ignore_errors=True)

    def _find_socket(self):
        runtime = os.path.dirname(self.ipc)
        names = [n for n in os.listdir(runtime) if n.startswith("wayland-")
                 and not n.endswith(".lock")]
        assert self.processes[0].poll() is None, f"sway stopped: {open(self.log).read()}"
        return names[0] if names else None

    def _x_display(self):
        try:
            with open(os.path.join(self.folder, "x-display")) as f:
                display = f.read().strip()
        except FileNotFoundError:
            return None
        if not display:
            return None
        env = dict(os.environ, DISPLAY=display)
        if os.geteuid() == 0:
            # Xwayland lets in only the user it runs as: let root in too, by name, no one
            # else (never "xhost +", which would open the display to every local user).
            subprocess.run([*self.as_nobody, "xhost", "+si:localuser:root"], env=env,
                           capture_output=True)
        ready = subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0
        return display if ready else None

    def _tool_env(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(WAYLAND_DISPLAY=self.socket, SWAYSOCK=self.ipc)
        return env

    def _swaymsg(self, *args):
        return subprocess.run(["swaymsg", *args], env=self._tool_env(), capture_output=True,
                              text=True).stdout.strip()

    def client_env(self, env):
        env = {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        if self.xwayland:
            env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        else:
            env.update(WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland")
        return env

    def _windows(self):
        tree = self._swaymsg("-t", "get_tree")
        nodes = [json.loads(tree)] if tree else []
        while nodes:
            node = nodes.pop()
            if node.get("pid"):
                yield node
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])

    def _window(self, con_id):
        return next((node for node in self._windows() if node["id"] == con_id), None)

    def find_window(self, pid=None, title=None):
        return next((node["id"] for node in self._windows()
                     if pid in (None, node["pid"]) and title in (None, node.get("name"))), None)

    def focused(self, window):
        node = self._window(window)
        return bool(node and node["focused"])

    def focus(self, window):
        ask_for_focus(lambda: self._swaymsg(f"[con_id={window}]", "focus"),
                      lambda: self.focused(window))

    def move(self, window, x, y):
        self._swaymsg(f"[con_id={window}]", "move", "absolute", "position", str(x), str(y))

    def geometry(self, window):
        """Left, top, width and height of the window with its decorations, on the output."""
        rect = self._window(window)["rect"]
        return rect["x"], rect["y"], rect["width"], rect["height"]

    def request_full_screen(self, window, on):
        """What sway's own full-screen key does."""
        self._swaymsg(f"[con_id={window}]", "fullscreen", "enable" if on else "disable")

    def screenshot(self, window):
        node = self._window(window)
        assert node, "the window has gone"
        outer, inner = node["rect"], node["window_rect"]
        region = (f"{outer['x'] + inner['x']},{outer['y'] + inner['y']} "
                  f"{inner['width']}x{inner['height']}")
        return parse_ppm(subprocess.run(["grim", "-t", "ppm", "-g", region, "-"],
                                        env=self._tool_env(), check=True,
                                        capture_output=True).stdout)

    def keys(self, *names, delay_ms=30):
        command = ["wtype"]
        for name in names:
            *modifiers, key = name.split("+")
            command += [arg for m in modifiers for arg in ("-M", m)]
            command += ["-k", key]
            command += [arg for m in modifiers for arg in ("-m", m)]
            command += ["-s", str(delay_ms)]
        subprocess.run(command, env=self._tool_env(), check=True)

    def type(self, text, delay_ms=40):
        subprocess.run(["wtype", "-d", str(delay_ms), text], env=self._tool_env(), check=True)

    def other_client(self):
        process = subprocess.Popen(["foot", f"--title={OTHER_TITLE}", "sleep", "3600"],
                                   env=self._tool_env(), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process


@contextlib.contextmanager
def open_desktop(name, size="1024x768"):
    """One of the desktops the window tests run on, by its short name; the ones a test
    starts for itself have a screen `size` large ("openbox-own": X11 with openbox)."""
    # A test stopped from outside (test-env, ctest's timeout) still stops what it started
    # and removes its folders on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    if name == "openbox":
        yield X11()
    elif name == "bare-x":
        with bare_x_server(size) as desktop:
            yield desktop
    elif name == "openbox-own":
        with bare_x_server(size, window_manager=True) as desktop:
            yield desktop
    elif name in ("wayland", "xwayland"):
        with Sway(xwayland=name == "xwayland", size=size) as desktop:
            yield desktop
    else:
        raise ValueError(f"unknown desktop {name!r}")


class Game:
    """The game as a player starts it, with its own settings folder, on the test desktop's
    X display or on the desktop given."""

    desktop = X11()

    def __init__(self, build_bin, config_home=None, args=(), desktop=None, data_home=None,
                 prepare=None):
        """data_home: a folder of its own for the replays. prepare: run in the game's
        process before it starts (a signal's disposition, a limit)."""
        if desktop:
            self.desktop = desktop
        self.config_home = config_home or tempfile.mkdtemp(prefix="skerrow-config-")
        env = dict(os.environ, XDG_CONFIG_HOME=self.config_home)
        if data_home:
            env["XDG_DATA_HOME"] = data_home
        env = self.desktop.client_env(env)
        self.process = subprocess.Popen([os.path.join(build_bin, "skerrow"), *args], env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True, preexec_fn=prepare)
        self.window = wait_for("the game's window", self._find_window)

    def _find_window(self):
        return self.desktop.find_window(self.process.pid, "Skerrow 2")

    def find_dialog(self, title):
        return self.desktop.find_window(self.process.pid, title)

    def is_active(self):
        return self.desktop.focused(self.window)

    def screenshot(self):
        return self.desktop.screenshot(self.window)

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
        self.desktop.keys(*names, delay_ms=delay_ms)

    def settled_screenshot(self):
        """A screenshot once drawing has settled: two in a row show the same pixels."""
        previous = [None]

        def same_twice():
            shot = self.screenshot()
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
