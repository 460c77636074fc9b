#include "app/analytics/GDPRManager.h"
#include "app/scenes/GameExitManager.h"
#include "core/data/Lists.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hud/HudView.h"
#include "hud/overlays/ShowPlayerOrderView.h"
#include "hud/popups/MyGamesMenuInGame.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/state/GameState.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

/// A game on the table and another kept on the device; the list of the player's games is opened over the
/// board by its button on the HUD.
class MyGamesInGameTest : public AppTest {
public:
    std::string Other, Current;

protected:
    void Begin(Edition edition = Edition::Desktop()) {
        // The main menu is where a game left for another leads, so the first run is behind the player.
        LaunchToMenus(edition);
        KWSExtensions::SetAgeGateResultJson("{}");
        Get<GDPRManager>().SetAge(14, 3, 1990);
        Get<GDPRManager>().SetTermsAccepted();
        Other = StartLocalGame(GameModeType::Singleplayer, 2)->GameId;
        Get<GameExitManager>().RequestExitGame(FrontEndViewStateType::MainMenu);
        ASSERT_TRUE(ReachesMenus());
        Current = StartLocalGame(GameModeType::Singleplayer, 2, "Kettrim")->GameId;
        // The order of play is shown first, over everything; it is skipped as a player would.
        const std::string skip = edition.IsVlwUseController ? "ConsoleSkipButton" : "SkipButton";
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget(skip).has_value(); }));
        if (edition.IsVlwUseController)
            User.Pad(GamepadButton::North);
        else
            User.Press(skip);
        const auto& board = Get<ShowPlayerOrderView>();
        ASSERT_TRUE(StepUntil([&] { return !board.UI().GetObject("Panel").IsActive(); }));
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("MyGamesButton").has_value(); }));
    }

    void OpenList() {
        User.Press("MyGamesButton");
        ASSERT_TRUE(StepUntil([&] { return Games().IsOpen() && Contains(Controller().RowIds(), Other); }));
        Step(10);
    }

    bool IsInGame(const std::string& gameId) {
        const std::vector<std::string> scenes = SceneNames();
        return !scenes.empty() && scenes.back() == "GameScene" && Get<GameState>().LobbyData &&
               Get<GameState>().LobbyData->GameId == gameId;
    }
    bool IsListShown() {
        return Get<MyGamesMenuInGame>().IsOpen() && User.FindTarget("BackButton").has_value();
    }
    std::vector<std::string> StoredGames() {
        return Transform(Get<ILobbyManager>().GetSinglePlayerLobbiesAsync().Result(),
                         [](const LobbyPtr& lobby) { return lobby->GameId; });
    }

    MyGamesMenuInGame& Games() { return Get<MyGamesMenuInGame>(); }
    MyGamesController& Controller() { return Get<MyGamesController>(); }

    /// A picture of the window, for a person to look at: only when CORVANTA_TEST_PICTURES names a folder.
    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES"))
            User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/{1}.png"}})", folder, name));
    }
};

/// One way out of the list each, from the same table.
struct Way {
    const char* Name;
    std::function<void(MyGamesInGameTest&, Automation&)> Press;
    /// Where the player is then: in the list over the current game, in the current game, in the other one,
    /// or in the menus.
    enum { StaysInList, StaysInCurrent, GoesToOther, LeavesToMenus } Ends;
    /// Whether the other game is still kept.
    bool OtherKept = true;
    bool CurrentKept = true;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.Name;
}

class WaysOut : public MyGamesInGameTest, public testing::WithParamInterface<Way> {};

TEST_P(WaysOut, EndWhereThePlayerAsked) {
    const Way& way = GetParam();
    Begin();
    OpenList();
    way.Press(*this, User);
    switch (way.Ends) {
    case Way::StaysInList:
        // The list stays over the game, without the game given up, and then closes as ever.
        ASSERT_TRUE(StepUntil([&] { return !Contains(Controller().RowIds(), Other); }));
        EXPECT_TRUE(IsListShown());
        EXPECT_TRUE(IsInGame(Current));
        User.Press("BackButton");
        [[fallthrough]];
    case Way::StaysInCurrent:
        ASSERT_TRUE(StepUntil([&] { return !IsListShown(); }));
        Step(60);
        EXPECT_TRUE(IsInGame(Current));
        // The game goes on: its own buttons answer again, and the list opens once more.
        EXPECT_TRUE(User.FindTarget("MyGamesButton").has_value());
        break;
    case Way::GoesToOther: ASSERT_TRUE(StepUntil([&] { return IsInGame(Other); })); break;
    case Way::LeavesToMenus: ASSERT_TRUE(ReachesMenus()); break;
    }
    EXPECT_EQ(Contains(StoredGames(), Other), way.OtherKept);
    EXPECT_EQ(Contains(StoredGames(), Current), way.CurrentKept);
}

