/*
 * Checks the packaged debug games from both ends: a normally disabled test plays seeded games and
 * writes their command history as JSON, and the others read the packaged files back. One replays
 * each file through RebuildGameState and expects a two-seat game still under way. The other hands
 * a file's events to DebugManager::AsEventsOf with a new lobby and expects game and user ids to be
 * replaced throughout. Writer and readers share kPayloadJson, kDebugGames and kTurnsPlayed, so a
 * change to one of these calls for writing the files again.
 */
#include "core/data/Json.h"
#include "core/io/Files.h"
#include "devtools/debugmanager/DebugManager.h"
#include "multiplayer/client/JsonSettings.h"
#include "multiplayer/records/service/NetworkGameEvent.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/flow/CreateGameCommand.h"
#include "support/rules/TestGame.h"

#include <gtest/gtest.h>

#include <filesystem>

// The console's packaged debug games: two-seat games of a seeded random play, stopped midway. Write them
// afresh with
//     build/tests/game_tests --gtest_also_run_disabled_tests --gtest_filter='DebugGames.DISABLED_Write*'
// from the source folder.

namespace Corvanta {
namespace {

const struct {
    const char* Asset;
    const char* Map;
    int Seed;
} kDebugGames[] = {
    {"DunmarrowDebugGame", "Dunmarrow", 11},
    {"DunmarrowDrawTicketWithMandala", "Dunmarrow", 12},
    {"DunmarrowMultiMandala", "Dunmarrow", 13},
    {"DunmarrowMultiMandala2", "Dunmarrow", 14},
    {"Gvq1", "Grisvald", 15},
};

// The writer stops once this many turns have started, and the replay demands at least as many, so
// raising it makes the packaged files fail until they are rewritten.
constexpr int kTurnsPlayed = 24;

/// The host and a computer player, as the console's lobby will seat them.
LobbyData TwoSeatLobby(const std::string& mapId) {
    LobbyData lobby = TestGame::MakeLobby(mapId, 2);
    lobby.LobbyRoomData.GameMode = GameModeType::Singleplayer;
    auto& computer = *lobby.GetPlayerData("user2");
    computer.PlayerType = PlayerType::AI;
    computer.AIPlayerType = AIPlayerType::Easy;
    return lobby;
}

// Turns the history into records as a server would hold them. The event id is the number of events
// already in the list, so ids run 0, 1, 2 in the order of play.
std::vector<NetworkGameEvent> AsStored(const GameState& state) {
    std::vector<NetworkGameEvent> events;
    for (const auto& event : state.GameCommandsHistory())
        events.push_back(
            {"game", event.EventTime, event.UserId, CommandJson::Write(*event.GameCommand), Count(events)});
    return events;
}

Files::Path PackagedPath(const char* asset) {
    return Files::AssetsFolder() / "debuggames" / (std::string(asset) + ".json");
}

TEST(DebugGames, DISABLED_WriteThePackagedGames) {
    for (const auto& game : kDebugGames) {
        TestGame play;
        // The seed goes into the play's own generator as well as the create command, so that both
        // the random moves and the game's setup can be repeated.
        play.Chance = RandomNumberGenerator(game.Seed);
        ASSERT_TRUE(play.Play(CreateGameCommand(TwoSeatLobby(game.Map), game.Map, game.Seed)));
        play.PlayUntil([&] { return play.State.TurnStartCount >= kTurnsPlayed; });
        const auto path = std::filesystem::path("assets/debuggames") / (std::string(game.Asset) + ".json");
        std::filesystem::create_directories(path.parent_path());
        Files::WriteAtomically(path, Json::Write(AsStored(play.State), Plexor::Client::kPayloadJson));
    }
}

TEST(DebugGames, EachPackagedGameReplaysToATwoSeatGameUnderWay) {
    for (const auto& game : kDebugGames) {
        SCOPED_TRACE(game.Asset);
        const auto text = Files::ReadIfExists(PackagedPath(game.Asset));
        ASSERT_TRUE(text);
        const auto stored = Json::Read<std::vector<NetworkGameEvent>>(*text, Plexor::Client::kPayloadJson);
        std::vector<GameEventData> events;
        // The two event types order their fields differently: here the user comes before the time,
        // and the command is parsed from its JSON text.
        for (const auto& event : stored)
            events.push_back({event.GameId, event.UserId, event.TimestampUtc, CommandJson::Read(event.Data),
                              event.EventId});
        TestGame replay;
        replay.State.RebuildGameState(events);
        EXPECT_EQ(replay.State.GameMap, game.Map);
        EXPECT_EQ(replay.State.PlayerTurnOrder.size(), 2u);
        EXPECT_FALSE(replay.State.IsGameOver);
        EXPECT_GE(replay.State.TurnStartCount, kTurnsPlayed);
        EXPECT_NE(replay.State.ShowUpdatesViewState, GameViewStateType::Error)
            << replay.State.ErrorDescription;
    }
}

TEST(DebugGames, TheLoadingLobbysPlayersTakeThePackagedSeats) {
    const auto text = Files::Read(PackagedPath("Gvq1"));
    const auto events = Json::Read<std::vector<NetworkGameEvent>>(text, Plexor::Client::kPayloadJson);
    const auto created = std::dynamic_pointer_cast<CreateGameCommand>(CommandJson::Read(events[0].Data));
    LobbyData lobby = TwoSeatLobby("Grisvald");
    lobby.GameId = "new-game";
    lobby.GetPlayerData("user1")->UserId = "host";
    lobby.GetPlayerData("user2")->UserId = "computer";

    const auto stored = Json::Read<std::vector<NetworkGameEvent>>(
        DebugManager::AsEventsOf(lobby, *created, events, Plexor::Client::kPayloadJson),
        Plexor::Client::kPayloadJson);
    // Must stop the test on a mismatch, because the loop indexes both lists by the same `i`.
    ASSERT_EQ(stored.size(), events.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].GameId, "new-game");
        EXPECT_EQ(stored[i].UserId, events[i].UserId == "user1" ? "host" : "computer");
    }
    // The create command carries a lobby of its own inside its data, so its game id has to change
    // along with the ids on the records.
    const auto seated = std::dynamic_pointer_cast<CreateGameCommand>(CommandJson::Read(stored[0].Data));
    EXPECT_EQ(seated->m_LobbyData->GameId, "new-game");
    EXPECT_EQ(seated->GetMap(), "Grisvald");
}

} // namespace
} // namespace Corvanta
