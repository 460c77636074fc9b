#include "hub/core/HubManager.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "engine/Engine.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/login/ILoginProviderManager.h"
#include "hub/accounts/profile/HubProfileManager.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/accounts/sharing/IHubSharingManager.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/ILumoraPlatformIconProvider.h"
#include "hub/core/apps/VellowayAppInfo.h"
#include "hub/core/cloud/HubAPIClient.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/cloud/LumoraCloudEnvironment.h"
#include "hub/core/deeplinks/IExternalEntryPointManager.h"
#include "hub/core/extensions/TaskExtensions.h"
#include "hub/core/push/IPushNotificationManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/LumoraHostDefaults.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/HubClipboardManager.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/friends/AddFriend.h"
#include "hub/social/friends/CrossPlayUtils.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/games/HubAllGamesManager.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "hub/social/images/HubImageManager.h"
#include "hub/social/images/LumoraGameIconProvider.h"
#include "hub/social/invitations/InGameInviteOverlay.h"
#include "hub/social/invitations/LumoraClientApi.h"
#include "hub/social/social/Social.h"

#include <numeric>

namespace Corvanta::VLW::Hub {
namespace {

HubManager::GameInvites ForGame(const HubManager::GameInvites& invites, VellowayHubGame game) {
    return Filter(invites, [game](const BaseGameInvite& invite) { return invite.GameInviteIsFor == game; });
}

HubManager::GameInvites InChannel(const HubManager::GameInvites& invites, const std::string& chatChannelId) {
    return Filter(invites,
                  [&](const BaseGameInvite& invite) { return invite.ChatChannelId == chatChannelId; });
}

} // namespace

VellowayHubGame HubManager::HubGame() {
    const VellowayAppInfo* app = VellowayAppInfo::CurrentApp();
    return app ? app->Game : VellowayHubGame::Unknown;
}

HubManager::HubManager()
    : m_HubFriendsManager(std::make_unique<HubFriendsManager>()),
      m_HubGroupsManager(std::make_unique<HubGroupsManager>()) {}

HubManager::~HubManager() {
    HubAPIManager::StopListeningForRefusedTokens(this);
    if (m_Initialised) {
        m_InGameInviteOverlay->CleanUp();
        m_HubFriendsManager->Destroy();
        m_HubGroupsManager->Destroy();
        if (m_HubProfileManager) {
            m_HubProfileManager->OnProfileUpdated().Remove(this, &HubManager::OnProfileUpdated);
            m_HubProfileManager->Dispose();
        }
    }
    m_HubViewManager = nullptr;
}

void HubManager::Construct(ILumoraAudioPlayer* audioPlayer, ILumoraAnalytics* analytics,
                           IInternetStatus* internet, ILoginProviderManager* loginProviderManager,
                           IHubProfileManager* hubProfileManager,
                           IPublicProfileProvider* publicProfileProvider, IHubAvatarManager* hubAvatarManager,
                           IHubChatManager* hubChatManager, IPushNotificationManager* pushNotificationManager,
                           IExternalEntryPointManager* externalEntryPointManager,
                           ILumoraDeepLinkingManager* deepLinkingManager,
                           IGenericLumoraPopupProvider* genericLumoraPopupProvider, HubCloudServices* cloud,
                           Lumora::Infrastructure::IProfanityFilter* profanityFilter,
                           Lumora::Infrastructure::NameGenerator::INameGenerator* nameGenerator,
                           ILumoraPlatformIconProvider* platformIconProvider,
                           IHubAllGamesManager* hubAllGamesManager,
                           ILumoraGameIconProvider* gameIconProvider) {
    m_AudioPlayer = audioPlayer;
    m_LumoraAnalytics = analytics;
    m_InternetStatus = internet;
    m_LoginProviderManager = loginProviderManager;
    m_HubProfileManager = hubProfileManager;
    m_PublicProfileProvider = publicProfileProvider;
    m_HubAvatarManager = hubAvatarManager;
    m_HubChatManager = hubChatManager;
    m_PushNotificationManager = pushNotificationManager;
    m_ExternalEntryPointManager = externalEntryPointManager;
    m_LumoraDeepLinkingManager = deepLinkingManager;
    m_GenericLumoraPopupProvider = genericLumoraPopupProvider;
    m_Cloud = cloud ? *cloud : HubCloudServices();
    m_ProfanityFilter = profanityFilter;
    m_NameGenerator = nameGenerator;
    m_PlatformIconProvider = platformIconProvider;
    m_HubAllGamesManager = hubAllGamesManager;
    m_GameIconProvider = gameIconProvider;
}

void HubManager::Initialise() {
    if (m_Initialised)
        return;
    if (m_Cloud.SaveHelper)
        m_Cloud.SaveHelper->Init(*this);
    m_LumoraClientApi = std::make_unique<VLW::Hub::LumoraClientApi>(HubGame(), *this);
    // This game sets no bar template of its own for the other games' invitations: its bar shows its own.
    m_InGameInviteOverlay = std::make_unique<InGameInviteOverlay>();
    m_InGameInviteOverlay->Construct(*this, "");
    m_InGameInviteOverlay->Initialize();
    if (m_LumoraAnalytics)
        m_LumoraAnalytics->Init();
    if (m_ExternalEntryPointManager) {
        m_ExternalEntryPointManager->SocialScreenRequested.Add(this, &HubManager::OnSocialScreenRequested);
        m_ExternalEntryPointManager->ProfileScreenRequested.Add(this, &HubManager::OnProfileScreenRequested);
        m_ExternalEntryPointManager->FriendRequestScreenRequested.Add(
            this, &HubManager::OnFriendRequestScreenRequested);
        m_ExternalEntryPointManager->AddFriendRequested.Add(this, &HubManager::OnAddFriendRequested);
        m_ExternalEntryPointManager->OpenChatChannelRequested.Add(this,
                                                                  &HubManager::OnOpenChatChannelRequested);
        m_ExternalEntryPointManager->JoinGameRequested.Add(this, &HubManager::OnJoinGameRequested);
    }
    if (m_LumoraDeepLinkingManager)
        m_LumoraDeepLinkingManager->Initialise();
    if (m_Cloud.Environments && m_Cloud.TokenProvider && m_Cloud.TokenStore && m_Cloud.Client)
        HubAPIManager::Initialise(*m_Cloud.Environments, *m_Cloud.TokenProvider, *m_Cloud.TokenStore,
                                  *m_Cloud.Client);
    HubAPIManager::ListenForRefusedTokens(this, WhileAlive(this, [this] { OnTokenRefused(); }));
    m_SharingManager = std::make_unique<NullSharingManager>();
    if (m_HubChatManager) {
        m_HubChatManager->Initialise(*this);
        m_HubChatManager->OnChatMessagesReceived().Add(this, &HubManager::OnChatMessagesReceived);
    }
    m_HubFriendsManager->Initialise(*this);
    m_HubGroupsManager->Initialise(*this);
    if (m_HubAllGamesManager)
        m_HubAllGamesManager->Initialise();
    if (m_HubAvatarManager)
        m_HubAvatarManager->Initialise();
    if (m_GameIconProvider)
        m_GameIconProvider->Initialise();
    if (!m_HubProfileManager && m_Cloud.TokenProvider) {
        m_OwnHubProfileManager = std::make_unique<VLW::Hub::HubProfileManager>(
            *this, m_PushNotificationManager, *m_Cloud.TokenProvider);
        m_HubProfileManager = m_OwnHubProfileManager.get();
    }
    if (m_HubProfileManager && m_Cloud.CloudSaves)
        m_Cloud.CloudSaves->Init(*m_HubProfileManager);
    if (m_HubProfileManager)
        m_HubProfileManager->OnProfileUpdated().Add(this, &HubManager::OnProfileUpdated);
    m_HubFriendsManager->m_OnFriendRequestsUpdate.Add(this, &HubManager::OnFriendRequestsUpdate);
    m_HubFriendsManager->m_OnFriendsListUpdate.Add(this, &HubManager::OnFriendsListUpdated);
    m_HubGroupsManager->m_OnGroupsListUpdate.Add(this, &HubManager::OnGroupsListUpdated);
    if (m_PushNotificationManager)
        m_PushNotificationManager->OnPushNotificationOpened.Add(this, &HubManager::PushNotificationOpened);
    m_Initialised = true;
}

void HubManager::MobileBackendInitialised() {
    Log::Info("HubManager: MobileBackendInitialised");
    if (m_PushNotificationManager)
        m_PushNotificationManager->Initialise();
}

void HubManager::InitialiseHubView(HubViewManager& hubViewManager) {
    m_HubViewManager = &hubViewManager;
    hubViewManager.Initialise(*this);
    if (m_PushNotificationManager)
        m_PushNotificationManager->InitialiseUI(hubViewManager);
    if (m_LoginProviderManager)
        m_LoginProviderManager->Initialise(hubViewManager);
    if (m_GenericLumoraPopupProvider)
        m_GenericLumoraPopupProvider->SetLumoraPopup(&hubViewManager.LumoraPopup());
    if (IsHubLoggedIn()) {
        // The menus are built again after every game, long after the login that offered the Social tab:
        // a new menu offers it as that login did.
        hubViewManager.ShowSocialButton(IsSocialTabOffered(CanTextChat()));
        // Requests that came while the game ran, with no UI to show them, are carried out now.
        RunDeepLinkQueue();
    }
}

void HubManager::OnHubViewManagerDestroyed() {
    m_HubViewManager = nullptr;
    if (m_GenericLumoraPopupProvider)
        m_GenericLumoraPopupProvider->SetLumoraPopup(nullptr);
    if (m_PushNotificationManager)
        m_PushNotificationManager->ClearUI();
}

void HubManager::RequestInitialLogin(Action onComplete, ErrorCallback onError) {
    if (!m_LoginProviderManager || m_LoginProviderManager->IsLoggedIn()) {
        m_HasAttemptedInitialLogin = true;
        Invoke(onComplete);
        return;
    }
    m_LoginProviderManager->LoginSilently(
        WhileAlive(this,
                   [this, onComplete, onError](const HubPlayerProfile& profile) {
                       OnInitialLoginComplete(profile, onComplete, onError);
                   }),
        WhileAlive(this, [this, onComplete, onError](const HubError& hubError) {
            OnInitialLoginError(hubError, onComplete, onError);
        }));
}

bool HubManager::IsRefusedAsMinor(const HubPlayerProfile& profile) const {
    if (!profile.ChildPermissions) {
        const auto ageGate = KWS::KWSExtensions::TryGetAgeGateResult();
        return ageGate && ageGate->IsMinor;
    }
    return !KWS::ChildPermissionsExtensions::CanCreateAccount(*profile.ChildPermissions);
}

void HubManager::OnInitialLoginComplete(const HubPlayerProfile& profile, const Action& onComplete,
                                        const ErrorCallback& onError) {
    m_HasAttemptedInitialLogin = true;
    if (IsRefusedAsMinor(profile)) {
        m_LoginProviderManager->Logout({}, {});
        OnInitialLoginError(HubError::AutoLoginForbiddenKWS(), onComplete, onError);
        return;
    }
    if (m_LoginProviderManager->CurrentLoginProviderOption() == LoginProviderOption::Email &&
        !profile.IsEmailVerified) {
        m_LoginProviderManager->Logout({}, {});
        OnInitialLoginError(HubError::NotLoggedIntoLumora(), onComplete, onError);
        return;
    }
    // The profile manager runs at once up to its first real wait: the player may be signed in by the time
    // the requests run.
    if (m_HubProfileManager)
        m_HubProfileManager->OnLoginComplete(profile, {}, {});
    Log::Info(
        fmt::format("HubManager: RequestInitialLogin: OnComplete: Processing [{0}] cached deep linking calls",
                    m_DeepLinkQueue.size()));
    RunDeepLinkQueue();
    Invoke(onComplete);
}

void HubManager::OnInitialLoginError(const HubError& hubError, const Action& onComplete,
                                     const ErrorCallback& onError) {
    Log::Info(fmt::format("HubManager: RequestInitialLogin: Error: {0}", hubError.ErrorMessage));
    m_HasAttemptedInitialLogin = true;
    Log::Info("HubManager: RequestInitialLogin: OnError: Clearing cached deep linking calls");
    m_DeepLinkQueue.clear();
    using enum HubErrorType;
    switch (hubError.HubErrorCode) {
    case NotLoggedIntoLumora:
    case LoginWithApple_UserNotAuthenticated:
    case LastLoginMethodNotDefined:
    case LoginWithFacebook_UserNotAuthenticated:
    case LoginWithGoogle_UserNotAuthenticated: Invoke(onComplete); return;
    default:
        Log::Info(fmt::format("HubManager: RequestInitialLogin: [{0}][{1}]", ToString(hubError.HubErrorCode),
                              hubError.ErrorMessage));
        Invoke(onError, hubError);
    }
}

// The Social screen is the chat's: without a chat service behind the hub it gives way at once, so its tab
// would lead nowhere.
bool HubManager::IsSocialTabOffered(bool canTextChat) const {
    return canTextChat && m_HubChatManager && m_HubChatManager->IsAvailable();
}

bool HubManager::CanTextChat() const {
    const HubPlayerProfile* profile = m_HubProfileManager ? m_HubProfileManager->PlayerProfile() : nullptr;
    return !profile || !profile->HasParentalPermissions() ||
           KWS::ChildPermissionsExtensions::CanTextChat(*profile->ChildPermissions);
}

void HubManager::OnPlayerLoggedIn(const HubPlayerProfile& profile) {
    m_WasSignedOutElsewhere = false;
    m_IsSignInToTell = IsHubOpen();
    m_AwaitingChildProfile.reset();
    Log::Info("HubManager: OnPlayerLoggedIn: Getting FriendRequests, FriendsList and Groups");
    m_HubFriendsManager->RequestFriendRequestsDownload();
    m_HubFriendsManager->RequestFriendsDownload(
        WhileAlive(this, [this] { CheckBlockListAfterFriendsDownload(); }));
    m_HubGroupsManager->GetInitialGroupSummariesAndMembers();

    const bool canTextChat = !profile.HasParentalPermissions() ||
                             KWS::ChildPermissionsExtensions::CanTextChat(*profile.ChildPermissions);
    if (m_HubViewManager)
        m_HubViewManager->ShowSocialButton(IsSocialTabOffered(canTextChat));
    // Every player joins the chat, a child without text chat too: it brings game invitations and presence.
    if (m_HubChatManager)
        m_HubChatManager->Login(m_HubProfileManager ? m_HubProfileManager->VellowayId() : profile.VellowayId);
    OnLoginSuccessful(profile);

    // A new account that is still choosing its name stays on that screen: the profile follows it.
    const IHubViewState* top = TopState();
    const bool isCreatingProfile = top && top->StateType() == HubViewStateType::CreateProfile;
    if (VellowayHubGameExtensions::IsLumoraKeptOpenAfterLogin(HubGame()) && m_HubViewManager && IsHubOpen() &&
        !isCreatingProfile) {
        m_HubViewManager->CheckConsentAndSwitchToTab(HubTabType::Profile);
        const DevicePlatform platform = DeviceInfo::GetDevicePlatform();
        if (m_PushNotificationManager &&
            (DeviceInfo::IsCurrentDeviceMobile() || platform == DevicePlatform::Editor))
            m_PushNotificationManager->AutoRequestPermission({});
    }
    if (m_HubViewManager)
        m_HubViewManager->UpdateActivityCount();
}

Task<> HubManager::CheckBlockListAfterFriendsDownload() {
    Log::Info("HubManager: OnPlayerLoggedIn: OnFriendsListDownloaded: Calling CheckPlatformBlockListAsync");
    if (m_HubProfileManager)
        co_await m_HubProfileManager->CheckPlatformBlockListAsync();
    Log::Info("HubManager: OnPlayerLoggedIn: OnFriendsListDownloaded: Finished calling "
              "CheckPlatformBlockListAsync");
}

bool HubManager::IsHubReady() const {
    return m_HubProfileManager && m_HubProfileManager->HasValidProfileDownloaded();
}

bool HubManager::IsHubLoggedIn() const {
    return m_LoginProviderManager && m_LoginProviderManager->IsLoggedIn() && IsHubReady();
}

void HubManager::LogoutHub() {
    if (m_LoginProviderManager)
        m_LoginProviderManager->Logout({}, {});
    if (m_HubProfileManager)
        m_HubProfileManager->ClearPlayerProfile();
    PersistentDataManager::Save();
}

void HubManager::OnTokenRefused() {
    const bool wasSignedIn = m_LoginProviderManager && m_LoginProviderManager->IsLoggedIn();
    if (!wasSignedIn && !(m_Cloud.TokenProvider && !m_Cloud.TokenProvider->Token().empty()))
        return;
    Log::Info("HubManager: The token was refused: signing out on this device");
    m_WasSignedOutElsewhere = true;
    LogoutHub();
    if (m_Cloud.TokenStore)
        m_Cloud.TokenStore->ClearToken();
    m_HubFriendsManager->ClearFriends();
    m_HubGroupsManager->ClearGroups();
    if (m_HubChatManager)
        m_HubChatManager->Logout();
    if (wasSignedIn)
        OnLogout();
    if (IsHubOpen())
        ShowSignedOutNotice();
}

// The screen whose call was refused may put the error screen up itself as the call fails; a frame later,
// either it shows the notice already or the notice replaces what the hub shows.
Task<> HubManager::ShowSignedOutNotice() {
    co_await NextFrame();
    if (!m_WasSignedOutElsewhere || !IsHubOpen())
        co_return;
    const IHubViewState* top = TopState();
    if (top && top->StateType() == HubViewStateType::HubError)
        co_return;
    m_HubViewManager->ClearStack();
    m_HubViewManager->PushState(HubViewStateType::HubError);
}

void HubManager::RefreshFriends() {
    if (!m_Initialised || !IsHubLoggedIn())
        return;
    m_HubFriendsManager->RequestFriendRequestsDownload();
    m_HubFriendsManager->RequestFriendsDownload();
}

Task<bool> HubManager::TakeUpChildPermissions() {
    const HubPlayerProfile* held = PlayerProfile();
    if (!m_Initialised || !IsHubLoggedIn() || !held || !held->ChildPermissions || !m_Cloud.TokenProvider)
        co_return false;
    std::optional<HubPlayerProfile> fresh;
    try {
        fresh = co_await HubAPIManager::LoginWithTokenAsync(m_Cloud.TokenProvider->Token(), false);
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Info(std::string("HubManager: TakeUpChildPermissions: ") + error.what());
        co_return false;
    }
    // The profile may have moved on while the answer travelled; only the permissions are taken.
    held = PlayerProfile();
    if (!fresh || !fresh->ChildPermissions || !held || held->VellowayId != fresh->VellowayId ||
        held->ChildPermissions == fresh->ChildPermissions)
        co_return false;
    HubPlayerProfile profile = *held;
    profile.ChildPermissions = std::move(fresh->ChildPermissions);
    m_HubProfileManager->SetLocalProfile(std::move(profile));
    co_return true;
}

void HubManager::SignInAgain() {
    m_WasSignedOutElsewhere = false;
    if (!m_HubViewManager)
        return;
    m_HubViewManager->ClearStack();
    m_HubViewManager->PushState(HubViewStateType::Welcome);
}

bool HubManager::HasScreens() {
    return Engine::Current().ProjectContainer().IsBound<HubViewState>(HubViewStateType::Welcome);
}

bool HubManager::IsHubOpen() const {
    return m_HubViewManager && m_HubViewManager->IsHubOpen();
}

void HubManager::ShowHub(HubTabType tab, Action onHubClose) {
    if (!m_HubViewManager) {
        Log::Warning("HubManager: ShowHub: The hub has no UI now");
        Invoke(onHubClose);
        return;
    }
    m_HubViewManager->ShowHub(tab, std::move(onHubClose), false, {}, HubViewStateType::Welcome);
    RefreshFriends();
    TakeUpChildPermissions();
    // Signed out while the hub was closed: the player hears why before anything else.
    if (m_WasSignedOutElsewhere && IsHubOpen())
        m_HubViewManager->PushState(HubViewStateType::HubError);
}

void HubManager::ShowHubWelcomeFlow(HubTabType tab, Action onHubClose, bool closeHubAfterAccountCreation,
                                    HubViewStateType welcomeFlowFirstState) {
    Log::Info("HubManager: ShowHubWelcomeFlow");
    if (!m_HubViewManager) {
        Invoke(onHubClose);
        return;
    }
    m_HubViewManager->ShowHub(
        tab, std::move(onHubClose), true,
        [this, tab, closeHubAfterAccountCreation] {
            if (closeHubAfterAccountCreation) {
                CloseHub();
            } else if (m_HubViewManager) {
                m_HubViewManager->ClearStack();
                m_HubViewManager->SwitchToTab(tab);
            }
            if (m_PushNotificationManager)
                m_PushNotificationManager->RequestPermission({});
        },
        welcomeFlowFirstState);
}

// Without a UI, as when the player quits during a game, there is nothing to close; the data is still saved.
void HubManager::CloseHub() {
    Log::Info("CloseHub() called");
    m_IsSignInToTell = false;
    m_SignInReasonTerm.clear();
    if (m_HubViewManager)
        m_HubViewManager->CloseHub();
    PersistentDataManager::Save();
}

void HubManager::UpdateActivityCount() {
    if (m_HubViewManager)
        m_HubViewManager->UpdateActivityCount();
}

void HubManager::RunOrQueue(std::string_view handlerName, Action action) {
    if (IsHubLoggedIn() && m_HubViewManager) {
        action();
        return;
    }
    Log::Info(fmt::format("HubManager: {0}: Caching call", handlerName));
    m_DeepLinkQueue.push_back(std::move(action));
}

void HubManager::RunDeepLinkQueue() {
    if (!m_HubViewManager)
        return; // They wait for the next UI.
    while (!m_DeepLinkQueue.empty()) {
        const Action action = std::move(m_DeepLinkQueue.front());
        m_DeepLinkQueue.pop_front();
        action();
    }
}

bool HubManager::MayOpenSocial(std::string_view handlerName) const {
    if (CanTextChat())
        return true;
    Log::Info(fmt::format("HubManager: {0}: Not opening Social, the player may not chat", handlerName));
    return false;
}

void HubManager::ReopenOn(HubTabType tab) {
    CloseHub();
    ShowHub(tab);
}

IHubViewState* HubManager::TopState() const {
    return m_HubViewManager ? m_HubViewManager->PeekState() : nullptr;
}

void HubManager::OnSocialScreenRequested() {
    RunOrQueue("OnSocialScreenRequested", [this] {
        if (MayOpenSocial("OnSocialScreenRequested"))
            ReopenOn(HubTabType::Social);
    });
}

void HubManager::OnProfileScreenRequested() {
    RunOrQueue("OnProfileScreenRequested", [this] { ReopenOn(HubTabType::Profile); });
}

// The Social screen may give way on entry; then whatever is on top is left alone.
void HubManager::OnFriendRequestScreenRequested() {
    RunOrQueue("OnFriendRequestScreenRequested", [this] {
        if (!MayOpenSocial("OnFriendRequestScreenRequested"))
            return;
        ReopenOn(HubTabType::Social);
        if (auto* social = dynamic_cast<Social*>(TopState()))
            social->OpenFriendRequestPanel();
    });
}

void HubManager::OnAddFriendRequested(std::string friendCode) {
    RunOrQueue("OnAddFriendRequested", [this, friendCode] {
        Log::Info("HubManager: OnAddFriendRequested: Open");
        if (!MayOpenSocial("OnAddFriendRequested"))
            return;
        ReopenOn(HubTabType::Social);
        if (auto* social = dynamic_cast<Social*>(TopState()))
            social->OpenAddFriendPanel();
        if (auto* addFriend = dynamic_cast<AddFriend*>(TopState()))
            addFriend->OnFriendRequestDeepLinkRequested(friendCode);
    });
}

void HubManager::OnOpenChatChannelRequested(std::string chatChannelId) {
    RunOrQueue("OnOpenChatChannelRequested", [this, chatChannelId] {
        if (MayOpenSocial("OnOpenChatChannelRequested"))
            OpenChatChannel(chatChannelId);
    });
}

void HubManager::OnJoinGameRequested(BaseGameInvite invite) {
    RunOrQueue("OnJoinGameRequested", [this, invite] { JoinGame(invite); });
}

Task<> HubManager::OpenChatChannel(std::string chatChannelId) {
    const bool isSubscribed =
        m_HubChatManager && co_await m_HubChatManager->IsSubscribedToChatChannelAsync(chatChannelId);
    if (!isSubscribed) {
        Log::Info("HubManager: Not joining ChatChannel [" + chatChannelId +
                  "] from external args the user is not a part of that chat");
        co_return;
    }
    ReopenOn(HubTabType::Social);
    if (auto* social = dynamic_cast<Social*>(TopState()))
        social->OpenChatChannel(chatChannelId);
}

Task<> HubManager::JoinGame(BaseGameInvite invite) {
    const bool isSubscribed =
        m_HubChatManager && co_await m_HubChatManager->IsSubscribedToChatChannelAsync(invite.ChatChannelId);
    if (!isSubscribed) {
        Log::Info(
            "HubManager: Not joining Game from external args the user is not a part of that chat the game "
            "invite was sent from");
        co_return;
    }
    CloseHub();
    if (m_LumoraClientApi)
        m_LumoraClientApi->JoinGameByInvite(invite);
}

void HubManager::PushNotificationOpened(const OrderedMap<std::string, std::string>& args) {
    OnPushNotificationOpened(args);
}

OrderedMap<std::string, std::string> HubManager::PushNotificationData() const {
    const auto* data =
        m_PushNotificationManager ? m_PushNotificationManager->PushNotificationData() : nullptr;
    return data ? *data : OrderedMap<std::string, std::string>();
}

void HubManager::OnProfileUpdated(const HubPlayerProfile*) {
    OnHubPlayerProfileUpdated(GetPublicProfile());
}

void HubManager::OnFriendRequestsUpdate() {
    OnFriendRequestsUpdated(GetAllSentFriendRequests(), GetAllReceivedFriendRequests());
}

void HubManager::OnFriendsListUpdated() {
    OnFriendsListUpdate();
}

void HubManager::OnGroupsListUpdated() {
    OnGroupsListUpdate();
}

// Only others' text messages that the player has not read yet are passed on, the list even when empty.
void HubManager::OnChatMessagesReceived(const std::string& chatChannelId,
                                        const std::vector<ChatMessage>& messages) {
    const std::string ownId = m_HubProfileManager ? m_HubProfileManager->VellowayId() : "";
    const auto isUnread = [&](const ChatMessage& message) {
        switch (message.ChannelType) {
        case ChatMessageChannelType::Group: {
            const GroupSummaryData* group = m_HubGroupsManager->GetGroup(chatChannelId);
            return group && group->LastUnreadMsgId < message.MsgId;
        }
        case ChatMessageChannelType::Friend: {
            const FriendData* friendData = m_HubFriendsManager->GetByChatChannelId(chatChannelId);
            return friendData && friendData->LastUnreadMsgId < message.MsgId;
        }
        default: return false;
        }
    };
    std::vector<ChatMessage> kept;
    for (const ChatMessage& message : messages)
        if (message.MessageType == ChatMessageType::TextMessage && message.SenderId != ownId &&
            isUnread(message))
            kept.push_back(message);
    OnReceiveChatMessage(chatChannelId, kept);
}

HubManager::Profile HubManager::GetPublicProfile() const {
    if (!m_HubProfileManager) {
        Log::Warning("HubManager: GetPublicProfile: HubProfileManager is null. Returning null");
        return {};
    }
    const HubPlayerProfile* profile = m_HubProfileManager->PlayerProfile();
    if (!profile) {
        Log::Warning("HubManager: GetPublicProfile: PlayerProfile is null. Returning null");
        return {};
    }
    if (!profile->PublicProfile) {
        Log::Warning("HubManager: GetPublicProfile: PublicProfile is null. Returning null");
        return {};
    }
    return profile->PublicProfile;
}

const HubPlayerProfile* HubManager::PlayerProfile() const {
    return m_HubProfileManager ? m_HubProfileManager->PlayerProfile() : nullptr;
}

std::optional<ChildPermissions> HubManager::GetChildPermissions() const {
    const HubPlayerProfile* profile = PlayerProfile();
    return profile ? profile->ChildPermissions : std::nullopt;
}

std::string HubManager::GetMyFriendCode() const {
    const HubPlayerProfile* profile = PlayerProfile();
    return profile ? profile->FriendCode : "";
}

void HubManager::ShareFriendCode() {
    if (m_SharingManager)
        m_SharingManager->ShareFriendCode(GetMyFriendCode());
}

void HubManager::CopyFriendCodeToClipboard() {
    HubClipboardManager::CopyToClipboard(GetMyFriendCode());
}

void HubManager::UpdateCrossPlayStatus() {
    if (!IsHubLoggedIn() || !m_HubChatManager)
        return;
    const auto* crossPlay = Engine::Current().ProjectContainer().TryResolve<ILumoraCrossPlayProvider>();
    m_HubChatManager->UpdateOnlineStatus({.VellowayId = m_HubProfileManager->VellowayId(),
                                          .OnlineState = FriendOnlineState::Online,
                                          .Game = HubGame(),
                                          .Platform = DeviceInfo::GetDevicePlatform(),
                                          .CrossPlayEnabled = crossPlay && crossPlay->GetCrossPlayStatus()});
}

std::vector<std::string> HubManager::GetBlockedUserIds() const {
    const HubPlayerProfile* profile = IsHubLoggedIn() ? PlayerProfile() : nullptr;
    return profile ? profile->BlockedUserIds : std::vector<std::string>();
}

Task<> HubManager::CheckPlatformBlockListAsync() {
    if (m_HubProfileManager)
        co_await m_HubProfileManager->CheckPlatformBlockListAsync();
}

void HubManager::QueryRemoteLoginCode(
    const Lumora::Cloud::Shared::Domain::Values::RemoteLoginCode& remoteLoginCode,
    std::function<void(const HubPlayerProfile&)> onComplete, ErrorCallback onError) {
    if (!m_LoginProviderManager) {
        Invoke(onError, HubError::NotLoggedIntoLumora());
        return;
    }
    m_LoginProviderManager->ContinueWithProvider(
        PlayerContinuesWithProviderArgs::CreateForRemoteLoginCode(remoteLoginCode), nullptr,
        WhileAlive(this,
                   [this, onComplete](const HubPlayerProfile& profile) {
                       // An unclaimed code comes back without an account: the caller polls again.
                       if (profile.VellowayId.empty())
                           return;
                       if (m_HubProfileManager)
                           m_HubProfileManager->OnLoginComplete(profile, {}, {});
                       Invoke(onComplete, profile);
                   }),
        std::move(onError));
}

// A profile that cannot be looked up is none, as an unknown one is: the callers show the id instead.
Task<HubManager::Profile> HubManager::GetPublicProfileAsync(std::string vellowayId) {
    if (!m_PublicProfileProvider)
        co_return std::nullopt;
    try {
        co_return co_await m_PublicProfileProvider->GetPublicProfileAsync(vellowayId, false);
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("HubManager: GetPublicProfileAsync: Could not look up [" + vellowayId +
                     "]: " + error.what());
    }
    co_return std::nullopt;
}

HubError HubManager::HubErrorOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HubErrorException& error) {
        return error.HubError;
    } catch (const std::exception& error) {
        return {HubErrorType::NetworkError, error.what()};
    } catch (...) {
        return {HubErrorType::NetworkError, ""};
    }
}

