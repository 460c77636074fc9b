#include "multiplayer/client/PlexorSettings.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/game/TestClient.h"

#include <gmock/gmock.h>

namespace Corvanta::Plexor::Client {
namespace {

using namespace testing;

struct ServiceRequest : Test, TestClient {
    IOnlineLobbyAdapter& Lobbies = Get<IOnlineLobbyAdapter>();
    IOnlineGameEventAdapter& Moves = Get<IOnlineGameEventAdapter>();
    LogCapture Logged;

    static std::string ErrorBody(std::string_view name) {
        return fmt::format(R"({{"$type":"Plexor.Cloud.Domain.Exceptions.Lobby.{0}, Plexor.Cloud"}})", name);
    }

    std::string FailureOf(const std::string& body) {
        Http.AlwaysAnswer(404, body);
        try {
            Await(Lobbies.PlayerRequestsLobbyAsync({"game"}));
            return "none";
        } catch (const PlexorException& error) {
            return std::string(error.Name());
        }
    }
};

TEST_F(ServiceRequest, PostsItsRecordWithTheHeadersAndReadsTheReply) {
    PlexorSettings::SetCurrentGame(PlexorGame::Corvanta);
    PlexorSettings::SetCrossPlay(true);
    Http.AlwaysAnswer(200, R"({"lobbies":[{"gameId":"g","Novelty":1}]})");

    EXPECT_EQ(Await(Lobbies.PlayerRequestsInProgressLobbiesAsync({"me"})).Lobbies.at(0).GameId, "g");

    const HttpRequest& request = Http.Requests.at(0);
    EXPECT_EQ(request.Method + " " + request.Url,
              "POST http://server.test/multiplayer/PlayerRequestsInProgressLobbies");
    EXPECT_EQ(request.Body, R"({"UserId":"me"})");
    EXPECT_THAT(request.Headers,
                ElementsAre(Pair("Content-Type", "application/json; charset=utf-8"),
                            Pair("Plexor.Game", "Corvanta"), Pair("Plexor.Platform", "Android"),
                            Pair("Plexor.CrossPlay", "True"), Pair("Authorization", StartsWith("Basic "))));

    Http.AlwaysAnswer(200);
    EXPECT_FALSE(Await(Lobbies.PlayerStartsGameAsync({"g"})).LobbyInfo);
}

TEST_F(ServiceRequest, EachErrorArrivesAsItsOwnException) {
    for (const std::string stem :
         {"ConflictingGameEventId", "LobbyDoesNotExist", "LobbyFull", "LobbyNotWaitingForPlayers",
          "MissingConnectionId", "MissingGameEventData", "MissingGameId", "MissingLobbyRoomCode",
          "MissingUserData", "MissingUserId", "Plexor", "UnknownGame", "UnknownLobbyVisibility",
          "UserNotFoundInLobby"})
        EXPECT_EQ(FailureOf(ErrorBody(stem + "Exception")), stem + "Exception");

    for (const std::string& body :
         std::vector<std::string>{"", "{}", "[]", R"({"$type":""})", ErrorBody("NovelException")})
        EXPECT_EQ(FailureOf(body), "UnhandledCloudException") << body;
    EXPECT_THROW(FailureOf("<html>"), Json::Exception);
}

TEST_F(ServiceRequest, AFailureIsLoggedWithoutSecretsUnlessItIsRoutine) {
    Http.AlwaysAnswer(404);
    EXPECT_THAT(
        [&] { Await(Lobbies.PlayerAuthenticatesAsync({"the service key"})); },
        ThrowsMessage<UnhandledCloudException>(StrEq("Error when calling [/PlayerAuthenticates] with payload "
                                                     "[]. Status Code: [404]\r\nResponse: []")));
    // A move of a number already made, for oneself or another, is the loser's side of a race.
    Http.AlwaysAnswer(409, ErrorBody("ConflictingGameEventIdException"));
    EXPECT_THROW(Await(Moves.PlayerSubmitsGameEventForAnotherPlayerAsync({})),
                 ConflictingGameEventIdException);
    EXPECT_THROW(Await(Moves.PlayerSubmitsGameEventAsync({})), ConflictingGameEventIdException);

    EXPECT_THAT(
        Logged.Lines,
        ElementsAre(
            "Error when calling [/PlayerAuthenticates] with payload []. StatusCode: [NotFound]\r\n\r\n"
            R"(Headers:[{"Plexor.Game":"Unknown","Plexor.Platform":"Android","Plexor.CrossPlay":"False"}])"
            "\r\n\r\nResponse: []"));
}

TEST_F(ServiceRequest, CancellingEndsOneAdaptersRequestsAndTheTimeOutEndsTheRest) {
    Http.NeverAnswer();
    const auto first = Lobbies.PlayerStartsGameAsync({"a"}), second = Lobbies.PlayerStartsGameAsync({"b"});
    const auto fetch = Get<OnlineGameMessageManager>().GetEvents("a");

    Lobbies.CancelAllRequests();
    const auto later = Lobbies.PlayerStartsGameAsync({"c"});
    RunSeconds(14.9);
    EXPECT_TRUE(first.IsCancelled() && second.IsCancelled());
    EXPECT_TRUE(fetch.IsRunning() && later.IsRunning());

    RunSeconds(0.2);
    EXPECT_TRUE(fetch.IsCancelled() && later.IsCancelled());
    EXPECT_THAT(Logged.Lines, IsEmpty());
}

} // namespace
} // namespace Corvanta::Plexor::Client
