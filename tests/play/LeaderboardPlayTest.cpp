#include "app/logging/LoggingManager.h"
#include "app/settings/SettingsManager.h"
#include "app/text/LocKeys.h"
#include "core/time/Clock.h"
#include "endgame/EndGameView.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardRankingScreenView.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "endgame/leaderboards/LeaderboardViewState.h"
#include "engine/automation/VirtualInput.h"
#include "engine/text/Localisation.h"
#include "engine/widgets/ScrollList.h"
#include "frontend/stack/FrontEndController.h"
#include "hub/core/values/Profiles.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "rules/content/DataProvider.h"
#include "rules/scoring/ScoreCalculator.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewManager.h"
#include "support/game/FakeHub.h"
#include "support/game/FakeInternetStatus.h"
#include "support/game/OnlineAppTest.h"
#include "support/game/ScriptedPlayer.h"
#include "ui/bindings/BindingManager.h"

#include <gmock/gmock.h>

#include <regex>

namespace Corvanta {
namespace {

/// Ranked play through the whole application, against the real leaderboard service.
class LeaderboardPlayTest : public OnlineAppTest {
protected:
    explicit LeaderboardPlayTest(Server::ServerSettings settings = {}) : OnlineAppTest(std::move(settings)) {}

    /// A single-player game against one computer, played to the victory screen, which offers the ranking
    /// when the game is ranked. `atTheLastRound` runs once, as the last round begins.
    void PlaySinglePlayerGame(bool isRanked = true, const std::function<void()>& atTheLastRound = {}) {
        Get<SettingsManager>().SetGameSpeed(GameAnimationSpeed::Fast);
        StartLocalGame(GameModeType::Singleplayer, 2, "Kettrim");
        ScriptedPlayer player(*this, User, 3);
        const int64_t start = Time::FrameCount();
        const auto isOver = [&] {
            return User.FindTarget("ContinueToRankingButton") || User.FindTarget("MenuButton");
        };
        bool isLastRound = false;
        while (Time::FrameCount() - start < 20 * 3600 && !isOver()) {
            if (atTheLastRound && !isLastRound && SceneNames().back() == "GameScene" &&
                Get<GameState>().FinalTurnPlayer != PlayerIdType::Uninitialised) {
                isLastRound = true;
                atTheLastRound();
            }
            if (!player.Act())
                Step(5);
        }
        if (atTheLastRound)
            ASSERT_TRUE(isLastRound) << "the game ended without a last round";
        ASSERT_TRUE(isOver()) << "at " << User.CurrentScreen();
        ASSERT_EQ(User.FindTarget("ContinueToRankingButton").has_value(), isRanked);
    }

    LeaderboardRankingScreenView& Ranking() { return Get<LeaderboardRankingScreenView>(); }

