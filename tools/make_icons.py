#!/usr/bin/env python3
"""Writes dutypanel/res/DutyPanel.ico and pinpanel/res/PinPanel.ico.

DutyPanel: a PWM pulse train on a scope screen, 32x32 and 16x16 at 16 colours.
PinPanel: a chip with pins on four sides, 48/32/24/16 at 16 and 256 colours and
256/48/32/24/16 at 32 bpp, the 256 one PNG-compressed.

Standard library only; the output is byte-for-byte reproducible.
Run from anywhere: python3 tools/make_icons.py
"""

import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

BLACK = (0x00, 0x00, 0x00)
DARK_GREEN = (0x00, 0x80, 0x00)
DARK_GRAY = (0x80, 0x80, 0x80)
LIGHT_GRAY = (0xC0, 0xC0, 0xC0)
GREEN = (0x00, 0xFF, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)

# The 16 colours of the standard Windows palette, in their usual order.
VGA16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]

# 256 colours: the 16 above, a 6x6x6 colour cube, then 24 greys. Index 0 stays black,
# the colour a transparent pixel must have under its AND-mask bit.
PALETTE256 = (VGA16
              + [(r, g, b) for r in range(0, 256, 51) for g in range(0, 256, 51) for b in range(0, 256, 51)]
              + [(8 + 10 * i,) * 3 for i in range(24)])


# ---- drawing ---------------------------------------------------------------------------------

class Rect:
    def __init__(self, x0, y0, x1, y1):
        self.box = (x0, y0, x1, y1)

    def contains(self, x, y):
        x0, y0, x1, y1 = self.box
        return x0 <= x < x1 and y0 <= y < y1


class RoundRect(Rect):
    def __init__(self, x0, y0, x1, y1, r):
        super().__init__(x0, y0, x1, y1)
        self.r = r

    def contains(self, x, y):
        if not super().contains(x, y):
            return False
        x0, y0, x1, y1 = self.box
        dx = max(x0 + self.r - x, x - (x1 - self.r), 0)
        dy = max(y0 + self.r - y, y - (y1 - self.r), 0)
        return dx * dx + dy * dy <= self.r * self.r


class Circle:
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r
        self.box = (cx - r, cy - r, cx + r, cy + r)

    def contains(self, x, y):
        return (x - self.cx) ** 2 + (y - self.cy) ** 2 <= self.r ** 2


def render(size, shapes, samples):
    """Paints (shape, colour) pairs in order onto a transparent square of `size` pixels.

    Each pixel is sampled on a samples x samples grid; with 1 sample (the palette images)
    a pixel takes the colour at its centre, so edges stay hard. Returns rows of RGBA.
    """
    n = size * samples
    grid = [[None] * n for _ in range(n)]
    for shape, colour in shapes:
        x0, y0, x1, y1 = shape.box
        for j in range(max(0, int(y0 * samples)), min(n, int(y1 * samples) + 1)):
            y = (j + 0.5) / samples
            row = grid[j]
            for i in range(max(0, int(x0 * samples)), min(n, int(x1 * samples) + 1)):
                if shape.contains((i + 0.5) / samples, y):
                    row[i] = colour
    image = []
    for y in range(size):
        row = []
        for x in range(size):
            hits = [grid[y * samples + j][x * samples + i] for j in range(samples) for i in range(samples)]
            hits = [c for c in hits if c is not None]
            if not hits:
                row.append((0, 0, 0, 0))
                continue
            alpha = round(255 * len(hits) / (samples * samples))
            row.append(tuple(round(sum(c[k] for c in hits) / len(hits)) for k in range(3)) + (alpha,))
        image.append(row)
    return image


def trace_rects(points, thickness):
    """Turns an axis-parallel polyline into filled rectangles `thickness` pixels wide."""
    rects = []
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        rects.append(Rect(min(xa, xb), min(ya, yb), max(xa, xb) + thickness, max(ya, yb) + thickness))
    return rects


def duty_picture(size):
    """A pulse-width-modulated wave, drawn as on an oscilloscope screen."""
    shapes = [(Rect(0, 0, size, size), DARK_GRAY), (Rect(1, 1, size - 1, size - 1), BLACK)]
    if size == 32:
        for k in range(2, 30, 2):  # dotted graticule
            for g in (8, 16, 24):
                shapes.append((Rect(g, k, g + 1, k + 1), DARK_GREEN))
                shapes.append((Rect(k, g, k + 1, g + 1), DARK_GREEN))
        low, high, thickness = 22, 8, 2
        edges = [2, 6, 11, 19, 24, 28]
    else:
        for k in range(2, 14, 2):
            shapes.append((Rect(k, 8, k + 1, 9), DARK_GREEN))
        low, high, thickness = 11, 4, 1
        edges = [1, 3, 6, 10, 13, 14]
    # High for a shorter time than low in each period: a pulse train, not a square wave.
    points = [(edges[0], low)]
    level = low
    for x in edges[1:-1]:
        points.append((x, level))
        level = high if level == low else low
        points.append((x, level))
    points.append((edges[-1], level))
    shapes += [(r, GREEN) for r in trace_rects(points, thickness)]
    return render(size, shapes, 1)


