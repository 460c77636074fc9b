#include "app/libs/storage/StoredSettingsPersistentStorage.h"
#include "multiplayer/offline/GameEventStorage.h"
#include "multiplayer/offline/LobbyStorage.h"
#include "multiplayer/offline/StoredRecord.h"
#include "support/Frames.h"
#include "support/game/TestClient.h"
#include "support/rules/TestGame.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Corvanta::Plexor::Client {
namespace {

using namespace testing;

/// Results are read without running a frame, which throws unless the task has finished at once.
struct LocalGames : Test, TestClient {
    // Fetched anew on each call and not kept as a reference, because Restart comes between uses in
    // several tests.
    auto& Lobbies() { return Get<IOfflineLobbyAdapter>(); }
    auto& Moves() { return Get<OfflineGameMessageManager>(); }

    // Result rethrows what the task failed with, so a refused id reaches the test as an exception.
    void Submit(const std::string& gameId, int eventId) {
        Moves()
            .SendGameCommandAsync({gameId, "me", {}, std::make_shared<PassTurnCommand>(), eventId})
            .Result();
    }

    std::vector<int> StoredIds(const std::string& gameId) {
        return Transform(Moves().GetEvents(gameId).Result(), &GameEventData::EventId);
    }

    /// The first member makes the lobby.
    std::string Create(const std::vector<std::string>& members, bool isStarted = true) {
        const std::string gameId = Lobbies()
                                       .PlayerCreatesLobbyAsync({members.front(), Json::Object()})
                                       .Result()
                                       .LobbyInfo.value()
                                       .GameId;
        // The creator goes through the join call like everybody else and still ends up listed
        // once.
        for (const auto& member : members)
            Lobbies().PlayerJoinsLobbyAsync({gameId, member, Json::Object()}).Result();
        if (isStarted)
            Lobbies().PlayerStartsGameAsync({gameId}).Result();
        return gameId;
    }

    /// As the next run would find it.
    std::optional<LobbyInfo> Saved(const std::string& gameId) {
        Restart();
        return Lobbies().PlayerRequestsLobbyAsync({gameId}).Result().LobbyInfo;
    }

