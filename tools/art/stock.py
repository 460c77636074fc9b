"""Rolling stock from the side. Each piece is about 92 wide, runs on y = 26, and takes a body and a trim colour."""

from drawing import box, disc, line, mirrored, oval, shape


def wheels(body, trim, positions=(-31, -15, 15, 31), radius=7):
    return ''.join(disc(x, 26 - radius, radius, body, stroke=trim, stroke_width=2.2) + disc(x, 26 - radius, 1.6, trim)
                   for x in positions)


def on_chassis(load, body, trim):
    return load + box(-48, 10, 96, 4, body, 2) + wheels(body, trim)


def windows(positions, y, width, height, trim, radius=2):
    return ''.join(box(x - width / 2, y, width, height, trim, radius) for x in positions)


def coach(body, trim):
    return on_chassis(shape('M-44 12V-15Q0-27 44-15V12Z', body) + windows((-30, -10, 10, 30), -11, 13, 12, trim), body, trim)


def saloon(body, trim):
    return on_chassis(box(-46, -17, 92, 29, body, 3) + shape('M-36-16L-32-24H32L36-16Z', body)
                      + windows(range(-24, 25, 12), -21, 7, 3, trim, 1) + ''.join(disc(x, -4, 5.5, trim) for x in range(-32, 33, 16)), body, trim)


def tanker(body, trim):
    return on_chassis(box(-44, -20, 88, 29, body, 14.5) + box(-8, -27, 16, 9, body, 2)
                      + mirrored(line('M-24-19V8', trim, 2.5)) + line('M-4-16V7M4-16V7M-4-10H4M-4-3H4M-4 4H4', trim, 1.6), body, trim)


def timber_wagon(body, trim):
    logs = ''.join(box(-42 + inset, y, 84 - 2 * inset, 9, body, 4.5) + disc(37 - inset, y + 4.5, 2, trim)
                   for y, inset in ((0, 0), (-10.5, 2), (-21, 7)))
    return on_chassis(logs + mirrored(box(-25, -25, 5, 36, body, 1, stroke=trim, stroke_width=1.5)), body, trim)


def grain_hopper(body, trim):
    return on_chassis(shape('M-44-19H44V-4L28 11H-28L-44-4Z', body) + windows((-26, 0, 26), -24, 15, 6, body)
                      + line('M-26-15V4M-9-15V7M9-15V7M26-15V4', trim, 2) + mirrored(line('M-42-4V10', body, 3)), body, trim)


def crane_wagon(body, trim):
    return on_chassis(shape('M-42 11V-10L-36-16H-12V11Z', body) + box(-33, -11, 13, 10, trim, 2) + line('M-14 3L34-25', body, 6)
                      + line('M-22-16L34-25V-9', body, 1.6) + line('M34-10V-6A3.5 3.5 0 1 1 30-3', body, 2.4)
                      + box(2, 1, 20, 10, body, 1), body, trim)


def brake_van(body, trim):
    return on_chassis(box(-32, -14, 64, 25, body) + box(-46, -18, 92, 5, body, 2) + box(-12, -28, 24, 12, body, 2)
                      + windows((-5, 5), -25, 6, 5, trim, 1) + windows((-17, 17), -8, 12, 10, trim)
                      + mirrored(line('M-43-14V10M-43 0H-32', body, 2.4)), body, trim)


def box_van(body, trim):
    return on_chassis(shape('M-44 11V-20L0-24L44-20V11Z', body) + line('M-13-16H13V7H-13ZL13 7M13-16L-13 7', trim, 2)
                      + mirrored(line('M-37-12H-21M-37-5H-21M-37 2H-21', trim, 1.8)), body, trim)


def coal_wagon(body, trim):
    heap = ''.join(disc(x, y, 8, body) for x, y in ((-30, -11), (-18, -16), (-5, -19), (8, -18), (20, -15), (31, -11)))
    return on_chassis(heap + shape('M-46-11H46L40 11H-40Z', body, stroke=trim, stroke_width=2)
                      + line('M-22-6V6M0-6V6M22-6V6', trim, 2), body, trim)


def steam_engine(body, trim):
    return (shape('M-44 14V-24H-48V-30H-14V-24H-18V-14H-4V-20H6V-14H18L15-31H31L28-14Q40-14 40 0V10L50 24H32V14Z', body)
            + box(-38, -21, 14, 12, trim, 2) + box(-18, -4, 58, 3, trim) + wheels(body, trim, (-27, -1), 12) + wheels(body, trim, (21,)))


def streamliner(body, trim):
    return (shape('M-47 17V-20H12Q44-20 49 17Z', body) + line('M-44 2H14Q32 2 42 12', trim, 3) + windows((-34, -19), -14, 10, 9, trim)
            + shape('M14-15Q27-14 34-6H14Z', trim) + wheels(body, trim, (-33, -17, 14, 30)))


def tank_engine(body, trim):
    return (shape('M-40 14V-6H-32V-26H-6V-14H34Q40-14 40-8V14Z', body) + box(-35, -30, 32, 5, body, 2) + box(24, -28, 8, 16, body, 1)
            + oval(10, -14, 6, 7, body) + disc(-19, -15, 6, trim) + box(-2, -6, 28, 10, 'none', 2, stroke=trim, stroke_width=2)
            + wheels(body, trim, (-24, 0, 24), 10))


def electric_engine(body, trim):
    return (shape('M-47 15V-2L-36-17H36L47-2V15Z', body) + line('M-6-17L-16-24L-4-31L8-24L-2-17M-12-31H4', body, 2)
            + mirrored(shape('M-40-3L-33-12H-24V-3Z', trim)) + line('M-14 6L-2-6V4L14-8', trim, 3) + wheels(body, trim))
