#pragma once

#include "hub/core/values/UseCases.h"

/// The client's own records of the hub's cloud functions, where the shared library has none: the login
/// request and the replies that the account and social screens read. Member names are the wire's.
namespace Corvanta::VLW::Hub {

namespace UseCases = Lumora::Cloud::Shared::Application::UseCases;
namespace Values = Lumora::Cloud::Shared::Domain::Values;
using Lumora::Cloud::Shared::HubResult;
using Lumora::Cloud::Shared::HubResultStatus;
using UseCases::AppChecksEmailStateResult;
using UseCases::AppChecksRemoteLoginCodeStatusArgs;
using UseCases::AppChecksRemoteLoginCodeStatusResult;
using UseCases::AppPollsOAuthResponseArgs;
using UseCases::AppPollsOAuthResponseResult;
using UseCases::AppPollsRemoteLoginCodeArgs;
using UseCases::AppPollsRemoteLoginCodeResult;
using UseCases::AppRequestsRemoteLoginCodeArgs;
using UseCases::AppRequestsRemoteLoginCodeResult;
using UseCases::ChildCompletesAgeGateArgs;
using UseCases::ChildCompletesAgeGateResult;
using UseCases::CreateKWSRecordArgs;
using UseCases::CreateKWSRecordResult;
using UseCases::PlayerBlocksAndDeletesFriendArgs;
using UseCases::PlayerBlocksAndDeletesFriendsArgs;
using UseCases::PlayerDeletesAccountResult;
using UseCases::PlayerEntersEmailRemoteLoginCodeArgs;
using UseCases::PlayerEntersEmailRemoteLoginCodeResult;
using UseCases::PlayerEntersRemoteLoginCodeArgs;
using UseCases::PlayerEntersRemoteLoginCodeResult;
using UseCases::PlayerReportsFriendArgs;
using UseCases::PlayerRequestsCloudSavesArgs;
using UseCases::PlayerRequestsCloudSavesResult;
using UseCases::PlayerRequestsEmailRemoteLoginCodeArgs;
using UseCases::PlayerRequestsEmailRemoteLoginCodeResult;
using UseCases::PlayerRequestsFriendRequestsResult;
using UseCases::PlayerRequestsNonceArgs;
using UseCases::PlayerRequestsNonceResult;
using UseCases::PlayerRequestsParentalVerificationArgs;
using UseCases::PlayerRequestsParentalVerificationResult;
using UseCases::PlayerRequestsPublicProfilesArgs;
using UseCases::PlayerRequestsPublicProfilesResult;
using UseCases::PlayerSavesCloudSaveArgs;
using UseCases::PlayerSavesCloudSaveResult;
using UseCases::PlayerSearchesByFriendCodeArgs;
using UseCases::PlayerSearchesByFriendCodeResult;
using UseCases::PlayerSendsFriendRequestResult;
using Values::CloudSave;
using Values::FriendData;

/// The e-mail credentials: a password, or a code that the service mailed. `Trace` says which screen asked:
/// "Login" from the password screen, "CreateAccount" from account creation and both code screens.
struct ContinueWithEmailArgs {
    std::optional<std::string> Email, Password, RemoteLoginCode, Trace;

    static ContinueWithEmailArgs CreateFromEmailAndPassword(std::string email, std::string password,
                                                            std::string trace) {
        return {.Email = std::move(email), .Password = std::move(password), .Trace = std::move(trace)};
    }
    static ContinueWithEmailArgs CreateFromEmailAndRemoteLoginCode(std::string email, std::string code,
                                                                   std::string trace) {
        return {.Email = std::move(email), .RemoteLoginCode = std::move(code), .Trace = std::move(trace)};
    }
};
BOOST_DESCRIBE_STRUCT(ContinueWithEmailArgs, (), (Email, Password, RemoteLoginCode, Trace))

struct ContinueWithAppleArgs {
    std::optional<std::string> AppleUserId, AppleIdentityToken, Nonce;
};
BOOST_DESCRIBE_STRUCT(ContinueWithAppleArgs, (), (AppleUserId, AppleIdentityToken, Nonce))

struct ContinueWithRemoteLoginCodeArgs {
    std::optional<std::string> RemoteLoginCode;
};
BOOST_DESCRIBE_STRUCT(ContinueWithRemoteLoginCodeArgs, (), (RemoteLoginCode))

struct ContinueWithXboxArgs {
    std::optional<std::string> XboxIdToken;
};
BOOST_DESCRIBE_STRUCT(ContinueWithXboxArgs, (), (XboxIdToken))

/// The sign-in request. Only the chosen provider's credentials are set; the others are left out. The
/// language and the device are read when the request is written.
struct PlayerContinuesWithProviderArgs {
    Values::LoginProviderOption LoginProviderOption = Values::LoginProviderOption::Unknown;
    std::optional<VLW::Hub::ContinueWithEmailArgs> ContinueWithEmailArgs;
    std::optional<VLW::Hub::ContinueWithAppleArgs> ContinueWithAppleArgs;
    std::optional<UseCases::ContinueWithFacebookArgs> ContinueWithFacebookArgs;
    std::optional<UseCases::ContinueWithGoogleArgs> ContinueWithGoogleArgs;
    std::optional<VLW::Hub::ContinueWithRemoteLoginCodeArgs> ContinueWithRemoteLoginCodeArgs;
    std::optional<UseCases::ContinueWithNintendoArgs> ContinueWithNintendoArgs;
    std::optional<UseCases::ContinueWithPS4Args> ContinueWithPS4Args;
    std::optional<VLW::Hub::ContinueWithXboxArgs> ContinueWithXboxArgs;
    bool MarketingOptIn = false;
    std::optional<std::string> DisplayName;
    /// Left off for a minor as the request is sent.
    bool PushNotificationOptIn = true;

