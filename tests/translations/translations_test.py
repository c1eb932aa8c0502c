#!/usr/bin/env python3
"""Every translation is complete and in step with the code: lupdate over the sources
finds no message the .ts file lacks and none it holds that the code no longer has, and
lrelease finds every message finished. Each translation keeps what the game fills in or
acts on: the same %1, %2 ... as its source, one & in a menu text, and different
accelerator letters within each menu of the real window.

Each language also says the same thing the same way wherever a player meets it
(translations/REVIEW.md): every menu path on a help page is a menu and item of the game,
no wrong term of REVIEW.md's "Not this" table is used, French has its no-break spaces, and
every translator note says how wide its text may be. The manual page names every option.

Usage: translations_test.py LUPDATE LRELEASE SOURCE_DIR MENU_TEXTS
  MENU_TEXTS: the program that prints the real window's menus (tests/translations/MenuTexts.cpp)"""

import glob
import html
import html.parser
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

def accelerator(text):
    match = re.search(r"&(?!&)(.)", text)
    return match.group(1).lower() if match else None


def read_ts(ts):
    """{(context, source): translation} of a .ts file."""
    words = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            words[(name, message.findtext("source"))] = message.findtext("translation") or ""
    return words


def shown(item, words):
    """The text a menu item shows in the language of `words` ({} for English): its
    translation with the values the code filled into the source's %1, %2 ... ."""
    if "source" not in item:
        return item["shown"]
    source = item["source"]
    text = words.get((item["context"], source)) or source
    pattern = "".join(f"(?P<a{part[1:]}>.*)" if re.fullmatch(r"%\d", part) else re.escape(part)
                      for part in re.split(r"(%\d)", source))
    filled = re.fullmatch(pattern, item["shown"], re.S)
    for name, value in (filled.groupdict() if filled else {}).items():
        text = text.replace("%" + name[1:], value)
    return text


def menus(items, title="the menu bar"):
    """Every menu of the window, the menu bar first, as (title, items)."""
    yield title, items
    for item in items:
        if "items" in item:
            yield from menus(item["items"], item["shown"])


def check_messages(ts, tree):
    root = ET.parse(ts).getroot()
    problems = []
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
    words = read_ts(ts)
    for title, items in menus(tree):
        texts = [shown(item, words) for item in items]
        letters = [accelerator(text) for text in texts if accelerator(text)]
        if len(set(letters)) != len(letters):
            problems.append(f"one accelerator twice in {title}: {texts}")
    return problems


# The help pages, where the menu paths and the terms are checked.
def help_page(source_dir, code):
    name = "Help.template.htm" if code == "en" else f"Help.{code}.template.htm"
    return os.path.join(source_dir, "assets", "help", name)


class PageText(html.parser.HTMLParser):
    """The running text of a page, each piece with its line and whether it names a key:
    what a reader sees, without the style sheet and the code, which is no language's."""

    SKIPPED = {"style", "script", "code", "pre", "samp"}

    def __init__(self, path):
        super().__init__(convert_charrefs=True)
        self.pieces, self.menu_names, self._open, self._menu = [], [], [], 0
        with open(path, encoding="utf-8") as f:
            self.feed(f.read())
        self.close()

    def handle_starttag(self, tag, attrs):
        if tag in ("img", "br", "meta", "link", "hr", "input", "source"):
            return
        self._open.append(tag)
        if tag == "span" and ("class", "menu") in attrs:
            self._menu = len(self._open)

    def handle_endtag(self, tag):
        while self._open:
            if len(self._open) == self._menu:
                self._menu = 0
            if self._open.pop() == tag:
                break

    def handle_data(self, data):
        line = self.getpos()[0]
        if self._menu or ("›" in data and not self.SKIPPED & set(self._open)):
            self.menu_names.append((line, data.strip()))
        if not self.SKIPPED & set(self._open):
            self.pieces.append((line, data, "kbd" in self._open))


