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
        m_BindingManager->GetObject("ArrowsParent").SetLocalRotation(entry->ArrowRotation);
    else
        Log::Error("no destination country found for " + startingCountry);
}

void CountryToCountryDestinationCard::ShowArrowForCountry(const std::string& country, int delay) {
    if (!country.empty())
        TriggerAfter(delay, GetArrowForCountry(country));
}

std::string CountryToCountryDestinationCard::GetArrowForCountry(const std::string& country) const {
    constexpr std::array kArrowByStepsClockwise{"CenterArrow", "LeftArrow", "CenterArrow", "RightArrow"};

    const auto names = Transform(m_Countries, &DestinationCardCountry::Country);
    const int start = IndexOf(names, m_CardData->CityId1), connected = IndexOf(names, country);
    if (start == connected)
        Log::Error(fmt::format(
            "Unexpected difference between starting and connected country index - {0}: {1}, {2}: {3}",
            m_CardData->CityId1, start, country, connected));
    const int ring = Count(kArrowByStepsClockwise);
    return kArrowByStepsClockwise.at((connected - start + ring) % ring);
}

} // namespace Corvanta