def chip_picture(size, bpp):
    """A square chip with pins on its four sides and a pin-1 dot, on a green board."""
    inset = round(size * 3 / 16)          # body edge
    pin_length = round(size * 2 / 16)
    pins = 3 if size <= 24 else 4 if size <= 48 else 6
    far = size - inset
    side = far - inset
    pitch = side / pins
    width = max(1, round(pitch * 0.55))

    if bpp == 4:
        board, body, rim, pin, pin_shade, dot = DARK_GREEN, BLACK, DARK_GRAY, LIGHT_GRAY, LIGHT_GRAY, WHITE
    else:
        board, body, rim, pin, pin_shade, dot = (0x1F, 0x7A, 0x3A), (0x30, 0x30, 0x30), (0x5A, 0x5A, 0x5A), \
            (0xE0, 0xE0, 0xE0), (0xA8, 0xA8, 0xA8), (0xEE, 0xEE, 0xEE)
        if bpp == 8:
            board = (0x33, 0x99, 0x33)  # a green of the palette's cube, not its nearest murky neighbour

    corner = size / 8 if bpp == 32 else 0  # soft corners only where alpha can smooth them
    shapes = [(RoundRect(0, 0, size, size, corner), board)]
    for k in range(pins):
        a = round(inset + (pitch - width) / 2 + k * pitch)
        b = a + width
        shade = max(1, width // 3)  # the lower or right part of a pin in shadow
        for x0, y0, x1, y1, horizontal in (
                (inset - pin_length, a, inset, b, True), (far, a, far + pin_length, b, True),
                (a, inset - pin_length, b, inset, False), (a, far, b, far + pin_length, False)):
            shapes.append((Rect(x0, y0, x1, y1), pin))
            if width >= 3:
                if horizontal:
                    shapes.append((Rect(x0, y1 - shade, x1, y1), pin_shade))
                else:
                    shapes.append((Rect(x1 - shade, y0, x1, y1), pin_shade))
    shapes.append((Rect(inset, inset, far, far), rim))
    border = 0 if size < 24 else max(1, size // 32)
    shapes.append((Rect(inset + border, inset + border, far - border, far - border), body))
    shapes.append((Circle(inset + side * 0.2, inset + side * 0.2, max(0.9, side * 0.09)), dot))
    return render(size, shapes, 4 if bpp == 32 else 1)


# ---- encoding --------------------------------------------------------------------------------

def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((palette[i][k] - colour[k]) ** 2 for k in range(3)))


def and_mask(image):
    """1 bit per pixel, set where the pixel is transparent; rows bottom-up, 32-bit aligned."""
    size = len(image)
    stride = (size + 31) // 32 * 4
    out = bytearray()
    for row in reversed(image):
        bits = bytearray(stride)
        for x, p in enumerate(row):
            if p[3] < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bits
    return bytes(out)


def dib_image(image, bpp):
    """An icon image as Windows stores it: BITMAPINFOHEADER (double height), palette, XOR, AND."""
    size = len(image)
    stride = (size * bpp + 31) // 32 * 4
    xor = bytearray()
    palette = []
    if bpp == 32:
        for row in reversed(image):
            line = bytearray()
            for r, g, b, a in row:
                line += bytes((b, g, r, a))
            xor += line
    else:
        palette = VGA16 if bpp == 4 else PALETTE256
        cache = {}
        for row in reversed(image):
            indices = []
            for p in row:
                if p[3] < 128:
                    indices.append(0)
                else:
                    indices.append(cache.setdefault(p[:3], nearest(palette, p[:3])))
            if bpp == 4:
                line = bytes((indices[i] << 4) | indices[i + 1] for i in range(0, size, 2))
            else:
                line = bytes(indices)
            xor += line + bytes(stride - len(line))
    mask = and_mask(image)
    header = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, bpp, 0, len(xor) + len(mask), 0, 0, 0, 0)
    colours = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + colours + bytes(xor) + mask


def png_image(image):
    """RGBA, 8 bits a channel, no filtering: what Windows expects for a 256-pixel icon."""
    size = len(image)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    raw = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in image)
    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def write_ico(path, images):
    """images: list of (size, bpp, encoded image bytes), in the order the group lists them."""
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b''
    for size, bpp, data in images:
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 16 if bpp == 4 else 0, 0, 1, bpp,
                               len(data), offset)
        offset += len(data)
    with open(path, 'wb') as f:
        f.write(directory + entries + b''.join(data for _, _, data in images))


def main():
    write_ico(os.path.join(ROOT, 'dutypanel', 'res', 'DutyPanel.ico'),
              [(s, 4, dib_image(duty_picture(s), 4)) for s in (32, 16)])

    pin_images = [(s, 4, dib_image(chip_picture(s, 4), 4)) for s in (48, 32, 24, 16)]
    pin_images += [(s, 8, dib_image(chip_picture(s, 8), 8)) for s in (48, 32, 24, 16)]
    pin_images.append((256, 32, png_image(chip_picture(256, 32))))
    pin_images += [(s, 32, dib_image(chip_picture(s, 32), 32)) for s in (48, 32, 24, 16)]
    write_ico(os.path.join(ROOT, 'pinpanel', 'res', 'PinPanel.ico'), pin_images)


if __name__ == '__main__':
    main()