    static std::vector<std::string> IdsOf(const Task<LobbyListResult>& list) {
        return Transform(list.Result().Lobbies, &LobbyInfo::GameId);
    }
    std::vector<std::string> SavedGames() { return IdsOf(Lobbies().PlayerRequestsPublicLobbiesAsync({})); }
};

TEST_F(LocalGames, AcceptOnlyTheNextEventIdAndDeliverItAtOnce) {
    for (const int id : {0, 1, 2})
        Submit("a", id);
    // A game without events accepts any first id; the sequence is enforced from there on, and
    // separately for each game.
    Submit("b", 5);
    std::vector<int> received;
    // Subscribed after the first moves, so just the id 3 is expected. The refused ids 2, already
    // taken, and 4, which skips one, must not be delivered.
    Moves().OnGameEventReceived.Add(
        nullptr, [&](const auto&, const GameEventData& event) { received.push_back(event.EventId); });

    EXPECT_THROW(Submit("a", 2), ConflictingGameEventIdException);
    EXPECT_THROW(Submit("a", 4), ConflictingGameEventIdException);
    Submit("a", 3);

    EXPECT_THAT(received, ElementsAre(3));
    EXPECT_THAT(StoredIds("a"), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(StoredIds("b"), ElementsAre(5));
}

TEST_F(LocalGames, TheNextIdFollowsTheGreatestStoredOneWhateverTheirOrder) {
    for (const int id : {0, 1, 2})
        Submit("a", id);
    auto stored = StoredRecord::Load<std::vector<NetworkGameEvent>>("Plexxor.GameEventsKey_a");
    // The stored order becomes 0, 2, 1. Counting on from the last entry would give 2, an id
    // already in use; counting from the greatest gives 3.
    std::swap(stored[1], stored[2]);
    StoredRecord::Set("Plexxor.GameEventsKey_a", stored);
    // Drops the copy in memory, so that the reordered record is the one read.
    Restart();

    EXPECT_THROW(Submit("a", 2), ConflictingGameEventIdException);
    Submit("a", 3);
    EXPECT_THAT(StoredIds("a"), ElementsAre(0, 1, 2, 3));
}

TEST_F(LocalGames, AreListedAndReplayAfterTheProcessIsKilled) {
    TestGame played("Brennor", 3);
    played.PlayUntil([&] { return played.State.TurnStartCount == 8; });
    // Swaps the test's store for real files, as nothing held in memory would outlast the killed
    // process.
    const auto useDisk = [](StoredSettings& settings) {
        PersistentStorage::Init(std::make_shared<VLW::Storage::StoredSettingsPersistentStorage>(settings));
    };
    // ASSERT_EXIT runs this in a child process, so the parent's memory stays as it was and the
    // files are all that comes back.
    const auto playAndDie = [&] {
        useDisk(Settings);
        const std::string gameId = Create({"me", "AI_1"});
        // Takes each event by value, since its game id is overwritten and the original history is
        // needed for the comparison at the end.
        for (GameEventData event : played.State.GameCommandsHistory()) {
            event.GameId = gameId;
            Moves().SendGameCommandForAnotherPlayerAsync("me", event).Result();
        }
        // This signal cannot be caught: no destructor runs and nothing gets flushed, so each move
        // must have been written when it was submitted.
        std::raise(SIGKILL);
    };
    ASSERT_EXIT(playAndDie(), KilledBySignal(SIGKILL), "");

    // Opened after the child has died, so it reads what is on disk.
    StoredSettings reopened(Folder.Path);
    useDisk(reopened);
    ASSERT_THAT(SavedGames(), SizeIs(1));
    // Starts as a fresh game and receives the stored events one by one; equal text for both states
    // means that no move was lost or altered.
    TestGame resumed;
    for (const auto& event : Moves().GetEvents(SavedGames().front()).Result())
        resumed.State.UpdateGameState(event);
    EXPECT_EQ(resumed.State.ToString(), played.State.ToString());
}

TEST_F(LocalGames, OneGamesDamagedEventsCostNoOther) {
    Submit("hurt", 0);
    Submit("whole", 0);
    // Cutting the text to 40 characters leaves it unreadable. The list of game ids is broken too,
    // so "whole" has to be found through its own key.
    Store->Saved.at("Plexxor.GameEventsKey_hurt").resize(40);
    Store->Saved.at("Plexxor.GameIdsKey") = "[";
    const std::string damaged = Store->Saved.at("Plexxor.GameEventsKey_hurt");
    Restart();

    Submit("whole", 1);
    // The damaged moves are set aside, where nothing overwrites them, and the game stays damaged: it does
    // not start again from nothing.
    EXPECT_THROW(StoredIds("hurt"), DamagedGameException);
    EXPECT_THROW(Submit("hurt", 2), DamagedGameException);
    EXPECT_THROW(StoredIds("hurt"), DamagedGameException);
    Submit("whole", 2);

    EXPECT_THAT(StoredIds("whole"), ElementsAre(0, 1, 2));
    EXPECT_FALSE(Store->Saved.contains("Plexxor.GameEventsKey_hurt"));
    // The copy is kept exactly as it was found, character for character.
    EXPECT_EQ(Store->Saved.at("Plexxor.GameEventsKey_hurt.Damaged"), damaged);
    EXPECT_TRUE(GameEventStorage::IsDamaged("hurt"));
    EXPECT_FALSE(GameEventStorage::IsDamaged("whole"));
}

TEST_F(LocalGames, DeletedEventsAreGoneFromMemoryAndStore) {
    for (const char* game : {"a", "b", "c"})
        Submit(game, 0);

    Moves().DeleteKeyPostGame("c");
    EXPECT_THAT(StoredIds("c"), IsEmpty());
    // The list of ids has to shrink together with the events, or it would go on naming a game that
    // has none.
    EXPECT_THAT(Store->Saved.at("Plexxor.GameIdsKey"), EndsWith(R"("$values":["a","b"]})"));

    Get<IOfflineGameEventAdapter>().ClearAllLocalEvents();
    // Matches on the prefix alone, so it covers the events of all games, whatever their ids.
    EXPECT_THAT(Store->Saved, Not(Contains(Key(StartsWith("Plexxor.GameEventsKey")))));
}

TEST_F(LocalGames, ALobbyIsSavedWholeWithItsSeatsInOrder) {
    const std::string id = Create({"zoe", "AI_2", "amy"});
    const Json::Object seat{{"Name", "Amy"}, {"Cards", Json::Array{1, 2}}};
    Lobbies().PlayerUpdatesUserDataAsync({id, "amy", seat});
    // "stranger" is not a member, and the update must not create a seat for that id.
    Lobbies().PlayerUpdatesUserDataAsync({id, "stranger", seat});
    Lobbies().PlayerUpdatesLobbyDataAsync({id, Json::Object{{"MapName", "m"}}});
    Lobbies().PlayerConnectsToGameAsync({"zoe", "", id});
    // A second connection by the same player must not list them twice.
    const LobbyInfo lobby = Lobbies().PlayerConnectsToGameAsync({"zoe", "", id}).Result().LobbyInfo.value();

    // Seats keep the order of joining. Sorted by name, "amy" would come before "zoe" and the seats
    // would change.
    EXPECT_THAT(lobby.UserData, ElementsAre(Key("zoe"), Key("AI_2"), Pair("amy", seat)));
    EXPECT_THAT(lobby.ConnectedPlayers, ElementsAre("zoe"));
    EXPECT_EQ(Saved(id), lobby);
    EXPECT_THAT(Store->Saved.at("Plexxor.LobbyKey"),
                HasSubstr(id + R"(":{"$type":"Plexor.Values.Lobby.LobbyInfo, Plexor.Client",)"));
}

TEST_F(LocalGames, ListsHoldOnlyGamesInProgress) {
    const std::string mine = Create({"me"}), waiting = Create({"me"}, false), theirs = Create({"you"});

    EXPECT_THAT(SavedGames(), ElementsAre(mine, theirs));
    EXPECT_THAT(IdsOf(Lobbies().PlayerRequestsPublicLobbiesAsync({.MaxResults = 1})), ElementsAre(mine));
    EXPECT_THAT(IdsOf(Lobbies().PlayerRequestsAllTheirOnlineLobbiesAsync({"you"})), ElementsAre(theirs));

    // Asking by id also finds the lobby that has not started. Results follow the order of the
    // request, and ids that are unknown are reported separately.
    const auto found = Lobbies().PlayerRequestsLobbiesAsync({{waiting, "unknown", mine}}).Result();
    EXPECT_THAT(Transform(found.LobbyInfo, &LobbyInfo::GameId), ElementsAre(waiting, mine));
    EXPECT_THAT(found.LobbiesNotFound, ElementsAre("unknown"));
    EXPECT_THROW(Lobbies().PlayerStartsGameAsync({"unknown"}).Result(), LobbyDoesNotExistException);
    EXPECT_THROW(Lobbies().PlayerJoinsLobbyByRoomCodeAsync({"me"}).Result(), LobbyDoesNotExistException);
}

TEST_F(LocalGames, ALobbyGoesWhenNobodyCanComeBackToIt) {
    using Members = std::vector<std::string>;
    using Step = std::function<void(std::string)>;
    const Step leave = [&](auto id) { Lobbies().PlayerLeavesLobbyAsync({id, "me"}); };
    // The last argument is the number of the new computer player: "7" takes the seat as "AI_7".
    const Step replace = [&](auto id) { Lobbies().PlayerLeavesGameAndReplaceWithAiAsync({id, "me", "7"}); };
    const Step disconnect = [&](auto id) { Lobbies().PlayerDisconnectsFromGameAsync({"me", id}); };
    const Step finish = [&](auto id) { Lobbies().PlayerFinishesGameAsync({id}); };
    const struct {
        const char* name;
        Members before;
        bool isStarted;
        Step step;
        // Who is left after the step; empty means that the lobby is deleted, which differs from a
        // lobby with no members.
        std::optional<Members> after;
    } cases[] = {
        {"a guest stays", {"me", "guest"}, true, leave, Members{"guest"}},
        {"the last human leaves", {"me", "AI_1"}, true, leave, {}},
        {"a computer takes over", {"me", "guest"}, true, replace, Members{"guest", "AI_7"}},
        {"the only member is replaced", {"me"}, true, replace, {}},
        {"a game is put aside", {"me"}, true, disconnect, Members{"me"}},
        {"a game never started", {"me"}, false, disconnect, {}},
        {"a game is over", {"me"}, true, finish, {}},
    };
    for (const auto& [name, before, isStarted, step, after] : cases) {
        const std::string id = Create(before, isStarted);
        step(id);
        // Read after a restart, so a deletion or a change of members must have reached the store.
        const auto lobby = Saved(id);
        EXPECT_EQ(lobby ? std::optional(lobby->UserIds) : std::nullopt, after) << name;
    }
}

TEST_F(LocalGames, DamagedLobbiesAreReportedAndSetAsideSoThatPlayGoesOn) {
    PersistentStorage::SetString("Plexxor.LobbyKey", "{ torn");
    // The first read reports the damage by throwing. The lobby created next starts a new record,
    // and the torn text remains under its own key.
    EXPECT_THROW(SavedGames(), Json::Exception);

    EXPECT_TRUE(Saved(Create({"me"})));
    EXPECT_EQ(Store->Saved.at("Plexxor.LobbyKey.Damaged"), "{ torn");
}

TEST_F(LocalGames, LobbiesKeptInMemoryNeitherReadNorWriteTheStore) {
    // Text that cannot be parsed acts as a tripwire: if this storage read the shared record, it
    // would fail.
    PersistentStorage::SetString("Plexxor.LobbyKey", "{ torn");
    LobbyStorage lobbies(LobbyStorage::Keeping::InMemory);
    EXPECT_THAT(lobbies.GetLobbies(), IsEmpty());

    LobbyInfo lobby;
    lobby.GameId = "a";
    lobby.LobbyRoomCode = "ROOM";
    lobbies.Save(lobby);
    lobby.GameId = "b";
    lobbies.Save(lobby);
    // Both lobbies have the same room code. Once "a" is deleted, the code has to lead to "b",
    // which is what the variable holds by now.
    lobbies.Delete("a");
    // With nothing in the store to read back, reloading must leave the lobbies in memory as they
    // are.
    lobbies.Reload();

    EXPECT_THAT(Transform(lobbies.GetLobbies(), &LobbyInfo::GameId), ElementsAre("b"));
    EXPECT_EQ(lobbies.GetByRoomCode("ROOM"), lobby);
    EXPECT_EQ(PersistentStorage::GetString("Plexxor.LobbyKey"), "{ torn");
    // The torn text itself was set but not saved, so a single entry here would mean that the
    // lobbies had caused a save.
    EXPECT_THAT(Store->Saved, IsEmpty());
}

TEST_F(LocalGames, ABroadcastReachesOnlyAJoinedGroupAfterItsDelay) {
    auto& channel = Get<IOfflineMultiplayerWebsocket>();
    std::vector<std::string> received;
    Get<IOfflineGameEventAdapter>().OnGameEventReceived.Add(
        nullptr, [&](const NetworkGameEvent& event) { received.push_back(event.GameId); });
    // A group without a name is refused by the result, not by an exception.
    EXPECT_FALSE(channel.JoinGroupAsync("").Result());
    EXPECT_TRUE(channel.JoinGroupAsync("joined").Result());

    for (const char* group : {"joined", "other"})
        channel.BroadcastMessageAsync({group}, TimeSpan::FromSeconds(1));
    // The delay is one second: nothing has arrived at 0.9, and at 0.9 + 0.2 = 1.1 the message is
    // there, for the joined group alone.
    RunSeconds(0.9);
    EXPECT_THAT(received, IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(received, ElementsAre("joined"));
}

} // namespace
} // namespace Corvanta::Plexor::Client
