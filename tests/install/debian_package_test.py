#!/usr/bin/env python3
"""The Debian source package builds as a sponsor would build it and gives the same package
twice: `dpkg-buildpackage -us -uc` in a copy of the tree (source and binaries, with the
build-time tests), lintian with no error and no warning on the .changes and everything it
lists, the description exactly packaging/description.txt, no RUNPATH, a -dbgsym package;
the server's package skerrow-hall beside it with its program, conffile, confined systemd
unit, manual page and nginx example, none of which reach the game's package; then a second build of the same tree in another folder, with other file times, another
time zone and umask and nocheck, whose .deb files are identical to the first's."""

import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from install_test import (check_description, check_documents, check_languages,  # noqa: E402
                          check_lintian, check_no_runpath, run)

NAME = "skerrow"
HALL = "skerrow-hall"
UPSTREAM = "2.0.0"
VERSION = UPSTREAM + "-1"
ARCH = subprocess.run(["dpkg-architecture", "-qDEB_HOST_ARCH"], capture_output=True,
                      text=True, check=True).stdout.strip()
GNU_TYPE = subprocess.run(["dpkg-architecture", "-qDEB_HOST_GNU_TYPE"], capture_output=True,
                          text=True, check=True).stdout.strip()


def copy_tree(source, folder):
    """The files of the checkout, as committed or changed, without build folders."""
    listed = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others",
                             "--exclude-standard"], capture_output=True, check=True).stdout
    for name in filter(None, listed.decode().split("\0")):
        path = os.path.join(source, name)
        if os.path.isfile(path):
            os.makedirs(os.path.join(folder, os.path.dirname(name)), exist_ok=True)
            shutil.copy(path, os.path.join(folder, name))
    os.chmod(os.path.join(folder, "debian", "rules"), 0o755)


def orig_tarball(tree):
    """The upstream tarball: the tree without debian/, with the same bytes every time."""
    parent, top = os.path.split(tree)
    tarball = os.path.join(parent, f"{NAME}_{UPSTREAM}.orig.tar.gz")
    tar = subprocess.Popen(["tar", "--sort=name", "--mtime=@0", "--owner=0", "--group=0",
                            "--numeric-owner", f"--exclude={top}/debian", "-cf", "-", top],
                           cwd=parent, stdout=subprocess.PIPE)
    with open(tarball, "wb") as out:
        subprocess.run(["gzip", "-9n"], stdin=tar.stdout, stdout=out, check=True)
    assert tar.wait() == 0


def build(tree, options, *arguments, **env):
    """dpkg-buildpackage with Debian's own environment, no display: the build-time tests
    must do without one."""
    clean = {k: v for k, v in os.environ.items()
             if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DEB_BUILD_OPTIONS",
                          "DEB_BUILD_PROFILES", "SOURCE_DATE_EPOCH", "MAKEFLAGS")}
    clean.update(env, DEB_BUILD_OPTIONS=f"{options} parallel={os.cpu_count()}".strip())
    print(f"dpkg-buildpackage {' '.join(arguments)} ({options or 'with tests'}) in {tree}: "
          "a few minutes", flush=True)
    started = time.monotonic()
    result = subprocess.run(["dpkg-buildpackage", "-us", "-uc", *arguments], cwd=tree,
                            env=clean, capture_output=True, text=True)
    log = result.stdout + result.stderr
    assert result.returncode == 0, log[-6000:]
    print(f"dpkg-buildpackage {' '.join(arguments)} ({options or 'with tests'}): "
          f"{time.monotonic() - started:.0f} s", flush=True)
    return log


def check_package(deb, source):
    check_description(deb, source)
    unpacked = tempfile.mkdtemp(prefix="skerrow-unpacked-")
    run("dpkg-deb", "-x", deb, unpacked)
    game = os.path.join(unpacked, "usr", "games", NAME)
    check_no_runpath(game)
    no_display = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
    assert run(game, "--version", env=no_display).strip() == f"{NAME} {UPSTREAM}"
    check_documents(os.path.join(unpacked, "usr", "share"), source, game)
    check_languages(os.path.join(unpacked, "usr", "share", "games", NAME), game, source)
    shutil.rmtree(unpacked)