Task<std::vector<PublicProfileSummaryData>>
HubManager::GetChatChannelMembersAsync(std::string chatChannelId) {
    if (chatChannelId.empty())
        co_return {};
    std::vector<std::string> ids;
    if (const auto* friendData = m_HubFriendsManager->GetByChatChannelId(chatChannelId))
        ids = {m_HubProfileManager ? m_HubProfileManager->VellowayId() : "", friendData->FriendId};
    else
        ids = co_await m_HubGroupsManager->GetGroupMembersByGroupIdOrChatChannelIdAsync(chatChannelId);
    if (!m_PublicProfileProvider)
        co_return {};
    co_return (co_await m_PublicProfileProvider->GetPublicProfilesAsync(std::move(ids), false)).Values();
}

void HubManager::GetChatChannelMembers(const std::string& chatChannelId,
                                       std::function<void(std::vector<PublicProfileSummaryData>)> onComplete,
                                       ErrorCallback onError) {
    Extensions::TaskExtensions::ToCallbacks(
        GetChatChannelMembersAsync(chatChannelId), std::move(onComplete),
        [onError](std::exception_ptr failure) { Invoke(onError, HubErrorOf(failure)); });
}

void HubManager::GetGroupMemberIds(const std::string& groupChatChannelId,
                                   std::function<void(std::vector<std::string>)> onComplete,
                                   ErrorCallback onError) {
    Extensions::TaskExtensions::ToCallbacks(
        m_HubGroupsManager->GetGroupMembersByGroupIdOrChatChannelIdAsync(groupChatChannelId),
        std::move(onComplete),
        [onError](std::exception_ptr failure) { Invoke(onError, HubErrorOf(failure)); });
}

