#pragma once

#include "engine/text/Localisation.h"
#include "hub/core/values/VellowayHubGame.h"

#include <string>
#include <string_view>

namespace Corvanta {
class LocalisedText;
}

/// The texts of the hub's terms in the current language, for code that needs the text itself:
/// notifications, relative dates, prompts. `Social::UnknownUser()` is the text of the key
/// "Lumora/Social/UnknownUser". A text read this way has no parameters filled in, so any that it names
/// stay empty: a text with parameters goes through `GetTranslation`.
namespace Corvanta::VLW::Hub::Localisation::LumoraLocalisationStrings {

/// The text of the term. A missing term is recorded as a mistake and gives the empty text.
std::string TermText(std::string_view term);

/// The text with its parameters. With both given, the parameters are also set on the label, so that it
/// shows them when it localises again.
std::string GetTranslation(std::string_view term, const TermParameters* termParams,
                           LocalisedText* paramsManager);
std::string GetTranslation(std::string_view term, LocalisedText* paramsManager);

/// False, with the empty text, for an empty term or one without a text; nothing is recorded then.
bool TryGetTranslation(std::string_view term, std::string& translation,
                       const TermParameters* termParams = nullptr, LocalisedText* paramsManager = nullptr);

/// The text of `LumoraLocalisationTerms::GetLumoraGameInviteTerm`, logged under this function's name.
std::string GetLumoraGameInviteTranslation(VellowayHubGame hubGame);

#define LUMORA_GROUP(Name) namespace Name {
#define LUMORA_TERM(Name, Key)                                                                               \
    inline std::string Name() {                                                                              \
        return TermText(Key);                                                                                \
    }
#define LUMORA_END }
#include "hub/core/localisation/LumoraTerms.def"
#undef LUMORA_GROUP
#undef LUMORA_TERM
#undef LUMORA_END

} // namespace Corvanta::VLW::Hub::Localisation::LumoraLocalisationStrings

namespace Corvanta {
namespace LumoraLocalisationStrings = VLW::Hub::Localisation::LumoraLocalisationStrings;
}