const auto kBack = [](MyGamesInGameTest&, Automation& user) { user.Press("BackButton"); };
const auto kEscape = [](MyGamesInGameTest&, Automation& user) { user.Key("Escape"); };
const auto continuing = [](const std::string MyGamesInGameTest::* game) {
    return
        [game](MyGamesInGameTest& test, Automation& user) { user.Press(test.*game + "/ContinueGameButton"); };
};
const auto resigning = [](const std::string MyGamesInGameTest::* game) {
    return [game](MyGamesInGameTest& test, Automation& user) {
        user.Press(test.*game + "/ResignButton");
        user.Press("ConfirmButton");
    };
};

INSTANTIATE_TEST_SUITE_P(
    FromTheList, WaysOut,
    testing::Values(Way{"Back", kBack, Way::StaysInCurrent}, Way{"Escape", kEscape, Way::StaysInCurrent},
                    Way{"ContinueCurrent", continuing(&MyGamesInGameTest::Current), Way::StaysInCurrent},
                    Way{"ContinueOther", continuing(&MyGamesInGameTest::Other), Way::GoesToOther},
                    Way{"ResignOther", resigning(&MyGamesInGameTest::Other), Way::StaysInList, false},
                    Way{"ResignCurrent", resigning(&MyGamesInGameTest::Current), Way::LeavesToMenus, true,
                        false}),
    [](const auto& info) { return std::string(info.param.Name); });

/// The list over the board in each edition, at 16:9, at 4:3 and at a phone's width.
class ListLook : public MyGamesInGameTest, public testing::WithParamInterface<std::tuple<bool, glm::ivec2>> {
protected:
    static Edition EditionOf(bool isController) {
        return isController ? Edition::Controller() : Edition::Desktop();
    }
};

TEST_P(ListLook, ClipsNothingAndItsBackClosesIt) {
    const auto& [isController, size] = GetParam();
    Begin(EditionOf(isController));
    Screen::SetResolution(size, false);
    Step(10);
    OpenList();
    // The selection's ring has come to rest.
    Step(60);
    Picture(
        fmt::format("mygames-ingame-{0}-{1}x{2}", isController ? "controller" : "desktop", size.x, size.y));

    const Rect window{{0, 0}, {float(size.x), float(size.y)}};
    const auto whole = [&](const std::string& id) {
        const auto target = User.FindTarget(id);
        if (!target)
            return testing::AssertionFailure() << id << " cannot be reached";
        const Rect rect = target->Object.ScreenRect();
        if (rect.Min.x < window.Min.x || rect.Min.y < window.Min.y || rect.Max.x > window.Max.x ||
            rect.Max.y > window.Max.y)
            return testing::AssertionFailure() << id << " runs off the window";
        return testing::AssertionSuccess();
    };
    for (const std::string& id :
         {std::string("BackButton"), std::string("YourTurnTab"), std::string("SinglePlayerTab"),
          Other + "/ContinueGameButton", Other + "/ResignButton", Current + "/ContinueGameButton"})
        EXPECT_TRUE(whole(id));
    // The tabs stand below the title's line, not over it (up is up on the screen).
    EXPECT_LE(User.FindTarget("YourTurnTab")->Object.ScreenRect().Max.y,
              User.FindTarget("BackButton")->Object.ScreenRect().Min.y);

    // The back of each way of playing closes the list, and the game's own settings stay shut.
    if (isController)
        User.Pad(GamepadButton::East);
    else
        User.Key("Escape");
    ASSERT_TRUE(StepUntil([&] { return !IsListShown(); }));
    Step(10);
    EXPECT_FALSE(Get<HudView>().IsPauseMenuOpen());
    EXPECT_TRUE(IsInGame(Current));
}

INSTANTIATE_TEST_SUITE_P(
    Editions, ListLook,
    testing::Combine(testing::Bool(),
                     testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080}, glm::ivec2{2340, 1080})),
    [](const auto& info) {
        const glm::ivec2 size = std::get<1>(info.param);
        return fmt::format("{0}_{1}x{2}", std::get<0>(info.param) ? "Controller" : "Desktop", size.x, size.y);
    });

} // namespace
} // namespace Corvanta
