#pragma once

#include "core/Container.h"
#include "core/async/Task.h"
#include "engine/scene/Assets.h"
#include "hub/core/settings/LumoraHostDefaults.h"
#include "hub/core/values/Social.h"
#include "hub/social/invitations/LumoraClientApi.h"

#include <set>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {
class HubManager;
class ILumoraAudioPlayer;
class IPublicProfileProvider;
struct ChatMessage;
} // namespace Corvanta::VLW::Hub
namespace Corvanta::VLW::Platforms {
class Platform;
}

namespace Corvanta {

class FrontEndController;
class ILobbyManager;
class PlayerNameController;
class IPlayerCustomisationStorage;
class LumoraInviteOverlayUI;
class SFXController;
class SettingsManager;

/// Sends a game invitation into a hub chat.
class ICorvantaLumoraBridge {
public:
    virtual ~ICorvantaLumoraBridge() = default;
    virtual void SendGameInvitation(std::string chatChannelId, std::string gameId, bool crossPlayEnabled) = 0;
};

/// The hub asks the player's cross-play setting of this, afresh at each call.
class CorvantaLumoraCrossPlayProvider : public VLW::Hub::ILumoraCrossPlayProvider {
public:
    explicit CorvantaLumoraCrossPlayProvider(SettingsManager& settingsManager)
        : m_SettingsManager(settingsManager) {}

    SettingsManager& Settings() const { return m_SettingsManager; }
    bool GetCrossPlayStatus() const override;

private:
    SettingsManager& m_SettingsManager;
};

/// The game's side of the hub, which knows nothing of lobbies and screens. It starts the hub, tells it the
/// player's name on this device for a new account, plugs this game's three callbacks into the hub's client
/// (the state of a chat's games, a new game for a chat, and an accepted invitation), turns the hub's
/// invitations, friend requests and messages into notification bars once the platform allows them and nobody
/// is blocked, and sends invitations.
///
/// The front end makes one with every set-up and disposes of it when torn down. It keeps nothing between
/// calls: each notification and callback carries its own data.
class CorvantaLumoraBridge : public ICorvantaLumoraBridge, public IDisposable, public TaskOwner {
public:
    using Profiles = std::vector<PublicProfileSummaryData>;
    using Avatars = OrderedMap<std::string, Sprite>;
    using LobbiesCallback = VLW::Hub::CorvantaClientApi::LobbiesCallback;

    void Construct(VLW::Hub::HubManager& hubManager, VLW::Hub::IPublicProfileProvider& publicProfileProvider,
                   ILobbyManager& lobbyManager, FrontEndController& frontEndController,
                   LumoraInviteOverlayUI& lumoraOverlayUI,
                   IPlayerCustomisationStorage& playerCustomisationStorage, SFXController& sfxController,
                   VLW::Hub::ILumoraAudioPlayer& lumoraAudioPlayer, SettingsManager& settingsManager,
                   PlayerNameController& playerNameController);
    ~CorvantaLumoraBridge() override;

    void SendGameInvitation(std::string chatChannelId, std::string gameId, bool crossPlayEnabled) override;
    void Dispose() override;

    // What the hub calls.
    void GetStateOfLobbies(std::string chatChannelId, LobbiesCallback onSuccess,
                           VLW::Hub::LobbyFailure onFailure);
    void OnCreateGame(const VLW::Hub::LumoraGameInviteBuilder& builder);
    void OnAcceptGameInvitation(const VLW::Hub::BaseGameInvite& invite);

    // What the hub raises.
    void OnGameInviteReceived(const std::string& inviteJson, const PublicProfileSummaryData& sender,
                              Sprite senderAvatar);
    void OnFriendRequestsUpdated(const std::vector<VLW::Hub::FriendRequest>& sent,
                                 const std::vector<VLW::Hub::FriendRequest>& received);
    void OnChatMessageReceived(const std::string& chatChannelId,
                               const std::vector<VLW::Hub::ChatMessage>& messages);

private:
    Task<> GetStateOfLobbiesAsync(std::string chatChannelId, LobbiesCallback onSuccess,
                                  VLW::Hub::LobbyFailure onFailure);
    Task<> CreateGameAsync(std::string chatChannelId);
    Task<> AcceptGameInvitationAsync(VLW::Hub::BaseGameInvite invite);
    Task<> SendGameInvitationAsync(std::string chatChannelId, std::string gameId, bool crossPlayEnabled);
    Task<> SendNativeInvitations(std::string chatChannelId, std::string gameId);

    Task<> ShowGameInvite(std::string inviteJson, PublicProfileSummaryData sender, Sprite senderAvatar);
    void FinishParsingInvite(const std::string& inviteJson, const PublicProfileSummaryData& sender,
                             const Sprite& senderAvatar);
    /// Each sender, with the request's id.
    Task<> ShowFriendRequests(std::vector<std::pair<std::string, std::string>> requests);
    Task<> ShowChatMessages(std::string chatChannelId, std::vector<std::string> senderIds, bool isFriendChat);

    struct Senders {
        Profiles SenderProfiles;
        Avatars SenderAvatars;
    };
    /// Who to show and their pictures, once the platform allows it; none when it refuses, with that line.
    Task<std::optional<Senders>> GatherSenders(std::vector<std::string> senderIds, std::string refusedLine);
    /// The platform's permission to show notifications at all.
    Task<bool> IsAllowedToReceiveNotifications();
    /// The senders' profiles, unless every one of them is blocked on the platform; none for no senders.
    Task<std::optional<Profiles>> OnAllowedToReceiveLumoraNotifications(std::vector<std::string> senderIds);
    /// Every sender's avatar, each once. One that cannot be had is left out, and its bar shows without it.
    Task<Avatars> FinishParsingLumoraNotification(Profiles profiles);

    void OnFriendRequestResponded(bool accepted);
    void OnChatMessageResponded(bool accepted, const std::string& chatChannelId);

    void OnSfxVolumeChanged(float volume);
    void FlagLog(std::string_view message) const;

    VLW::Hub::HubManager* m_HubManager = nullptr;
    VLW::Hub::IPublicProfileProvider* m_PublicProfileProvider = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    FrontEndController* m_FrontEndController = nullptr;
    LumoraInviteOverlayUI* m_LumoraOverlayUI = nullptr;
    /// The requests whose bar has shown in this run: the hub asks again often, and each bar shows once.
    std::set<std::string> m_AnnouncedFriendRequests;
    IPlayerCustomisationStorage* m_PlayerCustomisationStorage = nullptr;
    SFXController* m_SfxController = nullptr;
    VLW::Hub::ILumoraAudioPlayer* m_LumoraAudioPlayer = nullptr;
    SettingsManager* m_SettingsManager = nullptr;
    bool m_IsDisposed = true;
};

} // namespace Corvanta
