#!/usr/bin/env python3
"""Writes the maps' tables, the boards' geometry and their pictures from the atlas. See docs/content.md."""
import argparse
import json
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

import geometry
import pictures
import tables
from atlas import BOARDS
from layout import Layout
from network import colour_tracks
from painter import Painter
from terrain import Terrain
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


def write_pictures(named):
    for name, text in named:
        write(ASSETS / 'art/boards' / f'{name}.svg', text)


def write_board(previews, board):
    layout = Layout(board)
    description, painter = geometry.describe(layout), Painter(Terrain(layout))
    write(ASSETS / 'boards' / f'{board.name}.json', geometry.to_text(description))
    write_pictures(pictures.board_pictures(painter, description))
    if previews:
        write(previews / f'{board.name}.svg', pictures.whole_board(painter, description))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--board', action='append', choices=[board.name for board in BOARDS],
                        help='draw only this board; may be repeated')
    parser.add_argument('--previews', type=Path, metavar='FOLDER', help='also draw each board with its tracks, there')
    options = parser.parse_args()

    write_tables()
    write_pictures(pictures.expansion_pictures())
    with ProcessPoolExecutor(4) as pool:
        boards = [board for board in BOARDS if not options.board or board.name in options.board]
        list(pool.map(partial(write_board, options.previews), boards))


if __name__ == '__main__':
    main()
