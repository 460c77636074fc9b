/*
 * Runs the leaderboard client and the manager above it against a fake HTTP client and hub: a test
 * picks the reply, makes the call, lets time run, then reads the task or the recorded request. The
 * services are installed through static calls, so the fixture sets them up afresh before each
 * test. The rank progress test at the end needs no fixture, as it works on plain values.
 */
#include "endgame/leaderboards/LeaderboardClient.h"

#include "app/config/ServiceAddresses.h"
#include "app/libs/storage/InMemoryStorage.h"
#include "app/libs/storage/PersistentStorage.h"
#include "core/ScopeExit.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "support/Frames.h"
#include "support/game/FakeHttpClient.h"
#include "support/game/FakeHub.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

using namespace VLW::Leaderboard::Client;
using Category = LeaderboardManager::LeaderboardCategory;

class LeaderboardClientTest : public testing::Test {
protected:
    LeaderboardClientTest() {
        VLW::Storage::PersistentStorage::Init(std::make_shared<InMemoryStorage>());
        WebRequest::Init(http);
        hub.AccountToken = "token-of-ann";
        LeaderboardClient::Init(hub);
    }
    // UseDevEnvironment is static, so a value left set would carry over into the next test.
    // WebRequest is reset while http is still alive, since members are destroyed only after this
    // body.
    ~LeaderboardClientTest() override {
        WebRequest::Reset();
        VLW::Storage::PersistentStorage::Reset();
        RequestHelper::UseDevEnvironment = false;
    }

    // Returns the task rather than its result, so a caller can inspect a faulted one. The fake
    // reply has to be handled within two frames.
    template <typename T>
    Task<T> Finish(Task<T> task) {
        RunFrames(2);
        EXPECT_TRUE(task.IsDone());
        return task;
    }

    Json::Object LastBody() const { return Json::Parse(http.Requests.back().Body).as_object(); }

    FakeHttpClient http;
    FakeHub hub;
};

TEST_F(LeaderboardClientTest, BodiesStartWithTheTokenAndWriteUnsetOptionsAsNull) {
    http.AlwaysAnswer(200, R"({"Status":"OK","Items":[]})");
    Finish(LeaderboardClient::GetLeaderboardNearPlayerAsync(
        {.LeaderboardId = "corvanta_multiplayer", .Limit = 3}));
    const HttpRequest& request = http.Requests.back();
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Url, ServiceAddresses::ServerUrl() + "/leaderboards/LeaderboardNearPlayer");
    // Comparing the whole text also pins the field order. Season and HallOfFame, left unset above,
    // are written as null instead of being left out.
    EXPECT_EQ(request.Body, R"({"Token":"token-of-ann","LeaderboardId":"corvanta_multiplayer","Limit":3,)"
                            R"("Season":null,"HallOfFame":null})");

    http.AlwaysAnswer(200, R"({"Status":"OK"})");
    Finish(LeaderboardClient::Corvanta::SubmitScoreV2Async(
        {.GameId = "g1",
         .GameMode = CorvantaGameMode::OnlineMultiplayer,
         .Scores = {{{"ann", 40}, CorvantaBotRanking::HumanPlayer}, {{"", 30}, CorvantaBotRanking::Hard}}}));
    // Enum values go out as numbers here, while ClientGame below goes out by name. The empty id
    // stays an empty string, not null.
    EXPECT_EQ(
        http.Requests.back().Body,
        R"({"Token":"token-of-ann","GameId":"g1","GameMode":6,"Scores":[)"
        R"({"BotRanking":1,"VellowayId":"ann","Score":40},{"BotRanking":5,"VellowayId":"","Score":30}]})");

    Finish(LeaderboardClient::GetLeaderboardStatisticsForUserAsync({VellowayHubGame::Corvanta, "ann"}));
    EXPECT_EQ(LastBody().at("ClientGame").as_string(), "Corvanta");
}

TEST_F(LeaderboardClientTest, ErrorRepliesFaultWithTheirKind) {
    // The transport status is 200, so the fault has to come from the body, and the 503 checked
    // below is the body's HttpStatusCode.
    http.AlwaysAnswer(200, R"({"Status":"Error","HubErrorCode":42,"LeaderboardErrorCode":"FeatureDisabled",)"
                           R"("HttpStatusCode":503,"ErrorMessage":"off"})");
    auto refused = Finish(LeaderboardClient::GetLeaderboardAsync({"corvanta_singleplayer", false}));
    try {
        refused.Result();
        ADD_FAILURE();
    } catch (const LeaderboardException& error) {
        EXPECT_EQ(error.LeaderboardErrorCode(), LeaderboardErrorCode::FeatureDisabled);
        EXPECT_EQ(error.HttpStatusCode(), 503);
    }

    // A reply without Status also faults, and as it brought no error code, the exception carries
    // OK.
    http.AlwaysAnswer(200, R"({"Items":[]})");
    auto noStatus = Finish(LeaderboardClient::GetLeaderboardAsync({"corvanta_singleplayer", false}));
    try {
        noStatus.Result();
        ADD_FAILURE();
    } catch (const VLW::Hub::HubErrorException& error) {
        EXPECT_EQ(error.HubError.HubErrorCode, VLW::Hub::HubErrorType::OK);
    }

    http.AlwaysAnswer(500, R"({"Status":"OK"})");
    EXPECT_THROW(Finish(LeaderboardClient::GetLeaderboardStatusOverviewAsync()).Result(),
                 HttpRequestException);
}

