/*
 * Runs moves through the game's rules and reports what they made of them. `ExecuteMove` is the
 * common step, turning each kind of refusal into a text, with empty meaning accepted; `TryMove`
 * adds the undoing of a refused move for a state that is to be played on. `ReplaySentGame` plays a
 * whole sent game on a fresh state, throws `std::invalid_argument` at the first thing that does
 * not hold, and otherwise returns the table, the final places and a digest of the play.
 */
#include "server/multiplayer/GameReplay.h"

#include "core/Log.h"
#include "core/data/Bytes.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/Commands.h"
#include "rules/scoring/Placing.h"

#include <stdexcept>

namespace Corvanta::Server {
namespace {

bool IsInError(const GameState& state) {
    return state.ShowUpdatesViewState == GameViewStateType::Error &&
           state.AfterUpdatesViewState == GameViewStateType::Error;
}

// Never returning is what lets callers go on to use a value they have just checked, such as the
// creation of move 0.
[[noreturn]] void Refuse(std::string reason) {
    throw std::invalid_argument(std::move(reason));
}

/// The creation as the play needs it: its lobby only for its seats, each by number and kind.
std::string PlayedCreation(const CreateGameCommand& creation) {
    CreateGameCommand played = creation;
    played.m_LobbyData.reset();
    std::string text = CommandJson::Write(played);
    if (creation.m_LobbyData) {
        std::vector<std::pair<int, bool>> seats;
        for (const LobbyUserData& member : creation.m_LobbyData->UserData.Values())
            if (member.PlayerIdType >= PlayerIdType::Player1 && member.PlayerIdType <= PlayerIdType::Player5)
                seats.emplace_back(int(member.PlayerIdType), member.IsHuman());
        // Sorted so that the text, and with it the digest, does not depend on the order in which
        // the lobby lists its members.
        std::ranges::sort(seats);
        for (const auto& [seat, isPerson] : seats)
            text += fmt::format("\n{0}:{1}", seat, isPerson ? "person" : "computer");
    }
    return text;
}

} // namespace

// Loaded once, on the first call, and shared after that; a replay works on its own copy.
const DataProvider& PackagedTables() {
    static const DataProvider tables = [] {
        DataProvider provider;
        provider.Initialize();
        return provider;
    }();
    return tables;
}

std::string ExecuteMove(GameState& state, GameEventData event) {
    // Remembered so that only a move that brings the error about counts as refused: a game already
    // in error may stay so without the move being blamed.
    const bool wasError = IsInError(state);
    state.ErrorDescription.clear();
    try {
        state.UpdateGameState(std::move(event));
        if (!state.ErrorDescription.empty())
            return state.ErrorDescription;
        // Some refusals only leave the game in error.
        if (!wasError && IsInError(state))
            return "the move is not allowed now";
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

std::string TryMove(GameState& state, GameEventData event, bool& isKept) {
    const GameViewStateType show = state.ShowUpdatesViewState, after = state.AfterUpdatesViewState;
    std::string error = state.ErrorDescription;
    const size_t known = state.GameCommandsHistory().size();
    // Everything restored below is saved before this call, which clears the error description and
    // may change both view states.
    std::string refusal = ExecuteMove(state, std::move(event));
    // A command that threw was not listed, and may have changed the state halfway.
    isKept = refusal.empty() || state.GameCommandsHistory().size() == known + 1;
    if (refusal.empty() || !isKept)
        return refusal;
    state.ForgetLastEvent();
    state.SetViewStates(show, after);
    state.ErrorDescription = std::move(error);
    return refusal;
}

std::vector<FinalSeat> FinalSeatsOf(const GameState& state) {
    // All totals are gathered before any place is worked out, since a seat's place depends on the
    // others' scores.
    Placing::Scores scores;
    for (const auto& [seat, tally] : state.FinalScores)
        scores[seat] = tally.GetPointTotal();
    const bool isTiebreaker = state.IsRuleEnabled(ExtraGameRuleType::Tiebreaker);
    std::vector<FinalSeat> seats;
    for (const auto& [seat, tally] : state.FinalScores)
        seats.push_back(
            {seat, scores.at(seat), Placing::PlaceOf(seat, scores, state.FinalScores, isTiebreaker)});
    return seats;
}

SentGame ReplaySentGame(const std::vector<NetworkGameEvent>& events) {
    // The rules tell a device's log of every move and shuffle; the caller says what was found.
    const Log::Muted muted;
    if (events.empty())
        Refuse("The game's moves were not sent");
    if (events.size() > SentGame::kMaxMoves)
        Refuse(fmt::format("A game has at most {0} moves", SentGame::kMaxMoves));
    // Declared ahead of the state that is built on it, so it is destroyed after it.
    DataProvider tables = PackagedTables();
    GameState state;
    state.Construct(tables);
    // Each part on a line of its own; a move's text, written again, holds no line break.
    std::string played;
    for (size_t index = 0; index < events.size(); ++index) {
        const NetworkGameEvent& event = events[index];
        // Numbers must match positions from 0, so a gap, a repeat or a swapped pair is refused: 0,
        // 1, 3 fails at index 2.
        if (event.EventId != int(index))
            Refuse(fmt::format("Move {0} is numbered {1}", index, event.EventId));
        std::shared_ptr<GameCommand> command;
        try {
            command = CommandJson::Read(event.Data);
        } catch (const Json::Exception& error) {
            Refuse(fmt::format("Move {0} cannot be read: {1}", index, error.what()));
        }
        const auto* creation = dynamic_cast<const CreateGameCommand*>(command.get());
        if (index == 0 && !creation)
            Refuse("A game's first move creates it");
        // Built from the command written out again, so spacing in the sent text does not alter the
        // digest; nor do the event's own `UserId` and `TimestampUtc`, which are not added. It must
        // come before the command is moved into `ExecuteMove`.
        played += index == 0 ? PlayedCreation(*creation) : "\n" + CommandJson::Write(*command);
        const std::string refusal = ExecuteMove(
            state, {event.GameId, event.UserId, event.TimestampUtc, std::move(command), event.EventId});
        if (!refusal.empty())
            Refuse(fmt::format("The rules refuse move {0}: {1}", index, refusal));
        if (index == 0 && !state.LobbyData)
            Refuse("The game's creation names no table");
    }
    // Checked only after the last move, so a game that was broken off is refused even though each
    // of its moves was allowed.
    if (!state.IsGameOver)
        Refuse("The moves have not ended the game");
    return {state.LobbyData, FinalSeatsOf(state), Bytes::ToHex(Bytes::Sha256(played))};
}

} // namespace Corvanta::Server
