"""Train cards, upright and lying, with a wagon and a symbol for each colour; tickets; bonus cards."""

import stock
from drawing import BLACK, BRASS, CORAL, INK, PAPER, SAND, SEA, WHITE, at, box, disc, line, mirrored, mix, picture, polygon, shape

THEME = 'Classic'
WIDTH, HEIGHT = 132, 190

# The symbols are the ones on the tracks, so that colour is never the only clue.
SUITS = {
    'Pink': ('#D9679F', stock.saloon, 'M0 4L-4 0A2.4 2.4 0 0 1 0-3A2.4 2.4 0 0 1 4 0Z'),
    'Blue': ('#2F78C4', stock.tanker, 'M0-4.5L3 1A3.2 3.2 0 1 1-3 1Z'),
    'Green': ('#3F9A55', stock.timber_wagon, 'M0-4L4 3.5H-4Z'),
    'Yellow': ('#F2C230', stock.grain_hopper, 'M-3.5 0A3.5 3.5 0 1 0 3.5 0A3.5 3.5 0 1 0-3.5 0Z'),
    'Orange': ('#EE8430', stock.crane_wagon, 'M0-4.5L4.5 0L0 4.5L-4.5 0Z'),
    'Red': ('#CE3B35', stock.brake_van, 'M-1.4-4H1.4V-1.4H4V1.4H1.4V4H-1.4V1.4H-4V-1.4H-1.4Z'),
    'White': ('#FAFAF5', stock.box_van, 'M-3.2-3.2H3.2V3.2H-3.2Z'),
    'Black': ('#30343B', stock.coal_wagon, 'M-4 0L-2-3.6H2L4 0L2 3.6H-2Z'),
}
STAR = 'M0-4.8L1.3-1.6L4.7-1.4L2.1 .8L2.9 4.1L0 2.3L-2.9 4.1L-2.1 .8L-4.7-1.4L-1.3-1.6Z'
SPECTRUM = [SUITS[name][0] for name in ('Red', 'Orange', 'Yellow', 'Green', 'Blue', 'Pink')]


def centred_box(width, height, fill, radius, **more):
    return box(-width / 2, -height / 2, width, height, fill, radius, **more)


def blank(width, height, fill):
    return (centred_box(width - 1, height - 1, PAPER, 13, stroke=INK, stroke_opacity=.25)
            + centred_box(width - 13, height - 13, fill, 8, stroke=BLACK, stroke_opacity=.15))


def in_corners(width, height, body):
    sides = (-1, 1) if height > width else (-1,)
    return ''.join(at(side * (width / 2 - 24), side * (height / 2 - 24), body, 2.5) for side in sides)


def suit_card(name, width, height):
    colour, wagon, symbol = SUITS[name]
    ink = INK if name in ('White', 'Yellow') else PAPER
    sun = mix(colour, WHITE if name == 'Black' else INK, .16)
    scale = 1.14 if height > width else 1.3
    scene = disc(0, 0, 52, sun) + at(0, 0, wagon(ink, sun) + line('M-48 28.5H48', ink, 2), scale)
    return blank(width, height, colour) + scene + in_corners(width, height, shape(symbol, ink))


def locomotive_card(width, height):
    band = (width - 13) / len(SPECTRUM)
    stripes = ''.join(box(-width / 2 + 6.5 + i * band, -height / 2 + 6.5, band + .4, height - 13, colour) for i, colour in enumerate(SPECTRUM))
    rounding = centred_box(width - 8, height - 8, 'none', 10.5, stroke=PAPER, stroke_width=5.5)
    return (blank(width, height, PAPER) + stripes + rounding + disc(0, 0, 54, PAPER) + at(0, 1, stock.steam_engine(INK, PAPER), .92)
            + in_corners(width, height, disc(0, 0, 5.4, INK) + shape(STAR, PAPER)))


def card_back(width, height):
    corners = mirrored(''.join(at(width / 2 - 27, side * (height / 2 - 27), shape('M0-5L5 0L0 5L-5 0Z', BRASS)) for side in (-1, 1)))
    return (blank(width, height, INK) + centred_box(width - 28, height - 28, 'none', 5, stroke=BRASS, stroke_width=2) + corners
            + disc(0, 0, 43, SEA) + at(0, 0, stock.steam_engine(BRASS, SEA), .72))


