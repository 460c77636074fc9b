"""A few soft instruments, and the mixing of their notes into a WAV file. A sound is a list of samples."""

import functools
import math
import random
import struct
import wave

RATE = 22050
KEYNOTE = 293.66  # D: every sound is in its major key.
SCALE = (0, 2, 4, 5, 7, 9, 11)


def frequency(degree):
    """Degree 0 is the keynote, 7 its octave."""
    return KEYNOTE * 2 ** (degree // 7 + SCALE[degree % 7] / 12)


def envelope(samples, attack, release):
    """Starts and ends in silence, so that nothing clicks."""
    ramp = lambda position, seconds: math.sin(math.pi / 2 * min(1, position / (seconds * RATE))) ** 2
    return [value * ramp(i, attack) * ramp(len(samples) - 1 - i, release) for i, value in enumerate(samples)]


def instrument(partials, attack, release):
    """Each partial is a multiple of the pitch, its level, and how fast it dies away."""

    @functools.cache
    def play(degree, seconds):
        waves = [(math.tau * frequency(degree) * multiple / RATE, level, decay / RATE) for multiple, level, decay in partials
                 if frequency(degree) * multiple < RATE / 2.5]
        samples = [sum(level * math.exp(-decay * i) * math.sin(step * i) for step, level, decay in waves) for i in range(int(seconds * RATE))]
        return envelope(samples, min(attack, seconds / 2), min(release, seconds / 2))

    return play


marimba = instrument(((1, 1, 9), (4, .22, 30)), .004, .05)
bell = instrument(((1, 1, 3.5), (2, .3, 5), (3, .1, 9)), .004, .2)
harp = instrument(((1, 1, 3), (2, .45, 5), (3, .2, 8), (4, .07, 12)), .006, .15)
flute = instrument(((1, 1, .4), (2, .12, .6), (3, .05, 1)), .06, .12)
horn = instrument(((1, 1, .3), (2, .55, .5), (3, .3, .8), (4, .12, 1)), .05, .15)
pad = instrument(((1, .6, 0), (1.004, .4, 0), (2, .15, 0)), .7, .9)
bass = instrument(((1, 1, 2), (2, .35, 3)), .012, .15)
knock = instrument(((1, 1, 45), (2.6, .45, 70)), .002, .02)


def noise(seconds, cutoff, seed):
    rng, level, smoother, share = random.Random(seed), 0, 0, 1 - math.exp(-math.tau * cutoff / RATE)
    samples = []
    for _ in range(int(seconds * RATE)):
        level += (rng.uniform(-1, 1) - level) * share
        smoother += (level - smoother) * share
        samples.append(smoother / math.sqrt(share))
    return samples


def swish(seconds, cutoff=2200, seed=0):
    """Paper, steam or wind, by its cutoff."""
    return envelope(noise(seconds, cutoff, seed), seconds * .25, seconds * .7)


def mix(*parts, loop=None):
    """Each part is (start, sound, level). In a loop of that many seconds, what rings past the end wraps around."""
    size = int(loop * RATE) if loop else max(int(start * RATE) + len(sound) for start, sound, _ in parts)
    samples = [0.0] * size
    for start, sound, level in parts:
        for i, value in enumerate(sound, int(start * RATE)):
            samples[i % size] += value * level
    return samples


def phrase(play, degrees, step, ring=.6):
    return mix(*((i * step, play(degree, ring), 1) for i, degree in enumerate(degrees)))


def write(path, samples, loudness):
    """Scales the loudest tenth of a second to `loudness`, as a root mean square."""
    window = min(RATE // 10, len(samples))
    loudest = max(math.sqrt(sum(v * v for v in samples[i:i + window]) / window) for i in range(0, len(samples) - window + 1, window // 2))
    gain = min(loudness / loudest, .9 / max(map(abs, samples)))
    with wave.open(str(path), 'wb') as file:
        file.setparams((1, 2, RATE, 0, 'NONE', ''))
        file.writeframes(struct.pack(f'<{len(samples)}h', *(round(v * gain * 32767) for v in samples)))
