"""Every picture of a board, by the name under which the game asks for it."""
import math

import preview
import scenery
from geometry import PICTURE, SLOT
from model import FRAME
from svg import BRASS, CORAL, INK, PAPER, SEA, box, disc, element, mix, picture, placed, polyline, shape, stroke, xy

PIXELS_PER_UNIT = 100
SURROUND = complex(42, 26.25)  # what the map-selection pictures show of the frame and its surroundings
TICKET_MARGIN = 0.08  # of a ticket's map on each side, round the rectangle that the cities span


def overlay(board, parts):
    """Brings a drawing in the preview's units into the frame's."""
    scale = board.slot / SLOT / preview.SCALE
    return [element('g', '\n'.join(parts), transform=f'translate({xy(FRAME / 2)}) scale({scale:.5f})')]


def ticket_map(painter):
    """Stretched so that a city's relative position on the board is the same within the picture's margins."""
    terrain = painter.terrain
    xs, ys = [city.real for city in terrain.cities], [city.imag for city in terrain.cities]
    span = complex(max(xs) - min(xs), max(ys) - min(ys))
    size = span / (1 - 2 * TICKET_MARGIN)
    lines = stroke(''.join(polyline(line[::4]) for line in terrain.lines.values()), painter.palette['shore'], 0.14)
    return picture(size * 480 / size.real, complex(min(xs), min(ys)) - size * TICKET_MARGIN, size,
                   painter.plain() + [lines])


def icon(painter):
    """A badge with what the board is known for."""
    palette, geography = painter.palette, painter.geography
    tree = scenery.TREES[geography.tree](palette['tree'])
    landmark = scenery.LANDMARKS[geography.landmark](palette)
    return picture(128 + 128j, -1 - 1j, 2 + 2j, [
        disc(0j, 0.94, palette['shallows']), shape('M-.88 .33H.88A.94 .94 0 0 1-.88 .33Z', palette['land']),
        placed(landmark, 0.36j, 0.95), placed(tree, -0.5 + 0.58j, 0.55), placed(tree, 0.46 + 0.64j, 0.45),
        disc(0j, 0.94, 'none', stroke=BRASS, stroke_width=0.1)])


def board_pictures(painter, geometry):
    terrain, board = painter.terrain, painter.terrain.board
    full, simplified = painter.full(), painter.simplified()
    for suffix, parts in (('Map', full), ('Simplified_Map', simplified), ('VFX', painter.effects())):
        yield f'{board.name}_{suffix}', picture(PICTURE * PIXELS_PER_UNIT, terrain.corner, terrain.size, parts)
    network = overlay(board, preview.tracks(geometry) + preview.cities(geometry))
    for suffix, parts in (('2x', full), ('Simple', simplified)):
        yield f'MapSelect_{board.name}_{suffix}', picture(960 + 600j, (FRAME - SURROUND) / 2, SURROUND, parts + network)
    yield f'TicketMap_{board.name}', ticket_map(painter)
    yield f'MapIcon_{board.name}', icon(painter)


def whole_board(painter, geometry):
    """What the camera sees at the start of a game, on a screen of 1920 by 1080."""
    board, camera = painter.terrain.board, geometry['Camera']
    height = 2 * camera['StartHeight'] * math.tan(math.radians(camera['FieldOfView'] / 2)) * board.slot / SLOT
    size = complex(16 / 9, 1) * height
    middle = FRAME / 2 + complex(camera['Start']['X'], -camera['Start']['Z']) * board.slot / SLOT
    network = overlay(board, preview.tracks(geometry) + preview.cities(geometry) + preview.names(geometry))
    return picture(1920 + 1080j, middle - size / 2, size, painter.full() + painter.effects() + network)


def expansion_pictures():
    """A seal for each family of variants."""
    ticket = (box(-0.5 - 0.3j, 1 + 0.6j, PAPER, rx=0.07, stroke=INK, stroke_width=0.04) + disc(0.26 + 0j, 0.13, CORAL)
              + stroke('M-.36-.1H0M-.36 .1H-.08', INK, 0.07))
    emblems = dict(
        Ostrivel=(SEA, placed(ticket, -0.14j, degrees=-16) + placed(ticket, 0.16j, degrees=6)),
        Tormuns=('#7B4FC9', shape('M-.48 .36L-.58-.32L-.26-.04L0-.5L.26-.04L.58-.32L.48 .36Z', BRASS)),
        Ulbrand=(CORAL, ''.join(placed(ticket, complex(i * 0.06, i * 0.15), 0.9, i * 11) for i in range(-2, 3))),
        Pelgarin=('#2A4BA8', placed(scenery.peak('#ABA49A', True), 0.36j, 0.82)
                  + shape('M-.17 .36V.16A.17 .17 0 0 1 .17 .16V.36Z', INK)))
    for name, (colour, emblem) in emblems.items():
        yield f'Expansion_{name}', picture(192 + 192j, -1 - 1j, 2 + 2j, [
            disc(0j, 0.96, colour), disc(0j, 0.85, 'none', stroke=mix(colour, PAPER, 0.7), stroke_width=0.04), emblem])
