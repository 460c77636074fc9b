"""Fits a hand-drawn board to its routes' lengths: nudges cities, bends tracks and places names.

It is a plain descent. Each city, curve and name in turn takes the small step that most lowers a cost, which
grows with stretched tracks, sharp forks and anything too close to anything else. The unit is one slot.
"""
import cmath
import math
import zlib

import labels
from labels import distance_to_box
from model import FRAME
from shapes import length_of, unit, walk

CITY_RADIUS = 0.35
SLOT_SIZE = complex(0.82, 0.38)
TWIN_OFFSET = 0.22  # from the middle of a double route to each track
NAME_EM = 0.46  # in frame units, so that names look alike on every board
NAME_MARGIN = complex(1.4, 0.9)  # how far names may reach beyond the frame
NEIGHBOURHOOD = 3
STEPS = (0.3, 0.3, 0.2, 0.2, 0.2, 0.12, 0.12, 0.12, 0.12, 0.07, 0.07, 0.07, 0.04, 0.04, 0.04, 0.02, 0.02)
COMPASS = [cmath.rect(1, cmath.tau * i / 8) for i in range(8)]
BENDS = (1 + 1j, -1 - 1j, 1, -1, 1j, -1j)


def shortfall(value, wanted):
    """Rises at once, so that a small overlap is not left for being cheap."""
    lack = max(0, wanted - value)
    return lack * (lack + 0.15)


class Node:
    def __init__(self, name, home, choices):
        self.name, self.home, self.at = name, home, home
        self.choices, self.label = choices, choices[0] if choices else None
        self.curves, self.near_nodes, self.near_curves = [], [], []


class Curve:
    """A route's middle line. `bend` holds the angles at which it leaves its two ends, as one complex number."""

    def __init__(self, route, start, end):
        self.route, self.start, self.end = route, start, end
        self.half_width = SLOT_SIZE.imag / 2 + (TWIN_OFFSET if route.double else 0)
        self.margin = 0.62 if route.double else 0.5  # from a city to where the slots begin
        side = 1 if zlib.crc32(route.id.encode()) % 2 else -1
        degrees = route.bend if route.bend is not None else side * 5 * max(0, route.length - 2)
        self.bend = self.wished_bend = math.radians(degrees) * (1 + 1j)
        self.near_nodes, self.near_curves = [], []
        self.trace()

    def line(self, count):
        a, d = self.start.at, self.end.at
        b = a + (d - a) / 2.9 * cmath.rect(1, -self.bend.real)
        c = d + (a - d) / 2.9 * cmath.rect(1, self.bend.imag)
        shares = (i / count for i in range(count + 1))
        return [a * (1 - t)**3 + 3 * t * (1 - t) * (b * (1 - t) + c * t) + d * t**3 for t in shares]

    def trace(self):
        line = self.line(2 * self.route.length + 2)
        self.beads = line[1:-1]
        self.pitch = (length_of(line) - 2 * self.margin) / self.route.length
        self.leaving = {self.start: unit(line[2] - line[0]), self.end: unit(line[-3] - line[-1])}

    def slots(self, side):
        """The middle and direction of each slot of the track that lies `side` to the right."""
        line = self.line(64)
        tangents = [unit(line[min(i + 1, 64)] - line[max(i - 1, 0)]) for i in range(65)]
        line = [point + tangent * 1j * side for point, tangent in zip(line, tangents)]
        pitch = (length_of(line) - 2 * self.margin) / self.route.length
        return list(walk(line, (self.margin + pitch * (i + 0.5) for i in range(self.route.length))))

    def tracks(self):
        return [self.slots(side) for side in ((-TWIN_OFFSET, TWIN_OFFSET) if self.route.double else (0,))]