def on_screen(text):
    """A menu's text as a page names it: no & and no trailing dots; straight quotes and
    their typographic forms are one."""
    text = re.sub(r"&(.)", r"\1", text)
    text = re.sub(r"(\.\.\.|…)$", "", text)
    return text.translate(str.maketrans("‘’“”", "''\"\""))


def check_menu_paths(source_dir, code, tree, words):
    """Every `A › B` on the page is a menu of the menu bar and an item of that menu, as
    the game shows them in the page's language."""
    page = help_page(source_dir, code)
    problems = []
    for line, path in PageText(page).menu_names:
        items, walked = tree, []
        for part in (re.sub(r"[ \t\r\n]+", " ", p).strip(" \t\r\n") for p in path.split("›")):
            names = {on_screen(shown(item, words)): item for item in items}
            found = names.get(part.translate(str.maketrans("‘’“”", "''\"\"")))
            if found is None:
                where = " › ".join(walked) or "the menu bar"
                problems.append(f"{os.path.basename(page)}:{line}: {path!r}: {where} has no "
                                f"{part!r} (it has {', '.join(repr(n) for n in names)})")
                break
            walked.append(part)
            items = found.get("items", [])
    return problems


# REVIEW.md's "Not this" table: per language, wrong terms a review found, each the first
# `quoted` text of its cell (what follows is a note for the reader).
def wrong_terms(source_dir):
    with open(os.path.join(source_dir, "translations", "REVIEW.md"), encoding="utf-8") as f:
        text = f.read()
    section = text.split("\n## Not this\n", 1)
    assert len(section) == 2, "REVIEW.md has no section '## Not this'"
    terms = []
    for row in re.findall(r"^\|(.+)\|\s*$", section[1], re.M):
        cells = [c.strip() for c in row.split("|")]
        quoted = re.search(r"`([^`]+)`", cells[1]) if len(cells) == 3 else None
        if quoted:
            terms.append((cells[0], quoted.group(1)))
    assert terms, "REVIEW.md's 'Not this' table has no rows"
    return terms


def term_pattern(term):
    """A word starting with the term, in its case; a term in lower case also at the start
    of a sentence. Typographic and straight apostrophes are one."""
    first = term[0]
    head = f"[{first}{first.upper()}]" if first.islower() else re.escape(first)
    body = re.escape(term[1:]).replace("’", "'")
    return re.compile(r"(?<!\w)" + head + body)


