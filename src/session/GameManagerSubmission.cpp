#include "ai/AIManager.h"
#include "ai/AutomateAIGames.h"
#include "app/libs/web/WebRequestHandlers.h"
#include "app/logging/M.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Json.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/messages/IGameMessageManager.h"
#include "multiplayer/records/service/NetworkGameEvent.h"
#include "multiplayer/records/service/PlexorException.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/Commands.h"
#include "rules/queries/GameStateUtilities.h"
#include "session/GameCommandManager.h"
#include "session/GameManager.h"
#include "session/IGameExit.h"
#include "session/timers/TurnTimerManager.h"

namespace Corvanta {
namespace {

using Plexor::Values::Lobby::ConflictingGameEventIdException;
using Plexor::Values::Lobby::PlexorException;
using Plexor::Values::Lobby::UserNotFoundInLobbyException;
using VLW::WebRequests::HttpRequestException;

constexpr int kMaxRetries = 4;

/// `Refused` is the service's refusal of the move itself, with its reason: the game it referees goes on.
enum class SendFailure { Conflict, UnknownUser, Refused, Transport, Unexpected };

SendFailure Classify(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const ConflictingGameEventIdException&) {
        return SendFailure::Conflict;
    } catch (const UserNotFoundInLobbyException&) {
        return SendFailure::UnknownUser;
    } catch (const PlexorException& refusal) {
        return refusal.Name() == "PlexorException" ? SendFailure::Refused : SendFailure::Unexpected;
    } catch (const HttpRequestException&) {
        return SendFailure::Transport;
    } catch (const OperationCancelledException&) {
        return SendFailure::Transport;
    } catch (...) {
        return SendFailure::Unexpected;
    }
}

/// The refused event as it went out, and its command.
std::string DescribeRefusal(std::string_view reason, const GameEventData& event) {
    const NetworkGameEvent sent{event.GameId, event.EventTime, event.UserId,
                                CommandJson::Write(*event.GameCommand), event.EventId};
    return fmt::format("{0}: [{1}]\r\n{2}\r\n{3}", reason, event.EventId, Json::Write(sent),
                       event.GameCommand->ToString());
}

} // namespace

bool GameManager::IsSendingForALostSeat(const GameCommand& command) const {
    if (!m_IsSeatLost)
        return false;
    Log::Info("GameManager: nothing is sent for a seat that the computer has: " + command.ToString());
    return true;
}

Task<bool> GameManager::SubmitGameCommand(CommandPtr command, bool retry) {
    if (IsSendingForALostSeat(*command))
        co_return false;
    const GameEventData event = MakeEvent(m_UserId, command, m_CommandManager->LastProcessedEventId + 1);
    for (int retries = 0;; ++retries) {
        m_Received.Note("OUT", event);
        Log::Info(fmt::format("OUT   : {0}: {1}", event.EventId, command->ToString()));
        const Task<> send = m_MessageManager->SendGameCommandAsync(event);
        co_await WhenAny(send);
        if (send.IsSucceeded()) {
            CalculateNextPlayer(event);
            co_return true;
        }

        const SendFailure failure = Classify(send.Exception());
        // Refused as nobody at the table: the computer may have the seat, which the player is then told.
        if (failure == SendFailure::UnknownUser && co_await LeaveTheLostSeat(send.Exception()))
            co_return false;
        if (failure == SendFailure::Unexpected || failure == SendFailure::UnknownUser)
            FailFatally(send.Exception());
        else if (failure == SendFailure::Conflict)
            // Another device made the move of that number first, as when a turn runs out on every device at
            // once: its move comes in the push, and this one is dropped.
            Log::Info(DescribeRefusal("ConflictingGameEventId", event));
        else if (failure == SendFailure::Refused)
            ReadTheGameAgain(send.Exception(), event);
        else
            M::LogError("GameManager", MessageOf(send.Exception()));
        if (!retry || failure == SendFailure::Conflict || failure == SendFailure::Refused ||
            retries == kMaxRetries)
            co_return false;
        co_await Delay(kRetryPause);
        Log::Info(fmt::format("Retry cmd submission: {0}: {1}", event.EventId, command->ToString()));
    }
}