    static std::string Language();   ///< The interface's language code.
    static std::string DeviceType(); ///< The device platform's name.

    Json::Value ToJson(const Json::Options& options) const;

    static PlayerContinuesWithProviderArgs CreateForEmail(VLW::Hub::ContinueWithEmailArgs credentials);
    static PlayerContinuesWithProviderArgs CreateForApple(VLW::Hub::ContinueWithAppleArgs credentials);
    static PlayerContinuesWithProviderArgs CreateForFacebook(UseCases::ContinueWithFacebookArgs credentials);
    static PlayerContinuesWithProviderArgs CreateForGoogle(UseCases::ContinueWithGoogleArgs credentials);
    static PlayerContinuesWithProviderArgs
    CreateForRemoteLoginCode(VLW::Hub::ContinueWithRemoteLoginCodeArgs credentials);
    static PlayerContinuesWithProviderArgs CreateForRemoteLoginCode(const Values::RemoteLoginCode& code);
    static PlayerContinuesWithProviderArgs
    CreateForNintendoSwitch(UseCases::ContinueWithNintendoArgs credentials);
    static PlayerContinuesWithProviderArgs CreateForPS4(UseCases::ContinueWithPS4Args credentials);
    static PlayerContinuesWithProviderArgs CreateForXbox(VLW::Hub::ContinueWithXboxArgs credentials);
};

// A provider's sign-in: the profile, and the provider's own id of the player.
struct PlayerContinuesWithGoogleOAuthResult {
    std::optional<HubPlayerProfile> Profile;
    std::optional<std::string> GoogleUserId;
};
struct PlayerContinuesWithAppleOAuthResult {
    std::optional<HubPlayerProfile> Profile;
    std::optional<std::string> AppleUserId;
};
struct PlayerContinuesWithNintendoResult {
    std::optional<HubPlayerProfile> Profile;
    std::optional<std::string> NintendoId;
};
struct PlayerContinuesWithPS4Result {
    std::optional<HubPlayerProfile> Profile;
    std::optional<std::string> PS4AccountId;
};
struct PlayerContinuesWithXboxResult {
    std::optional<HubPlayerProfile> Profile;
    std::optional<std::string> XboxPartnerXUID;
};

struct PlayerBlocksAndDeletesFriendResult {
    std::optional<HubPlayerProfile> PlayerProfile;
};

struct ClientBlocksAndDeletesFriendsResult : HubResult {
    std::optional<HubPlayerProfile> PlayerProfile;
};
BOOST_DESCRIBE_STRUCT(ClientBlocksAndDeletesFriendsResult, (HubResult), (PlayerProfile))

/// What answering, or sending, a friend request led to.
struct FriendRequestOutcome : HubResult {
    std::optional<std::string> RequestId;
    Values::FriendRequestState FriendRequestState = Values::FriendRequestState::Pending;
    std::optional<std::string> NewFriendId;
    std::optional<FriendData> Friend;
};
BOOST_DESCRIBE_STRUCT(FriendRequestOutcome, (HubResult), (RequestId, FriendRequestState, NewFriendId, Friend))

/// One of the player's groups.
struct GroupSummaryData {
    std::string GroupId, GroupName, GroupDescription, ChatChannelId;
    int LastUnreadMsgId = 0; ///< The last message of the group's chat that the player has read.

    /// Every group shows the same picture.
    std::string GroupAvatar() const { return "DEFAULT_GROUP"; }
};
BOOST_DESCRIBE_STRUCT(GroupSummaryData, (),
                      (GroupId, GroupName, GroupDescription, ChatChannelId, LastUnreadMsgId))

struct CreateNewGroupResult : HubResult {
    std::string NewGroupId;
};
BOOST_DESCRIBE_STRUCT(CreateNewGroupResult, (HubResult), (NewGroupId))

struct CheckUserAccountPermissionsArgs {
    std::string VellowayId, Permission;
};
BOOST_DESCRIBE_STRUCT(CheckUserAccountPermissionsArgs, (), (VellowayId, Permission))

} // namespace Corvanta::VLW::Hub
