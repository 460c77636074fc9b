"""Deals a map's tickets: each is worth its shortest path, and together they reach the whole board."""
import itertools
import math
import random
from collections import Counter

from model import CountryTickets, points
from network import distances
from shapes import distance_to_line, is_inside


def surroundings(board, city):
    geography, at = board.geography, (board.cities | board.countries)[city]
    if any(route.is_ferry for route in board.routes_at(city)):
        return 'Coast'
    if any(distance_to_line(at, points(ridge)) < 2.5 for ridge in geography.ranges):
        return 'Mountain'
    if any(is_inside(at, points(desert)) for desert in geography.deserts):
        return 'Desert'
    return 'Forest' if any(is_inside(at, points(forest)) for forest in geography.forests) else 'Grassland'


def biome(board, city):
    """The kind of postcard that a city sends."""
    kind = surroundings(board, city)
    return (dict(Forest='TaigaForest') | board.geography.biomes).get(kind, kind)


def spread(rows):
    """Lists tickets so that every long run of them holds cheap, middling and dear ones alike.

    The game's deck is the file's order, shuffled, and the first card off a freshly seeded shuffle always
    comes from the last two thirds or so of it: in order of points, the first player's first ticket would
    be dear. The golden ratio's multiples spread the ranks evenly over the positions."""
    ranked = sorted(rows, key=lambda row: row['PointsArray'][0])  # stable, so the deal's order breaks ties
    golden = (math.sqrt(5) - 1) / 2
    positions = sorted(range(len(rows)), key=lambda position: position * golden % 1)
    spread_rows = [None] * len(rows)
    for row, position in zip(ranked, positions):
        spread_rows[position] = row
    return spread_rows


class Dealer:
    def __init__(self, board, game_map):
        self.board, self.map = board, game_map
        self.distance = distances(board)
        self.random = random.Random(board.map_id(game_map))
        self.uses = Counter()
        cities = [city for city in board.cities if not board.is_border(city)]
        neighbours = {frozenset((route.a, route.b)) for route in board.routes}
        self.pairs = [pair for pair in itertools.combinations(cities, 2) if frozenset(pair) not in neighbours]

    def deal(self):
        deck, numbered = [], []
        for batch in self.map.deck:
            if isinstance(batch, CountryTickets):
                deck += map(self._country_ticket, batch.starts)
            elif batch.numbers:
                numbered += zip(batch.numbers, self._city_tickets(batch))
            else:
                deck += self._city_tickets(batch)
        for number, ticket in numbered:
            deck.insert(number - 1, ticket)
        rows = [dict(UniqueId=f'destinationcardrawdata_{number}', **row) for number, row in enumerate(deck, 1)]
        return spread([row for row in rows if row['CardType'] != 'Long']) + \
            spread([row for row in rows if row['CardType'] == 'Long'])

    def _city_tickets(self, batch):
        detours = [distances(self.board, without=city) for city in batch.via]
        pairs = [(a, b) for a, b in self.pairs
                 if (not batch.among or a in batch.among and b in batch.among)
                 and (not batch.touching or a in batch.touching or b in batch.touching)
                 and all(detour[a][b] > self.distance[a][b] for detour in detours)]
        tickets = []
        for index in reversed(range(batch.count)):  # long ones first, since few pairs suit them
            wanted = batch.shortest + (batch.longest - batch.shortest) * index / (batch.count - 1)
            a, b = min(pairs, key=lambda pair: self._misfit(pair, wanted))
            pairs.remove((a, b))
            self.pairs.remove((a, b))
            self.uses.update((a, b))
            tickets.append(self._row(a, b, [self.distance[a][b]], batch.kind, b))
        return tickets[::-1]

    def _misfit(self, pair, wanted):
        a, b = pair
        wear = sum(self.uses[city] if self.uses[city] else -2 for city in pair)
        return abs(self.distance[a][b] - wanted) + wear + self.random.random()

    def _country_ticket(self, start):
        def ends(place):
            return [city for city in self.board.cities if place in (city, city[:-1])]

        reach = sorted((min(self.distance[a][b] for a in ends(start) for b in ends(country)), country)
                       for country in self.board.countries if country != start)
        worth = list(itertools.accumulate((length for length, _ in reach), lambda last, n: max(n, last + 1)))
        kind = 'CountryToCountry' if start in self.board.countries else 'CityToCountry'
        return self._row(start, '|'.join(country for _, country in reach), worth, kind, start)

    def _row(self, a, b, worth, kind, pictured):
        return dict(CityId1=a, CityId2=b, ImageId='', PointsArray=worth, CardType=kind,
                    Biome=biome(self.board, pictured), BiomeCity=pictured)
