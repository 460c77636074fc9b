#include "frontend/hub/CorvantaLumoraBridge.h"

#include "app/audio/SFXController.h"
#include "app/logging/LoggingManager.h"
#include "app/player/PlayerCustomisationStorage.h"
#include "app/player/PlayerNameController.h"
#include "app/settings/SettingsManager.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/Texts.h"
#include "core/data/Lists.h"
#include "frontend/hub/LumoraInviteOverlayUI.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/ILumoraAudioPlayer.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/RoutineExecutor.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "hub/social/chat/ChatRecords.h"
#include "hub/social/friends/PublicProfileSummaryDataExtensions.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "multiplayer/records/service/PlexorException.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {

using namespace VLW::Hub;
using VLW::Platforms::Platform;

namespace {

constexpr int kMaxPlayers = 5;

bool HasLoginOnThisPlatformFamily(const PublicProfileSummaryData& profile) {
    const DevicePlatform here = DeviceInfo::GetDevicePlatform();
    return std::ranges::any_of(profile.PlatformLoginInfo, [here](const DevicePlatformInfo& login) {
        return DevicePlatformExtensions::IsSamePlatform(login.DevicePlatform, here);
    });
}

/// Friend requests and messages wait for the hub's own screens while those are open.
bool AreSocialNotificationsShown(const HubManager& hubManager) {
    return !LumoraScriptingDefineChecker::IsTargetingConsolePlatform() && !hubManager.IsHubOpen();
}

} // namespace

bool CorvantaLumoraCrossPlayProvider::GetCrossPlayStatus() const {
    return m_SettingsManager.IsCrossPlayOn();
}

void CorvantaLumoraBridge::Construct(HubManager& hubManager, IPublicProfileProvider& publicProfileProvider,
                                     ILobbyManager& lobbyManager, FrontEndController& frontEndController,
                                     LumoraInviteOverlayUI& lumoraOverlayUI,
                                     IPlayerCustomisationStorage& playerCustomisationStorage,
                                     SFXController& sfxController, ILumoraAudioPlayer& lumoraAudioPlayer,
                                     SettingsManager& settingsManager,
                                     PlayerNameController& playerNameController) {
    FlagLog("CorvantaLumoraBridge: ctor");
    m_HubManager = &hubManager;
    m_PublicProfileProvider = &publicProfileProvider;
    m_LobbyManager = &lobbyManager;
    m_FrontEndController = &frontEndController;
    m_LumoraOverlayUI = &lumoraOverlayUI;
    m_PlayerCustomisationStorage = &playerCustomisationStorage;
    m_SfxController = &sfxController;
    m_LumoraAudioPlayer = &lumoraAudioPlayer;
    m_SettingsManager = &settingsManager;
    m_IsDisposed = false;

    FlagLog("CorvantaLumoraBridge: ctor: HubManager.Initialise");
    hubManager.Initialise();
    hubManager.SetLocalPlayerNameSource(
        [&playerNameController] { return playerNameController.PlayerName(); });
    FlagLog("CorvantaLumoraBridge: ctor: HubManager.UpdateCrossPlayStatus");
    hubManager.UpdateCrossPlayStatus();
    FlagLog("CorvantaLumoraBridge: ctor: HubManager event subscription");
    if (CorvantaClientApi* client = hubManager.LumoraClientApi()->Corvanta()) {
        client->GetStateOfLobbies = [this](const std::string& channel, LobbiesCallback onSuccess,
                                           LobbyFailure onFailure) {
            GetStateOfLobbies(channel, std::move(onSuccess), std::move(onFailure));
        };
        client->OnCreateGame = [this](const LumoraGameInviteBuilder& builder) { OnCreateGame(builder); };
        client->OnAcceptGameInvitation = [this](const BaseGameInvite& invite) {
            OnAcceptGameInvitation(invite);
        };
    }
    hubManager.OnGameInviteReceived.Add(this, &CorvantaLumoraBridge::OnGameInviteReceived);
    hubManager.OnFriendRequestsUpdated.Add(this, &CorvantaLumoraBridge::OnFriendRequestsUpdated);
    hubManager.OnReceiveChatMessage.Add(this, &CorvantaLumoraBridge::OnChatMessageReceived);
    sfxController.OnVolumeChanged.Add(this, &CorvantaLumoraBridge::OnSfxVolumeChanged);
    lumoraAudioPlayer.UpdateLumoraSfxVolume(sfxController.Volume());
}

