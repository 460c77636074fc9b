#include "hub/accounts/age/KWSExtensions.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/extensions/JTokenExtensions.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"

// Each of the hub's cloud functions: its name, its body, whether it needs a signed-in player, and how its
// reply is read. The rules they share are in HubAPIManager.cpp.

namespace Corvanta::VLW::Hub {
namespace {

constexpr bool kToken = true, kNoToken = false;

Task<> Post(std::string functionName, HubArgs args) {
    co_await HubAPIManager::SendRequestAsync(std::move(functionName), std::move(args), "POST", kToken,
                                             HubAPIManager::kTimeoutSeconds);
}

/// No parent's permission covers news or pushes: once the age check has found a minor, a sign-in by any
/// provider opts in to neither, whatever the screen that asked chose. Nobody is asked about pushes as they
/// sign in, so a build without them opts in to none either: the account's settings ask, where there are any.
HubArgs SignInArgs(PlayerContinuesWithProviderArgs request) {
    if (!KWS::KWSExtensions::IsNewsOffered()) {
        request.MarketingOptIn = false;
        request.PushNotificationOptIn = false;
    }
    if (!LumoraScriptingDefineChecker::ArePushNotificationsEnabled())
        request.PushNotificationOptIn = false;
    return HubArgs().Add("PlayerContinuesWithProviderArgs", request);
}

template <typename Record>
HubArgs Wrapped(std::string name, const Record& record) {
    return HubArgs().Add(std::move(name), record);
}

const Json::Object& ObjectOf(const Json::Value& reply) {
    return reply.as_object();
}

/// A member that must be there, read again from its JSON.
template <typename T>
T RequiredMember(const Json::Value& reply, std::string_view name) {
    const Json::Value* member = ObjectOf(reply).if_contains(name);
    if (!member)
        throw std::runtime_error(fmt::format("The reply has no \"{0}\"", name));
    return Json::FromValue<T>(*member, {.IgnoreCase = true});
}

} // namespace

HubAPIManager::ProviderLoginResult HubAPIManager::HandleLoginReply(std::string_view text,
                                                                   std::string_view idMember) {
    const Json::Value reply = Json::Parse(text);
    const Json::Object& members = ObjectOf(reply);
    ProviderLoginResult result;
    if (!idMember.empty())
        result.ProviderId =
            JTokenExtensions::As<std::optional<std::string>>(members.if_contains(idMember), {});
    result.Profile =
        JTokenExtensions::As<std::optional<HubPlayerProfile>>(members.if_contains("PlayerProfile"), {});
    m_CloudTokenStore->SetToken(
        JTokenExtensions::As<std::optional<std::string>>(members.if_contains("Token"), {}));
    return result;
}

template <typename Result>
Task<Result>
HubAPIManager::ContinueWithProvider(std::string functionName, PlayerContinuesWithProviderArgs request,
                                    std::string idMember, std::optional<std::string> Result::* id) {
    const std::string reply = co_await SendRequestAsync(
        std::move(functionName), SignInArgs(std::move(request)), "POST", kNoToken, kTimeoutSeconds);
    ProviderLoginResult login = HandleLoginReply(reply, idMember);
    Result result{.Profile = std::move(login.Profile)};
    result.*id = std::move(login.ProviderId);
    co_return result;
}

Task<PlayerRequestsNonceResult> HubAPIManager::PlayerRequestsNonceAsync(PlayerRequestsNonceArgs request) {
    return SendRequestAsync<PlayerRequestsNonceResult>("PlayerRequestsNonce",
                                                       Wrapped("PlayerRequestsNonceArgs", request), kNoToken);
}

Task<AppChecksEmailStateResult> HubAPIManager::AppChecksEmailStateAsync(std::string emailAddress) {
    return SendRequestAsync<AppChecksEmailStateResult>("AppChecksEmailState",
                                                       HubArgs().Add("Email", emailAddress), kNoToken);
}

Task<AppPollsOAuthResponseResult> HubAPIManager::AppPollsOAuthResponseAsync(AppPollsOAuthResponseArgs request,
                                                                            CancellationToken cancellation) {
    return SendRequestAsync<AppPollsOAuthResponseResult>("AppPollsOAuthResponse",
                                                         Wrapped("AppPollsOAuthResponseArgs", request),
                                                         kNoToken, std::move(cancellation));
}

Task<std::optional<HubPlayerProfile>>
HubAPIManager::PlayerContinuesWithProviderAsync(PlayerContinuesWithProviderArgs request) {
    const std::string reply = co_await SendRequestAsync(
        "PlayerContinuesWithProvider", SignInArgs(std::move(request)), "POST", kNoToken, kTimeoutSeconds);
    co_return HandleLoginReply(reply).Profile;
}

Task<PlayerContinuesWithGoogleOAuthResult>
HubAPIManager::PlayerContinuesWithGoogleOAuth(PlayerContinuesWithProviderArgs request) {
    return ContinueWithProvider("PlayerContinuesWithGoogleOAuth", std::move(request), "GoogleUserId",
                                &PlayerContinuesWithGoogleOAuthResult::GoogleUserId);
}

Task<PlayerContinuesWithNintendoResult>
HubAPIManager::PlayerContinuesWithNintendoAsync(PlayerContinuesWithProviderArgs request) {
    return ContinueWithProvider("PlayerContinuesWithNintendo", std::move(request), "NintendoId",
                                &PlayerContinuesWithNintendoResult::NintendoId);
}

Task<PlayerContinuesWithXboxResult>
HubAPIManager::PlayerContinuesWithXboxAsync(PlayerContinuesWithProviderArgs request) {
    return ContinueWithProvider("PlayerContinuesWithXbox", std::move(request), "XboxPartnerXUID",
                                &PlayerContinuesWithXboxResult::XboxPartnerXUID);
}

Task<PlayerContinuesWithAppleOAuthResult>
HubAPIManager::PlayerContinuesWithAppleOAuth(PlayerContinuesWithProviderArgs request) {
    return ContinueWithProvider("PlayerContinuesWithAppleOAuth", std::move(request), "AppleUserId",
                                &PlayerContinuesWithAppleOAuthResult::AppleUserId);
}

Task<PlayerContinuesWithPS4Result>
HubAPIManager::PlayerContinuesWithPS4(PlayerContinuesWithProviderArgs request) {
    return ContinueWithProvider("PlayerContinuesWithPS4", std::move(request), "PS4AccountId",
                                &PlayerContinuesWithPS4Result::PS4AccountId);
}

Task<std::optional<HubPlayerProfile>> HubAPIManager::LoginWithTokenAsync(std::string token,
                                                                         bool clearTokenOnError,
                                                                         CancellationToken cancellation) {
    std::exception_ptr failure;
    try {
        const std::string reply =
            co_await SendRequestAsync("LoginWithToken", HubArgs().Add("Token", token), "POST", kToken,
                                      kTimeoutSeconds, std::move(cancellation));
        co_return HandleLoginReply(reply).Profile;
    } catch (...) {
        failure = std::current_exception();
    }
    if (clearTokenOnError)
        m_CloudTokenStore->ClearToken();
    std::rethrow_exception(failure);
}

namespace {

/// Asks the server to end the token. Whatever it answers is no fault: a token that was ended elsewhere
/// already (by a new password, or the account's deletion on another device) is refused as one it does not
/// know, which is what signing out wanted.
Task<> EndTheTokenOnTheServer(std::string token) {
    try {
        co_await HubAPIManager::SendRequestAsync("PlayerLogsOut", HubArgs().Add("Token", std::move(token)),
                                                 "POST", kNoToken, HubAPIManager::kTimeoutSeconds);
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Info(
            std::string("HubAPIManager: the server did not end the token, which may have ended already: ") +
            error.what());
    }
}

} // namespace

void HubAPIManager::Logout(Action onComplete, std::function<void(HubError)>) {
    // The server ends the token too, so that a copy of it signs nobody in; this device forgets it at once,
    // whether or not the server hears of it.
    if (const std::string token = m_CloudTokenProvider ? m_CloudTokenProvider->Token() : ""; !token.empty())
        EndTheTokenOnTheServer(token);
    m_CloudTokenStore->ClearToken();
    Log::Info("HubAPIManager: Logging out of Lumora. Removing token");
    Invoke(onComplete);
}

Task<AppRequestsRemoteLoginCodeResult>
HubAPIManager::AppRequestsRemoteLoginCodeAsync(AppRequestsRemoteLoginCodeArgs request) {
    return SendRequestAsync<AppRequestsRemoteLoginCodeResult>(
        "AppRequestsRemoteLoginCode", Wrapped("AppRequestsRemoteLoginCodeArgs", request), kNoToken);
}

Task<PlayerEntersRemoteLoginCodeResult>
HubAPIManager::PlayerEntersRemoteLoginCodeAsync(PlayerEntersRemoteLoginCodeArgs request) {
    return SendRequestAsync<PlayerEntersRemoteLoginCodeResult>(
        "PlayerEntersRemoteLoginCode", Wrapped("PlayerEntersRemoteLoginCodeArgs", request), kToken);
}

Task<AppPollsRemoteLoginCodeResult>
HubAPIManager::AppPollsRemoteLoginCodeAsync(AppPollsRemoteLoginCodeArgs request) {
    AppPollsRemoteLoginCodeResult reply = co_await SendRequestAsync<AppPollsRemoteLoginCodeResult>(
        "AppPollsRemoteLoginCode", Wrapped("AppPollsRemoteLoginCodeArgs", request), kNoToken);
    if (!reply.Token.empty())
        m_CloudTokenStore->SetToken(reply.Token);
    co_return reply;
}

Task<AppChecksRemoteLoginCodeStatusResult>
HubAPIManager::AppChecksRemoteLoginCodeStatusAsync(AppChecksRemoteLoginCodeStatusArgs request) {
    return SendRequestAsync<AppChecksRemoteLoginCodeStatusResult>(
        "AppChecksRemoteLoginCodeStatus", Wrapped("AppChecksRemoteLoginCodeStatusArgs", request), kNoToken);
}

Task<PlayerRequestsEmailRemoteLoginCodeResult>
HubAPIManager::PlayerRequestsEmailRemoteLoginCodeAsync(PlayerRequestsEmailRemoteLoginCodeArgs request) {
    return SendRequestAsync<PlayerRequestsEmailRemoteLoginCodeResult>(
        "PlayerRequestsEmailRemoteLoginCode", Wrapped("PlayerRequestsEmailRemoteLoginCodeArgs", request),
        kNoToken);
}

Task<PlayerEntersEmailRemoteLoginCodeResult>
HubAPIManager::PlayerEntersEmailRemoteLoginCodeAsync(PlayerEntersEmailRemoteLoginCodeArgs request) {
    PlayerEntersEmailRemoteLoginCodeResult reply =
        co_await SendRequestAsync<PlayerEntersEmailRemoteLoginCodeResult>(
            "PlayerEntersEmailRemoteLoginCode", Wrapped("PlayerEntersEmailRemoteLoginCodeArgs", request),
            kNoToken);
    if (reply.Token && !reply.Token->empty())
        m_CloudTokenStore->SetToken(*reply.Token);
    co_return reply;
}

Task<> HubAPIManager::UpdatePlayerProfileAsync(HubPlayerProfile profile, bool isInitialUpdate) {
    const PublicProfileSummaryData publicProfile = profile.PublicProfile.value_or(PublicProfileSummaryData{});
    HubArgs args;
    args.Add("Avatar", publicProfile.Avatar)
        .Add("DisplayName", publicProfile.DisplayName)
        .Add("PushNotificationsOptIn", profile.PushNotificationsOptIn);
    if (!profile.PushNotificationToken.empty())
        args.Add("PushNotificationToken", profile.PushNotificationToken);
    if (isInitialUpdate)
        args.Add("InitialUpdate", true);
    return Post("UpdateProfile", std::move(args));
}

Task<> HubAPIManager::RegisterPushNotificationTokenAsync(std::string pushToken) {
    return Post("UpdateProfile", HubArgs().Add("PushNotificationToken", pushToken));
}

Task<> HubAPIManager::ResendVerificationEmailAsync(std::string language) {
    return Post("ResendVerificationEmail", HubArgs().Add("Language", language));
}

Task<> HubAPIManager::SendForgotPasswordEmailAsync(std::string emailAddress, std::string language) {
    co_await SendRequestAsync("SendForgotPasswordEmail",
                              HubArgs().Add("Email", emailAddress).Add("Language", language), "POST",
                              kNoToken, kTimeoutSeconds);
}

Task<PlayerDeletesAccountResult> HubAPIManager::PlayerDeletesAccountAsync() {
    return SendRequestAsync<PlayerDeletesAccountResult>("PlayerDeletesAccount", {}, kToken);
}

// Which member carries the answer is not settled; nothing calls it. A permission is granted only when the
// reply says so: an answer it lacks is a refusal.
Task<bool> HubAPIManager::CheckUserAccountPermission(CheckUserAccountPermissionsArgs request) {
    const std::string reply = co_await SendRequestAsync("CheckUserAccountPermission",
                                                        Wrapped("CheckUserAccountPermissionArgs", request),
                                                        "POST", kToken, kTimeoutSeconds);
    const Json::Value value = Json::Parse(reply);
    co_return JTokenExtensions::As<bool>(ObjectOf(value).if_contains("HasPermission"), false);
}

Task<ChildCompletesAgeGateResult>
HubAPIManager::ChildCompletesAgeGateAsync(ChildCompletesAgeGateArgs request) {
    return SendRequestAsync<ChildCompletesAgeGateResult>(
        "ChildCompletesAgeGate", Wrapped("ChildCompletesAgeGateArgs", request), kToken);
}

Task<CreateKWSRecordResult> HubAPIManager::CreateKWSRecordAsync(CreateKWSRecordArgs request) {
    return SendRequestAsync<CreateKWSRecordResult>("CreateKWSRecord", Wrapped("CreateKWSRecordArgs", request),
                                                   kToken);
}

Task<PlayerRequestsParentalVerificationResult>
HubAPIManager::PlayerRequestsParentalVerificationAsync(PlayerRequestsParentalVerificationArgs request) {
    return SendRequestAsync<PlayerRequestsParentalVerificationResult>(
        "PlayerRequestsParentalVerification", Wrapped("PlayerRequestsParentalVerificationArgs", request),
        kToken);
}

Task<PlayerRequestsPublicProfilesResult>
HubAPIManager::PlayerRequestsPublicProfiles(PlayerRequestsPublicProfilesArgs request) {
    return SendRequestAsync<PlayerRequestsPublicProfilesResult>(
        "PlayerRequestsPublicProfiles", Wrapped("PlayerRequestsPublicProfilesArgs", request), kToken);
}

Task<PlayerRequestsCloudSavesResult>
HubAPIManager::PlayerRequestsCloudSavesAsync(PlayerRequestsCloudSavesArgs request, int timeoutInSeconds) {
    const std::string reply = co_await SendRequestAsync("PlayerRequestsCloudSaves",
                                                        Wrapped("PlayerRequestsCloudSavesArgs", request),
                                                        "POST", kToken, timeoutInSeconds);
    co_return ReadHubReply<PlayerRequestsCloudSavesResult>(reply);
}

Task<PlayerSavesCloudSaveResult> HubAPIManager::PlayerSavesCloudSaveAsync(PlayerSavesCloudSaveArgs request) {
    return SendRequestAsync<PlayerSavesCloudSaveResult>("PlayerSavesCloudSave",
                                                        Wrapped("PlayerSavesCloudSaveArgs", request), kToken);
}

Task<PlayerSearchesByFriendCodeResult> HubAPIManager::SearchByFriendCodeAsync(std::string friendCode) {
    return SendRequestAsync<PlayerSearchesByFriendCodeResult>(
        "PlayerSearchesByFriendCode",
        Wrapped("PlayerSearchesByFriendCodeArgs", PlayerSearchesByFriendCodeArgs{friendCode}), kToken);
}

Task<FriendRequestOutcome> HubAPIManager::EnterFriendCodeAsync(std::string friendCode, std::string message) {
    return SendRequestAsync<FriendRequestOutcome>(
        "EnterFriendCode", HubArgs().Add("FriendCode", friendCode).Add("Message", message), kToken);
}

Task<PlayerSendsFriendRequestResult>
HubAPIManager::PlayerSendsFriendRequestByVellowayIdAsync(std::string vellowayId, std::string message) {
    return SendRequestAsync<PlayerSendsFriendRequestResult>(
        "PlayerSendsFriendRequestByVellowayId",
        HubArgs().Add("FriendVellowayId", vellowayId).Add("Message", message), kToken);
}

Task<PlayerRequestsFriendRequestsResult> HubAPIManager::RequestFriendRequestsAsync() {
    return SendRequestAsync<PlayerRequestsFriendRequestsResult>("PlayerRequestsFriendRequests", {}, kToken);
}

Task<> HubAPIManager::MarkFriendRequestsAsSeenAsync(std::vector<std::string> requestIds) {
    return Post("MarkFriendDataAsSeen", HubArgs().Add("RequestIds", requestIds));
}

Task<std::optional<std::vector<FriendData>>> HubAPIManager::RequestFriendsListAsync() {
    const std::string reply = co_await SendRequestAsync("GetFriends", {}, "POST", kToken, kTimeoutSeconds);
    const Json::Value value = Json::Parse(reply);
    co_return JTokenExtensions::As<std::optional<std::vector<FriendData>>>(
        ObjectOf(value).if_contains("FriendList"), std::nullopt);
}

Task<FriendRequestOutcome> HubAPIManager::HandleFriendRequestAsync(std::string requestId, bool isAccepted) {
    const std::string reply = co_await SendRequestAsync(
        "HandleFriendRequest", HubArgs().Add("RequestId", requestId).Add("FriendRequestAccepted", isAccepted),
        "POST", kToken, kTimeoutSeconds);
    const Json::Value value = Json::Parse(reply);
    const Json::Object& members = ObjectOf(value);
    FriendRequestOutcome outcome;
    outcome.NewFriendId =
        JTokenExtensions::As<std::optional<std::string>>(members.if_contains("NewFriendId"), {});
    if (outcome.NewFriendId)
        outcome.Friend = JTokenExtensions::As<std::optional<FriendData>>(members.if_contains("Friend"), {});
    outcome.RequestId =
        JTokenExtensions::As<std::optional<std::string>>(members.if_contains("RequestId"), {});
    outcome.FriendRequestState = JTokenExtensions::As<Values::FriendRequestState>(
        members.if_contains("FriendRequestState"), Values::FriendRequestState::Pending);
    co_return outcome;
}

Task<> HubAPIManager::DeleteFriendAsync(std::string friendId) {
    return Post("DeleteFriend", HubArgs().Add("FriendId", friendId));
}

Task<PlayerBlocksAndDeletesFriendResult>
HubAPIManager::BlockAndDeleteUserAsync(PlayerBlocksAndDeletesFriendArgs request) {
    const std::string reply = co_await SendRequestAsync(
        "BlockFriend", Wrapped("PlayerBlocksAndDeletesFriendArgs", request), "POST", kToken, kTimeoutSeconds);
    const Json::Value value = Json::Parse(reply);
    co_return PlayerBlocksAndDeletesFriendResult{JTokenExtensions::As<std::optional<HubPlayerProfile>>(
        ObjectOf(value).if_contains("PlayerProfile"), {})};
}

Task<ClientBlocksAndDeletesFriendsResult>
HubAPIManager::PlayerBlocksAndDeletesFriendsAsync(PlayerBlocksAndDeletesFriendsArgs request) {
    return SendRequestAsync<ClientBlocksAndDeletesFriendsResult>(
        "PlayerBlocksAndDeletesFriends", Wrapped("PlayerBlocksAndDeletesFriendsArgs", request), kToken);
}

Task<> HubAPIManager::ReportUserAsync(PlayerReportsFriendArgs request) {
    return Post("ReportFriend", Wrapped("PlayerReportsFriendArgs", request));
}

Task<std::vector<GroupSummaryData>> HubAPIManager::RequestGroupsListAsync() {
    const std::string reply = co_await SendRequestAsync("GetGroups", {}, "POST", kToken, kTimeoutSeconds);
    co_return RequiredMember<std::vector<GroupSummaryData>>(Json::Parse(reply), "Groups");
}

Task<std::vector<std::string>> HubAPIManager::GetGroupMembers(std::string groupId) {
    const std::string reply = co_await SendRequestAsync("GetGroupMembers", HubArgs().Add("GroupId", groupId),
                                                        "POST", kToken, kTimeoutSeconds);
    std::vector<std::string> ids;
    for (const auto& member :
         RequiredMember<std::vector<PublicProfileSummaryData>>(Json::Parse(reply), "MemberList"))
        ids.push_back(member.VellowayId);
    co_return ids;
}

Task<> HubAPIManager::AddGroupMembers(std::string groupId, std::vector<std::string> memberIds) {
    return Post("AddGroupMember", HubArgs().Add("GroupId", groupId).Add("MemberList", memberIds));
}

Task<> HubAPIManager::DeleteGroupMember(std::string groupId, std::string memberId) {
    return Post("DeleteGroupMember", HubArgs().Add("GroupId", groupId).Add("MemberId", memberId));
}

Task<CreateNewGroupResult> HubAPIManager::CreateNewGroupAsync(std::string name, std::string description,
                                                              std::vector<std::string> memberIds) {
    return SendRequestAsync<CreateNewGroupResult>(
        "CreateNewGroup",
        HubArgs().Add("GroupName", name).Add("GroupDescription", description).Add("MemberList", memberIds),
        kToken);
}

Task<> HubAPIManager::MarkFriendMessageAsReadAsync(std::string friendId, int lastMessageId) {
    return Post("MarkFriendMessageAsRead",
                HubArgs().Add("FriendId", friendId).Add("LastMessageId", lastMessageId));
}

Task<> HubAPIManager::MarkGroupMessageAsReadAsync(std::string groupId, int lastMessageId) {
    return Post("MarkGroupMessageAsRead",
                HubArgs().Add("GroupId", groupId).Add("LastMessageId", lastMessageId));
}

Task<std::optional<std::string>> HubAPIManager::GenerateVideoToken(std::string channelName) {
    const std::string reply = co_await SendRequestAsync(
        "GenerateVideoToken", HubArgs().Add("ChannelName", channelName), "POST", kToken, kTimeoutSeconds);
    const Json::Value value = Json::Parse(reply);
    co_return JTokenExtensions::As<std::optional<std::string>>(ObjectOf(value).if_contains("VideoToken"), {});
}

Task<> HubAPIManager::SendPushNotificationAsync(std::vector<std::string> receiverIds, std::string subject,
                                                std::string message,
                                                std::optional<OrderedMap<std::string, std::string>> data) {
    if (receiverIds.empty()) {
        Log::Info("HubAPIManager: SendPushNotification: No recipients listed not sending push notification");
        co_return;
    }
    if (subject.empty())
        Log::Info("HubAPIManager: SendPushNotification: Subject is null, push notification may not arrive on "
                  "device");
    if (message.empty())
        Log::Info(
            "HubAPIManager: SendPushNotification: Message / Body is null, push notification may not arrive "
            "on device");
    HubArgs args;
    args.Add("ReceiverIds", receiverIds).Add("Title", subject).Add("Body", message);
    if (data) {
        Json::Object wrapped;
        wrapped["PushNotificationData"] = Json::Write(*data); // A text inside the body, not an object.
        args.Set("Data", wrapped);
    }
    co_await Post("SendPushNotification", std::move(args));
}

Task<std::string> HubAPIManager::SendGameBackendRequest(std::string functionName, HubArgs args,
                                                        std::string method, bool requiresAuthentication) {
    const std::string reply = co_await SendRequestAsync(
        std::move(functionName), std::move(args), std::move(method), requiresAuthentication, kTimeoutSeconds);
    co_return Json::Serialize(Json::Parse(reply), true);
}

Task<bool> HubAPIManager::Ping() {
    const HubResult result = co_await SendRequestAsync<HubResult>("InternetAvailable", {}, kNoToken);
    co_return result.Status == HubResultStatus::OK;
}

} // namespace Corvanta::VLW::Hub
