/*
 * Puts leaderboard screens together from small pieces of markup, or loads the board's own
 * template, and drives them through the same helpers and managers the game calls. A screen test
 * finds the BindingManager on the scene's root, hands it data, steps frames, and only then reads
 * which named objects are active, what text can be seen and where things stand. Timed effects are
 * checked at moments just before and just after they are due. The praise rule at the end is a
 * plain function and is run over a table without any scene.
 */
#include "core/io/Files.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardEndOfSeasonPopupManager.h"
#include "endgame/leaderboards/LeaderboardRankProgressBarManager.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "endgame/leaderboards/LeaderboardViewState.h"
#include "engine/system/Screen.h"
#include "rules/content/presentation/LeaderboardRankColour.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScreenPictures.h"
#include "ui/bindings/Binders.h"

namespace Corvanta {
namespace {

// The countdown texts are compared to the minute, so they need a present that does not move while
// frames are stepped.
const DateTime kNow = DateTime::FromDate(2026, 3, 2);

// Holds the clock at one moment for the life of a test. The clock is shared by the whole process,
// so the destructor lets it go again; otherwise the tests that run afterwards would see time
// standing still.
class LeaderboardScreens : public EngineTest {
protected:
    LeaderboardScreens() {
        Clock::SetHeld(true);
        Clock::SetUtcNow(kNow);
    }
    ~LeaderboardScreens() override { Clock::SetHeld(false); }

