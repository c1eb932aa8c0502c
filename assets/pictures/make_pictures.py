#!/usr/bin/env python3
"""Build the game's pixel-art pictures as PNG files next to this script.

Every picture is put together from the text pixel maps in parts/ (one
character per pixel, each file with its own colour legend) and the named
colours in parts/colours.txt. Only the Python standard library is used and
the PNG files are written by hand, so the output is byte-identical on every
run and independent of the current directory.

Usage: python3 make_pictures.py
"""

import os
import re
import struct
import sys
import zlib

OUT_DIR = os.path.dirname(os.path.abspath(__file__))
PARTS_DIR = os.path.join(OUT_DIR, "parts")

CLEAR = None  # a pixel that lets whatever lies below show through


# ---------------------------------------------------------------- sources

class Part:
    """One grid of a map file, with the place it is drawn at by default."""

    def __init__(self, name, x, y, rows, legend, source):
        self.name, self.x, self.y = name, x, y
        self.rows, self.legend, self.source = rows, legend, source

    @property
    def width(self):
        return len(self.rows[0]) if self.rows else 0

    @property
    def height(self):
        return len(self.rows)


def load_map_file(filename):
    """Read a map file: legend lines 'c = colour-name' then '[name @ x,y]' grids."""
    path = os.path.join(PARTS_DIR, filename)
    legend, parts, current = {}, {}, None
    header = re.compile(r"^\[\s*([\w-]+)\s*(?:@\s*(-?\d+)\s*,\s*(-?\d+))?\s*\]$")
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip()
            where = f"{filename}:{number}"
            if not line or line.lstrip().startswith("#"):
                continue
            m = header.match(line)
            if m:
                name = m.group(1)
                if name in parts:
                    raise SystemExit(f"{where}: [{name}] is defined twice")
                x, y = int(m.group(2) or 0), int(m.group(3) or 0)
                current = Part(name, x, y, [], legend, where)
                parts[name] = current
            elif current is None:
                m = re.match(r"^\s*(\S)\s*=\s*([\w#]+)\s*$", line)
                if not m:
                    raise SystemExit(f"{where}: expected a legend line 'c = colour'")
                if m.group(1) in legend:
                    raise SystemExit(f"{where}: '{m.group(1)}' is in the legend twice")
                legend[m.group(1)] = m.group(2)
            else:
                if " " in line.strip():
                    raise SystemExit(f"{where}: spaces are not allowed inside a grid")
                for ch in line.strip():
                    if ch not in legend:
                        raise SystemExit(f"{where}: '{ch}' is not in the legend")
                current.rows.append(line.strip())
    for part in parts.values():
        if any(len(r) != part.width for r in part.rows):
            raise SystemExit(f"{part.source}: rows of [{part.name}] differ in length")
    return parts


