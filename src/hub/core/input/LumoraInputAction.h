/*
 * Gives each controller action in the hub one enumerator whose identifier and number both serve as
 * data. The prompt code turns a value into its identifier with ToString and hands that string to
 * FindInputAction, while the value itself keys the bar's map of live prompts. Identifiers begin
 * with a screen or popup and end with what the button does there. The Boost.Describe list after
 * the enum repeats the identifiers so that they can be read at run time, which means that the two
 * lists have to be kept in step.
 */
#pragma once

#include "core/data/Enum.h"

namespace Corvanta::Lumora::Inputs {

/// The named actions of a controller in the hub, by screen. They are looked up in the controller input by
/// name, and stored by number in the prompts' mapping data, so neither ever changes.
enum class LumoraInputAction {
    // Numbering starts at 0 and goes up by one for each enumerator without an initialiser, so
    // Welcome_Continue is 1 and ContinueWithProvider_ReturnToGame is 2. Inserting, removing or
    // moving a line here renumbers what follows it, up to the next explicit value. Because 0 is a
    // real action, it cannot stand for "no action"; a mapping without a partner holds an empty
    // optional instead.
    Welcome_ReturnToGame,
    Welcome_Continue,
    ContinueWithProvider_ReturnToGame,
    ContinueWithProvider_Back,
    ContinueWithProvider_Select,
    // The steps of the email flow put a second part between the screen and the action, so an
    // identifier cannot be split into screen and action at its first underscore. These three are
    // 5, 6 and 7.
    ContinueWithEmail_Address_ReturnToGame,
    ContinueWithEmail_Address_Back,
    ContinueWithEmail_Address_Select,
    ContinueWithEmail_CreateAccount_ReturnToGame,
    ContinueWithEmail_CreateAccount_Back,
    ContinueWithEmail_CreateAccount_Select,
    ContinueWithEmail_Login_ReturnToGame,
    ContinueWithEmail_Login_Back,
    ContinueWithEmail_Login_Select,
    CreateProfile_ReturnToGame,
    CreateProfile_Back,
    CreateProfile_Select,
    SocialConsoles_ReturnToGame,
    SocialConsoles_Back,
    // The two tab actions are separate inputs, 19 and 20 here, and each is looked up under its own
    // full name. Only the label can be shared: PromptLabelTerm reduces a term that contains
    // "SwitchTab" to one common text.
    SocialConsoles_SwitchTabPrev,
    SocialConsoles_SwitchTabNext,
    SocialConsoles_NewGroup,
    SocialConsoles_InviteLog,
    SocialConsoles_PlayerInfo,
    SocialConsoles_Invite,
    ChatroomConsoles_ReturnToGame,
    ChatroomConsoles_Back,
    ChatroomConsoles_PlayerInfo,
    ChatroomConsoles_Profile,
    ChatroomConsoles_Invite,
    ChatroomConsoles_Join,
    FriendInfo_ReturnToGame,
    FriendInfo_Back,
    FriendInfo_Profile,
    FriendInfo_Select,
    // This group starts at 35 and has no ReturnToGame entry, so code cannot count on each screen
    // having the same set of actions.
    ChatInfo_Back,
    ChatInfo_Profile,
    ChatInfo_AddFriend,
    ChatInfo_Select,
    // The order within a group is not uniform either. Select is one after Back here (39 and 40)
    // but three after Back in ChatInfo (35 and 38), so an action has to be named and not reached
    // by adding an offset to the first of its group.
    CreateGroupConsoles_Back,
    CreateGroupConsoles_Select,
    CreateGroupConsoles_Profile,
    Settings_ReturnToGame,
    Settings_Back,
    Settings_Select,
    // These are 45 and 46, distinct from the SocialConsoles pair. The bar keys its prompts by the
    // full action, so an override sent for one screen's tab action does not touch the other's.
    Settings_SwitchTabPrev,
    Settings_SwitchTabNext,
    GenericPopup_Back,
    GenericPopup_Select,
    AddFriendPopup_Back,
    AddFriendPopup_Select,
    AddFriendPopup_Profile,
    // This group takes 52 to 54, which ends the run counted from 0.
    RemoveFromChatPopup_Back,
    RemoveFromChatPopup_Select,
    RemoveFromChatPopup_Profile,
    // The explicit value leaves 55, 56 and 57 unused. Without it this enumerator would become 55
    // and the 31 after it would each drop by three, so that a stored 58 would then mean
    // PickAvatar_Select instead of this action. Counting goes on from here, which makes
    // PickAvatar_ReturnToGame 59.
    Reconnecting_ReturnToGame = 58,
    PickAvatar_ReturnToGame,
    PickAvatar_Back,
    PickAvatar_Select,
    // These are 62 to 64 and are looked up apart from the PickAvatar actions, although the last
    // parts of their names are the same.
    FTUEPickAvatar_ReturnToGame,
    FTUEPickAvatar_Back,
    FTUEPickAvatar_Select,
    CheckEmail_ReturnToGame,
    ContinueWithEmail_EnterRemoteLoginCode_CreateAccount_ReturnToGame,
    ContinueWithEmail_EnterRemoteLoginCode_CreateAccount_Back,
    ContinueWithEmail_EnterRemoteLoginCode_CreateAccount_Select,
    ContinueWithEmail_EnterRemoteLoginCode_Login_ReturnToGame,
    ContinueWithEmail_EnterRemoteLoginCode_Login_Back,
    ContinueWithEmail_EnterRemoteLoginCode_Login_Select,
    CreateAccount_ThankYou_ReturnToGame,
    ParentVerification_ReturnToGame,
    ParentVerification_Back,
    ParentVerification_Select,
    // The ParentVerification group's screen name is also the start of this one's, so a prefix test
    // on "ParentVerification" would match both groups. Comparing whole identifiers or values keeps
    // 73 to 75 apart from 76 to 78.
    ParentVerificationEmailAddress_ReturnToGame,
    ParentVerificationEmailAddress_Back,
    ParentVerificationEmailAddress_Select,
    SelectFriendsForChat_Back,
    SelectFriendsForChat_Select,
    SelectFriendsForChat_Profile,
    HubError_Back,
    HubError_Select,
    PrivacyConsent_Back,
    PrivacyConsent_PrivacyPolicy,
    PrivacyConsent_Select,
    PrivacyPolicyPopup_Back,
    PrivacyPolicyPopup_Scroll,
    // The last value is 89. A new action added after it gets 90 and leaves the stored numbers as
    // they are; it also needs an entry in the list below.
    PrivacyPolicyPopup_Confirm,
};
// Boost.Describe knows just the enumerators listed here. One that is left out still compiles and
// keeps its number, but a lookup through the description finds no name for it. The macro takes the
// value from the enum itself, so the gap before 58 needs no mention, and the identifier has to be
// spelled exactly as above.
BOOST_DESCRIBE_ENUM_BEGIN(LumoraInputAction)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, Welcome_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, Welcome_Continue)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithProvider_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithProvider_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithProvider_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_Address_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_Address_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_Address_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_CreateAccount_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_CreateAccount_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_CreateAccount_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_Login_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_Login_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_Login_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, CreateProfile_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, CreateProfile_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, CreateProfile_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, SocialConsoles_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, SocialConsoles_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, SocialConsoles_SwitchTabPrev)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, SocialConsoles_SwitchTabNext)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, SocialConsoles_NewGroup)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, SocialConsoles_InviteLog)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, SocialConsoles_PlayerInfo)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, SocialConsoles_Invite)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ChatroomConsoles_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ChatroomConsoles_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ChatroomConsoles_PlayerInfo)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ChatroomConsoles_Profile)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ChatroomConsoles_Invite)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ChatroomConsoles_Join)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, FriendInfo_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, FriendInfo_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, FriendInfo_Profile)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, FriendInfo_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ChatInfo_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ChatInfo_Profile)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ChatInfo_AddFriend)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ChatInfo_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, CreateGroupConsoles_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, CreateGroupConsoles_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, CreateGroupConsoles_Profile)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, Settings_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, Settings_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, Settings_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, Settings_SwitchTabPrev)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, Settings_SwitchTabNext)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, GenericPopup_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, GenericPopup_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, AddFriendPopup_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, AddFriendPopup_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, AddFriendPopup_Profile)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, RemoveFromChatPopup_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, RemoveFromChatPopup_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, RemoveFromChatPopup_Profile)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, Reconnecting_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, PickAvatar_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, PickAvatar_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, PickAvatar_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, FTUEPickAvatar_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, FTUEPickAvatar_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, FTUEPickAvatar_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, CheckEmail_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction,
                          ContinueWithEmail_EnterRemoteLoginCode_CreateAccount_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_EnterRemoteLoginCode_CreateAccount_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_EnterRemoteLoginCode_CreateAccount_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_EnterRemoteLoginCode_Login_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_EnterRemoteLoginCode_Login_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ContinueWithEmail_EnterRemoteLoginCode_Login_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, CreateAccount_ThankYou_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ParentVerification_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ParentVerification_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ParentVerification_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ParentVerificationEmailAddress_ReturnToGame)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ParentVerificationEmailAddress_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, ParentVerificationEmailAddress_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, SelectFriendsForChat_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, SelectFriendsForChat_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, SelectFriendsForChat_Profile)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, HubError_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, HubError_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, PrivacyConsent_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, PrivacyConsent_PrivacyPolicy)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, PrivacyConsent_Select)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, PrivacyPolicyPopup_Back)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, PrivacyPolicyPopup_Scroll)
BOOST_DESCRIBE_ENUM_ENTRY(LumoraInputAction, PrivacyPolicyPopup_Confirm)
BOOST_DESCRIBE_ENUM_END(LumoraInputAction)

} // namespace Corvanta::Lumora::Inputs

namespace Corvanta::VLW::Hub {
using Lumora::Inputs::LumoraInputAction;
}
