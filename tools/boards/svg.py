"""The little SVG Tiny that the pictures need."""
from shapes import with_holes

INK, PAPER, SEA, BRASS, CORAL = '#1B2A3A', '#FBF4E4', '#2B6777', '#E9B44C', '#E4572E'


def number(value):
    return f'{round(value, 2) + 0.0:g}'


def xy(point):
    return f'{number(point.real)} {number(point.imag)}'


def mix(colour, other, share):
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return '#' + ''.join(f'{round(a + (b - a) * share):02X}' for a, b in channels)


def element(tag, content='', **attributes):
    listed = ''.join(f' {name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
                     for name, value in attributes.items())
    return f'<{tag}{listed}>{content}</{tag}>' if content else f'<{tag}{listed}/>'


def shape(data, fill, **attributes):
    return element('path', d=data, fill=fill, **attributes) if data else ''


def stroke(data, colour, width, **attributes):
    return shape(data, 'none', stroke=colour, stroke_width=width, stroke_linecap='round', stroke_linejoin='round',
                 **attributes)


def box(corner, size, fill, **attributes):
    return element('rect', x=float(corner.real), y=float(corner.imag), width=float(size.real),
                   height=float(size.imag), fill=fill, **attributes)


def disc(at, radius, fill, **attributes):
    return element('circle', cx=float(at.real), cy=float(at.imag), r=radius, fill=fill, **attributes)


def placed(content, at, scale=1, degrees=0):
    turn = f' rotate({number(degrees)})' if degrees else ''
    size = f' scale({scale:.3g})' if scale != 1 else ''
    return element('g', content, transform=f'translate({xy(at)}){turn}{size}')


def polyline(line):
    return 'M' + 'L'.join(map(xy, line))


def smooth(outlines):
    """Closed curves that round off each corner of the outlines, so that they stay smooth when zoomed in."""
    def corner(before, here, after):
        start, end = (here + (other - here) * min(0.5, 0.4 / (abs(other - here) or 1)) for other in (before, after))
        return f'L{xy(start)}Q{xy(here)} {xy(end)}'

    return ''.join('M' + ''.join(map(corner, line[-1:] + line, line, line[1:] + line[:1]))[1:] + 'Z'
                   for line in outlines)


def area(outlines, fill, **attributes):
    """One path for each patch: Qt is very slow to fill a single path that has many."""
    return ''.join(shape(smooth(patch), fill, fill_rule='evenodd', **attributes) for patch in with_holes(outlines))


def picture(pixels, corner, size, parts):
    return element('svg', '\n' + '\n'.join(filter(None, parts)) + '\n', xmlns='http://www.w3.org/2000/svg',
                   version='1.2', baseProfile='tiny', width=round(pixels.real), height=round(pixels.imag),
                   viewBox=f'{xy(corner)} {xy(size)}')
