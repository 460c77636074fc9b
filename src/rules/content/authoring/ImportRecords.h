#pragma once

#include "rules/content/authoring/GeneratorAttributes.h"

// Tables that only content authors use: the game loads neither.

namespace Corvanta {

struct AgeRating {
    std::string Country, CountryCode, RatingsBoard, Rating, IARC;
    int MinimumAge = 0;
};

/// The column of every term's key. `tools/text/lockeys.py` names the keys of the screens' categories as
/// constants by this rule, into `app/text/LocKeys.h`; a key that no term has is still recorded as a mistake
/// wherever it is named, in the templates and the code alike.
struct LocalizationKeys {
    std::string Keys;

    /// How the keys are named as constants.
    static VLW::DataImport::CreateLocalizationKeyConstantsAttribute Constants() {
        return {{{}, "Corvanta.LocKeys", ""}, " -", " -"};
    }
};

} // namespace Corvanta
