#pragma once

#include "rules/commands/CommandJson.h"
#include "rules/commands/Commands.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "server/MovesAsRead.h"
#include "server/multiplayer/Referee.h"
#include "server/storage/Database.h"
#include "server/storage/StoredJson.h"
#include "support/server/WireGame.h"

#include <gmock/gmock.h>

namespace Corvanta {

/// Stores `count` moves from `eventId` on as another server would have taken them had they been real:
/// draws of `seat`'s from `senderId`, out of its turn, which the rules refuse and which so change nothing of
/// the game that every device plays.
inline void StoreRefusedDraws(const Server::StoreLocation& store, const std::string& gameId, int eventId,
                              int count, const std::string& senderId, PlayerIdType seat) {
    Server::Database database(store, [](const std::function<void()>&) {});
    auto event = Json::Read<NetworkGameEvent>(
        database.Read("SELECT json FROM game_events WHERE game_id = ? AND event_id = 0", {gameId}).at(0));
    event.UserId = senderId;
    event.Data = CommandJson::Write(DrawTrainCardFromDeckCommand(seat, {}, 0));
    for (int id = eventId; id < eventId + count; ++id) {
        event.EventId = id;
        database.Write("INSERT INTO game_events VALUES (?, ?, ?)",
                       {gameId, int64_t(id), Server::StoredJson::Write(event)});
    }
    database.Flush();
}

/// A game of two, the second seat's player all but out of his own part of the game's bound, as by moves
/// that another server stored: the timer's move that the owner makes for him while he is away, and the
/// computer player's moves once he has handed his seat over, are made for his seat and spend nothing of
/// his own. His own last move is taken, the next refused, and the computer plays his seat on.
inline void ExpectMovesMadeForASeatChargedToNothingOfItsOwn(const Server::StoreLocation& store,
                                                            WirePlayer& ann, WirePlayer& bob) {
    using testing::HasSubstr;
    WireGame game({&ann, &bob}, {.Speed = GameSpeed::Relaxed});
    int move = game.PlayUntil(0, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn && state.CurrentPlayer() == PlayerIdType::Player2 &&
               !state.IsReadyToPlay.GetData(PlayerIdType::Player2);
    });
    int own = 0;
    for (int before = 0; before < move; ++before)
        own += game.At(before).Seat == PlayerIdType::Player2 ? 1 : 0;
    const int stored = int(Server::Referee::kPartMoves) - 1 - own;
    StoreRefusedDraws(store, game.Id(), move, stored, bob.Id, PlayerIdType::Player2);
    // The game here numbers its moves without those.
    const auto sendOn = [&](WirePlayer& sender, const std::string& data, bool isForAnother = false) {
        return game.Send(sender, move + stored, data, isForAnother);
    };

    ASSERT_EQ(game.At(move).Sender, &bob);
    auto forced = std::dynamic_pointer_cast<TurnStartCommand>(CommandJson::Read(game.At(move).Data));
    forced->m_ForcedMove = true;
    EXPECT_EQ(sendOn(ann, CommandJson::Write(*forced), true).Outcome(), "ConflictingGameEventId")
        << "not overdue yet";
    Clock::Advance(TimeSpan::FromMinutes(1));
    ASSERT_EQ(sendOn(ann, CommandJson::Write(*forced), true).Status, 200) << "his turn's start, overdue";
    ++move;
    ASSERT_EQ(game.At(move).Sender, &bob);
    const WireReply last = sendOn(bob, game.At(move).Data);
    ASSERT_EQ(last.Status, 200) << "the last move of his own part: " << last.Body;
    ++move;
    for (; game.At(move).Sender != &bob; ++move)
        ASSERT_EQ(sendOn(*game.At(move).Sender, game.At(move).Data).Status, 200) << "move " << move;
    const WireReply refused = sendOn(bob, game.At(move).Data);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_THAT(refused.Body, HasSubstr("Seat Player2 has spent its part"));

    ASSERT_EQ(bob.Call("LeavesGameAndReplaceWithAi",
                       {{"GameId", game.Id()},
                        {"UserId", bob.Id},
                        {"AiId", "AI_for_bob"},
                        {"AiUserData",
                         Json::Object{{"PlayerIdType", 2}, {"PlayerType", 2}, {"ReplacedUserId", bob.Id}}}})
                  .Status,
              200);
    for (const int last = move + 60; move < last && !game.State().IsGameOver; ++move) {
        WirePlayer& sender = game.At(move).Seat == PlayerIdType::Player2 ? ann : *game.At(move).Sender;
        ASSERT_EQ(sendOn(sender, game.At(move).Data).Status, 200) << "move " << move;
    }
}

