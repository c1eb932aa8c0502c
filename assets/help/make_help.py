#!/usr/bin/env python3
"""Build the game's help pages: Help.htm from Help.template.htm, and one page
in each language that has a template, Help.de.htm from Help.de.template.htm.

A template is plain HTML with placeholders of the form {{png:NAME}}, each
replaced by the picture assets/pictures/NAME.png as a base64 data: URI, and
{{css}}, replaced by help.css, the style sheet all languages share; so each
page is one self-contained file that works offline. Before anything is
written the finished page is checked: it must parse, its elements must nest,
every <img> needs an alt text of its own, every link must stay inside the
page (the game's home page is the one allowed exception) and the file must
stay small.

Only the Python standard library is used; the output depends on nothing but
the template and the pictures, so running it again gives the same bytes.

Usage: python3 make_help.py                  write every page next to this script
       python3 make_help.py --check          exit 1 if a page is out of date
       python3 make_help.py [--lang L] -o PATH
                                             write one page (English unless L) elsewhere,
                                             making its folder
"""

import argparse
import base64
import glob
import html.parser
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATE = os.path.join(HERE, "Help.template.htm")
OUTPUT = os.path.join(HERE, "Help.htm")
STYLE = os.path.join(HERE, "help.css")
PICTURES = os.path.normpath(os.path.join(HERE, "..", "pictures"))
# The pig kinds' table, one row a line starting with the kind's picture name.
PIG_KINDS = os.path.normpath(os.path.join(HERE, "..", "..", "src", "game", "PigKinds.h"))
PIG_ROW = re.compile(r'^\s*PigKind\{"([a-z0-9_]+)",', re.MULTILINE)

HOME_PAGE = "https://www.skerrow.example"
MAX_BYTES = 150 * 1024

PLACEHOLDER = re.compile(r"\{\{\s*png:([A-Za-z0-9_-]+)\s*\}\}")
CSS_PLACEHOLDER = "{{css}}"
# Help.pt_BR.template.htm: the language as the game's translations name it.
LANGUAGE_TEMPLATE = re.compile(r"Help\.([a-z]{2}(?:_[A-Z]{2})?)\.template\.htm$")
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link",
        "meta", "source", "track", "wbr"}
URL_ATTRS = {"src", "href", "srcset", "action", "poster", "data", "cite",
             "formaction", "background", "xlink:href"}
# A path of the machine the page was made on means a picture was linked, not embedded.
BUILD_PATH = re.compile(r"/work/|/home/|/tmp/")


class PageError(Exception):
    """The page breaks one of the rules above; the message says where."""


def data_uri(name, pictures=PICTURES):
    path = os.path.join(pictures, name + ".png")
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise PageError(f"picture {name}.png: {e.strerror}") from None
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        raise PageError(f"picture {name}.png is not a PNG file")
    return "data:image/png;base64," + base64.b64encode(data).decode("ascii")


def pig_pictures():
    """The picture of every pig kind, in the kinds' order, as the game's table names them:
    each page shows every kind's picture."""
    with open(PIG_KINDS, encoding="utf-8") as f:
        return PIG_ROW.findall(f.read())


def languages():
    """Every language with a template, English first: {code: (template, page)}."""
    found = {"en": (TEMPLATE, OUTPUT)}
    for path in sorted(glob.glob(os.path.join(HERE, "Help.*.template.htm"))):
        match = LANGUAGE_TEMPLATE.search(os.path.basename(path))
        if match:
            code = match.group(1)
            found[code] = (path, os.path.join(HERE, f"Help.{code}.htm"))
    return found


def html_lang(code):
    """pt_BR as HTML writes it: pt-BR."""
    return code.replace("_", "-")


def render(template, pictures=PICTURES, style=None):
    """The template with the style sheet in place of {{css}} and every {{png:NAME}}
    replaced by its data URI."""
    if CSS_PLACEHOLDER in template:
        if style is None:
            with open(STYLE, encoding="utf-8") as f:
                style = f.read()
        # The sheet's last line break is the template's, after the placeholder.
        template = template.replace(CSS_PLACEHOLDER, style.rstrip("\n"))
    cache = {}

    def picture(match):
        name = match.group(1)
        if name not in cache:
            cache[name] = data_uri(name, pictures)
        return cache[name]

    page = PLACEHOLDER.sub(picture, template)
    leftover = re.search(r"\{\{.*?\}\}", page)
    if leftover:
        raise PageError(f"unknown placeholder {leftover.group(0)}")
    return page


