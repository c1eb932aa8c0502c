#!/usr/bin/env python3
"""The game installs and runs like a real desktop game: `cmake --install` into a fresh prefix
gives a game in games/ that finds its sounds and help page in share/games/skerrow from
where its executable is, desktop files that validate, a replay file type the desktop knows, the licence, changelog and manual
page, and a Debian package that lintian passes, that shows its description as written, whose
game has no RUNPATH, that two packagings with SOURCE_DATE_EPOCH make alike, and whose
unpacked game does the same; F1
and Visit reach the desktop's default handler (a stand-in xdg-open here) with the help
page's path and the home page's address."""

import configparser
import gzip
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "gui"))
from desktop import Game, Recording, require_desktop, wait_for  # noqa: E402

HOME_PAGE = "https://www.skerrow.example"
VERSION = "2.0.0"

# python3-debian belongs to Debian's own Python, which need not be the one running the tests.
READ_COPYRIGHT = """
import json, sys, debian.copyright
with open(sys.argv[1], encoding="utf-8") as f:
    parsed = debian.copyright.Copyright(f, strict=True)
game = parsed.find_files_paragraph("usr/games/skerrow")
texts = {p.license.synopsis: p.license.text for p in parsed.all_license_paragraphs()}
print(json.dumps({"known": parsed.header.known_format(), "copyright": game.copyright,
                  "licence": game.license.synopsis,
                  "text": game.license.text or texts.get(game.license.synopsis, "")}))
"""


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


def check_icons(share):
    """Every size in the hicolor theme, 48x48 (the theme's least for applications) and a
    scalable one among them, each with the size its folder names."""
    hicolor = os.path.join(share, "icons", "hicolor")
    for size in (16, 32, 48, 64, 128, 256):
        icon = os.path.join(hicolor, f"{size}x{size}", "apps", "example.skerrow.Skerrow.png")
        assert run("identify", "-format", "%wx%h", icon) == f"{size}x{size}", icon
    svg = os.path.join(hicolor, "scalable", "apps", "example.skerrow.Skerrow.svg")
    with open(svg, encoding="ascii") as f:
        assert f.read().startswith("<svg "), svg


def check_mime(share, games, source):
    """The replays' type as the desktop sees it once installed: the package's XML in
    share/mime/packages, compiled by shared-mime-info's own tool into a database of a
    temporary XDG_DATA_HOME, gives the type of a replay by its name and, downloaded under
    another name, by its first line; the menu entry, in that XDG_DATA_HOME's cache of
    handlers, is the type's default, with its FILE: a double click opens the game."""
    packages = os.path.join(share, "mime", "packages")
    assert os.listdir(packages) == ["example.skerrow.Skerrow.xml"], os.listdir(packages)
    data_home = tempfile.mkdtemp(prefix="skerrow-mime-")
    shutil.copytree(packages, os.path.join(data_home, "mime", "packages"))
    run("update-mime-database", os.path.join(data_home, "mime"))
    shutil.copytree(os.path.join(share, "applications"), os.path.join(data_home, "applications"))
    run("update-desktop-database", os.path.join(data_home, "applications"))
    with open(os.path.join(source, "tests", "fuzz", "corpus", "sim_script", "seeded_round.sim"),
              "rb") as f:
        replay = f.read()
    files = os.path.join(data_home, "files")
    os.makedirs(files)
    # (file name, contents, the type the desktop gives it)
    cases = [("seeded_round.sim", replay, "application/x-skerrow-replay"),
             ("round-4f3c2a8e", replay, "application/x-skerrow-replay"),
             ("notes", b"# Skerrow 1 replay\nnot ours\n", "text/plain")]
    # xdg-mime asks GIO on a GNOME desktop, and GIO reads XDG_DATA_HOME's database. GIO
    # offers a menu entry only when its program is on the PATH, as /usr/games is.
    env = dict(os.environ, XDG_DATA_HOME=data_home, XDG_CURRENT_DESKTOP="GNOME",
               PATH=games + os.pathsep + os.environ["PATH"])
    for name, contents, expected in cases:
        path = os.path.join(files, name)
        with open(path, "wb") as f:
            f.write(contents)
        found = run("xdg-mime", "query", "filetype", path, env=env).strip()
        assert found == expected, f"{name}: {found}, not {expected}"
    handler = run("xdg-mime", "query", "default", "application/x-skerrow-replay", env=env).strip()
    assert handler == "example.skerrow.Skerrow.desktop", handler
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(share, "applications", handler), encoding="utf-8")
    assert entry["Desktop Entry"]["Exec"] == "skerrow %f", entry["Desktop Entry"]["Exec"]
    shutil.rmtree(data_home, ignore_errors=True)