Task<std::vector<PublicProfileSummaryData>> HubManager::GetGroupMembersAsync(std::string groupChatChannelId) {
    std::vector<std::string> ids =
        co_await m_HubGroupsManager->GetGroupMembersByGroupIdOrChatChannelIdAsync(groupChatChannelId);
    if (!m_PublicProfileProvider)
        co_return {};
    co_return (co_await m_PublicProfileProvider->GetPublicProfilesAsync(std::move(ids), false)).Values();
}

void HubManager::GetGroupMembers(const std::string& groupChatChannelId,
                                 std::function<void(std::vector<PublicProfileSummaryData>)> onComplete,
                                 ErrorCallback onError) {
    Extensions::TaskExtensions::ToCallbacks(
        GetGroupMembersAsync(groupChatChannelId), std::move(onComplete),
        [onError](std::exception_ptr failure) { Invoke(onError, HubErrorOf(failure)); });
}

// Another player's mark is known only while the chat reports them online.
Task<Sprite> HubManager::GetPlatformIconForVellowayIdAsync(std::string vellowayId) {
    if (!m_PlatformIconProvider)
        co_return {};
    if (!IsHubLoggedIn())
        co_return m_PlatformIconProvider->Generic();
    const DevicePlatform device = DeviceInfo::GetDevicePlatform();
    if (m_HubProfileManager && vellowayId == m_HubProfileManager->VellowayId())
        co_return m_PlatformIconProvider->GetForPlatform(device);
    if (!m_HubChatManager)
        co_return {};
    const FriendOnlineStatus status =
        co_await m_HubChatManager->ListenToOnlineStatusUpdatesForVellowayIdAsync(vellowayId);
    if (status.OnlineState != FriendOnlineState::Online)
        co_return {};
    co_return m_PlatformIconProvider->GetForPlatformAndSymbol(
        device, PlatformIconUtils::GetPlatformIcon(device, status.Platform));
}

