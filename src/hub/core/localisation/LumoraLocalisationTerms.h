#pragma once

#include "hub/core/values/VellowayHubGame.h"

#include <optional>
#include <string_view>

/// The keys of the hub's terms, for code that passes a key on: popups, localised labels, chat status
/// messages whose parameters are filled in later. `Social::Conversation::Timestamp::Today` is the key
/// "Lumora/Social/Conversation/Timestamp/Today".
namespace Corvanta::VLW::Hub::Localisation::LumoraLocalisationTerms {

#define LUMORA_GROUP(Name) namespace Name {
#define LUMORA_TERM(Name, Key) inline constexpr std::string_view Name = Key;
#define LUMORA_END }
#include "hub/core/localisation/LumoraTerms.def"
#undef LUMORA_GROUP
#undef LUMORA_TERM
#undef LUMORA_END

/// The chat's invitation to a game. A game without a text of its own gets the generic one, which is
/// logged.
std::string_view GetLumoraGameInviteTerm(VellowayHubGame hubGame);
/// What goes with an invitation sent outside the hub. Only two games have a text of their own.
std::string_view GetLumoraExternalGameInviteTerm(VellowayHubGame hubGame);

namespace Detail {
/// The chat invitation's key, without logging; absent for a game that has no mapping.
std::optional<std::string_view> FindGameInviteTerm(VellowayHubGame hubGame);
} // namespace Detail

} // namespace Corvanta::VLW::Hub::Localisation::LumoraLocalisationTerms

namespace Corvanta {
namespace LumoraLocalisationTerms = VLW::Hub::Localisation::LumoraLocalisationTerms;
}
