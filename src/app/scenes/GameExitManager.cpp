/*
 * Carries out every way of leaving a running game; exit, switch and resignation all end in
 * ExitGameScene. What the menus should do next travels in the shared FrontEndSetupInformation,
 * which has to be filled in before SceneLoader takes over. m_IsExitRequested turns repeated
 * requests away, and m_IsLeaving lets the teardown run only once.
 */
#include "app/scenes/GameExitManager.h"

#include "app/libs/storage/PersistentStorage.h"
#include "app/scenes/SceneLoader.h"
#include "board/pins/MapPinDataManager.h"
#include "core/Log.h"
#include "multiplayer/client/IGameEventAdapter.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "rules/state/LocalPlayerManager.h"
#include "tutorials/FTUEStorage.h"

namespace Corvanta {

void GameExitManager::RequestExitGame(FrontEndViewStateType desired) {
    if (std::exchange(m_IsExitRequested, true))
        return Log::Warning("Exit already requested, ignoring request");
    Log::Info("Exit requested");
    ExitGameScene(desired);
}

void GameExitManager::SwitchGame(LobbyPtr lobby) {
    m_FrontEndSetupInformation.TargetLobby = std::move(lobby);
    ExitToMainMenu();
}

void GameExitManager::SwitchToNewGame(GameSetupInformation setup, LobbyVisibility visibility) {
    m_FrontEndSetupInformation.TargetGameInformation = std::move(setup);
    m_FrontEndSetupInformation.TargetGameVisibility = visibility;
    ExitToMainMenu();
}

Task<> GameExitManager::ResignAndExit() {
    Log::Info("Resign requested");
    // Set directly, so that an exit requested while the resignation is awaited is ignored and
    // cannot tear the game down halfway.
    m_IsExitRequested = true;
    try {
        co_await Resign(m_CurrentLobbyProvider.CurrentGameId().value());
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The game could not be resigned: {0}", error.what()));
    }
    ExitGameScene(FrontEndViewStateType::MainMenu);
}

// Local games and those of a companion host, a spectator in a companion lobby, are marked as
// finished; the rest are resigned. A lobby missing from the cache counts as neither local nor
// hosted and is resigned.
Task<> GameExitManager::Resign(std::string gameId) {
    const LobbyPtr lobby = m_LobbyManager.GetCachedLobbyData(gameId);
    const bool isLocal = lobby && lobby->IsLocal(),
               isCompanionHost = lobby && lobby->IsCompanionApp() && m_LocalPlayerManager.IsSpectator();
    if (isCompanionHost) {
        lobby->LobbyRoomData.IsGameRemoved = true;
        co_await m_LobbyManager.UpdateLobbyRoomDataAsync(gameId, lobby->LobbyRoomData);
    }
    if (!isLocal && !isCompanionHost)
        co_await m_LobbyManager.ResignGame(gameId);
    else if (!co_await m_LobbyManager.MarkGameAsFinishedAsync(gameId))
        throw std::runtime_error("it was not marked as finished");

    // Reached only on success: a failure above throws past these deletions, so the game's saved
    // data stays.
    PersistentStorage::DeleteKey(MapPinDataManager::GetSaveKeyForGame(gameId));
    if (isLocal) {
        m_FtueStorage.ResignTutorial(gameId);
        m_OfflineGameMessageManager.DeleteKeyPostGame(gameId);
    }
}

void GameExitManager::ExitGameScene(FrontEndViewStateType desired) {
    // Stops a resignation that ends after another exit has already begun the teardown.
    if (std::exchange(m_IsLeaving, true))
        return;
    m_CurrentLobbyProvider.LeaveLobby();
    m_OnlineGameEventAdapter.CancelAllRequests();
    m_FrontEndSetupInformation.DesiredFrontEndState =
        desired == FrontEndViewStateType::MainMenu ? FrontEndSetupInformation::EditionsMainMenu() : desired;
    m_SceneLoader.LeaveGame();
}

} // namespace Corvanta
