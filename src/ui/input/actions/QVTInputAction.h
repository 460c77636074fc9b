/*
 * Turns one list of names and numbers into both a scoped enum and its Boost.Describe description,
 * so the two cannot come to list different actions. The list is a macro that takes another macro,
 * X, and applies it to every pair; CORVANTA_ENTRY gets a new body for each of the two passes and
 * is undefined after it. The description follows the enum because it refers to the finished type.
 * CORVANTA_INPUT_ACTIONS itself stays defined for whoever includes the header. A new action needs
 * one new pair in the list, and both passes pick it up.
 */
#pragma once

#include "core/data/Enum.h"

// clang-format off
#define CORVANTA_INPUT_ACTIONS(X) \
    X(Navigate, 0) X(Submit, 1) X(Cancel, 2) X(Point, 3) X(Click, 4) X(ScrollWheel, 5) X(MiddleClick, 6) \
    X(RightClick, 7) X(PageLeft, 8) X(PageRight, 9) X(AcceptLumoraInvite, 10) X(AcceptTerms_Confirm, 11) \
    X(MainMenu_Settings, 12) X(MainMenu_Friends, 13) X(MainMenu_Confirm, 14) \
    X(MainMenu_LeaderboardProgression, 15) X(SettingsMenu_Back, 16) X(SettingsMenu_Select, 17) \
    X(SettingsMenu_LeftNav, 18) X(SettingsMenu_RightNav, 19) X(MyGames_Back, 20) X(MyGames_Delete, 21) \
    X(MyGames_ChangeTabsLeft, 22) X(MyGames_ChangeTabsRight, 23) X(MyGames_PlayGame, 24) \
    X(PlayMenu_Back, 35) X(PlayMenu_Confirm, 36) X(SelectMapMenu_Back, 37) \
    X(SelectMapMenu_ChangeTimerLeft, 38) X(SelectMapMenu_ChangeTimerRight, 39) \
    X(SelectMapMenu_MapRules, 40) X(SelectMapMenu_Play, 41) X(SelectMapMenu_ScrollDown, 42) \
    X(SelectMapMenu_ScrollUp, 43) X(SelectMapMenu_Lumora, 44) X(CrossplayPopup_Back, 45) \
    X(CrossplayPopup_Confirm, 46) X(GameLobbyUIMenu_Back, 47) X(GameLobbyUIMenu_Friends, 48) \
    X(GameLobbyUIMenu_RemoveBot, 49) X(GameLobbyUIMenu_Customize, 50) X(GameLobbyUIMenu_StartGame, 51) \
    X(GameLobbyUIMenu_ChangeDiffLeft, 52) X(GameLobbyUIMenu_ChangeDiffRight, 53) \
    X(GameLobbyUIMenu_AddBot, 54) X(InviteToGamePopup_Back, 55) X(InviteToGamePopup_Invite, 56) \
    X(InviteToGamePopup_Profile, 57) X(MessagePopup_Back, 58) X(MessagePopup_Confirm, 59) \
    X(GameBrowser_Back, 60) X(GameBrowser_Refresh, 61) X(GameBrowser_Clear, 62) \
    X(GameBrowser_Filters, 63) X(GameBrowser_JoinGame, 64) X(GameFilterPopup_Back, 65) \
    X(GameFilterPopup_Select, 66) X(GameFilterPopup_Search, 67) X(PlayerCustomisation_Back, 68) \
    X(PlayerCustomisation_ChangeTabsLeft, 69) X(PlayerCustomisation_ChangeTabsRight, 70) \
    X(PlayerCustomisation_Select, 71) X(PlayerCustomisation_SaveChanges, 72) X(RulebookPopup_Back, 73) \
    X(RulebookPopup_ScrollUp, 74) X(RulebookPopup_ScrollDown, 75) X(RulebookPopup_Confirm, 76) \
    X(Core_OpenSettings, 77) X(Core_Navigate, 78) X(Core_Submit, 79) X(Core_Cancel, 80) \
    X(Core_Point, 81) X(Core_Click, 82) X(Core_ScrollWheel, 83) X(Core_MiddleClick, 84) \
    X(Core_RightClick, 85) X(Core_PageLeft, 86) X(Core_PageRight, 87) X(Core_PanCamera, 88) \
    X(Core_DPad_Navigate, 89) X(Core_ControllerNorthButton, 90) X(Core_ControllerWestButton, 91) \
    X(Core_LeftTrigger, 92) X(Core_RightTrigger, 93) X(MultiplayerCreateOrJoinMenu_Back, 94) \
    X(MultiplayerCreateOrJoinMenu_Confirm, 95) X(SelectNumPlayersMenu_Back, 96) \
    X(SelectNumPlayersMenu_RemovePlayerSlot, 97) X(SelectNumPlayersMenu_StartGame, 98) \
    X(SelectNumPlayersMenu_Customize, 99) X(Welcome_ReturnToGame, 100) X(Welcome_Continue, 101) \
    X(ContinueWithProvider_ReturnToGame, 102) X(ContinueWithProvider_Back, 103) \
    X(ContinueWithProvider_Select, 104) X(ContinueWithEmail_Address_ReturnToGame, 105) \
    X(ContinueWithEmail_Address_Back, 106) X(ContinueWithEmail_Address_Select, 107) \
    X(ContinueWithEmail_CreateAccount_ReturnToGame, 108) X(ContinueWithEmail_CreateAccount_Back, 109) \
    X(ContinueWithEmail_CreateAccount_Select, 110) X(ContinueWithEmail_Login_ReturnToGame, 111) \
    X(ContinueWithEmail_Login_Back, 112) X(ContinueWithEmail_Login_Select, 113) \
    X(CreateProfile_ReturnToGame, 114) X(CreateProfile_Back, 115) X(CreateProfile_Select, 116) \
    X(SocialConsoles_ReturnToGame, 117) X(SocialConsoles_Back, 118) X(SocialConsoles_SwitchTabPrev, 119) \
    X(SocialConsoles_SwitchTabNext, 120) X(SocialConsoles_NewGroup, 121) \
    X(SocialConsoles_InviteLog, 122) X(SocialConsoles_PlayerInfo, 123) X(SocialConsoles_Invite, 124) \
    X(ChatroomConsoles_ReturnToGame, 125) X(ChatroomConsoles_Back, 126) \
    X(ChatroomConsoles_PlayerInfo, 127) X(ChatroomConsoles_Profile, 128) X(ChatroomConsoles_Invite, 129) \
    X(ChatroomConsoles_Join, 130) X(FriendInfo_ReturnToGame, 131) X(FriendInfo_Back, 132) \
    X(FriendInfo_Profile, 133) X(FriendInfo_Select, 134) X(ChatInfo_Back, 135) X(ChatInfo_Profile, 136) \
    X(ChatInfo_AddFriend, 137) X(ChatInfo_Select, 138) X(CreateGroupConsoles_Back, 139) \
    X(CreateGroupConsoles_Select, 140) X(CreateGroupConsoles_Profile, 141) X(Settings_ReturnToGame, 142) \
    X(Settings_Back, 143) X(Settings_Select, 144) X(Settings_SwitchTabPrev, 145) \
    X(Settings_SwitchTabNext, 146) X(FTUEPopup_Back, 147) X(FTUEPopup_Confirm, 148) \
    X(PromotionalPopup_Back, 149) X(PromotionalPopup_Confirm, 150) X(GenericPopup_Back, 151) \
    X(GenericPopup_Select, 152) X(AddFriendPopup_Back, 153) X(AddFriendPopup_Select, 154) \
    X(AddFriendPopup_Profile, 155) X(RemoveFromChatPopup_Back, 156) X(RemoveFromChatPopup_Select, 157) \
    X(RemoveFromChatPopup_Profile, 158) X(Reconnecting_ReturnToGame, 162) \
    X(PickAvatar_ReturnToGame, 163) X(PickAvatar_Back, 164) X(PickAvatar_Select, 165) \
    X(FTUEPickAvatar_ReturnToGame, 166) X(FTUEPickAvatar_Back, 167) X(FTUEPickAvatar_Select, 168) \
    X(CheckEmail_ReturnToGame, 169) \
    X(ContinueWithEmail_EnterRemoteLoginCode_CreateAccount_ReturnToGame, 170) \
    X(ContinueWithEmail_EnterRemoteLoginCode_CreateAccount_Back, 171) \
    X(ContinueWithEmail_EnterRemoteLoginCode_CreateAccount_Select, 172) \
    X(ContinueWithEmail_EnterRemoteLoginCode_Login_ReturnToGame, 173) \
    X(ContinueWithEmail_EnterRemoteLoginCode_Login_Back, 174) \
    X(ContinueWithEmail_EnterRemoteLoginCode_Login_Select, 175) \
    X(CreateAccount_ThankYou_ReturnToGame, 176) X(ParentVerification_ReturnToGame, 177) \
    X(ParentVerification_Back, 178) X(ParentVerification_Select, 179) \
    X(ParentVerificationEmailAddress_ReturnToGame, 180) X(ParentVerificationEmailAddress_Back, 181) \
    X(ParentVerificationEmailAddress_Select, 182) X(LocalGameModesMenu_Back, 183) \
    X(LocalGameModesMenu_Confirm, 184) X(SelectFriendsForChat_Back, 185) \
    X(SelectFriendsForChat_Select, 186) X(SelectFriendsForChat_Profile, 187) X(HubError_Back, 188) \
    X(HubError_Select, 189) X(PrivacyConsent_Back, 190) X(PrivacyConsent_PrivacyPolicy, 191) \
    X(PrivacyConsent_Select, 192) X(ControllerReconnectPopup_Confirm, 193) \
    X(ControllerReconnectPopup_Back, 194) X(PrivacyPolicyPopup_Back, 195) \
    X(PrivacyPolicyPopup_Scroll, 196) X(PrivacyPolicyPopup_Confirm, 197) X(Connect_Confirm, 198) \
    X(LeaderboardScreen_ChangeTabRight, 199) X(LeaderboardScreen_ChangeTabLeft, 200) \
    X(LeaderboardScreen_Back, 201) X(LeaderboardScreen_SignInLumora, 202) \
    X(LeaderboardScreen_ShowInfoPopup, 203) X(LeaderboardScreen_Confirm, 204) \
    X(LeaderboardScreen_Scroll, 205) X(LeaderboardProgressScreen_Back, 206) \
    X(LeaderboardProgressScreen_ChangeTabLeft, 207) X(LeaderboardProgressScreen_ChangeTabRight, 208) \
    X(LeaderboardProgressScreen_Confirm, 209) X(CompanionAppIntro_Back, 210) \
    X(CompanionAppIntro_Confirm, 211) X(Core_ScrollUp, 212) X(Core_ScrollDown, 213) \
    X(SelectMapMenu_ChangeTimer, 214) X(SelectMapMenu_SimpleMapToggle, 215)
