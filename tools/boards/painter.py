"""Paints a board's land. The game draws the tracks, cities and names on top of it."""
import cmath
import math

import scenery
from field import blurred, combine
from model import FRAME
from shapes import resample, unit
from svg import INK, PAPER, area, box, mix, placed, polyline, shape, smooth, stroke

DEPTHS = (0, 0.28, 0.75, 1.5)  # where each deeper shade of water begins
GROVE_WAVES = ((3.3, 2.0), (1.2, 0.5))
BLOCK = complex(1.5, 1.05)  # from one street of a town to the next


class Painter:
    def __init__(self, terrain):
        self.terrain, self.grid, self.geography = terrain, terrain.grid, terrain.geography
        self.palette = self.geography.palette
        self.regions = {name: terrain.region(getattr(self.geography, name + 's'), name)
                        for name in ('field', 'desert', 'forest')}
        if not self.geography.is_town:
            groves = self.grid.noise(f'{terrain.board.name} groves', GROVE_WAVES)
            self.regions['forest'] = combine(lambda forest, desert, grove: max(forest, min(grove - 1.1, -desert - 1)),
                                             self.regions['forest'], self.regions['desert'], groves)
        self.highland = terrain.highland()
        self.sea = combine(lambda height: -height, terrain.land)
        self.coast = self.grid.contours(self.sea)
        self.to_river = self.grid.distance_to(terrain.rivers, 1)

    def full(self):
        things = self._mountains() + self._plants() + self._ripples()
        standing = [placed(thing, at, scale) for at, scale, thing in sorted(things, key=lambda t: t[0].imag)]
        ground = self._streets() if self.geography.is_town else self._fields()
        return self._ground() + ground + self._water() + self._bridges() + standing

    def simplified(self):
        return self._ground() + self._water() + self._bridges()

    def plain(self):
        """Land and water alone, for pictures too small for more."""
        return [self._backdrop(), *self._realms(), area(self.coast, self.palette['shallows'])]

    def effects(self):
        """Boats, gulls and clouds, all clear of the tracks."""
        def afloat(at):
            return self.terrain.inland(at) < -0.9 and self._room(at) > 1

        def aloft(at):
            return abs(at.real - FRAME.real / 2) > 22 or abs(at.imag - FRAME.imag / 2) > 13

        drifter = scenery.floe() if self.geography.is_frozen else scenery.boat()
        kinds = ((afloat, drifter, 0.7), (afloat, scenery.gulls(), 0.6), (aloft, scenery.cloud(), 0.9))
        chosen = ((at, kinds[int(luck * 6)]) for at, luck in self._scatter('effects', 4.6) if luck < 0.5)
        return [placed(thing, at, scale) for at, (suits, thing, scale) in chosen if suits(at)]

    def _backdrop(self):
        return box(self.terrain.corner, self.terrain.size, self.palette['land'])

    def _ground(self):
        parts = [self._backdrop()]
        for name, region in self.regions.items():
            strength = 0.28 if name == 'field' else 0.8
            ashore = combine(lambda depth, inland: min(depth, inland * 4 + 1), region, self.terrain.land)
            for level, share in ((-0.5, 0.45), (0.15, 1)):
                parts.append(area(self.grid.contours(ashore, level), self.palette[name], fill_opacity=share * strength))
        for level in (-0.35, 0.3, 0.9):
            parts.append(area(self.grid.contours(self.highland, level), self.palette['rock'], fill_opacity=0.15))
        return parts + self._realms() + [self._river(river) for river in self.terrain.rivers]

    def _realms(self):
        """A neighbouring country reaches as far as it lies deeper than any other, and stops at the home border."""
        if not self.geography.realms:
            return []
        tints, outlines = zip(*self.geography.realms)
        abroad = self.terrain.region(outlines, 'abroad', roughness=0.3)
        depths = [self.terrain.region([outline], outline, roughness=0.5) for outline in outlines]
        parts = []
        for tint, own in zip(tints, depths):
            rivals = combine(max, *(depth for depth in depths if depth is not own))
            realm = combine(lambda beyond, depth, rival: min(beyond, depth - rival), abroad, own, rivals)
            parts.append(area(self.grid.contours(realm), mix(tint, PAPER, 0.35), fill_opacity=0.5))
        border = smooth(self.grid.contours(combine(lambda beyond: -beyond, abroad)))
        return parts + [stroke(border, mix(self.palette['shore'], INK, 0.4), 0.07, stroke_dasharray='.26,.2')]

    def _river(self, line):
        """It widens from its spring."""
        banks = [(at, unit(after - at) * 1j * (0.025 + 0.11 * i / len(line)))
                 for i, (at, after) in enumerate(zip(line, line[1:]))]
        outline = [at + side for at, side in banks] + [at - side for at, side in reversed(banks)]
        return shape(polyline(outline) + 'Z', mix(self.palette['shallows'], PAPER, 0.15))

    def _water(self):
        palette = self.palette
        parts = [area(self.grid.contours(self.sea, -0.2), mix(palette['land'], '#FFFDF6', 0.45), fill_opacity=0.8),
                 area(self.coast, palette['shore'])]
        # The water starts a little lower than the coast, which leaves a cliff along southern shores.
        sea = combine(min, self.sea, self.sea[:1] + self.sea[:-1])
        for index, depth in enumerate(DEPTHS):
            shade = mix(palette['shallows'], palette['sea'], (index / (len(DEPTHS) - 1))**0.8)
            parts.append(area(self.grid.contours(sea, depth + 0.02), shade))
            sea = blurred(sea)
        return parts

    def _bridges(self):
        decks = []
        for route, line in self.terrain.lines.items():
            span = [at for at in resample(line, 0.15) if self.terrain.inland(at) < 0.25]
            if self.geography.is_town and not route.is_ferry and len(span) > 1:
                width = (1.1 if route.double else 0.66) * self.terrain.board.slot
                decks += [shape(polyline(span), 'none', stroke=colour, stroke_width=width + rim)
                          for colour, rim in ((self.palette['shore'], 0.18), (self.palette['land'], 0))]
        return decks

    def _room(self, at):
        return self.grid.read(self.terrain.room, at)

    def _is_clear(self, at, radius):
        return (self._room(at) > radius and self.terrain.inland(at) > radius + 0.15
                and self.grid.read(self.to_river, at) > radius + 0.1)

    def _within(self, region, at):
        return self.grid.read(self.regions[region], at)

    def _scatter(self, purpose, spacing):
        """Places on a shaken honeycomb, each with a random number."""
        rng, size = self.terrain.random(purpose), self.terrain.size
        for row in range(int(size.imag / spacing / 0.8) + 1):
            for column in range(int(size.real / spacing) + 1):
                shake = complex(rng.uniform(-0.3, 0.3), rng.uniform(-0.25, 0.25))
                yield self.terrain.corner + (complex(column + row % 2 / 2, row * 0.8) + shake) * spacing, rng.random()

    def _mountains(self):
        """The tallest first, each as tall as the tracks leave room for."""
        places = [(self.grid.read(self.highland, at) + luck * 0.8, at) for at, luck in self._scatter('peaks', 0.3)]
        peaks, snow_line = [], 0 if self.geography.is_frozen else 2 if self.geography.tree == 'palm' else 0.72
        for height, at in sorted((place for place in places if place[0] > 0.55), key=lambda place: -place[0]):
            wanted = min(1.3, 0.3 + height * 0.45)
            scale = next((size for size in (wanted, wanted * 0.75, wanted * 0.55) if self._fits_peak(at, size)), 0)
            if scale > 0.42 and all(abs(at - other) > (scale + size) * 0.42 for other, size, _ in peaks):
                peaks.append((at, scale, scenery.peak(self.palette['rock'], scale > snow_line)))
        return peaks

    def _fits_peak(self, at, scale):
        return all(self._is_clear(at + corner * scale, 0.06) for corner in (-0.8, -0.4, 0, 0.4, 0.8, -0.5j, -0.95j))

    def _plants(self):
        palette, things = self.palette, []
        tree, stray = scenery.TREES[self.geography.tree], 0 if self.geography.is_town else 0.018
        for at, luck in self._scatter('trees', 0.5):
            chance = min(0.75, 0.25 + self._within('forest', at) * 0.45) if self._within('forest', at) > 0 else stray
            is_bare = self.grid.read(self.highland, at) > 0 or self._within('desert', at) > 0
            if luck < chance and not is_bare and self._is_clear(at - 0.25j, 0.3):
                shade = luck * 1000 % 1
                colour = mix(palette['tree'], palette['forest'], round(shade * 2) * 0.16)
                things.append((at, 0.42 + 0.14 * shade, tree(colour)))
        for at, luck in self._scatter('ground', 1.15):
            if not self._is_clear(at, 0.5) or self.grid.read(self.highland, at) > -0.2 or self.geography.is_town:
                continue
            if self._within('desert', at) > 0.2 and luck < 0.75:
                things.append((at, 0.5 + luck * 0.3, scenery.dune(palette['desert'], self.geography.is_frozen)))
            elif luck < 0.3 and max(self._within(name, at) for name in self.regions) < 0:
                things.append((at, 0.42, scenery.tuft(mix(palette['land'], palette['tree'], 0.4))))
        return things

    def _ripples(self):
        wave = scenery.wave(mix(self.palette['sea'], self.palette['shallows'], 0.5))
        return [(at, 0.7, wave) for at, luck in self._scatter('waves', 2.2)
                if luck < 0.5 and self.terrain.inland(at) < -2 and self._room(at) > 0.8]

    def _fields(self):
        crops = [mix(self.palette['field'], self.palette[other], 0.5) for other in ('field', 'forest', 'land')]
        return [placed(scenery.field(crops[int(luck * 300) % 3]), at, 0.58, -14)
                for at, luck in self._scatter('crops', 0.85)
                if luck < 0.8 and self._within('field', at) > 0 and self._is_clear(at, 0.42)
                and max(self.grid.read(self.highland, at), self._within('forest', at), self._within('desert', at)) < 0]

    def _streets(self):
        """Blocks of houses. Each bank has a street plan of its own, turned to follow the river."""
        rng, parts = self.terrain.random('streets'), []
        roofs = [mix(self.palette[name], self.palette['land'], 0.3) for name in ('field', 'field', 'desert', 'rock')]
        for degrees, is_north in ((-12, True), (17, False)):
            turn = cmath.rect(1, math.radians(degrees))
            for row in range(-36, 37):
                for column in range(-26, 27):
                    middle = FRAME / 2 + complex(column * BLOCK.real, row * BLOCK.imag) * turn
                    if self._is_north_bank(middle) == is_north:
                        houses = self._houses(middle, turn, rng, roofs)
                        parts.append(placed(houses, middle, degrees=degrees) if houses else '')
        return parts

    def _is_north_bank(self, at):
        return at.imag < min(14, 14 - (at.real - 13) * 0.55)

    def _houses(self, middle, turn, rng, roofs):
        houses, plot = '', complex(0.42, 0.4)
        thinning = max(0, abs(middle - FRAME / 2) - 22) / 14  # the outskirts give way to open country
        if rng.random() < thinning:
            return houses
        for column in (-1, 0, 1):
            for row in (-0.5, 0.5):
                offset, roof = complex(column * plot.real, row * plot.imag), rng.choice(roofs)
                at = middle + offset * turn
                if self._is_clear(at, 0.32) and self._within('forest', at) < -0.3:
                    houses += scenery.house(offset, plot * 0.92, roof)
        return houses
