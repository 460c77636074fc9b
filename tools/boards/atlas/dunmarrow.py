"""Dunmarrow: a hot island of jungle and dunes, whose lines run in rings round a crater lake."""
from model import Board, Geography, Map, Tickets

CITIES = '''
Mordune 4.4,10; Kessarin 8,10; Rellis 10.2,14; Bramvel 12.6,11; Birrow 14.8,13.8; Rushane 12.8,6.8
Ashkelm 8.8,5.5; Jorvane 13.8,2.8; Jessamy 17.8,5.8; Averne 20.2,9.8; Kantrel 19.4,14; Lusmere 24,12
Dorrance 22.8,6.3; Bellisar 27.4,8.2; Ambrel 27,4.5; Sarn 0.4,5.8; Ixel 4.8,3; Tamber 9.5,0.8; Pashel 20.2,1.6
Nimra 23.8,2.4; Oum 32,0.8; Zafrin 31.5,6; Calune 35.8,10.3; Tirreth 30.5,12.5; Velmar 26.7,15.6
Hadrel 22.3,17.7; Isk 17,18; Emberly 12.2,18.6; Soumer 6,14.3; Quessa 0.8,15.3; Yul 6,19.6; Faroun 32,18.7
'''

ROUTES = '''
Kessarin - Mordune: double; Kessarin - Rellis; Kessarin - Bramvel: double; Kessarin - Rushane
Kessarin - Ashkelm: grey; Rellis - Birrow: double; Birrow - Kantrel: double bend-16; Kantrel - Lusmere
Kantrel - Averne: bend-16; Averne - Lusmere: grey; Averne - Dorrance: double; Dorrance - Lusmere
Dorrance - Bellisar; Dorrance - Ambrel: double; Ambrel - Bellisar: grey; Lusmere - Bellisar: double
Ashkelm - Rushane; Ashkelm - Jorvane; Jorvane - Jessamy; Jessamy - Rushane: double bend-16
Jessamy - Dorrance; Jessamy - Averne: grey bend16; Rushane - Bramvel: grey bend-16; Bramvel - Birrow: bend-16
Sarn - Mordune: ferry1; Sarn - Ixel: ferry1 grey; Ixel - Ashkelm: double; Ixel - Tamber; Tamber - Jorvane
Mordune - Ashkelm; Jorvane - Pashel: double; Pashel - Jessamy: grey; Pashel - Nimra; Nimra - Dorrance
Nimra - Ambrel: grey; Ambrel - Oum: ferry1; Oum - Zafrin: ferry1 grey; Ambrel - Zafrin; Zafrin - Bellisar
Zafrin - Calune: ferry1 bend18; Calune - Tirreth: ferry1 grey; Bellisar - Tirreth: double; Tirreth - Velmar
Lusmere - Velmar: grey; Velmar - Hadrel: double; Kantrel - Hadrel; Hadrel - Isk; Isk - Birrow: grey
Isk - Emberly; Emberly - Rellis; Rellis - Soumer: double; Soumer - Mordune; Mordune - Quessa: ferry1 grey
Quessa - Yul: ferry2 bend-18; Soumer - Yul: ferry1; Yul - Emberly: ferry1 grey bend-14
Velmar - Faroun: ferry1 bend-16; Faroun - Calune: 8 ferry2 grey bend-14; Tirreth - Faroun: ferry1
'''

GEOGRAPHY = Geography(
    palette=dict(sea='#17767D', shallows='#66C2B4', land='#F3DDA6', shore='#C99A58', forest='#BFD08A',
                 tree='#4E8F58', desert='#F3C585', field='#D5D488', rock='#C98F66'),
    land=('3.8,10 4.8,7 3.6,3 5.5,0.8 9,-0.8 13,0.2 16,0.4 19,-0.8 24,0 26,2.4 29,4 32.6,5 32.6,7.6 30.6,9.3 '
          '31.8,12.6 29.5,15 27,17 24,19.2 21,19.4 19,18.8 16,20 12,20.2 10.4,18 8.5,15.8 5,15.4 3.8,12.8',
          '-1.6,5 0.6,4.2 1.4,6.2 -0.8,7.4', '-1,14.4 1.4,14.2 2,16 -0.4,17', '4.6,19.2 6.8,18.6 7.4,20.6 5,21.2',
          '30.6,0 33,-1 35.4,0.2 33,2', '34.8,9.6 37,8.8 38,11 35.6,11.6', '30.6,18.4 32.6,17.6 33.6,20 31,20.6',
          '39,3 41,2.4 41.6,4.4 39.6,5', '-6,20 -3.6,19.4 -3.4,21.4', '25,23 28,22.4 27,24.2'),
    water=('14.4,9 16.2,7.8 18.2,9 18.2,11.4 16.4,12.4 14.6,11.2',),
    rivers=('17.5,11.5 17.2,15.4 19.3,16.6 19.6,20', '23,3.8 25,6.6 29,7.2 33,9.6', '11.5,4 7,3.4 6.2,6 3,7'),
    ranges=('13.8,8 16,6.8 19,8 19,12', '24,9 28,12.5', '11,3 16,2.5'),
    forests=('3,7 6,1 12,0 12,8 11,13 16,16 15,20 10,19 4,14', '-2,4 2,4 2,18 -2,18'),
    deserts=('20,1 26,2 33,5 31,14 26,15 22,10',),
    fields=('15,14 24,13.5 25,18 16,19.5',),
    biomes=dict(Coast='DunmarrowCoast', Desert='DunmarrowDesert', Mountain='DunmarrowDesert', Forest='Jungle'),
    tree='palm', landmark='sun')

GREAT_RING = ('Kessarin', 'Rushane', 'Jessamy', 'Dorrance', 'Averne', 'Kantrel', 'Birrow', 'Rellis')

BOARD = Board('Dunmarrow', CITIES, ROUTES, GEOGRAPHY,
              [Map('', ('LongestRoute', 'Mandala', 'Ferries'),
                   [Tickets(7, 6, 13, among=GREAT_RING), Tickets(40, 6, 19)])],
              dict(MaxPlayerCount=4, InitialCarriageCount=46, InitialTicketCount=4,
                   MandalaBonusses='6,13,21,30,40'))
