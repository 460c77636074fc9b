"""Grisvald: green valleys and high passes between four neighbouring countries."""
from model import COLOURS, Board, CountryTickets, Geography, Map, Tickets

COUNTRIES = 'Drevland 0.4,8.7; Orvenia 16.5,0.3; Ilmara 35.6,9; Fennmark 17.7,19.8'

CITIES = '''
Drevland1 1.4,4; Drevland2 1,13; Drevland3 3,18; Orvenia1 11.8,0.5; Orvenia2 21.3,0.3; Orvenia3 27.3,0.6
Ilmara1 35,3.6; Ilmara2 35.3,14; Fennmark1 12.6,19.6; Fennmark2 22.6,19.8; Fennmark3 30.4,19.3
Aubry 5.4,4.2; Nesk 7.5,3.2; Welm 12.4,4.2; Brisk 16.4,3.8; Tolle 20.6,4; Harn 25.3,4.3; Ekker 30.3,3.8
Sull 4.4,8; Lumbrey 8.6,7.3; Clave 12.2,7.8; Pirn 16.2,7.4; Gaunt 22,8.2; Yarl 26.8,8.5; Mossel 32,7.2
Jessen 4.4,12; Rhee 7.8,11.2; Arle 10.2,11.4; Kamm 17.6,11.8; Zinnet 22,12.3; Ulst 28,12.9; Tarvel 31.3,12.4
Vey 6.2,15.5; Olt 9.8,15.2; Quent 13.6,15.8; Ebner 17.2,16; Stell 22.7,16.2; Corm 28,16.3
'''

ROUTES = '''
Drevland1 - Aubry; Drevland2 - Jessen: grey; Drevland3 - Vey; Orvenia1 - Welm; Orvenia2 - Tolle: tunnel
Orvenia3 - Harn: tunnel grey; Ilmara1 - Ekker; Ilmara2 - Tarvel; Fennmark1 - Quent
Fennmark2 - Stell: tunnel; Fennmark3 - Corm: tunnel grey
Aubry - Nesk; Nesk - Welm; Welm - Brisk: double; Brisk - Tolle; Tolle - Harn: tunnel; Harn - Ekker
Aubry - Sull; Aubry - Lumbrey: grey; Lumbrey - Welm: double; Welm - Clave: grey; Brisk - Pirn
Tolle - Gaunt: tunnel; Harn - Yarl: tunnel; Ekker - Mossel; Ekker - Yarl: grey; Sull - Lumbrey
Lumbrey - Clave: double; Clave - Pirn: double; Pirn - Gaunt: tunnel double; Gaunt - Yarl: tunnel grey
Yarl - Mossel; Sull - Jessen; Lumbrey - Rhee: double; Clave - Arle; Pirn - Kamm; Gaunt - Zinnet: tunnel grey
Mossel - Tarvel; Jessen - Rhee: double; Rhee - Arle: grey; Kamm - Zinnet: tunnel; Zinnet - Ulst: tunnel double
Ulst - Tarvel: double; Yarl - Ulst; Jessen - Vey; Arle - Olt; Kamm - Quent: grey; Kamm - Ebner
Zinnet - Stell: tunnel; Ulst - Corm; Tarvel - Corm: grey; Vey - Olt: grey; Olt - Quent: double
Quent - Ebner; Ebner - Stell: tunnel grey; Stell - Corm: tunnel
'''

GEOGRAPHY = Geography(
    palette=dict(sea='#3C86A0', shallows='#86BFCB', land='#DFE5B8', shore='#97A878', forest='#BFD29E',
                 tree='#557F5C', desert='#E9E9DC', field='#E6DE9E', rock='#9DA3A6'),
    water=('12.8,10 14.6,8.8 16,10.6 15.4,12.8 13.4,14.2 12.2,13.4', '28.2,9.8 30,9.4 30.2,11 28.4,11.4',
           '-9,19 -4,17 -1.5,19 -4,22'),
    rivers=('19.5,9.8 17.5,9.8 15,10.6', '13,13.4 9,13.3 6.2,13.6 2,15.6 -3,18.6', '24.5,10.5 29,10.4',
            '29.6,10.2 33,10.6 38,12 44,10 54,12', '19,5.6 14.6,5.8 14.2,2 13.6,-4 15,-16'),
    ranges=('18,-15 21,-8 23.5,-1 23,6 24,11 24.5,18 26,27 31,35', '18.7,5.5 19.6,10 20.2,14 20.4,18', '26,2 28,6.4',
            '26,14.5 30,17.5'),
    forests=('2,2 11,1 11,6 3,10', '27,2 36,1 34,8 28,8', '4,16 17,17 15,22 2,22', '-10,0 -1,-1 -2,12 -10,12',
             '37,13 45,13 44,24 33,22'),
    fields=('3,7 16,3 17,8 11,10 11,16 4,15',),
    realms=(('#D98C6A', '-25,-17 3,-17 4.4,-1 2.6,2.6 2.4,8 2.6,12 2.8,15.6 5,18.6 5.6,23 2,35 -25,35'),
            ('#A08CC8', '3,-17 36,-17 32,-2 30,1.2 27.4,2.3 21,2.1 15,2.1 11,2.3 8.5,0.8 4.4,-1'),
            ('#E9B44C', '36,-17 60,-17 60,35 40,35 35,21 33.4,16.4 34,12 33.4,7 33.6,3 30,1.2 32,-2'),
            ('#6AA6C8', '5,18.6 10,18 15,18.4 20,18.2 26,18.4 29.5,17.4 33.4,16.4 35,21 40,35 2,35 5.6,23')),
    biomes=dict(Mountain='GrisvaldTunnel', Forest='GrisvaldForest', Grassland='GrisvaldMountain'),
    landmark='summit', is_inland=True)

CROSSING = ('Jessen', 'Rhee', 'Lumbrey', 'Welm', 'Clave', 'Pirn', 'Gaunt', 'Zinnet', 'Stell', 'Ulst', 'Tarvel')

# Locomotives pay only for tunnels here. With the usual fourteen of them, the Expert beat the Medium player in
# only 59% of the games (docs/content.md, "Balance").
FEW_LOCOMOTIVES = ['Rainbow#4'] + [f'{colour}#12' for colour in COLOURS]

BOARD = Board('Grisvald', CITIES, ROUTES, GEOGRAPHY, [
    Map('', ('LongestRoute', 'Tunnels', 'Countries'), [
        Tickets(9, 6, 17, among=CROSSING), Tickets(25, 6, 20),
        CountryTickets(('Lumbrey', 'Zinnet', 'Pirn', 'Fennmark', 'Drevland', 'Orvenia', 'Ilmara', 'Jessen', 'Ulst',
                        'Welm', 'Quent', 'Mossel'))])],
    dict(MaxPlayerCount=3, InitialCarriageCount=42, InitialTicketCount=4, HasLowDoubleRouteRule=True,
         TrainCardCounts=FEW_LOCOMOTIVES),
    countries=COUNTRIES, plain='Normal_NoLoco')
