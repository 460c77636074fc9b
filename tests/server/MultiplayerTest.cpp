/*
 * Drives the multiplayer server as devices do, through calls and push sockets, and judges it by
 * the replies, by the pushes and by what can be read back later. The lobby tests share a fixture
 * of one waiting lobby and advance the clock by hand; the durability tests run the server as its
 * own process, so that it can be killed or denied disk space. A reply is checked by its status, by
 * its outcome (an error code or "200") or as a parsed lobby. Pushes gather on a socket until it is
 * drained, so where a test drains decides which pushes it counts. Tests with moves take them from
 * a table that prepares a game by the rules, and moves must be sent in the order of their numbers.
 */
#include "core/Random.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "multiplayer/records/service/Requests.h"
#include "server/multiplayer/GameEvents.h"
#include "server/multiplayer/Lobbies.h"
#include "support/LogCapture.h"
#include "support/server/FuzzRounds.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"
#include "support/server/WireGame.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <future>

namespace Corvanta {
namespace {

using Json::Array;
using Json::Object;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A host who spectates, and two phones in the lobby.
struct Multiplayer : testing::Test {
    // The order of the members matters, as they are initialised from top to bottom: the players
    // need the server's address, Game needs Host, and ThisGame needs Game. They are destroyed in
    // reverse, so the players are gone before the server is.
    TestServer Server;
    WirePlayer Host{Server.Url(), "host"}, Ann{Server.Url(), "ann"}, Bob{Server.Url(), "bob"},
        Stranger{Server.Url(), "stranger"};
    // This room code is the one that the tests of codes look up or clash with later, so changing
    // it here means changing it there.
    const std::string Game =
        Host.Create({{"LobbyRoomCode", "212345"}, {"HardPlayerLimit", 6}, {"SoftPlayerLimit", 4}});
    const Object ThisGame{{"GameId", Game}};

    // Joining in this order makes UserIds read Host, Ann, Bob, which tests compare as an array,
    // and makes Ann the next owner once the host is gone.
    Multiplayer() {
        Ann.Join(Game);
        Bob.Join(Game);
    }

    Object Lobby() { return Host.Lobby("RequestsLobby", ThisGame); }

    // Takes a copy of the arguments and sets the fixture's game last, so a GameId already among
    // them is overwritten. Tables of cases can therefore leave it out.
    Object With(Object args) const {
        args["GameId"] = Game;
        return args;
    }

    /// A computer player's record for the seat handed to it.
    static Object ComputerAt(int seat) { return {{"PlayerIdType", seat}, {"PlayerType", 2}}; }

    // Keeps the order of the reply, so one comparison checks both which lobbies are listed and how
    // they are sorted. A reply without "Lobbies" throws, which fails the test.
    static Array GameIds(const WireReply& reply) {
        Array ids;
        // The parsed reply is held by the loop's initialiser. Before C++23, a range taken straight
        // from a member of a temporary would leave the loop reading a destroyed object.
        for (const auto result = reply.Parsed(); const auto& lobby : result.at("Lobbies").as_array())
            ids.push_back(lobby.at("GameId"));
        return ids;
    }
};

// Each row is a call that some rule limits, with the outcome it must give. The lobby is compared
// before and after all of them, so a refusal that still wrote something shows, and so does a "200"
// that should have had no effect.
TEST_F(Multiplayer, NobodyActsBeyondTheirRights) {
    WirePlayer console(Server.Url(), "console"), shunned(Server.Url(), "shunned");
    console.Headers["Plexor.Platform"] = "PS5";
    // Ann is in the lobby already and joins again to name the one she blocks. Blocking counts in
    // both directions: shunned is refused below because a member blocks them, and Stranger is
    // refused when naming Bob, a member, as blocked.
    Ann.Join(Game, {{"BlockedUserIds", Array{shunned.Id}}});
    // Taken after Ann's second join, so that her block list is part of the picture and is not
    // mistaken for something the rows below changed.
    const Object before = Lobby(), seat{{"PlayerIdType", 2}};
    const struct {
        WirePlayer& caller;
        const char* endpoint;
        Object args;
        const char* outcome;
    } cases[] = {
        {Stranger, "RequestsGameEvents", {}, "UserNotFoundInLobby"},
        {Stranger, "StartsGame", {}, "UserNotFoundInLobby"},
        {Stranger, "FinishesGame", {}, "UserNotFoundInLobby"},
        {Stranger, "LeavesLobby", {{"UserId", Ann.Id}}, "UserNotFoundInLobby"},
        {Stranger, "UpdatesLobbyData", {{"LobbyData", seat}}, "UserNotFoundInLobby"},
        {Stranger,
         "LeavesGameAndReplaceWithAi",
         {{"UserId", Ann.Id}, {"AiId", "AI_1"}, {"AiUserData", seat}},
         "UserNotFoundInLobby"},
        {Stranger, "JoinsLobby", {{"UserId", Ann.Id}, {"UserData", seat}}, "Plexor"},
        {Stranger, "JoinsLobby", {{"UserData", seat}, {"BlockedUserIds", Array{Bob.Id}}}, "Plexor"},
        {Stranger, "RequestsWebsocketConnection", {{"UserId", Ann.Id}}, "Plexor"},
        {Stranger, "RequestsAllTheirOnlineLobbies", {{"UserId", Ann.Id}}, "Plexor"},
        {Stranger, "RequestsLobbyByRoomCode", {{"RoomCode", "200000"}}, "MissingLobbyRoomCode"},
        {Stranger, "ConnectsToGame", {{"ConnectionId", "c"}}, "UserNotFoundInLobby"},
        {Stranger, "RequestsListOfConnectedPlayers", {}, "UserNotFoundInLobby"},
        {Stranger, "UpdatesAllUserData", {{"UserData", Object{{Stranger.Id, seat}}}}, "UserNotFoundInLobby"},
        {Stranger,
         "SubmitsGameEventForAnotherPlayer",
         {{"SubmitterUserId", Ann.Id}, {"GameEvent", Object{{"GameId", Game}, {"EventId", 0}}}},
         "UserNotFoundInLobby"},
        {console, "JoinsLobby", {{"UserData", seat}}, "Plexor"},
        {shunned, "JoinsLobby", {{"UserData", seat}}, "Plexor"},
        {Stranger, "LeavesLobby", {}, "200"},
        {Stranger, "DisconnectsFromGame", {}, "200"},
        {Stranger, "UpdatesUserData", {{"UserData", seat}}, "200"},
        {Ann, "StartsGame", {}, "Plexor"},
        {Ann, "LeavesLobby", {{"UserId", Bob.Id}}, "Plexor"},
        {Ann, "JoinsLobby", {{"UserId", "AI_1"}, {"UserData", seat}}, "Plexor"},
        {Ann, "UpdatesUserData", {{"UserId", Bob.Id}, {"UserData", seat}}, "Plexor"},
        {Ann, "UpdatesAllUserData", {{"UserData", Object{{Bob.Id, seat}}}}, "200"},
        {Host, "UpdatesAllUserData", {{"UserData", Object{{Stranger.Id, seat}}}}, "200"},
    };
    // The rows run in turn against one lobby. A "200" here does not mean that anything happened:
    // leaving a lobby that one is not in, or Ann writing the data of Bob's seat, is answered as a
    // success and dropped, which the comparison at the end of the test confirms.
    for (const auto& [caller, endpoint, args, outcome] : cases)
        EXPECT_EQ(caller.Call(endpoint, With(args)).Outcome(), outcome) << caller.Id << " " << endpoint;
    // An outsider to a lobby that exists and a member who names one that does not are told
    // different things.
    EXPECT_EQ(Stranger.Submit(Game, 0).Outcome(), "UserNotFoundInLobby");
    EXPECT_EQ(Ann.Submit("nowhere", 0).Outcome(), "LobbyDoesNotExist");
    // The id of ann is bound to the secret she first used, so the same name with another one gets
    // 401, even on a call that a stranger to the lobby has answered with 200.
    EXPECT_EQ(WirePlayer(Server.Url(), "ann", "guess").Call("LeavesLobby", ThisGame).Status, 401);
    // An empty header, a scheme with nothing after it, a computer player's id and a different
    // scheme are all turned away alike. Nobody can act as a computer player by signing in with its
    // id.
    for (const char* header : {"", "Basic", "Basic QUlfMTpzZWNyZXQ=" /* AI_1:secret */, "Bearer secret"}) {
        WireClient anybody(Server.Url());
        anybody.Headers["Authorization"] = header;
        EXPECT_EQ(anybody.Send("POST", "/multiplayer/PlayerRequestsLobby", Json::Serialize(ThisGame)).Status,
                  401)
            << header;
    }
    // A request that writes nothing still numbers the copy that it answers with.
    const auto unnumbered = [](Object lobby) {
        lobby.erase("Revision");
        return lobby;
    };
    // The number is taken out of both copies, and every other member of the lobby has to be equal.
    EXPECT_EQ(unnumbered(Lobby()), unnumbered(before));
}

// Takes one lobby from waiting to started (state 1) to finished (state 2) and checks at each stage
// which calls are still accepted. The steps build on each other, so a call moved elsewhere meets
// another state and gets another outcome.
TEST_F(Multiplayer, ALobbyFillsStartsAndFinishes) {
    // Creates a lobby and reads it back for its code, since the code that the server settles on
    // may differ from the one asked for.
    const auto codeOf = [&](Object args) {
        return std::string(
            Stranger.Lobby("RequestsLobby", {{"GameId", Stranger.Create(args)}})["LobbyRoomCode"]
                .as_string());
    };
    // A clash draws another code of the same form; a code that is not a phones' game is ignored.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The fixture's lobby already holds 212345, so each attempt clashes and must be given
        // another code that starts with 2.
        EXPECT_THAT(codeOf({{"LobbyRoomCode", "212345"}}), testing::MatchesRegex("2[0-9]{5}"));
        // Five digits are not the form of a phones' code, so the wish is dropped and the code
        // drawn must not start with 2. A draw over all ten digits would avoid the 2 nine times in
        // ten, so a single attempt would prove little.
        EXPECT_THAT(codeOf({{"LobbyRoomCode", "12345"}}), testing::MatchesRegex("[013-9][0-9]{5}"));
    }
    // The computer player is the fourth member and so reaches the soft limit of four; the stranger
    // after it finds the lobby full although the hard limit is six.
    EXPECT_EQ(Host.Join(Game, {{"UserId", "AI_1"}, {"UserData", Object{{"PlayerIdType", 0}}}}).Status, 200);
    EXPECT_EQ(Stranger.Join(Game).Outcome(), "LobbyFull");
    // Ann is a member already and needs no further seat, so a full lobby still lets her in.
    EXPECT_EQ(Ann.Join(Game).Status, 200);

