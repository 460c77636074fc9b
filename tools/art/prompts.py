"""The gamepad's buttons, as prompts show them, and the corner of the selection cursor."""

from drawing import BRASS, CORAL, INK, MIST, PAPER, at, box, disc, line, picture, polygon, shape

LETTERS = {
    'A': 'M-6 7L0 -8L6 7M-3.5 2.5H3.5',
    'B': 'M-4.5 -7.5H1A3.6 3.6 0 0 1 1 -0.3H-4.5H1.5A3.9 3.9 0 0 1 1.5 7.5H-4.5Z',
    'X': 'M-6 -7L6 7M6 -7L-6 7',
    'Y': 'M-6 -7L0 1L6 -7M0 1V8',
    'L': 'M-4 -7.5V7.5H5',
    'R': 'M-4.5 7.5V-7.5H1A4.2 4.2 0 0 1 1 0.9H-4.5M0.5 1L5 7.5',
    'T': 'M-5.5 -7.5H5.5M0 -7.5V7.5',
}
RIM = {'stroke': PAPER, 'stroke_width': 2}


def word(text, colour=PAPER, scale=1):
    return ''.join(at((i - (len(text) - 1) / 2) * 15 * scale, 0, line(LETTERS[letter], colour, 3.4), scale)
                   for i, letter in enumerate(text))


def face(letter, colour):
    return disc(0, 0, 21, colour, stroke=INK, stroke_width=2) + word(letter, INK, 1.2)


def bumper(text):
    return box(-22, -14, 44, 28, INK, 12, **RIM) + word(text, scale=0.9)


def trigger(text):
    return shape('M-19 19V-4Q-19 -20 0 -20Q19 -20 19 -4V19Z', INK, **RIM) + at(0, 3, word(text, scale=0.85))


def round_button(body):
    return disc(0, 0, 21, INK, **RIM) + body


def stick(letter, *turns):
    arrows = ''.join(at(0, 0, polygon([(0, -19), (5, -13), (-5, -13)], BRASS), turn=turn) for turn in turns)
    return round_button(arrows + word(letter, scale=0.9))


def pictures():
    buttons = {
        'South': face('A', '#7CC49A'), 'East': face('B', '#F08A68'),
        'West': face('X', '#7FB8D6'), 'North': face('Y', BRASS),
        'LeftShoulder': bumper('LB'), 'RightShoulder': bumper('RB'),
        'LeftTrigger': trigger('LT'), 'RightTrigger': trigger('RT'),
        'Triggers': at(-11, 0, trigger('L'), 0.6) + at(11, 0, trigger('R'), 0.6),
        'Start': round_button(line('M-9 -7H9M-9 0H9M-9 7H9', PAPER, 3)),
        'Select': round_button(line('M-10 3V-8H4M-4 -2H10V9H-4Z', PAPER, 2.6)),
        'LeftStick': stick('L', 0, 90, 180, 270), 'RightStick': stick('R', 0, 90, 180, 270),
        'RightStickUp': stick('R', 0), 'RightStickDown': stick('R', 180),
        'RightStickPress': stick('R') + disc(0, 0, 15, 'none', stroke=BRASS, stroke_width=2.5),
        'Dpad': shape('M-7 -21H7V-7H21V7H7V21H-7V7H-21V-7H-7Z', INK, **RIM) + disc(0, 0, 4, MIST),
    }
    for name, body in buttons.items():
        yield f'XBoxOne_{name}', picture(48, 48, body)

    corner = 'M-12 12V2A14 14 0 0 1 2 -12H12'
    yield 'Cursor_Corner', picture(36, 36, line(corner, PAPER, 11) + line(corner, CORAL, 6))