CorvantaLumoraBridge::~CorvantaLumoraBridge() {
    if (m_IsDisposed)
        return;
    FlagLog("CorvantaLumoraBridge: ~ctor");
    Dispose();
}

void CorvantaLumoraBridge::Dispose() {
    FlagLog("CorvantaLumoraBridge: Dispose");
    m_IsDisposed = true;
    m_HubManager->SetLocalPlayerNameSource({});
    if (CorvantaClientApi* client = m_HubManager->LumoraClientApi()->Corvanta()) {
        client->GetStateOfLobbies = {};
        client->OnCreateGame = {};
        client->OnAcceptGameInvitation = {};
    }
    m_HubManager->OnGameInviteReceived.Remove(this, &CorvantaLumoraBridge::OnGameInviteReceived);
    m_HubManager->OnFriendRequestsUpdated.Remove(this, &CorvantaLumoraBridge::OnFriendRequestsUpdated);
    m_HubManager->OnReceiveChatMessage.Remove(this, &CorvantaLumoraBridge::OnChatMessageReceived);
    m_SfxController->OnVolumeChanged.Remove(this, &CorvantaLumoraBridge::OnSfxVolumeChanged);
}

// The hub's sounds follow the game's volume.
void CorvantaLumoraBridge::OnSfxVolumeChanged(float volume) {
    m_LumoraAudioPlayer->UpdateLumoraSfxVolume(volume);
}

void CorvantaLumoraBridge::FlagLog(std::string_view message) const {
    LoggingManager::Log(LogFlags::CorvantaLumoraBridge, message);
}

// Notifications.

Task<bool> CorvantaLumoraBridge::IsAllowedToReceiveNotifications() {
    Platform* platform = Platform::Get();
    if (!platform)
        co_return true;
    Promise<bool> allowed;
    RoutineExecutor::StartRoutine(
        platform->AllowedToReceiveNotifications([allowed](bool isAllowed) { allowed.SetResult(isAllowed); }));
    co_return co_await allowed.GetTask();
}

void CorvantaLumoraBridge::OnFriendRequestsUpdated(const std::vector<FriendRequest>&,
                                                   const std::vector<FriendRequest>& received) {
    if (!AreSocialNotificationsShown(*m_HubManager))
        return;
    FlagLog("OnFriendRequestsUpdated");
    // A table asks in its own popup: a bar with the same question would only cover its title.
    const auto* table = dynamic_cast<const GameLobbyUIMenu*>(m_FrontEndController->PeekState());
    const bool isAskedByTheTable = table && table->AsksAboutFriendRequests();
    // Every pending request comes with every update; only those not shown yet in this run get a bar. The
    // profile lists them all, however they were missed.
    std::vector<std::pair<std::string, std::string>> unannounced; // The sender, and the request.
    for (const FriendRequest& request : received)
        if (isAskedByTheTable)
            m_AnnouncedFriendRequests.insert(request.DocumentId);
        else if (!m_AnnouncedFriendRequests.contains(request.DocumentId))
            unannounced.emplace_back(request.FriendId, request.DocumentId);
    if (!unannounced.empty())
        ShowFriendRequests(std::move(unannounced));
}

Task<std::optional<CorvantaLumoraBridge::Senders>>
CorvantaLumoraBridge::GatherSenders(std::vector<std::string> senderIds, std::string refusedLine) {
    if (!co_await IsAllowedToReceiveNotifications()) {
        FlagLog(refusedLine);
        co_return std::nullopt;
    }
    auto profiles = co_await OnAllowedToReceiveLumoraNotifications(std::move(senderIds));
    if (!profiles)
        co_return std::nullopt;
    Avatars avatars = co_await FinishParsingLumoraNotification(*profiles);
    co_return Senders{std::move(*profiles), std::move(avatars)};
}

