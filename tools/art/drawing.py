"""The palette, and shapes in SVG Tiny: no filters, masks or clip paths, which Qt does not draw."""

INK, PAPER, SAND, SEA = '#1B2A3A', '#FBF4E4', '#EFDDB2', '#2B6777'
CORAL, BRASS, MIST, WHITE, BLACK = '#E4572E', '#E9B44C', '#9FB4C2', '#FFFFFF', '#000000'


def number(value):
    return f'{value:.2f}'.rstrip('0').rstrip('.')


def element(tag, body='', **attributes):
    text = ''.join(f' {name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
                   for name, value in attributes.items())
    return f'<{tag}{text}>{body}</{tag}>' if body else f'<{tag}{text}/>'


def box(x, y, width, height, fill, radius=0, **more):
    return element('rect', x=x, y=y, width=width, height=height, rx=radius, fill=fill, **more)


def disc(x, y, radius, fill, **more):
    return element('circle', cx=x, cy=y, r=radius, fill=fill, **more)


def oval(x, y, radius_x, radius_y, fill, **more):
    return element('ellipse', cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **more)


def shape(outline, fill, **more):
    return element('path', d=outline, fill=fill, **more)


def line(outline, colour, width, **more):
    return shape(outline, 'none', stroke=colour, stroke_width=width, stroke_linecap='round',
                 stroke_linejoin='round', **more)


def polygon(points, fill, **more):
    return shape('M' + 'L'.join(f'{number(x)} {number(y)}' for x, y in points) + 'Z', fill, **more)


def at(x, y, body, scale=1, turn=0):
    return element('g', body, transform=f'translate({number(x)} {number(y)}) rotate({number(turn)}) scale({number(scale)})')


def mirrored(body):
    """The body, and its mirror image about x = 0."""
    return body + element('g', body, transform='scale(-1 1)')


def mix(first, second, share):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return '#' + ''.join(f'{round(a + (b - a) * share):02X}' for a, b in channels)


def picture(width, height, body):
    """A whole file, with the origin in its middle."""
    return element('svg', at(width / 2, height / 2, body), xmlns='http://www.w3.org/2000/svg', version='1.2',
                   baseProfile='tiny', width=width, height=height, viewBox=f'0 0 {width} {height}') + '\n'
