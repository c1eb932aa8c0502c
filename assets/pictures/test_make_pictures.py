#!/usr/bin/env python3
"""Tests of make_pictures.py: the pictures in the tree are what the maps make, and the
icon sizes for desktop themes show the very same pixels.

Usage: python3 test_make_pictures.py   (standard library only; the SVG is rendered with
rsvg-convert, the renderer desktops use, and read back with ImageMagick)
"""

import os
import shutil
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures  # noqa: E402

BUILT = {name: (canvas, writer) for name, canvas, writer in make_pictures.build_all()}
ICON = BUILT["icon32.png"][0]


class CommittedPictures(unittest.TestCase):
    def test_every_picture_is_current(self):
        for name, (canvas, writer) in BUILT.items():
            with self.subTest(name):
                with open(os.path.join(make_pictures.OUT_DIR, name), "rb") as f:
                    self.assertEqual(f.read(), writer(canvas), f"{name} is stale: run make_pictures.py")


class IconSizes(unittest.TestCase):
    def test_half_again_as_large_keeps_every_pixel_and_the_symmetry(self):
        # Every pixel of the source named by its place shows where each one lands.
        for width, height in [(32, 32), (4, 4), (12, 8)]:
            with self.subTest(size=(width, height)):
                places = make_pictures.Canvas(width, height, None)
                places.px = [[(x, y) for x in range(width)] for y in range(height)]
                big = places.scaled_by_half()
                self.assertEqual((big.width, big.height), (width * 3 // 2, height * 3 // 2))
                self.assertEqual(len(big.px), big.height)
                for row in big.px:
                    self.assertEqual(len(row), big.width)
                # Each source pixel becomes a block one or two wide and high, in order...
                xs = [x for x, _ in big.px[0]]
                ys = [y for _, y in (row[0] for row in big.px)]
                for landed, size in ((xs, width), (ys, height)):
                    self.assertEqual(sorted(set(landed)), list(range(size)))
                    self.assertEqual(landed, sorted(landed))
                    self.assertTrue(all(landed.count(i) in (1, 2) for i in range(size)))
                    # ...and the doubled ones mirror each other about the middle.
                    self.assertEqual([size - 1 - i for i in reversed(landed)], landed)
        with self.assertRaisesRegex(SystemExit, "divisible by 4"):
            make_pictures.Canvas(6, 4, None).scaled_by_half()

    @unittest.skipUnless(shutil.which("rsvg-convert") and shutil.which("convert"),
                         "needs rsvg-convert (librsvg2-bin) and convert (imagemagick)")
    def test_svg_renders_as_the_pixel_map_at_any_size(self):
        svg = os.path.join(make_pictures.OUT_DIR, "icon.svg")
        palette = {value + (255,) for row in ICON.px for value in row if value is not None}

        def render(size):
            png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg],
                                 check=True, capture_output=True).stdout
            raw = subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"], input=png,
                                 check=True, capture_output=True).stdout
            return [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]

        want = [value + (255,) if value else None for row in ICON.scaled(8).px for value in row]
        got = render(256)
        self.assertEqual([p if p[3] else None for p in got], want)
        # At sizes that are no multiple of 32 the squares' edges stay sharp: no pixel is a
        # blend of two colours, or of a colour and the background.
        for size in (20, 48, 100, 333):
            with self.subTest(size=size):
                blended = {p for p in render(size) if p[3] and p not in palette}
                self.assertFalse(blended, f"{len(blended)} blended colours")


if __name__ == "__main__":
    unittest.main()