def symbol_badge(name):
    if name == 'Rainbow':
        wedges = ''.join(at(0, 0, shape('M0 0V-22A22 22 0 0 1 19.05-11Z', colour), turn=60 * i) for i, colour in enumerate(SPECTRUM))
        return disc(0, 0, 24, PAPER) + wedges + at(0, 0, shape(STAR, PAPER, stroke=INK, stroke_width=.5), 3)
    colour, _, symbol = SUITS[name]
    return disc(0, 0, 23, colour, stroke=PAPER, stroke_width=2) + at(0, 0, shape(symbol, INK if name in ('White', 'Yellow') else PAPER), 3)


def ticket(fill, trim):
    """A punched ticket of 300 by 190."""
    outline = 'M-137-94H137Q149-94 149-82V-11A11 11 0 0 0 149 11V82Q149 94 137 94H-137Q-149 94-149 82V11A11 11 0 0 0-149-11V-82Q-149-94-137-94Z'
    return shape(outline, fill, stroke=INK, stroke_opacity=.3) + centred_box(264, 168, 'none', 7, stroke=trim, stroke_width=2.5)


def stop(x, y, fill=PAPER):
    return disc(x, y, 10, fill, stroke=INK, stroke_width=4) + disc(x, y, 3.5, INK)


def ticket_back(fill):
    return ticket(fill, INK) + line('M-84 22C-40-60 30 60 84-22', INK, 6, stroke_dasharray='15 13') + stop(-84, 22) + stop(84, -22)


def bonus_cards():
    rays = ''.join(at(0, 0, polygon([(-5, -52), (5, -52), (0, -76)], PAPER, opacity=.3), turn=30 * i) for i in range(12))
    emblems = {
        'LongestRoute': (CORAL, line('M-30 26H14A13 13 0 0 0 14 0H-14A13 13 0 0 1-14-26H30', INK, 7) + stop(-28, 26, BRASS) + stop(28, -26, BRASS)),
        'Globetrotter': (SEA, disc(0, 0, 38, SEA) + line('M0-38V38M-38 0H38M0-38Q-34 0 0 38Q34 0 0-38M-31-21H31M-31 21H31', PAPER, 2.5)),
        'Explorer': ('#3F7A55', ''.join(at(0, 0, shape('M0-42L9-9L0 0Z', CORAL if i == 0 else SEA) + shape('M0-42L-9-9L0 0Z', INK), turn=90 * i)
                                        for i in range(4)) + disc(0, 0, 5, BRASS)),
        'Mandala': ('#6B4A8E', ''.join(at(0, 0, shape('M0 0Q-17-22 0-44Q17-22 0 0Z', (CORAL, BRASS)[i % 2]), turn=45 * i) for i in range(8))
                    + disc(0, 0, 10, INK)),
    }
    for name, (fill, emblem) in emblems.items():
        yield f'Bonus_{name}', picture(300, 190, ticket(fill, BRASS) + rays + disc(0, 0, 50, PAPER) + emblem)


def pictures():
    for suffix, size in (('', (WIDTH, HEIGHT)), ('_Wide', (HEIGHT, WIDTH))):
        for name in SUITS:
            yield f'{THEME}_M_Card_{name}{suffix}', picture(*size, suit_card(name, *size))
        yield f'{THEME}_M_Card_Rainbow{suffix}', picture(*size, locomotive_card(*size))
        yield f'{THEME}_CardBack{suffix}', picture(*size, card_back(*size))
    for name in (*SUITS, 'Rainbow'):
        yield f'CardSymbol_{name}', picture(48, 48, symbol_badge(name))
    yield 'Ticket_Face', picture(300, 190, ticket(PAPER, BRASS))
    yield 'Ticket_Face_Long', picture(300, 190, ticket(SAND, SEA))
    yield 'Ticket_Back', picture(300, 190, ticket_back(BRASS))
    yield 'Ticket_Back_Long', picture(300, 190, ticket_back('#7FB5BF'))
    yield from bonus_cards()
