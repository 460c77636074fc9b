#!/usr/bin/env python3
"""Synthesises every sound into assets/sound. The output is committed."""

import shutil
from pathlib import Path

import effects
import music
import synth

FOLDER = Path(__file__).resolve().parents[2] / 'assets/sound'
EFFECT_LOUDNESS, QUIET_LOUDNESS, MUSIC_LOUDNESS = .14, .045, .12


def main():
    shutil.rmtree(FOLDER, ignore_errors=True)
    for kind in ('effects', 'hub', 'music'):
        (FOLDER / kind).mkdir(parents=True)
    for name, samples in effects.effects():
        synth.write(FOLDER / f'effects/SFX_{name}.wav', samples, QUIET_LOUDNESS if name in effects.QUIET else EFFECT_LOUDNESS)
    for name, samples in effects.hub():
        synth.write(FOLDER / f'hub/{name}.wav', samples, EFFECT_LOUDNESS)
    for name in music.PIECES:
        synth.write(FOLDER / f'music/Music_{name}.wav', music.compose(name), MUSIC_LOUDNESS)


if __name__ == '__main__':
    main()
