/*
 * Names the hub's screens and settles how each one covers the screen beneath it. The stack manager
 * asks `IsOverlayType` at both ends of a visit: on a push, to choose between suspending and
 * exiting the screen below, and on a pop, to choose between resuming and entering it again. The
 * question is put to the covering screen's type both times, so the two answers match. The same
 * enum values serve as the ids under which the factory finds screens in the container.
 */
#pragma once

#include "core/data/Enum.h"

namespace Corvanta::VLW::Hub {

/// The hub's screens. The numbers never change: they are the names that screen reports use, and the values
/// that are missing belong to screens no longer made. Popups push themselves and have no screen of their
/// own in the factory: `GenericPopup`, `AddFriendPopup` and `RemoveFromChatPopup`.
enum class HubViewStateType {
    // Values count up by one from 0, so `Social` is 1 and `PrivacyConsent` is 36. Adding or
    // removing a name in the middle shifts every later one up to the next explicit value, so a new
    // screen goes at the end, and the name after a removed one needs its number written out.
    CheckEmail = 0,
    Social,
    Profile,
    PickAvatar,
    AllGames,
    AddFriend,
    FriendRequests,
    Chatroom,
    CreateGroup,
    GroupInfo,
    FriendInfo,
    ChangeName,
    ForgotPassword,
    PasswordEmailSent,
    HubError,
    Reconnecting,
    Welcome,
    CreateAccount_ThankYou,
    CreateProfile,
    InviteFriends,
    ParentVerification,
    ParentVerificationEmailAddress,
    ContinueWithProvider,
    ContinueWithEmail_Address,
    ContinueWithEmail_CreateAccount,
    ContinueWithEmail_Login,
    // Shared by all generic popups, so a search by type, as in `PopStateUntilState`, stops at the
    // topmost one and cannot tell two of them apart.
    GenericPopup,
    AccountSettings,
    HelpAndSupport,
    EnterRemoteLoginCode,
    RemoteLoginSuccessful,
    DisplayRemoteLoginCode,
    FTUEPickAvatar,
    ContinueWithEmail_EnterRemoteLoginCode_Login,
    ContinueWithEmail_EnterRemoteLoginCode_CreateAccount,
    DeleteAccount_Confirmation,
    PrivacyConsent,
    // The explicit number keeps 37 unused. Without it this would become 37, and the names after
    // it, from `Settings` at 39 to `PrivacyPolicyPopup` at 48, would each drop by one.
    AgeGate = 38,
    Settings,
    ContinueWithConsole,
    SocialConsoles,
    ChatroomConsoles,
    SelectFriendsForChat,
    CreateGroupConsoles,
    ChatInfo,
    AddFriendPopup,
    RemoveFromChatPopup,
    PrivacyPolicyPopup,
};
// Boost.Describe sees only the names listed here. A new enumerator left out still compiles, but
// code that turns values into names through the description will not find it, so both lists change
// together. The one-step macro used for `HubStateChangeType` has no room for an explicit value
// such as 38.
BOOST_DESCRIBE_ENUM_BEGIN(HubViewStateType)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, CheckEmail)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, Social)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, Profile)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, PickAvatar)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, AllGames)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, AddFriend)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, FriendRequests)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, Chatroom)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, CreateGroup)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, GroupInfo)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, FriendInfo)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ChangeName)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ForgotPassword)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, PasswordEmailSent)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, HubError)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, Reconnecting)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, Welcome)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, CreateAccount_ThankYou)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, CreateProfile)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, InviteFriends)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ParentVerification)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ParentVerificationEmailAddress)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ContinueWithProvider)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ContinueWithEmail_Address)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ContinueWithEmail_CreateAccount)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ContinueWithEmail_Login)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, GenericPopup)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, AccountSettings)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, HelpAndSupport)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, EnterRemoteLoginCode)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, RemoteLoginSuccessful)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, DisplayRemoteLoginCode)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, FTUEPickAvatar)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ContinueWithEmail_EnterRemoteLoginCode_Login)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ContinueWithEmail_EnterRemoteLoginCode_CreateAccount)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, DeleteAccount_Confirmation)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, PrivacyConsent)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, AgeGate)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, Settings)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ContinueWithConsole)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, SocialConsoles)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ChatroomConsoles)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, SelectFriendsForChat)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, CreateGroupConsoles)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, ChatInfo)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, AddFriendPopup)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, RemoveFromChatPopup)
BOOST_DESCRIBE_ENUM_ENTRY(HubViewStateType, PrivacyPolicyPopup)
BOOST_DESCRIBE_ENUM_END(HubViewStateType)

/// How a screen left or came back to the top of the stack.
BOOST_DEFINE_ENUM_CLASS(HubStateChangeType, OnEnter, OnExit, OnSuspend, OnResume)

/// Screens of these types cover the one below without leaving it: it is suspended, and resumed after.
constexpr bool IsOverlayType(HubViewStateType type) {
    using enum HubViewStateType;
    // Pushing `SelectFriendsForChat` over `ChatroomConsoles` calls `OnSuspend` on the chat, and
    // popping it calls `OnResume`; `ChatInfo`, which is not listed, gives `OnExit` and then
    // `OnEnter(true)`. Adding a type here therefore means that the screen beneath no longer runs
    // its exit work while covered.
    return type == GenericPopup || type == AddFriendPopup || type == RemoveFromChatPopup ||
           type == Reconnecting || type == PrivacyConsent || type == SelectFriendsForChat;
}

} // namespace Corvanta::VLW::Hub