    // The component is dereferenced unchecked, so the root itself must carry a BindingManager.
    // That is why each piece of markup here puts one directly under its root item.
    BindingManager& Bindings(SceneObject root) { return *root.GetComponent<BindingManager>(); }
    bool IsShown(BindingManager& ui, std::string_view id) { return ui.GetObject(id).IsActive(); }
    // Searches the whole reply to the "look" command, so a match anywhere counts. Texts told apart
    // this way must not contain one another: "37" is found in neither "120" nor "157".
    bool Shows(std::string_view text) {
        return User.Answer(R"({"do":"look"})").find(text) != std::string::npos;
    }
};

TEST_F(LeaderboardScreens, TheSeasonBlockCountsDownToTheEndOrTellsOfTheBreak) {
    const struct {
        // Both are offsets from the held present. A negative toEnd means that the season is over
        // and the break has begun.
        TimeSpan toEnd, toReset;
        bool isHallOfFame, isExtraInfo;
        // The first two name the objects that must be active. An empty text means that no
        // countdown is looked for.
        const char *shown, *trophy, *text;
    } cases[] = {
        {TimeSpan::FromHours(23), TimeSpan::FromDays(2), false, false, "CurrentSeasonEndsHoursMinutes",
         "TrophyWarning", "23 h 0 min"},
        {TimeSpan::FromHours(2 * 24 + 5), TimeSpan::FromDays(3), false, false, "CurrentSeasonEndsDaysHours",
         "TrophyStandard", "2 d 5 h"},
        {-TimeSpan::FromHours(1), TimeSpan::FromHours(5), false, true, "CurrentSeasonEnded", "TrophyStop",
         ""},
        // The Hall of Fame counts down to the next reset, even in the break.
        {-TimeSpan::FromHours(1), TimeSpan::FromHours(5), true, false, "CurrentSeasonEndsHoursMinutes",
         "TrophyStop", "5 h 0 min"},
    };
    // With 23 hours left the block counts hours and minutes and warns. With 2 * 24 + 5 = 53 hours
    // left it counts days and hours, "2 d 5 h", under the standard trophy. One hour after the end,
    // the ordinary board tells of the break, while the Hall of Fame shows the five hours to the
    // reset.
    for (const auto& test : cases) {
        BindingManager& ui = Bindings(Make("Item { BindingManager {} SeasonStatus {} }"));
        LeaderboardOverviewResponse overview;
        overview.SeasonEndDateTime = Clock::UtcNow() + test.toEnd;
        overview.NextResetDateTime = Clock::UtcNow() + test.toReset;
        LeaderboardUtils::SetLeaderBoardOverviewUI(ui, &overview, test.isHallOfFame, test.isExtraInfo);
        Step();
        EXPECT_TRUE(IsShown(ui, test.shown)) << test.shown;
        EXPECT_TRUE(IsShown(ui, test.trophy)) << test.trophy;
        // The trophies exclude one another: finding the right one active is not enough, the other
        // two must be off as well.
        for (const char* trophy : {"TrophyWarning", "TrophyStandard", "TrophyStop"})
            EXPECT_EQ(IsShown(ui, trophy), std::string_view(trophy) == test.trophy) << trophy;
        const bool isBreak = test.toEnd.Ticks < 0;
        // The downtime notice belongs to the ordinary board in the break. The Hall of Fame has a
        // countdown to show at that time and goes without it.
        EXPECT_EQ(IsShown(ui, "SeasonDownTime"), isBreak && !test.isHallOfFame);
        // Once the season is over there is no time left to count, so neither form of the countdown
        // may remain.
        if (isBreak && !test.isHallOfFame)
            EXPECT_FALSE(IsShown(ui, "CurrentSeasonEndsHoursMinutes") ||
                         IsShown(ui, "CurrentSeasonEndsDaysHours"));
        if (*test.text)
            EXPECT_TRUE(Shows(test.text)) << test.text;
        // Shows looks at everything on screen, so a scene left over from this case could satisfy
        // the text check of the next. The extra step lets the removal take effect.
        ui.Object().Destroy();
        Step();
    }
}

// A gain from 40 % to 70 %: the new place shows at once, and the train waits a second before it runs there.
TEST_F(LeaderboardScreens, TheRankBarShowsTheNewPlaceAtOnceAndTheTrainFollowsAfterAPause) {
    BindingManager& ui =
        Bindings(Make("Item { width: 1100; BindingManager {} RankProgressBar { width: 1096 } }"));
    auto& bar = *ui.GetObject("LeaderboardProgressBar").GetComponent<LeaderboardRankProgressBarManager>();
    const SceneObject root = ui.GetObject("LeaderboardProgressBar");
    const float start = root.Find("barStart").LocalPosition().x, end = root.Find("barEnd").LocalPosition().x;
    // The train's place as a share of the way between the two end markers: 0 at barStart, 1 at
    // barEnd. The checks therefore hold whatever width the bar is laid out with.
    const auto trainAt = [&] { return (root.Find("train").LocalPosition().x - start) / (end - start); };
    // From 0.4 up to 0.7 is a gain, which is shown with the white slider; the black one is for a
    // loss.
    bar.SetProgress(ui, 0.4f, 0.7f);
    Step();
    EXPECT_TRUE(IsShown(ui, "ProgressSliderWhiteObject"));
    EXPECT_FALSE(IsShown(ui, "ProgressSliderBlackObject"));
    EXPECT_FLOAT_EQ(ui.GetBinding<BindSlider>("LeaderboardProgressSliderFixedWhite")->Widget().Value(), 0.7f);
    // Still inside the second of waiting, so the train has not left 0.4 although the fixed white
    // slider already stands at 0.7.
    StepSeconds(0.9);
    EXPECT_NEAR(trainAt(), 0.4, 1e-3);
    // About 2.1 seconds in, the pause is over and the train is under way, strictly between the two
    // places. A train that jumped to its goal would fail here.
    StepSeconds(1.2);
    EXPECT_GT(trainAt(), 0.4);
    EXPECT_LT(trainAt(), 0.7);
    // About 3.3 seconds in, the run must be finished, and the moving slider must have arrived
    // together with the train.
    StepSeconds(1.2);
    EXPECT_NEAR(trainAt(), 0.7, 1e-3);
    EXPECT_NEAR(ui.GetBinding<BindSlider>("LeaderboardProgressSlider")->Widget().Value(), 0.7, 1e-3);

    // The same bar is used again for a loss, 0.5 down to 0.2. The colours must swap, so the white
    // slider of the earlier gain has to be switched off.
    bar.SetProgress(ui, 0.5f, 0.2f);
    Step();
    EXPECT_TRUE(IsShown(ui, "ProgressSliderBlackObject"));
    EXPECT_FALSE(IsShown(ui, "ProgressSliderWhiteObject"));
}

TEST_F(LeaderboardScreens, TheSeasonRevealTellsTheOldTotalThenTheSeasonThenTheNewTotalAfterItsPauses) {
    BindingManager& ui = Bindings(Make(R"(Column {
        BindingManager {}
        Script { type: "LeaderboardEndOfSeasonPopupManager" }
        Label { BindText { name: "PreviousSeasonStarCountOnline" } }
        Label { BindText { name: "ThisSeasonStarCountOnline" } }
        Label { BindText { name: "NewHoFStarCountOnline" } }
    })"));
    auto& reveal = *ui.Object().GetComponent<LeaderboardEndOfSeasonPopupManager>();
    // Each pair is the name of a bound label and the number it will show. The numbers add up as in
    // the game: 120 + 37 = 157.
    reveal.RunStarDeductionAndAdditionAnimation(ui, {"PreviousSeasonStarCountOnline", 120},
                                                {"ThisSeasonStarCountOnline", 37},
                                                {"NewHoFStarCountOnline", 157});
    Step();
    EXPECT_TRUE(Shows("120"));
    EXPECT_FALSE(Shows("37"));
    // The second number is due three seconds after the first. It must still be missing at 2.9
    // seconds and be there at 3.1, which pins the pause from both sides.
    StepSeconds(2.9);
    EXPECT_FALSE(Shows("37"));
    StepSeconds(0.2);
    EXPECT_TRUE(Shows("37"));
    EXPECT_FALSE(Shows("157"));
    // Another pause of the same length, counted from the second number, comes before the new
    // total.
    StepSeconds(3.1);
    EXPECT_TRUE(Shows("157"));
}

// "You are among the best of the season" is said only for a top-ten place with stars that is not the board's
// last: the top rows may be the whole board.
// The viewer's line is told apart by a frame and a tag, never by brass, which is the first place's medal: a
// viewer lower down once saw the leader's line marked as hers.
TEST_F(LeaderboardScreens, OnlyTheViewersLineIsMarkedAsHersWhereverSheStands) {
    // A medal for each of the top three places, as the content has them.
    Rows<LeaderboardRankColourRawData> medals;
    for (const auto& [place, colour] : {std::pair{1, "#E9B44C"}, {2, "#C3CED6"}, {3, "#D49A6A"}}) {
        auto medal = std::make_shared<LeaderboardRankColourRawData>();
        medal->Position = place;
        medal->Colour = *Colour::TryParse(colour);
        medals.push_back(medal);
    }
    LeaderboardRankColour colours;
    colours.ProcessLeaderboardRankColourData(medals);
    // The collection has two kinds of row, and the viewer's line has one of its own. The ids in
    // the choices must agree with those the display helper picks by.
    BindingManager& ui = Bindings(Make(R"(Column { width: 1100; BindingManager {}
        BindCollection { name: "LeaderboardEntryCollection"; row: "LeaderboardEntryDefault"
            choices: [{ id: "LeaderboardEntryDefault", row: "LeaderboardEntryDefault" },
                      { id: "LeaderboardEntryMainPlayer", row: "LeaderboardEntryMainPlayer" }] } })"));
    auto& rows = ui.GetCollectionBinding("LeaderboardEntryCollection");
    // Places 1 and 3 have a medal and 5 has none. The same collection is filled again on each
    // pass, so a mark left on the former viewer's line would be caught: after the first pass,
    // place 1 must lose its tag.
    for (const int viewerPlace : {1, 3, 5}) {
        LeaderboardResponse board;
        for (int place = 1; place <= 5; ++place)
            board.Items.push_back({.Position = place,
                                   .VellowayId = fmt::format("p{0}", place),
                                   .DisplayName = fmt::format("Player {0}", place)});
        LeaderboardUtils::DisplayPlayerLocalAreaLeaderboard(fmt::format("p{0}", viewerPlace), &board, colours,
                                                            rows, LeaderboardUtils::LeaderboardArrow::Same,
                                                            ui, true, "");
        Step();
        // Rows are keyed by their index as text, counted from zero, so place 1 is child "0".
        const auto line = [&](int place) { return rows.GetChild(std::to_string(place - 1)).Object(); };
        const Colour viewersFill = line(viewerPlace).Find("line").PropertyAs<Colour>("color");
        for (int place = 1; place <= 5; ++place) {
            const bool isViewer = place == viewerPlace;
            EXPECT_EQ(line(place).Find("you").IsActive(), isViewer) << viewerPlace << " at " << place;
        }
        // A viewer in the top three may wear the medal's colour, as the place is truly hers. Only
        // below that must her fill differ from each of the three, which here means the pass with
        // place 5.
        if (viewerPlace > 3)
            for (int medal = 1; medal <= 3; ++medal)
                EXPECT_NE(viewersFill, line(medal).Find("line").PropertyAs<Colour>("color"))
                    << "the viewer at " << viewerPlace << " looks like place " << medal;
    }
    KeepPicture("leaderboard-lines");
}

// The rows around the viewer stand in line with the season's best above them, in the board's own screen.
TEST_F(LeaderboardScreens, TheRowsAroundTheViewerStandInLineWithTheBestAboveThem) {
    Rows<LeaderboardRankColourRawData> medals;
    // The three medals share one colour, since this test measures positions and looks at no fills.
    for (int place = 1; place <= 3; ++place) {
        auto medal = std::make_shared<LeaderboardRankColourRawData>();
        medal->Position = place;
        medal->Colour = *Colour::TryParse("#E9B44C");
        medals.push_back(medal);
    }
    LeaderboardRankColour colours;
    colours.ProcessLeaderboardRankColourData(medals);
    BindingManager& ui =
        Bindings(MakeFromFile(Files::AssetsFolder() / "templates" / "leaderboards" / "LeaderboardUI_V2.qml"));
    ui.ShowSceneObject("LeaderboardMainPanel", true);
    // Fills the named list with `count` places in a row from `first`: 40 and 3 give places 40, 41
    // and 42, so the viewer p41 stands in the middle.
    const auto fill = [&](const char* list, int first, int count, const std::string& viewer) {
        LeaderboardResponse board;
        for (int place = first; place < first + count; ++place)
            board.Items.push_back({.Position = place,
                                   .VellowayId = fmt::format("p{0}", place),
                                   .DisplayName = fmt::format("Player {0}", place)});
        LeaderboardUtils::DisplayPlayerLocalAreaLeaderboard(
            viewer, &board, colours, ui.GetCollectionBinding(list), LeaderboardUtils::LeaderboardArrow::Same,
            ui, true, "");
    };
    fill("LeaderboardTop10EntryCollection", 1, 10, "p1");
    fill("LeaderboardLocalAreaEntryCollection", 40, 3, "p41");
    Step(5);
    const auto line = [&](const char* list, int index) {
        return ui.GetCollectionBinding(list)
            .GetChild(std::to_string(index))
            .Object()
            .Find("line")
            .ScreenRect();
    };
    // Index 9 is place 10 and index 0 of the lower list is place 40. Neither is the viewer's own
    // line, so two ordinary rows are compared, at the point where the lists follow one another.
    const Rect best = line("LeaderboardTop10EntryCollection", 9);
    const Rect around = line("LeaderboardLocalAreaEntryCollection", 0);
    // Only the left and right edges are compared; the two rows are meant to differ in height on
    // the screen.
    EXPECT_FLOAT_EQ(around.Min.x, best.Min.x);
    EXPECT_FLOAT_EQ(around.Max.x, best.Max.x);
}

TEST(LeaderboardPraise, OnlyATopTenPlaceWithStarsThatIsNotLastIsPraised) {
    const struct {
        // The index counts from zero, so 9 is the tenth place. `rows` is how many lines are at
        // hand and `entries` the size of the whole board, with 0 for unknown.
        int index, score, rows, entries;
        bool isPraised;
        const char* what;
    } cases[] = {
        {0, 30, 1, 1, true, "alone on the board, with stars"},
        {0, 0, 1, 1, false, "alone, without stars"},
        {0, 30, 2, 2, true, "first of two"},
        {1, 12, 2, 2, false, "last of two, with stars"},
        {1, 0, 2, 2, false, "last of two, without stars"},
        {1, 12, 2, 0, false, "last of the rows, the board's size unknown"},
        {9, 40, 10, 500, true, "tenth of many"},
        {9, 40, 10, 10, false, "tenth and last"},
        {10, 40, 11, 500, false, "eleventh"},
        {4, 0, 10, 500, false, "fifth, without stars"},
    };
    // Which size decides is seen from two cases at index 9 of ten rows: with 500 entries the place
    // is tenth of many and praised, with 10 it is last and is not. With 0 entries the rows decide,
    // so index 1 of 2 counts as last. Someone alone on the board is both first and last, and is
    // praised if there are stars.
    for (const auto& each : cases)
        EXPECT_EQ(LeaderboardViewState::IsPraised(each.index, each.score, each.rows, each.entries),
                  each.isPraised)
            << each.what;
}

} // namespace
} // namespace Corvanta
