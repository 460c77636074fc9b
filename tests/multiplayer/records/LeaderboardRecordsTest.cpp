/*
 * Checks leaderboard records against literal JSON, reading replies from it and writing requests to
 * it. The writes are compared as whole strings, so member order, the form of each enum and which
 * members are left out are all part of what is tested.
 */
#include "multiplayer/records/leaderboards/LeaderboardRecords.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

using namespace Lumora::Cloud::Shared::Application::VellowayLeaderboards;
namespace Request = VLW::Leaderboard::Client::Request;

TEST(LeaderboardRecords, RepliesKeepTheirDefaultsAndCodesTravelByNameWhileModesTravelAsNumbers) {
    EXPECT_TRUE(Json::Read<LeaderboardResponse>(R"({"Status":"OK"})").Items.empty());
    // The unknown member Extra is ignored and does not fail the read.
    EXPECT_TRUE(Json::Read<LeaderboardGameInfoResponse>(R"({"Status":"OK","Extra":1})").GameInfo.empty());
    const auto overview = Json::Read<LeaderboardOverviewResponse>(R"({"Status":"OK","CurrentSeason":4})");
    EXPECT_FALSE(overview.Rankings.has_value());
    EXPECT_EQ(overview.CurrentSeason, 4);

    const auto error = Json::Read<LeaderboardErrorResponse>(
        R"({"Status":"Error","HubErrorCode":42,"HttpStatusCode":409,"LeaderboardErrorCode":"SeasonEnded"})");
    EXPECT_EQ(error.LeaderboardErrorCode, LeaderboardErrorCode::SeasonEnded);
    EXPECT_EQ(error.HttpStatusCode, 409);
    EXPECT_EQ(Json::Write(LeaderboardException::FeatureDisabled().ToResponse(), kWire),
              R"({"Status":"Error","HubErrorCode":42,"ErrorMessage":"LEADERBOARD_FEATURE_DISABLED",)"
              R"("HttpStatusCode":503,"LeaderboardErrorCode":"FeatureDisabled"})");

    // The closing nullopt leaves no member in the output. OnlineMultiplayer is written as 6 and
    // Medium as 4, while ClientGame further down is written by name, so renumbering either of
    // those enums changes the wire format.
    const Request::PlayerSubmitsScoreToQvtArgs args{
        "g", CorvantaGameMode::OnlineMultiplayer, {{{"a", 120}, CorvantaBotRanking::Medium}}, std::nullopt};
    EXPECT_EQ(Json::Write(args, kWire),
              R"({"GameId":"g","GameMode":6,"Scores":[{"VellowayId":"a","Score":120,"BotRanking":4}]})");
    EXPECT_EQ(
        Json::Write(Request::PlayerRequestsLeaderboardStatisticsArgs{VellowayHubGame::Corvanta, "a"}, kWire),
        R"({"ClientGame":"Corvanta","VellowayId":"a"})");
}

} // namespace
} // namespace Corvanta