// clang-format on

namespace Corvanta {

/// What a gamepad can ask for. A name is a screen and a verb; those with no screen or "Core" are shared.
enum class QVTInputAction {
// The number is written out for each action and not left to its position, so adding or removing a
// pair leaves the others as they were. X(PlayMenu_Back, 35) becomes PlayMenu_Back = 35, although
// it comes right after MyGames_PlayGame = 24. The values 25 to 34 and 159 to 161 belong to no
// name, so a loop from 0 to 215, or a cast from an integer, can give a value without one. The
// compiler rejects a repeated name but accepts a repeated number, which would make two names the
// same action.
#define CORVANTA_ENTRY(name, number) name = number,
    // The numbers do not group the screens: SelectMapMenu has 37 to 44 and then 214 and 215, and
    // Core has 77 to 93 and then 212 and 213, so a range test would miss some. Left and right have
    // no fixed order either: LeaderboardScreen has right at 199 and left at 200,
    // LeaderboardProgressScreen left at 207 and right at 208. Zero is Navigate, a real action, so
    // a zeroed value does not mean "no action". Backslashes join the list into one logical line,
    // so a double-slash comment inside it would swallow the pairs that follow.
    CORVANTA_INPUT_ACTIONS(CORVANTA_ENTRY)
#undef CORVANTA_ENTRY
};

// clang-format off
#define CORVANTA_ENTRY(name, number) BOOST_DESCRIBE_ENUM_ENTRY(QVTInputAction, name)
// C++ keeps no enumerator names at run time; these entries store each one's spelling next to its
// value. Boost.Describe finds them by argument-dependent lookup on the enum, so the block has to
// stand in the enum's own namespace. This pass ignores the number: the entry for PlayMenu_Back
// refers to the enumerator and so gets 35 from there. Renaming an action also changes its
// described text, and anything that looks it up by that text has to change with it. The entries
// keep the order of the list.
BOOST_DESCRIBE_ENUM_BEGIN(QVTInputAction)
CORVANTA_INPUT_ACTIONS(CORVANTA_ENTRY)
BOOST_DESCRIBE_ENUM_END(QVTInputAction)
#undef CORVANTA_ENTRY
// clang-format on

} // namespace Corvanta
