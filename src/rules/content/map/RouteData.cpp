/*
 * Turns a board's route rows into the lookups that the rest of the class answers from: rows by id,
 * tracks, twins, cities and numbered graph nodes. `ProcessRouteData` builds them all in one go, in
 * passes that rely on each other, and the getters only read them. Rows are referred to by their
 * index in `m_RouteData`, so that order must not change once the lookups are built.
 */
#include "rules/content/map/RouteData.h"

#include "core/data/Lists.h"

#include <stdexcept>

namespace Corvanta {

// For "a_b|red" with the colours Red and Blue this gives "a_b|blue", and the reverse for the twin.
// The colours are put in lower case because the ids end in that form.
std::string RouteRawData::GetPairedRouteId() const {
    const size_t bar = RouteId.find('|');
    if (bar == RouteId.npos)
        throw std::logic_error("The route " + RouteId + " has no twin");
    const std::string colour1 = Strings::ToLower(Corvanta::ToString(TrackColour1));
    const std::string colour2 = Strings::ToLower(Corvanta::ToString(TrackColour2));
    return RouteId.substr(0, bar + 1) + (RouteId.substr(bar + 1) == colour1 ? colour2 : colour1);
}

// Starts from an empty object, so nothing of a board loaded before remains.
void RouteData::ProcessRouteData(const Rows<RouteRawData>& rows) {
    *this = {};
    for (const auto& row : rows) {
        // A repeated route id replaces the earlier row in its old place, which keeps the indices
        // dense and the first position valid.
        const auto [entry, isNew] = m_RowById.try_emplace(row->RouteId, m_RouteData.size());
        (isNew ? m_RouteData.emplace_back() : m_RouteData[entry->second]) = row;
        AddCity(row->CityId1);
        AddCity(row->CityId2);
    }

    // Needs the finished id index, since a row's twin may come later in the table.
    for (size_t index = 0; index < m_RouteData.size(); ++index) {
        const RouteRawData& row = *m_RouteData[index];
        m_Tracks.push_back({{row.RouteId, RouteTrackType::Track1}, index});
        // A paired row also names two colours, but its second track is the twin's first; adding it
        // here would count that track twice.
        if (row.HasSecondTrack() && !row.IsPairedRoute())
            m_Tracks.push_back({{row.RouteId, RouteTrackType::Track2}, index});
        const auto twin = row.IsPairedRoute() ? FindRouteIndex(row.GetPairedRouteId()) : std::nullopt;
        m_TwinRows.push_back(twin.value_or(index));
        const auto numberOf = [&](const std::string& cityId) {
            std::string node = GetGraphNodeName(cityId);
            // The number is the count of names before this one is added, so it is also the name's
            // position in `m_NodeNames`.
            const auto [entry, isNew] = m_NodeByName.try_emplace(node, Count(m_NodeNames));
            if (isNew)
                m_NodeNames.push_back(std::move(node));
            return entry->second;
        };
        m_RowNodeIndices.push_back({numberOf(row.CityId1), numberOf(row.CityId2)});
    }
    // Lets `FindCityNode` answer for a table's own id without sanitising it. Node names are cut at
    // "|", so an id with such a suffix gets no entry.
    for (const std::string& cityId : m_CityIds)
        if (const auto entry = m_NodeByName.find(GetSanitisedNodeName(cityId)); entry != m_NodeByName.end())
            m_NodeByCityId.emplace(cityId, entry->second);

    // Unlike `m_Tracks`, these lists give both tracks for every row with a second colour, paired
    // rows included.
    for (const auto& row : m_RouteData) {
        const auto addTracksAt = [&](const std::string& cityId) {
            auto& routes = m_RoutesByCity[cityId];
            routes.push_back({row->RouteId, RouteTrackType::Track1});
            if (row->HasSecondTrack())
                routes.push_back({row->RouteId, RouteTrackType::Track2});
        };
        addTracksAt(row->CityId1);
        // A route from a city to itself would otherwise be listed twice there.
        if (row->CityId2 != row->CityId1)
            addTracksAt(row->CityId2);
    }
}

void RouteData::AddCity(const std::string& cityId) {
    // The empty list made here also marks the city as valid for `IsCityIdValid`. Ids are kept in
    // order of first appearance.
    if (m_RoutesByCity.try_emplace(cityId).second)
        m_CityIds.push_back(cityId);
    // If two ids sanitise to the same name, the one added last is returned by `GetFullNodeName`.
    m_SanitisedNodeLookup[GetSanitisedNodeName(cityId)] = cityId;
}

size_t RouteData::GetRouteIndex(std::string_view routeId) const {
    if (const auto index = FindRouteIndex(routeId))
        return *index;
    throw std::out_of_range(fmt::format("There is no route {0}", routeId));
}

std::optional<size_t> RouteData::FindRouteIndex(std::string_view routeId) const {
    const auto entry = m_RowById.find(routeId);
    return entry == m_RowById.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<size_t> RouteData::GetTwinRowIndex(size_t rowIndex) const {
    const size_t twin = m_TwinRows.at(rowIndex);
    return twin == rowIndex ? std::nullopt : std::optional(twin);
}

const RouteRawData& RouteData::GetRouteRawData(std::string_view routeId) const {
    return *m_RouteData[GetRouteIndex(routeId)];
}

// The nodes may come in either order: "b" and "a" look for "a_b". Without an exact match the first
// row in table order whose id starts so is given, such as "a_b|red"; its partner is found through
// `GetTwinRowIndex`. If neither exists, the final lookup throws.
const RouteRawData& RouteData::GetRouteRawData(std::string_view nodeA, std::string_view nodeB) const {
    // Ordered by bytes, not by the language's collation: they agree on names of plain letters and digits,
    // which is what the route tables hold, and the ids the tables were written with are ordered so.
    const auto [first, second] = std::minmax(nodeA, nodeB);
    const std::string routeId = std::string(first).append("_").append(second);

    // The rows of a paired double route have a colour after the id.
    if (!IsRouteIdValid(routeId))
        for (const auto& row : m_RouteData)
            if (row->RouteId.starts_with(routeId))
                return *row;
    return GetRouteRawData(routeId);
}

TrainColourType RouteData::GetRouteColour(const Route& route) const {
    return GetRouteRawData(route.RouteId).GetTrackColour(route.Track);
}

std::vector<Route> RouteData::GetAllRoutesIntoCity(std::string_view cityId) const {
    const auto entry = m_RoutesByCity.find(cityId);
    return entry == m_RoutesByCity.end() ? std::vector<Route>() : entry->second;
}

std::optional<int> RouteData::FindCityNode(std::string_view cityId) const {
    if (const auto entry = m_NodeByCityId.find(cityId); entry != m_NodeByCityId.end())
        return entry->second;
    const auto entry = m_NodeByName.find(GetSanitisedNodeName(cityId));
    return entry == m_NodeByName.end() ? std::nullopt : std::optional(entry->second);
}

std::string RouteData::GetSanitisedNodeName(std::string_view name) {
    std::string sanitised;
    sanitised.reserve(name.size());
    AppendSanitisedNodeName(sanitised, name);
    return sanitised;
}

// Written in place, since the path searches sanitise every name that they are asked about.
void RouteData::AppendSanitisedNodeName(std::string& sanitised, std::string_view name) {
    // Makes room for the longest possible result, then cuts off what the skipped letters left
    // over: "St. Ives" takes 8 places and ends as "stives" with 6. Text already in the buffer
    // stays in front.
    const size_t start = sanitised.size();
    sanitised.resize(start + name.size());
    char* end = sanitised.data() + start;
    for (const char letter : name)
        if (letter != ' ' && letter != '.')
            *end++ = letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
    sanitised.resize(size_t(end - sanitised.data()));
}

std::string RouteData::GetGraphNodeName(std::string_view name) {
    std::string node = GetSanitisedNodeName(name);
    // "quill|red" becomes "quill", so both rows of a pair meet at one node. A leading bar is left
    // alone, as cutting there would leave an empty name.
    if (const size_t bar = node.find('|'); bar != 0 && bar != node.npos)
        node.resize(bar);
    return node;
}

std::string RouteData::GetFullNodeName(std::string_view sanitisedName) const {
    const auto entry = m_SanitisedNodeLookup.find(sanitisedName);
    return entry == m_SanitisedNodeLookup.end() ? "" : entry->second;
}

} // namespace Corvanta
