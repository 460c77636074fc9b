/*
 * Sends the command that creates the game, at once from the lobby owner's device and after a
 * countdown from the others. OnEnter chooses between the two, Update runs the countdown, and a
 * refused command starts it again on whichever device sent it. Camera interaction is off from
 * entry to exit.
 */
#include "session/viewstates/UninitialisedViewState.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "multiplayer/connection/InGameConnectionManager.h"
#include "rules/commands/flow/CreateGameCommand.h"
#include "session/GameManager.h"
#include "session/IGameTable.h"
#include "tutorials/InGameFTUE.h"

namespace Corvanta {

void UninitialisedViewState::Construct(InGameFTUE& inGameFtue, IGameTable* table,
                                       InGameConnectionManager* connectionManager) {
    m_InGameFtue = &inGameFtue;
    m_Table = table;
    m_InGameConnectionManager = connectionManager;
}

void UninitialisedViewState::OnEnter() {
    GameViewState::OnEnter();
    if (m_Table)
        m_Table->SetCameraInteractionEnabled(false);

    const LobbyPtr lobby = m_GameManager->LobbyData();
    if (!lobby)
        return Log::Error("LobbyData is null");
    if (m_InGameConnectionManager)
        m_InGameConnectionManager->IsDisableConnectionPopups = lobby->ShouldDisableConnectionPopups();
    // The wait grows with the player id, so the devices do not all send together: an id of value 2
    // waits 3 + 2 * 1 = 5 s.
    if (lobby->GetLogicalPlayerId(lobby->LobbyOwnerId) == LocalPlayerId())
        SendCreateGameCommand();
    else
        m_ForceStartTimer = RoundRobinDelay + float(LocalPlayerId()) * RoundRobinInterval;
}

void UninitialisedViewState::Update() {
    // Zero or below means that no countdown is running. The step that crosses zero leaves the
    // timer there, so each countdown sends one command.
    if (m_ForceStartTimer <= 0)
        return;
    m_ForceStartTimer -= Time::DeltaTime();
    if (m_ForceStartTimer <= 0)
        SendCreateGameCommand();
}

void UninitialisedViewState::OnExit() {
    GameViewState::OnExit();
    if (m_Table)
        m_Table->SetCameraInteractionEnabled(true);
}

Task<> UninitialisedViewState::SendCreateGameCommand() {
    const LobbyPtr lobby = m_GameManager->LobbyData();
    if (!lobby)
        co_return Log::Error("LobbyData is null");
    // Any value that differs from one try to the next will do: the seed travels in the command, and the
    // clock reads only UTC.
    const auto command = std::make_shared<CreateGameCommand>(*lobby, lobby->LobbyRoomData.MapName,
                                                             static_cast<int32_t>(Clock::UtcNow().Ticks));
    // A tutorial replaces the seed taken from the clock, and also sets the player order and the
    // top train cards.
    if (m_InGameFtue->IsCurrentGameATutorial()) {
        command->m_GameSeed = m_InGameFtue->GetSeed();
        command->m_PlayerOrderOverride = m_InGameFtue->GetPlayerOrderOverride();
        command->m_TopTrainCardsOverride = m_InGameFtue->GetTopTrainCardsOverride();
    }
    // A retry waits a flat 3 s, without the interval per player, and applies to the owner too.
    if (!co_await m_GameManager->SubmitGameCommand(command))
        m_ForceStartTimer = RoundRobinDelay;
}

} // namespace Corvanta