def load_colours():
    """Named colours: 'name = #rrggbb' or 'name = other-name'."""
    named = {}
    with open(os.path.join(PARTS_DIR, "colours.txt"), encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            m = re.match(r"^(\w+)\s*=\s*(#[0-9a-fA-F]{6}|\w+)\s*(?:#.*)?$", line)
            if not m:
                raise SystemExit(f"colours.txt:{number}: expected 'name = #rrggbb' or 'name = name'")
            if m.group(1) in named:
                raise SystemExit(f"colours.txt:{number}: '{m.group(1)}' is named twice")
            named[m.group(1)] = m.group(2)
    return named


class Palette:
    """Turns colour names into RGB, letting one picture rename some of them."""

    def __init__(self, named, overrides=None):
        self.named = named
        self.overrides = overrides or {}

    def rgb(self, name):
        seen = []
        while True:
            if name == "clear":
                return CLEAR
            if name.startswith("#"):
                return tuple(int(name[i:i + 2], 16) for i in (1, 3, 5))
            if name in seen:
                raise SystemExit(f"colour loop: {' -> '.join(seen + [name])}")
            seen.append(name)
            if name in self.overrides:
                name = self.overrides[name]
            elif name in self.named:
                name = self.named[name]
            else:
                raise SystemExit(f"unknown colour '{name}'")

    def with_overrides(self, **more):
        merged = dict(self.overrides)
        merged.update(more)
        return Palette(self.named, merged)


# ---------------------------------------------------------------- drawing

class Canvas:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def draw(self, part, palette, dx=0, dy=0, only=None, lookup=None):
        """Paint a part at its own place moved by (dx, dy).

        only: colour names to keep (the rest of the part is skipped).
        lookup: colour name -> function(x, y) giving the pixel to copy there,
        for parts that must reproduce another picture exactly.
        """
        cache = {}
        for row, line in enumerate(part.rows):
            y = part.y + dy + row
            if not 0 <= y < self.height:
                continue
            for col, ch in enumerate(line):
                x = part.x + dx + col
                if not 0 <= x < self.width:
                    continue
                name = part.legend[ch]
                if only is not None and name not in only:
                    continue
                if lookup and name in lookup:
                    self.px[y][x] = lookup[name](x, y)
                    continue
                if ch not in cache:
                    cache[ch] = palette.rgb(name)
                if cache[ch] is not CLEAR:
                    self.px[y][x] = cache[ch]

    def scaled(self, factor):
        out = Canvas(self.width * factor, self.height * factor, CLEAR)
        out.px = [[v for v in row for _ in range(factor)] for row in self.px for _ in range(factor)]
        return out

    def scaled_by_half(self):
        """One and a half times as large, without blur: of every two rows and columns one
        is drawn twice. The doubled ones mirror each other about the middle, so a
        picture that is symmetric stays symmetric; that takes sides divisible by 4."""
        if self.width % 4 or self.height % 4:
            raise SystemExit(f"{self.width}x{self.height}: only sides divisible by 4 grow by half")

        def doubled(i, n):
            return 2 if (i % 2 == 1) == (i < n // 2) else 1

        out = Canvas(self.width * 3 // 2, self.height * 3 // 2, CLEAR)
        out.px = [[v for x, v in enumerate(row) for _ in range(doubled(x, self.width))]
                  for y, row in enumerate(self.px) for _ in range(doubled(y, self.height))]
        return out

    def colours(self):
        return {v for row in self.px for v in row}


# ---------------------------------------------------------------- PNG

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_rgb(canvas):
    """A 24-bit RGB PNG (colour type 2); the canvas must be fully opaque."""
    raw = bytearray()
    for row in canvas.px:
        raw.append(0)
        for value in row:
            if value is CLEAR:
                raise SystemExit("an RGB picture cannot hold see-through pixels")
            raw.extend(value)
    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


def png_indexed(canvas, max_colours=16):
    """An indexed PNG (colour type 3), 4 bits a pixel.

    See-through pixels become entry 0, made fully transparent by a tRNS
    chunk; the other entries follow in the order the colours first appear,
    which keeps the file stable from run to run.
    """
    order = []
    if any(v is CLEAR for row in canvas.px for v in row):
        order.append(CLEAR)
    for row in canvas.px:
        for value in row:
            if value not in order:
                order.append(value)
    if len(order) > max_colours:
        raise SystemExit(f"{len(order)} colours, at most {max_colours} allowed")
    index = {v: i for i, v in enumerate(order)}
    raw = bytearray()
    for row in canvas.px:
        raw.append(0)
        nibbles = [index[v] for v in row] + [0] * (len(row) % 2)
        raw.extend((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, len(nibbles), 2))
    palette = b"".join(bytes(v) if v is not CLEAR else b"\0\0\0" for v in order)
    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 4, 3, 0, 0, 0)
    out = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"PLTE", palette)
    if order[0] is CLEAR:
        out += _chunk(b"tRNS", b"\0")
    return out + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")


def svg_squares(canvas):
    """An SVG with one square per pixel, one path per colour: the icon themes' scalable
    size. crispEdges keeps the squares' edges sharp and seamless at any size."""
    order, squares = [], {}
    for y, row in enumerate(canvas.px):
        for x, value in enumerate(row):
            if value is CLEAR:
                continue
            if value not in squares:
                order.append(value)
                squares[value] = []
            squares[value].append(f"M{x} {y}h1v1h-1z")
    w, h = canvas.width, canvas.height
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
             f'viewBox="0 0 {w} {h}" shape-rendering="crispEdges">']
    lines += ['<path fill="#%02x%02x%02x" d="%s"/>' % (*value, "".join(squares[value]))
              for value in order]
    lines.append("</svg>")
    return ("\n".join(lines) + "\n").encode("ascii")


# ---------------------------------------------------------------- pictures

CYAN = (0, 255, 255)
PIG_SIZE = (48, 80)
# The middle of the shirt front, in sprite pixels: emblems are centred on the
# line between columns 23 and 24 (an odd width leans one pixel left) and on row 64.
EMBLEM_CENTRE = (24, 64)
# The take-off frames lift the pig so its rocket flame fits below its feet.
ROCKET_LIFT = 10
HOSE_SIZE = (32, 16)