def check_hall_package(deb, game_deb, source):
    listing = run("dpkg-deb", "--contents", deb)
    for path in ("./usr/bin/skerrow-hall", "./etc/skerrow-hall.conf", "./lib/systemd/system/skerrow-hall.service",
                 "./usr/share/man/man1/skerrow-hall.1.gz", "./usr/share/doc/skerrow-hall/copyright",
                 "./usr/share/doc/skerrow-hall/hall-of-fame.md",
                 "./usr/share/doc/skerrow-hall/examples/nginx-skerrow-hall.conf"):
        assert path in listing, f"{path} is not in {os.path.basename(deb)}:\n{listing}"
    assert "skerrow-hall" not in run("dpkg-deb", "--contents", game_deb), "the server's files reach the game's package"
    control = tempfile.mkdtemp(prefix="skerrow-hall-control-")
    run("dpkg-deb", "-e", deb, control)
    with open(os.path.join(control, "conffiles"), encoding="utf-8") as f:
        assert "/etc/skerrow-hall.conf" in f.read().split()
    with open(os.path.join(control, "postinst"), encoding="utf-8") as f:
        assert "deb-systemd-helper" in f.read(), "the unit is not enabled on install"
    unpacked = tempfile.mkdtemp(prefix="skerrow-hall-unpacked-")
    run("dpkg-deb", "-x", deb, unpacked)
    server = os.path.join(unpacked, "usr", "bin", HALL)
    check_no_runpath(server)
    assert run(server, "--version").strip() == f"{HALL} {UPSTREAM}"
    unit = os.path.join(unpacked, "lib", "systemd", "system", "skerrow-hall.service")
    with open(unit, encoding="utf-8") as a, \
            open(os.path.join(source, "packaging", "hall", "skerrow-hall.service"), encoding="utf-8") as b:
        assert a.read() == b.read(), "the packaged unit differs from packaging/hall's"
    # The sandbox stays as tight as it was made: systemd's own rating, 0 (confined) to 10.
    rating = subprocess.run(["systemd-analyze", "security", "--offline=yes", unit],
                            capture_output=True, text=True).stdout
    exposure = float(re.search(r"Overall exposure level for skerrow-hall.service: ([\d.]+)", rating).group(1))
    print(f"systemd-analyze security --offline=yes skerrow-hall.service: {exposure}")
    assert exposure < 2.0, rating
    shutil.rmtree(control)
    shutil.rmtree(unpacked)


def same_debs(first, second):
    """Every .deb of the first build is in the second with the same bytes."""
    debs = sorted(f for f in os.listdir(first) if f.endswith(".deb"))
    assert debs == sorted(f"{package}{kind}_{VERSION}_{ARCH}.deb" for package in (NAME, HALL)
                          for kind in ("", "-dbgsym")), debs
    for deb in debs:
        a, b = os.path.join(first, deb), os.path.join(second, deb)
        if not filecmp.cmp(a, b, shallow=False):
            listings = [run("dpkg-deb", "--contents", d).splitlines() for d in (a, b)]
            differing = sorted(set(listings[0]) ^ set(listings[1]))
            raise AssertionError(f"{deb} differs between the builds: {differing[:20]}")
    return debs


def main(source):
    for tool in ("dpkg-buildpackage", "dh", "lintian"):
        if not shutil.which(tool):
            raise AssertionError(f"{tool} missing: tools/install-deps test installs it")
    work = tempfile.mkdtemp(prefix="skerrow-debian-")
    first = os.path.join(work, "a")
    tree = os.path.join(first, f"{NAME}-{UPSTREAM}")
    copy_tree(source, tree)
    orig_tarball(tree)
    log = build(tree, "", TZ="UTC")
    assert re.search(r"100% tests passed, 0 tests failed out of [1-9]", log), \
        "the build ran no tests:\n" + log[-3000:]
    changes = os.path.join(first, f"{NAME}_{VERSION}_{ARCH}.changes")
    made = os.listdir(first)
    assert f"{NAME}_{VERSION}.dsc" in made and f"{NAME}_{VERSION}.debian.tar.xz" in made, made
    check_lintian(changes)
    # debian/copyright is the one the build makes from LICENSE, kept in step by hand.
    with open(os.path.join(tree, "debian", "copyright"), encoding="utf-8") as a, \
            open(os.path.join(tree, f"obj-{GNU_TYPE}", "packaging", "copyright"),
                 encoding="utf-8") as b:
        assert a.read() == b.read(), "debian/copyright differs from packaging/copyright.in's"
    check_package(os.path.join(first, f"{NAME}_{VERSION}_{ARCH}.deb"), source)
    check_hall_package(os.path.join(first, f"{HALL}_{VERSION}_{ARCH}.deb"),
                       os.path.join(first, f"{NAME}_{VERSION}_{ARCH}.deb"), source)

    # The same commit, checked out elsewhere at another time, built by someone else's
    # settings: the same bytes. nocheck too: the tests must not change what ships.
    second = os.path.join(work, "elsewhere", "b")
    other = os.path.join(second, f"{NAME}-{UPSTREAM}")
    copy_tree(source, other)
    checkout = time.time() - 86400 * 400
    for folder, _, files in os.walk(other):
        for name in files:
            os.utime(os.path.join(folder, name), (checkout, checkout))
    os.umask(0o002)
    build(other, "nocheck", "-b", TZ="Pacific/Kiritimati")
    debs = same_debs(first, second)
    shutil.rmtree(work, ignore_errors=True)
    print(f"debian package test: {', '.join(debs)} lintian-clean, the same from both builds")


if __name__ == "__main__":
    main(sys.argv[1])
