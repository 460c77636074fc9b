"""Eskervale: a high, costly plateau above a crowded river valley, and a sea of islands."""
from model import Board, Geography, Map, Tickets

CITIES = '''
Morvath 1,1.5; Ondrel 8,1; Irvane 15,1.8; Kol 21,0.8; Vastmere 27,1; Ansk 33.5,2; Tessary 0.8,7; Hurn 5,5
Peld 10.5,5; Sarrowen 8,9; Yeth 14,8; Dorn 18.5,5.3; Xerrin 19,9.7; Urrel 24,5; Bask 28.6,5.4; Nye 32.3,6.4
Aske 0.8,12.3; Lune 4,11.8; Fenn 7,13; Rill 10.2,12.4; Oda 13.3,12; Wick 16.3,13; Tam 19.4,13.2
Shalmouth 22.6,12.6; Gire 22.8,9.2; Esk 26,8.6; Pike 29.1,9; Cray 32.2,9.8; Bram 2,15.5; Idle 5.2,15.9
Cole 8.4,16; Mull 11.6,15.6; Jute 14.8,16; Quoin 0.8,19.4; Zeal 6.4,19.4; Nab 10,19.1; Sorrel 18.3,19.4
Halcy 23.5,18; Ketch 28,14.5; Lantry 29.5,19.4; Gannet 35,15
'''

ROUTES = '''
Morvath - Ondrel: 6 bend12; Ondrel - Irvane: 6 bend12; Irvane - Kol: double; Kol - Vastmere; Vastmere - Ansk
Morvath - Tessary; Morvath - Hurn: mountain1; Ondrel - Hurn: grey; Ondrel - Peld: mountain2; Irvane - Peld
Irvane - Dorn: mountain2 grey; Kol - Urrel: mountain1; Vastmere - Bask: double; Ansk - Nye; Ansk - Bask: grey
Tessary - Hurn: double; Hurn - Sarrowen: mountain2; Hurn - Peld; Peld - Yeth: mountain3 grey
Sarrowen - Yeth: mountain2 double; Yeth - Dorn: mountain2; Yeth - Xerrin: double; Dorn - Xerrin: mountain3
Dorn - Urrel; Urrel - Bask; Urrel - Esk: mountain2 grey; Bask - Nye: grey; Bask - Pike; Nye - Cray
Tessary - Aske; Tessary - Sarrowen: 6; Sarrowen - Fenn: mountain2 grey; Yeth - Oda: mountain3
Xerrin - Gire: mountain2; Xerrin - Tam: grey; Gire - Esk: double; Esk - Pike: double; Pike - Cray: grey
Gire - Shalmouth: double grey; Aske - Lune; Lune - Fenn: double; Fenn - Rill: double; Rill - Oda: double grey
Oda - Wick: double; Wick - Tam: double; Tam - Shalmouth: double; Aske - Bram: grey; Lune - Idle
Fenn - Cole: grey; Rill - Mull; Wick - Jute; Bram - Idle; Idle - Cole: double; Cole - Mull; Mull - Jute: double grey
Bram - Quoin; Quoin - Zeal; Idle - Zeal: grey; Zeal - Nab; Mull - Nab; Jute - Sorrel: ferry1
Nab - Sorrel: 7 ferry2 grey bend-12; Sorrel - Halcy: ferry1 double; Shalmouth - Halcy: ferry1 grey
Shalmouth - Ketch: ferry1 double; Halcy - Lantry: ferry1 bend-14; Ketch - Lantry: ferry1 grey
Ketch - Cray: ferry1; Cray - Gannet: ferry1 bend16; Lantry - Gannet: ferry2 grey bend-16
'''

GEOGRAPHY = Geography(
    palette=dict(sea='#3D5F72', shallows='#86AAAC', land='#EED9B8', shore='#B08A63', forest='#E6C28E',
                 tree='#BE7440', desert='#E4C7AA', field='#D6D39A', rock='#B08A7A'),
    land=('-25,-17 44,-17 41,-5 37,-1 35.6,3 34,5.5 34.2,8.5 32.6,11 29,10.8 25.6,10.8 23.8,13.4 20.5,14.8 17.5,15 '
          '15.6,17.2 12.8,18 10.8,20.4 7,21.4 3,21.4 -2,23.5 -9,23 -25,27',
          '17,18.8 19,18 19.8,20.2 17.6,20.8', '22.2,17.6 24,16.8 25.2,18.4 23,19.4',
          '26.6,14.2 28.4,13.2 29.8,15 27.4,16', '28.2,19.2 30.4,18.6 31,20.8 28.6,21',
          '33.6,14.6 36,13.6 37.4,15.4 34.8,16.4', '38,20 41,19 41.6,21.6 39,22'),
    water=('23.4,2.4 25.8,2.2 27,3.6 25.2,3.8', '27,-3 31,-4 33,-1.8 29,-0.8'),
    rivers=('-12,11 -4,14.5 1,13.9 5,14 9,14.4 13,14 17,14.6 20,16.4', '11,6.5 11.3,10 11.8,14.1',
            '26,3.2 26.4,6 27.6,8 27.4,12'),
    ranges=('-6,1 3,3 6.5,7 11,9.5 16,10', '8,3 12,6 16.5,4.5 21,7 25,6.8', '-2,-3 10,-2.5 22,-2.5', '20,3 23,3'),
    forests=('26,0 36,-2 35,9 27,10', '-8,16 3,17 12,17.5 10,21 -8,23', '-8,5 4,8 3,11 -8,10'),
    deserts=('2,0 22,-1 24,8 18,10.5 6,10',),
    fields=('-1,11.5 12,11 23,11 22,14 14,17 0,17.5',),
    biomes=dict(Coast='EskervaleCoast', Desert='EskervaleDesert', Mountain='EskervaleMountain'),
    tree='oak', landmark='mesa')

BOARD = Board('Eskervale', CITIES, ROUTES, GEOGRAPHY,
              [Map('', ('Explorer', 'Mountains', 'Ferries'), [Tickets(44, 6, 18), Tickets(7, 20, 25, 'Long')])],
              dict(InitialCarriageCount=48, LongRouteTicketCount=1, LongRouteTicketLimit=1, ExplorerBonus=12))
