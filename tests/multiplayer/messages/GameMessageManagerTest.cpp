#include "app/libs/web/WebRequest.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/Commands.h"
#include "support/game/TestClient.h"

#include <gmock/gmock.h>

namespace Corvanta::Plexor::Client {
namespace {

struct FetchingEvents : testing::Test, TestClient {
    std::vector<GameEventData> Fetch() { return Await(Get<OnlineGameMessageManager>().GetEvents("game")); }
};

TEST_F(FetchingEvents, SortsThemByIdAndKeepsRepeatsInOrder) {
    GameEventListResult reply;
    for (const auto& [id, user] : {std::pair{2, "d"}, {1, "b"}, {0, "a"}, {1, "c"}})
        reply.GameEvents.push_back(
            {.UserId = user, .Data = CommandJson::Write(PassTurnCommand()), .EventId = id});
    Http.AlwaysAnswer(200, Json::Write(reply));

    EXPECT_THAT(Transform(Fetch(), &GameEventData::UserId), testing::ElementsAre("a", "b", "c", "d"));
}

TEST_F(FetchingEvents, TellsTheCallerOfAFailure) {
    EXPECT_THROW(Fetch(), HttpRequestException);

    Http.AlwaysAnswer(200,
                      Json::Write(GameEventListResult{{{.Data = R"({"$type":"System.Process, System"})"}}}));
    EXPECT_THROW(Fetch(), Json::Exception);
}

} // namespace
} // namespace Corvanta::Plexor::Client
