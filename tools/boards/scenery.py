"""The small things on a board. Each stands on the origin and is about one unit tall."""
from svg import CORAL, INK, PAPER, box, disc, mix, placed, shape, stroke


def _trunk(colour):
    return box(-0.05 - 0.3j, 0.1 + 0.3j, mix(colour, INK, 0.45))


def pine(colour):
    return (_trunk(colour) + shape('M0-1.1L.26-.58H.15L.36-.14H-.36L-.15-.58H-.26Z', colour)
            + shape('M0-1.1L.26-.58H.15L.36-.14H0Z', mix(colour, INK, 0.16)))


def cypress(colour):
    return (_trunk(colour) + shape('M0-1.2Q.44-.3 0-.1Q-.44-.3 0-1.2Z', colour)
            + shape('M0-1.2Q.44-.3 0-.1Z', mix(colour, INK, 0.18)))


def oak(colour):
    return _trunk(colour) + disc(-0.55j, 0.37, mix(colour, INK, 0.14)) + disc(-0.07 - 0.6j, 0.29, colour)


def palm(colour):
    fronds = 'M.1-.8Q-.3-1.1-.5-.55Q-.2-.8 .1-.8Q-.1-1.25-.36-1.1Q0-1 .1-.8Q.3-1.3 .58-1.04Q.3-1 .1-.8' \
             'Q.6-1 .64-.46Q.4-.76 .1-.8Z'
    return stroke('M0 0Q-.04-.45 .1-.8', '#9A7448', 0.09) + shape(fronds, colour, stroke=colour, stroke_width=0.05)


def peak(rock, has_snow):
    light, dark = mix(rock, PAPER, 0.18), mix(rock, INK, 0.17)
    body = shape('M-.85 0L-.42-.52L-.3-.48L0-1L.85 0Z', light) + shape('M0-1L.85 0H.2L.02-.3L.12-.55Z', dark)
    snow = (shape('M0-1L.3-.65L.16-.7L.08-.58L-.06-.7L-.22-.62Z', '#FFFDF6')
            + shape('M0-1L.3-.65L.16-.7L.1-.6Z', mix('#FFFDF6', dark, 0.3)))
    return body + (snow if has_snow else '')


def dune(sand, is_snow):
    return (shape('M-.9 0Q-.4-.08 0-.4Q.4-.1 .9 0Z', mix(sand, PAPER, 0.35))
            + shape('M0-.4Q.4-.1 .9 0H.1Q.22-.16 0-.4Z', mix(sand, '#6C94B4' if is_snow else '#A8642E', 0.3)))


def field(colour):
    furrows = ''.join(f'M-.5 {y}H.5' for y in (-0.24, -0.08, 0.08, 0.24))
    return box(-0.6 - 0.38j, 1.2 + 0.76j, colour, rx=0.08) + stroke(furrows, mix(colour, INK, 0.16), 0.05)


def tuft(colour):
    return stroke('M-.25 0L-.36-.26M0 0V-.38M.25 0L.36-.26', colour, 0.09)


def wave(colour):
    return stroke('M-.6 0Q-.3 0-.3-.16Q-.3 0 0 0Q.3 0 .3-.16Q.3 0 .6 0', colour, 0.06)


def floe():
    return (shape('M-.5 0L-.2-.3L.35-.26L.55 .04L.55 .14L.1 .32L-.5 .1Z', '#A9C3D6')
            + shape('M-.5 0L-.2-.3L.35-.26L.55 .04L.1 .2Z', '#EEF4F7'))


def boat():
    return (shape('M-.5-.16H.5L.32 .04H-.36Z', INK) + shape('M.02-1.05V-.24H.5Z', PAPER)
            + shape('M-.06-.85V-.24H-.42Z', CORAL) + stroke('M-.7 .12H.1M.3 .12H.6', PAPER, 0.04, stroke_opacity=0.5))


def cloud():
    return shape('M-1.5 0Q-1.5-.5-.95-.48Q-.8-1.05-.15-.95Q.3-.95 .45-.55Q1.3-.75 1.5 0Z', '#FFFFFF', fill_opacity=0.3)


def gulls():
    gull = stroke('M-.4-.08Q-.18-.22 0 0Q.18-.22 .4-.08', PAPER, 0.06)
    return gull + placed(gull, 0.8 + 0.3j, 0.7) + placed(gull, 0.3 - 0.5j, 0.6)


def house(middle, size, roof):
    """Seen from above, with one slope in shade."""
    shaded = box(middle - size.real / 2, complex(size.real, size.imag / 2), mix(roof, INK, 0.08))
    return box(middle - size / 2, size, roof) + shaded


def windmill(palette):
    return (shape('M-.26 0L-.15-.62L0-.76L.15-.62L.26 0Z', PAPER) + box(-0.05 - 0.16j, 0.1 + 0.16j, INK)
            + stroke('M-.36-.98L.36-.26M.36-.98L-.36-.26', CORAL, 0.1) + disc(-0.62j, 0.06, INK))


def snowflake(palette):
    return ''.join(placed(stroke('M0 0V-.44M-.11-.38L0-.26L.11-.38', PAPER, 0.06), -0.56j, degrees=turn)
                   for turn in range(0, 360, 60))


def tower(palette):
    return (box(-0.42 - 0.36j, 0.84 + 0.36j, palette['field']) + box(-0.16 - 0.76j, 0.32 + 0.76j, PAPER)
            + shape('M-.22-.76L0-1.1L.22-.76Z', CORAL) + disc(-0.57j, 0.09, INK))


TREES = dict(pine=pine, cypress=cypress, oak=oak, palm=palm)
LANDMARKS = dict(
    windmill=windmill, snowflake=snowflake, tower=tower, boat=lambda palette: placed(boat(), -0.1j, 0.9),
    sun=lambda palette: disc(-0.55j, 0.36, CORAL) + dune(palette['desert'], False),
    mesa=lambda palette: peak(palette['rock'], False), summit=lambda palette: peak(palette['rock'], True))
