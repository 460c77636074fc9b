#pragma once

#include "app/libs/reachability/IInternetStatus.h"
#include "core/async/Task.h"
#include "engine/scene/Assets.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"
#include "hub/core/cloudsave/LumoraCloudSaveProvider.h"
#include "hub/core/screens/HubViewStateType.h"
#include "hub/core/storage/LumoraPersistentStorageSaveHelper.h"
#include "hub/core/values/DomainValues.h"
#include "hub/core/values/HubError.h"
#include "hub/core/values/Social.h"

#include <deque>
#include <memory>

namespace Corvanta::Lumora::Cloud::Shared::Domain::Values {
struct RemoteLoginCode;
}
namespace Corvanta {
class ILumoraPlatformIconProvider;
}
namespace Corvanta::Lumora::Infrastructure {
class IProfanityFilter;
namespace NameGenerator {
class INameGenerator;
}
} // namespace Corvanta::Lumora::Infrastructure

namespace Corvanta::VLW::Hub {

class HubFriendsManager;
class HubGroupsManager;
class IHubAPIClient;
class ILumoraCloudEnvironmentSettingsProvider;
class HubViewManager;
class IExternalEntryPointManager;
class IGenericLumoraPopupProvider;
class IHubAllGamesManager;
class IHubAvatarManager;
class IHubChatManager;
class IHubProfileManager;
class IHubSharingManager;
class IHubViewState;
class ILoginProviderManager;
class ILumoraAudioPlayer;
class ILumoraDeepLinkingManager;
class ILumoraGameIconProvider;
class InGameInviteOverlay;
class LumoraClientApi;
struct ChatMessage;
struct GroupSummaryData;
class IPublicProfileProvider;
class IPushNotificationManager;

/// What the facade hands to the cloud functions, the cloud saves and the save helper when the hub starts.
struct HubCloudServices {
    void Construct(ILumoraCloudEnvironmentSettingsProvider* environments,
                   ILumoraCloudTokenProvider* tokenProvider, ILumoraCloudTokenStore* tokenStore,
                   IHubAPIClient* client, ILumoraCloudSaveProvider* cloudSaves,
                   ILumoraPersistentStorageSaveHelper* saveHelper) {
        *this = {environments, tokenProvider, tokenStore, client, cloudSaves, saveHelper};
    }

    ILumoraCloudEnvironmentSettingsProvider* Environments = nullptr;
    ILumoraCloudTokenProvider* TokenProvider = nullptr;
    ILumoraCloudTokenStore* TokenStore = nullptr;
    IHubAPIClient* Client = nullptr;
    ILumoraCloudSaveProvider* CloudSaves = nullptr;
    ILumoraPersistentStorageSaveHelper* SaveHelper = nullptr;
};

/// The one object through which the game and the hub's screens reach the social hub. It starts the hub,
/// signs the player in silently, does what follows every login, opens and closes the hub's UI, holds back
/// requests from outside the app until the player is signed in, and raises the events that the game
/// listens to. It lives for the whole run; the hub's UI, `HubViewManager`, comes and goes with the front
/// end, and may be absent: then the hub is closed, and requests wait for the next one.
///
/// Being signed in and being open are never stored here: they are asked of the login providers and of
/// the view manager each time.
class HubManager : public TaskOwner {
public:
    using ErrorCallback = std::function<void(HubError)>;
    using Profile = std::optional<PublicProfileSummaryData>;
    using FriendRequests = std::vector<FriendRequest>;
    using GameInvites = std::vector<BaseGameInvite>;

    static VellowayHubGame HubGame();

    HubManager();
    virtual ~HubManager();

    /// Every service but the view manager; those of later steps may be missing.
    void Construct(ILumoraAudioPlayer* audioPlayer, ILumoraAnalytics* analytics, IInternetStatus* internet,
                   ILoginProviderManager* loginProviderManager, IHubProfileManager* hubProfileManager,
                   IPublicProfileProvider* publicProfileProvider, IHubAvatarManager* hubAvatarManager,
                   IHubChatManager* hubChatManager, IPushNotificationManager* pushNotificationManager,
                   IExternalEntryPointManager* externalEntryPointManager,
                   ILumoraDeepLinkingManager* deepLinkingManager,
                   IGenericLumoraPopupProvider* genericLumoraPopupProvider, HubCloudServices* cloud = nullptr,
                   Lumora::Infrastructure::IProfanityFilter* profanityFilter = nullptr,
                   Lumora::Infrastructure::NameGenerator::INameGenerator* nameGenerator = nullptr,
                   ILumoraPlatformIconProvider* platformIconProvider = nullptr,
                   IHubAllGamesManager* hubAllGamesManager = nullptr,
                   ILumoraGameIconProvider* gameIconProvider = nullptr);

