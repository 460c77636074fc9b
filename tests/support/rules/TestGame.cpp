/*
 * Drives a game by executing commands straight on its `GameState`. `Play` is the one way in for
 * commands, and `PlayUntil` feeds it random moves until a condition holds. Both share the clock
 * `Now`, so turn commands carry rising times.
 */
#include "support/rules/TestGame.h"

#include "support/rules/RandomMoves.h"

namespace Corvanta {

TestGame::TestGame(DataProvider provider) : Provider(std::move(provider)) {
    // Uses the member, as the parameter has been moved from.
    State.Construct(Provider);
}

TestGame::TestGame(const std::string& mapId, int seatCount, int seed, DataProvider provider)
    : TestGame(std::move(provider)) {
    Chance = RandomNumberGenerator(seed);
    if (!Play(CreateGameCommand(MakeLobby(mapId, seatCount), mapId, seed)))
        throw std::logic_error(State.ErrorDescription);
}

LobbyData TestGame::MakeLobby(const std::string& mapId, int seatCount) {
    LobbyData lobby{.GameId = "game", .LobbyOwnerId = "user1", .LobbyState = LobbyState::GameInProgress};
    lobby.LobbyRoomData = {.MapName = mapId,
                           .GameMode = GameModeType::PassAndPlay,
                           .NumberOfPlayers = seatCount,
                           .TimerMode = GameSpeed::Unlimited};
    for (int seat = 1; seat <= seatCount; ++seat) {
        const std::string id = fmt::format("user{0}", seat);
        lobby.UserIds.push_back(id);
        lobby.UserData.Add(id, {id, fmt::format("User {0}", seat), PlayerIdType(seat), PlayerType::Human});
    }
    return lobby;
}

bool TestGame::Play(std::shared_ptr<const GameCommand> command) {
    // Read before the update, so the id is the number of commands already in the history: 0 for
    // the first.
    const int eventId = Count(State.GameCommandsHistory());
    // Before the game is created there is no lobby to look in, and "user1", the owner in
    // `MakeLobby`, sends the command.
    const LobbyUserData* user = State.LobbyData ? State.LobbyData->GetPlayerData(Seat()) : nullptr;
    State.UpdateGameState({"game", user ? user->UserId : "user1", Now, std::move(command), eventId});
    Now += TimeSpan::FromSeconds(1);
    return State.ShowUpdatesViewState != GameViewStateType::Error;
}

void TestGame::PlayUntil(const std::function<bool()>& isDone) {
    constexpr int kMaxMoves = 5000;
    // The condition is tested before the limits, so a game that has just ended satisfies
    // `PlayToEnd` instead of throwing.
    for (int moves = 0; !isDone(); ++moves) {
        if (moves == kMaxMoves || State.IsGameOver)
            throw std::logic_error("The game never came to that point");
        const auto move = ChooseRandomMove(State, Chance, Now);
        if (!Play(move))
            throw std::logic_error(move->ToString() + " was refused: " + State.ErrorDescription);
    }
}

void TestGame::PlayToFirstTurn() {
    PlayUntil([this] { return State.TurnStartCount > 0; });
}

void TestGame::PlayToEnd() {
    PlayUntil([this] { return State.IsGameOver; });
}

} // namespace Corvanta