Task<> CorvantaLumoraBridge::ShowFriendRequests(std::vector<std::pair<std::string, std::string>> requests) {
    std::vector<std::string> senderIds;
    for (const auto& [sender, request] : requests)
        senderIds.push_back(sender);
    const auto senders = co_await GatherSenders(std::move(senderIds),
                                                "OnFriendRequestsUpdated: Notifications disabled, returning");
    // Only a sender who is shown has been announced: one held back now may show at a later update.
    if (senders)
        for (const auto& profile : senders->SenderProfiles)
            for (const auto& [sender, request] : requests)
                if (sender == profile.VellowayId)
                    m_AnnouncedFriendRequests.insert(request);
    if (senders)
        m_LumoraOverlayUI->SetDataForFriendRequestAndShowOverlayBar(
            senders->SenderProfiles, senders->SenderAvatars,
            [this](bool accepted) { OnFriendRequestResponded(accepted); });
}

void CorvantaLumoraBridge::OnChatMessageReceived(const std::string& chatChannelId,
                                                 const std::vector<ChatMessage>& messages) {
    if (!AreSocialNotificationsShown(*m_HubManager))
        return;
    FlagLog("OnChatMessageReceived");
    std::vector<std::string> senderIds;
    for (const ChatMessage& message : messages)
        senderIds.push_back(message.SenderId.value_or(""));
    ShowChatMessages(chatChannelId, std::move(senderIds),
                     m_HubManager->IsFriendByChatChannelId(chatChannelId));
}

Task<> CorvantaLumoraBridge::ShowChatMessages(std::string chatChannelId, std::vector<std::string> senderIds,
                                              bool isFriendChat) {
    // The profiles come back by account, so a sender of several messages gets one bar.
    const auto senders = co_await GatherSenders(std::move(senderIds),
                                                " OnChatMessageReceived: Notifications disabled, returning");
    if (!senders)
        co_return;
    const auto& [profiles, avatars] = *senders;
    const auto onAnswered = [this, chatChannelId](bool accepted) {
        OnChatMessageResponded(accepted, chatChannelId);
    };
    if (isFriendChat) {
        m_LumoraOverlayUI->SetDataForChatMessageAndShowOverlayBar(profiles, avatars, onAnswered);
        co_return;
    }
    // A group's chat channel is named by its group id.
    const std::vector<GroupSummaryData> groups = m_HubManager->GetGroupsList();
    const auto group = std::ranges::find_if(
        groups, [&](const GroupSummaryData& each) { return each.GroupId == chatChannelId; });
    if (group == groups.end()) {
        Log::Warning("Received message from group user isn't subscribed to: channelID:" + chatChannelId);
        co_return;
    }
    m_LumoraOverlayUI->SetDataForGroupMessageAndShowOverlayBar(profiles, avatars, group->GroupName,
                                                               onAnswered);
}

void CorvantaLumoraBridge::OnGameInviteReceived(const std::string& inviteJson,
                                                const PublicProfileSummaryData& sender, Sprite senderAvatar) {
    FlagLog("OnGameInviteReceived");
    ShowGameInvite(inviteJson, sender, senderAvatar);
}

Task<> CorvantaLumoraBridge::ShowGameInvite(std::string inviteJson, PublicProfileSummaryData sender,
                                            Sprite senderAvatar) {
    if (!co_await IsAllowedToReceiveNotifications()) {
        FlagLog("OnGameInviteReceived: Notifications disabled, returning");
        co_return;
    }
    FlagLog("OnGameInviteReceived: Notifications enabled");
    Platform* platform = Platform::Get();
    if (!platform || !HasLoginOnThisPlatformFamily(sender)) {
        FinishParsingInvite(inviteJson, sender, senderAvatar);
        co_return;
    }
    bool isBlocked = false;
    platform->CheckSingleUserForBlock(PublicProfileSummaryDataExtensions::ToUserPlatformIdentifier(sender),
                                      [&isBlocked](bool blocked) { isBlocked = blocked; });
    if (isBlocked) {
        Log::Error("Received invite from blocked user " + sender.DisplayName);
        co_return;
    }
    FinishParsingInvite(inviteJson, sender, senderAvatar);
}

