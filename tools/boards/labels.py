"""The sizes of city names, and the places round a city where its name may stand."""
import cmath
import string
from dataclasses import dataclass

LINE_HEIGHT = 1.1  # in ems
OUTLINE = 0.1
DIRECTIONS = 24
GAPS = (0, 0.2, 0.45, 0.75)

# Roboto Slab Bold, in hundredths of an em.
ADVANCES = dict(zip(string.ascii_letters + ' .', (
    57, 58, 53, 60, 53, 38, 59, 64, 33, 30, 65, 32, 94, 64, 57, 61, 57, 44, 51, 38, 63, 62, 90, 65, 64, 55,
    74, 67, 65, 69, 64, 62, 68, 79, 35, 59, 77, 59, 102, 79, 71, 65, 71, 69, 61, 68, 76, 75, 108, 74, 74,
    60, 25, 26)))


@dataclass(frozen=True)
class Label:
    text: str
    offset: complex  # from the city to the middle of the text
    half: complex  # half its width and height
    awkwardness: float = 0


def distance_to_box(offset, half):
    return abs(complex(max(0, abs(offset.real) - half.real), max(0, abs(offset.imag) - half.imag)))


def half_size(text, em):
    lines = text.split('\n')
    width = max(sum(ADVANCES[letter] for letter in line) for line in lines) / 100
    return complex(width / 2 + OUTLINE, len(lines) * LINE_HEIGHT / 2) * em


def candidates(name, em, clearance):
    """Every place for a name at least `clearance` from its city, on one line or broken at its last space."""
    for text in dict.fromkeys((name, '\n'.join(name.rsplit(' ', 1)))):
        half = half_size(text, em)
        for step in range(DIRECTIONS):
            turn = cmath.rect(1, cmath.tau * step / DIRECTIONS)
            direction = complex(turn.real * (half.real + clearance), turn.imag * (half.imag + clearance))
            is_square_on = step % (DIRECTIONS // 4) == 0
            for gap in GAPS:
                offset = direction
                while distance_to_box(offset, half) < clearance + gap:
                    offset += direction * 0.02
                yield Label(text, offset, half, gap * 1.2 + (0 if is_square_on else 0.06))
