#pragma once

#include "core/data/OrderedMap.h"
#include "multiplayer/records/PlayerIdType.h"

#include <optional>
#include <string>

namespace Corvanta {

/// The tickets whose pins each local seat has switched on, in the order in which it did.
struct AllLocalPlayerPinsSaveData {
    static constexpr std::string_view kJsonType = "Corvanta.AllLocalPlayerPinsSaveData, Corvanta";
    using Table = OrderedMap<PlayerIdType, std::vector<std::string>>;

    Table PlayerPins;
};
BOOST_DESCRIBE_STRUCT(AllLocalPlayerPinsSaveData, (), (PlayerPins))

/// Keeps that record for each game.
class MapPinDataManager {
public:
    static std::string GetSaveKeyForGame(const std::string& gameId) { return gameId + "_routeHighlights"; }

    void SaveHighlightDataForGame(const std::string& gameId, const AllLocalPlayerPinsSaveData::Table& pins);
    /// Absent if there is none. Throws if it cannot be read.
    std::optional<AllLocalPlayerPinsSaveData> GetSavedHighlightsForGame(const std::string& gameId) const;
    void DeleteHighlightDataForGame(const std::string& gameId);
};

} // namespace Corvanta
