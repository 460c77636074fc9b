#include "app/analytics/GDPRManager.h"
#include "app/logging/M.h"
#include "core/ScopeExit.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/automation/Targets.h"
#include "frontend/stack/FrontEndController.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/core/HubManager.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/LobbyData.h"
#include "support/game/AppTest.h"
#include "support/server/TestServer.h"

namespace Corvanta {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The start of the menus from an empty data folder, played by the keyboard and the pointer.
class MenusFlowTest : public AppTest {
protected:
    static constexpr int kLongestList = 32;

    void LaunchToScreen(const std::string& screen, Edition edition = Edition::Desktop(),
                        const std::string& serverUrl = "http://127.0.0.1:1") {
        Launch(edition, serverUrl);
        ASSERT_TRUE(ReachesMenus());
        ASSERT_TRUE(ReachesScreen(screen)) << User.CurrentScreen();
    }

    [[nodiscard]] bool ReachesScreen(const std::string& screen) {
        return StepUntil([&] { return User.CurrentScreen() == screen; });
    }

    /// With the keyboard, as a player would.
    void EnterBirthday(int day, int month, int year) {
        Choose("MonthScroller", month);
        User.Press("YearInputField");
        User.Type(std::to_string(year));
        User.Key("Return");
        Choose("DayScroller", day);
    }

    bool IsEnabled(std::string_view id) { return User.FindTarget(id).value().IsEnabled; }

    /// The last item of a picker, reached from where it stands.
    std::string LastOption() {
        for (int step = 0; step < kLongestList; ++step)
            User.Key("Down");
        return User.FindTarget(User.Focus())->Text;
    }

    /// From an empty data folder to the first menu.
    void BoardAs(Edition edition, const std::string& serverUrl) {
        LaunchToScreen("AgeGate", edition, serverUrl);
        EnterBirthday(14, 3, 1990);
        User.Press("ConfirmButton");
        ASSERT_TRUE(ReachesScreen("AcceptTerms"));
        AcceptTheTerms();
    }

