"""A small travel poster for each kind of landscape. The top third is sky, left free for the greeting."""

import math
import random

import stock
from drawing import BRASS, CORAL, INK, PAPER, at, box, disc, element, line, mix, oval, picture, polygon, shape

HALF_WIDTH, HALF_HEIGHT, MARGIN = 300, 195, 16
RAIL = 118


def skyline(rng, base, height, steps):
    return [(-HALF_WIDTH + 2 * HALF_WIDTH * i / steps, base - height * (rng.uniform(.65, 1) if i % 2 else rng.uniform(0, .3))) for i in range(steps + 1)]


def ground(points, fill):
    return polygon([*points, (HALF_WIDTH, HALF_HEIGHT), (-HALF_WIDTH, HALF_HEIGHT)], fill)


def peaks(rng, base, fill, has_snow=False):
    ridge = skyline(rng, base, 105, 8)
    body = ground(ridge, fill)
    for left, top, right in zip(ridge[::2], ridge[1::2], ridge[2::2]):
        toward = lambda foot, share: (top[0] + (foot[0] - top[0]) * share, top[1] + (foot[1] - top[1]) * share)
        body += polygon([top, right, (top[0] + 14, base + 20)], INK, opacity=.13)
        if has_snow:
            body += polygon([top, toward(right, .36), (top[0] + 7, top[1] + 21), (top[0] - 5, top[1] + 34), toward(left, .33)], PAPER)
    return body


def snowy_peaks(rng, base, fill):
    return peaks(rng, base, fill, True)


def hills(rng, base, fill):
    phase, pace = rng.uniform(0, math.tau), rng.uniform(70, 110)
    return ground([(x, base - 22 - 18 * math.sin(x / pace + phase)) for x in range(-HALF_WIDTH, HALF_WIDTH + 1, 10)], fill)


def mesas(rng, base, fill):
    body = ground([(-HALF_WIDTH, base), (HALF_WIDTH, base)], fill)
    for x in (-205, -20, 190):
        width, height = rng.uniform(28, 52), rng.uniform(50, 95)
        body += polygon([(x - width - 38, base + 1), (x - width - 8, base - height * .4), (x - width, base - height), (x + width, base - height),
                         (x + width + 8, base - height * .4), (x + width + 38, base + 1)], fill)
    return body


def scattered(rng, base, fill, spacing, draw):
    return hills(rng, base + 22, fill) + ''.join(at(x + rng.uniform(-8, 8), base + 20, draw, rng.uniform(.8, 1.25)) for x in range(-255, 256, spacing))


def firs(rng, base, fill):
    return scattered(rng, base, fill, 30, shape('M0-78L13-50H7L19-26H11L24 0H-24L-11-26H-19L-7-50H-13Z', fill))


def palms(rng, base, fill):
    fronds = ''.join(at(8, -72, shape('M0 0Q18-16 38 2Q18-5 0 0Z', fill), turn=turn) for turn in (20, -20, -65, -115, -160, 160))
    return scattered(rng, base, fill, 98, line('M0 0Q-2-40 8-72', fill, 5) + fronds)


def roofs(rng, base, fill):
    body = ground([(-HALF_WIDTH, base), (HALF_WIDTH, base)], fill)
    for x in range(-HALF_WIDTH, HALF_WIDTH, 50):
        top = base - rng.uniform(35, 80)
        body += polygon([(x, base + 1), (x, top), (x + 24, top - rng.choice((0, 18, 18, 46))), (x + 48, top), (x + 48, base + 1)], fill)
        body += ''.join(box(x + across, top + down, 7, 10, BRASS, 1) for across in (10, 30) for down in (8, 26) if rng.random() < .6)
    return body


def sea(rng, base, fill):
    ripples = ''.join(line(f'M{rng.randint(-270, 220)} {y}h{rng.randint(24, 56)}', PAPER, 2.5, opacity=.5) for y in range(base - 22, base + 30, 7))
    boat = shape('M-22 0H22L14 9H-14Z', INK) + shape('M2-3V-46L24-3Z', PAPER) + shape('M-2-3V-34L-18-3Z', CORAL)
    return box(-HALF_WIDTH, base - 32, 2 * HALF_WIDTH, HALF_HEIGHT - base + 32, fill) + ripples + at(rng.uniform(90, 220), base - 22, boat)


DAWN, NOON, DUSK, FROST, NIGHT = ('#5C8FA3', '#F6D9A0'), ('#4E9DB5', '#D9EDE2'), ('#8A5A7A', '#F4B36B'), ('#7F9FBF', '#F1E9E4'), ('#16263F', '#2F6F73')

