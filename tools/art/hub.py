#!/usr/bin/env python3
"""Paints the hub's avatars and this game's icon into assets/hub, with the catalogues that list them. The
server hands them out, and the hub's picture cache wants PNG, so this draws pixels rather than SVG: a few
round and square shapes, each edge softened by its distance. The output is committed."""

import json
import struct
import zlib
from pathlib import Path

from drawing import BRASS, CORAL, INK, MIST, PAPER, SAND, SEA, WHITE

SIZE = 256
ASSETS = Path(__file__).resolve().parents[2] / 'assets' / 'hub'


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def disc(cx, cy, r):
    return lambda x, y: ((x - cx) ** 2 + (y - cy) ** 2) ** .5 - r


def oval(cx, cy, rx, ry):
    # Near enough to the distance for an edge one pixel wide.
    return lambda x, y: (((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2) ** .5 * min(rx, ry) - min(rx, ry)


def box(x0, y0, x1, y1, radius=0):
    def distance(x, y):
        dx = max(x0 + radius - x, x - x1 + radius, 0)
        dy = max(y0 + radius - y, y - y1 + radius, 0)
        inside = max(x0 - x, x - x1, y0 - y, y - y1)
        return (dx * dx + dy * dy) ** .5 - radius if dx or dy else min(inside, 0) - radius * 0
    return distance


def above(shape, limit):
    """Only the part of the shape above a line."""
    return lambda x, y: max(shape(x, y), y - limit)


def below(shape, limit):
    return lambda x, y: max(shape(x, y), limit - y)


def coverage(shape, x, y):
    return min(max(.5 - shape(x + .5, y + .5), 0), 1)


def paint(layers, outline=None):
    """Layers of (shape, colour), back to front, each a distance in pixels: below 0 is inside. Outside the
    outline, when one is given, the picture is clear."""
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            r, g, b = 0, 0, 0
            for shape, colour in layers:
                cover = coverage(shape, x, y)
                if cover:
                    cr, cg, cb = colour
                    r, g, b = r + (cr - r) * cover, g + (cg - g) * cover, b + (cb - b) * cover
            alpha = coverage(outline, x, y) if outline else 1
            row += bytes((round(r), round(g), round(b), round(alpha * 255)))
        rows.append(bytes(row))
    return png(b''.join(rows))


# The screens show a person in a ring, and a square picture would stand out of it at the corners.
ROUND = disc(128, 128, 128)


def png(pixels):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(pixels, 9)) + chunk(b'IEND', b'')


HAIR = {
    'short': lambda c: [(above(disc(128, 118, 58), 112), c)],
    'bun': lambda c: [(disc(128, 50, 24), c), (above(disc(128, 118, 58), 108), c)],
    'long': lambda c: [(box(66, 96, 190, 196, 30), c), (above(disc(128, 118, 60), 118), c)],
    'curls': lambda c: [(disc(128 + dx, 84 + dy, 24), c) for dx, dy in ((-44, 18), (-28, -8), (0, -18), (28, -8), (44, 18))],
    'bald': lambda c: [(disc(70, 124, 10), c), (disc(186, 124, 10), c)],
    'cap': lambda c: [(above(disc(128, 112, 62), 98), c), (box(120, 94, 204, 106, 6), c)],
    'tall hat': lambda c: [(box(84, 28, 172, 92, 6), c), (box(60, 86, 196, 100, 7), c)],
}


def face(background, skin, hair, colour, eyes=INK, glasses=False, beard=None, scarf=CORAL):
    layers = [(box(0, 0, SIZE, SIZE), rgb(background))]
    layers += [(below(disc(128, 280, 104), 196), rgb(scarf)), (box(110, 160, 146, 206, 10), rgb(skin))]
    if hair == 'long':
        layers += [(shape, rgb(colour)) for shape, _ in HAIR[hair](colour)[:1]]
    layers += [(oval(128, 128, 54, 62), rgb(skin))]
    if beard:
        layers += [(below(oval(128, 150, 52, 44), 146), rgb(beard))]
    layers += [(disc(108, 124, 7), rgb(eyes)), (disc(148, 124, 7), rgb(eyes))]
    layers += [(below(above(oval(128, 150, 18, 12), 162), 152), rgb(CORAL if not beard else PAPER))]
    if glasses:
        for cx in (108, 148):
            ring = disc(cx, 124, 16)
            layers += [(lambda x, y, ring=ring: abs(ring(x, y)) - 2.5, rgb(INK))]
        layers += [(box(122, 122, 134, 126), rgb(INK))]
    hair_layers = HAIR[hair](colour)
    layers += [(shape, rgb(colour)) for shape, _ in (hair_layers[1:] if hair == 'long' else hair_layers)]
    return paint(layers, ROUND)


def silhouettes(background, figure, count):
    layers = [(box(0, 0, SIZE, SIZE), rgb(background))]
    spots = [(128, 1)] if count == 1 else [(72, .75), (184, .75), (128, 1)]
    for cx, scale in spots:
        # A rim in the background's colour keeps the one in front apart from those behind.
        for rim, colour in ((6, background), (0, figure)):
            layers += [(disc(cx, 110 + (1 - scale) * 60, 44 * scale + rim), rgb(colour)),
                       (below(disc(cx, 262, 92 * scale + rim), 176 + (1 - scale) * 40 - rim), rgb(colour))]
    return paint(layers, ROUND)


def icon():
    # A wheel of four spokes in brass, on the sea, and a track running under it.
    layers = [(box(0, 0, SIZE, SIZE), rgb(SEA))]
    wheel = disc(128, 118, 74)
    layers += [(lambda x, y: abs(wheel(x, y)) - 9, rgb(BRASS))]
    for spoke in (box(122, 52, 134, 184), box(62, 112, 194, 124)):
        layers += [(spoke, rgb(BRASS))]
    layers += [(disc(128, 118, 16), rgb(PAPER))]
    for x in range(36, 221, 30):
        layers += [(box(x, 198, x + 14, 226, 3), rgb(SAND))]
    layers += [(box(24, 204, 232, 210), rgb(INK)), (box(24, 214, 232, 220), rgb(INK))]
    return paint(layers)


# Twelve travellers who differ at a glance: the colour behind them, their hair, and what they wear.
TRAVELLERS = [
    ('Signaller', SEA, '#E6B48F', 'cap', INK, {}),
    ('Surveyor', SAND, '#8A5A3C', 'curls', '#1E1A22', {'glasses': True}),
    ('Stoker', CORAL, '#D69A73', 'bald', '#5B3A29', {'beard': '#5B3A29', 'scarf': INK}),
    ('Cartographer', MIST, '#F1CDAE', 'long', '#B9532B', {'scarf': SEA}),
    ('Conductor', BRASS, '#C68A5E', 'tall hat', INK, {'scarf': SEA}),
    ('Porter', '#6E8B5B', '#F3D3B5', 'short', '#E2B04A', {'scarf': BRASS}),
    ('Engineer', INK, '#9C6645', 'cap', CORAL, {'beard': '#23202A', 'scarf': BRASS}),
    ('Timekeeper', '#A44A6B', '#EBC0A0', 'bun', '#D5D9DC', {'glasses': True, 'scarf': PAPER}),
    ('Linesman', '#3F7CAC', '#7A4B32', 'short', '#23202A', {'scarf': CORAL}),
    ('Brakeman', '#D9822B', '#F2CDB0', 'curls', '#B9532B', {'scarf': INK}),
    ('Stationmaster', '#5C4B8A', '#D9A77C', 'tall hat', '#8A1F2D', {'beard': '#D5D9DC'}),
    ('Navigator', '#2E8B7A', '#B97B52', 'long', '#23202A', {'glasses': True, 'scarf': BRASS}),
]


def main():
    avatars, folder = [], ASSETS / 'Avatars'
    folder.mkdir(parents=True, exist_ok=True)
    pictures = {'DEFAULT_USER': (silhouettes(MIST, WHITE, 1), 'Traveller', False),
                'DEFAULT_GROUP': (silhouettes(SEA, PAPER, 3), 'Group', True)}
    for number, (name, background, skin, hair, colour, extras) in enumerate(TRAVELLERS, 1):
        pictures[f'Corvanta_Avatar_{number:02}'] = (face(background, skin, hair, colour, **extras), name, False)
    for avatar_id, (data, name, hidden) in pictures.items():
        (folder / f'{avatar_id}.png').write_bytes(data)
        avatars.append({'Id': avatar_id, 'Name': name, 'URL': f'/assets/Avatars/{avatar_id}.png', 'IsHidden': hidden})
    (folder / 'Avatars.json').write_text(json.dumps({'avatars': avatars}, indent=2) + '\n')

    folder = ASSETS / 'GameIcons'
    folder.mkdir(parents=True, exist_ok=True)
    (folder / 'Corvanta.png').write_bytes(icon())
    icons = [{'Game': 'Corvanta', 'URL': '/assets/GameIcons/Corvanta.png', 'Id': 'Corvanta'}]
    (folder / 'GameIcons.json').write_text(json.dumps(icons, indent=2) + '\n')


if __name__ == '__main__':
    main()