    [[nodiscard]] bool ReachesStage(LeaderboardRankingScreenView::RankingScreenStage stage) {
        return StepUntil([&] { return Ranking().CurrentStage() == stage; }, 20);
    }
};

TEST_F(LeaderboardPlayTest, ARankedGameEndsOnTheRankingScreenWithTheServicesStarsAndOffersTheRematch) {
    LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
    PlaySinglePlayerGame();
    Picture("ranks-victory");
    User.Press("ContinueToRankingButton");
    using Stage = LeaderboardRankingScreenView::RankingScreenStage;
    ASSERT_TRUE(StepUntil([&] { return Ranking().CurrentStage() == Stage::ViewProgress; }, 30));

    // The service places the seats by points, the tied sharing the better place, and a first game cannot
    // fall below no stars.
    const GameState& state = Get<GameState>();
    std::map<PlayerIdType, int> points;
    for (const auto& [seat, tally] : state.FinalScores)
        points[seat] = tally.GetPointTotal();
    const PlayerIdType me = Get<LocalPlayerManager>().PlayerId;
    const int place =
        1 + int(std::ranges::count_if(points, [&](const auto& entry) { return entry.second > points[me]; }));
    const int seats = int(points.size());
    const int expected = std::max(0, int(std::nearbyint(10.0 * (seats + 1 - 2 * place) / (seats - 1))));
    EXPECT_EQ(Ranking().Change().ScoreChange, expected);
    EXPECT_TRUE(Shows(fmt::format("+{0}", expected))) << "the stars of the game";
    Step(240);
    Picture("ranks-progress");

    // A developer replays the bar from 40 % of the rank to 70 %.
    const std::string rank = Ranking().Change().UpdatedRank;
    const auto ranksTask =
        Get<LeaderboardManager>().GetRankingList(LeaderboardManager::LeaderboardCategory::SinglePlayer);
    ASSERT_TRUE(StepUntil([&] { return ranksTask.IsDone(); }));
    const std::vector<LeaderboardRank> ranks = ranksTask.Result().value();
    const auto current = std::ranges::find(ranks, rank, &LeaderboardRank::Name);
    ASSERT_NE(current, ranks.end());
    ASSERT_NE(std::next(current), ranks.end()) << "a first game does not reach the top rank";
    const int span = std::next(current)->Threshold - current->Threshold;
    Ranking().ShowUITest(me, 0.4f, 0.3f, rank, false, false);
    ASSERT_TRUE(StepUntil([&] { return Ranking().CurrentStage() == Stage::ViewProgress; }, 30));
    EXPECT_EQ(Ranking().Change().StartingScore, current->Threshold + int(std::nearbyint(0.4 * span)));
    EXPECT_EQ(Ranking().Change().ScoreChange, int(std::nearbyint(0.3 * span)));
    EXPECT_EQ(Ranking().Change().UpdatedPosition, 99);
    Step(240);
    Picture("ranks-replay");

    // The statistics page later shows what this seat wore as the favourites.
    const LobbyUserData& seat = *state.LobbyData->GetPlayerData(me);
    const CosmeticData& cosmetics = Get<DataProvider>().m_CosmeticData;
    std::vector<std::string> favourites;
    for (const std::string& id : {seat.CharacterId, seat.CarriageId, seat.LocomotiveId})
        favourites.push_back(Localisation::Translate(cosmetics.GetCosmeticRawData(id)->LocalisationKey));
    favourites.push_back(
        Localisation::Translate(Get<DataProvider>()
                                    .m_PlayerColourData.GetPlayerColourRawDataRawData(seat.ColourId)
                                    ->LocalisationKey));

    // On to the neighbourhood; a game against the computer can always be played again.
    for (int press = 0; press < 3 && Ranking().CurrentStage() != Stage::Leaderboard; ++press) {
        User.Press("ContinueButton");
        Step(10);
        Picture(fmt::format("ranks-stage-{0}", press));
    }
    ASSERT_EQ(Ranking().CurrentStage(), Stage::Leaderboard);
    EXPECT_TRUE(User.FindTarget("RematchButton"));
    EXPECT_TRUE(Shows("ann"));
    Pictures("ranks-leaderboard-stage");

    User.Press("MainMenuButton");
    ASSERT_TRUE(Reaches("MainMenu"));
    // The rank panel says whose stars it counts and what its bar measures.
    ASSERT_TRUE(
        StepUntil([&] { return Shows(Localisation::Translate("Menus/Leaderboards/ToNextRank")); }, 10));
    // After a single-player game the panel and the boards open on the single-player board, where she has
    // her place, not on the online one where she has none.
    EXPECT_TRUE(Shows(Localisation::Translate("Menus/Leaderboards/SingleStars")))
        << "the board of the mode last played comes first";
    Pictures("ranks-main-menu");
    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(30);
    auto& board = Get<LeaderboardViewState>();
    EXPECT_EQ(board.CurrentCategory(), LeaderboardManager::LeaderboardCategory::SinglePlayer);
    User.Press("SingleModeTabButton");
    Step(30);
    EXPECT_EQ(board.CurrentCategory(), LeaderboardManager::LeaderboardCategory::SinglePlayer);
    EXPECT_TRUE(Shows("ann"));
    // Alone on the board, she is praised only for stars.
    EXPECT_EQ(Shows(Localisation::Translate("Leaderboards/Text/Congratulation")), expected > 0)
        << expected << " stars";
    Picture("ranks-board-single");
    User.Press("OnlineModeTabButton");
    Step(30);
    Pictures("ranks-board-online");
    User.Press("HallOfFameTabButton");
    Step(30);
    Picture("ranks-board-hof");
    User.Press("StatisticsTabButton");
    Step(60);
    Picture("ranks-board-statistics");
    EXPECT_TRUE(Shows("1")) << "one single-player game";
    // The time is told in hours and minutes, as a person says it, never as a fraction of an hour.
    const auto texts = VisibleTexts();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& text) {
        return std::regex_match(text, std::regex(R"((\d+ h )?\d+ min)"));
    })) << testing::PrintToString(texts);
    EXPECT_FALSE(std::ranges::any_of(
        texts, [](const std::string& text) { return std::regex_match(text, std::regex(R"(\d+\.\d\d)")); }));
    // The favourites lie further down the page.
    for (int turn = 0; turn < 20 && !Shows(favourites.front()); ++turn) {
        VirtualInput::Mouse(DeviceEvent::Stroke::Move, {960, 700});
        VirtualInput::Wheel({960, 700}, -3);
        VirtualInput::Deliver();
        Step(5);
    }
    Picture("ranks-board-statistics-favourites");
    for (const std::string& favourite : favourites)
        EXPECT_TRUE(Shows(favourite)) << favourite;
    EXPECT_TRUE(Shows(Localisation::Translate(Get<DataProvider>().m_Maps.GetDisplayLocKey("Kettrim"))));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// A lobby record may come in while the end of the game is being ranked, as when the other player is seen