def language_texts(source_dir, code, keys=True):
    """(where, text) of everything in one language a player reads outside the game's
    own translations: the help page's running text (with the keys' names or without),
    the menu entry and the store text."""
    texts = [(f"{os.path.basename(help_page(source_dir, code))}:{line}", data)
             for line, data, key in PageText(help_page(source_dir, code)).pieces
             if keys or not key]
    desktop = glob.glob(os.path.join(source_dir, "assets", "desktop", "*.desktop"))[0]
    with open(desktop, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            key = re.match(r"[A-Za-z]+\[([A-Za-z_@]+)\]=", line)
            if key and key.group(1) == code:
                texts.append((f"{os.path.basename(desktop)}:{number}", line.split("=", 1)[1]))
    metainfo = glob.glob(os.path.join(source_dir, "assets", "desktop", "*.metainfo.xml"))[0]
    lang = code.replace("_", "-")
    for element in ET.parse(metainfo).getroot().iter():
        if element.get("{http://www.w3.org/XML/1998/namespace}lang") == lang:
            texts.append((f"{os.path.basename(metainfo)} <{element.tag}>",
                          "".join(element.itertext())))
    return texts


def ts_texts(source_dir, code):
    words = read_ts(os.path.join(source_dir, "translations", f"skerrow_{code}.ts"))
    # As the game shows them: an accelerator's & is not there.
    return [(f"skerrow_{code}.ts {source!r}", re.sub(r"&(.)", r"\1", text))
            for (_, source), text in words.items()]


def check_wrong_terms(source_dir, code, terms):
    problems = []
    for where, text in ts_texts(source_dir, code) + language_texts(source_dir, code):
        plain = text.replace("’", "'")
        for language, term in terms:
            if language == code and term_pattern(term).search(plain):
                problems.append(f"{where}: {term!r} in {text.strip()[:120]!r}")
    return problems


# French typography (REVIEW.md): a no-break space before a colon and inside « »; a narrow
# no-break space before ; ! and ?.
FRENCH_SPACES = [
    (re.compile(r"(?:(?<=[^\u00a0])|^):(?=\s|$)"), "a no-break space (U+00A0) before ':'"),
    (re.compile(r"(?:(?<=[^\u202f;!?])|^)[;!?](?=\s|$|[»)])"), "a narrow no-break space (U+202F) before ; ! ?"),
    (re.compile(r"«(?!\u00a0)"), "a no-break space (U+00A0) after «"),
    (re.compile(r"(?<!\u00a0)»"), "a no-break space (U+00A0) before »"),
]


def check_french(source_dir):
    problems = []
    for where, text in ts_texts(source_dir, "fr") + language_texts(source_dir, "fr", keys=False):
        if ".desktop:" in where:
            continue
        for pattern, wanted in FRENCH_SPACES:
            for hit in pattern.finditer(text):
                context = text[max(0, hit.start() - 30):hit.end() + 10]
                problems.append(f"{where}: {wanted}: {context!r}")
    return problems


# A translator note says how wide its text may be, or that its place wraps or widens.
# A terminal's text may say it in columns.
# A text a screen reader reads aloud has no place on the screen: its note says so instead.
NOTE_WIDTH = re.compile(r"\d\s*(?:px|pixels?|columns)\b|\bwraps?\b|\bwidens?\b|\bnot shown\b", re.I)


def check_notes(source_dir):
    problems = []
    for path in sorted(glob.glob(os.path.join(source_dir, "src", "**", "*.*"), recursive=True)):
        if not path.endswith((".cpp", ".h")):
            continue
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        notes, start = [], None
        for number, line in enumerate(lines + [""], 1):
            note = re.match(r"\s*//:\s?(.*)", line)
            if note:
                start = start or number
                notes.append(note.group(1))
            elif start:
                if not NOTE_WIDTH.search(" ".join(notes)):
                    problems.append(f"{os.path.relpath(path, source_dir)}:{start}: //: {' '.join(notes)}")
                notes, start = [], None
    return problems


def check_manual(source_dir, options, tree):
    """packaging/skerrow.6.in names each option of the Options menu where it lists them,
    and its stored key in the FILES section."""
    with open(os.path.join(source_dir, "packaging", "skerrow.6.in"), encoding="utf-8") as f:
        page = f.read()
    listed = re.search(r"\.B Options\nmenu holds(.*?)\n\.(?:PP|SH)", page, re.S)
    stored = re.search(r"\.B \[Options\]\n(.*?)\n\.(?:TP|RE|SH)", page, re.S)
    assert listed and stored, "the manual page's Options paragraphs are not where they were"
    prose = " ".join(listed.group(1).lower().split())
    problems = []
    options_menu = next(item for item in tree if item["source"] == "&Options")["items"]
    for item in options_menu:
        name = on_screen(item["shown"]).strip("'").lower()
        if name not in prose:
            problems.append(f"skerrow.6.in: the Options menu's list lacks {name!r}")
    for key in options:
        if not re.search(r'^\.BR? "?' + re.escape(key) + r'"?(?: ,| ;|$)', stored.group(1), re.M):
            problems.append(f"skerrow.6.in: [Options] lacks the key {key!r}")
    return problems


def check_the_checks():
    """The patterns above on the cases they must tell apart."""
    french = [("Ligne 1 : 2", 1), ("Ligne 1: 2", 1), ("Ligne 1\u00a0: 2", 0), ("Ligne 1\u202f: 2", 1),
              ("https://exemple.org 10:30", 0), ("fin ; suite", 1), ("fin\u00a0; suite", 1),
              ("fin\u202f; suite", 0), ("Vraiment ?", 1), ("Vraiment\u202f?!", 0),
              ("SUPER COCHON !", 1), ("« Jeu »", 2), ("«\u00a0Jeu\u00a0»", 0), ("(.-!?'&)", 0)]
    for text, hits in french:
        found = sum(len(pattern.findall(text)) for pattern, _ in FRENCH_SPACES)
        assert found == hits, f"French typography finds {found} in {text!r}, not {hits}"
    terms = [("potje", "Elk potje", True), ("potje", "Potjes zijn", True), ("potje", "kapotje", False),
             ("Salón de la Fama", "el Salón de la fama", False), ("Salón de la Fama", "del Salón de la Fama", True),
             ("Hall of Fame", "hall-of-fame-2.sim", False), ("Tableau d’honneur", "au Tableau d'honneur", True),
             ("Gioco ›", "Gioco › Esci", True), ("Gioco ›", "Il gioco è", False)]
    for term, text, hit in terms:
        assert bool(term_pattern(term).search(text)) == hit, f"{term!r} in {text!r}: not {hit}"
    notes = [("Menu", False), ("Status bar, 290 px at 1×", True), ("Message box; wraps", True),
             ("Menu item; the menu widens with it", True), ("skerrow --help, at most 80 columns", True)]
    for note, ok in notes:
        assert bool(NOTE_WIDTH.search(note)) == ok, f"the note {note!r}: not {ok}"


def report(failures, check, language, problems):
    print(f"{check}{' ' + language if language else ''}: {len(problems)} found")
    failures += [f"{check}{' ' + language if language else ''}: {p}" for p in problems]


def main(lupdate, lrelease, source_dir, menu_texts):
    everything = [p for p in glob.glob(os.path.join(source_dir, "src", "**", "*"), recursive=True)
                  if p.endswith((".cpp", ".h"))]
    # The Hall of Fame server's texts (src/hall/) have files of their own, skerrow-hall_LANG.ts.
    hall = os.path.join(source_dir, "src", "hall") + os.sep
    sources_of = {
        "skerrow": [p for p in everything if not p.startswith(hall)],
        "skerrow-hall": [p for p in everything if p.startswith(hall)],
    }
    files = sorted(glob.glob(os.path.join(source_dir, "translations", "skerrow_*.ts")))
    hall_files = sorted(glob.glob(os.path.join(source_dir, "translations", "skerrow-hall_*.ts")))
    assert len(files) >= 6 and len(hall_files) == len(files), (files, hall_files)
    check_the_checks()
    window = json.loads(subprocess.run([menu_texts], capture_output=True, text=True,
                                       check=True).stdout)
    tree = window["menus"]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for ts in files + hall_files:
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
            # The menus' access keys are the game's; the server's pages have none.
            failures += [f"{name}: {problem}" for problem in check_messages(ts, tree if ts in files else [])]
            print(f"{name}: {made.group(2) if made else '?'} messages, all finished and in step")

    terms = wrong_terms(source_dir)
    codes = ["en"] + [os.path.basename(ts)[len("skerrow_"):-len(".ts")] for ts in files]
    for code in codes:
        words = {} if code == "en" else read_ts(os.path.join(source_dir, "translations",
                                                              f"skerrow_{code}.ts"))
        report(failures, "menu paths on the help page", code,
               check_menu_paths(source_dir, code, tree, words))
        if code != "en":
            report(failures, "wrong terms (REVIEW.md, Not this)", code,
                   check_wrong_terms(source_dir, code, terms))
    report(failures, "French typography", "fr", check_french(source_dir))
    report(failures, "translator notes without a width", "", check_notes(source_dir))
    report(failures, "manual page and the Options menu", "",
           check_manual(source_dir, window["options"], tree))
    assert not failures, "\n".join(failures)


if __name__ == "__main__":
    main(*sys.argv[1:5])