    // Refused while the computer player sits at seat 0. It is moved to seat 3 and the game mode is
    // set before the start that succeeds.
    EXPECT_EQ(Host.Call("StartsGame", ThisGame).Outcome(), "Plexor");
    Host.Call("UpdatesAllUserData", With({{"UserData", Object{{"AI_1", Object{{"PlayerIdType", 3}}}}}}));
    // A phones' table, which its shared screen finishes.
    Host.Lobby("UpdatesLobbyData", With({{"LobbyData", Object{{"GameMode", 4}}}}));
    EXPECT_EQ(Host.Lobby("StartsGame", ThisGame)["LobbyState"], 1);
    EXPECT_EQ(Stranger.Join(Game).Outcome(), "LobbyNotWaitingForPlayers");
    // Sent below by Ann with Bob named as the submitter, which is refused. The test of a move's
    // reply uses the same endpoint with the caller as the submitter, and there it is accepted.
    const Object event{{"GameId", Game}, {"UserId", "AI_1"}, {"Data", WirePlayer::kPass}, {"EventId", 0}};
    EXPECT_EQ(Ann.Call("SubmitsGameEventForAnotherPlayer",
                       With({{"SubmitterUserId", Bob.Id}, {"GameEvent", event}}))
                  .Outcome(),
              "Plexor");
    EXPECT_EQ(Ann.Call("LeavesLobby", ThisGame).Outcome(), "LobbyNotWaitingForPlayers");
    EXPECT_EQ(GameIds(Ann.Call("RequestsInProgressLobbies")), Array{Game});

