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
import xml.etree.ElementTree as ET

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
        kinds = make_help.pig_pictures()
        with open(make_help.PIG_KINDS, encoding="utf-8") as f:
            rows = f.read().count("PigKind{")
        self.assertEqual(len(kinds), rows, "every row of the pig kinds' table, one a line")
        self.assertEqual(kinds[0], "pig0")
        self.assertEqual(kinds[10:13], ["rocket_folding", "rocket_ignition", "rocket_rising"])
        for lang, (template, _) in make_help.languages().items():
            text = self.text if lang == "en" else make_help.build(template, lang=lang).decode("utf-8")
            # Each card by the picture its template names: two pictures drawn alike would
            # let one card stand in for a missing one if the page's bytes were asked.
            with open(template, encoding="utf-8") as f:
                named = set(make_help.PLACEHOLDER.findall(f.read()))
            for name in kinds + ["icon32", "funnel"]:
                with self.subTest(lang=lang, picture=name):
                    self.assertIn(name, named, f"{os.path.basename(template)} has no card for {name}")
                    self.assertIn(make_help.data_uri(name), text)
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


TRANSLATIONS = os.path.normpath(os.path.join(make_help.HERE, "..", "..", "translations"))

# What the page names on the screen, by the game's own texts: a page in another language
# must call each thing what the game calls it there. (context, source, argument for %1)
SCREEN_TEXTS = [
    ("FrmMain", "Play Game", None), ("FrmMain", "Start again", None),
    ("FrmMain", "Paused", None), ("FrmMain", "GAME OVER", None),
    ("FrmMain", "Get Ready...", None), ("FrmMain", "SUPER BONUS PIG!", None),
    ("FrmMain", "Starting Level %1", "2"), ("FrmMain", "&Game", None),
    ("FrmMain", "&New Game", None), ("FrmMain", "&Pause", None),
    ("FrmMain", "&Hall of Fame...", None), ("FrmMain", "E&xit", None),
    ("FrmMain", "&Options", None), ("FrmMain", "&Granny Mode", None),
    ("FrmMain", "Starting &level", None), ("FrmMain", "&Sound effects", None),
    ("FrmMain", "'&Boss Key'", None), ("FrmMain", "Letter &B", None),
    ("FrmMain", "&Reduce flashing", None),
    ("FrmMain", "&Help", None), ("FrmMain", "&How to Play", None),
    ("FrmMain", "&Keys...", None),
    ("FrmHallFame", "Clear scores", None),
]


def screen_text(text, argument):
    text = text.replace("&", "").rstrip(".") if "&" in text else text
    return text.replace("%1", argument) if argument else text


def translations(code):
    """{(context, source): translation} of translations/skerrow_CODE.ts."""
    found = {}
    root = ET.parse(os.path.join(TRANSLATIONS, f"skerrow_{code}.ts")).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.findtext("translation") or ""
    return found


class TranslatedPages(unittest.TestCase):
    def test_every_language_has_a_current_page_in_its_own_words(self):
        pages = make_help.languages()
        self.assertEqual(set(pages) - {"en"},
                         {os.path.basename(p)[len("skerrow_"):-len(".ts")]
                          for p in os.listdir(TRANSLATIONS)
                          if p.startswith("skerrow_") and p.endswith(".ts")})
        english = make_help.build()
        for code, (template, output) in pages.items():
            if code == "en":
                continue
            with self.subTest(code):
                page = make_help.build(template, lang=code)
                with open(output, "rb") as f:
                    self.assertEqual(f.read(), page, f"{output} is stale: run make_help.py")
                self.assertNotEqual(page, english)
                text = page.decode("utf-8")
                words = translations(code)
                for context, source, argument in SCREEN_TEXTS:
                    expected = screen_text(words[(context, source)], argument)
                    self.assertIn(expected, text, f"{code}: the page does not say {expected!r} "
                                                  f"for {source!r}")
                # The numbers players rely on are the same in every language.
                for fact in ["375 ms", "150 ms", "~/.config/Skerrow/Skerrow.conf", "F11"]:
                    self.assertIn(fact, text)

    def test_a_language_tag_must_match_its_template(self):
        german = page("").replace('lang="en"', 'lang="de"')
        make_help.check(german, "de")
        with self.assertRaisesRegex(make_help.PageError, 'lacks lang="pt-BR"'):
            make_help.check(german, "pt_BR")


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