    Corvanta::Event<const HubPlayerProfile&> OnLoginSuccessful;
    Corvanta::Event<> OnLogout;
    Corvanta::Event<const Profile&> OnHubPlayerProfileUpdated;
    Corvanta::Event<> OnFriendsListUpdate, OnGroupsListUpdate, OnSocialTabOpened;
    Corvanta::Event<const FriendRequests&, const FriendRequests&>
        OnFriendRequestsUpdated; ///< Sent, and still to answer.
    Corvanta::Event<const std::string&, const PublicProfileSummaryData&, Sprite> OnGameInviteReceived;
    /// New messages of one chat channel, as the chat service passes them on.
    Corvanta::Event<const std::string&, const std::vector<ChatMessage>&> OnReceiveChatMessage;
    Corvanta::Event<int> OnActivityCountUpdated;
    Corvanta::Event<const OrderedMap<std::string, std::string>&> OnPushNotificationOpened;

    // Starting and signing in.
    /// Only the first call does anything.
    void Initialise();
    void MobileBackendInitialised();
    /// Attaches the hub's UI; the latest one wins. Requests held back run now if the player is signed in.
    void InitialiseHubView(HubViewManager& hubViewManager);
    void OnHubViewManagerDestroyed();
    virtual void RequestInitialLogin(Action onComplete = {}, ErrorCallback onError = {});
    bool HasAttemptedInitialLogin() const { return m_HasAttemptedInitialLogin; }
    /// What follows every login, whichever screen started it.
    void OnPlayerLoggedIn(const HubPlayerProfile& profile);
    /// The test that all game code makes before it uses the hub.
    virtual bool IsHubLoggedIn() const;
    virtual bool IsHubReady() const;
    /// Signs out and forgets the profile, but leaves the UI and friends as they are, and raises nothing.
    void LogoutHub();
    /// Whether the hub refused the player's token, since the last sign-in: the player was signed out
    /// elsewhere, and the hub's next screen says so.
    bool WasSignedOutElsewhere() const { return m_WasSignedOutElsewhere; }
    /// Whether the player signed in through the hub while it has been open: its screens tell of it until
    /// the hub closes. A sign-in as the game starts, with the hub closed, is nothing to tell of.
    bool IsSignInToTell() const { return m_IsSignInToTell; }
    /// The game opens the hub for a sign-in that something needs: the welcome says so, in the words of that
    /// term, until the hub closes.
    void SetSignInReason(std::string term) { m_SignInReasonTerm = std::move(term); }
    const std::string& SignInReason() const { return m_SignInReasonTerm; }
    /// The account of a child who waits for a parent's answer, kept when the child leaves the hub signed out,
    /// so that the game names the child as the account does; forgotten at the next sign-in.
    const Profile& AwaitingChildProfile() const { return m_AwaitingChildProfile; }
    void SetAwaitingChildProfile(Profile profile) { m_AwaitingChildProfile = std::move(profile); }
    /// The hub, or another service that takes its token, refused the token: signs out here as a sign-out
    /// does, and tells the player.
    void OnTokenRefused();
    /// From that notice: the sign-in's first screen, in the open hub.
    void SignInAgain();
    /// Asks the hub again for the friends and the friend requests, while signed in: with no chat service to
    /// tell of them, another player's answer is heard only so. Each arrival raises its event.
    virtual void RefreshFriends();
    /// A parent may change what they allow on the page we mailed them at any time: a child's account asks
    /// the hub for the permissions it holds now, as each opening of the hub does. True when they
    /// changed; the profile is set again only then, since each setting of it is heard as a change.
    Task<bool> TakeUpChildPermissions();
    /// One poll of a code shown on this device: once someone has claimed it, the profile goes to the
    /// profile manager first, then to `onComplete`. An unclaimed code calls neither.
    void QueryRemoteLoginCode(const Lumora::Cloud::Shared::Domain::Values::RemoteLoginCode& code,
                              std::function<void(const HubPlayerProfile&)> onComplete, ErrorCallback onError);

