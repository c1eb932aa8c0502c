#!/usr/bin/env python3
"""Measures the game beside plain-Qt references and prints each figure with its reference,
both taken in the same run. Started by bench/perf, which builds the programs and provides the
private desktop (tools/test-env: Xvfb, openbox, a PulseAudio null sink).

Every figure is measured several times ("runs"); a figure is shown as the median over the
runs with the smallest and largest run in brackets. A ratio is taken run by run (the game
and its reference back to back) and then summarised the same way."""

import argparse
import json
import math
import os
import subprocess
import sys
import tempfile
import time

HOLD_MS = 1000  # how long a started program keeps running after its first frame


def quantile(values, p):
    """Linear interpolation between the closest ranks."""
    ordered = sorted(values)
    if not ordered:
        return math.nan
    k = (len(ordered) - 1) * p
    low = math.floor(k)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (k - low)


def median(values):
    return quantile(values, 0.5)


def spread(values, digits):
    """median [min..max] of per-run values."""
    if not values:
        return "n/a"
    fmt = f"{{:.{digits}f}}"
    return f"{fmt.format(median(values))} [{fmt.format(min(values))}..{fmt.format(max(values))}]"


class Report:
    def __init__(self):
        self.rows = []
        self.verdicts = []

    def section(self, title):
        self.rows.append(("", title))

    def line(self, text):
        self.rows.append(("  ", text))

    def verdict(self, what, met, detail):
        self.verdicts.append((what, "met" if met else "MISSED", detail))

    def print(self):
        for indent, text in self.rows:
            print(indent + text)
        print()
        print("Targets")
        for what, state, detail in self.verdicts:
            print(f"  {state:6}  {what}: {detail}")


# --- the programs ------------------------------------------------------------------------------

class Programs:
    def __init__(self, bin_dir):
        self.bin = bin_dir
        self.hook = os.path.join(bin_dir, "perf_first_paint.so")

    def path(self, name):
        return os.path.join(self.bin, name)

    def output(self, *args, env=None, timeout=300):
        # One more try after a failure: Qt Multimedia 6.4 now and then crashes on its own.
        for attempt in (1, 2):
            result = subprocess.run([self.path(args[0]), *args[1:]], capture_output=True,
                                    text=True, env=env, timeout=timeout)
            if result.returncode == 0:
                return result.stdout
            print(f"perf.py: {' '.join(args)} failed ({result.returncode}), attempt {attempt}: "
                  f"{result.stderr[-500:]}", file=sys.stderr, flush=True)
        raise RuntimeError(f"{args[0]} failed twice")


def private_config():
    """An empty settings folder of its own, so no run sees what an earlier one saved."""
    return dict(os.environ, XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="skerrow-perf-config-"))


# --- start-up and peak memory --------------------------------------------------------------------

STAGES = ("loaded", "app", "show", "paint-start", "first-paint")


MAPPING_GROUPS = (
    ("text: fontconfig, FreeType, HarfBuzz, expat", ("libfontconfig", "libfreetype", "libharfbuzz",
                                                     "libexpat", "libgraphite", "libbrotli")),
    ("font files", (".ttf", ".otf", ".pfb")),
    ("Qt libraries", ("libQt6",)),
    ("heap and anonymous memory", ("[heap]", "[anon]", "[stack")),
)


def resident_by_group(pid):
    """Resident KiB of the process's mappings, by what they hold."""
    groups = {name: 0 for name, _ in MAPPING_GROUPS}
    groups["everything else"] = 0
    name = "[anon]"
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            fields = line.split()
            if "-" in fields[0] and not fields[0].endswith(":"):
                name = fields[5] if len(fields) > 5 else "[anon]"
            elif fields[0] == "Rss:":
                group = next((g for g, keys in MAPPING_GROUPS if any(k in name for k in keys)),
                             "everything else")
                groups[group] += int(fields[1])
    return groups


def start_once(programs, argv, mappings=False):
    """Milliseconds from spawning to each stage of the start (the last: the first painted
    frame), the peak RSS in MiB and, if asked, the resident memory by kind half way through
    the hold."""
    env = private_config()
    env["LD_PRELOAD"] = programs.hook
    env["PERF_HOLD_MS"] = str(HOLD_MS)
    read_end, write_end = os.pipe()
    started = time.monotonic_ns()  # CLOCK_MONOTONIC, as the hook's stamp
    pid = os.posix_spawn(programs.path(argv[0]), argv, env,
                         file_actions=[(os.POSIX_SPAWN_DUP2, write_end, 1)])
    os.close(write_end)
    stamps = {}
    groups = None
    with os.fdopen(read_end) as out:
        for line in out:
            stage, _, ns = line.strip().partition("-ns ")
            if stage in STAGES and stage not in stamps:
                stamps[stage] = (int(ns) - started) / 1e6
            if stage == "first-paint" and mappings:
                time.sleep(HOLD_MS / 2000)
                groups = resident_by_group(pid)
    _, status, usage = os.wait4(pid, 0)
    if status != 0 or "first-paint" not in stamps:
        raise RuntimeError(f"{argv[0]}: no first frame (status {status})")
    return stamps, usage.ru_maxrss / 1024, groups