// An avatar that cannot be had leaves the caller's picture as it was; `onError` is not called.
void HubManager::RequestAvatarUpdate(const std::string& avatarId,
                                     std::function<void(std::string, Sprite)> onAvatarReady, ErrorCallback) {
    if (avatarId.empty()) {
        Invoke(onAvatarReady, std::string(), Sprite());
        return;
    }
    if (m_HubAvatarManager)
        m_HubAvatarManager->GetAvatarImage(avatarId, std::move(onAvatarReady), {});
    else
        Invoke(onAvatarReady, avatarId, Sprite());
}

bool HubManager::IsUserBlocked(const std::string& vellowayId) const {
    return Contains(GetBlockedUserIds(), vellowayId);
}

Task<OrderedMap<std::string, PublicProfileSummaryData>> HubManager::GetFriendProfilesAsync() {
    return m_HubFriendsManager->GetFriendProfilesAsync();
}

Task<std::vector<PublicProfileSummaryData>> HubManager::GetFriendsListAsync() {
    co_return (co_await GetFriendProfilesAsync()).Values();
}

bool HubManager::IsFriend(const std::string& vellowayId) const {
    return m_HubFriendsManager->GetFriend(vellowayId) != nullptr;
}

std::vector<std::string> HubManager::GetFriendVellowayIds() const {
    std::vector<std::string> ids;
    if (const auto* friends = m_HubFriendsManager->GetFriendsList())
        for (const FriendData& friendData : *friends)
            ids.push_back(friendData.FriendId);
    return ids;
}

