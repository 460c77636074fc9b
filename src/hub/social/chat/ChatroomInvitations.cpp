// The chat room's game invitations: reading them from their messages, their rows, the state of their games,
// and the new game to which the chat's members are invited.
#include "core/Log.h"
#include "core/data/Json.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/deeplinks/CrossAppGameInviteJoiner.h"
#include "hub/social/chat/Chatroom.h"
#include "hub/social/chat/ChatroomUIBase.h"
#include "hub/social/images/LumoraGameIconProvider.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {
namespace {

// An empty optional means that no icon provider is registered. Otherwise the task is handed on
// unawaited, so the row can be placed before the icon is there.
std::optional<Task<Sprite>> GameIconOf(VellowayHubGame game) {
    auto* icons = Engine::Current().ProjectContainer().TryResolve<ILumoraGameIconProvider>();
    if (!icons)
        return std::nullopt;
    return icons->GetGameIconSpriteAsync(game);
}

// Another of the maker's games is opened with the invitation in its link; where none can be opened the
// press does nothing more than say so.
void JoinInItsOwnApp(const BaseGameInvite& invite) {
    Log::Info(fmt::format("Chatroom: The invitation to [{0}] is joined in its own app",
                          ToString(invite.GameInviteIsFor)));
    if (auto* joiner = Engine::Current().ProjectContainer().TryResolve<ICrossAppGameInviteJoiner>())
        joiner->JoinGameInviteAsync(invite);
}

} // namespace

// An invitation's game decides its record; one that says nothing was Tarnel's.
std::optional<BaseGameInvite> Chatroom::ReadInvite(const ChatMessage& message) const {
    // Missing or unparsable metadata leaves this value as something other than an object, so both
    // end at the same warning below.
    Json::Value parsed;
    try {
        parsed = Json::Parse(message.MetadataJson.value_or(""));
    } catch (const std::exception&) {
    }
    if (!parsed.is_object()) {
        Log::Warning("Cannot convert MetadataJson to an invite for [Unknown]. Skipping invite");
        return std::nullopt;
    }
    Json::Object& object = parsed.as_object();
    std::string game = "Tarnel";
    // A value that is not a string is turned into its JSON text, so the number 7 is looked up as
    // "7".
    if (const Json::Value* named = object.if_contains("GameInviteIsFor"))
        game = named->is_string() ? std::string(named->as_string()) : Json::Serialize(*named);
    const std::optional<VellowayHubGame> known = TryParseEnum<VellowayHubGame>(game);
    // Two refusals share this path: a name the enum does not know, and a known game that has no
    // invitation record.
    if (!known || !BaseGameInvite::HasRecordFor(*known)) {
        Log::Warning(
            fmt::format("Cannot convert MetadataJson to an invite for [{0}]. Skipping invite", game));
        return std::nullopt;
    }
    // The record is read from the serialised object, so a missing timestamp must be filled in
    // before that; one the invitation carries itself is kept.
    if (!object.contains("Timestamp"))
        object["Timestamp"] = Json::ToValue(message.Timestamp);
    std::shared_ptr<const BaseGameInvite> invite;
    if (!BaseGameInvite::TryCastFromString(Json::Serialize(parsed), invite) || !invite) {
        Log::Warning(
            fmt::format("Cannot convert MetadataJson to an invite for [{0}]. Skipping invite", game));
        return std::nullopt;
    }
    return *invite;
}

void Chatroom::AddGameInviteMessage(const ChatMessage& message, const std::string& rowId, bool sentByPlayer,
                                    const BaseGameInvite& invite) {
    Log::Info(fmt::format("Chatroom: AddGameInviteMessage for [{0}]", ToString(invite.GameInviteIsFor)));
    // Invitations to the running app's game get the row whose game state can be refreshed; the
    // rest get a generic row that leads to the other app.
    if (invite.GameInviteIsFor == HubManager::HubGame()) {
        AddOwnGameInviteMessage(message, rowId, sentByPlayer, invite);
        return;
    }
    m_ChatroomUI->AddGenericGameInviteMessage(message, rowId, sentByPlayer, invite,
                                              GameIconOf(invite.GameInviteIsFor),
                                              [invite] { JoinInItsOwnApp(invite); });
}

void Chatroom::AddOwnGameInviteMessage(const ChatMessage& message, const std::string& rowId,
                                       bool sentByPlayer, const BaseGameInvite& invite) {
    std::optional<Task<Sprite>> icon = GameIconOf(invite.GameInviteIsFor);
    // The callback is looked up once, when the row is made, and captured by value together with
    // the invitation, so a later press does not depend on the caller's references. Without a
    // callback the press does nothing further here.
    const AcceptGameInvite accept =
        LumoraChatAndGameInvitesUtilities::GetAcceptGameInviteCallbackForGame(*m_HubManager);
    m_ChatroomUI->AddGameInviteMessage(
        message, rowId, sentByPlayer, invite,
        [accept, invite] {
            if (accept)
                accept(invite);
        },
        std::move(icon));
}