class Sources:
    """Every part of every map file in parts/, by name, and the named colours."""

    def __init__(self):
        self.colours = Palette(load_colours())
        self.parts = {}
        for filename in sorted(os.listdir(PARTS_DIR)):
            if filename.endswith(".txt") and filename != "colours.txt":
                for name, part in load_map_file(filename).items():
                    if name in self.parts:
                        raise SystemExit(f"{part.source}: [{name}] is defined twice")
                    self.parts[name] = part

    def __getitem__(self, name):
        if name not in self.parts:
            raise SystemExit(f"no part named [{name}] in parts/")
        return self.parts[name]


def dressed(chute, shirt=None, emblem="white", **more):
    """Colour renames for a pig: parachute and shirt (with their shades), emblem."""
    shirt = shirt or chute
    return dict(chute=chute, chute_shade=chute + "_shade", shirt=shirt,
                shirt_shade=shirt + "_shade", emblem=emblem, **more)


SICK_SKIN = dict(skin="sick", skin_light="sick_light", skin_shade="sick_shade",
                 hoof="sick_dark", nostril="sick_dark")
# The rocket pig wears a grey suit over its shirt, arms and legs, and its
# parachute is grey and white in the same greys.
ROCKET_SUIT = dressed("suit", arm="suit", arm_shade="suit_shade",
                      leg="suit", leg_shade="suit_shade")

# The pig kinds: colour renames, then the layers drawn over the cyan in order.
# A layer is a part name, "number:N" (bold digits on the shirt) or
# "emblem:NAME" (a picture centred on the shirt); "lifted:" draws a part
# raised for take-off and "eyes-only:" draws just the pig's eyes.
PIGS = [
    ("pig0.png", dressed("green"), ["canopy", "pig", "number:1"]),
    ("pig1.png", dressed("red"), ["canopy", "pig", "number:2"]),
    ("pig2.png", dressed("blue"), ["canopy", "pig", "number:5"]),
    ("pig3.png", dressed("yellow", emblem="red"), ["canopy", "pig", "number:10"]),
    ("pig4.png", dressed("red", shirt="dark_red"), ["canopy", "pig", "emblem:star"]),
    ("pig5.png", dressed("grey", shirt="white", emblem="red", **SICK_SKIN),
     ["canopy", "pig", "spots", "emblem:cross"]),
    ("pig6.png", dict(eye="ghost_eye", pupil="ghost_pupil"), ["eyes-only:pig"]),
    ("pig7.png", dressed("black"), ["canopy", "pig", "emblem:skull"]),
    ("pig8.png", dressed("green"), ["canopy", "bomb", "pig", "bomb_straps"]),
    ("pig9.png", ROCKET_SUIT, ["canopy", "helmet_back", "pig", "suit", "helmet"]),
    ("rocket_folding.png", ROCKET_SUIT, ["folding", "helmet_back", "pig", "suit", "helmet"]),
    ("rocket_ignition.png", ROCKET_SUIT,
     ["lifted:helmet_back", "lifted:pig", "lifted:suit", "lifted:helmet", "spark"]),
    ("rocket_rising.png", ROCKET_SUIT,
     ["lifted:helmet_back", "lifted:pig", "lifted:suit", "lifted:helmet", "flame"]),
]


def text_width(src, text):
    return sum(src["digit" + ch].width for ch in text) + len(text) - 1