// online again after a stall, and it takes the place of the game state's copy; the ranking must not go on
// reading the copy that went. Here one comes every frame of the end, from the moment the game is called over
// at its first turn as the developers' end button does. A read of the old copy shows at once in the
// sanitizer build; elsewhere it reads freed memory, which ended games without their ranking.
TEST_F(LeaderboardPlayTest, LobbyRecordsArrivingThroughoutTheEndStillLeadToTheRanking) {
    LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
    Get<SettingsManager>().SetGameSpeed(GameAnimationSpeed::Fast);
    StartLocalGame(GameModeType::Singleplayer, 2, "Kettrim");
    ScriptedPlayer player(*this, User, 3);
    auto& lobbies = Get<ILobbyManager>();
    const auto isOver = [&] {
        return User.FindTarget("ContinueToRankingButton") || User.FindTarget("MenuButton");
    };
    // The game is played to its end, since its result counts only as its moves give it; from its last round
    // until the reveal begins, which comes after the result is back, a record arrives at every frame.
    const int64_t start = Time::FrameCount();
    while (Time::FrameCount() - start < 20 * 3600 && !Get<EndGameView>().IsShowing()) {
        const GameState& state = Get<GameState>();
        const bool isLastRound = SceneNames().back() == "GameScene" &&
                                 (state.FinalTurnPlayer != PlayerIdType::Uninitialised || state.IsGameOver);
        if (isLastRound)
            lobbies.OnLobbyDataUpdated(std::make_shared<LobbyData>(*state.LobbyData));
        if (!player.Act())
            Step(isLastRound ? 1 : 5);
    }
    ASSERT_TRUE(Get<EndGameView>().IsShowing()) << "at " << User.CurrentScreen();
    for (int round = 0; round < 120 && !isOver(); ++round)
        Step(30);
    EXPECT_THAT(Logged.Errors, testing::Each(testing::Not(testing::HasSubstr("nobody awaited"))));
    ASSERT_TRUE(User.FindTarget("ContinueToRankingButton")) << "at " << User.CurrentScreen();
    User.Press("ContinueToRankingButton");
    ASSERT_TRUE(ReachesStage(LeaderboardRankingScreenView::RankingScreenStage::ViewProgress));
    EXPECT_TRUE(Shows(fmt::format("+{0}", Ranking().Change().ScoreChange)));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

TEST_F(LeaderboardPlayTest, OnAControllerTheStarsHelpTakesTheSelectionAndGivesItBackToTheBoardsTab) {
    LaunchSignedIn(Edition::Controller(), "ann@example.org", "ann");
    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(5);
    User.Press("SingleModeTabButton");
    Step(2);
    EXPECT_EQ(User.Focus(), "SingleModeTabButton");
    User.Press("OnlineModeTabButton");
    Step(2);
    EXPECT_EQ(User.Focus(), "OnlineModeTabButton");
    // Moving onto a player-type tab shows its board without a press.
    auto& board = Get<LeaderboardViewState>();
    const struct {
        GamepadButton move;
        const char* focus;
        LeaderboardViewState::Tabs tab;
    } moves[] = {{GamepadButton::DpadUp, "SingleModeTabButton", LeaderboardViewState::Tabs::SingleMode},
                 {GamepadButton::DpadDown, "OnlineModeTabButton", LeaderboardViewState::Tabs::OnlineMode}};
    for (const auto& move : moves) {
        User.Pad(move.move);
        Step(2);
        EXPECT_EQ(User.Focus(), move.focus);
        EXPECT_EQ(board.CurrentPlayerTypeTab(), move.tab) << move.focus;
    }

    // The gamepad's north button opens the stars help, as its prompt beside the help button shows.
    User.Pad(GamepadButton::North);
    Step(2);
    ASSERT_TRUE(User.FindTarget("LearnAboutStarsCloseButton")) << "the help is open";
    EXPECT_EQ(User.Focus(), "LearnAboutStarsCloseButton");
    Picture("ranks-board-controller-help");
    User.Pad(GamepadButton::South);
    Step(2);
    EXPECT_FALSE(User.FindTarget("LearnAboutStarsCloseButton"));
    EXPECT_EQ(User.Focus(), "OnlineModeTabButton");
    Picture("ranks-board-controller");
    // East goes back once, to the main menu.
    User.Pad(GamepadButton::East);
    ASSERT_TRUE(Reaches("MainMenu"));
    Step(30);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// The dot on the stars help calls attention to it until it has been read, then no more, on later visits too.
TEST_F(LeaderboardPlayTest, TheStarsHelpsDotGoesOnceTheHelpIsRead) {
    LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
    const auto dot = [&] {
        return ScreenUI(FrontEndViewStateType::LeaderboardScreen)
            .GetObject("LearnAboutStarsNotificationIcon")
            .IsActiveInHierarchy();
    };
    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(5);
    EXPECT_TRUE(dot()) << "a help not yet read";
    User.Press("ButtonLearnAboutStars");
    Step(5);
    User.Press("LearnAboutStarsCloseButton");
    Step(5);
    EXPECT_FALSE(dot());
    ASSERT_TRUE(BacksTo("MainMenu"));
    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(5);
    EXPECT_FALSE(dot()) << "the help once read is read";
    Picture("ranks-board-help-read");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// On a gamepad the right stick scrolls the statistics at half the page a second, not while it only drifts
// near the middle, and never past either end. The stars help's marker follows the device in use.
TEST_F(LeaderboardPlayTest, OnAControllerTheRightStickScrollsTheStatisticsAndThePromptsFollowTheDevice) {
    LaunchSignedIn(Edition::Controller(), "ann@example.org", "ann");
    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(5);
    auto& ui = ScreenUI(FrontEndViewStateType::LeaderboardScreen);
    const auto markers = [&] {
        return std::pair(ui.GetObject("LearnAboutStarsNotificationIcon").IsActiveInHierarchy(),
                         ui.GetObject("LearnAboutStarsControllerIcon").IsActiveInHierarchy());
    };
    const std::string scroll = Localisation::Translate("Leaderboards/Button/Scroll");
    EXPECT_FALSE(Shows(scroll)) << "the boards do not scroll by stick";

    User.Press("StatisticsTabButton");
    ASSERT_TRUE(StepUntil([&] { return !ui.GetObject("StatisticsLoading").IsActiveInHierarchy(); }, 10));
    Step(10);
    EXPECT_EQ(markers(), std::pair(true, false)) << "the pointer was used last";
    EXPECT_TRUE(Shows(scroll));
    auto& page = *ui.GetObject("LeaderboardStatsMain").GetComponent<ScrollList>();
    ASSERT_FLOAT_EQ(page.NormalisedPosition().y, 1) << "the page opens at its top";

    // The engine already takes the stick's own rest away: a push of 0.2 reads as none, a full one as 1, so
    // 0.44 reads as 0.3, inside the screen's dead zone, and 0.48 as 0.35, just outside it.
    const struct {
        Vector2 stick;
        int frames;
        float pagesPerSecond;
    } holds[] = {
        {{0, -0.44f}, 60, 0},     {{0, -0.48f}, 60, -0.175f},
        {{0, -1}, 30, -0.5f},     {{0, -1}, 120, -0.5f}, // on past the end, where it stops
        {{0.8f, 0.6f}, 30, 0.3f},                        // only the vertical part scrolls
        {{0, 1}, 180, 0.5f},                             // back up, stopping at the top
    };
    for (const auto& hold : holds) {
        const float before = page.NormalisedPosition().y;
        const int64_t start = Time::FrameCount();
        User.Stick(GamepadStick::Right, hold.stick);
        Step(hold.frames);
        const float seconds = float(Time::FrameCount() - start) / 60;
        EXPECT_NEAR(page.NormalisedPosition().y, std::clamp(before + hold.pagesPerSecond * seconds, 0.f, 1.f),
                    1e-4f)
            << hold.stick.x << ", " << hold.stick.y << " for " << hold.frames << " frames";
        if (hold.frames == 30 && hold.pagesPerSecond < 0)
            Picture("ranks-board-statistics-controller");
    }
    EXPECT_EQ(page.NormalisedPosition().y, 1);
    EXPECT_EQ(markers(), std::pair(false, true)) << "the gamepad was used last";
    User.Stick(GamepadStick::Right, {0, 0});

    User.Click({960, 540});
    Step(2);
    EXPECT_EQ(markers(), std::pair(true, false)) << "back to the pointer";
    User.Pad(GamepadButton::LeftShoulder);
    Step(5);
    EXPECT_EQ(Get<LeaderboardViewState>().CurrentTopLevelTab(),
              LeaderboardViewState::CategoryTabs::HallfOfame);
    EXPECT_EQ(markers(), std::pair(false, true));
    EXPECT_FALSE(Shows(scroll));
    // The shoulders' prompts flank the tabs, and the back button gives way to the gamepad's.
    EXPECT_TRUE(ui.GetObject("ConsoleLeftTrigger").IsActiveInHierarchy());
    EXPECT_TRUE(ui.GetObject("ConsoleRightTrigger").IsActiveInHierarchy());
    EXPECT_FALSE(User.FindTarget("BackButton"));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// Signed out, the boards ask for a sign-in, which the gamepad's west button gives, as its prompt shows.
TEST_F(LeaderboardPlayTest, OnAControllerTheWestButtonSignsInFromTheBoards) {
    Launch(Edition::Controller(), Server.Url());
    PassTheFirstRun();
    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(5);
    auto& ui = ScreenUI(FrontEndViewStateType::LeaderboardScreen);
    ASSERT_TRUE(User.FindTarget("LumoraButton"));
    const auto prompt = [&] { return ui.GetObject("LumoraSignInControllerIcon").IsActiveInHierarchy(); };
    EXPECT_FALSE(prompt()) << "the pointer was used last";
    User.Stick(GamepadStick::Right, {0, 1});
    User.Stick(GamepadStick::Right, {0, 0});
    EXPECT_TRUE(prompt());
    User.Pad(GamepadButton::West);
    Step(2);
    EXPECT_TRUE(Get<FrontEndController>().StackContainsState(FrontEndViewStateType::Lumora));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// The ticket that the player completed most often is drawn on the statistics page as a card of its map; a
// record whose favourite names no map's ticket shows none.
TEST_F(LeaderboardPlayTest, TheStatisticsDrawTheTicketCompletedMostOften) {
    LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
    auto& data = Get<DataProvider>();
    data.InitializeMapSpecificData("Kettrim");
    const auto& tickets = data.m_DestinationCardData->GetAllDestinationCardRawData();
    const auto plain =
        std::ranges::find_if(tickets, [](const auto& row) { return !row->ConnectsToCountries(); });
    ASSERT_NE(plain, tickets.end());
    const DestinationCardRawData& favourite = **plain;
    auto& records = Get<LeaderboardStatsManager>();
    const auto save = [&](const LeaderboardStats::Counts& completed) {
        auto read = records.GetCurrentLeaderboardStats();
        ASSERT_TRUE(StepUntil([&] { return read.IsDone(); }));
        LeaderboardStats stats = read.Result();
        stats.MapTicketCompletionCounts = completed;
        records.SaveLeaderboardStats(stats);
        ASSERT_TRUE(StepUntil([&] { return !records.IsSaving(); }));
    };
    LeaderboardStats::Counts completed;
    completed.Add("Kettrim:" + tickets.back()->UniqueId, 1);
    completed.Add("Kettrim:" + favourite.UniqueId, 3);
    ASSERT_NO_FATAL_FAILURE(save(completed));

    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(30);
    User.Press("StatisticsTabButton");
    ASSERT_TRUE(StepUntil([&] { return Shows(favourite.CityId1); }, 60)) << "the favourite ticket";
    EXPECT_TRUE(Shows(favourite.CityId2));
    EXPECT_TRUE(Shows(Localisation::Translate("Leaderboards/Text/Statistic/FavouriteTicket")));
    for (int turn = 0; turn < 1; ++turn) {
        VirtualInput::Mouse(DeviceEvent::Stroke::Move, {960, 700});
        VirtualInput::Wheel({960, 700}, -3);
        VirtualInput::Deliver();
        Step(5);
    }
    Picture("ranks-board-statistics-ticket");
    ASSERT_TRUE(Opens("BackButton", "MainMenu"));

    LeaderboardStats::Counts nameless;
    nameless.Add(":" + favourite.UniqueId, 5);
    ASSERT_NO_FATAL_FAILURE(save(nameless));
    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(30);
    User.Press("StatisticsTabButton");
    Step(60);
    EXPECT_FALSE(Shows(Localisation::Translate("Leaderboards/Text/Statistic/FavouriteTicket")));
    EXPECT_FALSE(Shows(favourite.CityId1));
}

// Before any game is counted the page makes up no mode played most, no favourite map or piece of the train,
// and no best score.
TEST_F(LeaderboardPlayTest, WithNoGameCountedTheStatisticsNameNoModeAndNoMap) {
    LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(30);
    User.Press("StatisticsTabButton");
    const std::string noneYet = Localisation::Translate(LocKeys::Leaderboards::TEXT_STATISTIC_NONE_YET);
    ASSERT_TRUE(StepUntil([&] { return Shows(noneYet); }, 60)) << "the mode played most";
    const std::string look = User.Answer(R"({"do":"look"})");
    int times = 0;
    for (size_t at = look.find(noneYet); at != std::string::npos; at = look.find(noneYet, at + 1))
        ++times;
    // The mode, the map, and the traveller, colour, locomotive and carriage.
    EXPECT_EQ(times, 6) << look;
    // Below them, the best scores say as much, over no empty grid.
    for (int turn = 0; turn < 3; ++turn) {
        VirtualInput::Mouse(DeviceEvent::Stroke::Move, {960, 700});
        VirtualInput::Wheel({960, 700}, -3);
        VirtualInput::Deliver();
        Step(5);
    }
    const std::vector<std::string> below = VisibleTexts();
    const auto best =
        std::ranges::find(below, Localisation::Translate("Leaderboards/Text/Statistic/BestScores"));
    ASSERT_NE(best, below.end());
    ASSERT_NE(std::next(best), below.end());
    EXPECT_EQ(*std::next(best), noneYet);
    EXPECT_FALSE(Shows(Localisation::Translate(Get<DataProvider>().m_Maps.GetDisplayLocKey("Kettrim"))));
    Pictures("ranks-board-statistics-empty");
}

/// Seasons of four weeks from the 20th of May: the clock's 1st of June lies in the first.
class LeaderboardSeasonsTest : public LeaderboardPlayTest {
protected:
    LeaderboardSeasonsTest() : LeaderboardPlayTest(FromTheTwentiethOfMay()) {}
    ~LeaderboardSeasonsTest() override { Clock::SetUtcNow(DateTime::FromDate(2026, 6, 1, 12)); }

    static Server::ServerSettings FromTheTwentiethOfMay() {
        Server::ServerSettings settings;
        settings.Leaderboards.SeasonStart = DateTime::FromDate(2026, 5, 20);
        return settings;
    }
};

// A season that has ended is shown once, after the next sign-in, with a way to the Hall of Fame that keeps
// its stars.
TEST_F(LeaderboardSeasonsTest, TheEndedSeasonShowsOnceAfterASignInAndOpensTheHallOfFame) {
    LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
    PlaySinglePlayerGame();
    User.Press("ContinueToRankingButton");
    using Stage = LeaderboardRankingScreenView::RankingScreenStage;
    ASSERT_TRUE(StepUntil([&] { return Ranking().CurrentStage() == Stage::ViewProgress; }, 30));
    const int stars = Ranking().Change().StartingScore + Ranking().Change().ScoreChange;
    for (int press = 0; press < 3 && Ranking().CurrentStage() != Stage::Leaderboard; ++press) {
        User.Press("ContinueButton");
        Step(10);
    }
    ASSERT_TRUE(Opens("MainMenuButton", "MainMenu"));

    // The second season has begun; the player signs in again from the main menu.
    Clock::SetUtcNow(DateTime::FromDate(2026, 6, 20, 12));
    Hub().OnLoginSuccessful(HubPlayerProfile{});
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "LeaderboardEndOfSeasonPopup"; }, 600))
        << "at " << User.CurrentScreen();
    Step(240);
    Picture("season-popup");
    for (int press = 0; press < 2; ++press) {
        User.Press("HoFContinueButton");
        Step(120);
    }
    Picture("season-popup-last");
    ASSERT_TRUE(Opens("HoFButton", "LeaderboardScreen"));
    Step(60);
    auto& board = Get<LeaderboardViewState>();
    EXPECT_EQ(board.CurrentTopLevelTab(), LeaderboardViewState::CategoryTabs::HallfOfame);
    User.Press("SingleModeTabButton");
    Step(60);
    EXPECT_TRUE(Shows("ann"));
    EXPECT_TRUE(Shows(std::to_string(stars))) << "the first season's stars";
    Picture("season-hall-of-fame");

    // Seen once, it stays seen.
    Relaunch();
    Hub().OnLoginSuccessful(HubPlayerProfile{});
    Step(600);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

/// The operator has switched the leaderboards off.
class LeaderboardsOffTest : public LeaderboardPlayTest {
protected:
    LeaderboardsOffTest() : LeaderboardPlayTest(Off()) {}

    static Server::ServerSettings Off() {
        Server::ServerSettings settings;
        settings.Leaderboards.Mode = Server::LeaderboardsMode::Off;
        return settings;
    }
};

TEST_F(LeaderboardsOffTest, AGameEndsWithoutRanksTheBoardsSaySoAndOnlineGamesStillOpen) {
    LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
    PlaySinglePlayerGame(false);
    Picture("ranks-off-victory");
    ASSERT_TRUE(Opens("MenuButton", "MainMenu"));
    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(60);
    EXPECT_TRUE(Shows(Localisation::Translate("Leaderboards/Text/Error")));
    Picture("ranks-off-board");
    ASSERT_TRUE(Opens("BackButton", "MainMenu"));
    EXPECT_TRUE(OpensALobbyForTwo());
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// The server goes away during the last round, while the device's own connection stays up. The result is
// tried three times, then the game ends as an unranked one: the victory screen, and the way back to the
// menus, the boards saying that they cannot be read; once the server is back, online games open as before.
TEST_F(LeaderboardPlayTest, AServerGoneAtTheEndLeavesTheGameUnrankedAfterThreeAttemptsAndTheMenusWorking) {
    MoreBindings = [](Container& project) {
        project.Unbind<IInternetStatus>();
        project.Bind<IInternetStatus, FakeInternetStatus>();
    };
    LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
    LoggingManager::SetFlag(LogFlags::Leaderboard, true);
    PlaySinglePlayerGame(false, [&] { Server.Stop(); });
    const auto attempts = [&] {
        return std::ranges::count_if(Logged.Lines, [](const std::string& line) {
            return line.find("LEADER_BOARD Submitting score GameID RetryCount:") != std::string::npos;
        });
    };
    EXPECT_EQ(attempts(), 3);
    EXPECT_TRUE(std::ranges::any_of(Logged.Lines, [](const std::string& line) {
        return line.find("RetryCount:0: ") != std::string::npos &&
               line.find(" mode:SinglePlayer") != std::string::npos;
    })) << "the attempt names the game's mode";
    EXPECT_FALSE(User.FindTarget("ContinueToRankingButton"));
    Step(120);
    Picture("ranks-gone-victory");

    ASSERT_TRUE(Opens("MenuButton", "MainMenu"));
    Picture("ranks-gone-main-menu");
    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(60);
    EXPECT_TRUE(Shows(Localisation::Translate("Leaderboards/Text/Error")));
    Picture("ranks-gone-board");
    ASSERT_TRUE(Opens("BackButton", "MainMenu"));
    EXPECT_EQ(attempts(), 3) << "nothing was sent again";

    Server.Start();
    EXPECT_TRUE(OpensALobbyForTwo());
    Picture("ranks-gone-lobby");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
