#!/usr/bin/env python3
"""The game installs and runs like a real desktop game: `cmake --install` into a fresh prefix
gives a game that finds its sounds and help page from where its executable is, desktop
files that validate, and a Debian package; F1 and Visit reach the desktop's default handler
(a stand-in xdg-open here) with the help page's path and the home page's address."""

import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "gui"))
from desktop import Game, Recording, require_desktop, wait_for  # noqa: E402

HOME_PAGE = "https://www.skerrow.example"


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs).stdout


def stand_in_handler():
    """A folder with an xdg-open that writes down what it was asked to open."""
    folder = tempfile.mkdtemp(prefix="skerrow-xdg-")
    log = os.path.join(folder, "opened.log")
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as f:
        f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{log}"\n')
    os.chmod(script, 0o755)
    return folder, log


def opened(log):
    if not os.path.exists(log):
        return []
    with open(log) as f:
        return f.read().split()


def check_opening(bin_folder, program_folder):
    handlers, log = stand_in_handler()
    os.environ["PATH"] = handlers + os.pathsep + os.environ["PATH"]
    recording = Recording(os.path.join(handlers, "start.wav"))
    with recording:
        game = Game(bin_folder)
        try:
            wait_for("the game to become the active window", game.is_active)
            time.sleep(0.8)  # the oink, inside the recording
            game.keys("F1")
            wait_for("F1 to open the help page", lambda: len(opened(log)) == 1)
            game.keys("alt+h", "v")
            wait_for("Visit to open the home page", lambda: len(opened(log)) == 2)
        finally:
            game.stop()
    help_page = os.path.join(program_folder, "Help.htm")
    assert opened(log) == ["file://" + help_page, HOME_PAGE], opened(log)
    assert recording.stats()["sound_duration"] >= 0.3, "no start-up sound from " + program_folder


def main(build, source):
    require_desktop()
    prefix = tempfile.mkdtemp(prefix="skerrow-prefix-")
    run("cmake", "--install", build, "--prefix", prefix)
    share = os.path.join(prefix, "share")
    for name in ("Help.htm", "Oink.wav", "Xplosion.wav", "Ding.wav"):
        assert os.path.isfile(os.path.join(share, "skerrow", name)), name
    entry = os.path.join(share, "applications", "example.skerrow.Skerrow.desktop")
    run("desktop-file-validate", entry)
    # A launcher hands its start-up token (on Wayland, the activation token) only to an
    # entry that asks for it; without one a Wayland desktop may keep the new window behind.
    desktop_entry = configparser.ConfigParser(interpolation=None)
    desktop_entry.optionxform = str
    desktop_entry.read(entry, encoding="utf-8")
    assert desktop_entry["Desktop Entry"].get("StartupNotify") == "true", "no StartupNotify"
    run("appstreamcli", "validate", "--no-net",
        os.path.join(share, "metainfo", "example.skerrow.Skerrow.metainfo.xml"))
    for size in (16, 32, 64, 128, 256):
        assert os.path.isfile(os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps",
                                           "example.skerrow.Skerrow.png")), size

    game = os.path.join(prefix, "bin", "skerrow")
    # A terminal with no display at all still gets its answers.
    no_display = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
    assert run(game, "--version", env=no_display).strip() == "skerrow 2.0.0"
    assert "--scale" in run(game, "--help", env=no_display)

    # The build tree is a program folder of its own; the installed game finds share/skerrow.
    check_opening(os.path.join(build, "bin"), os.path.join(build, "bin"))
    check_opening(os.path.join(prefix, "bin"), os.path.realpath(os.path.join(share, "skerrow")))

    # The Debian package: built by CPack, with the handler among its dependencies, and a
    # game that runs from the unpacked files.
    packages = tempfile.mkdtemp(prefix="skerrow-deb-")
    run("cpack", "-G", "DEB", "-B", packages, cwd=build)
    deb = [f for f in os.listdir(packages) if f.endswith(".deb")][0]
    depends = run("dpkg-deb", "--field", os.path.join(packages, deb), "Depends")
    assert "xdg-utils" in depends and "libqt6multimedia6" in depends, depends
    # Without the plugin a Wayland desktop runs the game through XWayland.
    assert "qt6-wayland" in depends, depends
    unpacked = os.path.join(packages, "root")
    run("dpkg-deb", "-x", os.path.join(packages, deb), unpacked)
    assert run(os.path.join(unpacked, "usr", "bin", "skerrow"), "--version",
               env=no_display).strip() == "skerrow 2.0.0"
    for folder in (prefix, packages):
        shutil.rmtree(folder, ignore_errors=True)
    print(f"install test: installed, validated, packaged {deb}; F1 and Visit reach the handler")


if __name__ == "__main__":
    main(os.path.realpath(sys.argv[1]), sys.argv[2])
