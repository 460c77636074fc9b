#include "endgame/achievements/Achievements.h"

#include "endgame/AchievementManager.h"
#include "endgame/achievements/AchievementUtility.h"
#include "endgame/achievements/MapAchievements.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/scoring/EndGamePoints.h"
#include "rules/scoring/ScoreCalculator.h"
#include "support/rules/SmallGame.h"

namespace Corvanta {
namespace {

using namespace testing;
using enum PlayerIdType;
using Source = EndGamePoints::PointsSource;

/// A platform that keeps what it is told, over the packaged achievement and statistic rows.
class RecordingPlatform : public VLW::Achievements::Achievements {
public:
    std::vector<std::string> Gained, Milestones;

protected:
    void OnGainAchievement(const std::string& id) override {
        Gained.push_back(id);
        Achievements::OnGainAchievement(id);
    }
    void NotifyAchievementStatProgress(const std::string& id, int progress, int) override {
        Milestones.push_back(fmt::format("{0} {1}", id, progress));
    }
};

/// A finished game of `seats` humans on the small board under `map`'s rules, which `Player1` wins by a point
/// unless a case says otherwise.
class Achievements : public Test {
protected:
    void SetUp() override {
        const DataProvider provider = PackagedProvider();
        VLW::Achievements::Achievements::Init(provider.GetAchievements(), provider.GetAchievementStats(),
                                              {Platform});
    }
    void TearDown() override { VLW::Achievements::Achievements::Init({}, {}, {}); }

    static std::unique_ptr<SmallGame> Finished(const std::string& map, int seats = 2) {
        auto game = std::make_unique<SmallGame>(map, seats);
        game->State.LobbyData->LobbyRoomData.MapName = map;
        ScoreCalculator::CalculateFinalScores(game->State);
        game->State.FinalScores.at(Player1).BasePoints = 1;
        return game;
    }
    static PlayerPointsTally& Tally(SmallGame& game, PlayerIdType seat = Player1) {
        return game.State.FinalScores.at(seat);
    }
    static void Line(SmallGame& game, Source source, int change, PlayerIdType seat = Player1) {
        Tally(game, seat).Add(EndGamePoints(source, change));
    }
    static void Computers(SmallGame& game, std::initializer_list<std::pair<PlayerType, AIPlayerType>> kinds) {
        auto user = game.State.LobbyData->UserData.begin();
        for (const auto& [type, level] : kinds) {
            ++user; // the first seat is the person who plays
            user->second.PlayerType = type;
            user->second.AIPlayerType = level;
        }
    }

    std::vector<std::string> Evaluate(SmallGame& game) {
        Platform->Gained.clear();
        AchievementManager().CheckForGameFinishedAchievementsAndStats(game.State, Player1);
        return Platform->Gained;
    }

