"""Kettrim: crowded farmland and empty desert, joined by a waist between a lake and a gulf."""
from model import Board, Geography, Map, Tickets

CITIES = '''
Vessmouth 2,1.5; Caldrey 8,0.8; Morrowfield 14,1.5; Windlemere 21,0.3; Torvane 28,1.2; Salt St. Merrin 34.5,2
Yarde 5,5.2; Corran 9.5,4.6; Ulver 13.4,5.2; Lowmoor 15.6,4.8; Amble 25.8,4; Harle 0.5,8.5; Brack 7,8
Garrow 11.2,8.4; Dellow 15.4,9; Kingsreach 19.8,8.8; Selwick 24,7.3; Marrick 28.8,6.5; Zennick 35.5,9
Mereth 4,11.5; Quill 8.3,11.6; Ashby 12.5,12.3; Tarn 16.6,11.3; Holt 23,11.7; Ravel 28.3,11.5
Orlop 1,15.5; Nare 6.8,15.3; Fenwold 10.2,15.5; Vane 13.5,16.6; Wroxey 24.5,15.7; Jarrowby 34.3,15.3
Inchley 4,19.3; Pennard 11,19.7; Kesk 22.5,19.6; Eastry 28.5,18.5; Osprey 34.2,18.7
'''

ROUTES = '''
Vessmouth - Caldrey; Caldrey - Morrowfield; Morrowfield - Windlemere: 6 bend14; Windlemere - Torvane: 6 bend10
Torvane - Salt St. Merrin: 6 bend-24; Vessmouth - Yarde; Vessmouth - Harle: 6 bend10; Caldrey - Yarde: grey
Caldrey - Corran: double; Morrowfield - Corran; Morrowfield - Ulver: grey; Torvane - Amble: double grey
Torvane - Marrick; Salt St. Merrin - Marrick: 6; Salt St. Merrin - Zennick: 6 bend-14; Yarde - Corran
Yarde - Brack: double grey; Yarde - Harle; Corran - Ulver; Corran - Garrow: double; Ulver - Lowmoor: grey
Ulver - Dellow; Ulver - Garrow; Lowmoor - Kingsreach; Amble - Selwick: double; Amble - Marrick: grey; Harle - Mereth
Harle - Orlop: 6 bend14; Brack - Garrow: double; Brack - Mereth; Brack - Quill: grey; Garrow - Quill
Garrow - Dellow: double; Garrow - Ashby: grey; Dellow - Kingsreach: double; Dellow - Tarn: grey
Kingsreach - Selwick: double; Kingsreach - Holt: double; Kingsreach - Tarn; Selwick - Marrick
Selwick - Ravel: grey; Marrick - Zennick: 6; Marrick - Ravel; Zennick - Ravel: 6; Zennick - Jarrowby: 6 bend-24
Mereth - Quill: double; Mereth - Orlop; Mereth - Nare: grey; Quill - Ashby; Quill - Nare: double
Ashby - Tarn: double; Ashby - Fenwold: double grey; Ashby - Vane; Holt - Ravel: double; Holt - Wroxey: double
Ravel - Jarrowby: 6; Ravel - Eastry: 6 grey; Orlop - Nare; Orlop - Inchley: grey; Nare - Fenwold
Nare - Inchley; Fenwold - Vane: grey; Fenwold - Pennard; Vane - Pennard; Inchley - Pennard: 6 bend16
Wroxey - Kesk; Wroxey - Eastry: double; Kesk - Eastry: grey bend14; Eastry - Jarrowby: 6; Eastry - Osprey
Jarrowby - Osprey: grey
'''

GEOGRAPHY = Geography(
    palette=dict(sea='#2B6777', shallows='#5C9BA3', land='#EFDDB2', shore='#B99A66', forest='#CBD49B',
                 tree='#6F9463', desert='#F0CC92', field='#DDD08C', rock='#C2A273'),
    land=('0,0 3,-1.2 5,0 8,-1.5 12,-0.6 15,-3 19,-5 24,-3.4 26,-1.2 29,-1 31,0.8 33,0 37,0.2 37.5,3 35.8,5.5 '
          '38,8.5 36.5,11 35,12.5 37,15 36,18 36.5,21 33,21.5 30,20.3 27,20.4 25,19.8 23,21.4 20.2,21 21,18 '
          '22.5,15.5 21.3,13 20,11.7 18.7,13.3 16,14.3 16,17 14,19.5 12,21.5 9,20.6 7.5,19.6 5,21.2 2,20.6 '
          '1.5,18.5 -1.2,16.5 -0.5,14 1,12 -1.5,9.5 -1,7 1,5 0,3',
          '17.3,17.6 18.8,16.6 19.4,18 18,19', '-6,10 -4,9.5 -3.3,12 -5.5,13', '39,-2 42,-3 43,-1 40.5,0'),
    water=('16.8,2.6 19.5,1.7 23.5,1.7 24.6,3 23,5.4 20.5,6.5 19,4.6',),
    rivers=('6,2.8 7.5,5.8 9.2,8 10.3,11 12,13.8 16.5,15', '32,7.5 30,9.3 26.3,9.6 25.5,13 21.5,14.2',
            '11.3,2 14,3.4 18,3.3'),
    ranges=('27.3,3.5 26.8,8.5 26,13.5 27,16', '2.5,6.5 3.5,9 2.5,13', '16,-1.5 20,-3 23,-2'),
    forests=('1,0 12,-1 17,-3 27,-1 27,2 18,2 13,4.5 7,4 2,5', '2,16 9,16.5 13,18 11,21 3,20', '29,0 36,1 35,5 31,4'),
    deserts=('28.5,8 33,6 37,8 36,14 35,19 30,17.5',),
    fields=('4,7 17,6.5 23,7 24,11 16,12 13,16 4,15',))

TORMUNS = ('Garrow', 'Kingsreach', 'Ravel', 'Caldrey', 'Quill', 'Amble', 'Kesk')
MAIN_LINE = ('Orlop', 'Nare', 'Quill', 'Garrow', 'Dellow', 'Kingsreach', 'Holt', 'Ravel', 'Jarrowby', 'Osprey',
             'Corran', 'Caldrey')

BOARD = Board('Kettrim', CITIES, ROUTES, GEOGRAPHY, [
    Map('', ('LongestRoute',), [Tickets(36, 5, 23)]),
    Map('Ostrivel', ('Globetrotter',),
        [Tickets(8, 5, 12, 'Kettrim_Ostrivel', among=MAIN_LINE), Tickets(34, 5, 16, 'Kettrim_Ostrivel')],
        dict(GlobetrotterBonus=14)),
    Map('Tormuns', ('Tormuns',), [Tickets(38, 6, 24, 'Tormuns', touching=TORMUNS)],
        dict(TormunNodes=TORMUNS, InitialTicketCount=4, DrawnTicketCount=4)),
    Map('Ulbrand', ('LongestRoute', 'Globetrotter'), [Tickets(14, 8, 26, among=MAIN_LINE), Tickets(50, 5, 24)],
        dict(GlobetrotterBonus=14, InitialTicketCount=5, DrawnTicketCount=4)),
])
