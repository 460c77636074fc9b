"""What stands on the board. A piece has three layers: "_Rim", the white "_Colour" that takes the tint, and "_Base"."""

import json
from pathlib import Path

import stock
from drawing import BLACK, BRASS, INK, PAPER, SEA, WHITE, at, box, disc, line, mirrored, picture, shape

PLAYER_COLOURS = Path(__file__).resolve().parents[2] / 'assets/DataStore/PlayerColourRawData.json'

BODY = 'M-32-17H32Q40-17 40-9V9Q40 17 32 17H-32Q-40 17-40 9V-9Q-40-17-32-17Z'
ROUND_BODY = 'M-23-17H23A17 17 0 0 1 23 17H-23A17 17 0 0 1-23-17Z'
NOSED_BODY = 'M-34-17H20Q34-17 42 0Q34 17 20 17H-34Q-40 17-40 11V-11Q-40-17-34-17Z'
CAB = box(-35, -12, 19, 24, INK, 3, opacity=.75)


def lights(positions, width, height, radius=2):
    return ''.join(box(x - width / 2, -height / 2, width, height, PAPER, radius) for x in positions)


# The outline from above, what is on the roof, and the side view for the menus.
TRAINS = {
    'BaseCarriageA': (BODY, lights((-22, 0, 22), 14, 12), stock.coach),
    'BaseCarriageB': (ROUND_BODY, disc(0, 0, 8, PAPER) + mirrored(line('M-20-12V12', PAPER, 4)), stock.tanker),
    'BaseCarriageC': (BODY, line('M-29-8H29M-29 0H29M-29 8H29', PAPER, 3.5), stock.timber_wagon),
    'BaseCarriageD': (BODY, lights((-28, -14, 0, 14, 28), 8, 8, 4), stock.saloon),
    'BaseLocomotiveA': (NOSED_BODY, CAB + line('M-8-9V9M3-9V9', PAPER, 3.5) + disc(21, 0, 7, INK, stroke=PAPER, stroke_width=3), stock.steam_engine),
    'BaseLocomotiveB': (NOSED_BODY, line('M-32 0H10', PAPER, 7) + shape('M17-10Q28-8 32 0Q28 8 17 10Z', INK, stroke=PAPER, stroke_width=2), stock.streamliner),
    'BaseLocomotiveC': (BODY, CAB + disc(0, 0, 6, PAPER) + disc(24, 0, 7, INK, stroke=PAPER, stroke_width=3), stock.tank_engine),
    'BaseLocomotiveD': (NOSED_BODY, line('M-28 0L-12-9L4 0L-12 9Z', PAPER, 3.5) + box(16, -10, 8, 20, INK, 3), stock.electric_engine),
}

STATION = 'M-34 30V-2L-24-12H-13V-24L0-38L13-24V-12H24L34-2V30Z'
STATION_DETAIL = (disc(0, -15, 7, PAPER) + line('M0-19V-15H3', INK, 1.8) + shape('M-8 29V13A8 8 0 0 1 8 13V29Z', INK)
                  + mirrored(box(-26, 5, 10, 13, PAPER, 2)))

SOUVENIRS = {
    'Red': ('#CE3B35', shape('M-17-12H11V8Q11 18 1 18H-7Q-17 18-17 8Z', PAPER) + line('M11-6H15A7 7 0 0 1 15 9H11M-9-18Q-6-22-9-26M2-18Q5-22 2-26', PAPER, 3.4)),
    'Blue': ('#2F78C4', line('M0-14V22M-11-6H11M-19 7Q-16 22 0 22Q16 22 19 7', PAPER, 5) + disc(0, -19, 5.5, 'none', stroke=PAPER, stroke_width=4)),
    'Green': ('#3F9A55', shape('M-20 15Q-14 8-14-4Q-14-18-3-20V-24H3V-20Q14-18 14-4Q14 8 20 15Z', PAPER) + disc(0, 20, 5, PAPER)),
    'Yellow': ('#C79A12', at(0, 0, disc(-14, 0, 9, 'none', stroke=PAPER, stroke_width=5) + line('M-5 0H24M22 0V9M13 0V7', PAPER, 5), turn=-40)),
    'Purple': ('#7B4FC9', shape('M-24 0A24 24 0 0 1 24 0Q16-7 8 0Q0-7-8 0Q-16-7-24 0Z', PAPER) + line('M0-4V18A5 5 0 0 1-10 18', PAPER, 3.6)),
    'Pink': ('#D9679F', shape('M-20 12L-23-15L-10-3L0-21L10-3L23-15L20 12Z', PAPER) + box(-20, 15, 40, 6, PAPER, 2)),
    'Orange': ('#D96F1E', disc(0, 4, 18, PAPER) + line('M0-7V4L8 9', '#D96F1E', 3.4) + disc(0, -20, 5, 'none', stroke=PAPER, stroke_width=3)),
}


def piece(name, size, outline, detail):
    """The pale rim and the heavy outline are what no empty track has."""
    rim = line(outline, PAPER, 8)
    yield f'Token_{name}_Rim', picture(*size, at(0, 3, line(outline, BLACK, 8, opacity=.35)) + rim)
    yield f'Token_{name}_Colour', picture(*size, shape(outline, WHITE))
    yield f'Token_{name}_Base', picture(*size, line(outline, INK, 3.6) + detail)


def pictures():
    for name, (outline, detail, side_view) in TRAINS.items():
        yield from piece(name, (96, 52), outline, detail)
        yield f'Misc_{name}_2x', picture(200, 200, disc(0, 0, 99, SEA) + at(0, 0, side_view(PAPER, SEA) + line('M-46 29H46', BRASS, 2), 1.65))
    for row in json.loads(PLAYER_COLOURS.read_text()):
        yield f'Misc_{row["ColourId"]}_2x', picture(200, 200, disc(0, 0, 99, row['UITintColour']))
    yield from piece('Station', (84, 92), STATION, STATION_DETAIL)
    for name, (colour, emblem) in SOUVENIRS.items():
        scallops = ''.join(at(0, 0, disc(0, -38, 9, BRASS), turn=turn) for turn in range(0, 360, 24))
        yield f'Souvenir_{name}', picture(96, 96, scallops + disc(0, 0, 37, colour, stroke=PAPER, stroke_width=3) + emblem)