    EXPECT_EQ(Bob.Call("FinishesGame", ThisGame).Outcome(), "Plexor");
    // The second round finds the game finished and gets the same answer, so a device may repeat
    // the call without being told of an error.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(Host.Lobby("FinishesGame", ThisGame)["LobbyState"], 2);
    // Leaving a finished game succeeds but takes nobody out of UserIds. What changes is Ann's own
    // list, which no longer holds the game.
    EXPECT_EQ(Ann.Lobby("LeavesLobby", ThisGame)["UserIds"], (Array{Host.Id, Ann.Id, Bob.Id, "AI_1"}));
    EXPECT_THAT(GameIds(Ann.Call("RequestsAllTheirOnlineLobbies")), IsEmpty());
    // Ownership goes to the next person in UserIds, who is Ann: she still counts there, although
    // the game has gone from her list.
    EXPECT_EQ(Host.Lobby("LeavesGameAndReplaceWithAi", With({{"UserId", Host.Id},
                                                             {"AiId", "AI_2"},
                                                             {"AiUserData", ComputerAt(6)}}))["LobbyOwnerId"],
              Json::Value(Ann.Id));
}

// A push may reach a device after the answer to its next request, so every copy of a lobby carries a number
// that each change raises, in its answer and its push alike, and that a read leaves as it was.
TEST_F(Multiplayer, EveryChangeOfALobbyRaisesTheNumberOfItsCopies) {
    // Opened before the first change, so that the drain at the end shows which of the changes were
    // pushed to the host.
    const auto socket = Host.Listen(Game);
    const auto revisionOf = [](const Object& lobby) { return lobby.at("Revision").to_number<int64_t>(); };
    const int64_t joined = revisionOf(Lobby());
    EXPECT_EQ(revisionOf(Lobby()), joined);
    const int64_t changed =
        revisionOf(Host.Lobby("UpdatesLobbyData", With({{"LobbyData", Object{{"MapName", "Brennor"}}}})));
    EXPECT_EQ(changed, joined + 1);
    EXPECT_EQ(revisionOf(Ann.Lobby("RequestsLobby", ThisGame)), changed);
    EXPECT_EQ(revisionOf(Ann.Lobby("ConnectsToGame", With({{"ConnectionId", "phone"}}))), changed + 1);
    // How far a device has got is kept and pushed to nobody, but numbered all the same.
    Object progress = Lobby().at("UserData").at(Ann.Id).as_object();
    // The rest of her data goes back as it was read, so this number is the only difference and the
    // call reports progress and nothing else.
    progress["LastProcessedEventId"] = 4;
    EXPECT_EQ(revisionOf(Ann.Lobby("UpdatesUserData", With({{"UserData", progress}}))), changed + 2);

    // Three changes were made and one numbered copy may arrive. With joined at 3, the map's change
    // is 4, the connection 5 and the progress 6, and only 4 is expected here; pushes that carry no
    // number are passed over.
    std::vector<int64_t> pushed;
    for (const Object& push : socket->Drain())
        if (push.contains("Revision"))
            pushed.push_back(revisionOf(push));
    EXPECT_THAT(pushed, ElementsAre(changed));
}

TEST_F(Multiplayer, OwnershipPassesOnAndTheRemovedHearOfItOnce) {
    // The host listens, leaves, and would hear of Bob's removal as a second push if the server
    // still counted the host in. Exactly one push, naming Ann as the owner, shows that those who
    // leave hear of their own going and of nothing after it.
    const auto socket = Host.Listen(Game);
    Host.Call("LeavesLobby", ThisGame);
    // Ann may remove Bob now because she has become the owner; as a plain member she is refused
    // the same call.
    Ann.Call("LeavesLobby", With({{"UserId", Bob.Id}}));
    auto pushes = socket->Drain();
    ASSERT_THAT(pushes, SizeIs(1));
    EXPECT_EQ(pushes[0]["LobbyOwnerId"].as_string(), Ann.Id);

    // A computer player does not keep a lobby alive. When Ann, the last person, leaves, the answer
    // still lists AI_1, but the lobby can no longer be found.
    Ann.Join(Game, {{"UserId", "AI_1"}});
    EXPECT_EQ(Ann.Lobby("LeavesLobby", ThisGame)["UserIds"], Array{"AI_1"});
    EXPECT_EQ(Ann.Call("RequestsLobby", ThisGame).Outcome(), "LobbyDoesNotExist");
}

TEST_F(Multiplayer, PublicLobbiesAreFilteredAndExpireUnlessPolled) {
    // Creates a public lobby (visibility 0) that lives for five minutes. Existing keys are left
    // alone by insert, so what a caller passes in args wins over these values.
    const auto create = [&](WirePlayer& owner, const char* map, Object args = {}) {
        args.insert(
            {{"LobbyVisibility", 0}, {"LobbyTtl", "00:05:00"}, {"LobbyData", Object{{"MapName", map}}}});
        return owner.Create(args);
    };
    const auto polled = create(Ann, "North"), other = create(Ann, "South"), newer = create(Bob, "North");
    // Neither this lobby nor the next may be listed: this one blocks the stranger who asks, and
    // the next is full with its owner alone.
    create(Host, "North", {{"BlockedUserIds", Array{Stranger.Id}}});
    create(Host, "North", {{"HardPlayerLimit", 1}});
    const auto list = [&](Object args = {}) { return GameIds(Stranger.Call("RequestsPublicLobbies", args)); };
    EXPECT_EQ(list({{"Filter", Object{{"MapName", Array{"North"}}}}}), (Array{polled, newer}));
    EXPECT_EQ(list({{"BlockedUserIds", Array{Ann.Id}}}), Array{newer});
    // Without a filter the oldest come first, so a limit of two cuts off the newest.
    EXPECT_EQ(list({{"MaxResults", 2}}), (Array{polled, other}));

    // Five minutes to live, traced: at minute 4 Ann reads her own lobby, which renews it until
    // minute 9, while the stranger's look at the other one renews nothing. At minute 8 that one
    // and the unpolled one have been over since minute 5. The lobby created at minute 4 would last
    // until 9, but it has started and so is not listed.
    Clock::Advance(TimeSpan::FromMinutes(4));
    Ann.Call("RequestsLobby", {{"GameId", polled}});
    Stranger.Call("RequestsLobby", {{"GameId", newer}});
    const auto started = create(Bob, "North");
    Bob.Call("StartsGame", {{"GameId", started}});
    Clock::Advance(TimeSpan::FromMinutes(4));
    EXPECT_EQ(list(), Array{polled});
    // A game that has begun outlives its time to live, however long its timer lets a turn take.
    Clock::Advance(TimeSpan::FromDays(40));
    EXPECT_EQ(Bob.Call("RequestsLobby", {{"GameId", started}}).Status, 200);
    EXPECT_EQ(Bob.Lobby("FinishesGame", {{"GameId", started}})["LobbyState"], 2);
}

TEST_F(Multiplayer, ThePublicListHoldsOnlyWhatTheCallerCouldJoinAndMatchesEveryGivenFilter) {
    WirePlayer console(Server.Url(), "console"), shunned(Server.Url(), "shunned");
    console.Headers["Plexor.Platform"] = "PS5";
    const auto create = [&](WirePlayer& owner, Object setup, Object args = {}) {
        // Keys that a case has set stay as they are, since insert does not overwrite; the rest are
        // filled in, so every lobby has the four members that the filters below ask for.
        setup.insert(
            {{"MapName", "North"}, {"TimerMode", 1}, {"NumberOfPlayers", 4}, {"MultiplayerVersion", 7}});
        args.insert({{"LobbyVisibility", 0}, {"LobbyData", setup}});
        return owner.Create(args);
    };
    // The number of players is given as 4, as 2.0 and as the text "2", to show that numbers match
    // by value while a text matches only a text.
    const auto north = create(Ann, {}), south = create(Bob, {{"MapName", "South"}}),
               fast = create(Ann, {{"TimerMode", 3}, {"NumberOfPlayers", 2.0}}),
               old = create(Bob, {{"MultiplayerVersion", 6}}),
               asText = create(Ann, {{"NumberOfPlayers", "2"}});
    // None of these may be joined by the stranger, so none is listed.
    create(console, {});
    // With the line above, these are in turn a lobby from another platform, a full one, one that
    // is not public, one that blocks the asker, and one that has started.
    create(Host, {}, {{"HardPlayerLimit", 1}});
    create(Host, {}, {{"LobbyVisibility", 1}});
    create(shunned, {}, {{"BlockedUserIds", Array{Stranger.Id}}});
    Bob.Call("StartsGame", {{"GameId", create(Bob, {})}});

    // The values within one filter are alternatives, while separate filters must all hold: timer 3
    // together with 2 players leaves only the fast lobby. Matching minds case and kind, so "north"
    // and the text "7" find nothing. A filter on GameName, which none of these lobbies sets, finds
    // nothing rather than being ignored.
    const struct {
        Object filter;
        Array listed;
    } cases[] = {
        {{}, {north, south, fast, old, asText}},
        {{{"MapName", Array{"South", "East"}}}, {south}},
        {{{"MapName", Array{"north"}}}, {}},
        {{{"TimerMode", Array{1}}}, {north, south, old, asText}},
        {{{"TimerMode", Array{3}}, {"NumberOfPlayers", Array{2}}}, {fast}},
        {{{"NumberOfPlayers", Array{5, 2}}}, {fast}},
        {{{"NumberOfPlayers", Array{"2"}}}, {asText}},
        {{{"MultiplayerVersion", Array{6}}}, {old}},
        {{{"MultiplayerVersion", Array{"7"}}}, {}},
        {{{"GameName", Array{"Any"}}}, {}},
    };
    for (const auto& [filter, listed] : cases)
        EXPECT_EQ(GameIds(Stranger.Call("RequestsPublicLobbies", {{"Filter", filter}})), listed)
            << Json::Serialize(filter);
    EXPECT_EQ(GameIds(Stranger.Call("RequestsPublicLobbies", {{"MaxResults", 2}})), (Array{north, south}));
    // The platform rule holds from the other side too: the console player sees its own lobby and
    // none of the others on the same map.
    EXPECT_EQ(
        GameIds(console.Call("RequestsPublicLobbies", {{"Filter", Object{{"MapName", Array{"North"}}}}})),
        Array{GameIds(console.Call("RequestsAllTheirOnlineLobbies")).front()});
}

// The list is read a page at a time, each twice the last (64, 128, ...): what a search finds must not depend
// on where those pages end.
TEST_F(Multiplayer, APublicSearchReachesPastThePagesItReadsTheListIn) {
    // The first two pages hold indexes 0 to 63 and 64 to 191. South lies at 49, 63, 64, 99, 149
    // and 199, which covers the last entry of one page, the first of the next, and one match on
    // the third page.
    Array all, south;
    for (int number = 0; number < 200; ++number) {
        const bool isSouth = number % 50 == 49 || number == 63 || number == 64;
        all.push_back(Json::Value(Ann.Create(
            {{"LobbyVisibility", 0}, {"LobbyData", Object{{"MapName", isSouth ? "South" : "North"}}}})));
        if (isSouth)
            south.push_back(all.back());
    }
    const Object inSouth{{"MapName", Array{"South"}}};
    EXPECT_EQ(GameIds(Stranger.Call("RequestsPublicLobbies", {{"Filter", inSouth}})), south);
    // The limit counts matches and not lobbies read: the three are at 49, 63 and 64, so the search
    // has to go on into the second page to find them.
    EXPECT_EQ(GameIds(Stranger.Call("RequestsPublicLobbies", {{"Filter", inSouth}, {"MaxResults", 3}})),
              (Array{south[0], south[1], south[2]}));
    // One more than the 192 lobbies that the first two pages hold together, so the answer needs
    // exactly one from the third.
    const Array listed = GameIds(Stranger.Call("RequestsPublicLobbies", {{"MaxResults", 193}}));
    EXPECT_EQ(listed, Array(all.begin(), all.begin() + 193));
    EXPECT_EQ(GameIds(Stranger.Call("RequestsPublicLobbies")), all);
    // A limit of 0 gives an empty list; it is not taken as having no limit, which is what leaving
    // it out means.
    EXPECT_EQ(GameIds(Stranger.Call("RequestsPublicLobbies", {{"MaxResults", 0}})), Array());
}

TEST_F(Multiplayer, ACodeFindsAWaitingLobbyAndTellsALateGuestThatTheGameHasBegunOrEnded) {
    const auto codeOf = [&](const std::string& gameId) {
        return Host.Lobby("RequestsLobby", {{"GameId", gameId}})["LobbyRoomCode"];
    };
    const std::string friends = Host.Create();
    const Object byCode{{"RoomCode", codeOf(friends)}},
        joinByCode{{"LobbyRoomCode", codeOf(friends)}, {"UserData", Object()}};
    // No code was asked for, so the one drawn must not start with 2, the first digit of the
    // phones' codes.
    EXPECT_THAT(std::string(byCode.at("RoomCode").as_string()), testing::MatchesRegex("[13-9][0-9]{5}"));
    EXPECT_EQ(Stranger.Lobby("RequestsLobbyByRoomCode", byCode)["GameId"], Json::Value(friends));
    EXPECT_EQ(Ann.Lobby("JoinsLobbyByRoomCode", joinByCode)["UserIds"], (Array{Host.Id, Ann.Id}));

    // Ann came in by code with empty data, so the host gives her seat 2 here and takes seat 1 in
    // the next call, both ahead of the start.
    Host.Call("UpdatesAllUserData",
              {{"GameId", friends}, {"UserData", Object{{Ann.Id, Object{{"PlayerIdType", 2}}}}}});
    Host.Call("UpdatesUserData", {{"GameId", friends}, {"UserData", Object{{"PlayerIdType", 1}}}});
    EXPECT_EQ(Host.Lobby("StartsGame", {{"GameId", friends}})["LobbyState"], 1);
    // The first round meets a running game and ends it, so the second meets a finished one. An
    // outsider gets the same refusal in both, while Ann, a member, is let back in and sees the
    // state. The last finish is a repeat without effect.
    for (const int state : {1, 2}) {
        EXPECT_EQ(Stranger.Call("RequestsLobbyByRoomCode", byCode).Outcome(), "LobbyNotWaitingForPlayers");
        EXPECT_EQ(Stranger.Call("JoinsLobbyByRoomCode", joinByCode).Outcome(), "LobbyNotWaitingForPlayers");
        EXPECT_EQ(Ann.Lobby("JoinsLobbyByRoomCode", joinByCode)["LobbyState"], state);
        Host.Call("FinishesGame", {{"GameId", friends}});
    }
}

// A move's command is read for its type without being built; what it finds must be what the parsed text
// holds, for any text (the parsed reading is the judge), and only the game's own commands pass.
TEST(GameEventData, TheTypeIsReadAsTheParsedTextHoldsIt) {
    // The yardstick for the quick reading: it parses the whole text and gives no value where the
    // parser throws, so a broken text must give no type there either.
    const auto parsed = [](const std::string& text) -> std::optional<std::string> {
        try {
            return Json::TypeNameOf(Json::Parse(text));
        } catch (const Json::Exception&) {
            return std::nullopt;
        }
    };
    // Left without its closing brace, so that a case can add members before closing it; used
    // alone, it is a text that breaks off.
    const std::string claim = R"({"$type":"Corvanta.ClaimRouteCommand, Corvanta")";
    // Of two "$type" members the last one counts, so a pass followed by an unknown command is
    // refused and the reverse is accepted. Only the outermost object's own member is looked at,
    // its name minds case, and escapes in names and values are decoded. Nesting ends at 64 levels:
    // the object with 63 arrays in it passes, and with 64 it makes 65 and fails.
    const struct {
        std::string data;
        bool isCommand;
    } cases[] = {
        {claim + "}", true},
        {claim + R"(,"Route":{"$type":"Corvanta.EvilCommand, Corvanta","Cards":[1,2,{"$type":3}]}})", true},
        {R"({"Seat":2,"$type":"Corvanta.PassTurnCommand, Corvanta","Note":"x"})", true},
        {R"({"\u0024type":"Corvanta.PassTurnCommand, Corvanta"})", true},
        {R"({"$type":"Corvanta.Pass\u0054urnCommand, Corvanta"})", true},
        {R"({"$type":"Corvanta.EvilCommand, Corvanta"})", false},
        {R"({"$type":"Corvanta.PassTurnCommand, Corvanta","$type":"Corvanta.EvilCommand, Corvanta"})", false},
        {R"({"$type":"Corvanta.EvilCommand, Corvanta","$type":"Corvanta.PassTurnCommand, Corvanta"})", true},
        {R"({"$type":"Corvanta.PassTurnCommand, Corvanta","$type":7})", false},
        {R"({"$type":["Corvanta.PassTurnCommand, Corvanta"]})", false},
        {R"({"$type":{"$type":"Corvanta.PassTurnCommand, Corvanta"}})", false},
        {R"({"$type":null})", false},
        {R"({"$TYPE":"Corvanta.PassTurnCommand, Corvanta"})", false},
        {R"({"Inner":{"$type":"Corvanta.PassTurnCommand, Corvanta"}})", false},
        {R"([{"$type":"Corvanta.PassTurnCommand, Corvanta"}])", false},
        {R"("Corvanta.PassTurnCommand, Corvanta")", false},
        {R"({"$type":"Corvanta.Command, Corvanta"})", false},
        {R"({"$type":"Corvanta.Command, Corvanta"} )", false},
        {claim + "} trailing", false},
        {claim + "}}", false},
        {claim, false},
        {claim + ",}", false},
        {"{\"$type\":\"Corvanta.PassTurnCommand, Corvanta\",\"Name\":\"\xff\"}", false},
        {claim + ",\"Deep\":" + std::string(63, '[') + std::string(63, ']') + "}", true},
        {claim + ",\"Deep\":" + std::string(64, '[') + std::string(64, ']') + "}", false},
        {"", false},
        {"not even JSON", false},
    };
    for (const auto& c : cases) {
        // Compared for the refused rows as well: an unknown command still has a type name that
        // both readings must agree on, and it is the second check that turns it away.
        EXPECT_EQ(Server::GameEvents::TypeNameOf(c.data), parsed(c.data)) << c.data;
        EXPECT_EQ(Server::GameEvents::IsCommand(c.data), c.isCommand) << c.data;
    }
}

TEST_F(Multiplayer, ARaceHasOneWinnerAndOnePush) {
    WireGame table({&Host, &Ann, &Bob}, {.Speed = GameSpeed::Relaxed});
    const std::array sockets{Host.Listen(table.Id()), Ann.Listen(table.Id()), Bob.Listen(table.Id())};
    // Makes the same call for several players at once, each on its own thread, and returns the
    // outcomes in the order of the players. Sharing the future lets it be copied and read through
    // a const reference, which a plain future's get does not allow.
    const auto race = [](std::vector<WirePlayer*> players, auto call) {
        auto running = Transform(players, [&](WirePlayer* player) {
            return std::async(std::launch::async, call, player).share();
        });
        // Collected in a second pass, because get waits: reading each reply right after its start
        // would run the calls one after another and there would be no race.
        return Transform(running, [](const auto& reply) { return reply.get().Outcome(); });
    };

    // Every player creates the game when the owner's device is slow, once the round robin has come to all.
    Clock::Advance(TimeSpan::FromSeconds(7));
    // All three send the same data for event 0, so it does not matter who wins, and the outcomes
    // are compared without regard to order.
    const WireGame::Move& first = table.At(0);
    EXPECT_THAT(
        race({&Host, &Ann, &Bob}, [&](WirePlayer* player) { return table.Send(*player, 0, first.Data); }),
        testing::UnorderedElementsAre("200", "ConflictingGameEventId", "ConflictingGameEventId"));
    // Event 1 is the next, so number 2 is a conflict, and that is the answer although the data
    // cannot even be parsed. The line after has the right number, and there the unknown command is
    // what gets refused.
    EXPECT_EQ(table.Send(Ann, 2, "not even JSON").Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(table.Send(Ann, 1, R"({"$type":"Corvanta.EvilCommand, Corvanta"})").Outcome(),
              "MissingGameEventData");
    // Each caller names a computer player after itself, so the two requests differ. The winner
    // takes Ann out, and the other then finds no such user in the game.
    EXPECT_THAT(race({&Host, &Bob},
                     [&](WirePlayer* player) {
                         return player->Call("LeavesGameAndReplaceWithAi", {{"GameId", table.Id()},
                                                                            {"UserId", Ann.Id},
                                                                            {"AiId", "AI_" + player->Id},
                                                                            {"AiUserData", ComputerAt(2)}});
                     }),
                testing::UnorderedElementsAre("200", "UserNotFoundInLobby"));

    // The seat handed over before the play is ready at once, in the moves, as every device takes it; Ann,
    // who has left, may hear no more.
    for (const auto& socket : sockets) {
        // Told apart by address, which follows the order in which the sockets were opened: Host,
        // Ann, Bob.
        const bool isAnns = &socket == &sockets[1];
        auto pushes = socket->Drain();
        // Told of through the store, the move may come after the ping's answer.
        if (pushes.size() == 2 && !isAnns)
            pushes.push_back(socket->Receive());
        // In order, these are move 0, the lobby with a computer player in Ann's place, and move 1,
        // which no device here has sent. A push from a losing request would make more than three,
        // so the upper bound is what proves that there was one push for each race.
        ASSERT_THAT(pushes, SizeIs(testing::AllOf(testing::Ge(isAnns ? 2 : 3), testing::Le(3))));
        // Named 7 s before the server took it, its time is the server's.
        EXPECT_EQ(Json::FromValue<DateTime>(pushes[0]["TimestampUtc"]), Clock::UtcNow());
        EXPECT_EQ(pushes[0]["Data"], Json::Value(first.Data));
        // The replacement stands where Ann stood and not at the end, so the seating order of the
        // list is kept.
        EXPECT_THAT(Json::FromValue<std::vector<std::string>>(pushes[1]["UserIds"]),
                    ElementsAre(Host.Id, testing::StartsWith("AI_"), Bob.Id));
        if (pushes.size() == 3) {
            EXPECT_EQ(pushes[2]["EventId"], 1);
            EXPECT_THAT(std::string(pushes[2]["Data"].as_string()), HasSubstr("InitialTurnStartCommand"));
        }
    }
}

// A move's reply is written from its stored record: it must be what writing the result would give, and
// the record what is read back, however its time is written. The move is kept as the rules read it: what
// else its text carries is neither stored nor passed on.
TEST_F(Multiplayer, AMovesReplyIsItsStoredEventAsTheResultWritesIt) {
    WireGame table({&Ann, &Bob});
    // The times differ in the digits after the second (three, one, none, seven) and in their
    // offset: 04:04:05.5+01:00 is 03:04:05.5 in UTC. The extras bring quotes, escapes, characters
    // outside ASCII and a control character, whose writing would be the likeliest to differ
    // between reply and record.
    const struct {
        const char* endpoint;
        const char* time;
        std::string extra;
    } moves[] = {
        {"SubmitsGameEventV2", "2026-01-02T03:04:05.678Z", ""},
        {"SubmitsGameEventV2", "2026-01-02T04:04:05.5+01:00", R"(,"Note":"quote \" slash \\ tab \t")"},
        {"SubmitsGameEventForAnotherPlayer", "2026-01-02T03:04:05Z", R"(,"Name":"Zoë \u2603 \ud83d\ude82")"},
        {"SubmitsGameEventV2", "2026-01-02T03:04:05.1234567Z", ",\"Line\":\"a\\nb\\u0001\""},
    };
    std::vector<std::string> replies, real;
    for (int id = 0; const auto& move : moves) {
        const WireGame::Move& played = table.At(id);
        // Sent when the game here plays it, as a device sends a move: a turn's start names its own time.
        if (played.Time > Clock::UtcNow())
            Clock::Advance(played.Time - Clock::UtcNow());
        real.push_back(played.Data);
        // The closing brace of the move is cut off, the extra members are appended and the brace
        // is put back, so the text stays one valid object.
        Object args{
            {"GameEvent", Object{{"GameId", table.Id()},
                                 {"TimestampUtc", move.time},
                                 {"UserId", played.Sender->Id},
                                 {"Data", played.Data.substr(0, played.Data.size() - 1) + move.extra + "}"},
                                 {"EventId", id++}}}};
        if (std::string_view(move.endpoint) == "SubmitsGameEventForAnotherPlayer")
            args["SubmitterUserId"] = played.Sender->Id;
        const auto reply = played.Sender->Call(move.endpoint, args);
        ASSERT_EQ(reply.Status, 200) << reply.Body;
        replies.push_back(reply.Body);
    }
    const auto stored = Json::Read<Plexor::Values::Game::GameEventListResult>(
                            Bob.Call("RequestsGameEvents", {{"GameId", table.Id()}}).Body)
                            .GameEvents;
    ASSERT_THAT(stored, SizeIs(std::size(moves)));
    // Two claims for each move: what is stored equals the table's own text without the extras, and
    // the reply equals, byte for byte, what writing the stored event as a result gives.
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].Data, real[i]);
        EXPECT_EQ(replies[i], Json::Write(Plexor::Values::Game::GameEventResult{stored[i]}));
    }
}