def check_metainfo(metainfo, source):
    """The newest release is this version and says what it brings; every screenshot is a
    picture committed in docs/screenshots, of the size the metadata gives it."""
    component = ElementTree.parse(metainfo).getroot()
    release = component.find("releases/release")
    assert release.get("version") == VERSION and release.find("description") is not None
    images = component.findall("screenshots/screenshot/image")
    assert len(images) == 3, images
    for image in images:
        assert image.text.startswith("https://www.skerrow.example/"), image.text
        picture = os.path.join(source, "docs", "screenshots", image.text.rsplit("/", 1)[1])
        size = run("identify", "-format", "%wx%h", picture)
        assert size == f"{image.get('width')}x{image.get('height')}", (picture, size)


def words(text):
    return text.split()


def check_documents(share, source, game):
    """The licence in the machine-readable copyright format, the changelog and the manual
    page, where Debian wants them."""
    doc = os.path.join(share, "doc", "skerrow")
    found = json.loads(run("/usr/bin/python3", "-c", READ_COPYRIGHT, os.path.join(doc, "copyright")))
    with open(os.path.join(source, "LICENSE"), encoding="utf-8") as f:
        licence = f.read()
    holders = re.search(r"^Copyright \(c\) (.+)$", licence, re.M).group(1)
    assert found["known"], found
    assert found["copyright"] == holders and found["licence"] == "Expat", found
    assert words(found["text"]) == words(licence.split(holders, 1)[1]), found["text"]

    with tempfile.NamedTemporaryFile("wb", suffix=".changelog") as changelog:
        with gzip.open(os.path.join(doc, "changelog.gz")) as f:
            changelog.write(f.read())
        changelog.flush()
        fields = run("dpkg-parsechangelog", "-l", changelog.name)
    assert "Source: skerrow\n" in fields and f"Version: {VERSION}\n" in fields, fields

    # man-db renders the page without a complaint from groff, and the page answers for
    # every option that --help offers.
    page = os.path.join(share, "man", "man6", "skerrow.6.gz")
    shown = subprocess.run(["man", "--warnings", "-l", "-P", "cat", page], capture_output=True,
                           text=True, env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
    assert shown.returncode == 0 and not shown.stderr, shown.stderr
    text = shown.stdout
    for needed in ["SKERROW(6)", f"Skerrow {VERSION}", "EXIT STATUS", "XDG_CONFIG_HOME",
                   "Skerrow/Skerrow.conf", "[Options]", "[High%20Scores]", "F1", "F2", "F3"]:
        assert needed in text, f"the manual page lacks {needed!r}"
    no_display = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
    for option in re.findall(r"(?<![\w-])--?[a-z][a-z-]+", run(game, "--help", env=no_display)):
        assert option in text, f"the manual page lacks {option}"


def check_lintian(deb):
    """Debian's own checker has no error and no warning; its notes are shown, not judged,
    except that the hardening must all be there."""
    result = subprocess.run(["lintian", "--display-info", "--pedantic", deb],
                            capture_output=True, text=True)
    print(f"lintian {os.path.basename(deb)}:\n{result.stdout or '(nothing to report)'}")
    complaints = [line for line in result.stdout.splitlines()
                  if line.startswith(("E:", "W:")) or "hardening-" in line]
    assert result.returncode == 0 and not complaints, result.stdout + result.stderr


def check_description(deb, source):
    """The package manager shows packaging/description.txt as written (no &apos;), under
    the summary."""
    field = run("dpkg-deb", "--field", deb, "Description").rstrip("\n")
    synopsis, *lines = field.split("\n")
    text = "".join("\n" if line == " ." else line[1:] + "\n" for line in lines)
    with open(os.path.join(source, "packaging", "description.txt"), encoding="utf-8") as f:
        assert text == f.read(), field
    summary = re.search(r'CPACK_PACKAGE_DESCRIPTION_SUMMARY "([^"]+)"',
                        open(os.path.join(source, "CMakeLists.txt"), encoding="utf-8").read())
    assert synopsis == summary.group(1), synopsis


def check_no_runpath(game):
    """Only system libraries: no RUNPATH to search before them at every start."""
    dynamic = run("readelf", "-d", game)
    assert "RUNPATH" not in dynamic and "RPATH" not in dynamic, dynamic


def check_languages(program_folder, game, source):
    """Every language of translations/ travels with the game: its .qm file and its help
    page in the program folder, and the game finds them from where it is installed."""
    languages = sorted(name[len("skerrow_"):-len(".ts")]
                       for name in os.listdir(os.path.join(source, "translations"))
                       if name.startswith("skerrow_") and name.endswith(".ts"))
    assert languages, "no translations"
    for language in languages:
        for name in (f"translations/skerrow_{language}.qm", f"Help.{language}.htm"):
            assert os.path.isfile(os.path.join(program_folder, name)), name
    german = {k: v for k, v in os.environ.items()
              if k not in ("DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    german["LANG"] = "de_DE.UTF-8"
    assert "Diese Hilfe anzeigen" in run(game, "--help", env=german)


def main(build, source):
    require_desktop()
    prefix = tempfile.mkdtemp(prefix="skerrow-prefix-")
    run("cmake", "--install", build, "--prefix", prefix)
    share = os.path.join(prefix, "share")
    program_folder = os.path.join(share, "games", "skerrow")
    for name in ("Help.htm", "Oink.wav", "Xplosion.wav", "Ding.wav"):
        assert os.path.isfile(os.path.join(program_folder, name)), name
    # It names warnings and hints but fails only on errors: silence is a pass.
    entry = os.path.join(share, "applications", "example.skerrow.Skerrow.desktop")
    complaints = run("desktop-file-validate", entry)
    assert not complaints, complaints
    # A launcher hands its start-up token (on Wayland, the activation token) only to an
    # entry that asks for it; without one a Wayland desktop may keep the new window behind.
    desktop_entry = configparser.ConfigParser(interpolation=None)
    desktop_entry.optionxform = str
    desktop_entry.read(entry, encoding="utf-8")
    assert desktop_entry["Desktop Entry"].get("StartupNotify") == "true", "no StartupNotify"
    metainfo = os.path.join(share, "metainfo", "example.skerrow.Skerrow.metainfo.xml")
    run("appstreamcli", "validate", "--no-net", metainfo)
    check_metainfo(metainfo, source)
    check_icons(share)
    check_mime(share, os.path.join(prefix, "games"), source)

    game = os.path.join(prefix, "games", "skerrow")
    check_no_runpath(game)
    # A terminal with no display at all still gets its answers.
    no_display = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
    assert run(game, "--version", env=no_display).strip() == f"skerrow {VERSION}"
    assert "--scale" in run(game, "--help", env=no_display)
    check_documents(share, source, game)
    check_languages(program_folder, game, source)

    # The build tree is a program folder of its own; the installed game finds its own.
    check_opening(os.path.join(build, "bin"), os.path.join(build, "bin"))
    check_opening(os.path.join(prefix, "games"), os.path.realpath(program_folder))

    # The Debian package: built by CPack, passed by lintian, with the handler among its
    # dependencies, and a game that runs from the unpacked files.
    packages = tempfile.mkdtemp(prefix="skerrow-deb-")
    run("cpack", "-G", "DEB", "-B", packages, cwd=build)
    deb = [f for f in os.listdir(packages) if f.endswith(".deb")][0]
    check_lintian(os.path.join(packages, deb))
    check_description(os.path.join(packages, deb), source)
    # With SOURCE_DATE_EPOCH, packaging the same build again gives the same bytes.
    again = [tempfile.mkdtemp(prefix="skerrow-deb-") for _ in range(2)]
    for folder in again:
        run("cpack", "-G", "DEB", "-B", folder, cwd=build,
            env=dict(os.environ, SOURCE_DATE_EPOCH="1765540800"))
        time.sleep(1.1)
    first, second = (os.path.join(folder, deb) for folder in again)
    with open(first, "rb") as a, open(second, "rb") as b:
        assert a.read() == b.read(), "two packagings with SOURCE_DATE_EPOCH differ"
    depends = run("dpkg-deb", "--field", os.path.join(packages, deb), "Depends")
    assert "libqt6multimedia6" in depends and "fonts-liberation2" in depends, depends
    # The game runs without either: through XWayland, and with its own message for F1.
    recommends = run("dpkg-deb", "--field", os.path.join(packages, deb), "Recommends")
    assert "xdg-utils" in recommends and "qt6-wayland" in recommends, recommends
    # Nor without the gamepads' library, loaded at run time: shlibdeps cannot see it.
    assert "libsdl2-2.0-0" in recommends, recommends
    assert "xdg-utils" not in depends and "qt6-wayland" not in depends, depends
    unpacked = os.path.join(packages, "root")
    run("dpkg-deb", "-x", os.path.join(packages, deb), unpacked)
    packaged_game = os.path.join(unpacked, "usr", "games", "skerrow")
    check_no_runpath(packaged_game)
    assert run(packaged_game, "--version", env=no_display).strip() == f"skerrow {VERSION}"
    check_documents(os.path.join(unpacked, "usr", "share"), source, packaged_game)
    check_languages(os.path.join(unpacked, "usr", "share", "games", "skerrow"), packaged_game, source)
    check_icons(os.path.join(unpacked, "usr", "share"))
    check_mime(os.path.join(unpacked, "usr", "share"), os.path.join(unpacked, "usr", "games"), source)
    check_opening(os.path.join(unpacked, "usr", "games"),
                  os.path.realpath(os.path.join(unpacked, "usr", "share", "games", "skerrow")))
    for folder in (prefix, packages, *again):
        shutil.rmtree(folder, ignore_errors=True)
    print(f"install test: installed, validated, packaged {deb}; F1 and Visit reach the handler")


if __name__ == "__main__":
    main(os.path.realpath(sys.argv[1]), sys.argv[2])