// Brings the rows' game state up to date for the running app's game. Where marking comes first,
// each invitation to that game is set to inactive with no players, and the reply then overwrites
// the rooms it names; a room the reply leaves out stays inactive. Replies may come later, so their
// handlers test m_ChatroomUI before each use.
void Chatroom::RefreshGameStates(const std::vector<BaseGameInvite>& invites) {
    const VellowayHubGame game = HubManager::HubGame();
    VLW::Hub::LumoraClientApi* api = m_HubManager->LumoraClientApi();
    const auto markAll = [&] {
        for (const BaseGameInvite& invite : invites)
            if (invite.GameInviteIsFor == game)
                m_ChatroomUI->SetGameInviteDetails(invite.GameRoomId, false, {});
    };
    switch (game) {
    // Nothing is marked beforehand in this case, so the rows keep their state until the reply.
    case VellowayHubGame::Tarnel: {
        TarnelClientApi* tarnel = api ? api->Tarnel() : nullptr;
        // Besides the client itself, the function it holds may be unset; then the rows keep what
        // they show.
        if (!tarnel || !tarnel->GetTarnelGameData)
            return;
        std::vector<BaseGameInvite> own;
        std::ranges::copy_if(invites, std::back_inserter(own), [](const BaseGameInvite& invite) {
            return invite.GameInviteIsFor == VellowayHubGame::Tarnel;
        });
        Log::Info(fmt::format("Chatroom: Getting TarnelGameData for [{0}] game invites", own.size()));
        tarnel->GetTarnelGameData(
            own,
            [this](const std::vector<TarnelGameData>& games) {
                // A game counts as inactive only when PlacedCount equals rows times columns: with
                // 4 rows and 5 columns, 19 placed gives true and 20 gives false.
                for (const TarnelGameData& data : games)
                    if (m_ChatroomUI)
                        m_ChatroomUI->SetGameInviteDetails(
                            data.GameId, data.PlacedCount != data.RowCount * data.ColumnCount,
                            data.PlayerNames);
            },
            [] { Log::Error("ERROR - AddChatMessage - error getting TarnelGameData. See game log"); });
        return;
    }
    case VellowayHubGame::Vossel:
    case VellowayHubGame::Orlane: markAll(); return;
    case VellowayHubGame::Pruvik2:
    case VellowayHubGame::Darrik2:
        markAll();
        Log::Info("Chatroom: Fetching the room data of the games");
        return;
    case VellowayHubGame::Corvanta: {
        markAll();
        CorvantaClientApi* corvanta = api ? api->Corvanta() : nullptr;
        if (!corvanta || !corvanta->GetStateOfLobbies)
            return;
        // The question is asked for the whole chat channel, not per invitation, so a lobby with no
        // row here simply matches nothing.
        corvanta->GetStateOfLobbies(
            m_ChannelId,
            [this](const std::vector<CorvantaLobby>& lobbies) {
                for (const CorvantaLobby& lobby : lobbies)
                    if (m_ChatroomUI)
                        m_ChatroomUI->SetGameInviteDetails(lobby.GameId, lobby.IsGameActive,
                                                           lobby.UserDisplayNames);
            },
            [] {
                Log::Error("ERROR - AddChatMessage - error in Corvanta GetStateOfLobbies. See game logs");
            });
        return;
    }
    case VellowayHubGame::Fennix2: {
        markAll();
        Log::Info("Chatroom: Fetching the room data of the games");
        Fennix2ClientApi* fennix = api ? api->Fennix2() : nullptr;
        if (!fennix || !fennix->GetStateOfLobbies)
            return;
        fennix->GetStateOfLobbies(
            m_ChannelId,
            [this](const std::vector<Fennix2LobbyInfo>& rooms) {
                Log::Info(fmt::format("Chatroom: Received [{0}] Fennix2 rooms", rooms.size()));
                // Being in the reply is what makes a room active here: true is passed for each
                // one.
                for (const Fennix2LobbyInfo& room : rooms)
                    if (m_ChatroomUI)
                        m_ChatroomUI->SetGameInviteDetails(room.GameId, true, room.PlayerNames);
            },
            [] { Log::Error("ERROR - AddChatMessage - error in Fennix2 GetRoomUpdates. See game logs"); });
        return;
    }
    // For other games nothing is asked or marked, and the rows stay as placed.
    default: return;
    }
}

Task<> Chatroom::OnCreateGameButtonPressed() {
    Log::Info("Chatroom: OnCreateGameButtonPressed: ChatChannelId: [" + m_ChannelId + "]");
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // The callback is checked before any member is fetched, so without one the press ends with no
    // request sent.
    const VLW::Hub::CreateGame create =
        LumoraChatAndGameInvitesUtilities::GetCreateGameCallbackForGame(*m_HubManager);
    if (!create) {
        Log::Warning("Chatroom: OnCreateGameButtonPressed: Cannot find action needed to create the game");
        co_return;
    }
    co_await InviteMembersToNewGame(create);
}

// Works in three steps that build on each other: fetch the members, build the invitation from
// them, pass it to create. Members are looked up by channel id for a group and by friend id
// otherwise, while the builder is given both ids. The member list stays in m_ChatMembers after the
// call.
Task<> Chatroom::InviteMembersToNewGame(VLW::Hub::CreateGame create) {
    m_ChatMembers = co_await LumoraChatAndGameInvitesUtilities::GetChatMembersAsync(
        m_IsGroup, m_IsGroup ? m_ChannelId : m_FriendId, m_HubManager);
    const LumoraGameInviteBuilder builder =
        co_await LumoraChatAndGameInvitesUtilities::BuildLumoraInviteAsync(m_IsGroup, m_ChannelId, m_FriendId,
                                                                           *m_ChatMembers, m_HubManager);
    create(builder);
}

} // namespace Corvanta::VLW::Hub
