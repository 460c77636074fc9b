#pragma once

#include "rules/content/authoring/GeneratorAttributes.h"

// Tables that only content authors use: the game loads neither.

namespace Corvanta {

struct AgeRating {
    std::string Country, CountryCode, RatingsBoard, Rating, IARC;
    int MinimumAge = 0;
};

struct LocalizationKeys {
    std::string Keys;

    /// How the keys are named as constants.
    static VLW::DataImport::CreateLocalizationKeyConstantsAttribute Constants() {
        return {{{}, "Corvanta.LocKeys", ""}, " -", " -"};
    }
};

} // namespace Corvanta
