#!/usr/bin/env python3
"""Every translation is complete and in step with the code: lupdate over the sources
finds no message the .ts file lacks and none it holds that the code no longer has, and
lrelease finds every message finished. Each translation keeps what the game fills in or
acts on: the same %1, %2 ... as its source, one & in a menu text, and different
accelerator letters within each menu.

Usage: translations_test.py LUPDATE LRELEASE SOURCE_DIR"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The menus whose items share one row of accelerators (FrmMain's menu bar).
MENUS = [
    ["&Game", "&Options", "&Help"],
    ["&New Game", "&Pause", "&Hall of Fame...", "E&xit"],
    ["&Granny Mode", "Starting &level", "&Sound effects", "'&Boss Key'", "Si&ze", "&Full screen"],
    ["&None", "&Shift", "Letter &B", "&F11"],
    ["&How to Play", "&Visit %1", "&About Skerrow..."],
]


def accelerator(text):
    match = re.search(r"&(?!&)(.)", text)
    return match.group(1).lower() if match else None


def check_messages(ts):
    root = ET.parse(ts).getroot()
    problems, words = [], {}
    for message in root.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        text = translation.text or ""
        if translation.get("type") in ("unfinished", "vanished", "obsolete") or not text:
            problems.append(f"not finished: {source!r}")
            continue
        if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
            problems.append(f"placeholders differ: {source!r} -> {text!r}")
        if source.count("&") != text.count("&"):
            problems.append(f"accelerators differ: {source!r} -> {text!r}")
        if ("\n" in source) != ("\n" in text):
            problems.append(f"line breaks differ: {source!r} -> {text!r}")
        words[source] = text
    for menu in MENUS:
        letters = [accelerator(words.get(item, item)) for item in menu]
        if len(set(letters)) != len(letters):
            problems.append(f"one accelerator twice in {[words.get(i) for i in menu]}")
    return problems


def main(lupdate, lrelease, source_dir):
    everything = [p for p in glob.glob(os.path.join(source_dir, "src", "**", "*"), recursive=True)
                  if p.endswith((".cpp", ".h"))]
    # The Hall of Fame server's texts (src/hall/) have files of their own, skerrow-hall_LANG.ts.
    hall = os.path.join(source_dir, "src", "hall") + os.sep
    sources_of = {
        "skerrow": [p for p in everything if not p.startswith(hall)],
        "skerrow-hall": [p for p in everything if p.startswith(hall)],
    }
    files = sorted(glob.glob(os.path.join(source_dir, "translations", "*.ts")))
    assert len(files) >= 12, files
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for ts in files:
            name = os.path.basename(ts)
            sources = sources_of[name.split("_", 1)[0]]
            copy = os.path.join(work, name)
            shutil.copy(ts, copy)
            # On a copy: the test never writes the sources.
            update = subprocess.run([lupdate, "-no-obsolete", "-locations", "none", *sources,
                                     "-ts", copy], capture_output=True, text=True, check=True)
            found = re.search(r"Found (\d+) source text\(s\) \((\d+) new and (\d+) already existing\)",
                              update.stdout)
            if not found or found.group(2) != "0":
                failures.append(f"{name}: the code has texts the file lacks:\n{update.stdout}")
            with open(ts, encoding="utf-8") as before, open(copy, encoding="utf-8") as after:
                if before.read() != after.read():
                    failures.append(f"{name}: out of step with the code: run update_translations")
            release = subprocess.run([lrelease, ts, "-qm", os.path.join(work, name + ".qm")],
                                     capture_output=True, text=True, check=True)
            made = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)",
                             release.stdout)
            if not made or made.group(3) != "0" or made.group(1) != made.group(2):
                failures.append(f"{name}: {release.stdout.strip()}")
            failures += [f"{name}: {problem}" for problem in check_messages(ts)]
            print(f"{name}: {made.group(2) if made else '?'} messages, all finished and in step")
    assert not failures, "\n".join(failures)


if __name__ == "__main__":
    main(*sys.argv[1:4])
