#!/usr/bin/env python3
"""Draws Tag Cleaner's pictures and writes them as Windows resource files.

    make_artwork.py OUTPUT_FOLDER

writes app.ico (the window icon: 32 x 32 and 16 x 16, 16 colours),
open.bmp and exit.bmp (32 x 32 button pictures), minimise.bmp (11 x 11),
information.bmp (32 x 32, the About window's default picture) and
link.cur (the pointer over a link: 32 x 32, 16 colours, hot spot at the
fingertip). Button pictures are 24-bit, and magenta RGB(255, 0, 255) is
the colour the flat button leaves transparent.

Only the standard library: the build runs this with any python3.
"""

import struct
import sys
from pathlib import Path

# The 16 colours of the standard Windows palette, in its order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_RED, DARK_GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = PALETTE[:8]
GREY, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE = PALETTE[8:]

TRANSPARENT = MAGENTA
BROWN = (128, 64, 0)
LIGHT_BROWN = (192, 128, 64)
SKIN = (255, 204, 153)


class Canvas:
    """A picture as rows of RGB triples, with the few shapes we draw."""

    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, fill, outline=None):
        """Fills the rectangle with both corners included."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                edge = x in (left, right) or y in (top, bottom)
                self.set(x, y, outline if outline and edge else fill)

    def line(self, x0, y0, x1, y1, colour, thickness=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dy in range(thickness):
                for dx in range(thickness):
                    self.set(x + dx, y + dy, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius ** 2:
                    self.set(x, y, colour)

    def paint(self, left, top, rows, legend):
        """Copies a pixel map: one string per row, one legend letter a pixel;
        a space leaves the pixel as it is."""
        for dy, row in enumerate(rows):
            for dx, letter in enumerate(row):
                if letter != " ":
                    self.set(left + dx, top + dy, legend[letter])


# ---- the pictures ----------------------------------------------------------

def open_folder():
    """btnOpen: an open yellow folder with a sheet of paper in it."""
    c = Canvas(32, 32, TRANSPARENT)
    c.rect(2, 5, 11, 8, OLIVE, BLACK)              # the tab
    c.rect(2, 7, 26, 27, OLIVE, BLACK)             # the back
    c.rect(6, 9, 23, 20, WHITE, BLACK)             # the paper
    for y in (12, 14, 16):
        c.line(9, y, 20, y, GREY)
    # The front flap, open towards the viewer: a parallelogram leaning right.
    for y in range(14, 28):
        left = 10 - (y - 14) * 8 // 13
        for x in range(left, left + 21):
            edge = y in (14, 27) or x in (left, left + 20)
            c.set(x, y, BLACK if edge else YELLOW)
    return c


def exit_door():
    """btnExit: a figure stepping out through an open door."""
    c = Canvas(32, 32, TRANSPARENT)
    c.rect(3, 2, 17, 29, BLACK, BROWN)             # the doorway, dark inside
    c.rect(4, 3, 16, 28, (32, 32, 32))
    # The door leaf, swung open towards the viewer on the left.
    for x in range(4, 9):
        top, bottom = 3 - (x - 4) // 2, 28 + (x - 4) // 2
        for y in range(top, bottom + 1):
            c.set(x, y, BLACK if x in (4, 8) or y in (top, bottom) else LIGHT_BROWN)
    c.set(7, 16, YELLOW)                           # the knob
    c.rect(0, 30, 31, 30, GREY)                    # the floor
    # The figure, half out of the door, walking right.
    c.disc(20.5, 7.5, 2.6, SKIN)
    c.line(20, 10, 19, 18, BLUE, 2)                # body
    c.line(19, 12, 15, 16, BLUE, 2)                # arm behind
    c.line(20, 12, 25, 14, BLUE, 2)                # arm ahead
    c.line(19, 18, 16, 26, DARK_GREEN, 2)          # leg behind
    c.line(20, 18, 24, 22, DARK_GREEN, 2)          # leg ahead
    c.line(24, 22, 23, 28, DARK_GREEN, 2)
    c.line(23, 28, 26, 28, BLACK, 2)               # shoe
    c.line(15, 26, 17, 28, BLACK, 2)
    # An arrow that says "out".
    c.line(26, 5, 30, 5, RED, 1)
    c.line(28, 3, 30, 5, RED, 1)
    c.line(28, 7, 30, 5, RED, 1)
    return c


def minimise_arrow():
    """ucMin: a blue triangle pointing down on light grey, 11 x 11."""
    c = Canvas(11, 11, SILVER)
    for row in range(5):
        c.line(1 + row, 3 + row, 9 - row, 3 + row, NAVY)
    return c


def information_sign():
    """The About window's default picture: a white letter i on a blue disc."""
    c = Canvas(32, 32, SILVER)
    c.disc(16, 16, 15, BLUE)
    c.disc(16, 8.5, 2.3, WHITE)                    # the dot
    c.rect(14, 13, 17, 25, WHITE)                  # the stem
    c.rect(12, 13, 14, 14, WHITE)                  # its serif
    c.rect(12, 24, 19, 25, WHITE)                  # its foot
    return c