Task<bool> GameManager::SubmitGameCommandForCurrentPlayerAsync(CommandPtr command) {
    if (IsSendingForALostSeat(*command))
        co_return false;
    if (IsRepeatOfLastEvent(*command))
        co_return false;
    if (GetLastReceivedEventId() > m_CommandManager->LastProcessedEventId) {
        const auto line =
            fmt::format("Blocking command being submitted as there are commands yet to be processed: {0}",
                        command->ToString());
        Log::Warning(line);
        m_Received.Note(line);
        co_return false;
    }

    const GameEventData event =
        MakeEvent(CurrentPlayerUserId(), command, m_CommandManager->LastProcessedEventId + 1);
    const auto line =
        fmt::format("OUT_AI: {0}: {1} : UserID {2}", event.EventId, command->ToString(), event.UserId);
    Log::Info(line);
    m_Received.Note(line);
    const Task<> send = m_MessageManager->SendGameCommandForAnotherPlayerAsync(m_UserId, event);
    co_await WhenAny(send);
    if (send.IsSucceeded()) {
        CalculateNextPlayer(event);
        co_return true;
    }

    switch (Classify(send.Exception())) {
    case SendFailure::Conflict:
        Log::Info(DescribeRefusal("ConflictingGameEventId", event));
        m_Received.Note(fmt::format("Conflicting game event: {0} {1}", event.EventId, command->ToString()));
        break;
    case SendFailure::Refused: ReadTheGameAgain(send.Exception(), event); break;
    case SendFailure::Transport: M::LogError("GameManager", MessageOf(send.Exception())); break;
    case SendFailure::UnknownUser:
        if (co_await LeaveTheLostSeat(send.Exception()))
            break;
        [[fallthrough]];
    case SendFailure::Unexpected: FailFatally(send.Exception()); break;
    }
    // Also after a fatal failure: the move did not go out, and the caller must not count it as sent.
    co_return false;
}

Task<bool> GameManager::SubmitNonOrderedGameCommandAsync(CommandPtr command) {
    if (IsRepeatOfLastEvent(*command, "Blocking duplicate command being submitted:  : {0}"))
        co_return false;

    const GameEventData event = MakeEvent(CurrentPlayerUserId(), command, GetLastReceivedEventId() + 1);
    m_Received.Note("OUT_UO", event);
    const Task<> send = m_MessageManager->SendGameCommandForAnotherPlayerAsync(m_UserId, event);
    co_await WhenAny(send);
    if (send.IsSucceeded()) {
        CalculateNextPlayer(event);
        co_return true;
    }

    const SendFailure failure = Classify(send.Exception());
    switch (failure) {
    case SendFailure::Conflict: Log::Info(DescribeRefusal("ConflictingGameEventId", event)); break;
    case SendFailure::UnknownUser: Log::Error(DescribeRefusal("UserNotFoundInLobbyException", event)); break;
    default: Log::Error(fmt::format("{0}: {1}", MessageOf(send.Exception()), event.ToString())); break;
    }
    // The opening's moves and the forced ones are offered again until they are taken, which a sender that
    // the lobby does not know never would be (a device signed out elsewhere falls back to an identity that
    // has no seat): the game ends as it does for such a move of its turns.
    if (failure == SendFailure::UnknownUser)
        FailFatally(send.Exception());
    co_return false;
}

// The service referees every move by the rules that this device runs, so a move that it refuses was made on
// a game that this device holds otherwise than the service: a move of another's not yet heard, a hand-over,
// a part of the game's bound spent. The game goes on for the others, and this device follows it: it reads the
// game again, a pause later so that a move refused again costs no more than a fetch every few seconds, plays
// it from the first move, and its views offer its move anew.
void GameManager::ReadTheGameAgain(std::exception_ptr refusal, const GameEventData& event) {
    Log::Warning(DescribeRefusal(
        fmt::format("Refused by the service ({0}); reading the game again", MessageOf(refusal)), event));
    m_Received.Note(fmt::format("Refused: {0} {1}", event.EventId, event.GameCommand->ToString()));
    if (m_IsSeatLost)
        return;
    m_Fetch.Stop();
    m_Fetch = ReadTheGameAgainLater();
}

