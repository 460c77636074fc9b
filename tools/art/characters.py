"""Round portraits. "_Colour" is white and takes the player's tint; "_Base" lies on top of it."""

from drawing import BRASS, CORAL, INK, PAPER, SEA, WHITE, box, disc, line, mirrored, mix, oval, picture, shape

SIZE = 200
SILVER, CHESTNUT, GINGER, RAVEN, KHAKI = '#D5D9DC', '#5B3A29', '#B9532B', '#23202A', '#E8D6A6'

SPECTACLES = mirrored(disc(-15, -8, 11, WHITE, fill_opacity=.3, stroke=INK, stroke_width=2.6)) + line('M-4-9H4', INK, 2.6)
EARRINGS = mirrored(disc(-37, 10, 6, 'none', stroke=BRASS, stroke_width=3))


def moustache(colour):
    return mirrored(shape('M0 5Q-12 0-17 9Q-22 13-27 7Q-24 21-9 16Q-3 14 0 11Z', colour))


# Skin, what lies behind the head, what lies before it, and what is worn at the neck.
CAST = {
    'A': ('#D9A77C', '', shape('M-40-26L-45-56Q0-72 45-56L40-26Z', INK) + box(-40, -35, 80, 6, BRASS) + shape('M-42-28H42Q0-8-42-28Z', '#0F1924')
          + disc(0, -49, 7, BRASS) + moustache(CHESTNUT), shape('M-6 46H6L9 74L0 84L-9 74Z', INK)),
    'B': ('#F2CDB0', box(-46, -40, 92, 66, GINGER, 24), shape('M-46-16Q-48-68 0-68Q48-68 46-22L54-14Q0-34-54-8Z', SEA)
          + line('M-44-27Q0-44 44-33', PAPER, 6) + disc(30, -36, 8, CORAL), ''.join(disc(x, 56 - x * x / 36, 4.2, PAPER) for x in range(-20, 21, 8))),
    'C': ('#7A4B32', ''.join(disc(x, y, 22, RAVEN) for x, y in ((-36, -14), (-34, -42), (-13, -58), (13, -58), (34, -42), (36, -14))),
          shape('M-36-22Q0-52 36-22L34-36Q0-62-34-36Z', BRASS) + EARRINGS, shape('M-22 38Q0 58 22 38L26 48L0 76L-26 48Z', BRASS)),
    'D': ('#EBC0A0', mirrored(oval(-35, -12, 9, 17, SILVER)), shape('M-35-2Q-38 46 0 52Q38 46 35-2Q24 14 0 8Q-24 14-35-2Z', SILVER)
          + line('M-7 20Q0 25 7 20', INK, 2.6) + SPECTACLES + shape('M-29-36L-32-78H32L29-36Z', INK) + box(-30, -46, 60, 9, CORAL)
          + box(-48, -38, 96, 8, INK, 4), ''),
    'E': ('#C68A5E', '', shape('M-40 12Q-50-60 0-60Q50-60 40 12H32V-22H-32V12Z', '#7A5236') + box(-41, -42, 82, 8, INK, 3)
          + mirrored(disc(-16, -39, 13, '#BFE3E8', stroke=BRASS, stroke_width=5)), box(-27, 33, 54, 16, PAPER, 8) + shape('M8 44H24L32 76H14Z', PAPER)),
    'F': ('#EFCFA3', disc(0, -62, 18, RAVEN) + line('M-30-74L28-54', CORAL, 4), shape('M-38 0Q-46-56 0-56Q46-56 38 0Q32-22 6-36Q-14-18-38-14Z', RAVEN)
          + SPECTACLES, mirrored(shape('M0 52L-20 35L-30 50L-12 62Z', PAPER))),
    'G': ('#96603F', '', shape('M-36-2Q-36 42 0 44Q36 42 36-2Q28 12 14 8H-14Q-28 12-36-2Z', RAVEN) + shape('M-10 17H10Q0 29-10 17Z', PAPER)
          + shape('M-42-26Q-42-70 0-70Q42-70 42-26Z', KHAKI) + oval(0, -27, 58, 8, mix(KHAKI, INK, .15))
          + box(-41, -40, 82, 7, CHESTNUT), line('M-26 44L22 84', CHESTNUT, 8)),
    'H': ('#F4D3B8', mirrored(''.join(oval(-39 - i, 6 + 15 * i, 9, 10, '#E2B04A') for i in range(4))),
          shape('M-38-4Q-42-44 0-46Q42-44 38-4Q20-16 0-34Q-20-16-38-4Z', '#E2B04A') + shape('M-44-34Q-40-68 8-66Q54-62 50-38Q0-52-44-34Z', CORAL)
          + line('M8-66L11-74', CORAL, 5) + mirrored(disc(-23, 5, 1.3, GINGER) + disc(-18, 8, 1.3, GINGER)),
          mirrored(shape('M0 50L-19 41V61Z', INK)) + disc(0, 50, 5, INK)),
}


# The traveller who stands in for a portrait that cannot be found: a knitted cap with a bobble, a scarf, and a
# globe pinned to it.
GLOBETROTTER = ('#DDB08A', '', shape('M-40-24Q-42-66 0-66Q42-66 40-24Z', SEA) + box(-42, -32, 84, 10, PAPER, 5)
                + disc(0, -68, 9, PAPER) + line('M-8-8Q-15-12-22-8', INK, 2.4) + line('M8-8Q15-12 22-8', INK, 2.4),
                shape('M-30 36Q0 52 30 36L34 50Q0 66-34 50Z', CORAL) + shape('M14 48H26L30 80H16Z', CORAL)
                + disc(-14, 58, 8, SEA, stroke=PAPER, stroke_width=2.5) + line('M-22 58H-6M-14 50V66', PAPER, 1.6))


def head(skin):
    shade = mix(skin, '#6B2E1E', .25)
    return (shape('M-15 18H15V38L0 50L-15 38Z', shade) + mirrored(disc(-35, -4, 7, shade)) + oval(0, -9, 35, 41, skin)
            + mirrored(disc(-15, -8, 3.6, INK) + disc(-22, 7, 6, CORAL, opacity=.18)) + line('M0-5L-3 4H2', shade, 2.6)
            + line('M-9 16Q0 23 9 16', mix(skin, INK, .7), 2.8))


def figure(letter):
    skin, behind, before, neckwear = GLOBETROTTER if letter == 'GlobeTrotter' else CAST[letter]
    return behind + head(skin) + neckwear + before


def pictures():
    # The backdrop is a pale wash of the tint, laid over everything but the ring and the coat.
    backdrop = shape('M-63 61.4A88 88 0 1 1 63 61.4Q52 42 18 36H-18Q-52 42-63 61.4Z', PAPER, opacity=.86)
    for letter in [*CAST, 'GlobeTrotter']:
        name = 'GlobeTrotter' if letter == 'GlobeTrotter' else f'BaseCharacter{letter}'
        base = backdrop + line('M-63 62A88 88 0 0 0 63 62', INK, 1.5, opacity=.3) + figure(letter)
        yield f'Character_{name}_Colour', picture(SIZE, SIZE, disc(0, 0, 99, WHITE))
        yield f'Character_{name}_Base', picture(SIZE, SIZE, base)
        yield f'Misc_{name}_2x', picture(SIZE, SIZE, disc(0, 0, 99, SEA) + base)
