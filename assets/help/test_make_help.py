#!/usr/bin/env python3
"""Tests of make_help.py: the page on disk is current, and the checks catch
what they are there to catch.

Usage: python3 test_make_help.py   (standard library only; any folder)
"""

import contextlib
import io
import os
import re
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_help  # noqa: E402

PNG = "data:image/png;base64,iVBORw0KGgo="


def page(body, head=""):
    return ('<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">'
            f"<title>t</title>{head}</head><body>{body}</body></html>\n")


class BuiltPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = make_help.build()
        cls.text = cls.page.decode("utf-8")

    def test_committed_page_is_current_and_build_is_repeatable(self):
        with open(make_help.OUTPUT, "rb") as f:
            self.assertEqual(f.read(), self.page, "Help.htm is stale: run make_help.py")
        self.assertEqual(make_help.build(), self.page)
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "not", "yet", "Help.htm")
            self.assertEqual(make_help.main(["-o", out]), 0)
            self.assertEqual(make_help.main(["--check", "-o", out]), 0)
            with open(out, "ab") as f:
                f.write(b" ")
            with contextlib.redirect_stderr(io.StringIO()) as err:
                self.assertEqual(make_help.main(["--check", "-o", out]), 1)
            self.assertIn("out of date", err.getvalue())
            # A place that cannot take a file is a message, not a traceback.
            with contextlib.redirect_stderr(io.StringIO()) as err:
                self.assertEqual(make_help.main(["-o", tmp]), 1)
            self.assertIn(f"cannot write {tmp}", err.getvalue())

    def test_every_picture_is_embedded(self):
        for name in [f"pig{k}" for k in range(13)] + ["icon32", "funnel"]:
            with self.subTest(name):
                self.assertIn(make_help.data_uri(name), self.text)
        self.assertIn("image-rendering: pixelated", self.text)
        self.assertIn("<title>Skerrow 2 — How to Play</title>", self.text)

    def test_facts_players_rely_on(self):
        # A few numbers that are easy to get wrong when the page is edited.
        facts = ["1 point", "2 points", "5 points", "10 points", "25 points",
                 "3 points", "7 points", "150 points", "375 ms", "150 ms",
                 "up to 20 characters", "~/.config/Skerrow/Skerrow.conf",
                 "$XDG_CONFIG_HOME/Skerrow/Skerrow.conf", "Starting Level 2",
                 "GAME OVER", "Granny Mode", "Letter B", "F11"]
        for fact in facts:
            with self.subTest(fact):
                self.assertIn(fact, self.text)
        levels = re.findall(r'<tr><th scope="row" class="num">(\d+)</th>'
                            r'<td class="num">([\d,]+|start)</td>'
                            r'<td class="num">(\d+) ms</td><td class="num">(\d+) ms</td>',
                            self.text)
        self.assertEqual(len(levels), 10)
        for level, reached, normal, granny in levels:
            n = int(level)
            with self.subTest(level=n):
                self.assertEqual(reached, "start" if n == 1 else f"{150 * (n - 1):,}")
                self.assertEqual(int(normal), 400 - 25 * n)
                self.assertEqual(int(granny), 2 * (400 - 25 * n))


class Checks(unittest.TestCase):
    def assertRejected(self, html, fragment):
        with self.assertRaises(make_help.PageError) as caught:
            make_help.check(html)
        self.assertIn(fragment, str(caught.exception))

    def test_a_clean_page_passes(self):
        make_help.check(page(
            f'<p id="a"><img src="{PNG}" alt="pig"><a href="#a">up</a> '
            f'<a href="{make_help.HOME_PAGE}">home</a></p>'
            f'<div role="img" aria-label="two faces"><span><img src="{PNG}" alt="">'
            f'<img src="{PNG}" alt=""></span></div>',
            head=f'<style>b {{ background: url("{PNG}") }}</style>'))

    def test_each_broken_rule_is_reported(self):
        cases = [
            (f'<img src="{PNG}">', "without an alt text"),
            (f'<img src="{PNG}" alt=" ">', "without an alt text"),
            (f'<img src="{PNG}" alt="">', "without an alt text"),
            (f'<div role="img"><img src="{PNG}" alt=""></div>', "without an alt text"),
            (f'<div role="img" aria-label="x"></div><img src="{PNG}" alt="">',
             "without an alt text"),
            (f'<img src="{PNG}" alt="Spare life"><img src="{PNG}" alt="Spare life">',
             "alt text 'Spare life' already used"),
            ('<img src="pig0.png" alt="pig">', "points outside the page"),
            ('<a href="other.htm">x</a>', "points outside the page"),
            ('<a href="https://example.org/">x</a>', "points outside the page"),
            ('<p>see http://example.org</p>', "outside address"),
            ('<a href="#nowhere">x</a>', "no element has as its id"),
            ('<p id="x"></p><p id="x"></p>', "used twice"),
            ('<div><p>x</div>', "closes <p>"),
            ('<section>', "never closed"),
            ('<style>b { background: url(sky.png) }</style>', "loads something"),
            ('<style>@import "x.css";</style>', "loads something"),
            ('<p>see /home/pig/Help.htm</p>', "mentions the path"),
            (f'<a href="{make_help.HOME_PAGE}">a</a><a href="{make_help.HOME_PAGE}">b</a>',
             "more than once"),
            ("<p>" + "x" * make_help.MAX_BYTES + "</p>", "bytes, more than"),
        ]
        for body, fragment in cases:
            with self.subTest(body[:50]):
                self.assertRejected(page(body), fragment)
        self.assertRejected(page("").replace(' lang="en"', ""), 'lang="en"')

    def test_placeholders(self):
        self.assertEqual(make_help.render('<img src="{{png:icon16}}">'),
                         f'<img src="{make_help.data_uri("icon16")}">')
        with self.assertRaisesRegex(make_help.PageError, "unknown placeholder"):
            make_help.render("{{jpg:pig0}}")
        with self.assertRaisesRegex(make_help.PageError, "no-such-picture.png"):
            make_help.render("{{png:no-such-picture}}")


if __name__ == "__main__":
    unittest.main()