def fold_corner(c, right, top, size):
    """Folds down the top right corner of a page whose outline runs along
    column `right` and row `top`."""
    left, bottom = right - size + 1, top + size - 1
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            if x - left > y - top:
                c.set(x, y, TRANSPARENT)
            elif x == left or y == bottom or x - left == y - top:
                c.set(x, y, BLACK)
            else:
                c.set(x, y, SILVER)


def application_icon(size):
    """The window icon: a page of markup, its tag brackets, and a red tick
    for a cleaned file."""
    c = Canvas(size, size, TRANSPARENT)
    if size == 32:
        c.rect(5, 1, 26, 30, WHITE, BLACK)
        fold_corner(c, 26, 1, 7)
        for y in (5, 8, 24, 27):
            c.line(8, y, 18 if y < 10 else 23, y, GREY)
        c.line(13, 11, 8, 16, BLUE, 2)             # <
        c.line(8, 16, 13, 21, BLUE, 2)
        c.line(18, 11, 23, 16, BLUE, 2)            # >
        c.line(23, 16, 18, 21, BLUE, 2)
        c.line(15, 22, 17, 10, NAVY, 1)            # /
        c.line(20, 24, 23, 27, RED, 2)             # tick
        c.line(23, 27, 30, 19, RED, 2)
    else:
        c.rect(2, 0, 13, 15, WHITE, BLACK)
        fold_corner(c, 13, 0, 4)
        c.line(6, 5, 3, 8, BLUE)                   # <
        c.line(3, 8, 6, 11, BLUE)
        c.line(9, 5, 12, 8, BLUE)                  # >
        c.line(12, 8, 9, 11, BLUE)
        c.line(9, 13, 10, 14, RED)                 # tick
        c.line(10, 14, 15, 9, RED)
    return c


# The pointer over a link: k outline, w fill, the rest transparent. The
# fingertip, its hot spot, is at x 12, y 1.
LINK_HAND = [
    "",
    "            kk",
    "           kwwk",
    "           kwwk",
    "           kwwk",
    "           kwwk",
    "           kwwkkk",
    "           kwwkwwkkk",
    "           kwwkwwkwwkk",
    "        kk kwwkwwkwwkwk",
    "       kwwkkwwwwwwwwkwwk",
    "       kwwwkwwwwwwwwwwwk",
    "        kwwwwwwwwwwwwwwk",
    "         kwwwwwwwwwwwwwk",
    "         kwwwwwwwwwwwwk",
    "          kwwwwwwwwwwwk",
    "          kwwwwwwwwwwk",
    "           kwwwwwwwwwk",
    "           kwwwwwwwwwk",
    "           kkkkkkkkkkk",
]
LINK_HOT_SPOT = (12, 1)


def link_hand():
    c = Canvas(32, 32, TRANSPARENT)
    c.paint(0, 0, LINK_HAND, {"k": BLACK, "w": WHITE})
    return c


# ---- file formats ----------------------------------------------------------

def bmp_24(canvas):
    """A 24-bit bottom-up BMP file."""
    stride = (canvas.width * 3 + 3) & ~3
    rows = b""
    for row in reversed(canvas.pixels):
        line = b"".join(bytes((b, g, r)) for r, g, b in row)
        rows += line + b"\0" * (stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0,
                       len(rows), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    return header + info + rows


def icon_image_4bit(canvas):
    """One 16-colour image of an icon or cursor file: header, palette, colour
    rows and the transparency mask, both bottom-up."""
    colour_stride = (canvas.width // 2 + 3) & ~3
    mask_stride = ((canvas.width + 31) // 32) * 4
    colours = b""
    mask = b""
    for row in reversed(canvas.pixels):
        indices = [0 if p == TRANSPARENT else PALETTE.index(p) for p in row]
        packed = bytes((indices[x] << 4) | indices[x + 1] for x in range(0, canvas.width, 2))
        colours += packed + b"\0" * (colour_stride - len(packed))
        bits = 0
        for x, p in enumerate(row):
            if p == TRANSPARENT:
                bits |= 1 << (mask_stride * 8 - 1 - x)
        mask += bits.to_bytes(mask_stride, "big")
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height * 2, 1, 4, 0,
                       len(colours) + len(mask), 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    return info + palette + colours + mask


def icon_file(canvases, hot_spot=None):
    """An .ico file, or a .cur file when a hot spot is given."""
    kind = 1 if hot_spot is None else 2
    images = [icon_image_4bit(c) for c in canvases]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, kind, len(images))
    for canvas, image in zip(canvases, images):
        planes, bits = (1, 4) if hot_spot is None else hot_spot
        directory += struct.pack("<BBBBHHII", canvas.width % 256, canvas.height % 256, 16, 0,
                                 planes, bits, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    files = {
        "app.ico": icon_file([application_icon(32), application_icon(16)]),
        "open.bmp": bmp_24(open_folder()),
        "exit.bmp": bmp_24(exit_door()),
        "minimise.bmp": bmp_24(minimise_arrow()),
        "information.bmp": bmp_24(information_sign()),
        "link.cur": icon_file([link_hand()], LINK_HOT_SPOT),
    }
    for name, data in files.items():
        (out / name).write_bytes(data)


if __name__ == "__main__":
    main()