    std::shared_ptr<RecordingPlatform> Platform = std::make_shared<RecordingPlatform>();
};

TEST_F(Achievements, EveryGameCountsOnceAndTheTenthEarnsItsMilestoneAchievement) {
    const auto game = Finished("Kettrim");
    EXPECT_THAT(Evaluate(*game), testing::Contains("ACH_GAME_PLAYED"));
    for (int played = 2; played <= 10; ++played)
        Evaluate(*game);
    EXPECT_THAT(Platform->Gained, testing::Contains("ACH_GAMES_PLAYED_10"));
    EXPECT_THAT(Platform->Milestones, testing::Contains("ACH_GAMES_PLAYED_10 5"));
}

// Each rule holds on a game made for it, and not on the same game one step short.
TEST_F(Achievements, EachRuleHoldsOnItsGameAndFailsOneStepShort) {
    struct Case {
        const char* Achievement;
        const char* Map;
        int Seats;
        std::function<void(SmallGame&, bool isShort)> Make;
    };
    const Case cases[] = {
        {"ACH_KXQ_45_ROUTE", "Kettrim", 2,
         [](SmallGame& game, bool isShort) {
             Line(game, Source::LongestRouteTicket, 10);
             Tally(game).LongestRouteLength = isShort ? 44 : 45;
         }},
        {"ACH_DUNMARROW_MANDALA_MASTER", "Dunmarrow", 2,
         [](SmallGame& game, bool isShort) {
             Line(game, Source::MandalaBonus, 30);
             Line(game, Source::MandalaBonus, isShort ? 9 : 10);
         }},
        {"ACH_GRISVALD_ALL_FOR_ONE", "Grisvald", 3,
         [](SmallGame& game, bool isShort) {
             game.State.Player(Player1).CompletedDestinationCardIds.assign(10, "AE");
             game.State.Player(Player2).CompletedDestinationCardIds.assign(2, "AE");
             game.State.Player(Player3).CompletedDestinationCardIds.assign(isShort ? 3 : 2, "AE");
         }},
        {"ACH_WIN_NORMAL", "Kettrim", 5,
         [](SmallGame& game, bool isShort) {
             using enum AIPlayerType;
             const PlayerType last = isShort ? PlayerType::DisguisedAI : PlayerType::AI;
             Computers(game, {{PlayerType::AI, Medium},
                              {PlayerType::AI, Medium},
                              {PlayerType::AI, Medium},
                              {last, Medium}});
         }},
        {"ACH_TICKET_POINTS_10", "Kettrim", 2,
         [](SmallGame& game, bool isShort) {
             game.Player().CompletedDestinationCardIds = {"AN"};
             if (isShort)
                 game.Player().CompletedDestinationCardIds.push_back("AE"); // worth 8
         }},
        {"ACH_KXQ_CONSECUTIVE_TICKETS", "Kettrim", 2,
         [](SmallGame& game, bool isShort) {
             for (const int turn : {4, 5, isShort ? 7 : 6})
                 game.State.AddGameHistoryEvent(
                     CompletedDestinationTicketGameHistory(game.State, Route{"a_e"}, {"AE"}, turn));
         }},
        {"ACH_KXQ_STARTING_TICKETS", "Kettrim", 2,
         [](SmallGame& game, bool isShort) {
             // Every ticket kept at the start is completed, or all but one.
             const auto& start = dynamic_cast<const ChooseInitialDestinationCardsGameHistory&>(
                 *game.State.GetGameHistoryForPlayer(Player1).front());
             game.Player().CompletedDestinationCardIds = start.CardsChosen;
             if (isShort)
                 game.Player().CompletedDestinationCardIds.pop_back();
         }},
        {"ACH_ROOKHALLOW_SCORE_60", "Rookhallow", 2,
         [](SmallGame& game, bool isShort) { Tally(game).BasePoints = isShort ? 59 : 60; }},
        {"ACH_BZQ_2_PLAYER_STATIONS", "Brennor", 3,
         [](SmallGame& game, bool isShort) {
             game.Own(Player1, {"a_b"});
             Tally(game, Player2).StationScoreData.StationRouteAssignments = {Route{"a_b"}};
             if (!isShort)
                 Tally(game, Player3).StationScoreData.StationRouteAssignments = {Route{"a_b"}};
         }},
        {"ACH_NO_LOCOMOTIVES", "Kettrim", 2,
         [](SmallGame& game, bool isShort) {
             game.State.ClaimedRoute = Route{"a_b"};
             game.State.PlayedClaimCards = {TrainColourType::Red};
             game.State.AddGameHistoryEvent(ClaimRouteGameHistory(game.State));
             game.State.ClaimedRoute = Route{"g_i"};
             game.State.PlayedClaimCards = {TrainColourType::Rainbow};
             auto claim = ClaimTunnelGameHistory(game.State);
             claim.IsSuccessfullyClaimed = isShort; // a tunnel given up costs nothing that counts
             game.State.AddGameHistoryEvent(claim);
         }},
        {"ACH_FROM_LAST_TO_FIRST", "Kettrim", 3,
         [](SmallGame& game, bool isShort) {
             game.State.Player(Player2).Score = 5;
             game.State.Player(Player3).Score = isShort ? -1 : 0;
         }},
    };
    for (const Case& rule : cases)
        for (const bool isShort : {false, true}) {
            const auto game = Finished(rule.Map, rule.Seats);
            rule.Make(*game, isShort);
            const auto gained = Evaluate(*game);
            EXPECT_EQ(Corvanta::Contains(gained, std::string(rule.Achievement)), !isShort)
                << rule.Achievement << (isShort ? " one step short" : "") << ": "
                << testing::PrintToString(gained);
        }
}

TEST_F(Achievements, SeatsThatTieShareTheWinUnlessTheTiebreakerParts) {
    const auto game = Finished("Kettrim", 3);
    Tally(*game, Player2).BasePoints = 1;
    EXPECT_TRUE(AchievementUtility::IsWinner(game->State, Player1));
    EXPECT_TRUE(AchievementUtility::IsWinner(game->State, Player2));
    EXPECT_FALSE(AchievementUtility::IsWinner(game->State, Player3));

    game->State.ExtraGameRules.SetRule(ExtraGameRuleType::Tiebreaker);
    Line(*game, Source::CompletedTickets, 0, Player2);
    EXPECT_FALSE(AchievementUtility::IsWinner(game->State, Player1));
    EXPECT_TRUE(AchievementUtility::IsWinner(game->State, Player2));
}

TEST_F(Achievements, TicketsCountOnlyWhenSomeWereCompletedAndOnlyTheLocalSeatIsEvaluated) {
    const auto game = Finished("Kettrim");
    EXPECT_THAT(Evaluate(*game), Not(testing::Contains("ACH_25_TICKETS")));
    game->Player().CompletedDestinationCardIds.assign(25, "AE");
    EXPECT_THAT(Evaluate(*game), testing::Contains("ACH_25_TICKETS"));
    // A lost game still earns the rules that need no win.
    Tally(*game).BasePoints = 0;
    Tally(*game, Player2).BasePoints = 5;
    Line(*game, Source::LongestRouteTicket, 10);
    Tally(*game).LongestRouteLength = 50;
    EXPECT_THAT(Evaluate(*game),
                AllOf(testing::Contains("ACH_KXQ_45_ROUTE"), Not(testing::Contains("ACH_KXQ_BULLET"))));
}

// A city whose name has a space is a node without it, and is still found.
TEST_F(Achievements, ACityWithASpaceInItsNameIsFoundInTheNetwork) {
    SmallGame game;
    game.Own(Player1, {"a_b", "b_norlandwest"});
    const QVTGraph graph = DestinationTicketUtilities::BuildPlayerRouteGraph(game.State, Player1);
    const std::vector<CityCountry> norland = {{"Norland West", "Norland"}};
    const std::unordered_set<std::string> nodes(graph.GetAllNodes().begin(), graph.GetAllNodes().end());
    EXPECT_TRUE(AchievementUtility::HaveAnyCityConnection(norland, graph, "a", nodes, Player1));
    EXPECT_FALSE(
        AchievementUtility::HaveAnyCityConnection({{"Suland", "Suland"}}, graph, "a", nodes, Player1));
}

// The content holds a row for every achievement and statistic the rules report, and no other.
TEST_F(Achievements, TheContentHasARowForEveryIdTheRulesReport) {
    const DataProvider provider = PackagedProvider();
    std::vector<std::string> rows, stats;
    for (const auto& row : provider.GetAchievements())
        rows.push_back(row.Id);
    for (const auto& row : provider.GetAchievementStats())
        stats.push_back(row.Id);
    EXPECT_THAT(rows, UnorderedElementsAreArray(kAchievementNames));
    std::vector<std::string> statNames;
    for (int stat = 0; stat < int(EAchievementStat::Count); ++stat)
        statNames.push_back(ToString(EAchievementStat(stat)));
    EXPECT_THAT(stats, UnorderedElementsAreArray(statNames));
}

TEST(AchievementReports, EachMilestoneIsReportedOnceAndTheAchievementIsGainedAtItsMaximum) {
    struct Handler : VLW::Achievements::Achievements {
        void NotifyAchievementStatProgress(const std::string&, int progress, int) override {
            Milestones.push_back(progress);
        }
        bool IsGained() const { return m_Achievements.at(0).Achieved; }
        std::vector<int> Milestones;
    };
    const auto handler = std::make_shared<Handler>();
    VLW::Achievements::Achievements::Init(
        {{.Id = "Builder", .StatId = "Routes", .MaxValue = 20, .MilestoneStep = 5}}, {{"Routes"}}, {handler});
    for (const int increment : {3, 3, 3, 12}) {
        EXPECT_FALSE(handler->IsGained());
        VLW::Achievements::Achievements::IncrementAchievementStatProgress("Routes", increment);
    }
    EXPECT_THAT(handler->Milestones, ElementsAre(6, 21));
    EXPECT_TRUE(handler->IsGained());
}

} // namespace
} // namespace Corvanta
