/*
 * Arranges a rematch through the lobby record of the finished game. The owner's client makes the
 * new lobby and then publishes its id in its own member of the old one; the other clients poll the
 * old lobby, find the id and join. m_OriginalGameLobbyData holds the latest copy of the old lobby
 * and m_RematchLobbyData the new one, and both are replaced as the lobby service replies.
 * m_rematchJoined stops a client from joining again, or from joining the lobby it made itself.
 * Failed service calls are logged here, so the player can still leave.
 */
#include "app/analytics/CorvantaAnalytics.h"
#include "app/logging/LoggingManager.h"
#include "core/Log.h"
#include "endgame/GameOverViewState.h"
#include "endgame/leaderboards/LeaderboardRankingScreenView.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/state/GameState.h"

namespace Corvanta {
namespace {

void LogRematch(std::string_view message) {
    LoggingManager::Log(LogFlags::Rematch, message);
}

// Call it only from inside a catch block: the bare throw raises the exception in flight again to
// read its text, and with none in flight it ends the program.
void LogFailure(std::string_view step) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Rematch: {0} failed: {1}", step, error.what()));
    }
}

} // namespace

bool GameOverViewState::ShouldCreateLobbyForRematch() const {
    // Asks the lobby held by the game state, not the refreshed copy in m_OriginalGameLobbyData.
    const LobbyData& lobby = *m_GameState->LobbyData;
    return lobby.AllowRematchOption() && !lobby.IsLocal();
}

bool GameOverViewState::IsRematchAvailable() const {
    // A missing lobby counts against the rematch only where one is expected. A local game without
    // a rematch lobby therefore passes, while an online one that allows rematches fails until its
    // lobby is created or joined.
    return !m_rematchUnavailable && !(ShouldCreateLobbyForRematch() && !m_RematchLobbyData);
}

std::string GameOverViewState::Debug_IsRematchAvailable() const {
    // Prints the three inputs of IsRematchAvailable as they are. False, True, True in that order
    // means the lobby is expected but not there yet, so the rematch is unavailable.
    return fmt::format("m_rematchUnavailable - {0}", m_rematchUnavailable ? "True" : "False") +
           fmt::format(" m_RematchLobbyData is null {0} ", m_RematchLobbyData ? "False" : "True") +
           fmt::format("ShouldCreateLobbyForRematch {0}", ShouldCreateLobbyForRematch() ? "True" : "False");
}

GameSetupInformation GameOverViewState::CreateGameSetupInformationForRematch() const {
    const GameSetupInformation& finished = m_GameState->LobbyData->LobbyRoomData;
    // Fields not set below keep their defaults, so a new setup option has to be copied here to
    // carry over into the rematch.
    GameSetupInformation setup;
    setup.MapName = finished.MapName;
    setup.GameMode = finished.GameMode;
    setup.NumberOfPlayers = finished.NumberOfPlayers;
    setup.TimerMode = finished.TimerMode;
    setup.GameName = finished.GameName;
    setup.RematchPreviousGameID = m_GameState->LobbyData->GameId;
    return setup;
}

std::optional<LobbyUserData> GameOverViewState::LocalMember() const {
    // Before a lobby copy has been stored, the game state's own lobby answers instead. The result
    // is a copy, so callers can change it and send it without touching the stored lobby.
    const LobbyData& lobby = m_OriginalGameLobbyData ? *m_OriginalGameLobbyData : *m_GameState->LobbyData;
    if (const LobbyUserData* member = lobby.GetPlayerData(LocalPlayerId()))
        return *member;
    return std::nullopt;
}

Task<> GameOverViewState::TryCreateRematch() {
    const LobbyData& lobby = *m_GameState->LobbyData;
    if (!lobby.AllowRematchOption() || !ShouldCreateLobbyForRematch())
        co_return;
    // Started without waiting, so making the lobby is not held up by the reply to the pending
    // mark.
    SetPlayerRematchStatus();
    const std::optional<LobbyUserData> member = LocalMember();
    // Only the owner's client creates a lobby, which keeps the players from each making their own.
    // The others get there through PollRematch.
    if (member && lobby.IsPlayerLobbyOwner(member->UserId))
        co_await CreateRematchLobby(*member);
}