TEST_F(LeaderboardClientTest, TheDevelopmentServiceWaitsLongerForCallsStartedAfterTheSwitch) {
    http.NeverAnswer();
    const auto live = LeaderboardClient::GetLeaderboardStatusOverviewAsync();
    LeaderboardClient::InitWithDevEnvironment(hub);
    const auto dev = LeaderboardClient::GetLeaderboardStatusOverviewAsync();
    // After 6 seconds live has ended and dev is still waiting; after 21 dev has ended too. The
    // switch does not lengthen the wait of a call already under way.
    RunSeconds(6);
    EXPECT_TRUE(live.IsDone());
    EXPECT_FALSE(dev.IsDone());
    RunSeconds(15);
    EXPECT_TRUE(dev.IsDone());
}

// An outage must never fault what the screens and the lobby wait for.
TEST_F(LeaderboardClientTest, ManagerReadsGiveNeutralAnswersWhenTheServiceFails) {
    LeaderboardManager manager;
    for (const auto& fail : std::vector<std::function<void()>>{
             [&] { http.Respond = [](const HttpRequest&) { return FakeHttpClient::Unreachable(); }; },
             [&] { http.AlwaysAnswer(503); },
             [&] {
                 http.AlwaysAnswer(
                     200, R"({"Status":"Error","HubErrorCode":42,"LeaderboardErrorCode":"UserNotFound"})");
             },
         }) {
        fail();
        const auto row =
            Finish(manager.GetPlayerCurrentRankingData(Category::Multiplayer, "ann", std::nullopt));
        ASSERT_TRUE(row.IsSucceeded());
        // The player row is a placeholder that can be read directly, while the list and the
        // overview succeed with null, which a caller has to check for.
        EXPECT_EQ(row.Result()->Position, -1);
        EXPECT_EQ(row.Result()->Ranking, "Bronze");
        const auto rows = Finish(manager.GetLeaderboardPositions(Category::SinglePlayer, 0, 10));
        ASSERT_TRUE(rows.IsSucceeded());
        EXPECT_EQ(rows.Result(), nullptr);
        const auto overview = Finish(manager.GetLeaderboardOverviewData(Category::SinglePlayerHoF));
        ASSERT_TRUE(overview.IsSucceeded());
        EXPECT_EQ(overview.Result(), nullptr);
    }
    // The last request is the SinglePlayerHoF overview: the category is split into a board id and
    // a HallOfFame flag.
    EXPECT_EQ(LastBody().at("HallOfFame").as_bool(), true);
    EXPECT_EQ(LastBody().at("LeaderboardId").as_string(), "corvanta_singleplayer");
}

TEST(LeaderboardRanks, ARankStartsAtItsThreshold) {
    const std::vector<LeaderboardRank> ranks{{"Bronze", 0}, {"Silver", 10}, {"Gold", 25}};
    struct Case {
        std::string Rank;
        int Score;
        std::string Next;
        float Fraction;
        bool IsTop;
    };
    // Silver runs from 10 to Gold's 25, so 16 gives (16 - 10) / (25 - 10) = 0.4. A score of 5 lies
    // below Silver and gives 0, not a negative fraction. Gold has no rank after it, so it is its
    // own Next.
    for (const Case& c : std::vector<Case>{{"Silver", 16, "Gold", 0.4f, false},
                                           {"Silver", 10, "Gold", 0.0f, false},
                                           {"Silver", 5, "Gold", 0.0f, false},
                                           {"Gold", 40, "Gold", 0.0f, true}}) {
        const auto progress = LeaderboardManager::GetPercentageOnCurrentRank(c.Rank, c.Score, ranks);
        EXPECT_EQ(progress.Next.Name, c.Next) << c.Rank << c.Score;
        EXPECT_FLOAT_EQ(progress.Fraction, c.Fraction) << c.Rank << c.Score;
        EXPECT_EQ(progress.IsTopRank, c.IsTop) << c.Rank << c.Score;
    }
    // With no ranks to look up, the answer is the top rank with no progress.
    const auto noRanks = LeaderboardManager::GetPercentageOnCurrentRank("Silver", 16, {});
    EXPECT_TRUE(noRanks.IsTopRank);
    EXPECT_FLOAT_EQ(noRanks.Fraction, 0.0f);
}

} // namespace
} // namespace Corvanta