std::optional<std::string> HubManager::GetChatChannelFromFriendId(const std::string& friendId) const {
    const FriendData* friendData = m_HubFriendsManager->GetFriend(friendId);
    return friendData ? std::optional(friendData->ChatChannelId) : std::nullopt;
}

bool HubManager::IsFriendByChatChannelId(const std::string& chatChannelId) const {
    return m_HubFriendsManager->GetByChatChannelId(chatChannelId) != nullptr;
}

std::vector<GroupSummaryData> HubManager::GetGroupsList() const {
    return m_HubGroupsManager->GetGroupsList().value_or(std::vector<GroupSummaryData>());
}

const HubManager::FriendRequests& HubManager::GetAllSentFriendRequests() const {
    return m_HubFriendsManager->GetFriendRequestsSent();
}

HubManager::FriendRequests HubManager::GetAllReceivedFriendRequests() const {
    return m_HubFriendsManager->GetPendingFriendRequestsReceived().value_or(FriendRequests());
}

FriendOnlineStatus HubManager::GetFriendOnlineStatus(const std::string& vellowayId) const {
    const auto statuses = GetOnlineFriendStatus();
    return statuses.contains(vellowayId) ? statuses.at(vellowayId) : FriendOnlineStatus::Offline();
}

void HubManager::AddFriendByVellowayId(const std::string& vellowayId, const std::string& message,
                                       Action onComplete, ErrorCallback onError) {
    Extensions::TaskExtensions::ToCallbacks(
        m_HubFriendsManager->AddFriendByVellowayIdAsync(vellowayId, message), std::move(onComplete),
        [onError](std::exception_ptr failure) { Invoke(onError, HubErrorOf(failure)); });
}