Task<> GameOverViewState::SetPlayerRematchStatus() {
    std::optional<LobbyUserData> member = LocalMember();
    if (member) {
        member->PlayerWantRematch = PlayerRematchStatus::Pending;
        try {
            if (LobbyPtr updated = co_await TryUpdateLobbyUserData(m_OriginalGameLobbyData, CurrentGameId(),
                                                                   member->UserId, *member))
                m_OriginalGameLobbyData = updated;
        } catch (...) {
            LogFailure("marking the player as pending");
        }
    }
    // Runs after a failed update too, and then draws the statuses from the copy already held.
    m_RankingScreen->RebuildWantMatchPlayers(*m_OriginalGameLobbyData);
}

Task<> GameOverViewState::CreateRematchLobby(LobbyUserData playerData) {
    try {
        m_RematchLobbyData = co_await m_LobbyManager->CreateGameAsync(
            CreateGameSetupInformationForRematch(), m_OriginalGameLobbyData->LobbyVisibility,
            playerData.GetCustomisationData(), "", false);
        // Jumps to the catch below with m_rematchJoined still false and no id published, so no
        // other client is sent to a lobby that does not exist.
        if (!m_RematchLobbyData)
            throw std::runtime_error("the lobby service made no lobby");
        // Set by the creator as well: its own published id comes back with the next refresh, and
        // without this RunRematchStatusCheck would try to join it.
        m_rematchJoined = true;
        LogRematch("Set new rematch Lobby " + m_RematchLobbyData->GameId);
        const std::string rematchId = m_RematchLobbyData->GameId;
        if (LobbyUserData* creator = m_RematchLobbyData->GetPlayerByIndex(0)) {
            // The change goes into a copy, and the stored lobby is replaced only when the service
            // returns an updated one.
            LobbyUserData pending = *creator;
            pending.LobbyPendingOnly = true;
            if (LobbyPtr updated =
                    co_await TryUpdateLobbyUserData(m_RematchLobbyData, rematchId, pending.UserId, pending))
                m_RematchLobbyData = updated;
        }
        if (m_RematchLobbyData->IsOnlineWithFriends())
            co_await AddAIPlayersFromPreviousGame();
        // Published last, because other clients join as soon as they see the id. By then the
        // creator's update and the computer players have been dealt with.
        playerData.RematchGameId = rematchId;
        if (LobbyPtr updated = co_await TryUpdateLobbyUserData(m_OriginalGameLobbyData, CurrentGameId(),
                                                               playerData.UserId, playerData))
            m_OriginalGameLobbyData = updated;
    } catch (...) {
        LogFailure("creating the rematch lobby");
    }
}

// Only the plain computer players of the old game come along: one that took over a leaver's seat stands
// for a person, and a disguised one is found afresh like a stranger.
Task<> GameOverViewState::AddAIPlayersFromPreviousGame() {
    for (const PlayerIdType seat : m_GameState->PlayerTurnOrder) {
        const LobbyUserData* member = m_OriginalGameLobbyData->GetPlayerData(seat);
        if (!member || !member->IsAIAndNotDisguised() || member->IsReplacedByAi())
            continue;
        // Each reply is a newer copy of the lobby with the added player; a null reply keeps the
        // previous copy and the loop goes on.
        if (LobbyPtr updated = co_await m_LobbyManager->AddAIPlayer(
                m_RematchLobbyData->GameId, member->AIPlayerType, false, member->GetCustomisationData()))
            m_RematchLobbyData = updated;
    }
}