Task<> GameManager::ReadTheGameAgainLater() {
    co_await Delay(kRetryPause);
    SetState(StateType::WaitingForGameEventProcessing);
    co_await FetchUntilComplete();
}

GameEventData GameManager::MakeEvent(std::string userId, CommandPtr command, int eventId) const {
    return {m_GameId, std::move(userId), m_GameState->UtcNowWithServerOffset(), std::move(command), eventId};
}

std::string GameManager::CurrentPlayerUserId() const {
    const LobbyUserData* player = LobbyData()->GetPlayerData(m_GameState->CurrentPlayer());
    return player ? player->UserId : m_UserId;
}

bool GameManager::IsRepeatOfLastEvent(const GameCommand& command,
                                      fmt::format_string<std::string> trafficLine) {
    if (m_Received.All().empty() || m_Received.All().back().GameCommand->ToString() != command.ToString())
        return false;
    Log::Warning(fmt::format("Blocking duplicate command being submitted: {0}", command.ToString()));
    m_Received.Note(fmt::format(trafficLine, command.ToString()));
    return true;
}

/// Tells the lobby whom the game waits for once this event has run, and until when. Any failure here ends the
/// game as a fatal error but is not the send's: the move has gone out, and must not be counted as refused.
void GameManager::CalculateNextPlayer(const GameEventData& event) try {
    if (AutomateAIGames::IsActive())
        return;
    GameState state = m_GameState->DeepCopy();
    if (m_CommandManager->LastProcessedEventId < event.EventId)
        event.GameCommand->Execute(state, event.EventTime);
    if (!state.LobbyData)
        return;

    const std::string nextPlayerIds = GameStateUtilities::GetNextPlayerIds(state);
    DateTime deadline = DateTime::Max();
    if (state.GamePhase == GamePhaseType::Turn) {
        const PlayerIdType seat = GameStateUtilities::GetNextPlayerIdType(state, nextPlayerIds);
        deadline = state.GetTurnStartTimestamp(seat) +
                   state.GetMaxNormalTimeAllowedForState(TURN_EXPIRE_REFERENCE_STATE) +
                   TurnTimerManager::GetReserveTimeAllowedForTurn(state.Player(seat), state,
                                                                  TURN_EXPIRE_REFERENCE_STATE);
    }
    m_LobbyManager->UpdateCurrentPlayersTurnIdAsync(m_GameId, nextPlayerIds, deadline);
} catch (...) {
    FailFatally(std::current_exception());
}

// The computer players' moves.

void GameManager::HandOverComputerMove() {
    const CommandPtr command = m_AIManager->TakeStoredCommand();
    if (!command || !RunsComputerPlayers())
        return;
    const int lastEventId = GetLastReceivedEventId();
    m_ComputerMoveRetry.Stop();
    m_ComputerMove = SubmitComputerMove(command);
    m_ComputerMoveRetry = RetryComputerMove(m_ComputerMove, command, lastEventId);
}

// Every device plays the computer players' moves as they come, but only the one that the lobby names sends
// them: its owner's, which the lobby hands on with the owner's seat when the owner leaves or is handed to
// the computer. The others' would only be refused as a move already made.
bool GameManager::RunsComputerPlayers() const {
    const LobbyPtr lobby = LobbyData();
    return !lobby || lobby->LobbyOwnerId == m_UserId;
}

Task<bool> GameManager::SubmitComputerMove(CommandPtr command) {
    if (dynamic_cast<const ChooseInitialDestinationTicketsCommand*>(command.get()))
        return SubmitNonOrderedGameCommandAsync(command);
    return SubmitGameCommandForCurrentPlayerAsync(command);
}

/// Any event has the computer players think again. Without one, nobody would repeat this move.
Task<> GameManager::RetryComputerMove(Task<bool> attempt, CommandPtr command, int lastEventId) {
    while (true) {
        co_await WhenAny(attempt);
        if (attempt.IsSucceeded() && attempt.Result())
            co_return;
        co_await Delay(kRetryPause);
        if (GetLastReceivedEventId() != lastEventId || m_Exit->IsExitRequested() || !RunsComputerPlayers())
            co_return;
        attempt = SubmitComputerMove(command);
    }
}

} // namespace Corvanta
