#!/usr/bin/env python3
"""Writes the maps' tables, the boards' geometry and their pictures from the atlas. See docs/content.md."""
import json
from pathlib import Path

import tables
from atlas import BOARDS
from network import colour_tracks
from tickets import Dealer

ASSETS = Path(__file__).resolve().parents[2] / 'assets'


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text + '\n')


def write_table(name, rows):
    write(ASSETS / 'DataStore' / f'{name}.json', '[\n' + ',\n'.join(map(json.dumps, rows)) + '\n]')


def write_tables():
    maps = [(board, game_map) for board in BOARDS for game_map in board.maps]
    write_table('MapData', [tables.map_row(*entry) for entry in maps])
    terms = {term: text for entry in maps for term, text in tables.map_terms(*entry).items()}
    write(ASSETS / 'text/en/Maps.json', json.dumps(terms, indent=4))
    for board in BOARDS:
        colour_tracks(board)
        write_table(f'RouteRawData_{board.name}', [tables.route_row(board, route) for route in board.routes])
    for board, game_map in maps:
        write_table(f'DestinationCardRawData_{board.map_id(game_map)}', Dealer(board, game_map).deal())


if __name__ == '__main__':
    write_tables()