STARTERS = {"game": ["skerrow"], "bare": ["bare_window"], "bare+text": ["bare_window", "--text"]}


def measure_startup(programs, runs):
    for argv in STARTERS.values():  # warm the page cache and the font caches
        start_once(programs, argv)
    results = {name: [] for name in STARTERS}
    names = list(STARTERS)
    for run in range(runs):
        order = names[run % len(names):] + names[:run % len(names)]
        for name in order:
            results[name].append(start_once(programs, STARTERS[name], mappings=run == 0))
    return results


# --- ticks, repaints and the timer ---------------------------------------------------------------

def game_ticks(out):
    """game_probe rounds' "tick" lines."""
    rows = []
    for line in out.splitlines():
        if line.startswith("tick "):
            f = [int(x) for x in line.split()[1:]]
            rows.append(dict(start=f[0], interval=f[1], tick=f[2], tick_cpu=f[3], repaint=f[4],
                             repaint_cpu=f[5], paint=f[6], flash=f[7], round=f[8], sounds=f[9]))
    return rows


def game_rounds(programs, seconds, level, steer):
    return game_ticks(programs.output("game_probe", "rounds", str(seconds), str(level),
                                      "1" if steer else "0", env=private_config()))


def tick_costs(rows):
    """Microseconds of each ordinary tick with its repaint: wall-clock and thread CPU. The
    bomb's flash (a second's hold by design) and a tick with no repaint after it are left out."""
    kept = [r for r in rows if not r["flash"] and r["repaint"] >= 0]
    wall = [(r["tick"] + r["repaint"]) / 1000 for r in kept]
    cpu = [(r["tick_cpu"] + r["repaint_cpu"]) / 1000 for r in kept]
    return wall, cpu


def game_deviations(rows, interval):
    """|time between two ticks - interval| in ms, over pairs of ticks of one round at one speed."""
    devs = []
    for a, b in zip(rows, rows[1:]):
        if (a["round"] == b["round"] and a["interval"] == b["interval"] == interval
                and not a["flash"] and not b["flash"]):
            devs.append(abs((b["start"] - a["start"]) / 1e6 - interval))
    return devs


def bare_repaint(programs, seconds):
    wall, cpu = [], []
    for line in programs.output("bare_probe", "repaint", str(seconds)).splitlines():
        if line.startswith("tick "):
            f = [int(x) for x in line.split()[1:]]
            if f[3] >= 0:
                wall.append((f[1] + f[3]) / 1000)
                cpu.append((f[2] + f[4]) / 1000)
    return wall, cpu


def sized_rounds(programs, seconds, size, env):
    """The game at level 10 at one size ("1", "2", "4" or "full") on the display in env:
    the tick costs and the scale the field was drawn at."""
    env = dict(private_config(), **env)
    if size == "full":
        env["GAME_PROBE_FULL_SCREEN"] = "1"
    else:
        env["GAME_PROBE_SCALE"] = size
    out = programs.output("game_probe", "rounds", str(seconds), "10", "1", env=env)
    scale = int([line for line in out.splitlines() if line.startswith("scale ")][0].split()[1])
    return tick_costs(game_ticks(out)), scale


# A round at level 10 has its three pig slots in the air: the fair reference moves as many.
PICTURES_AT_LEVEL_10 = 3


def sized_bare(programs, seconds, size, scale, env):
    wall, cpu = [], []
    where = f"full{scale}" if size == "full" else str(scale)
    for line in programs.output("bare_probe", "repaint", str(seconds), where,
                                str(PICTURES_AT_LEVEL_10), env=dict(os.environ, **env)).splitlines():
        if line.startswith("tick "):
            f = [int(x) for x in line.split()[1:]]
            if f[3] >= 0:
                wall.append((f[1] + f[3]) / 1000)
                cpu.append((f[2] + f[4]) / 1000)
    return wall, cpu


