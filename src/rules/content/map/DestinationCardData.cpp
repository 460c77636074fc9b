/*
 * Holds a map's tickets in table order, with an index by id beside them, and answers which cities
 * or countries a ticket links.
 */
#include "rules/content/map/DestinationCardData.h"

#include "core/data/Lists.h"
#include "core/data/Strings.h"

namespace Corvanta {

std::vector<std::string> DestinationCardRawData::Countries() const {
    return Strings::Split(CityId2, "|");
}

// With `CityId2` as "A|B", a country ticket links to "A" and to "B"; other tickets compare the
// whole text.
bool DestinationCardRawData::LinksToCity(std::string_view cityId) const {
    return CityId1 == cityId || (ConnectsToCountries() ? Contains(Countries(), cityId) : CityId2 == cityId);
}

std::string DestinationCardRawData::ToString() const {
    return fmt::format("{0}-{1}-{2}", CityId1, CityId2, Points());
}

void DestinationCardData::ProcessDestinationData(Rows<DestinationCardRawData> rows) {
    m_DestinationCardData = std::move(rows);
    m_RowById.clear();
    // The index points into the rows held above, so both must be replaced together. For a repeated
    // id the first row is found.
    for (const auto& row : m_DestinationCardData)
        m_RowById.try_emplace(row->UniqueId, row.get());
}

const DestinationCardRawData*
DestinationCardData::GetDestinationCardRawData(std::string_view ticketId) const {
    const auto entry = m_RowById.find(ticketId);
    return entry == m_RowById.end() ? nullptr : entry->second;
}

} // namespace Corvanta
