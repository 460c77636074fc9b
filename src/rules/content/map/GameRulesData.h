#pragma once

#include "core/data/OrderedMap.h"
#include "rules/content/store/Metadata.h"

#include <string_view>

namespace Corvanta {

struct MapRawData;

struct GameRulesRawData : Metadata {
    std::string Key, Value;
};
BOOST_DESCRIBE_STRUCT(GameRulesRawData, (Metadata), (Key, Value))

/// The numbers that all maps share. A repeated, missing or malformed one throws.
class GameRulesData {
public:
    static constexpr int RQX_INITIAL_SOUVENIR_COUNT = 5;
    static constexpr int RQX_MAX_SOUVENIR_COUNT = 7;
    static constexpr std::string_view END_GAME_CARRIAGES_KEY = "EndGameCarriages";
    static constexpr std::string_view UNUSED_STATION_POINTS_KEY = "UnusedStationPoints";
    static constexpr std::string_view DOUBLE_ROUTE_PLAYER_LIMIT_KEY = "DoubleRoutePlayerLimit";
    static constexpr std::string_view LOW_DOUBLE_ROUTE_PLAYER_LIMIT_KEY = "LowDoubleRoutePlayerLimit";

    void ProcessGameRulesRawData(const Rows<GameRulesRawData>& rows);

    /// `T` is `int`, `float` or `std::string`.
    template <typename T>
    T GetValue(std::string_view key) const;

    int EndGameCarriages() const;
    int UnusedStationPoints() const;
    int GetRouteScore(int routeLength) const;

    /// Up to this many players, only one track of a double route may be used.
    int GetDoubleRouteLimitForMap(const MapRawData& map) const;

private:
    OrderedMap<std::string, std::string> m_RawData;
};

} // namespace Corvanta