    // The hub's screens.
    /// Whether the hub's first screen is bound. Until it is, the controls that lead to the hub (the profile,
    /// online play) hide, so that nobody opens an empty sheet.
    static bool HasScreens();
    /// False while no UI is attached.
    bool IsHubOpen() const;
    void ShowHub(HubTabType tab, Action onHubClose = {});
    void ShowHubWelcomeFlow(HubTabType tab, Action onHubClose, bool closeHubAfterAccountCreation,
                            HubViewStateType welcomeFlowFirstState);
    /// Closes the UI, if there is one, and saves the hub's data.
    void CloseHub();
    void UpdateActivityCount();
    void OpenChatByChatChannelId(const std::string& chatChannelId) {
        OnOpenChatChannelRequested(chatChannelId);
    }
    /// Whether the signed-in player may chat in text: always for an adult.
    bool CanTextChat() const;

    // Requests from outside the app. Each waits while the player is signed out or no UI is attached.
    void OnSocialScreenRequested();
    void OnProfileScreenRequested();
    void OnFriendRequestScreenRequested();
    void OnAddFriendRequested(std::string friendCode);
    void OnOpenChatChannelRequested(std::string chatChannelId);
    void OnJoinGameRequested(BaseGameInvite invite);
    int DeepLinkQueueCount() const { return static_cast<int>(m_DeepLinkQueue.size()); }

    // Push notifications.
    void PushNotificationOpened(const OrderedMap<std::string, std::string>& args);
    OrderedMap<std::string, std::string> PushNotificationData() const;

    // The services, for the hub's UI. Null where this build has none.
    HubViewManager* ViewManager() const { return m_HubViewManager; }
    ILoginProviderManager* LoginProviderManager() const { return m_LoginProviderManager; }
    IHubProfileManager* HubProfileManager() const { return m_HubProfileManager; }
    IHubChatManager* ChatManager() const { return m_HubChatManager; }
    IPublicProfileProvider* PublicProfileProvider() const { return m_PublicProfileProvider; }
    IPushNotificationManager* PushNotificationManager() const { return m_PushNotificationManager; }
    ILumoraAnalytics* LumoraAnalytics() const { return m_LumoraAnalytics; }
    ILumoraAudioPlayer* AudioPlayer() const { return m_AudioPlayer; }
    IInternetStatus* InternetStatus() const { return m_InternetStatus; }
    IHubAvatarManager* HubAvatarManager() const { return m_HubAvatarManager; }
    IHubAllGamesManager* HubAllGamesManager() const { return m_HubAllGamesManager; }
    Lumora::Infrastructure::IProfanityFilter* ProfanityFilter() const { return m_ProfanityFilter; }
    Lumora::Infrastructure::NameGenerator::INameGenerator* NameGenerator() const { return m_NameGenerator; }
    /// The game tells the name that the player goes by on this device before any account.
    void SetLocalPlayerNameSource(std::function<std::string()> source) {
        m_LocalPlayerName = std::move(source);
    }
    /// The player's name in the game, or empty where the game tells none.
    std::string LocalPlayerName() const { return m_LocalPlayerName ? m_LocalPlayerName() : ""; }
    /// The signed-in player's hub token, for the game's own services that take it.
    virtual ILumoraCloudTokenProvider* CloudTokenProvider() const { return m_Cloud.TokenProvider; }
    HubFriendsManager& FriendsManager() const { return *m_HubFriendsManager; }
    /// Made by `Initialise`.
    IHubSharingManager* SharingManager() const { return m_SharingManager.get(); }
    HubGroupsManager& GroupsManager() const { return *m_HubGroupsManager; }
    /// The running game's client, made by `Initialise`.
    VLW::Hub::LumoraClientApi* LumoraClientApi() const { return m_LumoraClientApi.get(); }

