#!/usr/bin/env python3
"""The Hall of Fame's pages in real Chromium, served by a real skerrow-hall (SQLite in a
temporary folder, verified rounds filed by a fixture): each board's table shows what the
API's top list says, a name that looks like a script stays text and runs nothing, the
browser logs no error (a stylesheet the Content-Security-Policy refused would be one), the
page reads at 320 px without scrolling sideways as well as on a desktop, and axe-core finds
no serious or critical accessibility violation, in English and in German.

Chromium runs as the unprivileged user nobody (setpriv), with its sandbox: it refuses to
run as root without --no-sandbox, and the sandbox is part of what a visitor's browser has.
axe-core comes from npm at the version tests/hall/web/package-lock.json pins, installed
with `npm ci` into the build folder.

Usage: browser_test.py SKERROW_HALL NPM_FOLDER"""

import json
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"   # Debian's, with python3-selenium

SCRIPT_NAME = "<script>alert(1)</script>"
QUOTE_NAME = "O'Neil \"Pigs\""
LONG_NAME = "W" * 20


def install_axe(folder):
    """`npm ci` with the pinned lock, once per lock: the only npm package the tests use."""
    os.makedirs(folder, exist_ok=True)
    lock = os.path.join(HERE, "package-lock.json")
    installed = os.path.join(folder, "node_modules", ".package-lock.json")
    axe = os.path.join(folder, "node_modules", "axe-core", "axe.min.js")
    with open(lock, encoding="utf-8") as f:
        wanted = json.load(f)["packages"]["node_modules/axe-core"]["version"]
    if os.path.exists(axe) and os.path.exists(installed):
        with open(installed, encoding="utf-8") as f:
            if json.load(f)["packages"]["node_modules/axe-core"]["version"] == wanted:
                return axe
    for name in ("package.json", "package-lock.json"):
        shutil.copy(os.path.join(HERE, name), folder)
    subprocess.run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", "--loglevel=error"],
                   cwd=folder, check=True, timeout=300)
    return axe


def expected_rows(entries):
    return [{"rank": e["rank"], "name": e["name"], "score": e["score"], "round": e.get("id", e.get("round"))}
            for e in entries]


def main(binary, npm_folder):
    sys.path.insert(0, os.path.dirname(HERE))
    from hall_server import HallServer  # noqa: E402

    for tool in ("chromium", "chromedriver", "npm", "setpriv"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} missing: tools/install-deps test installs it")
    axe = install_axe(npm_folder)

    server = HallServer(binary)
    try:
        normal = [(f"Player {i}", "normal", 1000 + 137 * i, 1 + i % 10, 1, 60_000 + 1000 * i) for i in range(9)]
        normal += [(SCRIPT_NAME, "normal", 2_345_678, 10, 3, 3_725_000),
                   (QUOTE_NAME, "normal", 5000, 7, 1, 90_000),
                   (LONG_NAME, "normal", 4000, 6, 2, 80_000)]
        granny = [("Gran", "granny", 300, 2, 1, 45_000), (SCRIPT_NAME, "granny", 150, 1, 1, 30_000)]
        ids = server.file_verified_rounds(normal + granny)
        top = {board: server.top(board) for board in ("normal", "granny")}
        assert len(top["normal"]["rounds"] if isinstance(top["normal"], dict) else top["normal"]) == 10, top
        job = {
            "url": server.url,
            "top": top,
            "script_round": ids[9],
            "axe": open(axe, encoding="utf-8").read(),
            "names": [SCRIPT_NAME, QUOTE_NAME, LONG_NAME],
        }
        work = tempfile.mkdtemp(prefix="skerrow-hall-browser-")
        with open(os.path.join(work, "job.json"), "w", encoding="utf-8") as f:
            json.dump(job, f)
        # The browser's half runs from a copy in its own folder: the source tree may sit in a
        # folder the unprivileged user cannot enter (a clone in a mktemp -d folder is 0700).
        script = os.path.join(work, "browser_half.py")
        shutil.copyfile(os.path.abspath(__file__), script)
        command = [SYSTEM_PYTHON, script, "--browser", os.path.join(work, "job.json")]
        env = {"PATH": "/usr/bin:/bin", "HOME": work, "LANG": "C.UTF-8"}
        if os.getuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(work, nobody.pw_uid, nobody.pw_gid)
            for name in ("job.json", "browser_half.py"):
                os.chown(os.path.join(work, name), nobody.pw_uid, nobody.pw_gid)
            command = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups",
                       "--inh-caps=-all", "--"] + command
        result = subprocess.run(command, env=env, timeout=600)
        shutil.rmtree(work, ignore_errors=True)
        if result.returncode != 0:
            raise SystemExit("the browser found problems (above)")
    finally:
        server.stop()