def measure_sizes(programs, runs, seconds, report):
    """Tick + repaint at 1 x, 2 x, 4 x and full screen on a 1920 x 1080 X screen of its own
    (with openbox), beside the fair reference at the same size."""
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "gui"))
    from desktop import bare_x_server  # noqa: E402  (the window tests' own X server)
    sizes = ("1", "2", "4", "full")
    game = {size: [] for size in sizes}
    bare = {size: [] for size in sizes}
    scales = {}
    with bare_x_server("1920x1080", window_manager=True) as desktop:
        env = {"DISPLAY": desktop.display, "QT_QPA_PLATFORM": "xcb"}
        for run in range(runs):
            for size in (sizes if run % 2 == 0 else sizes[::-1]):
                costs, scales[size] = sized_rounds(programs, seconds, size, env)
                game[size].append(costs)
                bare[size].append(sized_bare(programs, seconds, size, scales[size], env))
    report.section("One tick plus its repaint at each size on a 1920 x 1080 screen, a round at "
                   f"level 10, beside plain Qt moving {PICTURES_AT_LEVEL_10} pictures at the same "
                   "size (µs, median of the runs' medians and p99s)")
    for size in sizes:
        label = f"full screen ({scales[size]} x)" if size == "full" else f"{size} x"
        for name, index in (("wall-clock", 0), ("thread CPU", 1)):
            g_med = median([median(c[index]) for c in game[size]])
            g_p99 = median([quantile(c[index], 0.99) for c in game[size]])
            b_med = median([median(b[index]) for b in bare[size]])
            b_p99 = median([quantile(b[index], 0.99) for b in bare[size]])
            report.line(f"{label:20} {name:10} game {g_med:6.0f} p99 {g_p99:6.0f}   reference "
                        f"{b_med:6.0f} p99 {b_p99:6.0f}   ratio {g_med / b_med:4.2f} / "
                        f"{g_p99 / b_p99:4.2f}")
            if name == "thread CPU":
                report.verdict(f"{label}: within 1.1 x the fair reference, median and p99 "
                               "(thread CPU)", g_med <= 1.1 * b_med and g_p99 <= 1.1 * b_p99,
                               f"{g_med / b_med:.2f} and {g_p99 / b_p99:.2f}")


def bare_deviations(programs, interval, seconds, kind):
    starts = [int(line.split()[1]) for line in
              programs.output("bare_probe", "timer", str(interval), str(seconds), kind).splitlines()
              if line.startswith("tick ")]
    return [abs((b - a) / 1e6 - interval) for a, b in zip(starts, starts[1:])]


# --- sound calls ---------------------------------------------------------------------------------

def sound_calls(programs, probe, count):
    wall, cpu = [], []
    for line in programs.output(probe, "sound", str(count), env=private_config()).splitlines():
        if line.startswith("call "):
            _, ns, cpu_ns = line.split()
            wall.append(int(ns) / 1000)
            cpu.append(int(cpu_ns) / 1000)
    return wall, cpu


# --- idle states of the real game ----------------------------------------------------------------

def scrambled(text):
    return "".join(chr(287 - ord(c)) for c in text)


def idle_config(level):
    """Settings for the idle run: a fast starting level, so a round soon ends, and a Hall of
    Fame no round can enter, so it ends on GAME OVER and not in the name dialog."""
    home = tempfile.mkdtemp(prefix="skerrow-perf-config-")
    os.makedirs(os.path.join(home, "Skerrow"))
    with open(os.path.join(home, "Skerrow", "Skerrow.conf"), "w", encoding="utf-8") as conf:
        conf.write("[High%20Scores]\n")
        for row in range(1, 6):
            conf.write(f"Name%20{row}={scrambled('perf')}\nScore%20{row}={scrambled('2000000000')}\n")
        conf.write(f"\n[Options]\nStarting%20Level={level}\n")
    return dict(os.environ, XDG_CONFIG_HOME=home)


def threads(pid):
    """Per thread: name, CPU nanoseconds, voluntary and involuntary context switches."""
    out = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        base = f"/proc/{pid}/task/{tid}"
        try:
            with open(base + "/comm") as f:
                name = f.read().strip()
            with open(base + "/schedstat") as f:
                cpu_ns = int(f.read().split()[0])
            fields = {}
            with open(base + "/status") as f:
                for line in f:
                    key, _, value = line.partition(":")
                    fields[key] = value.strip()
            out[tid] = (name, cpu_ns, int(fields["voluntary_ctxt_switches"]),
                        int(fields["nonvoluntary_ctxt_switches"]))
        except (FileNotFoundError, ProcessLookupError):
            pass
    return out


def idle_window(pid, seconds):
    """CPU milliseconds and context switches of the whole process over the window, the
    threads that woke, and whether a timer was still due at the end."""
    before = threads(pid)
    time.sleep(seconds)
    after = threads(pid)
    armed = timer_armed(pid)
    cpu = 0.0
    switches = 0
    woke = []
    for tid, (name, cpu_ns, vol, invol) in after.items():
        b = before.get(tid, (name, 0, 0, 0))
        d_cpu, d_sw = (cpu_ns - b[1]) / 1e6, (vol - b[2]) + (invol - b[3])
        cpu += d_cpu
        switches += d_sw
        if d_sw:
            woke.append(f"{name}:{d_sw}")
    return cpu, switches, woke, armed