void GameOverViewState::PollRematch() {
    // A running check also stops the countdown, so polls do not overlap however slow the service
    // is.
    if (m_matchUpdateRunning || m_rematchUnavailable || !ShouldCreateLobbyForRematch() ||
        m_waitingForScoreResults)
        return;
    // The timer starts at 0, so the first frame that gets here checks at once. After that it
    // starts from 1: with frames of 0.25 it goes 0.75, 0.5, 0.25, 0, -0.25, and the fifth frame
    // checks.
    m_rematchTimer -= Time::DeltaTime();
    if (m_rematchTimer >= 0)
        return;
    CheckForRematchStatusChanges(false);
    m_rematchTimer = RematchUpdateTime;
}

void GameOverViewState::CheckForRematchStatusChanges(bool forceUpdate) {
    RunRematchStatusCheck(forceUpdate);
}

Task<> GameOverViewState::RunRematchStatusCheck(bool forceUpdate) {
    // Once joined, only the ranking screen's request or a forced call is worth another refresh.
    // Leaving here is harmless to polling because the running flag is not set yet.
    if (m_rematchJoined && !m_RankingScreen->NeedRematchRefresh() && !forceUpdate)
        co_return;
    m_matchUpdateRunning = true;
    try {
        LobbyPtr lobby = m_OriginalGameLobbyData;
        if (lobby && lobby->IsMultiplayer())
            lobby = co_await TryRefreshLobby();
        // Null means there was no copy or the refresh failed; the old copy then stays and a later
        // poll tries again.
        if (lobby) {
            const auto publisher = std::ranges::find_if(
                lobby->UserData, [](const auto& entry) { return !entry.second.RematchGameId.empty(); });
            // The first member with a rematch id is taken as the publisher. After joining, this
            // branch is skipped and only changes in the players' statuses are looked for.
            if (!m_rematchJoined && publisher != lobby->UserData.end()) {
                co_await JoinRematchLobby(publisher->second);
                m_RankingScreen->RedislayRematchUI(*lobby);
            } else if (DictDifferent(MakeRematchDictionary(*m_OriginalGameLobbyData),
                                     MakeRematchDictionary(*lobby)) ||
                       forceUpdate) {
                m_RankingScreen->RebuildWantMatchPlayers(*lobby);
            }
            // Stored only after the comparison above, which needs the previous copy; stored
            // earlier, the lobby would be compared with itself and no change would show.
            m_OriginalGameLobbyData = lobby;
        }
    } catch (...) {
        LogFailure("checking the rematch");
    }
    // Reached after a caught failure as well; left set, the flag would stop PollRematch for good.
    m_matchUpdateRunning = false;
}

Task<LobbyPtr> GameOverViewState::TryRefreshLobby() {
    try {
        co_return co_await m_LobbyManager->RefreshLobbyAsync(CurrentGameId());
    } catch (...) {
        LogFailure("refreshing the finished game's lobby");
        co_return nullptr;
    }
}

Task<> GameOverViewState::JoinRematchLobby(LobbyUserData playerRematch) {
    const std::string rematchId = playerRematch.RematchGameId;
    try {
        LogRematch("Found new game to jump to " + rematchId);
        // Set before the first wait, so a check that starts meanwhile does not join a second time.
        m_rematchJoined = true;
        m_RematchLobbyData = co_await m_LobbyManager->GetOnlineLobbyDataAsync(rematchId);
        // A lobby that is gone, or has moved past waiting for players, closes the rematch for
        // good: PollRematch stops on m_rematchUnavailable and IsRematchAvailable turns false.
        if (!m_RematchLobbyData || m_RematchLobbyData->LobbyState != LobbyState::WaitingForPlayers) {
            Log::Warning("Rematch Game is no longer available " + rematchId);
            m_rematchUnavailable = true;
            m_RematchLobbyData = nullptr;
            co_return;
        }
        const std::optional<LobbyUserData> member = LocalMember();
        if (!member)
            co_return;
        m_RematchLobbyData =
            co_await m_LobbyManager->JoinGameAsync(rematchId, member->GetCustomisationData());
        // The entry is looked up by user id, since the local seat number belongs to the finished
        // game and not to the new lobby.
        if (m_RematchLobbyData)
            if (const LobbyUserData* entry =
                    m_RematchLobbyData->GetPlayerData(std::string_view(member->UserId))) {
                LobbyUserData pending = *entry;
                pending.LobbyPendingOnly = true;
                co_await TryUpdateLobbyUserData(m_RematchLobbyData, rematchId, pending.UserId, pending);
            }
        LogRematch("Trying to jump to new Lobby " + rematchId);
    } catch (...) {
        LogFailure("joining the rematch lobby " + rematchId);
    }
}

