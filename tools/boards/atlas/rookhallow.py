"""Rookhallow: a harbour town on both banks of a river, for a short game."""
from model import COLOURS, Board, Geography, Map, Tickets

CITIES = '''
High Cairns 2,1.3; Observatory 8.3,0.6; Rookery 5.8,5.6; Tallowby Rise 2.4,10.2; Elm Park 11.3,5; Bellgate 15.3,1
Guildhall 17,6; Pier Nine 22,3; Old Mint 7.6,10.4; The Lanterns 13,10; Amberlane Span 18.6,12.6
Duskmere 3.2,16.8; Foxglove 9.4,18.8; Tanneries 14.4,16.6; Kiln Yard 20.6,19; Merchant Row 24,14.4
Saltwharf Quay 28,10.4; Ropewalk 28.6,17.8; Cinder End 34,14.4; Quarrow Rock 29,2.8; Gull Light 35,8
'''

ROUTES = '''
High Cairns - Observatory: 3; High Cairns - Rookery: 2 double; Observatory - Elm Park: 2
Observatory - Bellgate: 3 grey; Rookery - Elm Park: 3 double; Rookery - Tallowby Rise: 3
Rookery - Old Mint: 2 grey; Tallowby Rise - Old Mint: 2; High Cairns - Tallowby Rise: 5 bend-14
Elm Park - Bellgate: 2; Elm Park - Guildhall: 2; Elm Park - The Lanterns: 2 grey; Bellgate - Pier Nine: 3
Bellgate - Guildhall: 2 grey; Guildhall - Pier Nine: 3 double; Guildhall - The Lanterns: 2
Old Mint - The Lanterns: 2 double; The Lanterns - Amberlane Span: 3 double; Tallowby Rise - Duskmere: 4
Old Mint - Foxglove: 5 grey; Duskmere - Foxglove: 3; Foxglove - Tanneries: 2 double
Tanneries - Amberlane Span: 2; Tanneries - Kiln Yard: 3; Amberlane Span - Merchant Row: 2 double
Kiln Yard - Merchant Row: 2 grey; Kiln Yard - Ropewalk: 4; Merchant Row - Saltwharf Quay: 2 double
Merchant Row - Ropewalk: 2; Ropewalk - Cinder End: 3; Saltwharf Quay - Cinder End: 4 grey
Cinder End - Gull Light: 3; Pier Nine - Quarrow Rock: 3 ferry1; Quarrow Rock - Saltwharf Quay: 4 grey ferry1
Quarrow Rock - Gull Light: 4 ferry1 bend16
'''

GEOGRAPHY = Geography(
    palette=dict(sea='#35687A', shallows='#74A5AC', land='#F1E6D0', shore='#9C8C7C', forest='#C4D3A2',
                 tree='#70996A', desert='#E2CBB4', field='#D9B9A3', rock='#B7A79A'),
    water=('21,-32 22,-4 23.6,1 23.4,4.4 20.6,7 18,8.6 15.6,11.4 12,12.8 7,13 2,12.6 -5,13.6 -14,11 -40,12 '
           '-40,14.4 -14,13.4 -5,15.8 2,14.6 7,15 12.6,14.8 16.6,13 19,10.6 23,10.2 27,9 30.5,10.2 33.4,9.6 '
           '34,6.6 36.4,6.4 37.4,11 42,13 50,12 76,16 76,-32',),
    land=('27.4,2.4 29,0.8 31,1.6 30.6,3.8 28.4,4.4',),
    forests=('7,2 12.5,1.6 14.5,5 12,8.5 8,7.5', '-2,17 6,16 7,21 1,22', '-3,-1 3,-2 3,3 -2,5',
             '31,19 37,17 38,22 32,23', '27,0 32,0 32,5 27,5'),
    tree='oak', landmark='tower',
    biomes=dict(Coast='Rookhallow', Forest='Rookhallow', Grassland='Rookhallow'),
    is_town=True, is_inland=True)

BOARD = Board('Rookhallow', CITIES, ROUTES, GEOGRAPHY,
              [Map('', ('Souvenirs', 'Ferries'), [Tickets(26, 4, 13)])],
              dict(MaxPlayerCount=4, InitialCarriageCount=26, InitialTrainCardCount=3, InitialTicketCount=3,
                   RequiredInitialTicketCount=1, DrawnTicketCount=3, HasLowDoubleRouteRule=True,
                   SouvenirPoints='0,4,8,13,19,26,34,43', TrainCardCounts=['Rainbow#14'] + [
                       f'{colour}#8' for colour in COLOURS]),
              slot=1.63)
