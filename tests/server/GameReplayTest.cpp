#include "server/multiplayer/GameReplay.h"

#include "core/data/Json.h"
#include "rules/commands/Commands.h"
#include "support/rules/RandomMoves.h"
#include "support/rules/TestGame.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

/// The whole of the state that a move may change: its position, its events and where its generator stands.
struct Seen {
    std::string Position;
    size_t Events = 0;
    std::optional<int> NextDraw;

    explicit Seen(const GameState& state)
        : Position(Json::Serialize(state.ToJson({}))), Events(state.GameCommandsHistory().size()) {
        if (state.RNG) {
            auto generator = *state.RNG;
            NextDraw = generator.Next();
        }
    }
    bool operator==(const Seen&) const = default;
};

// The referee undoes a move that the rules refuse rather than play its game again from the rows: every
// refusal must leave the state as it was, at every point of whole games, on a map of tunnels and stations
// too, for every kind of move that a forger could send.
TEST(TryMove, LeavesTheStateAsItWasAfterEveryRefusal) {
    for (const char* map : {"Kettrim", "Brennor"}) {
        TestGame game(map, 3, 5);
        for (int move = 0; !game.State.IsGameOver; ++move) {
            const GameState& state = game.State;
            const PlayerIdType seat = state.CurrentPlayer(), other = seat == PlayerIdType::Player1
                                                                         ? PlayerIdType::Player2
                                                                         : PlayerIdType::Player1;
            const Route route{state.Routes().GetAllRouteRawData().front()->RouteId, RouteTrackType::Track1};
            const std::shared_ptr<const GameCommand> forged[] = {
                std::make_shared<DrawTrainCardFromDeckCommand>(other, TrainColourType::Red, 0),
                std::make_shared<DrawTrainCardFromPileCommand>(seat, 9, 0),
                std::make_shared<ClaimRouteCommand>(seat, route, CardList(), TrainColourType::Red),
                std::make_shared<ClaimTunnelRouteCommand>(seat, true, CardList()),
                std::make_shared<BuildStationCommand>(seat, "nowhere", CardList()),
                std::make_shared<DrawDestinationTicketsCommand>(other),
                std::make_shared<ChooseDestinationTicketsCommand>(seat, TicketChoice()),
                std::make_shared<ChooseInitialDestinationTicketsCommand>(other, TicketChoice()),
                std::make_shared<TurnStartCommand>(other, game.Now),
                std::make_shared<CreateGameCommand>(TestGame::MakeLobby(map, 3), map, 9),
            };
            const Seen before(state);
            for (const auto& command : forged) {
                GameState trial = state.DeepCopy();
                bool isKept = false;
                if (Server::TryMove(trial, {"game", "user1", game.Now, command, move}, isKept).empty())
                    continue;
                ASSERT_TRUE(isKept) << command->ToString();
                ASSERT_EQ(Seen(trial), before) << map << ", move " << move << ": " << command->ToString();
            }
            ASSERT_TRUE(game.Play(ChooseRandomMove(state, game.Chance, game.Now))) << state.ErrorDescription;
        }
    }
}

} // namespace
} // namespace Corvanta
