/*
 * Sets up a single-player game whose seats are all filled from the AutomateAIGames settings. The
 * first AI creates the lobby, the others join it one by one, and the lobby from the last update
 * becomes the current one and is returned to the caller. Every seat is built by the same helper
 * from its index in the AI list.
 */
#include "ai/AIGameLoader.h"

#include "ai/AutomateAIGames.h"
#include "core/Log.h"
#include "core/data/Guid.h"
#include "frontend/stack/FrontEndController.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/messages/ILobbyMessageManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/content/DataProvider.h"

namespace Corvanta {
namespace {

LobbyUserData MakeSeat(const DataProvider& data, int index) {
    // Indexes count from 0 and seats from 1, so index 2 takes seat 3. The same index picks the AI
    // and its colour, so there must be a default colour for each AI.
    const auto seat = PlayerIdType(index + 1);
    const std::string id = Guid::New();
    const CustomisationData look{.ColourId =
                                     data.m_PlayerColourData.GetDefaultPlayerColours().at(index)->ColourId};
    // The creator, index 0, passes its new id in both places; the others get a label made from the
    // seat.
    return LobbyUserData::CreateAI(id, index == 0 ? id : fmt::format("AI_{0}", seat),
                                   AutomateAIGames::AI[index], look, seat);
}

} // namespace

Task<LobbyPtr> AIGameLoader::Setup(bool replaceFrontEndState) {
    // With no AIs configured nothing is created, and the caller gets a null lobby.
    if (AutomateAIGames::AI.empty())
        co_return nullptr;
    const GameSetupInformation setup{.MapName = AutomateAIGames::Map,
                                     .GameMode = GameModeType::Singleplayer,
                                     .NumberOfPlayers = Count(AutomateAIGames::AI),
                                     .TimerMode = GameSpeed::Normal};
    const auto created = co_await m_Messages.CreateGameAsync(
        m_NetworkIds.GetForGameMode(setup.GameMode).value(), MakeSeat(m_DataProvider, 0), setup,
        LobbyVisibility::InviteOnly, {}, "", {}, {}, {});
    const std::string gameId = created.value().GameId;
    Log::Info("OnGameCreated: " + gameId);

    // Starts at 1 because index 0 is already seated as the creator: with three AIs, 1 and 2 join.
    // Each join is awaited before the next begins.
    for (int index = 1; index < setup.NumberOfPlayers; ++index)
        co_await AddAIToLobby(gameId, index);

    // Sent after the joins, since the lobby is built from this reply and not from the one to the
    // creation.
    const auto updated = co_await m_Messages.UpdateLobbyRoomDataAsync(gameId, setup);
    const auto lobby = std::make_shared<LobbyData>(LobbyData::FromLobbyInfo(updated.value()));
    m_CurrentLobby.SetCurrentLobby(lobby);
    if (replaceFrontEndState && m_FrontEnd)
        m_FrontEnd->ReplaceState(FrontEndViewStateType::StartGame);
    co_return lobby;
}

// The id is taken by value so that the coroutine keeps its own copy while suspended.
Task<> AIGameLoader::AddAIToLobby(std::string gameId, int index) {
    const LobbyUserData seat = MakeSeat(m_DataProvider, index);
    co_await m_Messages.JoinGameAsync(gameId, seat, {});
    Log::Info(fmt::format("AI: [{0}] Joined Lobby: [{1}]", seat.UserId, gameId));
}

} // namespace Corvanta