void CorvantaLumoraBridge::FinishParsingInvite(const std::string& inviteJson,
                                               const PublicProfileSummaryData& sender,
                                               const Sprite& senderAvatar) {
    FlagLog("FinishParsingInvite");
    std::shared_ptr<const BaseGameInvite> invite;
    if (!BaseGameInvite::TryCastFromString(inviteJson, invite)) {
        Log::Warning("CorvantaLumoraBridge: FinishParsingInvite: Cannot convert json into GameInvite [" +
                     inviteJson + "]");
        return;
    }
    // Only the lookup's success matters: the game opens once the lobbies can be had.
    const auto onAnswered = [this, invite = *invite](bool accepted) {
        if (!accepted)
            return;
        GetStateOfLobbies(
            invite.ChatChannelId,
            [this, invite](const std::vector<CorvantaLobby>&) { OnAcceptGameInvitation(invite); }, {});
    };
    m_LumoraOverlayUI->SetDataForGameInviteAndShowOverlayBar(
        *invite, sender, senderAvatar, Texts::Translate(LocKeys::General::TEXT_GAME_NAME), onAnswered);
}

// The platform answers before `CheckUsersForBlock` returns.
Task<std::optional<CorvantaLumoraBridge::Profiles>>
CorvantaLumoraBridge::OnAllowedToReceiveLumoraNotifications(std::vector<std::string> senderIds) {
    FlagLog("OnAllowedToReceiveLumoraNotifications: Notifications enabled");
    if (senderIds.empty()) {
        FlagLog("OnAllowedToReceiveLumoraNotifications: data is empty, returning");
        co_return std::nullopt;
    }
    const auto byId = co_await m_PublicProfileProvider->GetPublicProfilesAsync(std::move(senderIds), false);
    Profiles profiles = byId.Values();
    Platform* platform = Platform::Get();
    if (platform && std::ranges::any_of(profiles, HasLoginOnThisPlatformFamily)) {
        const Platform::Users users =
            Transform(profiles, &PublicProfileSummaryDataExtensions::ToUserPlatformIdentifier);
        size_t blockedCount = 0;
        platform->CheckUsersForBlock(
            users, [&blockedCount](const Platform::Users& blocked) { blockedCount = blocked.size(); });
        // Only when every sender is blocked is nothing shown.
        if (blockedCount == users.size()) {
            Log::Error("Received message from blocked user(s)");
            co_return std::nullopt;
        }
    }
    FlagLog("OnAllowedToReceiveLumoraNotifications: finish parsing data");
    co_return profiles;
}

Task<CorvantaLumoraBridge::Avatars> CorvantaLumoraBridge::FinishParsingLumoraNotification(Profiles profiles) {
    FlagLog("FinishParsingLumoraNotification");
    auto avatars = std::make_shared<Avatars>();
    IHubAvatarManager* avatarManager = m_HubManager->HubAvatarManager();
    for (const PublicProfileSummaryData& profile : profiles) {
        if (!avatarManager)
            break;
        Promise<> done;
        // The first picture of an id wins: two senders with one avatar share it. A picture that cannot be had
        // leaves its bar bare rather than holding the notification back for good.
        avatarManager->GetAvatarImage(
            profile.Avatar,
            [avatars, done](std::string avatarId, Sprite picture) {
                if (!avatars->contains(avatarId))
                    avatars->Add(avatarId, picture);
                done.SetResult();
            },
            [done] { done.SetResult(); });
        co_await done.GetTask();
        FlagLog("FinishParsingFriendRequests: avatar stored in dictionary");
    }
    FlagLog("FinishParsingFriendRequests: all avatars downloaded, showing overlay");
    co_return *avatars;
}

void CorvantaLumoraBridge::OnFriendRequestResponded(bool accepted) {
    if (!accepted)
        return;
    FlagLog("FinishParsingFriendRequests: accept button selected");
    if (LumoraScriptingDefineChecker::IsTargetingConsolePlatform()) {
        m_HubManager->ShowHub(HubTabType::SocialConsoles);
        return;
    }
    m_HubManager->ShowHub(HubTabType::Social);
    if (HubViewManager* views = m_HubManager->ViewManager())
        views->PushState(HubViewStateType::FriendRequests);
}

