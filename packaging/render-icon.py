#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Zelmora project team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Renders lekarium.svg into lekarium.png (32 x 32 pixels, 256 colours) and
lekarium.ico (the same image as a 256-colour bitmap, for the Windows build).

The icon is drawn from <rect> elements only (x, y, width, height, optional rx,
fill as #rrggbb), so this small renderer needs nothing beyond Python itself:
each pixel is sampled 16 x 16 times, the rects painted in document order, and
the result written as an indexed PNG with a transparency chunk.

    python3 packaging/render-icon.py    # rewrites packaging/lekarium.png and .ico
"""
import os
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 32
SAMPLES = 16


def rects(svg_path):
    ns = "{http://www.w3.org/2000/svg}"
    for r in ET.parse(svg_path).getroot().iter(ns + "rect"):
        fill = r.get("fill")
        rgb = tuple(int(fill[k:k + 2], 16) for k in (1, 3, 5))
        yield (float(r.get("x")), float(r.get("y")), float(r.get("width")),
               float(r.get("height")), float(r.get("rx", 0)), rgb)


def inside(px, py, x, y, w, h, rx):
    if not (x <= px < x + w and y <= py < y + h):
        return False
    if rx <= 0:
        return True
    # distance from the nearest corner centre, where the corner is rounded
    cx = min(max(px, x + rx), x + w - rx)
    cy = min(max(py, y + rx), y + h - rx)
    return (px - cx) ** 2 + (py - cy) ** 2 <= rx * rx


def render(shapes):
    pixels = []
    for row in range(SIZE):
        for col in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]   # premultiplied r, g, b and coverage
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    px = col + (sx + 0.5) / SAMPLES
                    py = row + (sy + 0.5) / SAMPLES
                    colour = None
                    for x, y, w, h, rx, rgb in shapes:
                        if inside(px, py, x, y, w, h, rx):
                            colour = rgb
                    if colour:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
            n = SAMPLES * SAMPLES
            if acc[3] == 0:
                pixels.append((0, 0, 0, 0))
            else:
                pixels.append(tuple(round(c / acc[3]) for c in acc[:3])
                              + (round(255 * acc[3] / n),))
    return pixels


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_indexed_png(path, pixels):
    palette = sorted(set(pixels), key=lambda p: (p[3] == 255, p))
    if len(palette) > 256:
        sys.exit("render-icon: %d colours, more than 256" % len(palette))
    index = {p: k for k, p in enumerate(palette)}
    raw = b"".join(b"\0" + bytes(index[pixels[row * SIZE + col]] for col in range(SIZE))
                   for row in range(SIZE))
    alphas = bytes(p[3] for p in palette if p[3] != 255)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(p[:3]) for p in palette))
    png += chunk(b"tRNS", alphas)
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
    return len(palette)


def write_ico(path, pixels):
    """One 32 x 32 entry of 8 bits per pixel; pixels less than half covered
    are transparent through the AND mask."""
    palette = sorted(set(p[:3] for p in pixels))
    index = {p: k for k, p in enumerate(palette)}
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 8, 0, 0, 0, 0, 256, 0)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette) + b"\0" * 4 * (256 - len(palette))
    rows = range(SIZE - 1, -1, -1)   # bottom-up
    xor = b"".join(bytes(index[pixels[row * SIZE + col][:3]] for col in range(SIZE)) for row in rows)
    mask = b""
    for row in rows:
        bits = 0
        for col in range(SIZE):
            bits = bits << 1 | (pixels[row * SIZE + col][3] < 128)
        mask += struct.pack(">I", bits)
    image = header + colours + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 8,
                                                           len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + image)


if __name__ == "__main__":
    shapes = list(rects(os.path.join(HERE, "lekarium.svg")))
    pixels = render(shapes)
    colours = write_indexed_png(os.path.join(HERE, "lekarium.png"), pixels)
    write_ico(os.path.join(HERE, "lekarium.ico"), pixels)
    print("lekarium.png: %dx%d, %d colours" % (SIZE, SIZE, colours))
