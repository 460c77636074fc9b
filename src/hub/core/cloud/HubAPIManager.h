#pragma once

#include "hub/core/cloud/HubAPIClient.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/cloud/LumoraCloudEnvironment.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"
#include "hub/core/values/HubError.h"

namespace Corvanta::VLW::Hub {

/// The hub's cloud functions, one operation each. Every call goes out as a POST with the stored hub
/// token in its body and a 15 s time-out, and is never retried; a function that needs a signed-in player
/// fails with `NotLoggedIntoLumora` before anything is sent when no token is stored.
class HubAPIManager {
public:
    static constexpr int kTimeoutSeconds = 15;

    static void Initialise(ILumoraCloudEnvironmentSettingsProvider& cloudEnvironmentSettingsProvider,
                           ILumoraCloudTokenProvider& cloudTokenProvider,
                           ILumoraCloudTokenStore& cloudTokenStore, IHubAPIClient& hubAPIClient);
    /// Told, before the call fails, whenever the hub refuses a token that was sent: the token was ended,
    /// by a sign-out elsewhere, a new password or a deletion. One listener; `owner` removes only its own.
    static void ListenForRefusedTokens(const void* owner, Action onRefused);
    static void StopListeningForRefusedTokens(const void* owner);

    // Signing in. Every login writes the reply's token, or none when it has none.
    static Task<PlayerRequestsNonceResult> PlayerRequestsNonceAsync(PlayerRequestsNonceArgs request);
    static Task<AppChecksEmailStateResult> AppChecksEmailStateAsync(std::string emailAddress);
    static Task<AppPollsOAuthResponseResult> AppPollsOAuthResponseAsync(AppPollsOAuthResponseArgs request,
                                                                        CancellationToken cancellation = {});
    static Task<std::optional<HubPlayerProfile>>
    PlayerContinuesWithProviderAsync(PlayerContinuesWithProviderArgs request);
    static Task<PlayerContinuesWithGoogleOAuthResult>
    PlayerContinuesWithGoogleOAuth(PlayerContinuesWithProviderArgs request);
    static Task<PlayerContinuesWithNintendoResult>
    PlayerContinuesWithNintendoAsync(PlayerContinuesWithProviderArgs request);
    static Task<PlayerContinuesWithXboxResult>
    PlayerContinuesWithXboxAsync(PlayerContinuesWithProviderArgs request);
    static Task<PlayerContinuesWithAppleOAuthResult>
    PlayerContinuesWithAppleOAuth(PlayerContinuesWithProviderArgs request);
    static Task<PlayerContinuesWithPS4Result> PlayerContinuesWithPS4(PlayerContinuesWithProviderArgs request);
    /// The stored token is what travels. A failure clears it only when asked to.
    static Task<std::optional<HubPlayerProfile>>
    LoginWithTokenAsync(std::string token, bool clearTokenOnError, CancellationToken cancellation = {});
    static void Logout(Action onComplete = {}, std::function<void(HubError)> onError = {});

    // Codes that sign a player in, by mail or from another device.
    static Task<AppRequestsRemoteLoginCodeResult>
    AppRequestsRemoteLoginCodeAsync(AppRequestsRemoteLoginCodeArgs request);
    static Task<PlayerEntersRemoteLoginCodeResult>
    PlayerEntersRemoteLoginCodeAsync(PlayerEntersRemoteLoginCodeArgs request);
    /// Stores the reply's token when it has one.
    static Task<AppPollsRemoteLoginCodeResult>
    AppPollsRemoteLoginCodeAsync(AppPollsRemoteLoginCodeArgs request);
    static Task<AppChecksRemoteLoginCodeStatusResult>
    AppChecksRemoteLoginCodeStatusAsync(AppChecksRemoteLoginCodeStatusArgs request);
    static Task<PlayerRequestsEmailRemoteLoginCodeResult>
    PlayerRequestsEmailRemoteLoginCodeAsync(PlayerRequestsEmailRemoteLoginCodeArgs request);
    /// Stores the reply's token when it has one.
    static Task<PlayerEntersEmailRemoteLoginCodeResult>
    PlayerEntersEmailRemoteLoginCodeAsync(PlayerEntersEmailRemoteLoginCodeArgs request);

    // The account.
    static Task<> UpdatePlayerProfileAsync(HubPlayerProfile profile, bool isInitialUpdate);
    static Task<> RegisterPushNotificationTokenAsync(std::string pushToken);
    static Task<> ResendVerificationEmailAsync(std::string language);
    static Task<> SendForgotPasswordEmailAsync(std::string emailAddress, std::string language);
    static Task<PlayerDeletesAccountResult> PlayerDeletesAccountAsync();
    static Task<bool> CheckUserAccountPermission(CheckUserAccountPermissionsArgs request);
    static Task<ChildCompletesAgeGateResult> ChildCompletesAgeGateAsync(ChildCompletesAgeGateArgs request);
    static Task<CreateKWSRecordResult> CreateKWSRecordAsync(CreateKWSRecordArgs request);
    static Task<PlayerRequestsParentalVerificationResult>
    PlayerRequestsParentalVerificationAsync(PlayerRequestsParentalVerificationArgs request);
    static Task<PlayerRequestsPublicProfilesResult>
    PlayerRequestsPublicProfiles(PlayerRequestsPublicProfilesArgs request);
    /// A time-out of 0 or less is none.
    static Task<PlayerRequestsCloudSavesResult>
    PlayerRequestsCloudSavesAsync(PlayerRequestsCloudSavesArgs request, int timeoutInSeconds);
    static Task<PlayerSavesCloudSaveResult> PlayerSavesCloudSaveAsync(PlayerSavesCloudSaveArgs request);