void CorvantaLumoraBridge::OnChatMessageResponded(bool accepted, const std::string& chatChannelId) {
    if (!accepted)
        return;
    FlagLog("FinishParsingChatMessage: accept button selected");
    m_HubManager->OpenChatByChatChannelId(chatChannelId);
}

// Sending.

void CorvantaLumoraBridge::SendGameInvitation(std::string chatChannelId, std::string gameId,
                                              bool crossPlayEnabled) {
    SendGameInvitationAsync(std::move(chatChannelId), std::move(gameId), crossPlayEnabled);
}

Task<> CorvantaLumoraBridge::SendGameInvitationAsync(std::string chatChannelId, std::string gameId,
                                                     bool crossPlayEnabled) {
    FlagLog(fmt::format("SendGameInvitation: Sending game invitation. ChatChannelId: [{0}] GameId: [{1}] "
                        "CrossPlayEnabled: [{2}]",
                        chatChannelId, gameId, crossPlayEnabled ? "True" : "False"));
    if (CorvantaClientApi* client = m_HubManager->LumoraClientApi()->Corvanta())
        client->SendGameInvitation(chatChannelId, gameId, crossPlayEnabled);
    if (!DeviceInfo::IsCurrentDeviceConsole()) {
        FlagLog("SendGameInvitation: Cannot send native invites as we're not on a console");
        co_return;
    }
    co_await SendNativeInvitations(std::move(chatChannelId), std::move(gameId));
}

// The hub's invitation stands whatever happens here.
Task<> CorvantaLumoraBridge::SendNativeInvitations(std::string chatChannelId, std::string gameId) {
    try {
        std::vector<PublicProfileSummaryData> members =
            co_await m_HubManager->GetChatChannelMembersAsync(chatChannelId);
        const auto self = m_HubManager->GetPublicProfile();
        const std::string selfId = self ? self->VellowayId : "";
        std::erase_if(members,
                      [&](const PublicProfileSummaryData& member) { return member.VellowayId == selfId; });
        const DevicePlatform here = DeviceInfo::GetDevicePlatform();
        std::vector<std::string> nativeIds;
        for (const PublicProfileSummaryData& member : members) {
            if (member.PlatformLoginInfo.empty()) {
                FlagLog("SendGameInvitation: No native info found for [" + member.VellowayId + "]");
                continue;
            }
            const auto login =
                std::ranges::find_if(member.PlatformLoginInfo, [here](const DevicePlatformInfo& info) {
                    return DevicePlatformExtensions::IsSamePlatform(info.DevicePlatform, here);
                });
            if (login != member.PlatformLoginInfo.end() && !login->NativeId.empty())
                nativeIds.push_back(login->NativeId);
        }
        Platform* platform = Platform::Get();
        for (const std::string& nativeId : nativeIds) {
            FlagLog("SendGameInvitation: Sending invite to native id [" + nativeId + "]");
            if (platform)
                platform->InviteFriendImmediately(nativeId, "+lobby " + gameId);
        }
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("Error trying to send native invites");
        Log::Warning(error.what());
        Log::Warning("(no stack trace)");
    }
}

// What the hub calls.

void CorvantaLumoraBridge::GetStateOfLobbies(std::string chatChannelId, LobbiesCallback onSuccess,
                                             LobbyFailure onFailure) {
    GetStateOfLobbiesAsync(std::move(chatChannelId), std::move(onSuccess), std::move(onFailure));
}

