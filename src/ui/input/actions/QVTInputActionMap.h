/*
 * Gives names to single bits of a 64-bit integer, with the functions to use them as a set: union,
 * removal and a test for inclusion. One macro list feeds both the enum and its Boost.Describe
 * description. A scoped enum has no bitwise operators of its own, so the functions convert to
 * uint64_t and back.
 */
#pragma once

#include "core/data/Enum.h"

#include <cstdint>

// clang-format off
#define CORVANTA_INPUT_ACTION_MAPS(X) \
    X(UI_Core, 0) X(UI_AcceptTerms, 1) X(UI_MainMenu, 2) X(UI_SettingsMenu, 3) X(UI_MyGamesMenu, 4) \
    X(UI_PlayMenu, 8) X(UI_SelectMapMenu, 9) X(UI_CrossplayPopup, 10) X(UI_GameLobbyUIMenu, 11) \
    X(UI_InviteToGamePopup, 12) X(UI_MessagePopup, 13) X(UI_GameBrowser, 14) X(UI_GameFilterPopup, 15) \
    X(UI_PlayerCustomisation, 16) X(UI_RulebookPopup, 17) X(Ingame_Core, 18) \
    X(UI_MultiplayerCreateOrJoinMenu, 19) X(UI_SelectNumPlayersMenu, 20) X(UI_Lumora_Welcome, 21) \
    X(UI_Lumora_ContinueWithProvider, 22) X(UI_Lumora_ContinueWithEmail_Address, 23) \
    X(UI_Lumora_ContinueWithEmail_CreateAccount, 24) X(UI_Lumora_ContinueWithEmail_Login, 25) \
    X(UI_Lumora_CreateProfile, 26) X(UI_Lumora_SocialConsoles, 27) X(UI_Lumora_ChatroomConsoles, 28) \
    X(UI_Lumora_FriendInfo, 29) X(UI_Lumora_ChatInfo, 30) X(UI_Lumora_CreateGroupConsoles, 31) \
    X(UI_Lumora_Settings, 32) X(UI_FTUEPopup, 33) X(UI_PromotionalPopup, 34) \
    X(UI_Lumora_GenericPopup, 35) X(UI_Lumora_AddFriendPopup, 36) X(UI_Lumora_RemoveFromChatPopup, 37) \
    X(UI_Lumora_Reconnecting, 39) X(UI_Lumora_PickAvatar, 40) X(UI_Lumora_FTUEPickAvatar, 41) \
    X(UI_Lumora_CheckEmail, 42) X(UI_Lumora_ContinueWithEmail_EnterRemoteLoginCode_CreateAccount, 43) \
    X(UI_Lumora_ContinueWithEmail_EnterRemoteLoginCode_Login, 44) \
    X(UI_Lumora_CreateAccount_ThankYou, 45) X(UI_Lumora_ParentVerification, 46) \
    X(UI_Lumora_ParentVerificationEmailAddress, 47) X(UI_LocalGameModesMenu, 48) \
    X(UI_Lumora_SelectFriendsForChat, 49) X(UI_Lumora_HubError, 50) X(UI_Lumora_PrivacyConsent, 51) \
    X(UI_ControllerReconnectPopup, 52) X(UI_Lumora_PrivacyPolicyPopup, 53) X(UI_Connect, 54) \
    X(UI_LeaderboardScreen, 55) X(UI_LeaderboardProgressScreen, 56) X(UI_CompanionAppIntro, 57)
// clang-format on

namespace Corvanta {

/// A set of action maps, one bit for each. A menu screen's map is "UI_" and the screen's name.
enum class QVTInputActionMap : uint64_t {
// The list holds bit positions, not values: UI_PlayMenu, 8 becomes 256. The 1 is widened before
// the shift because bit 57 does not fit a 32-bit int. A position must be below 64 and used once,
// or two maps could not be told apart.
#define CORVANTA_ENTRY(name, bit) name = uint64_t(1) << bit,
    CORVANTA_INPUT_ACTION_MAPS(CORVANTA_ENTRY)
#undef CORVANTA_ENTRY
};

// clang-format off
#define CORVANTA_ENTRY(name, bit) BOOST_DESCRIBE_ENUM_ENTRY(QVTInputActionMap, name)
// Only single maps get a name. A union such as UI_Core | UI_MainMenu, 1 | 4 = 5, matches no entry.
BOOST_DESCRIBE_ENUM_BEGIN(QVTInputActionMap)
CORVANTA_INPUT_ACTION_MAPS(CORVANTA_ENTRY)
BOOST_DESCRIBE_ENUM_END(QVTInputActionMap)
#undef CORVANTA_ENTRY
// clang-format on

constexpr QVTInputActionMap operator|(QVTInputActionMap a, QVTInputActionMap b) {
    return QVTInputActionMap(uint64_t(a) | uint64_t(b));
}

constexpr QVTInputActionMap Without(QVTInputActionMap set, QVTInputActionMap removed) {
    // Bits that the set does not have are ignored: 5 without 6 is 1.
    return QVTInputActionMap(uint64_t(set) & ~uint64_t(removed));
}

constexpr bool HasAll(QVTInputActionMap set, QVTInputActionMap wanted) {
    // The union equals the set only if it adds nothing: 5 | 4 is 5, but 5 | 2 is 7. An empty
    // wanted gives true.
    return (set | wanted) == set;
}

} // namespace Corvanta