    // Friends.
    static Task<PlayerSearchesByFriendCodeResult> SearchByFriendCodeAsync(std::string friendCode);
    static Task<FriendRequestOutcome> EnterFriendCodeAsync(std::string friendCode, std::string message);
    static Task<PlayerSendsFriendRequestResult>
    PlayerSendsFriendRequestByVellowayIdAsync(std::string vellowayId, std::string message);
    static Task<PlayerRequestsFriendRequestsResult> RequestFriendRequestsAsync();
    static Task<> MarkFriendRequestsAsSeenAsync(std::vector<std::string> requestIds);
    /// None when the reply has no list.
    static Task<std::optional<std::vector<FriendData>>> RequestFriendsListAsync();
    static Task<FriendRequestOutcome> HandleFriendRequestAsync(std::string requestId, bool isAccepted);
    static Task<> DeleteFriendAsync(std::string friendId);
    static Task<PlayerBlocksAndDeletesFriendResult>
    BlockAndDeleteUserAsync(PlayerBlocksAndDeletesFriendArgs request);
    static Task<ClientBlocksAndDeletesFriendsResult>
    PlayerBlocksAndDeletesFriendsAsync(PlayerBlocksAndDeletesFriendsArgs request);
    static Task<> ReportUserAsync(PlayerReportsFriendArgs request);

    // Groups and messages.
    static Task<std::vector<GroupSummaryData>> RequestGroupsListAsync();
    static Task<std::vector<std::string>> GetGroupMembers(std::string groupId);
    static Task<> AddGroupMembers(std::string groupId, std::vector<std::string> memberIds);
    static Task<> DeleteGroupMember(std::string groupId, std::string memberId);
    static Task<CreateNewGroupResult> CreateNewGroupAsync(std::string name, std::string description,
                                                          std::vector<std::string> memberIds);
    static Task<> MarkFriendMessageAsReadAsync(std::string friendId, int lastMessageId);
    static Task<> MarkGroupMessageAsReadAsync(std::string groupId, int lastMessageId);
    static Task<std::optional<std::string>> GenerateVideoToken(std::string channelName);
    /// Sends nothing, and succeeds, without recipients.
    static Task<> SendPushNotificationAsync(std::vector<std::string> receiverIds, std::string subject,
                                            std::string message,
                                            std::optional<OrderedMap<std::string, std::string>> data);

    // Anything else.
    /// The whole reply, indented.
    static Task<std::string> SendGameBackendRequest(std::string functionName, HubArgs args,
                                                    std::string method, bool requiresAuthentication);
    static Task<bool> Ping();

    /// The pipeline of every function: the reply's text, checked for a hub error. `args` gains "Token".
    static Task<std::string> SendRequestAsync(std::string functionName, HubArgs args, std::string method,
                                              bool requiresAuthentication, int timeout,
                                              CancellationToken cancellationToken = {});

    /// The same, read as `T`. Source files only: it needs the JSON mapping.
    template <typename T>
    static Task<T> SendRequestAsync(std::string functionName, HubArgs args, bool requiresAuthentication,
                                    CancellationToken cancellationToken = {});

private:
    struct ProviderLoginResult {
        std::optional<HubPlayerProfile> Profile;
        std::optional<std::string> ProviderId;
    };

    /// Writes the reply's token, and reads its profile and the provider's id member, if it names one.
    static ProviderLoginResult HandleLoginReply(std::string_view text, std::string_view idMember = "");
    /// The sign-in of a provider whose result carries the provider's own id in `id`.
    template <typename Result>
    static Task<Result> ContinueWithProvider(std::string functionName,
                                             PlayerContinuesWithProviderArgs request, std::string idMember,
                                             std::optional<std::string> Result::* id);

    static inline ILumoraCloudEnvironmentSettingsProvider* m_CloudEnvironmentSettingsProvider = nullptr;
    static inline ILumoraCloudTokenProvider* m_CloudTokenProvider = nullptr;
    static inline ILumoraCloudTokenStore* m_CloudTokenStore = nullptr;
    static inline IHubAPIClient* m_HubAPIClient = nullptr;
    static inline const void* m_RefusedTokenListener = nullptr;
    static inline Action m_OnTokenRefused;
};

template <typename T>
Task<T> HubAPIManager::SendRequestAsync(std::string functionName, HubArgs args, bool requiresAuthentication,
                                        CancellationToken cancellationToken) {
    const std::string text =
        co_await SendRequestAsync(std::move(functionName), std::move(args), "POST", requiresAuthentication,
                                  kTimeoutSeconds, std::move(cancellationToken));
    co_return ReadHubReply<T>(text);
}

} // namespace Corvanta::VLW::Hub