# The sky, then the far and the near ground.
LANDSCAPES = {
    'Mountain': (DAWN, (peaks, '#B9806B'), (firs, '#4D7159')),
    'Grassland': (NOON, (hills, '#A9C27F'), (hills, '#78A35F')),
    'Coast': (NOON, (hills, '#8FB08A'), (sea, '#2B7F93')),
    'Desert': (DUSK, (mesas, '#C26A4A'), (hills, '#E7B872')),
    'SnowyGrassland': (FROST, (hills, '#C7D6E2'), (firs, '#F6F4EE')),
    'SnowyMountain': (FROST, (snowy_peaks, '#7389A6'), (hills, '#EEF1F2')),
    'Aurora': (NIGHT, (snowy_peaks, '#3B5678'), (firs, '#A9C4D2')),
    'Jungle': (DAWN, (hills, '#6FA673'), (palms, '#2E6B4F')),
    'DunmarrowCoast': (DUSK, (sea, '#3F7C8C'), (palms, '#6B4A3A')),
    'DunmarrowDesert': (DAWN, (hills, '#E3B06B'), (palms, '#A9713F')),
    'EskervaleCoast': (DAWN, (peaks, '#8C8FA8'), (sea, '#2B6777')),
    'EskervaleDesert': (NOON, (mesas, '#CF9463'), (hills, '#EBD09A')),
    'EskervaleMountain': (DUSK, (snowy_peaks, '#7A5F86'), (hills, '#9B6B5E')),
    'TaigaForest': (FROST, (firs, '#7FA39A'), (firs, '#3D6A5F')),
    'Rookhallow': (DUSK, (roofs, '#A06E7C'), (roofs, '#574A68')),
    'GrisvaldForest': (NOON, (peaks, '#8BA7AD'), (firs, '#3F7A55')),
    'GrisvaldTunnel': (DAWN, (snowy_peaks, '#8A93A3'), (peaks, '#66707F')),
    'GrisvaldMountain': (NOON, (snowy_peaks, '#6F8CA8'), (hills, '#8DB56F')),
}


def sky(rng, colours):
    stops = ''.join(element('stop', offset=offset, stop_color=colour) for offset, colour in zip((0, .6), colours))
    body = element('defs', element('linearGradient', stops, id='sky', x1=0, y1=0, x2=0, y2=1))
    body += box(-HALF_WIDTH, -HALF_HEIGHT, 2 * HALF_WIDTH, 2 * HALF_HEIGHT, 'url(#sky)')
    if colours is NIGHT:
        stars = ''.join(disc(rng.randint(-280, 280), rng.randint(-180, -30), 1.4, PAPER) for _ in range(40))
        return body + stars + ''.join(line(f'M-260 {y}C-130 {y - 90} 40 {y + 60} 260 {y - 50}', '#7FE0B0', 30, opacity=.2) for y in (-80, -66, -52))
    x = rng.choice((-1, 1)) * rng.uniform(90, 190)
    return body + disc(x, -22, 66, PAPER, opacity=.25) + disc(x, -22, 44, PAPER)


def railway(near_colour):
    """The viaduct. Its train is a picture of its own, which the game runs along it."""
    shade = mix(near_colour, INK, .45)
    arches = ''.join(shape(f'M{x - 26} {HALF_HEIGHT}V{RAIL + 40}a26 26 0 0 1 52 0V{HALF_HEIGHT}Z', shade) for x in range(-252, 253, 72))
    return box(-HALF_WIDTH, RAIL, 2 * HALF_WIDTH, HALF_HEIGHT - RAIL, INK) + arches


# The train's picture: its middle stands 44 left of the postcard's and 100 below it, on the rails.
TRAIN_SIZE = 260, 110


def train():
    smoke = ''.join(oval(78 - 24 * i, -54 - 7 * i, 7 + 4 * i, 6 + 2 * i, PAPER, opacity=.85 - .2 * i) for i in range(4))
    carriages = ''.join(at(66 - 66 * i, -20, draw(colour, trim), .68)
                        for i, (draw, colour, trim) in enumerate(((stock.steam_engine, INK, BRASS), (stock.coach, CORAL, PAPER), (stock.coach, CORAL, PAPER))))
    return picture(*TRAIN_SIZE, at(0, 20, smoke + carriages))


def frame():
    return box(-HALF_WIDTH, -HALF_HEIGHT, 2 * HALF_WIDTH, 2 * HALF_HEIGHT, 'none', 8, stroke=PAPER, stroke_width=2 * MARGIN)


def written_side():
    stamp = box(196, -166, 76, 92, CORAL, stroke=PAPER, stroke_width=6, stroke_dasharray='5 5') + at(234, -120, stock.steam_engine(PAPER, CORAL), .56)
    postmark = disc(186, -96, 34, 'none', stroke=INK, stroke_width=2, opacity=.4) + line('M60-112q12-10 24 0t24 0t24 0M60-92q12-10 24 0t24 0t24 0', INK, 2, opacity=.4)
    airmail = box(-HALF_WIDTH, -HALF_HEIGHT, 2 * HALF_WIDTH, 2 * HALF_HEIGHT, 'none', 4, stroke=CORAL, stroke_width=8, stroke_dasharray='26 18')
    return box(-HALF_WIDTH, -HALF_HEIGHT, 2 * HALF_WIDTH, 2 * HALF_HEIGHT, PAPER) + frame() + airmail + stamp + postmark


def pictures():
    size = 2 * (HALF_WIDTH + MARGIN), 2 * (HALF_HEIGHT + MARGIN)
    for name, (colours, (draw_far, far), (draw_near, near)) in LANDSCAPES.items():
        rng = random.Random(name)
        yield f'Postcard_{name}', picture(*size, sky(rng, colours) + draw_far(rng, 48, far) + draw_near(rng, 96, near) + railway(near) + frame())
    yield 'Postcard_Back', picture(*size, written_side())
    yield 'Postcard_Train', train()
