"""The rows of the map, route and ticket tables, and the maps' names."""
from model import sanitise

USUAL_RULES = dict(
    HasLowDoubleRouteRule=False, InitialTrainCardCount=4, InitialTicketCount=3, RequiredInitialTicketCount=2,
    DrawnTicketCount=3, LongRouteTicketCount=0, LongRouteTicketLimit=0, InitialCarriageCount=45,
    MaxPlayerCount=5, GlobetrotterBonus=0, MandalaBonusses='', SouvenirPoints='', LongestRouteBonus=10,
    ExplorerBonus=0, TormunNodes=[], TrainCardCounts=[])


def map_row(board, game_map):
    map_id = board.map_id(game_map)
    return dict(
        UniqueId=map_id, BaseMapId=board.name, ThemeId='Classic', TrainCardThemeId='Classic',
        MusicId=f'Music_{board.name}', DisplayNameLocKey=f'Content/Text/Map_{map_id}',
        SubtitleLocKey=f'Content/Text/Map_{map_id}_Subtitle', AssetName=f'MapSelect_{board.name}_2x',
        BaseMapImage=f'MapSelect_{board.name}_2x', MapIcon=f'MapIcon_{board.name}',
        ExpansionImage=f'Expansion_{game_map.variant}' if game_map.variant else '',
        FeaturesUI=game_map.features, DestinationCardAssetName=f'TicketMap_{board.name}',
        **(USUAL_RULES | board.rules | game_map.rules))


def map_terms(board, game_map):
    row = map_row(board, game_map)
    return {row['DisplayNameLocKey']: f'{board.name}: {game_map.variant}' if game_map.variant else board.name,
            row['SubtitleLocKey']: game_map.variant or board.name}


def route_row(board, route):
    first, second = sorted((route.a, route.b), key=sanitise)
    kinds = ['Country' if board.is_border(city) else 'Normal' for city in (first, second)]
    return dict(
        UniqueId=route.id, RouteId=route.id, CityId1=first, CityId2=second, City1Type=kinds[0],
        City2Type=kinds[1], TrackColour1=route.colours[0],
        TrackColour2=route.colours[1] if route.double else 'Uninitialised', TrackLength=route.length,
        TrackType=route.kind, LocoCount=route.locomotives, ExtraTrainCost1=route.extra_trains,
        ExtraTrainCost2=route.extra_trains if route.double else 0)