def timer_armed(pid):
    """Whether the UI thread's event loop sleeps with a timeout, that is with a timer due:
    read from the system call it is blocked in (poll or ppoll on x86-64). A timer that fires
    only once, long after the state began, would slip between the windows measured above."""
    with open(f"/proc/{pid}/syscall") as f:
        fields = f.read().split()
    if not fields or not fields[0].isdigit():
        return True  # running, not waiting
    number, args = int(fields[0]), [int(x, 16) for x in fields[1:7]]
    if number == 7:
        return args[2] & 0xFFFFFFFF != 0xFFFFFFFF
    if number == 271:
        return args[2] != 0
    return True


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def wait_for(what, predicate, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.2)
    raise RuntimeError(f"timed out waiting for {what}")


def game_over_shown(window):
    """The GAME OVER caption is the only dark red (128, 0, 0) the game draws."""
    pixels = subprocess.run(["import", "-window", window, "-depth", "8", "rgb:-"],
                            capture_output=True).stdout
    return pixels.count(bytes((128, 0, 0))) > 100


def measure_idle(programs, seconds):
    game = subprocess.Popen([programs.path("skerrow")], env=idle_config(10),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    states = {}
    try:
        window = ""

        def find():
            nonlocal window
            window = xdotool("search", "--onlyvisible", "--pid", str(game.pid), "--name",
                             "^Skerrow 2$").split("\n")[0]
            return window

        wait_for("the game's window", find, 20)
        wait_for("the game to become active", lambda: xdotool("getactivewindow") == window, 20)
        time.sleep(2)  # the title's oink ends
        states["title"] = idle_window(game.pid, seconds)

        xdotool("key", "F2")  # a new round
        time.sleep(1)
        xdotool("key", "F3")  # pause
        time.sleep(2)
        states["pause"] = idle_window(game.pid, seconds)

        xdotool("key", "F3")  # on with the round until it is lost
        wait_for("GAME OVER", lambda: game_over_shown(window), 240)
        time.sleep(3)  # the last sound ends
        states["game over"] = idle_window(game.pid, seconds)
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
    return states


# --- the headless runner -------------------------------------------------------------------------

def sim_rates(programs, runs):
    out = programs.output("tick_bench", "--benchmark_format=json",
                          f"--benchmark_repetitions={runs}", timeout=900)
    data = json.loads(out)
    sim_cpu, sim_wall, logic_ns = [], [], []
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        if b["name"].startswith("BM_SimTicksPerSecond"):
            sim_cpu.append(b["ticks_per_second"])
            scale = {"ms": 1e-3, "us": 1e-6, "ns": 1e-9}[b["time_unit"]]
            sim_wall.append(10000 / (b["real_time"] * scale))
        elif b["name"].startswith("BM_GameTick"):
            logic_ns.append(b["cpu_time"])
    return sim_cpu, sim_wall, logic_ns


# --- replays ------------------------------------------------------------------------------------

REPLAY_CAP = 3 * 1024 * 1024  # ReplayRecorder::kMaxRecordingBytes


def replay_round(programs, seconds, mode):
    """One round at level 10 steered for SECONDS, with the recorder ("record") or without it
    hearing the events ("bypass"); with the recorder, the replay is checked in skerrow-sim."""
    env = private_config()
    env["XDG_DATA_HOME"] = tempfile.mkdtemp(prefix="skerrow-perf-data-")
    copy = os.path.join(env["XDG_DATA_HOME"], "copy.sim")
    out = programs.output("game_probe", "replay", str(seconds), "10", mode, copy, env=env,
                          timeout=seconds + 300)
    run = dict(ticks=[], between=0, round=None, replay=None, sim_score=None)
    for line in out.splitlines():
        f = line.split()
        if f[0] == "tick":
            v = [int(x) for x in f[1:]]
            run["ticks"].append(dict(start=v[0], interval=v[1], tick=v[2], tick_cpu=v[3],
                                     recorder=v[4], bytes=v[5], menus=v[6]))
        elif f[0] == "between":
            run["between"] = int(f[1])
        elif f[0] == "round":
            run["round"] = dict(ticks=int(f[1]), score=int(f[2]), level=int(f[3]))
        elif f[0] == "replay" and f[1] != "none":
            run["replay"] = dict(bytes=int(f[1]), lines=int(f[2]))
    if run["replay"]:
        sim = subprocess.run([programs.path("skerrow-sim"), copy], capture_output=True, text=True,
                             timeout=120)
        states = [l for l in sim.stdout.splitlines() if l.startswith("state ")]
        if sim.returncode == 0 and states:
            run["sim_score"] = json.loads(states[-1][len("state "):])["lngScore"]
    return run


def replay_cap(programs):
    """(calls until the recording was given up, most bytes it held, bytes just after, ns a
    call, whether a file was left) from game_probe cap."""
    env = private_config()
    env["XDG_DATA_HOME"] = tempfile.mkdtemp(prefix="skerrow-perf-data-")
    found = {}
    for line in programs.output("game_probe", "cap", env=env, timeout=600).splitlines():
        f = line.split()
        found[f[0]] = f[1:]
    calls, peak, after, ns = (int(x) for x in found["cap"])
    return calls, peak, after, ns, found["replay"][0] != "none"


def replay_report(report, record, bypass, seconds, cap):
    report.section(f"Replays: one round at level 10 steered by the probe until it ends or for {seconds} s "
                   f"({len(record)} runs with the recorder, {len(bypass)} without)")
    rounds = [r["round"]["ticks"] for r in record]
    minutes = [r["round"]["ticks"] * 0.150 / 60 for r in record]
    report.line(f"round length {spread(rounds, 0)} ticks = {spread(minutes, 2)} min of play; "
                f"score {spread([r['round']['score'] for r in record], 0)}")
    kept = [r for r in record if r["replay"]]
    size = [r["replay"]["bytes"] / 1024 for r in kept]
    lines = [r["replay"]["lines"] for r in kept]
    per_tick = [r["replay"]["bytes"] / r["round"]["ticks"] for r in kept]
    peak = [max(t["bytes"] for t in r["ticks"]) / 1024 for r in record]
    report.line(f"last-round.sim {spread(size, 1)} KiB, {spread(lines, 0)} lines, "
                f"{spread(per_tick, 1)} bytes a tick; the recording held at most "
                f"{spread(peak, 1)} KiB while the round ran")
    five = [b * 2000 / 1024 for b in per_tick]
    hours = [REPLAY_CAP / b * 0.150 / 3600 for b in per_tick]
    report.line(f"at that rate a 5-minute round (2,000 ticks) is {spread(five, 0)} KiB, and the "
                f"3 MiB cap is reached after {spread(hours, 1)} hours at level 10")
    same = sum(1 for r in kept if r["sim_score"] == r["round"]["score"])
    report.line(f"skerrow-sim on the replay ends with the window's score in {same} of "
                f"{len(record)} runs")
    report.verdict("every replay ends in skerrow-sim with the window's score",
                   same == len(record), f"{same} of {len(record)}")

    # The round's last tick ends it and writes the file: shown apart.
    def body(run):
        return run["ticks"][:-1]
    rec = [[t["recorder"] / 1000 for t in body(r)] for r in record]
    report.line(f"inside the recorder during a tick (µs, monotonic clock): median "
                f"{spread([median(x) for x in rec], 2)}  p99 {spread([quantile(x, 0.99) for x in rec], 2)}"
                f"  max {spread([max(x) for x in rec], 1)}")
    menus = [[t["menus"] / 1000 for t in body(r)] for r in record]
    report.line(f"  of which bringing the Game menu's Watch items up to date: median "
                f"{spread([median(x) for x in menus], 2)}  p99 {spread([quantile(x, 0.99) for x in menus], 2)}")
    whole = [(sum(t["recorder"] for t in r["ticks"][:-1]) + r["between"]) / 1000 / len(body(r))
             for r in record]
    report.line(f"  with the key presses and the click on Play, per tick: {spread(whole, 2)} µs; "
                f"the last tick, which writes the file: "
                f"{spread([r['ticks'][-1]['recorder'] / 1e6 for r in record], 2)} ms")
    for label, runs in (("with the recorder", record), ("without it", bypass)):
        cpu = [[t["tick_cpu"] / 1000 for t in body(r)] for r in runs]
        report.line(f"tick thread CPU {label:17} (µs): median {spread([median(c) for c in cpu], 1)}"
                    f"  p99 {spread([quantile(c, 0.99) for c in cpu], 1)}")
    share = [sum(t["recorder"] for t in body(r)) / sum(t["tick_cpu"] for t in body(r)) * 100
             for r in record]
    report.line(f"the recorder's share of the ticks' thread CPU: {spread(share, 2)} %")
    calls, peak, after, ns, left = cap
    report.line(f"at the cap (game_probe cap): given up after {calls} key presses back to back "
                f"({ns} ns a call); held at most {peak / 1024:.0f} KiB, then {after} bytes; "
                f"{'a file was written' if left else 'no file written'} when the round ended")
    report.verdict("a recording past the cap is given up and leaves no file",
                   after < 4096 and not left, f"{after} bytes after, file left: {left}")


# --- the machine ---------------------------------------------------------------------------------

def stalls(programs, seconds):
    """A busy loop's gaps of 50 µs or more: (count, total ms, longest ms, ms of them booked
    as the loop's own CPU time, i.e. spent outside this guest)."""
    gaps = [tuple(int(x) for x in line.split()[1:]) for line in
            programs.output("bare_probe", "stalls", str(seconds)).splitlines()
            if line.startswith("gap ")]
    return (len(gaps), sum(g for g, _ in gaps) / 1e6, max((g for g, _ in gaps), default=0) / 1e6,
            sum(min(g, c) for g, c in gaps) / 1e6)


def stall_line(when, found, seconds):
    count, total, longest, booked = found
    return (f"{when}: a busy loop was held up {count} times in {seconds} s (50 µs or more), "
            f"{total:.1f} ms in all, longest {longest:.2f} ms; {booked:.1f} ms of it counted as "
            "its own CPU time")


def machine():
    model = "?"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as f:
        mem_kib = int(f.readline().split()[1])
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"],
                        capture_output=True, text=True).stdout or "?"
    return (f"{os.cpu_count()} cores, {model}, {mem_kib / 1024 / 1024:.1f} GiB memory, "
            f"kernel {os.uname().release}, Qt {qt}")


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


