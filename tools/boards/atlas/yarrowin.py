"""Yarrowin: a frozen land of sounds and skerries, with one fast line along its middle."""
from model import COLOURS, Board, Geography, Map, Tickets

CITIES = '''
Korrowby 2,19.6; Aldwick 0.8,15.8; Arlow 5.5,17; Kraysand 0.5,11; Belcarrow 1.5,5.8; Stanemoor 3.6,9.6
Kestrane 4.6,13; Ossery 8.5,8; Anvermoor 4.8,2; Trennick 9.6,3.5; Lornhame 14,0.8; Mor En Rath 19.8,1.2
Nethwick 25,0.8; Trowmere 29.3,2.2; Hollowcape 33.8,0.4; Orrindel 9,12.5; Gorsefell 10,17; Karnwick 13.8,14.8
Stonhaven 13.3,10.4; Otterlund 13.3,6; Sunderve 17.3,8.6; Umberle 21.2,7.2; Bodrith 24.8,5.3; Kilvarn 18,4.7
Norlade 13.8,19.5; Helmsgarth 18.8,14; Talmouth 19,19.2; Tulwick 22.8,16.2; Varrow 22.8,11.8
Tamsley 26,13.8; Larkmere 26.5,19.2; Imberly 31.3,18; Lindrow 35.2,14; Kaldern 30.8,13.2; Oxmere 27.3,9.8
Kulverne 31.6,9.6; Torbrek 28.8,6.2; Rovenna 32.6,6.2; Murrowgate 35.8,5
'''

ROUTES = '''
Korrowby - Aldwick; Korrowby - Arlow: double; Aldwick - Arlow: grey; Aldwick - Kraysand: ferry1
Arlow - Kestrane: ferry1 grey; Arlow - Gorsefell: ferry1 double; Kraysand - Kestrane; Kraysand - Stanemoor: grey
Kraysand - Belcarrow: ferry1 bend16; Belcarrow - Ossery: tunnel double; Belcarrow - Anvermoor: ferry1
Stanemoor - Ossery: tunnel; Kestrane - Orrindel; Ossery - Orrindel: double; Ossery - Trennick: tunnel
Anvermoor - Trennick: tunnel grey; Trennick - Lornhame; Trennick - Otterlund: tunnel; Ossery - Stonhaven: double
Lornhame - Mor En Rath: ferry1 bend16; Mor En Rath - Nethwick: ferry1 grey bend16; Nethwick - Trowmere
Trowmere - Hollowcape: ferry1; Mor En Rath - Kilvarn: tunnel; Nethwick - Bodrith: tunnel
Trowmere - Torbrek: grey; Orrindel - Stonhaven; Orrindel - Gorsefell; Gorsefell - Karnwick: double
Gorsefell - Norlade: grey; Karnwick - Norlade; Karnwick - Stonhaven: double; Stonhaven - Otterlund: grey
Stonhaven - Sunderve: double; Sunderve - Umberle: double; Umberle - Bodrith: double; Otterlund - Kilvarn
Kilvarn - Umberle: grey; Stonhaven - Helmsgarth: ferry2 double; Norlade - Talmouth: ferry1 grey
Talmouth - Helmsgarth: ferry1; Helmsgarth - Varrow; Helmsgarth - Tulwick: double; Tulwick - Tamsley
Tulwick - Larkmere; Varrow - Tamsley: grey; Varrow - Oxmere; Varrow - Umberle: ferry1 grey
Tamsley - Kaldern; Larkmere - Imberly; Imberly - Kaldern: grey; Imberly - Lindrow; Kaldern - Lindrow
Kaldern - Kulverne; Oxmere - Kulverne: grey; Oxmere - Torbrek; Bodrith - Torbrek: double; Torbrek - Rovenna
Kulverne - Rovenna; Rovenna - Murrowgate: grey; Hollowcape - Murrowgate: ferry1 bend26
Lindrow - Murrowgate: 8 barter grey bend-14
'''

GEOGRAPHY = Geography(
    palette=dict(sea='#27405F', shallows='#6C94B4', land='#D8E2E8', shore='#93A7BA', forest='#B9CECA',
                 tree='#4F7A7A', desert='#ECF1F6', field='#D5DCE4', rock='#98A6BC'),
    land=('-0.8,10.5 2,8.6 3.2,7.8 0.4,6.2 1.5,4.6 5.5,5.2 3.6,2 5,0.3 9,1.4 11,0 14.5,-0.8 15.4,1.8 17,3 '
          '19,0.2 21,0.4 22,3 23.8,0 27,-0.6 30,1 31,3.2 34,3.2 37,3.8 42,2 50,-2 60,0 60,30 44,27 36,21.5 '
          '31,20 27,21 24,20 22,17.6 18,15.2 17.8,13 21,11 24.5,10.2 26.3,8.5 25,7.2 22,8.4 18.5,10 15,11.2 '
          '15.6,15 15.4,18 14.8,20.8 11.5,20.4 8.8,18 7.8,14.6 4,14 1,12.8',
          '-0.8,15.4 2,15 6,16 6.6,18 4,20.6 0.5,21 -0.2,18.5', '17.8,18.6 20,18.2 21,20.2 18.2,20.8',
          '32.4,0 33.5,-2 36,-1.6 34.6,1.2', '-6,3 -3.5,1.6 -2.6,4 -5,5.5', '6,-4 10,-4.5 9,-2.6'),
    water=('27.5,15.4 29.6,15 29.8,17 27,17.8 26,16.6', '28.4,11.2 30.2,10.6 29.6,12 28,12.6'),
    rivers=('11,5.5 11,8 11.3,13 12.2,16.5 16,17.2', '37,10 33.5,11.5 32.8,15.5 29,16.3'),
    ranges=('3.5,7.5 7,6 9.5,5 13,3.5 19,3 24,3.2 27,3.5', '38,7 40,13 38,18'),
    forests=('20,13 26,10 36,8 45,12 42,24 25,20', '9,13 15,12 15,20 10,18'),
    deserts=('12,0 30,-1 37,-2 44,6 30,7 15,5',),
    biomes=dict(Coast='Aurora', Mountain='SnowyMountain', Desert='Aurora', Grassland='SnowyGrassland'),
    landmark='snowflake', is_frozen=True)

# Computer players that hold a pair of these numbered tickets hurry to take the middle line.
MIDDLE_LINE = Tickets(8, 12, 24, via=('Stonhaven', 'Sunderve', 'Umberle'), numbers=(20, 22, 24, 25, 26, 36, 39, 40))

# Locomotives pay only for ferries and tunnels here. With the usual fourteen of them, a Medium player beat an
# Easy one in only half the games (docs/content.md, "Balance").
LOCOMOTIVE_HEAVY_DECK = ['Rainbow#36'] + [f'{colour}#12' for colour in COLOURS]

BOARD = Board('Yarrowin', CITIES, ROUTES, GEOGRAPHY,
              [Map('', ('Globetrotter', 'Tunnels', 'Ferries'), [MIDDLE_LINE, Tickets(36, 5, 20)])],
              dict(MaxPlayerCount=4, InitialCarriageCount=44, InitialTicketCount=4, GlobetrotterBonus=12,
                   HasLowDoubleRouteRule=True, TrainCardCounts=LOCOMOTIVE_HEAVY_DECK),
              plain='Normal_NoLoco', ferry='FerrySub3ForLoco')