# ---------------------------------------------------------------------------------------
# The browser's half, run as an unprivileged user.

def browser(job_file):
    from selenium import webdriver
    from selenium.common.exceptions import NoAlertPresentException
    from selenium.webdriver.chrome.service import Service

    with open(job_file, encoding="utf-8") as f:
        job = json.load(f)
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--disable-gpu", "--no-first-run", "--disable-extensions",
                     "--disable-background-networking", "--disable-sync", "--window-size=1280,900",
                     "--lang=en-GB"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(30)
    driver.set_script_timeout(60)
    problems = []

    def rows(entries):
        listed = entries["rounds"] if isinstance(entries, dict) else entries
        return [(str(e["rank"]), e["name"], re.sub(r"\D", "", str(e["score"]))) for e in listed]

    def visit(path, width, what, status_error=False):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": 800, "deviceScaleFactor": 1, "mobile": width < 500})
        driver.get(job["url"] + path)
        where = f"{what} at {width} px"
        try:
            driver.switch_to.alert
            problems.append(f"{where}: an alert opened")
        except NoAlertPresentException:
            pass
        errors = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"
                  and not (status_error and "status of 404" in entry["message"])]
        if errors:
            problems.append(f"{where}: console errors {errors}")
        if driver.execute_script("return document.scripts.length") != 0:
            problems.append(f"{where}: the page has a script element")
        sideways = driver.execute_script(
            "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
        if sideways[0] > sideways[1]:
            problems.append(f"{where}: scrolls sideways ({sideways[0]} px of content in {sideways[1]} px)")
        violations = json.loads(driver.execute_async_script(
            job["axe"] + "\nconst done = arguments[arguments.length - 1];"
            "axe.run(document, {resultTypes: ['violations']})"
            ".then(r => done(JSON.stringify(r.violations)), e => done(JSON.stringify([{id: 'axe failed: ' + e,"
            " impact: 'critical', nodes: []}])));"))
        for violation in violations:
            if violation["impact"] in ("serious", "critical"):
                problems.append(f"{where}: axe {violation['impact']} {violation['id']}: "
                                f"{[n.get('target') for n in violation['nodes']][:5]}")
        print(f"{where}: {len(violations)} axe findings "
              f"({', '.join(sorted(v['id'] + ':' + str(v['impact']) for v in violations)) or 'none'})")

    def tables():
        return driver.execute_script("""
            return Array.from(document.querySelectorAll('section')).map(s => [s.querySelector('h2').id,
              Array.from(s.querySelectorAll('tbody tr')).map(tr => Array.from(tr.cells).map(td => td.innerText))]);""")

    for path, language in (("/", "en"), ("/?lang=de", "de")):
        for width in (320, 1280):
            visit(path, width, f"{path} ({language})")
            shown = dict(tables())
            for board in ("normal", "granny"):
                expected = rows(job["top"][board])
                got = [(r[0], r[1], re.sub(r"\D", "", r[2])) for r in shown.get(board, [])]
                if got != expected:
                    problems.append(f"{path} at {width} px, {board}: the table shows {got}, the API says {expected}")
            # The script name is there as the text a player typed, in both tables.
            cells = driver.execute_script(
                "return Array.from(document.querySelectorAll('td.name')).map(td => td.textContent)")
            for name in job["names"]:
                if name not in cells:
                    problems.append(f"{path} at {width} px: the name {name!r} is not shown as text")

    round_path = f"/rounds/{job['script_round']}"
    for width in (320, 1280):
        visit(round_path, width, round_path)
    shown_name = driver.execute_script("return document.querySelector('dd bdi').textContent")
    if shown_name != job["names"][0]:
        problems.append(f"{round_path}: the player shows as {shown_name!r}")
    replay = driver.execute_script("return document.querySelector('a[download]').getAttribute('href')")
    if replay != f"/api/v1/rounds/{job['script_round']}/replay":
        problems.append(f"{round_path}: the replay link is {replay!r}")
    # The 404 itself is the one error a browser logs there.
    visit("/rounds/999999", 320, "an unknown round", status_error=True)
    driver.quit()
    for problem in problems:
        print("PROBLEM:", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--browser":
        sys.exit(browser(sys.argv[2]))
    main(*sys.argv[1:3])