// The devices send numbers as numbers; a text that holds the right one is no move.
TEST_F(Multiplayer, AMoveNumberedByATextIsRefused) {
    WireGame table({&Ann, &Bob});
    const WireGame::Move& creation = table.At(0);
    // The texts come first, while number 0 is still free, so their 400 is for the kind of value
    // and not for a number already taken. 0.0 is a number equal to 0; it is accepted and stores
    // the event, so it has to stay last.
    for (const Json::Value& number : {Json::Value("0"), Json::Value("0.0"), Json::Value(0.0)}) {
        const Object args{{"GameEvent", Object{{"GameId", table.Id()},
                                               {"TimestampUtc", "2026-01-02T03:04:05Z"},
                                               {"UserId", creation.Sender->Id},
                                               {"Data", creation.Data},
                                               {"EventId", number}}}};
        const auto reply = creation.Sender->Call("SubmitsGameEventV2", args);
        if (number.is_string())
            EXPECT_EQ(reply.Status, 400) << number;
        else
            EXPECT_EQ(reply.Status, 200) << reply.Body;
    }
}

TEST_F(Multiplayer, ThePushChannelAcknowledgesEverythingAndNamesTheTrueSender) {
    // Both addresses are fetched at the start: one is used at once and then tried again, and the
    // other is left to grow old.
    const auto url = Stranger.SocketUrl(), lateUrl = Stranger.SocketUrl();
    WireSocket stranger(url);
    EXPECT_EQ(stranger.Receive()["userId"].as_string(), Stranger.Id);
    // An address opens one socket. A second attempt with it fails, and so does one with an address
    // left unused for two minutes.
    EXPECT_ANY_THROW(WireSocket{url});
    Clock::Advance(TimeSpan::FromMinutes(2));
    EXPECT_ANY_THROW(WireSocket{lateUrl});
    // Headers as a proxy would pass them on. The address of the socket is built from the host and
    // the protocol named there, so https gives wss. The authorization is carried over, since the
    // assignment replaces all the headers.
    Stranger.Headers = {{"Authorization", Stranger.Headers["Authorization"]},
                        {"Host", "example.org"},
                        {"X-Forwarded-Proto", "https"}};
    EXPECT_THAT(Stranger.SocketUrl(), testing::StartsWith("wss://example.org/multiplayer/"));

    const auto ann = Ann.Listen(Game), bob = Bob.Listen(Game);
    // Sends one frame and reduces whatever comes back to a list: the success flag of an
    // acknowledgement, or the type of a lobby message. Each frame claims to come from the host, a
    // claim that the server has to ignore.
    const auto ask = [&](WireSocket& socket, const char* type) {
        socket.Send(Json::Serialize(Object{{"type", type},
                                           {"group", Game},
                                           {"ackId", 7},
                                           {"noEcho", true},
                                           {"fromUserId", Host.Id},
                                           {"data", "hi"}}));
        return Transform(socket.Drain(), [](Object reply) {
            return reply.contains("success") ? reply["success"] : reply["WebsocketMessageType"];
        });
    };
    // A stranger to the game gets a refusal and not silence. For Ann, joining brings the
    // acknowledgement and then the lobby; a type that the channel does not know gets no answer at
    // all.
    EXPECT_THAT(ask(stranger, "joinGroup"), ElementsAre(false));
    EXPECT_THAT(ask(stranger, "sendToGroup"), ElementsAre(false));
    EXPECT_THAT(ask(*ann, "joinGroup"), ElementsAre(true, "LobbyInfo"));
    EXPECT_THAT(ask(*ann, "sendToGroup"), ElementsAre(true));
    EXPECT_THAT(ask(*ann, "event"), ElementsAre(true));
    EXPECT_THAT(ask(*ann, "dance"), IsEmpty());
    EXPECT_THAT(ask(*ann, "leaveGroup"), ElementsAre(true));
    // Out of all the frames above, one reaches Bob: Ann's message to the group, under her own id
    // and not the one the frame claimed. The stranger's refused message must not be here.
    EXPECT_THAT(bob->Drain(), ElementsAre(Object{{"type", "message"},
                                                 {"from", "group"},
                                                 {"fromUserId", Ann.Id},
                                                 {"group", Game},
                                                 {"dataType", "json"},
                                                 {"data", "hi"}}));

    // Bob changes the lobby after Ann has left the group, and the stranger was never let in, so
    // neither may hear of it.
    Bob.Lobby("UpdatesUserData", With({{"UserData", Object{{"PlayerIdType", 2}}}}));
    EXPECT_THAT(ann->Drain(), IsEmpty());
    EXPECT_THAT(stranger.Drain(), IsEmpty());
}

