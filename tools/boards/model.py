"""What the atlas is written in: boards, their cities and routes, and the maps played on them.

Boards are drawn in a frame of 36 by 20 with y down, which is what the screen leaves free when zoomed out.
A point is a complex number.
"""
from dataclasses import dataclass, field

FRAME = complex(36, 20)
COLOURS = ('Pink', 'Blue', 'Green', 'Yellow', 'Orange', 'Red', 'White', 'Black')


def points(text):
    """'1,2 3,4' as a list of points."""
    return [complex(*map(float, pair.split(','))) for pair in text.split()]


def entries(text):
    return [entry.strip() for entry in text.replace('\n', ';').split(';') if entry.strip()]


def sanitise(city):
    return city.lower().replace(' ', '').replace('.', '')


@dataclass(eq=False)
class Route:
    a: str
    b: str
    length: int
    kind: str
    double: bool = False
    grey: bool = False
    locomotives: int = 0
    extra_trains: int = 0
    bend: int | None = None  # degrees to the left, going from a to b
    colours: tuple = ()

    @property
    def id(self):
        return '_'.join(sorted((sanitise(self.a), sanitise(self.b))))

    @property
    def is_ferry(self):
        return self.kind.startswith('Ferry')

    @property
    def is_in_mountains(self):
        return self.kind in ('Tunnel', 'MountainRoute')


@dataclass
class Tickets:
    """`count` tickets whose shortest paths are spread evenly from `shortest` to `longest`."""
    count: int
    shortest: int
    longest: int
    kind: str = 'Normal'
    among: tuple = ()  # both ends are among these cities
    touching: tuple = ()  # one end is
    via: tuple = ()  # every shortest path passes all of these
    numbers: tuple = ()  # their places in the deck, where the game refers to them by number


@dataclass
class CountryTickets:
    """One ticket from each of these cities or countries to every other country."""
    starts: tuple


@dataclass
class Map:
    variant: str
    features: tuple
    deck: list
    rules: dict = field(default_factory=dict)  # the map's row, where it differs from its board's


@dataclass
class Geography:
    """Outlines are rough: the coast is roughened, and gives way to the tracks."""
    palette: dict
    land: tuple = ()
    water: tuple = ()
    is_inland: bool = False  # waters lie in endless land and `land` lists their islands; else lands lie in a sea
    rivers: tuple = ()  # each from its spring
    ranges: tuple = ()
    forests: tuple = ()
    deserts: tuple = ()
    fields: tuple = ()
    tree: str = 'pine'
    landmark: str = 'windmill'  # on the board's badge
    biomes: dict = field(default_factory=dict)  # its own postcards for Coast, Mountain, Desert, Forest, Grassland
    is_town: bool = False
    is_frozen: bool = False
    realms: tuple = ()  # (tint, outline) of neighbouring countries


class Board:
    """`cities` lists "Name x,y". `routes` lists "From - To", then after a colon any of: a length (else the
    distance decides), double, grey, tunnel, ferryN (locomotives), mountainN (extra trains), barter (four
    cards may stand for one) and bendN (degrees)."""

    def __init__(self, name, cities, routes, geography, maps, rules=None, countries='', slot=1.0,
                 plain='Normal', ferry='Ferry'):
        self.name, self.geography, self.maps, self.rules = name, geography, maps, rules or {}
        self.slot = slot  # frame units from one carriage to the next
        self.cities, self.countries = self._places(cities), self._places(countries)
        self.routes = [self._route(entry, plain, ferry) for entry in entries(routes)]

    def map_id(self, game_map):
        return f'{self.name}_{game_map.variant}' if game_map.variant else self.name

    def is_border(self, city):
        return city[:-1] in self.countries

    def routes_at(self, city):
        return [route for route in self.routes if city in (route.a, route.b)]

    @staticmethod
    def _places(text):
        return {name: points(at)[0] for name, at in (entry.rsplit(' ', 1) for entry in entries(text))}

    def _route(self, entry, plain, ferry):
        ends, _, words = entry.partition(':')
        a, b = (end.strip() for end in ends.split(' - '))
        # The two cities take up about one slot, and the longer a route is, the more slack it gets for a curve.
        slots = abs(self.cities[a] - self.cities[b]) / self.slot
        route = Route(a, b, max(1, int(slots * 1.15 - 1.45)), plain)
        for word in words.split():
            key = word.rstrip('-0123456789')
            number = int(word[len(key):] or 0)
            vars(route).update({
                '': dict(length=number),
                'double': dict(double=True),
                'grey': dict(grey=True),
                'tunnel': dict(kind='Tunnel'),
                'ferry': dict(kind=ferry, locomotives=number),
                'mountain': dict(kind='MountainRoute', extra_trains=number),
                'barter': dict(kind='Sub4ForColour'),
                'bend': dict(bend=number),
            }[key])
        return route
