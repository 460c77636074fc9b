/*
 * Turns a game into the key of its invitation text, and a key into text in the current language.
 * One switch picks the chat key for both the function that returns the key and the one that
 * returns its text, and each of them falls back to the generic invitation with its own warning.
 * The external invitation has a separate switch. Lookups that may carry parameters meet in one
 * helper, which updates the label before it translates.
 */
#include "core/Log.h"
#include "core/data/Strings.h"
#include "engine/widgets/LocalisedText.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"
#include "hub/core/localisation/LumoraLocalisationTerms.h"

namespace Corvanta::VLW::Hub::Localisation {

namespace LumoraLocalisationTerms {

// Reports a missing mapping as nullopt and logs nothing, which leaves the warning to each caller.
std::optional<std::string_view> Detail::FindGameInviteTerm(VellowayHubGame hubGame) {
    using namespace Social::Conversation;
    switch (hubGame) {
    case VellowayHubGame::Vossel: return GameInvitation::Vossel;
    case VellowayHubGame::Orlane: return GameInvitation::Orlane;
    // These five are mapped to the generic key on purpose of the switch, so they give no warning;
    // under `default` they would end in the same text but log on each call.
    case VellowayHubGame::LumoraApp:
    case VellowayHubGame::Pruvik2:
    case VellowayHubGame::Selnor:
    case VellowayHubGame::Darrik2:
    case VellowayHubGame::Fennix2: return GameInvitation::Generic;
    case VellowayHubGame::Corvanta: return GameInvitation::Corvanta;
    default: return std::nullopt;
    }
}

std::string_view GetLumoraGameInviteTerm(VellowayHubGame hubGame) {
    if (const auto term = Detail::FindGameInviteTerm(hubGame))
        return *term;
    Log::Warning(fmt::format(
        "LumoraLocalisationTerms.GetLumoraGameInviteTerm: No mapping for [{0}] exists. Returning Generic",
        hubGame));
    return Social::Conversation::GameInvitation::Generic;
}

// The texts for the hub's own app, for Pruvik2 and for this game exist, but the generic one is sent.
std::string_view GetLumoraExternalGameInviteTerm(VellowayHubGame hubGame) {
    using namespace Social::ExternalInvite;
    switch (hubGame) {
    case VellowayHubGame::Vossel: return Message::Vossel;
    case VellowayHubGame::Orlane: return Message::Orlane;
    // Corvanta stands in this group, unlike in the chat switch, so its external invitation uses
    // the generic message.
    case VellowayHubGame::LumoraApp:
    case VellowayHubGame::Pruvik2:
    case VellowayHubGame::Selnor:
    case VellowayHubGame::Darrik2:
    case VellowayHubGame::Corvanta:
    case VellowayHubGame::Fennix2: return Message::Generic;
    default:
        Log::Warning(fmt::format(
            "Get localisation tag for External Game invite: No mapping for [{0}] exists. Returning Generic",
            hubGame));
        return Message::Generic;
    }
}

} // namespace LumoraLocalisationTerms

namespace LumoraLocalisationStrings {
namespace {

// Either pointer may be null. A label given without parameters is left as it is, and the
// translation then gets an empty parameter set.
std::string Translate(std::string_view term, const TermParameters* termParams, LocalisedText* paramsManager) {
    if (termParams && paramsManager)
        for (const auto& [name, value] : *termParams)
            paramsManager->SetParameter(name, value);
    return Corvanta::Localisation::Translate(term, termParams ? *termParams : TermParameters());
}

} // namespace

std::string TermText(std::string_view term) {
    return Corvanta::Localisation::Translate(term);
}

std::string GetTranslation(std::string_view term, const TermParameters* termParams,
                           LocalisedText* paramsManager) {
    return Translate(term, termParams, paramsManager);
}

std::string GetTranslation(std::string_view term, LocalisedText* paramsManager) {
    return Translate(term, nullptr, paramsManager);
}

bool TryGetTranslation(std::string_view term, std::string& translation, const TermParameters* termParams,
                       LocalisedText* paramsManager) {
    // Cleared first, so a failed lookup cannot leave the caller's earlier text behind. `term` must
    // therefore not be a view into `translation`.
    translation.clear();
    // Asked before translating, because translating a missing term is recorded as a mistake.
    if (term.empty() || !Corvanta::Localisation::HasTerm(term))
        return false;
    translation = Translate(term, termParams, paramsManager);
    return true;
}

std::string GetLumoraGameInviteTranslation(VellowayHubGame hubGame) {
    if (const auto term = LumoraLocalisationTerms::Detail::FindGameInviteTerm(hubGame))
        return TermText(*term);
    Log::Warning(fmt::format("LumoraLocalisationStrings.GetLumoraGameInviteTranslation: No mapping for [{0}] "
                             "exists. Returning Generic",
                             hubGame));
    // `Generic` is a function here and returns translated text; in the terms namespace the same
    // name is the key itself.
    return Social::Conversation::GameInvitation::Generic();
}

} // namespace LumoraLocalisationStrings
} // namespace Corvanta::VLW::Hub::Localisation
