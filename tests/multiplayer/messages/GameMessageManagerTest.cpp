/*
 * Tests how the online message manager fetches and sends moves, with the HTTP client replaced by
 * one that gives set answers and records requests. Fetched events are ordered by id and failures
 * reach the caller. Sent commands are unpacked from the recorded request and compared as exact
 * text, since stored games and the server depend on that form.
 */
#include "app/libs/web/WebRequest.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/Commands.h"
#include "support/game/TestClient.h"
#include "support/rules/TestGame.h"

#include <gmock/gmock.h>

namespace Corvanta::Plexor::Client {
namespace {

struct FetchingEvents : testing::Test, TestClient {
    std::vector<GameEventData> Fetch() { return Await(Get<OnlineGameMessageManager>().GetEvents("game")); }
};

TEST_F(FetchingEvents, SortsThemByIdAndKeepsRepeatsInOrder) {
    GameEventListResult reply;
    // Id 1 occurs twice, as "b" and then "c". The sort has to be stable, or the two could change
    // places.
    for (const auto& [id, user] : {std::pair{2, "d"}, {1, "b"}, {0, "a"}, {1, "c"}})
        reply.GameEvents.push_back(
            {.UserId = user, .Data = CommandJson::Write(PassTurnCommand()), .EventId = id});
    Http.AlwaysAnswer(200, Json::Write(reply));

    EXPECT_THAT(Transform(Fetch(), &GameEventData::UserId), testing::ElementsAre("a", "b", "c", "d"));
}

TEST_F(FetchingEvents, TellsTheCallerOfAFailure) {
    EXPECT_THROW(Fetch(), HttpRequestException);

    // The type named here is not a game command. Reading must fail on it, neither skipping the
    // event nor creating whatever type the text names.
    Http.AlwaysAnswer(200,
                      Json::Write(GameEventListResult{{{.Data = R"({"$type":"System.Process, System"})"}}}));
    EXPECT_THROW(Fetch(), Json::Exception);
}

struct SendingMoves : testing::Test, TestClient {
    SendingMoves() { Http.AlwaysAnswer(200, "{}"); }

    /// The command's text as the service receives it.
    std::string Sent(std::shared_ptr<GameCommand> command) {
        Await(Get<OnlineGameMessageManager>().SendGameCommandAsync(
            {.GameId = "game", .UserId = "me", .GameCommand = std::move(command), .EventId = 3}));
        // The command is JSON held as a string inside the request's JSON, so the outer layer is
        // read first and Data is returned unparsed.
        return Json::Read<Values::Game::PlayerSubmitsGameEventArgs>(Http.Requests.back().Body, kRequestJson)
            .GameEvent.Data;
    }

    Providers::IJsonSerializerSettingsProvider& PayloadJson() {
        return Get<Providers::IJsonSerializerSettingsProvider>();
    }

    const std::shared_ptr<GameCommand> Claim = std::make_shared<ClaimRouteCommand>(
        PlayerIdType::Player2, Route{"a_b", RouteTrackType::Track1},
        CardList{TrainColourType::Red, TrainColourType::Rainbow}, TrainColourType::Red);
};

TEST_F(SendingMoves, TheCommandIsWrittenAsTheServerAndTheStoredGamesReadIt) {
    // Order matters as much as content: the type name comes first, and the cards keep the order in
    // which they were used, so Red and Rainbow give [7,1].
    EXPECT_EQ(
        Sent(Claim),
        R"({"$type":"Corvanta.ClaimRouteCommand, Corvanta","m_ForcedMove":false,"m_ClaimingPlayerId":2,)"
        R"("m_Route":{"$type":"Corvanta.Route, Corvanta","RouteId":"a_b","Track":1},)"
        R"("m_CardsUsed":{"$type":"Corvanta.List, Corvanta","$values":[7,1]},"m_SelectedCard":7})");

    const auto creation =
        std::make_shared<CreateGameCommand>(TestGame::MakeLobby("Kettrim", 3), "Kettrim", 11);
    const std::string created = Sent(creation);
    EXPECT_EQ(created, CommandJson::Write(*creation));
    // Reading the text and writing it again must reproduce it exactly, so nothing in the command
    // is lost on the way.
    EXPECT_EQ(CommandJson::Write(*CommandJson::Read(created)), created);
}

TEST_F(SendingMoves, TheProvidersOptionsAreTheOnesWrittenWith) {
    const Json::Options indented{.TypeNames = true, .Indented = true};
    // The provider is shared with the manager, so options set here apply from the next command
    // sent.
    PayloadJson().Set(indented);
    EXPECT_EQ(Sent(Claim), CommandJson::Write(*Claim, indented));
    // Guards the line above: if both option sets wrote the same text, the match would prove
    // nothing.
    EXPECT_NE(Sent(Claim), CommandJson::Write(*Claim));

    // Empty options switch type names off, so the route loses its "$type".
    PayloadJson().Set({});
    EXPECT_THAT(Sent(Claim), testing::Not(testing::HasSubstr("Corvanta.Route")));
}

} // namespace
} // namespace Corvanta::Plexor::Client
