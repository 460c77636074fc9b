#pragma once

#include "core/async/Task.h"
#include "engine/scene/Assets.h"
#include "hub/social/invitations/BaseGameInvite.h"
#include "hub/social/invitations/LumoraGameInviteBuilder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Where each game of the family plugs its own behaviour into the hub: creating a game for a chat, opening
/// an accepted invitation, reporting the state of a chat's games, and sending an invitation. An app makes
/// only its own game's client; every callback starts empty and is set by the host game.
namespace Corvanta::VLW::Hub {

class HubManager;

using AcceptGameInvite = std::function<void(const BaseGameInvite&)>;
using CreateGame = std::function<void(const LumoraGameInviteBuilder&)>;
using LobbyFailure = std::function<void()>;

/// Posts the invitation to the channels, with the push arguments that open it on the members' phones. In
/// every edition the chat is the do-nothing one, so nothing leaves the device.
void SendHubGameInvitation(HubManager& hubManager, const std::vector<std::string>& chatChannelIds,
                           const BaseGameInvite& invite, const std::string& inviteJson);

/// The client of a game whose invitations hold only the base's values.
template <typename Invite>
class PlainClientApi {
public:
    explicit PlainClientApi(HubManager& hubManager) : m_HubManager(hubManager) {}

    AcceptGameInvite OnAcceptGameInvitation;
    CreateGame OnCreateGame;

    void SendGameInvitation(const std::string& chatChannelId, const std::string& gameRoomId);

private:
    HubManager& m_HubManager;
};

/// The client of a game whose chats show the state of their games and whose invitations carry cross-play.
template <typename Invite, typename LobbyInfo>
class LobbyClientApi {
public:
    using LobbiesCallback = std::function<void(const std::vector<LobbyInfo>&)>;

    explicit LobbyClientApi(HubManager& hubManager) : m_HubManager(hubManager) {}

    /// The chat channel, the answer, and the failure (which may be empty).
    std::function<void(const std::string&, LobbiesCallback, LobbyFailure)> GetStateOfLobbies;
    AcceptGameInvite OnAcceptGameInvitation;
    CreateGame OnCreateGame;

    void SendGameInvitation(const std::string& chatChannelId, const std::string& gameRoomId,
                            bool crossPlayEnabled);

private:
    HubManager& m_HubManager;
};

class TarnelClientApi {
public:
    using GameDataCallback = std::function<void(const std::vector<TarnelGameData>&)>;

    explicit TarnelClientApi(HubManager& hubManager) : m_HubManager(hubManager) {}

    std::function<Sprite(const std::string& packName, const std::string& itemName)> GetItemIcon;
    std::function<void(const std::vector<BaseGameInvite>&, GameDataCallback, LobbyFailure)> GetTarnelGameData;
    std::function<void(const TarnelGameInvite&)> OnAcceptGameInvitation;
    CreateGame OnCreateGame;

    /// Tarnel's invitations name no channel: the piece travels instead.
    void SendGameInvitation(const std::vector<std::string>& chatChannelIds, const std::string& gameRoomId,
                            int pieceCount, const std::string& packName, const std::string& itemName);

private:
    HubManager& m_HubManager;
};

using VosselClientApi = PlainClientApi<VosselGameInvite>;
using OrlaneClientApi = PlainClientApi<OrlaneGameInvite>;
using Pruvik2ClientApi = PlainClientApi<Pruvik2GameInvite>;
using Darrik2ClientApi = PlainClientApi<Darrik2GameInvite>;
using CorvantaClientApi = LobbyClientApi<CorvantaGameInvite, CorvantaLobby>;
using Fennix2ClientApi = LobbyClientApi<Fennix2GameInvite, Fennix2LobbyInfo>;

/// The hub's one door to the running game's client; the other games' clients are absent.
class LumoraClientApi {
public:
    LumoraClientApi(VellowayHubGame game, HubManager& hubManager);
    ~LumoraClientApi();

    TarnelClientApi* Tarnel() const { return m_Tarnel.get(); }
    VosselClientApi* Vossel() const { return m_Vossel.get(); }
    OrlaneClientApi* Orlane() const { return m_Orlane.get(); }
    Pruvik2ClientApi* Pruvik2() const { return m_Pruvik2.get(); }
    Darrik2ClientApi* Darrik2() const { return m_Darrik2.get(); }
    CorvantaClientApi* Corvanta() const { return m_Corvanta.get(); }
    Fennix2ClientApi* Fennix2() const { return m_Fennix2.get(); }

    /// Hands an accepted invitation to its game's accept callback. An invitation for a game that has no
    /// client in this app, or whose callback is not set, does nothing.
    void JoinGameByInvite(const BaseGameInvite& invite) const;

private:
    std::unique_ptr<TarnelClientApi> m_Tarnel;
    std::unique_ptr<VosselClientApi> m_Vossel;
    std::unique_ptr<OrlaneClientApi> m_Orlane;
    std::unique_ptr<Pruvik2ClientApi> m_Pruvik2;
    std::unique_ptr<Darrik2ClientApi> m_Darrik2;
    std::unique_ptr<CorvantaClientApi> m_Corvanta;
    std::unique_ptr<Fennix2ClientApi> m_Fennix2;
};

/// What the chat room's create-game and join buttons ask of the hub.
namespace LumoraChatAndGameInvitesUtilities {
/// The running game's callbacks; empty, with a log line for a game without one.
CreateGame GetCreateGameCallbackForGame(const HubManager& hubManager);
AcceptGameInvite GetAcceptGameInviteCallbackForGame(const HubManager& hubManager);
/// A friend's chat gives the player and the friend, in that order; a group's gives its members.
Task<std::vector<std::string>> GetChatMembersAsync(bool isGroup, std::string chatChannelId,
                                                   HubManager* hubManager);
Task<LumoraGameInviteBuilder> BuildLumoraInviteAsync(bool isGroup, std::string chatChannelId,
                                                     std::string friendId,
                                                     std::vector<std::string> chatMembers,
                                                     HubManager* hubManager);
} // namespace LumoraChatAndGameInvitesUtilities

} // namespace Corvanta::VLW::Hub
