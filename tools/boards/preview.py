"""Draws a geometry file's tracks, cities and names much as the game does, to judge a board by."""
from labels import LINE_HEIGHT
from svg import BRASS, INK, PAPER, box, disc, element, mix, placed, shape

TRACK_COLOURS = dict(pink='#D9679F', blue='#2F78C4', green='#3F9A55', yellow='#F2C230', orange='#EE8430',
                     red='#CE3B35', white='#FAFAF5', black='#30343B', grey='#A9A79E')
SCALE = 100  # drawing units to a world unit


def point(pair):
    return complex(pair['X'], -pair['Z']) * SCALE


def slot(kind, colour, size):
    corner = -size / 2
    mark = INK if colour in ('white', 'yellow', 'grey') else PAPER
    fill = TRACK_COLOURS[colour]
    if kind == 'Tunnel':
        return box(corner, size, fill, stroke=INK, stroke_width=2.6, stroke_dasharray='4,2.5')
    body = box(corner, size, fill, rx=size.imag / 2 if kind.startswith('Ferry') else 3,
               stroke=mix(fill, INK, 0.55), stroke_width=1.2)
    return body + (shape('M-5 4L0-4L5 4Z', mark) if kind == 'MountainRoute' else '')


def tracks(geometry):
    size = point(geometry['SlotSize']).conjugate()
    return [placed(slot(track['Kind'], track['Name'].split('_')[3], size), point(place['Position']),
                   degrees=-place['Heading'])
            for track in geometry['Tracks'] for place in track['Slots']]


def cities(geometry):
    radius = geometry['CityRadius'] * SCALE
    return [placed(disc(0j, radius - 2, PAPER if city['Kind'] == 'City' else BRASS, stroke=INK, stroke_width=4)
                   + disc(0j, radius * 0.32, INK), point(city['Position'])) for city in geometry['Cities']]


def names(geometry):
    em, parts = geometry['LabelFontSize'] * SCALE, []
    style = dict(font_family='Roboto Slab', font_weight='bold', font_size=em, text_anchor='middle')
    halo = dict(fill=PAPER, stroke=PAPER, stroke_width=em * 0.2, stroke_linejoin='round')
    for city in (city for city in geometry['Cities'] if 'Label' in city):
        lines = city['Label']['Text'].split('\n')
        for index, line in enumerate(lines):
            baseline = (index - (len(lines) - 1) / 2) * LINE_HEIGHT + 0.33
            text = element('text', line, **halo, **style) + element('text', line, fill=INK, **style)
            parts.append(placed(text, point(city['Position']) + point(city['Label']['Offset']) + baseline * em * 1j))
    return parts
