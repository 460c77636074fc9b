#pragma once

#include "rules/content/authoring/GeneratorAttributes.h"

// Tables that only content authors use: the game loads neither.

namespace Corvanta {

struct AgeRating {
    std::string Country, CountryCode, RatingsBoard, Rating, IARC;
    int MinimumAge = 0;
};

/// The column of every term's key. No constants are generated from it: more keys are named in the
/// screens' templates than in the code, and no C++ constant reaches them; a key that no term has is recorded
/// as a mistake wherever it is named, which fails every whole-application test that shows it. One check
/// serves the templates and the code alike, and a key stays the text that a translator searches for.
struct LocalizationKeys {
    std::string Keys;

    /// How the keys are named as constants.
    static VLW::DataImport::CreateLocalizationKeyConstantsAttribute Constants() {
        return {{{}, "Corvanta.LocKeys", ""}, " -", " -"};
    }
};

} // namespace Corvanta
