"""A board as a graph: its distances, and the colours of its tracks."""
import math
from collections import Counter

from model import COLOURS


def distances(board, without=None):
    """The shortest path between every two cities, in carriages, avoiding one city if it is given."""
    table = {a: {b: 0 if a == b else math.inf for b in board.cities} for a in board.cities}
    for route in board.routes:
        if without not in (route.a, route.b):
            table[route.a][route.b] = table[route.b][route.a] = route.length
    for middle, onward in table.items():
        for row in table.values():
            for city in row:
                row[city] = min(row[city], row[middle] + onward[city])
    return table


def colour_tracks(board):
    """Gives every colour about the same length of track, and seldom the same colour twice to one city."""
    used = Counter()
    at_city = {city: Counter() for city in board.cities}
    for route in sorted(board.routes, key=lambda route: -route.length):
        route.colours = ()
        for _ in range(2 if route.double else 1):
            if route.grey:
                route.colours += ('Grey',)
                continue
            colour = min((colour for colour in COLOURS if colour not in route.colours),
                         key=lambda c: used[c] + 5 * (at_city[route.a][c] + at_city[route.b][c]))
            route.colours += (colour,)
            used[colour] += route.length
            at_city[route.a][colour] += 1
            at_city[route.b][colour] += 1
