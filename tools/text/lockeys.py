#!/usr/bin/env python3
"""Writes src/app/text/LocKeys.h: a text constant for each term key of the screens' categories, read from
assets/text/en. The output is committed; `--check` only says whether it is up to date."""

import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUTPUT = ROOT / 'src' / 'app' / 'text' / 'LocKeys.h'

# The classes that the screens' keys fall into, by the key's first segment with spaces and '-' removed.
CATEGORIES = ['Achievements', 'AgeGate', 'CompanionApp', 'Content', 'EndGame', 'FTUE', 'GameModes', 'GDPR',
              'General', 'InGame', 'JoinGame', 'Leaderboards', 'Lobby', 'MainMenu', 'MyGames', 'PlayerEditor',
              'PopUps', 'PromoPopUp', 'RateThisApp', 'Rules', 'SelectMap', 'Settings', 'Statuses']


def class_name(key):
    return re.sub('[ -]', '', key.split('/')[0])


def constant_name(key):
    name = ''
    for letter in key[key.find('/') + 1:]:
        if name and (name[-1].islower() and (letter.isupper() or letter.isdigit())
                     or name[-1].isdigit() and letter.isupper()):
            name += '_'
        name += '_' if letter in '/ -' else letter
    return name.upper()


def header():
    keys = {}
    for table in sorted((ROOT / 'assets' / 'text' / 'en').glob('*.json')):
        for key in json.loads(table.read_text()):
            if class_name(key) in CATEGORIES:
                named = keys.setdefault(class_name(key), {})
                if named.setdefault(constant_name(key), key) != key:
                    sys.exit(f'"{key}" and "{named[constant_name(key)]}" would be one constant')
    lines = ['#pragma once', '',
             '// Written by tools/text/lockeys.py from the terms in assets/text/en: do not edit.', '',
             '/// The term keys of the screens, one constant for each: "MainMenu/Button/NewGame" is',
             '/// `LocKeys::MainMenu::BUTTON_NEW_GAME`.',
             '// clang-format off', 'namespace Corvanta::LocKeys {', '']
    for category in CATEGORIES:
        if category not in keys:
            continue
        lines.append(f'struct {category} {{')
        for constant, key in sorted(keys[category].items(), key=lambda entry: entry[1]):
            lines.append(f'    static constexpr const char* {constant} = {json.dumps(key, ensure_ascii=False)};')
        lines += ['};', '']
    lines += ['} // namespace Corvanta::LocKeys', '// clang-format on', '']
    return '\n'.join(lines)


# The naming rule's own examples.
EXAMPLES = {'MainMenu/Button/NewGame': ('MainMenu', 'BUTTON_NEW_GAME'),
            'Player Editor/Text/ColourName': ('PlayerEditor', 'TEXT_COLOUR_NAME'),
            'General/IsLanguageTranslated': ('General', 'IS_LANGUAGE_TRANSLATED'),
            'GDPR/Text/PPDescription': ('GDPR', 'TEXT_PPDESCRIPTION'),
            'Lobby/Text/1PlayerReady': ('Lobby', 'TEXT_1_PLAYER_READY'),
            'In-Game/Text/1stPlace': ('InGame', 'TEXT_1ST_PLACE'),
            'Leaderboards/Text/Tab//Leaderboard/Online': ('Leaderboards', 'TEXT_TAB__LEADERBOARD_ONLINE')}


def main():
    for key, names in EXAMPLES.items():
        if (class_name(key), constant_name(key)) != names:
            sys.exit(f'"{key}" is named {class_name(key)}::{constant_name(key)}, not {"::".join(names)}')
    text = header()
    if sys.argv[1:] == ['--check']:
        if OUTPUT.read_text() != text:
            sys.exit(f'{OUTPUT.relative_to(ROOT)} is out of date: run tools/text/lockeys.py')
        return
    OUTPUT.write_text(text)


if __name__ == '__main__':
    main()
