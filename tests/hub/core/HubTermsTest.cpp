/*
 * Checks that the hub's terms, which are slash-separated keys, lead to finished English texts. The
 * full list is drawn from the shared definition table at compile time, so a new term is tested
 * without being named here, but the expected total must be raised with it. The other tests cover
 * lookups that fail, parameters put into a text, and the choice of an invitation term by game,
 * where the captured warnings tell a planned generic text from a missing mapping.
 */
#include "hub/core/localisation/LumoraLocalisationStrings.h"
#include "hub/core/localisation/LumoraLocalisationTerms.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

// The definition file is included with macros that turn each term into its key and a comma, and
// group starts and ends into nothing. The nested groups thus become one flat array.
constexpr std::string_view kAllTerms[] = {
#define LUMORA_GROUP(Name)
#define LUMORA_TERM(Name, Key) Key,
#define LUMORA_END
#include "hub/core/localisation/LumoraTerms.def"
#undef LUMORA_GROUP
#undef LUMORA_TERM
#undef LUMORA_END
};

TEST(HubTerms, EveryTermHasAnEnglishTextOfItsOwn) {
    // The table, the five that the account screens add, the refusal that asks to try again, and the one that
    // says what a name must show.
    EXPECT_EQ(std::size(kAllTerms), 369u + 5u + 1u + 1u);
    for (const std::string_view term : kAllTerms) {
        const std::string text = LumoraLocalisationStrings::TermText(term);
        EXPECT_FALSE(text.empty()) << term;
        // The check cannot tell a key from a text with a slash of its own, so no English text here
        // may contain one.
        EXPECT_EQ(text.find('/'), std::string::npos) << term << ": " << text; // No key shows through.
    }
    EXPECT_EQ(LumoraLocalisationTerms::Social::Conversation::Timestamp::Today,
              "Lumora/Social/Conversation/Timestamp/Today");
    EXPECT_EQ(LumoraLocalisationStrings::Social::Conversation::Timestamp::Yesterday(), "Yesterday");
    EXPECT_EQ(LumoraLocalisationTerms::Hub::EmailRemoteCodeLogin::EmailNotSentError,
              "Hub/EmailRemoteCodeLogin/EmailNotSentError");
}

TEST(HubTerms, TryGetTranslationAnswersFalseForAnEmptyOrUnknownTermAndAppliesParameters) {
    // Filled beforehand, so that the empty string checked below proves that a failed lookup clears
    // its output.
    std::string text = "left over";
    EXPECT_FALSE(LumoraLocalisationStrings::TryGetTranslation("", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(LumoraLocalisationStrings::TryGetTranslation("Lumora/Nowhere", text)); // Not a mistake.

    const TermParameters player{{"Player", "Ilse"}};
    EXPECT_TRUE(LumoraLocalisationStrings::TryGetTranslation(
        LumoraLocalisationTerms::Social::RemoveFriend::Confirm::Body, text, &player));
    EXPECT_EQ(text, "Remove Ilse from your friends?");
    EXPECT_EQ(LumoraLocalisationStrings::GetTranslation(LumoraLocalisationTerms::Social::BlockUser::Body,
                                                        &player, nullptr),
              "Block Ilse? You will not hear from them again.");
}

TEST(HubTerms, AGameWithoutAnInvitationOfItsOwnGetsTheGenericOneWhichIsLogged) {
    namespace Terms = LumoraLocalisationTerms;
    const LogCapture logged;
    EXPECT_EQ(Terms::GetLumoraGameInviteTerm(VellowayHubGame::Corvanta),
              Terms::Social::Conversation::GameInvitation::Corvanta);
    // Generic is the mapped answer for this game, so no warning may follow. The result alone does
    // not show whether a mapping was missing.
    EXPECT_EQ(Terms::GetLumoraGameInviteTerm(VellowayHubGame::Selnor),
              Terms::Social::Conversation::GameInvitation::Generic);
    EXPECT_EQ(Terms::GetLumoraExternalGameInviteTerm(VellowayHubGame::Corvanta),
              Terms::Social::ExternalInvite::Message::Generic);
    EXPECT_EQ(Terms::GetLumoraExternalGameInviteTerm(VellowayHubGame::Orlane),
              Terms::Social::ExternalInvite::Message::Orlane);
    EXPECT_TRUE(logged.Warnings.empty());

    EXPECT_EQ(Terms::GetLumoraGameInviteTerm(VellowayHubGame::Tarnel),
              Terms::Social::Conversation::GameInvitation::Generic);
    EXPECT_EQ(LumoraLocalisationStrings::GetLumoraGameInviteTranslation(VellowayHubGame::Unknown),
              LumoraLocalisationStrings::Social::Conversation::GameInvitation::Generic());
    // The result is dropped because only the warning counts here. The list below is compared whole
    // and in call order.
    Terms::GetLumoraExternalGameInviteTerm(VellowayHubGame::Tarnel);
    EXPECT_EQ(
        logged.Warnings,
        (std::vector<std::string>{
            "LumoraLocalisationTerms.GetLumoraGameInviteTerm: No mapping for [Tarnel] exists. Returning "
            "Generic",
            "LumoraLocalisationStrings.GetLumoraGameInviteTranslation: No mapping for [Unknown] exists. "
            "Returning Generic",
            "Get localisation tag for External Game invite: No mapping for [Tarnel] exists. Returning "
            "Generic"}));
}

} // namespace
} // namespace Corvanta
