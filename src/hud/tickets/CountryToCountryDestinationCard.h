#pragma once

#include "hud/tickets/CountryDestinationCard.h"

namespace Corvanta {

struct DestinationCardCountry {
    std::string Country;
    float ArrowRotation = 0; ///< Of the arrows, when they start from this country.

    void ReadFields(const Fields& fields);
};

/// A ticket from one of four countries, listed clockwise, to any of the other three.
class CountryToCountryDestinationCard : public CountryDestinationCard {
public:
    void ShowArrowForCountry(const std::string& country, int delay) override;
    void SetArrowRotation(const std::string& startingCountry);
    /// The trigger of the arrow that points from the starting country to this one.
    std::string GetArrowForCountry(const std::string& country) const;

protected:
    void ReadFields(const Fields& fields) override;
    void SetTypedData() override;

private:
    std::vector<DestinationCardCountry> m_Countries;
};

} // namespace Corvanta
