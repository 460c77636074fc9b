#include "hud/tickets/CountryToCountryDestinationCard.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "engine/scene/Fields.h"
#include "rules/content/map/DestinationCardData.h"

namespace Corvanta {

CORVANTA_COMPONENT(CountryToCountryDestinationCard)

void DestinationCardCountry::ReadFields(const Fields& fields) {
    fields.Require("country", Country);
    fields.Require("arrowRotation", ArrowRotation);
}

void CountryToCountryDestinationCard::ReadFields(const Fields& fields) {
    CountryDestinationCard::ReadFields(fields);
    fields.Require("countries", m_Countries);
}

void CountryToCountryDestinationCard::SetTypedData() {
    SetCountryData();
    for (const auto& entry : m_Countries)
        Show("StartingCountry" + entry.Country, entry.Country == m_CardData->CityId1);
    SetArrowRotation(m_CardData->CityId1);
}

void CountryToCountryDestinationCard::SetArrowRotation(const std::string& startingCountry) {
    if (const auto* entry =
            FindIf(m_Countries, [&](const auto& each) { return each.Country == startingCountry; }))
        // Relative to the card, so that the arrows keep pointing at their countries on a card shown tilted.
        m_BindingManager->GetObject("ArrowsParent").SetLocalRotation(entry->ArrowRotation);
    else
        Log::Error("no destination country found for " + startingCountry);
}

void CountryToCountryDestinationCard::ShowArrowForCountry(const std::string& country, int delay) {
    if (!country.empty())
        TriggerAfter(delay, GetArrowForCountry(country));
}

std::string CountryToCountryDestinationCard::GetArrowForCountry(const std::string& country) const {
    int start = 0, connected = 0;
    for (int i = 0; i < Count(m_Countries); ++i)
        if (m_Countries[i].Country == m_CardData->CityId1)
            start = i;
    for (int i = 0; i < Count(m_Countries); ++i)
        if (i != start && m_Countries[i].Country == country)
            connected = i;

    // Around the ring the country after the start is on the left and the one before it on the right,
    // however many the card lists.
    const int steps = start - connected;
    if (steps >= 3 || steps == -1)
        return "LeftArrow";
    if (steps <= -3 || steps == 1)
        return "RightArrow";
    if (steps == 0)
        Log::Error(fmt::format(
            "Unexpected difference between starting and connected country index - {0}: {1}, {2}: {3}",
            m_CardData->CityId1, start, country, connected));
    return "CenterArrow";
}

} // namespace Corvanta