class Layout:
    def __init__(self, board):
        self.board, self.frame = board, FRAME / board.slot
        self.nodes = {name: self._node(name, at) for name, at in (board.cities | board.countries).items()}
        self.curves = [Curve(route, self.nodes[route.a], self.nodes[route.b]) for route in board.routes]
        self._find_neighbours()
        for step in STEPS:
            self._sweep(step)

    def _node(self, name, at):
        choices = list(labels.candidates(name, NAME_EM / self.board.slot, CITY_RADIUS + 0.08)
                       if not self.board.is_border(name) else ())
        return Node(name, at / self.board.slot, choices)

    def _find_neighbours(self):
        for node in self.nodes.values():
            node.near_nodes = [other for other in self.nodes.values()
                               if other is not node and abs(other.at - node.at) < 2.5 * NEIGHBOURHOOD]
        for curve in self.curves:
            for node in self.nodes.values():
                if node in curve.leaving:
                    node.curves.append(curve)
                if min(abs(bead - node.at) for bead in curve.beads) < 1.6 * NEIGHBOURHOOD:
                    node.near_curves.append(curve)
                    curve.near_nodes.append(node)
            curve.near_curves = [other for other in self.curves if other is not curve and
                                 min(abs(a - b) for a in curve.beads for b in other.beads) < NEIGHBOURHOOD]

    def _sweep(self, step):
        for node in self.nodes.values():
            if node.choices:
                self._try(node, 'label', node.choices, [], lambda: self._name_cost(node))
        for curve in self.curves:
            bends = [curve.bend + change * step * 0.4 for change in (0, *BENDS)]
            self._try(curve, 'bend', bends, [curve], lambda: self._curve_cost(curve))
        for node in self.nodes.values():
            places = [node.at + direction * step for direction in (0, *COMPASS)]
            self._try(node, 'at', places, node.curves, lambda: self._city_cost(node))

    @staticmethod
    def _try(thing, attribute, values, curves, cost):
        def cost_of(value):
            setattr(thing, attribute, value)
            for curve in curves:
                curve.trace()
            return round(cost(), 7)  # so that the last digit of a sine never breaks a tie

        cost_of(min(values, key=cost_of))

    def _city_cost(self, node):
        cost = 0.25 * abs(node.at - node.home)**2 + self._outside(node.at, 0.3 + 0.3j)
        cost += sum(self._curve_cost(curve) for curve in node.curves)
        cost += sum(self._passing(curve, node) for curve in node.near_curves)
        cost += sum(self._name_on_city(other, node) for other in node.near_nodes if other.label)
        others = [curve for curve in node.near_curves if curve not in node.curves]
        return cost + (self._name_cost(node, others) if node.label else 0)

    def _curve_cost(self, curve):
        stretch, stray = abs(curve.pitch - 1), curve.bend - curve.wished_bend
        cost = curve.route.length * (4 * stretch**2 + 80 * shortfall(-stretch, -0.07))
        stiffness = (0.8 if curve.route.bend is None else 3) + 5 / curve.route.length**2
        cost += stiffness * abs(stray)**2 + 1.5 * (curve.bend.real - curve.bend.imag)**2
        cost += sum(self._crowding(curve, other) for other in curve.near_curves)
        cost += sum(self._passing(curve, node) + self._name_on_track(node, curve) for node in curve.near_nodes)
        return cost + self._outside(curve.beads[len(curve.beads) // 2], 0.4 + 0.4j)

    def _name_cost(self, node, curves=None):
        label, middle = node.label, node.at + node.label.offset
        cost = label.awkwardness + self._outside(middle, NAME_MARGIN / self.board.slot - label.half)
        cost += sum(self._name_on_track(node, curve) for curve in (node.near_curves if curves is None else curves))
        for other in node.near_nodes:
            cost += self._name_on_city(node, other)
            if other.label:
                apart = other.at + other.label.offset - middle
                cost += 40 * shortfall(distance_to_box(apart, label.half + other.label.half), 0.3)
        return cost

    def _outside(self, point, margin):
        apart = distance_to_box(point - self.frame / 2, self.frame / 2 + margin)
        return 40 * shortfall(-apart, 0)

    @staticmethod
    def _crowding(curve, other):
        for node, direction in curve.leaving.items():
            if node in other.leaving:
                fork = abs(cmath.phase(direction / other.leaving[node]))
                needed = sum(math.atan2(one.half_width, one.margin + 0.05) for one in (curve, other))
                return 30 * shortfall(fork, needed + 0.1)
        apart = min(abs(a - b) for a in curve.beads[::2] for b in other.beads[::2])
        return 20 * shortfall(apart, curve.half_width + other.half_width + 0.5)

    @staticmethod
    def _passing(curve, node):
        if node in curve.leaving:
            return 0
        return 20 * shortfall(min(abs(bead - node.at) for bead in curve.beads), curve.half_width + 1)

    @staticmethod
    def _name_on_track(node, curve):
        if not node.label:
            return 0
        middle, half, wanted = node.at + node.label.offset, node.label.half, curve.half_width + 0.16
        reach = abs(half) + wanted
        return 40 * sum(shortfall(distance_to_box(bead - middle, half), wanted)
                        for bead in curve.beads if abs(bead - middle) < reach)

    @staticmethod
    def _name_on_city(node, other):
        """A name must be plainly nearer to its own city than to any other."""
        return 10 * shortfall(distance_to_box(other.at - node.at - node.label.offset, node.label.half), 1.15)
