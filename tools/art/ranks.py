"""The leaderboards' badges: a shield in each rank's metal with as many stars as its step, and the computer
players' levels, a head with one to three bars."""

from math import cos, pi, sin

from drawing import INK, PAPER, WHITE, at, box, disc, picture, polygon, shape

# Lowest first, as the service counts them: each step adds a star to the shield.
RANKS = [
    ('Bronze', '#B7743F', '#7A4A25'),
    ('Silver', '#B9C3CB', '#6F7C87'),
    ('Gold', '#E9B44C', '#A8771F'),
    ('Platinum', '#D9E6E3', '#7FA39C'),
    ('Emerald', '#3F9A6B', '#1F5E3F'),
    ('Sapphire', '#2F6DB5', '#1A3F6E'),
]

SHIELD = 'M0-44L36-32V0Q36 28 0 46Q-36 28-36 0V-32Z'
INNER = 'M0-36L28-26V0Q28 22 0 37Q-28 22-28 0V-26Z'


def star(x, y, size, fill):
    points = []
    for step in range(10):
        radius = size if step % 2 == 0 else size * .45
        angle = -pi / 2 + step * pi / 5
        points.append((x + radius * cos(angle), y + radius * sin(angle)))
    return polygon(points, fill)


def badge(step, metal, shade):
    stars = step + 1
    spread = 14 if stars > 3 else 16
    rows = [stars] if stars <= 3 else [3, stars - 3]
    body = shape(SHIELD, shade, stroke=INK, stroke_width=3) + shape(INNER, metal)
    for row, count in enumerate(rows):
        y = -4 if len(rows) == 1 else -12 + row * 20
        for index in range(count):
            body += star((index - (count - 1) / 2) * spread, y, 8, PAPER)
    return body + disc(0, 30, 3, INK)


# White, so that the screens tint them.
COMPUTER_LEVELS = {'EasyAI': 1, 'AI': 2, 'ExpertAI': 3}


def computer(level):
    head = box(-26, -30, 52, 40, WHITE, 10) + box(-3, -40, 6, 10, WHITE) + disc(0, -42, 5, WHITE)
    eyes = disc(-11, -12, 6, INK) + disc(11, -12, 6, INK) + box(-12, 0, 24, 4, INK, 2)
    bars = ''.join(box(-26 + step * 19, 16, 14, 16, WHITE, 3) for step in range(level))
    return head + eyes + bars


def pictures():
    for name, level in COMPUTER_LEVELS.items():
        yield f'UI_ST_Icon_Secondary_{name}', picture(96, 96, computer(level))
    for step, (name, metal, shade) in enumerate(RANKS):
        body = badge(step, metal, shade)
        yield f'UI_ST_Leaderboardranking_{name}_2x', picture(96, 96, body)
        yield f'UI_ST_Leaderboardranking_{name}_Big_2x', picture(192, 192, at(0, 0, body, 2))