// A failed query ends here with neither callback: the hub's screens show their own spinner meanwhile.
Task<> CorvantaLumoraBridge::GetStateOfLobbiesAsync(std::string chatChannelId, LobbiesCallback onSuccess,
                                                    LobbyFailure onFailure) {
    std::vector<CorvantaLobby> lobbies;
    if (chatChannelId.empty()) {
        FlagLog("GetStateOfLobbies: ChatChannelId is null. Returning empty list");
        Invoke(onSuccess, lobbies);
        co_return;
    }
    const auto invites =
        co_await m_HubManager->GetGameInvitesForGameInChannelAsync(chatChannelId, VellowayHubGame::Corvanta);
    if (invites.empty()) {
        FlagLog("GetStateOfLobbies: No games to find the state of. Returning empty list");
        Invoke(onSuccess, lobbies);
        co_return;
    }
    const LobbyList found =
        co_await m_LobbyManager->GetOnlineLobbyDataAsync(Transform(invites, &BaseGameInvite::GameRoomId));
    try {
        for (const LobbyPtr& lobby : found) {
            const bool isOpen =
                lobby->LobbyState == LobbyState::WaitingForPlayers && Count(lobby->UserIds) < kMaxPlayers;
            lobbies.push_back(
                {lobby->GameId, PlayerUtilities::GetCharacterDisplayNames(lobby->UserData), isOpen});
        }
    } catch (const std::exception&) {
        Invoke(onFailure);
        co_return;
    }
    Invoke(onSuccess, lobbies);
}

void CorvantaLumoraBridge::OnCreateGame(const LumoraGameInviteBuilder& builder) {
    FlagLog("OnCreateGame");
    CreateGameAsync(builder.ChatChannelId);
}

// Failures are not caught: they end the creation with the hub left open, and reach the log.
Task<> CorvantaLumoraBridge::CreateGameAsync(std::string chatChannelId) {
    GameSetupInformation setup;
    setup.MapName = "Kettrim";
    setup.GameMode = GameModeType::Multiplayer;
    setup.NumberOfPlayers = kMaxPlayers;
    setup.TimerMode = GameSpeed::TwoDays;
    const CustomisationData cosmetics = m_PlayerCustomisationStorage->Load();
    FlagLog("OnCreateGame: Creating game for ChatChannelId [" + chatChannelId + "]");
    const LobbyPtr lobby =
        co_await m_LobbyManager->CreateGameAsync(setup, LobbyVisibility::InviteOnly, cosmetics, "", false);
    FlagLog("OnCreateGame: Created game for ChatChannelId [" + chatChannelId + "]. GameId: [" +
            lobby->GameId + "]");
    FlagLog("OnCreateGame: Sending game invitation");
    SendGameInvitation(chatChannelId, lobby->GameId, m_SettingsManager->IsCrossPlayOn());
    FlagLog("OnCreateGame: Closing Lumora UI");
    m_HubManager->CloseHub();
    FlagLog("OnCreateGame: Transitioning to Game UI");
    m_FrontEndController->PushState(FrontEndViewStateType::GameLobbyUIMenu);
    if (auto* screen = dynamic_cast<GameLobbyUIMenu*>(m_FrontEndController->PeekState()))
        screen->DisplayLobby(lobby);
}

void CorvantaLumoraBridge::OnAcceptGameInvitation(const BaseGameInvite& invite) {
    AcceptGameInvitationAsync(invite);
}

Task<> CorvantaLumoraBridge::AcceptGameInvitationAsync(BaseGameInvite invite) {
    const std::string gameId = invite.GameRoomId;
    m_HubManager->CloseHub();
    try {
        const LobbyPtr lobby = co_await m_LobbyManager->GetOnlineLobbyDataAsync(gameId);
        if (!lobby) {
            Log::Warning(
                "CorvantaLumoraBridge: OnAcceptGameInvitation: Cannot find the lobby details for the gameId "
                "on the server: [" +
                gameId + "]");
            co_return;
        }
        m_FrontEndController->ClearStack();
        m_FrontEndController->PushState(FrontEndViewStateType::MainMenu);
        m_FrontEndController->PushState(FrontEndViewStateType::GameLobbyUIMenu);
        if (auto* screen = dynamic_cast<GameLobbyUIMenu*>(m_FrontEndController->PeekState()))
            screen->JoinLobby(lobby);
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        auto& popup = m_FrontEndController->PushState<MessagePopup>();
        FrontEndLobbyHelper::ShowErrorMessage(
            popup, std::make_exception_ptr(Plexor::Values::Lobby::LobbyDoesNotExistException()), {});
        Log::Error(error.what());
        Log::Error("Failed to find lobby " + gameId);
    }
}

} // namespace Corvanta
