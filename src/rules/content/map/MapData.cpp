/*
 * Keeps the maps by id and derives names and starting decks from their rows. Lookups go through
 * `GetMapData`, which logs an unknown id; the name getters then fall back, while the deck getters
 * throw.
 */
#include "rules/content/map/MapData.h"

#include "app/logging/M.h"
#include "core/Texts.h"
#include "core/data/Lists.h"

namespace Corvanta {
namespace {

using DeckItem = std::pair<TrainColourType, int>;

int IntOrZero(std::string_view text) {
    return Strings::TryParseInt(text).value_or(0);
}

DeckItem StandardDeckItem(TrainColourType colour) {
    constexpr int kLocomotives = 14, kCardsOfAColour = 12;
    return {colour, colour == TrainColourType::Rainbow ? kLocomotives : kCardsOfAColour};
}

// "Red#12" gives 12 cards of Red. Only a missing "#" throws: an unknown colour becomes
// `Uninitialised`, and an unreadable count becomes 0.
DeckItem ParseDeckItem(const std::string& item) {
    const auto parts = Strings::Split(item, "#");
    if (parts.size() < 2)
        throw std::invalid_argument("An item of TrainCardCounts has no \"#\": " + item);
    const auto colour = TryParseEnum<TrainColourType>(Strings::Trim(parts[0]));
    return {colour.value_or(TrainColourType::Uninitialised), IntOrZero(parts[1])};
}

} // namespace

// "4,x,10" gives 4, 0, 10: a bad part keeps its place, so the numbers after it do not shift.
std::vector<int> MapRawData::ParsePoints(std::string_view text) {
    return Transform(Strings::Split(text, ","), IntOrZero);
}

// Adds to the maps already held instead of clearing them; a row with a known id replaces the
// earlier one.
void MapData::ProcessMapData(const Rows<MapRawData>& rows) {
    for (const auto& row : rows)
        m_rawData[row->UniqueId] = row;
}

const MapRawData* MapData::GetMapData(std::string_view mapId) const {
    if (const auto* row = m_rawData.Find(mapId))
        return row->get();
    M::LogErrorF("MapData", "No map data found with id: {0}", mapId);
    return nullptr;
}

std::string MapData::GetDisplayName(std::string_view mapId) const {
    const MapRawData* map = GetMapData(mapId);
    return map ? Texts::Translate(map->DisplayNameLocKey) : std::string(mapId);
}

std::string MapData::GetDisplayLocKey(std::string_view mapId) const {
    const MapRawData* map = GetMapData(mapId);
    return map ? map->DisplayNameLocKey : std::string(mapId);
}

// A map's own list replaces the standard deck entirely, so a colour that it leaves out is not in
// the deck.
std::vector<DeckItem> MapData::GetInitialDeckForMap(std::string_view mapId) const {
    const MapRawData* map = GetMapData(mapId);
    if (!map)
        throw std::out_of_range(fmt::format("There is no map {0}", mapId));
    if (map->TrainCardCounts.empty())
        return Transform(EnumValues<TrainColourType>(), StandardDeckItem);
    return Transform(map->TrainCardCounts, ParseDeckItem);
}

// Follows the deck's order and ignores the counts, so a colour listed with 0 cards is still
// included.
std::vector<TrainColourType> MapData::GetColoursSupportedByMap(std::string_view mapId) const {
    return Transform(GetInitialDeckForMap(mapId), &DeckItem::first);
}

} // namespace Corvanta