void HubManager::AcceptFriendRequest(const FriendRequest& request, bool acceptRequest, Action onComplete,
                                     ErrorCallback onError) {
    Extensions::TaskExtensions::ToCallbacks(
        WithoutResult(m_HubFriendsManager->HandleFriendRequestAsync(request.DocumentId, acceptRequest)),
        std::move(onComplete),
        [onError](std::exception_ptr failure) { Invoke(onError, HubErrorOf(failure)); });
}

void HubManager::AcceptFriendRequest(const std::string& friendVellowayId, bool acceptRequest,
                                     Action onComplete, ErrorCallback onError) {
    const FriendRequest* request = m_HubFriendsManager->GetFriendRequestByVellowayId(friendVellowayId);
    if (!request) {
        Log::Warning("HubManager: AcceptFriendRequest: No request known from [" + friendVellowayId + "]");
        Invoke(onError, HubError::InvalidArguments());
        return;
    }
    AcceptFriendRequest(*request, acceptRequest, std::move(onComplete), std::move(onError));
}

// Friends, then groups, newest message first; with no messages (the do-nothing chat) the order stays so.
Task<std::vector<ChatSummary>> HubManager::GetChatSummariesOrderedNewestToOldestAsync() {
    std::vector<ChatSummary> summaries;
    const auto latest = [this](const std::string& channel) {
        return m_HubChatManager ? m_HubChatManager->GetLatestMessage(channel) : std::nullopt;
    };
    const auto add = [&](std::string id, std::string channel, std::string name, std::string avatar,
                         LumoraChatType type) {
        const std::optional<ChatMessage> message = latest(channel);
        summaries.push_back({.Id = std::move(id),
                             .ChatChannelId = std::move(channel),
                             .ChatName = std::move(name),
                             .AvatarId = std::move(avatar),
                             .LastMessageTimeStamp = message ? message->Timestamp : DateTime::Min(),
                             .LastMessage = message ? message->MessageText.value_or("") : "",
                             .LumoraChatType = type});
    };
    const OrderedMap<std::string, PublicProfileSummaryData> friends =
        co_await m_HubFriendsManager->GetFriendProfilesAsync();
    for (const PublicProfileSummaryData& profile : friends.Values())
        if (const FriendData* friendData = m_HubFriendsManager->GetFriend(profile.VellowayId))
            add(friendData->FriendId, friendData->ChatChannelId, profile.DisplayName, profile.Avatar,
                LumoraChatType::Friend);
    for (const GroupSummaryData& group :
         m_HubGroupsManager->GetGroupsList().value_or(HubGroupsManager::Groups{}))
        add(group.GroupId, group.ChatChannelId, group.GroupName, group.GroupAvatar(), LumoraChatType::Group);
    // A stable order by time: equal times keep their places.
    std::vector<size_t> order(summaries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::sort(order, [&](size_t a, size_t b) {
        const DateTime at = summaries[a].LastMessageTimeStamp, bt = summaries[b].LastMessageTimeStamp;
        return at != bt ? bt < at : a < b;
    });
    co_return Transform(order, [&](size_t index) { return std::move(summaries[index]); });
}

Task<HubManager::GameInvites> HubManager::GetAllGameInvitesAsync() {
    if (!IsHubLoggedIn()) {
        Log::Info("HubManager: GetAllGameInvitesAsync: Not logged into Lumora. Returning empty list");
        co_return {};
    }
    if (!m_HubChatManager)
        co_return {};
    // The chat manager's answer is a list, never an absent one, so there is nothing to put in its place.
    co_return co_await m_HubChatManager->GetAllGameInvitesAsync();
}

HubManager::GameInvites HubManager::GetAllGameInvites() const {
    std::optional<GameInvites> invites;
    if (IsHubLoggedIn() && m_HubChatManager)
        invites = m_HubChatManager->GetAllGameInvites();
    return invites.value_or(GameInvites{});
}

HubManager::GameInvites HubManager::GetGameInvitesForGame(VellowayHubGame game) const {
    return ForGame(GetAllGameInvites(), game);
}

HubManager::GameInvites HubManager::GetGameInvitesForGameInChannel(const std::string& chatChannelId,
                                                                   VellowayHubGame game) const {
    return InChannel(GetGameInvitesForGame(game), chatChannelId);
}

void HubManager::ClearCaches(bool clearAvatarCache, bool clearGameIconCache, bool clearAllGamesCache,
                             bool clearImageManagerCache, bool clearPublicProfileCache) {
    if (clearAvatarCache && m_HubAvatarManager)
        m_HubAvatarManager->ClearCache();
    if (clearGameIconCache && m_GameIconProvider)
        m_GameIconProvider->ClearCache();
    if (clearAllGamesCache && m_HubAllGamesManager)
        m_HubAllGamesManager->ClearCache();
    if (clearImageManagerCache)
        HubImageManager::ClearCache();
    if (clearPublicProfileCache && m_PublicProfileProvider)
        m_PublicProfileProvider->ClearCache();
}

Task<HubManager::GameInvites> HubManager::GetGameInvitesForGameInChannelAsync(std::string chatChannelId,
                                                                              VellowayHubGame game) {
    co_return InChannel(co_await GetGameInvitesForGameAsync(game), chatChannelId);
}

bool HubManager::IsConnectedToChatClient() const {
    return m_HubChatManager && m_HubChatManager->IsConnected();
}

OrderedMap<std::string, FriendOnlineStatus> HubManager::GetOnlineFriendStatus() const {
    return m_HubChatManager ? m_HubChatManager->OnlineFriendsStatus()
                            : OrderedMap<std::string, FriendOnlineStatus>();
}

Task<HubManager::GameInvites> HubManager::GetGameInvitesForGameAsync(VellowayHubGame game) {
    co_return ForGame(co_await GetAllGameInvitesAsync(), game);
}

} // namespace Corvanta::VLW::Hub