def make_pig(src, overrides, layers):
    palette = src.colours.with_overrides(**overrides)
    canvas = Canvas(*PIG_SIZE, CYAN)
    cx, cy = EMBLEM_CENTRE
    for layer in layers:
        kind, _, arg = layer.rpartition(":")
        if kind == "number":
            x = cx - (text_width(src, arg) + 1) // 2
            for ch in arg:
                glyph = src["digit" + ch]
                canvas.draw(glyph, palette, x - glyph.x, cy - glyph.height // 2 - glyph.y)
                x += glyph.width + 1
        elif kind == "emblem":
            part = src["emblem_" + arg]
            canvas.draw(part, palette, cx - (part.width + 1) // 2 - part.x,
                        cy - part.height // 2 - part.y)
        elif kind == "lifted":
            canvas.draw(src[arg], palette, dy=-ROCKET_LIFT)
        elif kind == "eyes-only":
            canvas.draw(src[arg], palette, only={"eye", "pupil"})
        else:
            canvas.draw(src[arg], palette)
    return canvas


def make_hose(src):
    canvas = Canvas(*HOSE_SIZE, CYAN)
    canvas.draw(src["hose"], src.colours)
    return canvas


def hose_lookup(hose, first_row):
    """Copy hose.png pixels so a picture meets the hose segments seamlessly.

    first_row is the picture row that matches hose row 1; columns repeat
    every segment width, as the segments do on screen.
    """
    def pixel(x, y):
        return hose.px[y - first_row + 1][x % hose.width]
    return {"hose": pixel}


def make_funnel(src, hose, height=48):
    canvas = Canvas(64, height, CYAN)
    canvas.draw(src["funnel"], src.colours, lookup=hose_lookup(hose, 33))
    return canvas


def make_gulp(src, hose):
    canvas = make_funnel(src, hose, height=56)
    canvas.draw(src["gulp"], src.colours, lookup=hose_lookup(hose, 33))
    return canvas


def make_bulge(src, hose):
    canvas = Canvas(32, 24, CYAN)
    canvas.draw(src["bulge"], src.colours, lookup=hose_lookup(hose, 5))
    return canvas


def make_icon(src, size):
    canvas = Canvas(size, size, CLEAR)
    canvas.draw(src["icon%d" % size], src.colours)
    return canvas


def make_cursor(src):
    canvas = Canvas(32, 32, CLEAR)
    canvas.draw(src["cursor_link"], src.colours)
    return canvas


def check_joins(hose, funnel, gulp, bulge):
    """Refuse maps that would show a seam where the game lays pictures side by side.

    The game draws hose pieces at x = 0, 32, 64, 96 and y = 216, the funnel
    at x = 128, y = 184 (or the gulp frame) and the bulge 4 pixels above a
    piece, so these pixels must agree exactly.
    """
    problems = []

    def expect(ok, message):
        if not ok:
            problems.append(message)

    row32 = [x for x, v in enumerate(funnel.px[32]) if v != CYAN]
    left, right = (row32[0], row32[-1]) if row32 else (0, -1)
    expect(row32, "funnel row 32 has no neck")
    expect(any(funnel.px[y][0] != CYAN and funnel.px[y][63] != CYAN for y in range(17)),
           "funnel mouth does not span the full width in rows 0..16")
    for y in range(33, 48):
        expect(funnel.px[y][:left] == [hose.px[y - 32][x % 32] for x in range(left)],
               f"funnel row {y} left of the neck differs from hose row {y - 32}")
        expect(all(v == CYAN for v in funnel.px[y][right + 1:]),
               f"funnel row {y} right of the neck is not cyan")
    for y in range(gulp.height):
        want = funnel.px[y][0] if y < funnel.height else CYAN
        expect(gulp.px[y][0] == want, f"gulp column 0 row {y} differs from the funnel")
    for x in (0, bulge.width - 1):
        column = [bulge.px[y][x] for y in range(bulge.height)]
        want = [CYAN] * 5 + [hose.px[k][x] for k in range(1, 16)] + [CYAN] * 4
        expect(column == want, f"bulge column {x} is not a plain hose edge")
    expect(all(v == CYAN for v in hose.px[0]), "hose row 0 is not cyan")
    if problems:
        raise SystemExit("pictures would not join:\n  " + "\n  ".join(problems))


def build_all():
    """Every picture as (file name, canvas, writer)."""
    src = Sources()
    out = [(name, make_pig(src, overrides, layers), png_indexed)
           for name, overrides, layers in PIGS]
    hose = make_hose(src)
    funnel, gulp, bulge = make_funnel(src, hose), make_gulp(src, hose), make_bulge(src, hose)
    check_joins(hose, funnel, gulp, bulge)
    out += [("funnel.png", funnel, png_indexed), ("gulp.png", gulp, png_indexed),
            ("bulge.png", bulge, png_indexed), ("hose.png", hose, png_rgb)]
    icon32 = make_icon(src, 32)
    out += [("icon32.png", icon32, png_indexed), ("icon16.png", make_icon(src, 16), png_indexed),
            ("cursor_link.png", make_cursor(src), png_indexed)]
    # Bigger icons for desktop themes: the 32x32 one with each pixel made a square block,
    # at 48x48 (the themes' smallest size for applications) a block of one or two pixels,
    # and as squares in an SVG for any other size.
    out += [(f"icon-{size}.png", icon32.scaled(size // 32), png_indexed) for size in (64, 128, 256)]
    out += [("icon-48.png", icon32.scaled_by_half(), png_indexed), ("icon.svg", icon32, svg_squares)]
    return out


def main():
    encoded = []
    for name, canvas, writer in build_all():
        try:
            encoded.append((name, canvas, writer(canvas)))
        except SystemExit as e:
            raise SystemExit(f"{name}: {e}")
    # Nothing is written until every picture has been built, so a broken map
    # never leaves a half-updated set behind.
    for name, canvas, data in encoded:
        with open(os.path.join(OUT_DIR, name), "wb") as f:
            f.write(data)
        print(f"{name:16s} {canvas.width:3d}x{canvas.height:<3d} {len(canvas.colours()):2d} colours")
    return 0


if __name__ == "__main__":
    sys.exit(main())
