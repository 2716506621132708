"""The picture that stands in for one that is missing: a sun over a hill."""

import math
import struct
import zlib

from content.studio.palette import GREEN, SKY, YELLOW, mix

SIDE = 96  # pixels
DISCS = ((YELLOW, 68, 28, 13), (GREEN, 30, 140, 80))  # colour, centre and radius


def _pixel(x, y):
    colour = SKY
    for disc, centre_x, centre_y, radius in DISCS:
        cover = radius - math.hypot(x - centre_x, y - centre_y)
        colour = mix(colour, disc, min(max(cover, 0), 1))
    return bytes.fromhex(colour[1:])


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def placeholder_png():
    header = struct.pack(">IIBBBBB", SIDE, SIDE, 8, 2, 0, 0, 0)  # 8-bit RGB
    rows = b"".join(b"\0" + b"".join(_pixel(x, y) for x in range(SIDE)) for y in range(SIDE))
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows)) + _chunk(b"IEND", b"")