    void AcceptTheTerms() {
        ASSERT_FALSE(IsEnabled("ConfirmButton"));
        User.Press("TermsToggle");
        ASSERT_FALSE(IsEnabled("ConfirmButton"));
        User.Press("PrivacyToggle");
        User.Press("ConfirmButton");
    }
};

TEST_F(MenusFlowTest, AFirstRunGoesThroughTheAgeGateAndTheTermsAndARestartStraightToTheMenu) {
    TestServer server;
    LaunchToScreen("AgeGate", Edition::Desktop(), server.Url());
    EnterBirthday(14, 3, 1990);
    User.Press("ConfirmButton");
    ASSERT_TRUE(ReachesScreen("AcceptTerms"));
    EXPECT_TRUE(KWSExtensions::HasAgeGateResult());
    AcceptTheTerms();
    ASSERT_TRUE(ReachesScreen("MainMenu"));
    EXPECT_TRUE(User.FindTarget("PlayButton"));

    LaunchToScreen("MainMenu", Edition::Desktop(), server.Url());
    Step(60);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
}

// A first age check also lets the hub's logins reach the menus, which then open the websocket.
TEST_F(MenusFlowTest, AfterAFirstAgeCheckTheMenusHearTheHubsLogins) {
    TestServer server;
    LaunchToScreen("AgeGate", Edition::Desktop(), server.Url());
    EnterBirthday(14, 3, 1990);
    User.Press("ConfirmButton");
    ASSERT_TRUE(ReachesScreen("AcceptTerms"));
    Logged.Lines.clear();
    Get<HubManager>().OnLoginSuccessful(HubPlayerProfile{});
    EXPECT_THAT(Logged.Lines, Contains("FrontEndController.OnLumoraLoggedIn"));
}

// A lobby that cannot be found, and one on a map that this version lacks, which is never joined online: the
// player is told what is missing, not that the line dropped.
TEST_F(MenusFlowTest, AGameThatCannotStartLeadsBackToTheEditionsOwnMenu) {
    const struct {
        const char* gameId;
        const char* map;
        GameModeType mode;
        bool isCached;
        const char* error;
        const char* title;
    } cases[] = {
        {"gone", "Kettrim", GameModeType::Singleplayer, false, "Failed to refresh lobby data!",
         "Connection lost"},
        {"elsewhere", "Nowhere", GameModeType::Singleplayer, true,
         "[MapData] No map data found with id: Nowhere", "A map you don't have yet"},
        {"online", "Nowhere", GameModeType::Multiplayer, true, "[MapData] No map data found with id: Nowhere",
         "A map you don't have yet"},
    };
    for (const Edition& edition : {Edition::Desktop(), Edition::Companion()})
        for (const auto& test : cases) {
            LaunchToScreen("AgeGate", edition);
            auto lobby = std::make_shared<LobbyData>();
            lobby->GameId = test.gameId;
            lobby->LobbyRoomData.GameMode = test.mode;
            lobby->LobbyRoomData.MapName = test.map;
            if (test.isCached)
                Get<ILobbyManager>().CacheLobby(lobby);
            Get<ICurrentLobbyProvider>().SetCurrentLobby(lobby);
            Get<FrontEndController>().PushState(FrontEndViewStateType::StartGame);
            ASSERT_TRUE(StepUntil([&] { return Corvanta::Contains(VisibleTexts(), test.title); }))
                << test.gameId;
            EXPECT_EQ(User.CurrentScreen(), "MessagePopup");
            const auto main = edition.IsCompanionApp ? FrontEndViewStateType::CompanionAppMainMenu
                                                     : FrontEndViewStateType::MainMenu;
            EXPECT_TRUE(Get<FrontEndController>().StackContainsState(main)) << test.gameId;
            EXPECT_FALSE(Get<FrontEndController>().StackContainsState(FrontEndViewStateType::StartGame));
            User.Press("ConfirmButton");
            EXPECT_THAT(Logged.Errors, Contains(test.error));
            EXPECT_THAT(Logged.Errors, Not(Contains(HasSubstr("websocket")))) << test.gameId;
            Logged.Errors.clear();
            Logged.Warnings.clear();
        }
}

TEST_F(MenusFlowTest, AConsoleWaitsForItsButtonThenAsksForTheTerms) {
    Edition console = Edition::Controller();
    console.IsConsole = console.IsPs = console.IsPs4 = true;
    console.IsStandalone = false;
    LaunchToScreen("XboxStartScreen", console);
    Step(30);
    EXPECT_EQ(User.CurrentScreen(), "XboxStartScreen");
    User.Pad(GamepadButton::South);
    EXPECT_TRUE(ReachesScreen("AcceptTerms"));
}

// Its one line goes to its own channel of the channel logger, which can be switched off.
TEST_F(MenusFlowTest, TheConsolesStartScreenLogsOnItsOwnChannel) {
    Edition console = Edition::Controller();
    console.IsConsole = console.IsPs = console.IsPs4 = true;
    console.IsStandalone = false;
    LaunchToScreen("XboxStartScreen", console);
    M::EnableChannel("XboxStartScreen", false);
    const ScopeExit reset([] { M::EnableChannel("XboxStartScreen", true); });
    User.Pad(GamepadButton::South);
    ASSERT_TRUE(ReachesScreen("AcceptTerms"));
    EXPECT_THAT(Logged.Lines, Not(Contains(HasSubstr("Callback for QVTXboxUserStateMachine"))));
}

TEST_F(MenusFlowTest, TheTwentyNinthOfFebruaryIsABirthdayOnlyInALeapYear) {
    LaunchToScreen("AgeGate");
    Choose("MonthScroller", 2);
    User.Press("YearInputField");
    User.Type("2023");
    User.Key("Return");
    User.Press("DayScroller");
    EXPECT_EQ(LastOption(), "28");

    User.Press("YearInputField");
    User.Key("Backspace");
    User.Type("4");
    User.Key("Return");
    Choose("DayScroller", 29);
    EXPECT_TRUE(IsEnabled("ConfirmButton"));
}

TEST_F(MenusFlowTest, TodayIsABirthdayAndTomorrowIsNot) {
    Clock::SetUtcNow(DateTime::FromDate(2026, 6, 1, 12));
    LaunchToScreen("AgeGate");
    EnterBirthday(2, 6, 2026);
    EXPECT_FALSE(IsEnabled("ConfirmButton"));
    Choose("DayScroller", 1);
    EXPECT_TRUE(IsEnabled("ConfirmButton"));

    User.Press("YearInputField");
    User.Key("Backspace");
    User.Type("9");
    User.Key("Return");
    // A year to come is kept as typed, and refused.
    EXPECT_EQ(User.FindTarget("YearInputField")->Text, "2029");
    EXPECT_FALSE(IsEnabled("ConfirmButton"));
    User.Press("YearInputField");
    for (int key = 0; key < 4; ++key)
        User.Key("Backspace");
    User.Type("999");
    User.Key("Return");
    EXPECT_FALSE(IsEnabled("ConfirmButton"));
}

TEST_F(MenusFlowTest, WithTheAgeServiceDownThePlayerStillReachesTheMenuAndCountsAsAMinor) {
    LaunchToScreen("AgeGate");
    EnterBirthday(14, 3, 1990);
    User.Press("ConfirmButton");
    ASSERT_TRUE(ReachesScreen("MessagePopup"));
    EXPECT_THAT(User.Answer(R"({"do":"look"})"), HasSubstr("age check could not be reached"));
    // The back key closes the popup, and the terms remain.
    User.Key("Escape");
    ASSERT_TRUE(ReachesScreen("AcceptTerms"));
    EXPECT_FALSE(KWSExtensions::HasAgeGateResult());
    AcceptTheTerms();
    ASSERT_TRUE(ReachesScreen("MainMenu"));
    Logged.Errors.clear();
}

TEST_F(MenusFlowTest, TheBackKeyNeverEmptiesTheStack) {
    TestServer server;
    LaunchToScreen("AgeGate", Edition::Desktop(), server.Url());
    User.Key("Escape");
    Step(5);
    EXPECT_EQ(User.CurrentScreen(), "AgeGate");
    EnterBirthday(14, 3, 1990);
    User.Press("ConfirmButton");
    ASSERT_TRUE(ReachesScreen("AcceptTerms"));
    User.Key("Escape");
    Step(5);
    EXPECT_EQ(User.CurrentScreen(), "AcceptTerms");
    AcceptTheTerms();
    ASSERT_TRUE(ReachesScreen("MainMenu"));

    User.Key("Escape");
    ASSERT_TRUE(ReachesScreen("QuitPopup"));
    User.Key("Escape");
    ASSERT_TRUE(ReachesScreen("MainMenu"));
    for (const auto& [button, screen] :
         {std::pair{"PlayButton", "PlayMenu"}, std::pair{"SettingsButton", "SettingsMenu"},
          std::pair{"CloseButton", "QuitPopup"}}) {
        User.Press(button);
        ASSERT_TRUE(ReachesScreen(screen)) << button;
        User.Key("Escape");
        ASSERT_TRUE(ReachesScreen("MainMenu")) << button;
        EXPECT_TRUE(User.FindTarget("PlayButton")) << button;
    }
}

TEST_F(MenusFlowTest, AGamepadOpensTheRuleBookFromTheMainMenu) {
    TestServer server;
    BoardAs(Edition::Controller(), server.Url());
    ASSERT_TRUE(ReachesScreen("MainMenu"));
    User.Press("RuleBookButton");
    ASSERT_TRUE(ReachesScreen("RulebookPopup"));
    User.Key("Escape");
    EXPECT_TRUE(ReachesScreen("MainMenu"));
}

TEST_F(MenusFlowTest, ThePhoneEditionOpensItsOwnMenuWhoseBackKeyAsksToQuit) {
    TestServer server;
    BoardAs(Edition::Companion(), server.Url());
    ASSERT_TRUE(ReachesScreen("CompanionAppMainMenu"));
    User.Key("Escape");
    ASSERT_TRUE(ReachesScreen("QuitPopup"));
    User.Key("Escape");
    EXPECT_TRUE(ReachesScreen("CompanionAppMainMenu"));
}

} // namespace
} // namespace Corvanta