class _Checker(html.parser.HTMLParser):
    def __init__(self, lang):
        super().__init__(convert_charrefs=True)
        self.problems, self.stack, self.ids, self.fragments = [], [], set(), []
        self.alts = {}
        self.lang = lang
        self.has_lang = self.has_title = False

    def _where(self):
        return "line %d" % self.getpos()[0]

    def handle_starttag(self, tag, attrs):
        self._attrs(tag, attrs)
        if tag not in VOID:
            values = dict(attrs)
            labelled = values.get("role") == "img" and bool((values.get("aria-label") or "").strip())
            self.stack.append((tag, self._where(), labelled))

    def handle_startendtag(self, tag, attrs):
        self._attrs(tag, attrs)
        if tag not in VOID:
            self.problems.append(f"{self._where()}: <{tag}/> is not a void element")

    def handle_endtag(self, tag):
        if tag in VOID:
            self.problems.append(f"{self._where()}: end tag </{tag}> of a void element")
        elif not self.stack or self.stack[-1][0] != tag:
            open_tag = self.stack[-1][0] if self.stack else "nothing"
            self.problems.append(f"{self._where()}: </{tag}> closes <{open_tag}>")
        else:
            self.stack.pop()

    def _alt(self, alt):
        # Inside a picture that a label already describes (role="img"), the parts are
        # decoration: an empty alt keeps a screen reader from reading them one by one.
        inside_label = any(labelled for _, _, labelled in self.stack)
        if alt is None or (not alt.strip() and not (alt == "" and inside_label)):
            self.problems.append(f"{self._where()}: <img> without an alt text")
        elif alt:
            if alt in self.alts:
                self.problems.append(f"{self._where()}: alt text {alt!r} already used at "
                                     f"{self.alts[alt]}")
            else:
                self.alts[alt] = self._where()

    def _attrs(self, tag, attrs):
        values = dict(attrs)
        if tag == "html":
            self.has_lang = values.get("lang") == self.lang
        if tag == "title":
            self.has_title = True
        if tag == "img":
            self._alt(values.get("alt"))
        if "id" in values:
            if values["id"] in self.ids:
                self.problems.append(f"{self._where()}: id {values['id']!r} used twice")
            self.ids.add(values["id"])
        for name, value in attrs:
            if name not in URL_ATTRS or value is None:
                continue
            if value.startswith("#"):
                self.fragments.append((value[1:], self._where()))
            elif value.startswith("data:image/png;base64,") and name in ("src", "href"):
                pass
            elif tag == "a" and name == "href" and value == HOME_PAGE:
                pass
            else:
                self.problems.append(
                    f"{self._where()}: {name}={value[:60]!r} points outside the page")


def check(page, lang="en"):
    """Raise PageError listing every rule the finished page breaks."""
    checker = _Checker(html_lang(lang))
    checker.feed(page)
    checker.close()
    problems = checker.problems
    problems += [f"{where}: <{tag}> is never closed" for tag, where, _ in checker.stack]
    problems += [f"{where}: link to #{frag}, which no element has as its id"
                 for frag, where in checker.fragments if frag not in checker.ids]
    if not page.startswith("<!DOCTYPE html>"):
        problems.append("the page does not start with <!DOCTYPE html>")
    if not checker.has_lang:
        problems.append(f'<html> lacks lang="{html_lang(lang)}"')
    if not checker.has_title:
        problems.append("the page has no <title>")
    for url in re.findall(r"(?i)\b(?:https?|ftp)://[^\s\"'<>)]*", page):
        if url != HOME_PAGE:
            problems.append(f"outside address {url!r}")
    if page.count(HOME_PAGE) > 1:
        problems.append("the home page address is given more than once")
    if re.search(r"(?i)url\(\s*(?!['\"]?data:image/png;base64,)", page) or "@import" in page:
        problems.append("the style sheet loads something from outside the page")
    text = re.sub(r"data:image/png;base64,[A-Za-z0-9+/=]+", "", page)
    m = BUILD_PATH.search(text)
    if m:
        problems.append(f"the page mentions the path {m.group(0)!r}")
    size = len(page.encode("utf-8"))
    if size > MAX_BYTES:
        problems.append(f"the page is {size} bytes, more than {MAX_BYTES}")
    if problems:
        raise PageError("\n".join(problems))


def build(template_path=TEMPLATE, pictures=PICTURES, lang="en"):
    """The finished, checked page as bytes."""
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    page = render(template, pictures)
    check(page, lang)
    return page.encode("utf-8")


def main(argv=None):
    parser = argparse.ArgumentParser(description="Build the help pages from their templates.")
    parser.add_argument("-o", "--output", help="write only the page of --lang, to this path")
    parser.add_argument("--lang", default="en", help="the language of -o's page (default en)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 if a page on disk differs")
    args = parser.parse_args(argv)
    pages = languages()
    if args.lang not in pages:
        parser.error(f"no template for the language {args.lang!r}: {', '.join(pages)}")
    if args.output:
        pages = {args.lang: (pages[args.lang][0], args.output)}
    status = 0
    for lang, (template, output) in pages.items():
        try:
            page = build(template, lang=lang)
        except PageError as e:
            print(f"make_help.py: {os.path.basename(template)}: {e}", file=sys.stderr)
            status = 1
            continue
        if args.check:
            try:
                with open(output, "rb") as f:
                    current = f.read()
            except OSError:
                current = None
            if current != page:
                print(f"make_help.py: {output} is out of date; run make_help.py",
                      file=sys.stderr)
                status = 1
            continue
        try:
            os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
            with open(output, "wb") as f:
                f.write(page)
        except OSError as e:
            print(f"make_help.py: cannot write {output}: {e.strerror}", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
