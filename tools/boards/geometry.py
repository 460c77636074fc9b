"""A board's geometry file: the layout in world units, x to the right and z up, with the frame centred."""
import cmath
import json
import math

from layout import CITY_RADIUS, NAME_EM, SLOT_SIZE
from model import sanitise

SLOT = 0.4  # world units from one carriage to the next
PICTURE = complex(27, 19)  # world units that the board's pictures cover
FIELD_OF_VIEW, MIN_HEIGHT, MAX_HEIGHT = 30, 5, 22
PANEL_SHIFT = complex(-0.5, -0.6)  # the panels leave more room at the top and on the right
LOW_ROOM, HIGH_ROOM = 0.5, 1.0  # how far the camera may pass the outermost city, or stray when zoomed out


def number(value):
    return round(value, 3) + 0.0  # never "-0.0"


def pair(point):
    return {'X': number(point.real), 'Z': number(point.imag)}


def world_vector(vector):
    return vector.conjugate() * SLOT


def world_point(layout, point):
    return world_vector(point - layout.frame / 2)


def camera(layout):
    start = PANEL_SHIFT / layout.board.slot
    reach = layout.frame / 2 * SLOT + LOW_ROOM * (1 + 1j)
    stray = HIGH_ROOM * (1 + 0.6j)
    return dict(Start=pair(start), StartHeight=number(MAX_HEIGHT / layout.board.slot), FieldOfView=FIELD_OF_VIEW,
                MinHeight=MIN_HEIGHT, MaxHeight=MAX_HEIGHT,
                BoundsAtMinHeight=dict(Min=pair(-reach), Max=pair(reach)),
                BoundsAtMaxHeight=dict(Min=pair(start - stray), Max=pair(start + stray)))


def city(layout, node):
    board = layout.board
    kind = 'Country' if node.name in board.countries else 'Border' if board.is_border(node.name) else 'City'
    row = dict(Name=node.name, Kind=kind, Position=pair(world_point(layout, node.at)))
    if node.label:
        row['Label'] = dict(Text=node.label.text, Offset=pair(world_vector(node.label.offset)),
                            Size=pair(node.label.half * 2 * SLOT))
    return row


def tracks(layout, curve):
    route = curve.route
    for index, (colour, slots) in enumerate(zip(route.colours, curve.tracks())):
        if not route.id.startswith(sanitise(route.a)):
            slots = [(at, -direction) for at, direction in reversed(slots)]
        yield dict(
            Name=f'track_{route.id}_{colour.lower()}' + ('_b' if index and route.grey else ''), Kind=route.kind,
            Slots=[dict(Position=pair(world_point(layout, at)),
                        Heading=round(math.degrees(cmath.phase(direction.conjugate())), 1) + 0.0)
                   for at, direction in slots])


def describe(layout):
    board = layout.board
    return dict(
        Camera=camera(layout), PictureSize=pair(PICTURE),
        Backdrop=board.geography.palette['land' if board.geography.is_inland else 'sea'],
        SlotSize=pair(SLOT_SIZE * SLOT), CityRadius=number(CITY_RADIUS * SLOT),
        LabelFontSize=number(NAME_EM / board.slot * SLOT),
        Cities=[city(layout, node) for node in layout.nodes.values()],
        Tracks=[track for curve in layout.curves for track in tracks(layout, curve)])


def to_text(geometry):
    """JSON with one city or track to a line."""
    def member(name, value):
        if isinstance(value, list):
            return f'"{name}": [\n' + ',\n'.join(map(json.dumps, value)) + '\n]'
        return f'"{name}": {json.dumps(value)}'

    return '{\n' + ',\n'.join(member(*item) for item in geometry.items()) + '\n}'