    // The player.
    virtual Profile GetPublicProfile() const;
    /// Null while nobody is signed in.
    const HubPlayerProfile* PlayerProfile() const;
    std::optional<ChildPermissions> GetChildPermissions() const;
    /// Empty while nobody is signed in.
    std::string GetMyFriendCode() const;
    void ShareFriendCode();
    void CopyFriendCodeToClipboard();
    /// Tells the chat that the player is online here, and whether with other platforms too.
    void UpdateCrossPlayStatus();

    // Other people.
    Task<Profile> GetPublicProfileAsync(std::string vellowayId);
    Task<Sprite> GetPlatformIconForVellowayIdAsync(std::string vellowayId);
    void RequestAvatarUpdate(const std::string& avatarId,
                             std::function<void(std::string, Sprite)> onAvatarReady,
                             ErrorCallback onError = {});
    /// A new empty list while nobody is signed in.
    virtual std::vector<std::string> GetBlockedUserIds() const;
    bool IsUserBlocked(const std::string& vellowayId) const;
    Task<> CheckPlatformBlockListAsync();

    // Friends.
    /// Nobody is a friend while the friends are downloading.
    bool IsFriend(const std::string& vellowayId) const;
    std::vector<std::string> GetFriendVellowayIds() const;
    virtual Task<OrderedMap<std::string, PublicProfileSummaryData>> GetFriendProfilesAsync();
    /// The friends' profiles in the order of the friends manager's map.
    Task<std::vector<PublicProfileSummaryData>> GetFriendsListAsync();
    OrderedMap<std::string, FriendOnlineStatus> GetOnlineFriendStatus() const;
    FriendOnlineStatus GetFriendOnlineStatus(const std::string& vellowayId) const;
    /// The friends manager's own list: it changes with every download.
    virtual const FriendRequests& GetAllSentFriendRequests() const;
    /// The received requests still to answer.
    FriendRequests GetAllReceivedFriendRequests() const;
    void AddFriendByVellowayId(const std::string& vellowayId, const std::string& message,
                               Action onComplete = {}, ErrorCallback onError = {});
    void AcceptFriendRequest(const FriendRequest& request, bool acceptRequest, Action onComplete = {},
                             ErrorCallback onError = {});
    /// Answers the request of that account; an account with no request known is an invalid argument.
    void AcceptFriendRequest(const std::string& friendVellowayId, bool acceptRequest, Action onComplete = {},
                             ErrorCallback onError = {});

    // Chats and invitations.
    bool IsConnectedToChatClient() const;
    virtual std::optional<std::string> GetChatChannelFromFriendId(const std::string& friendId) const;
    bool IsFriendByChatChannelId(const std::string& chatChannelId) const;
    /// The player's groups; none while the groups are not kept.
    virtual std::vector<GroupSummaryData> GetGroupsList() const;
    virtual Task<std::vector<ChatSummary>> GetChatSummariesOrderedNewestToOldestAsync();
    /// A friend's channel has the player and the friend, in that order; any other is taken as a group's.
    Task<std::vector<PublicProfileSummaryData>> GetChatChannelMembersAsync(std::string chatChannelId);
    /// A failure other than the hub's own arrives as `NetworkError`.
    void GetChatChannelMembers(const std::string& chatChannelId,
                               std::function<void(std::vector<PublicProfileSummaryData>)> onComplete,
                               ErrorCallback onError);
    void GetGroupMemberIds(const std::string& groupChatChannelId,
                           std::function<void(std::vector<std::string>)> onComplete, ErrorCallback onError);
    void GetGroupMembers(const std::string& groupChatChannelId,
                         std::function<void(std::vector<PublicProfileSummaryData>)> onComplete,
                         ErrorCallback onError);
    virtual Task<GameInvites> GetAllGameInvitesAsync();
    Task<GameInvites> GetGameInvitesForGameAsync(VellowayHubGame game);
    Task<GameInvites> GetGameInvitesForGameInChannelAsync(std::string chatChannelId, VellowayHubGame game);
    /// The invitations the chat manager holds now; none while nobody is signed in.
    GameInvites GetAllGameInvites() const;
    GameInvites GetGameInvitesForGame(VellowayHubGame game) const;
    GameInvites GetGameInvitesForGameInChannel(const std::string& chatChannelId, VellowayHubGame game) const;