/// A phones' table played to its end, whose owner's records filled the table's part while it ran: its shared
/// screen finishes the game and shows the victory screen on the phones, which the reserve takes; sent again,
/// it is answered as a move already made, and the game holds it once.
inline void ExpectTheVictoryScreenShownOnceFromTheReserve(std::vector<WirePlayer*> players) {
    using testing::HasSubstr;
    WireGame game(players, {.Mode = GameModeType::CompanionApp});
    WirePlayer& screen = *players.front();
    int next = game.PlayUntil(0, [](const GameState& state) { return state.TurnStartCount > 0; });
    LobbyUserData record = *game.State().LobbyData->UserData.Find(players.at(1)->Id);
    for (;; ++next) {
        record.LastProcessedEventId = next;
        const WireReply reply =
            game.Send(screen, next, CommandJson::Write(UpdatePlayerStatusCommand(record)));
        if (reply.Status != 200) {
            EXPECT_THAT(reply.Body, HasSubstr("The table has spent its part"));
            break;
        }
    }
    ASSERT_EQ(game.Follow(), next);
    next = game.PlayOn([](const GameState& state) { return state.IsGameOver; });
    EXPECT_EQ(screen.Lobby("FinishesGame", {{"GameId", game.Id()}}).at("LobbyState"), 2);
    const std::string victory = CommandJson::Write(CompanionAppShowVictoryScreenCommand());
    const WireReply shown = game.Send(screen, next, victory);
    EXPECT_EQ(shown.Status, 200) << shown.Body;
    EXPECT_EQ(game.Send(screen, next + 1, victory).Outcome(), "ConflictingGameEventId") << "shown again";
    EXPECT_EQ(game.StoredCount(screen), next + 1);
}

/// Sends every move of `game` to its end, as its honest players make it, but for `cheat`'s: each of his own
/// moves goes padded with what the rules do not read (a claim's souvenir city besides), and he makes
/// `away`'s turn start in `away`'s place whenever he may, first too early, then, a few times, once the
/// server's clock has passed its limit. Every move must be taken. Gives the number of moves.
inline int PlayWithAMemberWhoPadsAndForces(WireGame& game, WirePlayer& cheat, WirePlayer& away) {
    constexpr size_t kLong = 60'000;
    constexpr int kForcedStarts = 5;
    const int end = game.Prepare([](const GameState& state) { return state.IsGameOver; });
    int forced = 0;
    for (int move = 0; move < end; ++move) {
        const WireGame::Move& played = game.At(move);
        const auto command = CommandJson::Read(played.Data);
        if (played.Sender == &cheat) {
            std::string padded = Padded(played.Data, kLong);
            if (auto* claim = dynamic_cast<ClaimRouteCommand*>(command.get())) {
                claim->m_ChosenNode = std::string(kLong, 'c');
                padded = CommandJson::Write(*claim);
            }
            const WireReply reply = game.Send(cheat, move, padded);
            EXPECT_EQ(reply.Status, 200) << "his own move " << move << ": " << reply.Body;
            if (reply.Status != 200)
                return move;
            continue;
        }
        if (auto* start = dynamic_cast<TurnStartCommand*>(command.get()); start && played.Sender == &away) {
            start->m_ForcedMove = true;
            const std::string data = CommandJson::Write(*start);
            EXPECT_EQ(game.Send(cheat, move, data, true).Outcome(), "ConflictingGameEventId") << "too early";
            if (forced < kForcedStarts) {
                Clock::Advance(TimeSpan::FromMinutes(1));
                EXPECT_EQ(game.Send(cheat, move, data, true).Status, 200) << "overdue, move " << move;
                ++forced;
                continue;
            }
        }
        const WireReply reply = game.Send(move);
        EXPECT_EQ(reply.Status, 200) << "move " << move << ": " << reply.Body;
        if (reply.Status != 200)
            return move;
    }
    EXPECT_EQ(forced, kForcedStarts);
    return end;
}

/// A seat that drew tickets in its turn, and whose time then runs out: the owner's device keeps for it the
/// drawn ticket worth fewest points, marked as forced, as every device's countdown does. Before the limit
/// that is answered as a move already made; after it, any other choice, or the same not marked, is refused,
/// and the countdown's is taken. `owner` is the owner's device on each server.
inline void ExpectTheCountdownsTicketTakenForAnOverdueSeat(WireGame& game, std::vector<WirePlayer*> owner) {
    using testing::HasSubstr;
    const int next = game.PlayUntil(0, [](const GameState& state) {
        return state.IsGameOver ||
               (state.GamePhase == GamePhaseType::Turn && state.CurrentPlayer() != PlayerIdType::Player1 &&
                state.GameCommandsHistory().back().GameCommand->Name() == "DrawDestinationTicketsCommand");
    });
    ASSERT_FALSE(game.State().IsGameOver) << "the game should come to a draw of tickets";
    const GameState& state = game.State();
    const PlayerIdType seat = state.CurrentPlayer();
    const auto choice = [&](std::vector<std::string> kept, bool isForced) {
        ChooseDestinationTicketsCommand command(seat, TicketChoice(kept));
        command.m_ForcedMove = isForced;
        return CommandJson::Write(command);
    };
    const std::string cheapest = DestinationTicketUtilities::GetDestinationTicketForForcedChoice(state);
    const std::string countdowns = choice({cheapest}, true);
    for (WirePlayer* device : owner)
        EXPECT_EQ(game.Send(*device, next, countdowns, true).Outcome(), "ConflictingGameEventId")
            << "before the limit";
    Clock::Advance(TimeSpan::FromHours(1));
    for (WirePlayer* device : owner) {
        const WireReply all =
            game.Send(*device, next, choice(state.Player(seat).DrawnDestinationCardIds, true), true);
        EXPECT_EQ(all.Status, 400);
        EXPECT_THAT(all.Body, HasSubstr("worth fewest points, " + cheapest));
        EXPECT_EQ(game.Send(*device, next, choice({cheapest}, false), true).Status, 400) << "not marked";
    }
    EXPECT_EQ(game.Send(*owner.back(), next, countdowns, true).Status, 200);
    EXPECT_EQ(StoredData(*owner.front(), game.Id(), next), countdowns);
}

} // namespace Corvanta
