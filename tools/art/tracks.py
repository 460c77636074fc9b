"""The board's cities, and its slots: a shape for each kind of track, in each colour with its symbol."""
import stock
from cards import STAR, SUITS
from drawing import BRASS, CORAL, INK, PAPER, WHITE, at, box, disc, line, mix, picture, polygon, shape

GREY, GOLD = '#A9A79E', '#FFC933'
LENGTH, WIDTH = 32.8, 15.2  # In hundredths of a board unit.


def body(fill, radius, **more):
    return box(-LENGTH / 2, -WIDTH / 2, LENGTH, WIDTH, fill, radius, **more)


def slots(fill, symbol, mark):
    edge = dict(stroke=mix(fill, INK, .6), stroke_width=1.2)

    def sign(x):
        return at(x, 0, shape(symbol, mark), 1.05) if symbol else ''

    aside = 5.5 if symbol else 0
    yield 'Plain', body(fill, 3, **edge) + sign(0)
    # A second edge inside the first, so that a ferry's slots differ from plain ones by more than their rounder
    # ends, also where the colour does not show.
    inset = 2.3
    ring = box(inset - LENGTH / 2, inset - WIDTH / 2, LENGTH - 2 * inset, WIDTH - 2 * inset, 'none',
               WIDTH / 2 - inset, stroke=mark, stroke_width=1, stroke_opacity=.6)
    yield 'Ferry', body(fill, WIDTH / 2, **edge) + ring + sign(0)
    yield 'FerryLoco', (body(fill, WIDTH / 2, **edge) + ring + sign(-9) +
                        at(aside * .8, .4, stock.steam_engine(mark, fill), .17))

    sleepers = ''.join(f'M{x} {y}h3' for x in (-14.5, -8, -1.5, 5, 11.5) for y in (-6.7, 6.7))
    portal = body(INK, 1, stroke=INK, stroke_width=1.2) + line(sleepers, PAPER, 1.2)
    yield 'Tunnel', portal + box(-14.6, -5.2, 29.2, 10.4, fill, 1) + sign(0)

    tip, side = LENGTH / 2 + .3, WIDTH / 2
    crag = polygon([(-tip, 0), (5 - tip, -side), (tip - 5, -side), (tip, 0), (tip - 5, side), (5 - tip, side)],
                   fill, stroke=INK, stroke_width=1.6, stroke_linejoin='round')
    yield 'Mountain', crag + sign(-8) + at(aside * .9, 0, line('M-6 3.6L-2-4L1 1L3-1.8L6 3.6Z', mark, 1.5))


def cities():
    def node(fill):
        return disc(0, 0, 48, INK) + disc(0, 0, 35, fill)

    yield 'Disc', disc(0, 0, 48, WHITE)
    yield 'City', node(PAPER) + disc(0, 0, 15, INK)
    yield 'Border', node(BRASS) + box(-22, -7, 44, 14, INK, 4)
    yield 'Country', at(0, 0, box(-33, -33, 66, 66, INK, 8) + box(-22, -22, 44, 44, BRASS, 3), turn=45)
    yield 'Tormun', disc(0, 0, 48, INK) + disc(0, 0, 38, BRASS) + at(0, 1, shape(STAR, INK), 6.6)
    yield 'Glow', ''.join(disc(0, 0, radius, GOLD, opacity=share) for radius, share in ((48, .22), (40, .35), (31, .8)))
    yield 'Ring', disc(0, 0, 40, 'none', stroke=INK, stroke_width=15) + disc(0, 0, 40, 'none', stroke=GOLD, stroke_width=9)
    yield 'Flag', shape('M-36 46V-42L42-16L-36 10', CORAL, stroke=INK, stroke_width=8, stroke_linejoin='round')


def pictures():
    for name, drawing in cities():
        yield f'City_{name}', picture(96, 96, drawing)
    colours = {name: (fill, symbol) for name, (fill, _, symbol) in SUITS.items()} | {'Grey': (GREY, '')}
    for name, (fill, symbol) in colours.items():
        for kind, drawing in slots(fill, symbol, INK if name in ('White', 'Yellow', 'Grey') else PAPER):
            yield f'Track_{kind}_{name}', picture(140, 68, at(0, 0, drawing, 4))