    /// Forgets the downloaded pictures and profiles that each flag names, so that they are fetched again.
    void ClearCaches(bool clearAvatarCache, bool clearGameIconCache, bool clearAllGamesCache,
                     bool clearImageManagerCache, bool clearPublicProfileCache);

private:
    bool IsSocialTabOffered(bool canTextChat) const;
    void OnInitialLoginComplete(const HubPlayerProfile& profile, const Action& onComplete,
                                const ErrorCallback& onError);
    void OnInitialLoginError(const HubError& hubError, const Action& onComplete,
                             const ErrorCallback& onError);
    bool IsRefusedAsMinor(const HubPlayerProfile& profile) const;
    void OnProfileUpdated(const HubPlayerProfile* profile);
    void OnFriendRequestsUpdate();
    void OnFriendsListUpdated();
    void OnGroupsListUpdated();
    void OnChatMessagesReceived(const std::string& chatChannelId, const std::vector<ChatMessage>& messages);

    /// At once while the player is signed in and a UI is attached; else held back.
    void RunOrQueue(std::string_view handlerName, Action action);
    void RunDeepLinkQueue();
    /// The social routes open the Social screen, which a child without text chat may not reach.
    bool MayOpenSocial(std::string_view handlerName) const;
    void ReopenOn(HubTabType tab);
    IHubViewState* TopState() const;
    Task<> OpenChatChannel(std::string chatChannelId);
    Task<std::vector<PublicProfileSummaryData>> GetGroupMembersAsync(std::string groupChatChannelId);
    /// The hub's own refusal as it came; any other failure as a lost network.
    static HubError HubErrorOf(std::exception_ptr failure);
    Task<> JoinGame(BaseGameInvite invite);
    Task<> CheckBlockListAfterFriendsDownload();
    Task<> ShowSignedOutNotice();

    ILumoraAudioPlayer* m_AudioPlayer = nullptr;
    ILumoraAnalytics* m_LumoraAnalytics = nullptr;
    IInternetStatus* m_InternetStatus = nullptr;
    ILoginProviderManager* m_LoginProviderManager = nullptr;
    IHubProfileManager* m_HubProfileManager = nullptr;
    IPublicProfileProvider* m_PublicProfileProvider = nullptr;
    IHubAvatarManager* m_HubAvatarManager = nullptr;
    IHubAllGamesManager* m_HubAllGamesManager = nullptr;
    ILumoraGameIconProvider* m_GameIconProvider = nullptr;
    IHubChatManager* m_HubChatManager = nullptr;
    IPushNotificationManager* m_PushNotificationManager = nullptr;
    IExternalEntryPointManager* m_ExternalEntryPointManager = nullptr;
    ILumoraDeepLinkingManager* m_LumoraDeepLinkingManager = nullptr;
    IGenericLumoraPopupProvider* m_GenericLumoraPopupProvider = nullptr;
    HubCloudServices m_Cloud;
    ILumoraPlatformIconProvider* m_PlatformIconProvider = nullptr;
    Lumora::Infrastructure::IProfanityFilter* m_ProfanityFilter = nullptr;
    Lumora::Infrastructure::NameGenerator::INameGenerator* m_NameGenerator = nullptr;
    std::function<std::string()> m_LocalPlayerName;
    /// The profile manager that `Initialise` makes when none was handed over.
    std::unique_ptr<IHubProfileManager> m_OwnHubProfileManager;

    std::unique_ptr<HubFriendsManager> m_HubFriendsManager;
    std::unique_ptr<HubGroupsManager> m_HubGroupsManager;
    std::unique_ptr<IHubSharingManager> m_SharingManager;
    std::unique_ptr<VLW::Hub::LumoraClientApi> m_LumoraClientApi;
    std::unique_ptr<InGameInviteOverlay> m_InGameInviteOverlay;
    HubViewManager* m_HubViewManager = nullptr;
    std::deque<Action> m_DeepLinkQueue;
    bool m_Initialised = false;
    bool m_HasAttemptedInitialLogin = false;
    bool m_WasSignedOutElsewhere = false;
    bool m_IsSignInToTell = false;
    std::string m_SignInReasonTerm;
    Profile m_AwaitingChildProfile;
};

} // namespace Corvanta::VLW::Hub

namespace Corvanta {
using VLW::Hub::HubError;
using VLW::Hub::HubManager;
} // namespace Corvanta
