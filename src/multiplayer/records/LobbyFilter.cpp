/*
 * Turns typed lists of maps, speeds, player counts and versions into JSON values and passes them
 * to one common method, which returns the filter itself so that calls can be chained.
 */
#include "multiplayer/records/LobbyFilter.h"

#include "core/data/Json.h"
#include "core/data/Lists.h"

namespace Corvanta {
namespace {

std::vector<Json::Value> ToValues(const auto& items) {
    return Transform(items, [](const auto& item) { return Json::ToValue(item); });
}

} // namespace

LobbyFilter& LobbyFilter::AddCustomFilter(std::string member, std::vector<Json::Value> allowed) {
    // An empty list adds no entry, so the member stays unrestricted and can still be filtered
    // later without counting as a duplicate.
    if (!allowed.empty())
        Values.Add(std::move(member), std::move(allowed));
    return *this;
}

LobbyFilter& LobbyFilter::AddMapFilter(const std::vector<std::string>& mapIds) {
    return AddCustomFilter("MapName", ToValues(mapIds));
}

LobbyFilter& LobbyFilter::AddGameSpeedFilter(const std::vector<GameSpeed>& speeds) {
    return AddCustomFilter("TimerMode", ToValues(speeds));
}

LobbyFilter& LobbyFilter::AddPlayerCountFilter(const std::vector<int>& counts) {
    return AddCustomFilter("NumberOfPlayers", ToValues(counts));
}

LobbyFilter& LobbyFilter::AddVersionFilter(const std::vector<int>& versions) {
    return AddCustomFilter("MultiplayerVersion", ToValues(versions));
}

} // namespace Corvanta
