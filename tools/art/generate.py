#!/usr/bin/env python3
"""Draws the cards, portraits, playing pieces, postcards, prompts and rank badges into assets/art. The output is committed."""

import shutil
from pathlib import Path

import cards
import characters
import postcards
import prompts
import ranks
import tokens
import tracks

ASSETS = Path(__file__).resolve().parents[2] / 'assets'


def main():
    for module in cards, characters, postcards, prompts, ranks, tokens, tracks:
        folder = ASSETS / 'art' / module.__name__
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        for address, text in module.pictures():
            (folder / f'{address}.svg').write_text(text)


if __name__ == '__main__':
    main()