# --- main ----------------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(
        description="Measures the game beside plain-Qt references (docs/performance.md).")
    parser.add_argument("bin", help="the build's bin folder")
    parser.add_argument("--runs", type=int, default=5, help="runs of every measurement (5)")
    parser.add_argument("--tick-seconds", type=int, default=12,
                        help="seconds of play per run at 150 ms a tick (12)")
    parser.add_argument("--slow-seconds", type=int, default=15,
                        help="seconds of play per run at 375 ms a tick (15)")
    parser.add_argument("--sound-calls", type=int, default=100, help="sound calls per run (100)")
    parser.add_argument("--idle-runs", type=int, default=3, help="runs of the idle states (3)")
    parser.add_argument("--idle-seconds", type=int, default=10, help="seconds in each idle state (10)")
    parser.add_argument("--replay-seconds", type=int, default=300,
                        help="seconds a replay round is steered at level 10 (300)")
    parser.add_argument("--only", default="startup,ticks,timer,sound,idle,sim,sizes",
                        help="comma-separated sections to run; also: replay (a 5-minute round "
                             "a run, with and without the recorder)")
    parser.add_argument("--verify", action="store_true",
                        help="also check, after every repaint of a round, that the screen equals "
                             "a fresh paint of the whole field")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or not os.environ.get("PULSE_SERVER"):
        sys.exit("perf.py: run through bench/perf (needs the desktop of tools/test-env)")
    programs = Programs(args.bin)
    only = set(args.only.split(","))
    runs = args.runs
    report = Report()
    print(f"machine: {machine()}", flush=True)
    print(f"load average at start: {load()}", flush=True)
    print(f"{runs} runs; figures are median [min..max] over the runs, ratios taken run by run; "
          "p99 = 99th percentile", flush=True)
    started = time.monotonic()
    report.section("The machine's own noise (bare_probe stalls)")
    report.line(stall_line("at the start", stalls(programs, 5), 5))

    if "startup" in only:
        print("start-up and memory ...", flush=True)
        res = measure_startup(programs, runs)
        report.section(f"Start-up to the first painted frame, under xcb (ms; held {HOLD_MS} ms "
                       "after it for the memory peak)")
        times = {k: [t["first-paint"] for t, _, _ in v] for k, v in res.items()}
        rss = {k: [m for _, m, _ in v] for k, v in res.items()}
        ratio_t = [g / b for g, b in zip(times["game"], times["bare"])]
        ratio_m = [g / b for g, b in zip(rss["game"], rss["bare"])]
        ratio_tt = [g / b for g, b in zip(times["game"], times["bare+text"])]
        ratio_mt = [g / b for g, b in zip(rss["game"], rss["bare+text"])]
        report.line(f"game {spread(times['game'], 1)}   bare window {spread(times['bare'], 1)}   "
                    f"ratio {spread(ratio_t, 3)}")
        report.line(f"  bare window with a menu bar and a line of text {spread(times['bare+text'], 1)}"
                    f"   game / that {spread(ratio_tt, 3)}")
        report.line("  stages, median ms after spawning: libraries loaded / QApplication reached "
                    "the X server / window shown / first paint begins / first frame out")
        for name, label in (("game", "game"), ("bare", "bare window"),
                            ("bare+text", "bare with text")):
            stages = " / ".join(f"{median([t[st] for t, _, _ in res[name] if st in t]):.1f}"
                                for st in STAGES)
            report.line(f"    {label:15} {stages}")
        report.section("Peak memory, max RSS (MiB)")
        report.line(f"game {spread(rss['game'], 1)}   bare window {spread(rss['bare'], 1)}   "
                    f"ratio {spread(ratio_m, 3)}")
        report.line(f"  bare window with a menu bar and a line of text {spread(rss['bare+text'], 1)}"
                    f"   game / that {spread(ratio_mt, 3)}")
        report.line("  resident MiB by kind, first run, half way through the hold: "
                    "game / bare window / bare with text")
        for group in [g for g, _ in MAPPING_GROUPS] + ["everything else"]:
            values = " / ".join(f"{res[name][0][2][group] / 1024:.1f}"
                                for name in ("game", "bare", "bare+text"))
            report.line(f"    {group:45} {values}")
        report.verdict("start-up within 1.10 x the bare window", median(ratio_t) <= 1.10,
                       f"ratio {median(ratio_t):.3f}")
        report.verdict("peak memory within 1.10 x the bare window", median(ratio_m) <= 1.10,
                       f"ratio {median(ratio_m):.3f}")

    if "ticks" in only or "timer" in only:
        print("ticks, repaints and the timer ...", flush=True)
        fast_rows, slow_rows = [], []
        bare_rep = []
        bare150 = {"precise": [], "coarse": []}
        bare375 = {"precise": [], "coarse": []}
        for run in range(runs):
            steps = [
                lambda: fast_rows.append(game_rounds(programs, args.tick_seconds, 10, True)),
                lambda: bare_rep.append(bare_repaint(programs, args.tick_seconds)),
            ]
            if "timer" in only:
                steps += [
                    lambda: slow_rows.append(game_rounds(programs, args.slow_seconds, 1, False)),
                    lambda: bare150["precise"].append(
                        bare_deviations(programs, 150, args.tick_seconds, "precise")),
                    lambda: bare150["coarse"].append(
                        bare_deviations(programs, 150, args.tick_seconds, "coarse")),
                    lambda: bare375["precise"].append(
                        bare_deviations(programs, 375, args.slow_seconds, "precise")),
                    lambda: bare375["coarse"].append(
                        bare_deviations(programs, 375, args.slow_seconds, "coarse")),
                ]
            for step in (steps if run % 2 == 0 else steps[::-1]):
                step()

        report.section("One tick plus its repaint, in the real window while a round runs at "
                       "150 ms a tick (µs)")
        costs = [tick_costs(rows) for rows in fast_rows]
        for label, index in (("wall-clock", 0), ("thread CPU", 1)):
            med = [median(c[index]) for c in costs]
            p99 = [quantile(c[index], 0.99) for c in costs]
            pooled = [x for c in costs for x in c[index]]
            bmed = [median(b[index]) for b in bare_rep]
            bp99 = [quantile(b[index], 0.99) for b in bare_rep]
            bpooled = [x for b in bare_rep for x in b[index]]
            report.line(f"{label:10}  game median {spread(med, 0)}  p99 {spread(p99, 0)} "
                        f"(all runs pooled {quantile(pooled, 0.99):.0f})")
            report.line(f"{'':10}  bare Qt repaint of one moving picture: median {spread(bmed, 0)}"
                        f"  p99 {spread(bp99, 0)} (pooled {quantile(bpooled, 0.99):.0f})")
        report.line(f"ticks per run: {spread([len(c[0]) for c in costs], 0)}")
        # A tick that starts a sound wakes the sound thread and the audio server while the
        # frame is still going out to the X server: on two cores they compete.
        with_sound = [median(tick_costs([r for r in rows if r["sounds"]])[0]) for rows in fast_rows]
        without = [median(tick_costs([r for r in rows if not r["sounds"]])[0]) for rows in fast_rows]
        report.line(f"wall-clock median of the ticks that start a sound {spread(with_sound, 0)}, "
                    f"of the others {spread(without, 0)}")
        wall_p99 = [quantile(c[0], 0.99) for c in costs]
        report.verdict("one tick with its repaint under 0.5 ms at p99 (wall-clock)",
                       median(wall_p99) < 500, f"p99 {median(wall_p99):.0f} µs "
                       f"(thread CPU p99 {median([quantile(c[1], 0.99) for c in costs]):.0f} µs)")

        if "timer" in only:
            report.section("How far the ticks stray from their interval, |gap - interval| (ms)")
            for interval, rows_list, bare in ((150, fast_rows, bare150), (375, slow_rows, bare375)):
                game = [game_deviations(rows, interval) for rows in rows_list]
                gm = [median(d) for d in game]
                gp = [quantile(d, 0.99) for d in game]
                report.line(f"{interval} ms  game      median {spread(gm, 3)}  p99 {spread(gp, 3)}"
                            f"  ({spread([len(d) for d in game], 0)} gaps a run)")
                for kind in ("precise", "coarse"):
                    bm = [median(d) for d in bare[kind]]
                    bp = [quantile(d, 0.99) for d in bare[kind]]
                    ratio = [g - b for g, b in zip(gm, bm)]
                    report.line(f"{'':8}bare {kind:7} median {spread(bm, 3)}  p99 {spread(bp, 3)}"
                                f"  game - bare median {spread(ratio, 3)}")
                bm = [median(d) for d in bare["precise"]]
                report.verdict(f"timer median deviation at {interval} ms no worse than a bare "
                               "precise QTimer", median(gm) <= median(bm),
                               f"game {median(gm):.3f} ms, bare {median(bm):.3f} ms")

    if "sound" in only:
        print("sound calls ...", flush=True)
        game_calls, bare_calls = [], []
        for run in range(runs):
            steps = [lambda: game_calls.append(sound_calls(programs, "game_probe", args.sound_calls)),
                     lambda: bare_calls.append(sound_calls(programs, "bare_probe", args.sound_calls))]
            for step in (steps if run % 2 == 0 else steps[::-1]):
                step()
        report.section("Time a sound call takes to return on the UI thread (µs)")
        for label, index in (("wall-clock", 0), ("thread CPU", 1)):
            gm = [median(c[index]) for c in game_calls]
            gp = [quantile(c[index], 0.99) for c in game_calls]
            bm = [median(c[index]) for c in bare_calls]
            bp = [quantile(c[index], 0.99) for c in bare_calls]
            ratio = [g / b for g, b in zip(gm, bm)]
            report.line(f"{label:10}  PlaySoundEffect median {spread(gm, 1)}  p99 {spread(gp, 1)}")
            report.line(f"{'':10}  QSoundEffect::play median {spread(bm, 1)}  p99 {spread(bp, 1)}"
                        f"  ratio of medians {spread(ratio, 3)}")
        gm = [median(c[0]) for c in game_calls]
        gp = [quantile(c[0], 0.99) for c in game_calls]
        report.verdict("a sound call under 0.05 ms", median(gm) < 50,
                       f"median {median(gm):.1f} µs, p99 {median(gp):.1f} µs")

    if "idle" in only:
        print("idle states ...", flush=True)
        idle = [measure_idle(programs, args.idle_seconds) for _ in range(args.idle_runs)]
        report.section(f"The real game idling {args.idle_seconds} s in each state "
                       f"({args.idle_runs} runs): CPU ms, context switches of all its threads")
        for state in ("title", "pause", "game over"):
            cpu = [r[state][0] for r in idle]
            sw = [r[state][1] for r in idle]
            woke = sorted({w for r in idle for w in r[state][2]})
            armed = sum(1 for r in idle if r[state][3])
            report.line(f"{state:10} CPU {spread(cpu, 2)} ms   switches {spread(sw, 0)}   "
                        f"a timer still due at the end in {armed} of {len(idle)} runs"
                        + (f"   threads that woke: {', '.join(woke)}" if woke else ""))
            report.verdict(f"no CPU and no wake-ups on {state}", max(sw) == 0 and armed == 0,
                           f"{max(cpu):.2f} ms CPU and {max(sw)} switches at most, "
                           f"a timer due in {armed} runs")

    if "sim" in only:
        print("skerrow-sim ...", flush=True)
        sim_cpu, sim_wall, logic_ns = sim_rates(programs, runs)
        report.section("skerrow-sim, many short rounds (bench/TickBench.cpp)")
        report.line(f"ticks per second of CPU time {spread([x / 1e6 for x in sim_cpu], 2)} million, "
                    f"of wall-clock time {spread([x / 1e6 for x in sim_wall], 2)} million")
        report.line(f"game logic alone, one tick: {spread(logic_ns, 0)} ns of CPU")

    if "sizes" in only:
        print("tick and repaint at each size ...", flush=True)
        measure_sizes(programs, runs, args.tick_seconds, report)

    if "replay" in only:
        print("replays ...", flush=True)
        record, bypass = [], []
        for run in range(runs):
            steps = [lambda: record.append(replay_round(programs, args.replay_seconds, "record")),
                     lambda: bypass.append(replay_round(programs, args.replay_seconds, "bypass"))]
            for step in (steps if run % 2 == 0 else steps[::-1]):
                step()
        replay_report(report, record, bypass, args.replay_seconds, replay_cap(programs))

    if args.verify:
        print("verifying partial repaints ...", flush=True)
        report.section("Partial repaints checked against a fresh paint of the whole field")
        for scale in (1, 2):  # a larger window does not fit the desktop's 1024 x 768
            env = private_config()
            env["GAME_PROBE_SCALE"] = str(scale)
            out = programs.output("game_probe", "rounds", str(args.tick_seconds), "10", "1",
                                  "verify", env=env)
            result = [line for line in out.splitlines() if line.startswith("verified")][0]
            report.line(f"scale {scale}: {result}")
            report.verdict(f"partial repaints at scale {scale} equal a full repaint",
                           result.endswith(" 0"), result)

    report.section("The machine's own noise, again")
    report.line(stall_line("at the end", stalls(programs, 5), 5))
    print()
    report.print()
    print(f"\nload average at the end: {load()}; took {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
