"""A quiet loop for the menus and one for each board: eight bars of chords, and a tune drawn from them."""

import random

from synth import bass, bell, flute, harp, marimba, mix, pad, swish

# Beats a minute, beats a bar, the root of each bar, who plays the tune, and who the broken chords.
PIECES = {
    'FrontEnd': (72, 4, (0, 5, 3, 4, 0, 2, 3, 4), flute, harp),
    'Kettrim': (76, 4, (0, 3, 0, 4, 5, 3, 1, 4), harp, marimba),
    'Brennor': (66, 3, (0, 2, 3, 0, 1, 5, 3, 4), flute, harp),
    'Yarrowin': (58, 4, (5, 3, 0, 4, 5, 2, 3, 2), bell, harp),
    'Dunmarrow': (80, 4, (4, 3, 4, 1, 4, 3, 0, 1), flute, marimba),
    'Eskervale': (64, 4, (1, 4, 1, 0, 3, 5, 4, 0), harp, bell),
    'Rookhallow': (88, 4, (0, 5, 1, 4, 2, 5, 1, 4), marimba, harp),
    'Grisvald': (70, 3, (0, 0, 3, 0, 4, 5, 3, 4), bell, marimba),
}
PENTATONIC = [degree for degree in range(2, 13) if degree % 7 in (0, 1, 2, 4, 5)]


def accompaniment(root, beats, beat, broken_chords):
    yield 0, bass(root - 14, 2 * beat), .7
    for third in (0, 2, 4):
        yield 0, pad((root + third) % 7 - 7, beats * beat + .8), .16
    for half in range(2 * beats):
        yield half * beat / 2, broken_chords(root - 7 + (0, 4, 7, 9, 7, 4, 7, 4)[half], .9), .2
        yield half * beat / 2, swish(.09, 1500, half), .07 if half % 2 else .03


def tune(rng, root, rhythm, previous):
    """Each bar starts on a note of its chord and moves by small steps from there."""
    in_chord = [degree for degree in PENTATONIC if (degree - root) % 7 in (0, 2, 4)]
    degree = min(in_chord, key=lambda candidate: abs(candidate - previous) + rng.random())
    for start, length in rhythm:
        yield start, length, degree
        degree = rng.choice([near for near in PENTATONIC if 0 < abs(near - degree) <= 2])


def compose(name):
    tempo, beats, roots, lead, broken_chords = PIECES[name]
    rng, beat, degree, parts = random.Random(name), 60 / tempo, 7, []
    question = rng.choice(([(0, 1.5), (1.5, .5), (2, 1)], [(0, 1), (1, .5), (1.5, .5), (2, 1)], [(0, .5), (.5, 1), (1.5, 1.5)]))
    rhythms = (question, [(0, 2), (2, 1)], question, [(0, 2.5)])
    for bar, root in enumerate(roots):
        bar_start = bar * beats * beat
        parts += [(bar_start + start, sound, level) for start, sound, level in accompaniment(root, beats, beat, broken_chords)]
        for start, length, degree in tune(rng, root, rhythms[bar % 4], degree):
            note = lead(degree, length * beat + .1)
            parts += [(bar_start + start * beat, note, .36), (bar_start + (start + .75) * beat, note, .08)]
    return mix(*parts, loop=len(roots) * beats * beat)
