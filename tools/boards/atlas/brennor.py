"""Brennor: a ring of shores round an inland sea, walled in by mountains to the north."""
from model import Board, Geography, Map, Tickets

CITIES = '''
Skerrin 1.5,1.5; Pellgrave 7,1.8; Stonhaven 15.9,1; Voss 19,2.2; Halden 25,0.8; Ivrel 30,2.2; Norrick 35,1
Brume 3.5,5.3; Cask 7.6,6.2; Ober 13,5.2; Tessel 16.3,5.4; Lyre 23.5,5.3; Wend 26.7,5.8; Ketter 32.5,6.2
Ammer 0.5,9.5; Dray 5.8,9.3; Fallow 9.5,9.9; Ysolde 15,10.2; Calla 20,9; Ostrand 27.3,9.8; Quarn 31.7,10.2
Farrow 36,9; Mirren 3,13.2; Gault 7.3,13.2; Juno 17.8,13.3; Perrin 23,12.6; Eddis 0.8,17.5; Rusk 5.6,17
Corbel 10.6,15.8; Sable 9.3,19.8; Umber 14.5,17.3; Lisle 19,17.3; Vesper 23.3,17; Nadir 28,15.6
Tarrow 32.5,15.3; Zell 35.8,18.5; Hythe 29.8,19.4; Marl 26.6,20; Oriel 16.4,19.9
'''

ROUTES = '''
Skerrin - Pellgrave: tunnel; Pellgrave - Stonhaven: 8 tunnel grey bend14; Stonhaven - Voss: double
Voss - Halden: tunnel; Halden - Ivrel; Ivrel - Norrick: grey; Skerrin - Brume; Pellgrave - Brume: grey
Pellgrave - Cask: tunnel; Stonhaven - Ober: tunnel; Stonhaven - Tessel: grey; Voss - Tessel; Voss - Lyre: double
Halden - Lyre: tunnel grey; Ivrel - Wend; Ivrel - Ketter; Norrick - Ketter; Norrick - Farrow: 7 bend14
Brume - Cask: double; Cask - Ober: double; Ober - Tessel: double; Lyre - Wend: double; Wend - Ketter
Brume - Ammer; Brume - Dray; Cask - Dray: grey; Cask - Fallow; Wend - Ostrand: double grey; Ketter - Quarn
Ketter - Farrow: grey; Ammer - Dray; Dray - Fallow; Ostrand - Quarn: double; Quarn - Farrow
Fallow - Ysolde: ferry1 double; Tessel - Ysolde: ferry1 grey; Ysolde - Calla: ferry1 double grey
Calla - Lyre: ferry1; Calla - Perrin: ferry1 grey; Ysolde - Juno: ferry1 grey; Juno - Perrin: ferry1
Perrin - Ostrand: ferry1 double; Juno - Lisle: ferry1 grey; Perrin - Vesper: ferry1 grey
Quarn - Tarrow: ferry1 double; Farrow - Zell: 8 ferry2 grey bend10; Ammer - Mirren; Dray - Gault: double
Fallow - Gault: grey; Mirren - Gault; Mirren - Eddis: tunnel; Mirren - Rusk: tunnel grey; Gault - Corbel: double
Eddis - Rusk: tunnel; Rusk - Corbel; Rusk - Sable; Corbel - Sable: grey; Corbel - Umber: double
Sable - Oriel: 6 bend-8; Umber - Lisle: double; Umber - Oriel: grey; Lisle - Oriel; Lisle - Vesper: double
Vesper - Nadir: double; Vesper - Marl; Nadir - Tarrow; Nadir - Hythe: tunnel; Marl - Hythe: tunnel grey
Tarrow - Zell; Hythe - Zell
'''

GEOGRAPHY = Geography(
    palette=dict(sea='#24598A', shallows='#69A6C6', land='#EBE3C0', shore='#ADA076', forest='#C6D1A0',
                 tree='#5F8259', desert='#EED5A6', field='#D9CBC9', rock='#ABA49A'),
    water=('10.8,9 12.5,7 16,6.4 19.5,4.8 22,6.2 25.5,7 26,9.5 27,11.2 31,11.4 35,10.8 37.5,9.8 38,5 37.5,0 '
           '40,-5 45,-17 60,-17 60,35 40,35 38,24 37.6,19 35,16 33,14.2 29,14.2 26,14.8 23,15.8 19,16.1 15,15.8 '
           '12.5,14.5 10,12.8',
           '-25,2 -8,3 -3,4.5 0.8,5.8 -1.2,8 -2,11 0,13.5 -2,16 -7,19 -25,22',
           '19,22 20.5,19.4 23,19.2 24,21.5 28,23 31,26 30,35 10,35 13,24'),
    land=('13.2,9.6 15,8.8 16.6,9.6 16,11.4 13.6,11.6', '18.8,8 20.6,7.2 21.8,8.8 20,10.2',
          '16.4,13.2 18,12.2 19.2,13.4 17.4,14.4', '21.8,12.4 23.4,11.2 24.8,13 23,13.8'),
    rivers=('11,1.5 10,4 10.3,7.3 12.5,8.5', '28,-3 27.3,2.5 25.8,4.5 25,8', '2,21 7.5,18 9,14.6 11.5,13'),
    ranges=('-3,-1 4,1 11,2 17,-1.5 23,2 28,-1.5', '5,-3 12,-2.5', '-1,20 2.5,16 5,14.8', '27,18 29,19 32,22'),
    forests=('27,0 37,-3 37,8 30,8.5', '0,6 7,6 8,12 0,13', '4,19 12,18 12,25 0,25'),
    deserts=('24,16 35,15 37,21 33,24 25,20',),
    fields=('9,15 22,16.5 20,19.5 14,21', '17,3 27,3 30,9 27,9 22,5.5'),
    biomes=dict(Forest='Grassland'),
    tree='cypress', landmark='boat', is_inland=True)

TORMUNS = ('Cask', 'Tessel', 'Lyre', 'Quarn', 'Gault', 'Lisle', 'Ysolde')
LONG = dict(LongRouteTicketCount=1, LongRouteTicketLimit=1)
FEATURES = ('Stations', 'Tunnels', 'Ferries')
# Every variant but Tormuns pays for the longest line.
LONGEST = ('LongestRoute',) + FEATURES

BOARD = Board('Brennor', CITIES, ROUTES, GEOGRAPHY, [
    Map('', LONGEST, [Tickets(38, 5, 14), Tickets(7, 20, 25, 'Long')], LONG),
    Map('Pelgarin', LONGEST, [Tickets(50, 5, 18), Tickets(7, 20, 25, 'Long')], LONG),
    Map('Tormuns', FEATURES + ('Tormuns',), [Tickets(42, 5, 18, 'Tormuns', touching=TORMUNS)],
        dict(TormunNodes=TORMUNS, InitialTicketCount=4, DrawnTicketCount=4)),
    Map('Ulbrand', LONGEST, [Tickets(70, 5, 18), Tickets(12, 20, 27, 'Long')],
        dict(LongRouteTicketCount=2, LongRouteTicketLimit=2, InitialTicketCount=4, DrawnTicketCount=4)),
])