TEST_F(Multiplayer, PresenceFollowsTheSocketAndOneThatStopsReadingIsDropped) {
    const auto watcher = Bob.Listen(Game);
    // Nothing is read from this socket from here on, so what the server sends to Ann piles up.
    auto deaf = Ann.Listen(Game);
    Ann.Call("ConnectsToGame", With({{"ConnectionId", "c"}}));
    EXPECT_EQ(watcher->Receive()["PlayerConnectedToGame"], true);

    // Without an ackId there is no acknowledgement, and noEcho keeps the message from coming back,
    // so the watcher's socket stays silent until there is news of Ann.
    const auto flood = Json::Serialize(Object{
        {"type", "sendToGroup"}, {"group", Game}, {"noEcho", true}, {"data", std::string(60'000, 'x')}});
    std::vector<Object> pushes;
    // Up to 2000 messages of 60,000 characters, about 120 MB, so that buffers along the way fill
    // whatever their size. The loop ends at the first push, which has to be the one saying that
    // she is gone.
    for (int i = 0; i < 2000 && pushes.empty(); ++i) {
        watcher->Send(flood);
        pushes = watcher->Drain();
    }
    ASSERT_THAT(pushes, SizeIs(1));
    EXPECT_EQ(pushes[0]["PlayerConnectedToGame"], false);
    EXPECT_EQ(Lobby()["ConnectedPlayers"], Array());

    // A new socket is enough to make her present again; ConnectsToGame is not called a second
    // time.
    deaf = Ann.Listen(Game);
    EXPECT_EQ(watcher->Receive()["PlayerConnectedToGame"], true);
    EXPECT_EQ(Lobby()["ConnectedPlayers"], Array{Ann.Id});
}

/// An object `depth` levels deep.
Json::Value Nested(int depth) {
    // The empty object is level 1 and each round wraps one more around it: Nested(3) is
    // {"x":{"x":{}}}. A depth below 1 still gives one level.
    Json::Value value = Object();
    for (int level = 1; level < depth; ++level)
        value = Object{{"x", value}};
    return value;
}

TEST_F(Multiplayer, NothingIsKeptThatCannotBeReadBack) {
    const std::string open = Ann.Create({{"LobbyVisibility", 0}});
    // A listing puts a lobby's data three levels down (reply, list, lobby) and a player's four, as
    // it sits under the player's id. With 64 levels that the parser takes, lobby data of 62 makes
    // 65 and a player's 61 makes 65 too, so a request that is readable itself must be refused for
    // what it would do to the list.
    const struct {
        WirePlayer& caller;
        const char* endpoint;
        Object args;
    } poisons[] = {
        {Stranger,
         "CreatesLobby",
         {{"LobbyOwnerId", Stranger.Id},
          {"UserData", Object()},
          {"LobbyVisibility", 0},
          {"LobbyData", Nested(63)}}},
        {Stranger, "JoinsLobby", {{"GameId", open}, {"UserData", Nested(62)}}},
        {Ann, "UpdatesLobbyData", {{"GameId", open}, {"LobbyData", Nested(62)}}},
        {Ann, "UpdatesUserData", {{"GameId", open}, {"UserData", Nested(62)}}},
        {Host, "UpdatesAllUserData", {{"GameId", Game}, {"UserData", Object{{Ann.Id, Nested(61)}}}}},
        {Host,
         "LeavesGameAndReplaceWithAi",
         {{"GameId", Game}, {"UserId", Bob.Id}, {"AiId", "AI_1"}, {"AiUserData", Nested(61)}}},
    };
    for (const auto& [caller, endpoint, args] : poisons)
        EXPECT_EQ(caller.Call(endpoint, args).Status, 400) << endpoint;

    // The restart makes the server work from what it had stored, so a value that was refused but
    // written all the same would show up now.
    Server.Stop();
    Server.Start();
    // New players with the old names are the same accounts, at the address that the server has
    // after its restart.
    WirePlayer ann(Server.Url(), "ann"), stranger(Server.Url(), "stranger");
    const auto listed = [&] { return GameIds(stranger.Call("RequestsPublicLobbies")); };
    EXPECT_EQ(listed(), Array{open});
    EXPECT_EQ(ann.Lobby("RequestsLobby", {{"GameId", open}})["UserIds"], Array{ann.Id});
    EXPECT_EQ(ann.Lobby("RequestsLobby", ThisGame)["UserIds"], (Array{Host.Id, Ann.Id, Bob.Id}));
    // The deepest that is taken can still be listed.
    EXPECT_EQ(ann.Call("UpdatesLobbyData", {{"GameId", open}, {"LobbyData", Nested(60)}}).Status, 200);
    EXPECT_EQ(listed(), Array{open});
}

TEST_F(Multiplayer, AStoredLobbyThatCannotBeReadIsLeftOutAndReportedOnce) {
    const std::string poisoned = Ann.Create({{"LobbyVisibility", 0}}),
                      sound = Bob.Create({{"LobbyVisibility", 0}});
    // The test changes the stored lobby itself, so the server is stopped first. The block below
    // closes the database again before the server starts on it.
    Server.Stop();
    {
        // As a server before the depth was checked would have stored it.
        Corvanta::Server::Database database(Server.Store(), [](std::function<void()>) {});
        auto lobby =
            Json::Parse(database.Read("SELECT json FROM lobbies WHERE game_id = ?", {poisoned}).at(0));
        // Inside "Info" this lies two levels down, which makes 66 levels in all, more than the 64
        // that can be parsed.
        lobby.at("Info").as_object()["LobbyData"] = Nested(64);
        const std::string json = Json::Serialize(lobby);
        database.Write("UPDATE lobbies SET json = ? WHERE game_id = ?", {json, poisoned});
        // The change has to have reached the store before the server is started, or it would read
        // the lobby as it was.
        database.Flush();
    }
    Server.Start();

    // Set up after the start, so that what is counted are the lines logged while requests are
    // answered.
    const LogCapture log;
    WirePlayer ann(Server.Url(), "ann"), stranger(Server.Url(), "stranger");
    // Repeated so that a report made on each request would show as too many lines. The unreadable
    // lobby is left out, and the sound ones beside it are still listed.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(GameIds(stranger.Call("RequestsPublicLobbies")), Array{sound});
        EXPECT_EQ(GameIds(ann.Call("RequestsAllTheirOnlineLobbies")), Array{Game});
        EXPECT_EQ(ann.Call("RequestsLobby", {{"GameId", poisoned}}).Outcome(), "LobbyDoesNotExist");
    }
    // Said once by each lane that meets it, as by each server: a lane's memory is its own.
    EXPECT_THAT(log.Lines, testing::Each(testing::HasSubstr("cannot be read")));
    EXPECT_THAT(int(log.Lines.size()), testing::AllOf(testing::Ge(1), testing::Le(Server.Lanes())));
}

TEST_F(Multiplayer, RoomCodesCannotBeGuessed) {
    const auto lookUp = [](WirePlayer& player, const std::string& code) {
        return player.Call("RequestsLobbyByRoomCode", {{"RoomCode", code}}).Outcome();
    };
    // A household mistypes a few times.
    for (int slip = 0; slip < 3; ++slip)
        EXPECT_EQ(lookUp(Ann, "299999"), "MissingLobbyRoomCode");
    // Three slips stay within the burst allowed, so the right code still finds the lobby.
    EXPECT_EQ(lookUp(Ann, "212345"), "200");

    // A code that does not exist and a lookup over the limit get the same answer, so this loop
    // cannot show when the limit sets in. It only uses up the burst; the right code asked for
    // afterwards is what shows it.
    for (int guess = 0; guess < Corvanta::Server::kWrongRoomCodeBurst; ++guess)
        EXPECT_EQ(lookUp(Stranger, std::to_string(200'000 + guess)), "MissingLobbyRoomCode");
    // A limited lookup is told nothing, whichever account asks from that network.
    WirePlayer accomplice(Server.Url(), "accomplice");
    for (WirePlayer* guesser : {&Stranger, &accomplice}) {
        EXPECT_EQ(lookUp(*guesser, "212345"), "MissingLobbyRoomCode");
        EXPECT_EQ(guesser->Call("JoinsLobbyByRoomCode", {{"LobbyRoomCode", "212345"}, {"UserData", Object()}})
                      .Outcome(),
                  "MissingLobbyRoomCode");
    }
    EXPECT_EQ(Lobby()["UserIds"], (Array{Host.Id, Ann.Id, Bob.Id}));
    // The count is kept in the database: a restart forgets none of it.
    Server.Stop();
    // After the restart the player is created anew for the server's address, and the right code
    // must still be refused.
    Server.Start();
    WirePlayer stranger(Server.Url(), "stranger");
    EXPECT_EQ(lookUp(stranger, "212345"), "MissingLobbyRoomCode");

    // Over a day the guesser gets to try a few thousand of the 100,000 codes.
    int allowed = 0;
    // 2880 steps of half an interval make up the day. Each lookup that gets through is followed by
    // a wrong code, which uses up the allowance again, so about every second step should succeed:
    // some 1440, between the bounds below.
    for (int step = 0; step < 24 * 60 * 2; ++step) {
        Clock::Advance(Corvanta::Server::kWrongRoomCodeInterval * 0.5);
        if (lookUp(stranger, "212345") == "200") {
            ++allowed;
            lookUp(stranger, "299999");
        }
    }
    EXPECT_THAT(allowed, testing::AllOf(testing::Gt(1000), testing::Le(3000)));
}

TEST_F(Multiplayer, FuzzedRequestsAndFramesGetNothingWorseThanARefusal) {
    const LogCapture log;
    // The number of rounds comes from the helper, with 1500 handed to it for this test.
    const int rounds = FuzzRounds(1500);
    // The upper bound of Range is not included, or this would index one past the end. The same
    // holds for the other ranges here: Range(1, 5) gives one to four changes.
    const auto pick = [](const auto& items) { return items[Random::Range(0, Count(items))]; };
    const Object event{
        {"GameId", Game}, {"UserId", Ann.Id}, {"Data", R"({"$type":"Corvanta.Command, Corvanta"})"}};
    const Array values{nullptr, true, -1, 0, 1, 1e99, "", Game, Ann.Id, "AI_x", "212345", "99999999.00:00:00",
                       "joinGroup", "sendToGroup", Array{Game, 3}, Object(), Object{{Ann.Id, 4}}, event,
                       // What once poisoned a listing, and large strings: four of them stay under the size
                       // of a request, which would end the connection.
                       Nested(60), Nested(62), Nested(63), Object{{Ann.Id, Nested(61)}},
                       std::string(200'000, 'x')};
    const auto names = Strings::Split(
        "GameId GameIds UserId UserData LobbyData LobbyOwnerId LobbyRoomCode LobbyTtl LobbyVisibility "
        "HardPlayerLimit AiId AiUserData Filter MaxResults GameEvent type group ackId data noEcho",
        " ");
    const auto endpoints = Strings::Split(
        "CreatesLobby RequestsLobbies RequestsPublicLobbies JoinsLobby JoinsLobbyByRoomCode UpdatesLobbyData "
        "UpdatesUserData UpdatesAllUserData StartsGame LeavesGameAndReplaceWithAi ConnectsToGame "
        "SubmitsGameEventV2 SubmitsGameEventForAnotherPlayer SubmitsSuspectEvent Authenticates",
        " ");
    const auto socket = Ann.Listen(Game);
    for (int round = 0; round < rounds; ++round) {
        // Starts from arguments that fit, so that many requests get past the first checks and the
        // odd value is met deeper inside. A name may be picked twice, in which case the later
        // value stays.
        Object args{{"GameId", Game},
                    {"LobbyOwnerId", Ann.Id},
                    {"UserData", Object()},
                    {"LobbyData", Object()},
                    {"group", Game}};
        for (int changes = Random::Range(1, 5); changes > 0; --changes)
            args[pick(names)] = pick(values);
        const WireReply reply = Ann.Call(pick(endpoints), args);
        // Refusals of any kind are fine, but a server error is not, and even a refusal has to
        // answer with a JSON object.
        ASSERT_LT(reply.Status, 500) << args;
        ASSERT_TRUE(reply.Parsed().is_object());
        // A frame over the size that a socket takes would only end it.
        const std::string frame = Json::Serialize(args).substr(0, 60'000);
        // In every fourth round the frame is cut at a random length, from nothing to one character
        // short, so the channel also gets text that breaks off. The other rounds send it whole, up
        // to the cap above.
        socket->Send(frame.substr(0, round % 4 ? frame.npos : size_t(Random::Range(0, Count(frame)))));
    }
    // The answers to the last frames are waited for, so that the checks below see the server after
    // it has dealt with them.
    socket->Drain();
    // The other players' connections may have been idle for longer than the server waits.
    EXPECT_EQ(WirePlayer(Server.Url(), "stranger").Call("RequestsPublicLobbies").Status, 200);
    EXPECT_EQ(Ann.Call("RequestsAllTheirOnlineLobbies").Status, 200);
    EXPECT_EQ(Ann.Lobby("RequestsLobby", ThisGame)["GameId"], Json::Value(Game));
    // An entry that was stored but cannot be read back is reported in the log, so an empty log
    // also says that none of these values spoilt a lobby.
    EXPECT_THAT(log.Lines, IsEmpty());
}

// Counts what the server hands back, not what a test believes it sent. A refusal has no
// "GameEvents" and throws, so it is not mistaken for an empty game.
int StoredEventCount(WirePlayer& player, const std::string& game) {
    return Count(player.Call("RequestsGameEvents", {{"GameId", game}}).Parsed().at("GameEvents").as_array());
}

// On one lane and on several, whose moves are acknowledged once the file's group that holds them is on disk.
TEST(Durability, AKillLosesNoAcknowledgedEvent) {
    constexpr int kRounds = 8, kMostMovesARound = 20;
    // Outlives every server below, each of which opens the same folder and carries on from what
    // the one before left.
    const TemporaryFolder folder;
    // A game against the computer players, whose moves the owner's device sends.
    std::optional<WireGame> table;
    {
        // Used just to create the game. The server and the creator end with this block while the
        // table lives on, which is why the sends further down name their player.
        const ServerProcess first(folder.Path);
        WirePlayer creator(first.Url(), "ann");
        table.emplace(std::vector{&creator}, WireTable{.Computers = 4});
    }
    const int moves = table->Prepare([](const GameState& state) { return state.IsGameOver; });
    // 8 rounds of 21 make 168. A round's kill falls due after fewer than 20 moves, so there are
    // some to spare for those that get through before the signal lands.
    ASSERT_GT(moves, kRounds * (kMostMovesARound + 1));
    const std::string& game = table->Id();
    std::atomic<int> acknowledged = 0;
    for (int round = 0; round < kRounds; ++round) {
        const ServerProcess server(folder.Path, 0, RLIM_INFINITY, {"--lanes", round % 2 == 0 ? "1" : "3"});
        WirePlayer ann(server.Url(), "ann");
        const int stored = StoredEventCount(ann, game);
        // The exchange sets the counter to what is stored and returns what had been acknowledged.
        // One more is allowed, as the kill may fall between the write and its reply: 17
        // acknowledged and 18 stored gives 1. A negative difference would be an acknowledged move
        // that was lost.
        ASSERT_THAT(stored - acknowledged.exchange(stored), testing::AnyOf(0, 1));

        // Declared after the server, so it is stopped and joined first, while the process id is
        // still valid. The stop request also ends the wait if the sending loop gives up before the
        // moment is reached.
        const std::jthread killer(
            [&, moment = stored + Random::Range(1, kMostMovesARound)](std::stop_token stop) {
                while (acknowledged < moment && !stop.stop_requested())
                    std::this_thread::yield();
                // SIGKILL cannot be caught, so the server gets no chance to write out anything it
                // still holds in memory.
                kill(server.Id(), SIGKILL);
            });
        // The counter is both the number of the next move and the count of those acknowledged. It
        // goes up after a 200 and not before, and the loop is expected to end with the connection
        // breaking; any other status would end it without a throw and fail the test.
        EXPECT_ANY_THROW(while (table->Send(ann, acknowledged, table->At(acknowledged).Data).Status == 200) {
            ++acknowledged;
        });
    }
}

TEST(Durability, AFullDiskGivesAnErrorAndNoPush) {
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path);
    WirePlayer ann(server.Url(), "ann");
    WireGame table({&ann}, {.Computers = 1});
    const std::string& game = table.Id();
    const auto socket = ann.Listen(game);
    // Stands in for a full disk: the kernel refuses to let a file of that process grow past the
    // size. Only the soft limit is lowered, as the hard one stays unlimited, so that it can be
    // raised again later.
    const auto limitFiles = [&](rlim_t size) {
        const rlimit limit{size, RLIM_INFINITY};
        ASSERT_EQ(prlimit(server.Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    };

    limitFiles(1);
    // The failure has to be reported to the sender, reach nobody else and leave nothing stored.
    // The same move is accepted once there is room, so the failed attempt has not used up its
    // number.
    EXPECT_EQ(table.Send(0).Status, 503);
    EXPECT_THAT(socket->Drain(), IsEmpty());
    EXPECT_EQ(StoredEventCount(ann, game), 0);

    limitFiles(RLIM_INFINITY);
    EXPECT_EQ(table.Send(0).Status, 200);
    EXPECT_THAT(socket->Drain(), SizeIs(1));
}

// The server keeps in memory the secrets' hashes of the ids it has verified, but only of bindings on disk.
TEST(Durability, AnIdIsBoundToTheFirstSecretThatIsStored) {
    const TemporaryFolder folder;
    std::optional<ServerProcess> server(folder.Path);
    // This first call binds ann to her secret while the disk still takes writes.
    const std::string game = WirePlayer(server->Url(), "ann").Create();
    const auto limitFiles = [&](rlim_t size) {
        const rlimit limit{size, RLIM_INFINITY};
        ASSERT_EQ(prlimit(server->Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    };
    // A new player is made for each call, so nothing carries over on the caller's side and the
    // answer depends on the server alone.
    const auto statusOf = [&](const char* name, const char* secret) {
        return WirePlayer(server->Url(), name, secret).Call("RequestsLobby", {{"GameId", game}}).Status;
    };

    limitFiles(1);
    // The binding of bob cannot be written, so it must not be remembered either; otherwise "first"
    // would be accepted below and forgotten at the next start.
    EXPECT_EQ(statusOf("bob", "first"), 503);
    limitFiles(RLIM_INFINITY);
    // The first round stores bob's binding, and the later ones can be answered from memory. The
    // outcome has to be the same both ways, and the wrong secrets tried in between must not
    // displace the right one.
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(statusOf("bob", "second"), 200) << call;
        EXPECT_EQ(statusOf("bob", "first"), 401) << call;
        EXPECT_EQ(statusOf("ann", "guess"), 401) << call;
    }

    // A server that has remembered nothing reads the same from the file.
    server.reset();
    // A new process on the same folder, which knows only what the file holds.
    server.emplace(folder.Path);
    EXPECT_EQ(statusOf("bob", "first"), 401);
    EXPECT_EQ(statusOf("bob", "second"), 200);
}

} // namespace
} // namespace Corvanta
