"""Numbers on a grid over the picture, and their contours.

Coasts, shallows and forests are all contours of signed distances. Taking the lesser of two fields clips one
shape to another, which the SVG that the game can draw has no means for.
"""
import math
import random

from shapes import crossings, distance_to_segment, resample, simplified

FAR = 1000.0


class Grid:
    def __init__(self, corner, size, step):
        self.corner, self.step = corner, step
        self.width, self.height = int(size.real / step) + 2, int(size.imag / step) + 2

    def filled(self, value):
        return [[value] * self.width for _ in range(self.height)]

    def point(self, column, row):
        return self.corner + complex(column, row) * self.step

    def cell(self, point):
        place = (point - self.corner) / self.step
        return min(max(round(place.real), 0), self.width - 1), min(max(round(place.imag), 0), self.height - 1)

    def read(self, field, point):
        column, row = self.cell(point)
        return field[row][column]

    def paint(self, mask, outline, value):
        for row in range(self.height):
            edges = [self.cell(complex(x))[0] for x in crossings(outline, self.point(0, row).imag)]
            for left, right in zip(edges[::2], edges[1::2]):
                mask[row][left:right + 1] = [value] * (right + 1 - left)

    def distance_to(self, lines, reach):
        """The distance to the nearest of the lines, where it is less than `reach`; `reach` elsewhere."""
        field = self.filled(reach)
        for line in lines:
            line = resample(line, 0.6) if len(line) > 1 else line * 2
            for start, end in zip(line, line[1:]):
                corner = (reach + abs(end - start)) * (1 + 1j)
                (left, top), (right, bottom) = self.cell(start - corner), self.cell(start + corner)
                for row in range(top, bottom + 1):
                    for column in range(left, right + 1):
                        distance = distance_to_segment(self.point(column, row), start, end)
                        field[row][column] = min(field[row][column], distance)
        return field

    def signed_distance(self, mask):
        """Positive inside the mask."""
        inside, outside = self._distance_from(mask, False), self._distance_from(mask, True)
        return blurred(combine(lambda a, b: (a - b) * self.step, inside, outside))

    def _distance_from(self, mask, value):
        field = [[0.0 if cell == value else FAR for cell in row] for row in mask]
        for _ in range(2):  # down and to the right, then the same on the field turned round
            above = [FAR] * (self.width + 2)
            for row in field:
                last = FAR
                for x, here in enumerate(row):
                    last = row[x] = min(here, last + 1, above[x + 1] + 1, above[x] + 1.4, above[x + 2] + 1.4)
                above = [FAR, *row, FAR]
            field = [row[::-1] for row in reversed(field)]
        return field

    def noise(self, seed, waves):
        """Smooth noise: the sum of one layer for each (wavelength, height)."""
        rng, total = random.Random(seed), self.filled(0.0)
        for wavelength, height in waves:
            across, down = (_blends(count, wavelength / self.step) for count in (self.width, self.height))
            knots = [[rng.uniform(-height, height) for _ in range(across[-1][0] + 2)]
                     for _ in range(down[-1][0] + 2)]
            rows = [[row[i] + (row[i + 1] - row[i]) * t for i, t in across] for row in knots]
            total = [[value + a + (b - a) * t for value, a, b in zip(row, rows[i], rows[i + 1])]
                     for row, (i, t) in zip(total, down)]
        return total

    def contours(self, field, level=0.0):
        """The closed outlines of where the field is above the level."""
        rim = [-FAR] * (self.width + 2)
        values = [rim] + [[-FAR, *(value - level for value in row), -FAR] for row in field] + [rim]
        onward, outlines = _links(values), []
        while onward:
            edge, outline = next(iter(onward)), []
            while edge in onward:
                (x0, y0), (x1, y1) = edge
                share = values[y0][x0] / (values[y0][x0] - values[y1][x1])
                outline.append(self.point(x0 - 1 + (x1 - x0) * share, y0 - 1 + (y1 - y0) * share))
                edge = onward.pop(edge)
            if len(outline) > 10:
                outlines.append(simplified(outline + outline[:1], self.step / 14)[:-1])
        return outlines


def combine(function, *fields):
    return [list(map(function, *rows)) for rows in zip(*fields)]


def blurred(field, times=2):
    for _ in range(2 * times):  # each pass blurs along the rows and swaps them with the columns
        rows = ([(a + b + c) / 3 for a, b, c in zip(row[:1] + row, row, row[1:] + row[-1:])] for row in field)
        field = [list(column) for column in zip(*rows)]
    return field


def _blends(count, cells_per_knot):
    places = (math.modf(i / cells_per_knot) for i in range(count))
    return [(int(knot), t * t * (3 - 2 * t)) for t, knot in places]


def _links(values):
    """Marching squares: for each grid edge (inside corner, outside corner) on a contour, the next one."""
    onward = {}
    for y, (upper, lower) in enumerate(zip(values, values[1:])):
        for x in range(len(upper) - 1):
            inside = (upper[x] > 0, upper[x + 1] > 0, lower[x + 1] > 0, lower[x] > 0)
            if all(inside) or not any(inside):
                continue
            corners = ((x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1))
            for side in range(4):
                if inside[side - 1] and not inside[side]:
                    entry = next(i % 4 for i in range(side + 1, side + 4) if inside[i % 4])
                    onward[corners[side - 1], corners[side]] = (corners[entry], corners[entry - 1])
    return onward
