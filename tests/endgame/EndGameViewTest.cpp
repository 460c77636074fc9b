#include "endgame/EndGameView.h"

#include "endgame/CityPositionData.h"
#include "endgame/GameOverViewState.h"
#include "endgame/VictoryScreenView.h"
#include "engine/automation/Targets.h"
#include "hud/HudView.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "rules/state/LocalPlayerManager.h"
#include "support/game/BoardTest.h"

namespace Corvanta {
namespace {

using enum PlayerIdType;
using Source = EndGamePoints::PointsSource;

struct Seat {
    PlayerIdType Id;
    int Points, CompletedTickets, LongestRoute;
};

struct RankingCase {
    const char* Name;
    std::vector<Seat> Seats;
    bool Tiebreaker;
    std::vector<int> Places; ///< Seat by seat.
    std::vector<PlayerIdType> Order;
};

class Ranking : public testing::TestWithParam<RankingCase> {};

TEST_P(Ranking, GivesPlacesAndOrderFromPointsThenTheTiebreaker) {
    EndGameView::Tallies tallies;
    EndGameView::Scores scores;
    for (const Seat& seat : GetParam().Seats) {
        PlayerPointsTally tally(seat.Id, seat.Points, seat.LongestRoute);
        for (int ticket = 0; ticket < seat.CompletedTickets; ++ticket)
            tally.Add(EndGamePoints(Source::CompletedTickets, 0));
        tally.Add(EndGamePoints(Source::UncompletedTickets, 0));
        tallies.Add(seat.Id, tally);
        scores[seat.Id] = seat.Points;
    }
    std::vector<int> places;
    for (const Seat& seat : GetParam().Seats)
        places.push_back(EndGameView::GetPlayerPlace(seat.Id, scores, tallies, GetParam().Tiebreaker));
    EXPECT_EQ(places, GetParam().Places);
    EXPECT_EQ(EndGameView::GetPlayerOrder(scores, tallies, GetParam().Tiebreaker), GetParam().Order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Ranking,
    testing::Values(RankingCase{"LevelPlayersShareAPlace",
                                {{Player1, 50, 1, 9}, {Player2, 50, 3, 4}, {Player3, 30, 5, 20}},
                                false,
                                {1, 1, 3},
                                {Player1, Player2, Player3}},
                    RankingCase{"TheTiebreakerGoesToMoreTickets",
                                {{Player1, 50, 1, 9}, {Player2, 50, 3, 4}, {Player3, 30, 5, 20}},
                                true,
                                {2, 1, 3},
                                {Player2, Player1, Player3}},
                    RankingCase{"ThenToTheLongerTrail",
                                {{Player1, 50, 2, 4}, {Player2, 50, 2, 9}, {Player3, 70, 0, 0}},
                                true,
                                {3, 2, 1},
                                {Player3, Player2, Player1}},
                    RankingCase{
                        "LevelOnAllThreeKeepsTheSharedPlaceInSeatOrder",
                        {{Player4, 40, 2, 6}, {Player2, 40, 2, 6}, {Player5, 40, 2, 6}, {Player1, 10, 0, 0}},
                        true,
                        {1, 1, 1, 4},
                        {Player2, Player4, Player5, Player1}},
                    RankingCase{"MorePointsBeatMoreTickets",
                                {{Player1, 31, 0, 0}, {Player2, 30, 8, 40}},
                                true,
                                {1, 2},
                                {Player1, Player2}}),
    [](const auto& info) { return std::string(info.param.Name); });

class EndGameReveal : public BoardTest {
protected:
    void SetUp() override { OpenBoard("Brennor", Stage::End); }

    EndGameView& View() { return Get<EndGameView>(); }
    BindingManager& Strip(PlayerIdType seat) {
        return View().UI().GetCollectionBinding("PlayerStripCollection").GetChild(ToString(seat));
    }
    std::string TextOf(BindingManager& ui, std::string_view id) {
        return ui.GetObject(id).GetComponent<Text>()->Value();
    }
};

TEST_F(EndGameReveal, SkippingShowsTheFinalScoresAndPlacesAtOnceAndStillWaitsBeforeClosing) {
    bool finished = false;
    View().ShowEndGameView(State().FinalScores, [&] { finished = true; }, {});
    ASSERT_TRUE(StepUntil([&] { return View().IsShowing(); }, 60));
    StepSeconds(1.5);
    View().OnSkipButton();
    Step(10);

    EndGameView::Scores totals;
    for (const auto& [seat, tally] : State().FinalScores)
        totals[seat] = tally.GetPointTotal();
    const bool tiebreaker = State().IsRuleEnabled(ExtraGameRuleType::Tiebreaker);
    for (const auto& [seat, total] : totals) {
        EXPECT_EQ(TextOf(Strip(seat), "PlayerScoreText"), std::to_string(total)) << ToString(seat);
        EXPECT_EQ(TextOf(Strip(seat), "PlaceText"),
                  std::to_string(EndGameView::GetPlayerPlace(seat, totals, State().FinalScores, tiebreaker)))
            << ToString(seat);
    }
    // The strips lie in their final slots, the winner's on top; the world's y grows upwards.
    const auto order = EndGameView::GetPlayerOrder(totals, State().FinalScores, tiebreaker);
    for (size_t index = 1; index < order.size(); ++index)
        EXPECT_LT(Strip(order[index]).Object().WorldPosition().y,
                  Strip(order[index - 1]).Object().WorldPosition().y);

    StepSeconds(7);
    EXPECT_FALSE(finished);
    StepSeconds(1.5);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(View().IsShowing());
}

TEST_F(EndGameReveal, TheBarsEndAtEachCategorysPointsAndTheVictoryScreenReadsThemFromTheGameState) {
    bool finished = false;
    View().ShowEndGameView(State().FinalScores, [&] { finished = true; }, {});
    ASSERT_TRUE(StepUntil([&] { return finished; }, 600));

    for (const auto& [seat, tally] : State().FinalScores) {
        int tickets = 0, bonuses = 0, carriages = tally.BasePoints;
        for (const auto& line : tally.Points) {
            int& bar = line->IsDestination() ? tickets : bonuses;
            bar += line->Change;
            if (bar < 0 && line->IsDestination()) {
                carriages = std::max(0, carriages + bar);
                bar = 0;
            }
            bar = std::max(0, bar);
        }
        EXPECT_EQ(tally.GetScoreForCategory(ScoreBarCategory::Tickets), tickets) << ToString(seat);
        EXPECT_EQ(tally.GetScoreForCategory(ScoreBarCategory::Bonuses), bonuses) << ToString(seat);
        EXPECT_EQ(tally.GetScoreForCategory(ScoreBarCategory::Carriages), carriages) << ToString(seat);
    }
}

struct TieCase {
    const char* Name;
    bool Tiebreaker;
    std::string Places; ///< Of Player1 and Player2 once every line is counted.
};

class RevealedTie : public EndGameReveal, public testing::WithParamInterface<TieCase> {};

// Player2 draws level with its last line without passing Player1, so no strip moves.
TEST_P(RevealedTie, RefreshesThePlacesThatATieChanges) {
    State().ExtraGameRules = {};
    if (GetParam().Tiebreaker)
        State().ExtraGameRules.SetRule(ExtraGameRuleType::Tiebreaker);
    EndGameView::Tallies tallies;
    for (const PlayerIdType seat : State().PlayerTurnOrder)
        tallies.Add(seat, PlayerPointsTally(seat,
                                            seat == Player1   ? 50
                                            : seat == Player2 ? 40
                                                              : 10 - int(seat),
                                            0));
    tallies.at(Player2).Add(EndGamePoints(Source::CompletedTickets, 10));
    View().ShowEndGameView(tallies, {}, {});
    // The skip button shows while the lines are counted.
    const auto counting = [&] { return View().UI().GetObject("SkipButton").IsActive(); };
    ASSERT_TRUE(StepUntil(counting, 60));
    ASSERT_TRUE(StepUntil([&] { return !counting(); }, 120));

    EXPECT_EQ(TextOf(Strip(Player1), "PlaceText") + TextOf(Strip(Player2), "PlaceText"), GetParam().Places);
    EXPECT_EQ(TextOf(Strip(Player2), "PlayerScoreText"), "50");
}

INSTANTIATE_TEST_SUITE_P(Cases, RevealedTie,
                         testing::Values(TieCase{"LevelPlayersShareThePlace", false, "11"},
                                         TieCase{"TheTiebreakerSeparatesThem", true, "21"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EndGameReveal, ATapHurriesTheRestOfOnePlayersLinesOnly) {
    State().ExtraGameRules = {};
    EndGameView::Tallies tallies;
    for (const PlayerIdType seat : State().PlayerTurnOrder) {
        tallies.Add(seat, PlayerPointsTally(seat, 60 - 10 * int(seat), 0));
        for (int line = 0; line < 3; ++line)
            tallies.at(seat).Add(EndGamePointsPiece(Source::Stations, 10, 3));
    }
    View().ShowEndGameView(tallies, {}, {});
    ASSERT_TRUE(StepUntil([&] { return View().UI().GetObject("SkipButton").IsActive(); }, 60));
    // A desktop's pointer clicks; only a phone is tapped.
    EXPECT_THAT(VisibleTexts(), testing::Contains("Click anywhere to hurry"));
    ASSERT_TRUE(StepUntil([&] { return TextOf(Strip(Player1), "PlayerScoreText") != "50"; }, 60));
    Click(OnScreen(Vector3(0)));
    Step(5);
    EXPECT_EQ(TextOf(Strip(Player1), "PlayerScoreText"), "80");
    EXPECT_EQ(TextOf(Strip(Player2), "PlayerScoreText"), "40");
    StepSeconds(0.5);
    EXPECT_EQ(TextOf(Strip(Player2), "PlayerScoreText"), "40")
        << "The next player's lines are counted as usual";
    ASSERT_TRUE(StepUntil([&] { return TextOf(Strip(Player2), "PlayerScoreText") == "70"; }, 10));
}

class VictoryScreen : public EndGameReveal {
protected:
    VictoryScreenView& Screen() { return Get<VictoryScreenView>(); }
    BindingManager& Layout() {
        return *Screen().UI().GetObject("RegularLayout").GetComponent<BindingManager>();
    }
    BindingManager& Row(PlayerIdType seat) {
        return Layout().GetCollectionBinding("PlayerStripCollection").GetChild(ToString(seat));
    }
    void Open() {
        Screen().ShowVictoryScreen(State().FinalScores, {}, Get<GameOverViewState>());
        Step(3);
    }
    EndGameView::Scores Totals() {
        EndGameView::Scores totals;
        for (const auto& [seat, tally] : State().FinalScores)
            totals[seat] = tally.GetPointTotal();
        return totals;
    }
};

TEST_F(VictoryScreen, ListsThePlayersInFinalOrderWithTheWinnerAndOnlyTheWaysOnThatWork) {
    Open();
    const bool tiebreaker = State().IsRuleEnabled(ExtraGameRuleType::Tiebreaker);
    const auto totals = Totals();
    const auto order = EndGameView::GetPlayerOrder(totals, State().FinalScores, tiebreaker);
    EXPECT_EQ(Screen().PlayerOrder(), order);
    EXPECT_EQ(Screen().LocalPlayerPlace(),
              EndGameView::GetPlayerPlace(Player1, totals, State().FinalScores, tiebreaker));
    for (int index = 0; index < Count(order); ++index) {
        BindingManager& row = Row(order[index]);
        EXPECT_EQ(TextOf(row, "PlayerScoreText"), std::to_string(totals.at(order[index])));
        EXPECT_EQ(TextOf(row, "PlaceText"), std::to_string(EndGameView::GetPlayerPlace(
                                                order[index], totals, State().FinalScores, tiebreaker)));
        EXPECT_EQ(row.Object().SiblingIndex(), index);
        // Nobody's strip is marked as the device's own in a game that is handed round.
        EXPECT_FALSE(row.GetObject("BackgroundPlayer").IsActive());
    }
    EXPECT_EQ(TextOf(Layout(), "PlayerName"), UserInSeat(State(), order.front()).DisplayName);
    EXPECT_EQ(TextOf(Layout(), "WinnerTitle"), Localisation::Translate("End Game/Text/Winner"));
    EXPECT_TRUE(Layout().GetObject("WinnerPortrait").IsActiveInHierarchy());
    EXPECT_FALSE(Layout().GetObject("SharedWinner1").IsActiveInHierarchy());
    EXPECT_TRUE(Layout().GetObject("MenuButton").IsActiveInHierarchy());
    EXPECT_TRUE(Layout().GetObject("MapButton").IsActiveInHierarchy());
    for (const char* hidden : {"RematchButton", "ContinueToRankingButton", "EndScreenLeaderboardOfflineText"})
        EXPECT_FALSE(Layout().GetObject(hidden).IsActiveInHierarchy()) << hidden;

    int menus = 0;
    Screen().OnMainMenuPressed.Add(nullptr, [&] { ++menus; });
    Screen().OnMapButton();
    EXPECT_FALSE(Layout().GetObject("Panel").IsActive());
    EXPECT_TRUE(Layout().GetObject("MapBackButton").IsActive());
    // The ticket drawer's gamepad links reach the back button through the screen.
    EXPECT_EQ(Screen().GetMapBackButton(), Layout().GetObject("MapBackButton"));
    Screen().OnMapBackButton();
    EXPECT_TRUE(Layout().GetObject("Panel").IsActive());
    Screen().OnMenuButton();
    EXPECT_EQ(menus, 1);
}

// Once the count is done, every panel on the board shows the total that the results show, not the score the
// board had before the count.
TEST_F(VictoryScreen, SeeingTheBoardShowsEveryPanelWithItsFinalTotal) {
    const auto totals = Totals();
    ASSERT_TRUE(std::ranges::any_of(totals, [&](const auto& total) {
        return total.second != State().Player(total.first).Score;
    })) << "the count changes no score";
    View().ShowEndGameView(State().FinalScores, {}, {});
    ASSERT_TRUE(StepUntil([&] { return View().IsShowing(); }, 60));
    View().OnSkipButton();
    ASSERT_TRUE(StepUntil([&] { return !View().IsShowing(); }, 30));
    Open();
    User.Press("MapButton");
    Step(30);
    // A game handed round ends with a panel for everyone in the list, the device's corner put away.
    ASSERT_TRUE(State().LobbyData->IsPassAndPlay());
    for (const auto& [seat, total] : totals)
        EXPECT_EQ(TextOf(Get<HudView>().GetBindingManager(seat, false), "PointsText"), std::to_string(total))
            << ToString(seat);
}

TEST_F(VictoryScreen, PlayersLevelInFirstPlaceAreAllNamedAsWinners) {
    State().ExtraGameRules = {};
    EndGameView::Tallies tallies;
    for (const PlayerIdType seat : State().PlayerTurnOrder)
        tallies.Add(seat, PlayerPointsTally(seat, seat == Player1 || seat == Player3 ? 80 : 20, 0));
    State().FinalScores = tallies;
    Open();
    EXPECT_EQ(TextOf(Layout(), "PlayerName"),
              UserInSeat(State(), Player1).DisplayName + " & " + UserInSeat(State(), Player3).DisplayName);
    EXPECT_EQ(TextOf(Layout(), "WinnerTitle"), Localisation::Translate("End Game/Text/Winners"));
    // Each winner's own portrait, in their own colour, and not one portrait for both.
    EXPECT_FALSE(Layout().GetObject("WinnerPortrait").IsActiveInHierarchy());
    const std::pair<const char*, PlayerIdType> faces[] = {{"SharedWinner1", Player1},
                                                          {"SharedWinner2", Player3}};
    for (const auto& [face, seat] : faces) {
        EXPECT_TRUE(Layout().GetObject(face).IsActiveInHierarchy()) << face;
        EXPECT_FALSE(Layout().GetObject(std::string(face) + "Image").Children().empty()) << face;
    }
    EXPECT_FALSE(Layout().GetObject("SharedWinner3").IsActiveInHierarchy());
}

TEST_F(VictoryScreen, ASpectatorHasNoPlace) {
    Get<LocalPlayerManager>().PlayerId = Spectator;
    Open();
    EXPECT_EQ(Screen().LocalPlayerPlace(), 0);
}

TEST_F(VictoryScreen, APhoneOfACompanionGameShowsOnlyItsOwnPlayer) {
    State().LobbyData->LobbyRoomData.GameMode = GameModeType::CompanionApp;
    Open();
    BindingManager& phone = *Screen().UI().GetObject("PhoneLayout").GetComponent<BindingManager>();
    const auto totals = Totals();
    EXPECT_TRUE(phone.GetObject("Panel").IsActive());
    EXPECT_FALSE(Layout().GetObject("Panel").IsActive());
    EXPECT_TRUE(Layout().GetCollectionBinding("PlayerStripCollection").GetAllChildIds().empty());
    EXPECT_EQ(TextOf(phone, "PlaceNumberText"), std::to_string(Screen().LocalPlayerPlace()));
    EXPECT_EQ(TextOf(phone, "PointsText"), std::to_string(totals.at(Player1)));
    EXPECT_EQ(phone.GetObject("TrophyImage").IsActive(), Screen().LocalPlayerPlace() == 1);
}

TEST(CityPositions, ComeFromTheBoardAndLieWithinIt) {
    const auto collection = CityPositionDataCollection::FromBoard("Brennor");
    ASSERT_FALSE(collection.CityPositionDatas.empty());
    for (const CityPositionData& city : collection.CityPositionDatas) {
        EXPECT_GE(city.RelativeBoardPosition.x, 0);
        EXPECT_LE(city.RelativeBoardPosition.x, 1);
        EXPECT_GE(city.RelativeBoardPosition.y, 0);
        EXPECT_LE(city.RelativeBoardPosition.y, 1);
    }
    EXPECT_EQ(collection.Find(collection.CityPositionDatas.back().CityID),
              &collection.CityPositionDatas.back());
    EXPECT_EQ(collection.Find("Nowhere"), nullptr);
}

} // namespace
} // namespace Corvanta