GameOverViewState::RematchDictionary
GameOverViewState::MakeRematchDictionary(const LobbyData& lobbyData) const {
    RematchDictionary statuses;
    // Seats without a member in the lobby are left out; DictDifferent reads them as None.
    for (const PlayerIdType seat : m_GameState->PlayerTurnOrder)
        if (const LobbyUserData* member = lobbyData.GetPlayerData(seat))
            statuses[seat] = member->PlayerWantRematch;
    return statuses;
}

bool GameOverViewState::DictDifferent(const RematchDictionary& oldState,
                                      const RematchDictionary& newState) const {
    for (const PlayerIdType seat : m_GameState->PlayerTurnOrder) {
        const auto before = oldState.find(seat), after = newState.find(seat);
        const auto statusOf = [](const RematchDictionary& map, auto found) {
            return found == map.end() ? PlayerRematchStatus::None : found->second;
        };
        // A missing seat equals None, so no entry against None is no change, while no entry
        // against Pending is one.
        if (statusOf(oldState, before) != statusOf(newState, after))
            return true;
    }
    return false;
}

Task<LobbyPtr> GameOverViewState::TryUpdateLobbyUserData(LobbyPtr originalLobbyData, std::string gameId,
                                                         std::string userId, LobbyUserData userData) {
    // Both conditions must hold. A finished online lobby still goes to the service, which the
    // rematch relies on; a finished local one comes back unchanged, so callers can store the
    // result either way.
    if (originalLobbyData->LobbyState == LobbyState::GameFinished && originalLobbyData->IsLocal()) {
        LoggingManager::LogWarning(
            LogFlags::Rematch,
            fmt::format("TryUpdateLobbyUserData rejected  Lobby State {0} lobbyOnline = {1}",
                        ToString(originalLobbyData->LobbyState), originalLobbyData->IsOnline()));
        co_return originalLobbyData;
    }
    co_return co_await m_LobbyManager->UpdateUserDataAsync(std::move(gameId), std::move(userId),
                                                           std::move(userData));
}

void GameOverViewState::OnRematchClick() {
    ExitToRematchLobby();
}

Task<> GameOverViewState::ExitToRematchLobby() {
    if (std::optional<LobbyUserData> member = LocalMember()) {
        member->PlayerWantRematch = PlayerRematchStatus::InLobby;
        try {
            if (LobbyPtr updated = co_await TryUpdateLobbyUserData(m_OriginalGameLobbyData, CurrentGameId(),
                                                                   member->UserId, *member))
                m_OriginalGameLobbyData = updated;
            SendRematchRequestedAnalytic();
        } catch (...) {
            LogFailure("asking for the rematch");
        }
    }
    // Outside the try, and reached without a member too, so the player leaves even when the wish
    // could not be recorded. The update is awaited first, to reach the others before the exit
    // begins.
    ExitGame(true);
}

void GameOverViewState::SendRematchRequestedAnalytic() {
    if (!m_CorvantaAnalytics)
        return;
    const int place = EndGameView::GetPlayerPlace(LocalPlayerId(), GetScores(), m_GameState->FinalScores,
                                                  m_GameState->IsRuleEnabled(ExtraGameRuleType::Tiebreaker));
    AnalyticsEvent event = MakeGameAnalyticsEvent("RematchRequested");
    // Place 1 counts as a win; the tiebreaker rule is passed along because it can decide the place
    // between equal totals.
    event.AddParameter("IsWinner", place == 1);
    m_CorvantaAnalytics->LogEvent(event);
}

} // namespace Corvanta
