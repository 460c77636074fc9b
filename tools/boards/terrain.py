"""The land of a board, in frame units: the atlas's outlines, roughened and fitted round the tracks."""
import math
import random

from field import Grid, blurred, combine
from geometry import PICTURE, SLOT
from model import FRAME, points
from shapes import length_of, resample, rounded, unit

COAST_WAVES = ((3.1, 0.5), (1.3, 0.34), (0.6, 0.17))
REGION_WAVES = ((3.7, 0.9), (1.4, 0.4), (0.7, 0.12))


def _middle(line, end_length):
    """The line without its ends, though never less than a fifth of it."""
    cut = int(min(0.4, end_length / length_of(line)) * (len(line) - 1))
    return line[cut:-cut]


class Terrain:
    def __init__(self, layout):
        self.board, self.geography, slot = layout.board, layout.board.geography, layout.board.slot
        self.size = PICTURE / SLOT * slot
        self.corner = (FRAME - self.size) / 2
        self.grid = Grid(self.corner - (1 + 1j), self.size + 2 + 2j, 0.16 * slot)
        self.cities = [node.at * slot for node in layout.nodes.values()]
        self.lines = {curve.route: [point * slot for point in curve.line(24)] for curve in layout.curves}
        self.names = [((node.at + node.label.offset) * slot, node.label.half * slot)
                      for node in layout.nodes.values() if node.label]
        self.land = self._land()
        self.rivers = [self._river(course) for course in self.geography.rivers]
        self.room = self._room()

    def random(self, purpose):
        return random.Random(f'{self.board.name} {purpose}')

    def inland(self, point):
        """How far a point lies from the water; negative in it."""
        return self.grid.read(self.land, point)

    def region(self, outlines, purpose, roughness=1):
        mask = self.grid.filled(False)
        for outline in outlines:
            self.grid.paint(mask, points(outline), True)
        noise = self.grid.noise(f'{self.board.name} {purpose}', REGION_WAVES)
        return combine(lambda a, b: a + b * roughness, self.grid.signed_distance(mask), noise)

    def highland(self):
        """Positive along the ranges, and wherever a track needs mountains."""
        ridges = [rounded(points(ridge)) for ridge in self.geography.ranges]
        ridges += [line[8:-8] for route, line in self.lines.items() if route.is_in_mountains]
        noise = self.grid.noise(f'{self.board.name} highland', REGION_WAVES)
        to_ridge = self.grid.distance_to(ridges, 3)
        return blurred(combine(lambda apart, rough: 1.55 - apart + rough * 0.45, to_ridge, noise))

    def _land(self):
        geography, grid = self.geography, self.grid
        mask = grid.filled(geography.is_inland)
        layers = [(geography.land, True), (geography.water, False)]
        for outlines, is_land in reversed(layers) if geography.is_inland else layers:
            for outline in outlines:
                grid.paint(mask, points(outline), is_land)
        roughness = 0.25 if geography.is_town else 1
        noise = grid.noise(f'{self.board.name} coast', COAST_WAVES)
        land = combine(lambda a, b: a + b * roughness, grid.signed_distance(mask), noise)
        return blurred(self._fitted(land, noise), 1)

    def _fitted(self, land, noise):
        """Digs water under the ferries, and raises land under cities and the other tracks. A town has bridges."""
        ferries = [_middle(line, 2.1) for route, line in self.lines.items() if route.is_ferry]
        rails = [line for route, line in self.lines.items() if not route.is_ferry and not self.geography.is_town]
        to_ferry = self.grid.distance_to(ferries, 1.5)
        to_rail = self.grid.distance_to(rails + [[city] for city in self.cities], 1.6)

        def fit(height, rough, ferry, rail):
            if ferry < 1.5:
                height = min(height, ferry - 0.7 + rough * 0.25)
            return max(height, 0.8 - rail + rough * 0.25) if rail < 1.6 else height

        return combine(fit, land, noise, to_ferry, to_rail)

    def _river(self, course):
        rng, line = self.random(course), resample(rounded(points(course)), 0.55)
        phase = 0
        for index in range(1, len(line) - 1):
            phase += rng.uniform(0.5, 1.7)
            line[index] += unit(line[index + 1] - line[index - 1]) * 0.2j * math.sin(phase)
        return rounded(line)

    def _room(self):
        """How far each place is from the nearest track, city or name, up to a limit."""
        slot = self.board.slot
        room = self.grid.distance_to([line for route, line in self.lines.items() if not route.double], 1.6 * slot)
        doubles = self.grid.distance_to([line for route, line in self.lines.items() if route.double], 1.8 * slot)
        names = [[middle + complex(-half.real, y), middle + complex(half.real, y)]
                 for middle, half in self.names for y in (-half.imag / 2, half.imag / 2)]
        names = self.grid.distance_to(names + [[city] for city in self.cities], 1.6 * slot)
        return combine(lambda a, b, c: min(a - 0.2 * slot, b - 0.42 * slot, c - 0.2), room, doubles, names)
