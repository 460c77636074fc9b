/*
 * Stores the shared rules as text by key and converts a value each time it is read. A repeated key
 * therefore fails on loading, but a missing or malformed number fails only when something asks for
 * it.
 */
#include "rules/content/map/GameRulesData.h"

#include "core/data/Strings.h"
#include "rules/content/map/MapData.h"

namespace Corvanta {

void GameRulesData::ProcessGameRulesRawData(const Rows<GameRulesRawData>& rows) {
    m_RawData.clear();
    for (const auto& row : rows) {
        if (m_RawData.contains(row->Key))
            throw std::invalid_argument("The game rule " + row->Key + " is given twice");
        m_RawData[row->Key] = row->Value;
    }
}

// The type picks the parser at compile time. A string is taken as it stands, so the check for a
// failed parse can only throw for numbers.
template <typename T>
T GameRulesData::GetValue(std::string_view key) const {
    const std::string* text = m_RawData.Find(key);
    if (!text)
        throw std::out_of_range(fmt::format("There is no game rule {0}", key));

    std::optional<T> value;
    if constexpr (std::is_integral_v<T>)
        value = Strings::TryParseInt(*text);
    else if constexpr (std::is_floating_point_v<T>)
        value = Strings::TryParseDouble(*text);
    else
        value = *text;
    if (!value)
        throw std::invalid_argument(fmt::format("The game rule {0} is not a number: {1}", key, *text));
    return *value;
}

// The template's body is in this file alone, so other files can link only to the types
// instantiated here; a further type needs its own line.
template int GameRulesData::GetValue(std::string_view) const;
template float GameRulesData::GetValue(std::string_view) const;
template std::string GameRulesData::GetValue(std::string_view) const;

int GameRulesData::EndGameCarriages() const {
    return GetValue<int>(END_GAME_CARRIAGES_KEY);
}

int GameRulesData::UnusedStationPoints() const {
    return GetValue<int>(UNUSED_STATION_POINTS_KEY);
}

// Each length has a rule of its own: 6 reads "RouteScore_6", and a length without one throws.
int GameRulesData::GetRouteScore(int routeLength) const {
    return GetValue<int>(fmt::format("RouteScore_{0}", routeLength));
}

int GameRulesData::GetDoubleRouteLimitForMap(const MapRawData& map) const {
    return GetValue<int>(map.HasLowDoubleRouteRule ? LOW_DOUBLE_ROUTE_PLAYER_LIMIT_KEY
                                                   : DOUBLE_ROUTE_PLAYER_LIMIT_KEY);
}

} // namespace Corvanta
