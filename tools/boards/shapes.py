"""Plane geometry on complex numbers."""


def dot(a, b):
    return a.real * b.real + a.imag * b.imag


def unit(vector):
    return vector / abs(vector)


def distance_to_segment(point, start, end):
    along = end - start
    share = dot(point - start, along) / (dot(along, along) or 1)
    return abs(point - start - along * min(1, max(0, share)))


def distance_to_line(point, line):
    return min(distance_to_segment(point, start, end) for start, end in zip(line, line[1:]))


def crossings(outline, y):
    """The x of each place where the outline crosses the height y, from the left."""
    return sorted(a.real + (b.real - a.real) * (y - a.imag) / (b.imag - a.imag)
                  for a, b in zip(outline, outline[1:] + outline[:1]) if (a.imag > y) != (b.imag > y))


def is_inside(point, outline):
    return sum(x < point.real for x in crossings(outline, point.imag)) % 2 == 1


def with_holes(outlines):
    """Groups outlines that do not cross: each outermost one, followed by all that lie within it."""
    groups = []
    for outline in sorted(outlines, key=lambda outline: min(point.real for point in outline)):
        around = next((group for group in groups if is_inside(outline[0], group[0])), None)
        if around:
            around.append(outline)
        else:
            groups.append([outline])
    return groups


def length_of(line):
    return sum(abs(end - start) for start, end in zip(line, line[1:]))


def walk(line, distances):
    """The point and the direction at each of the rising distances along a line."""
    index, passed = 0, 0
    for distance in distances:
        while index < len(line) - 2 and passed + abs(line[index + 1] - line[index]) < distance:
            passed += abs(line[index + 1] - line[index])
            index += 1
        direction = unit(line[index + 1] - line[index])
        yield line[index] + direction * (distance - passed), direction


def resample(line, step):
    length = length_of(line)
    count = max(1, round(length / step))
    return [point for point, _ in walk(line, (length * i / count for i in range(count + 1)))]


def rounded(line, times=2):
    """Cuts the corners of an open line."""
    for _ in range(times):
        cuts = [a + (b - a) * share for a, b in zip(line, line[1:]) for share in (0.25, 0.75)]
        line = line[:1] + cuts + line[-1:]
    return line


def simplified(line, tolerance):
    """Drops the points that lie within `tolerance` of the line without them."""
    if len(line) < 3:
        return line
    error, index = max((distance_to_segment(line[i], line[0], line[-1]), i) for i in range(1, len(line) - 1))
    if error <= tolerance:
        return [line[0], line[-1]]
    return simplified(line[:index + 1], tolerance)[:-1] + simplified(line[index:], tolerance)
