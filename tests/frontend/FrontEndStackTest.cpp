/*
 * Checks how menu screens are pushed, covered, uncovered and popped, on two different stacks.
 * Tests on a bare stack push fake screens that write their hooks into a shared journal, where the
 * stack's events land too, so one list proves the order of both. Others drive the running app's
 * own stack through Menus(), pressing keys, gamepad buttons and on-screen targets before they read
 * the result. The last test needs no app and works through a table of versions and configurations.
 */
#include "app/config/SupportedVersionConfig.h"
#include "app/storage/StorageManager.h"
#include "core/Texts.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "endgame/leaderboards/LeaderboardEndOfSeasonPopupViewState.h"
#include "endgame/leaderboards/LeaderboardProgressScreenViewState.h"
#include "endgame/leaderboards/LeaderboardViewState.h"
#include "engine/automation/Targets.h"
#include "frontend/MenuStackTest.h"
#include "frontend/mainmenu/MainMenu.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/popups/PromotionalPopup.h"
#include "frontend/stack/FrontEndViewState.h"
#include "frontend/stack/FrontEndViewStateManager.h"
#include "frontend/start/GameVersionChecker.h"
#include "frontend/start/StartGame.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = FrontEndViewStateType;

/// Writes down every hook and every event, in order.
class Journal {
public:
    std::vector<std::string> Lines;

    // The handler keeps a pointer to this journal, so the journal must outlive the stack it
    // listens to. The change is written as its bare number: in the expected lists 0 comes before
    // OnEnter, 1 before OnExit, 2 before OnSuspend and 3 before OnResume.
    void Listen(FrontEndViewStateManager& stack) {
        stack.OnStateChanged_Pre.Add(nullptr, [this](Type type, StateChangeType change) {
            Lines.push_back("Pre " + ToString(type) + " " + std::to_string(static_cast<int>(change)));
        });
    }
};

class RecordingScreen : public FrontEndViewState {
public:
    RecordingScreen(Type type, Journal& journal) : m_Type(type), m_Journal(journal) {}

    FrontEndViewStateType m_StateType() const override { return m_Type; }
    bool BringOnTop() const override { return false; }
    void OnEnter() override { Write("OnEnter"); }
    void OnExit() override { Write("OnExit"); }
    void OnSuspend(Type by) override { Write("OnSuspend " + ToString(by)); }
    void OnResume(Type from) override { Write("OnResume " + ToString(from)); }

private:
    // Yields lines such as "PlayMenu.OnSuspend SettingsMenu". They must not begin with "Pre ", the
    // prefix by which Hooks() tells events from hooks.
    void Write(const std::string& hook) { m_Journal.Lines.push_back(ToString(m_Type) + "." + hook); }

    Type m_Type;
    Journal& m_Journal;
};

class FrontEndStackTest : public MenuStackTest {
protected:
    void SetUp() override {
        LaunchToMainMenu();
        // Whatever the launch logged is dropped, so the tests can match Logged.Errors exactly.
        Logged.Errors.clear();
        m_Journal.Listen(m_Stack);
    }

    // Taking the lines with std::exchange empties the journal, so each call returns just the hooks
    // since the last one, and a call whose result is ignored serves as a reset.
    std::vector<std::string> Hooks() {
        std::vector<std::string> hooks;
        for (const auto& line : std::exchange(m_Journal.Lines, {}))
            if (!line.starts_with("Pre "))
                hooks.push_back(line);
        return hooks;
    }

    // Declared ahead of the stack and the screens because both hold on to it: members are
    // destroyed in reverse order, so it goes after them.
    Journal m_Journal;
    FrontEndViewStateManager m_Stack;
    RecordingScreen m_A{Type::PlayMenu, m_Journal}, m_B{Type::SettingsMenu, m_Journal},
        m_C{Type::QuitPopup, m_Journal};
};

TEST_F(FrontEndStackTest, PushAndPopRunTheHooksInOrderEachBetweenItsEvents) {
    m_Stack.PushState(m_A);
    m_Journal.Lines.clear();
    m_Stack.PushState(m_B);
    m_Stack.PopState();
    // The push suspends PlayMenu, naming the newcomer, before SettingsMenu enters; the pop exits
    // SettingsMenu before PlayMenu resumes. Each event stands directly before its own hook.
    EXPECT_THAT(m_Journal.Lines,
                ElementsAre("Pre PlayMenu 2", "PlayMenu.OnSuspend SettingsMenu", "Pre SettingsMenu 0",
                            "SettingsMenu.OnEnter", "Pre SettingsMenu 1", "SettingsMenu.OnExit",
                            "Pre PlayMenu 3", "PlayMenu.OnResume SettingsMenu"));
}

TEST_F(FrontEndStackTest, ReplaceResumesTheScreenBelowBeforeItIsCoveredAgain) {
    m_Stack.PushState(m_A);
    m_Stack.PushState(m_B);
    Hooks();
    // A replacement here is a pop followed by a push, so PlayMenu gets a resume and a suspend in a
    // row although it ends up covered as before.
    m_Stack.PopState();
    m_Stack.PushState(m_C);
    EXPECT_THAT(Hooks(), ElementsAre("SettingsMenu.OnExit", "PlayMenu.OnResume SettingsMenu",
                                     "PlayMenu.OnSuspend QuitPopup", "QuitPopup.OnEnter"));
    m_Stack.ClearStack();
    // Clearing exits from the top down and resumes nothing on the way: PlayMenu goes straight from
    // suspended to exited.
    EXPECT_THAT(Hooks(), ElementsAre("QuitPopup.OnExit", "PlayMenu.OnExit"));
    EXPECT_EQ(m_Stack.PeekState(), nullptr);
}

TEST_F(FrontEndStackTest, TheSameScreenMayLieTwiceAndOnePopResumesIt) {
    m_Stack.PushState(m_A);
    m_Stack.PushState(m_A);
    EXPECT_EQ(
        m_Stack.GetStackAsString(),
        "[Corvanta.(anonymous namespace).RecordingScreen, Corvanta.(anonymous namespace).RecordingScreen]");
    Hooks();
    m_Stack.PopState();
    // The one object gets both hooks, first as the screen that leaves and then as the one
    // uncovered, with its own type as the origin.
    EXPECT_THAT(Hooks(), ElementsAre("PlayMenu.OnExit", "PlayMenu.OnResume PlayMenu"));
    EXPECT_EQ(m_Stack.PeekPreviousState(), nullptr);
}

// Analytics names a pushed screen by its class with the namespace, but the leaderboard screens by their
// bare class names.
TEST_F(FrontEndStackTest, ScreensAreNamedByTheirClassesTheLeaderboardsWithoutNamespace) {
    const std::pair<const IFrontEndViewState&, const char*> cases[] = {
        {Get<MainMenu>(), "Corvanta.MainMenu"},
        {Get<LeaderboardViewState>(), "LeaderboardViewState"},
        {Get<LeaderboardProgressScreenViewState>(), "LeaderboardProgressScreenViewState"},
        {Get<LeaderboardEndOfSeasonPopupViewState>(), "LeaderboardEndOfSeasonPopupViewState"},
    };
    for (const auto& [screen, name] : cases)
        EXPECT_EQ(screen.QualifiedName(), name);
}

TEST_F(FrontEndStackTest, PoppingAnEmptyStackOnlyLogs) {
    // A pop with nothing to remove logs and returns, and the stack can still be queried
    // afterwards.
    m_Stack.PopState();
    EXPECT_THAT(Logged.Errors, ElementsAre("Trying to Pop state when the stack is empty"));
    EXPECT_FALSE(m_Stack.StackContainsState(Type::PlayMenu));
    Logged.Errors.clear();
}

TEST_F(FrontEndStackTest, APopThatFindsAnotherScreenSaysSoAndPopsIt) {
    ASSERT_EQ(Menus().TopStateType(), Type::MainMenu);
    Menus().PushState(Type::QuitPopup);
    // The argument is a check, not a filter: MessagePopup is expected but QuitPopup lies on top,
    // so the mismatch is logged and QuitPopup goes all the same.
    Menus().PopState(Type::MessagePopup);
    EXPECT_EQ(Menus().TopStateType(), Type::MainMenu);
    EXPECT_THAT(Logged.Errors, ElementsAre("Expected state MessagePopup for Pop, found QuitPopup"));
    Logged.Errors.clear();
}

TEST_F(FrontEndStackTest, AMissingScreenIsNotPushed) {
    // The exception leaves the stack as it was, with the main menu still on top.
    EXPECT_THROW(Menus().PushState(Type::Uninitialised), std::out_of_range);
    EXPECT_EQ(Menus().TopStateType(), Type::MainMenu);
}

// A popup that opens another shows its own texts and buttons again once that one closes.
TEST_F(FrontEndStackTest, AMessagePopupOverItselfComesBackWithItsOwnPage) {
    bool isFirstConfirmed = false;
    Menus()
        .PushState<MessagePopup>()
        .WithTitle("PopUps/Text/LeaveApp_Title")
        .WithConfirmButton([&] { isFirstConfirmed = true; })
        .WithConfirmButtonLabel("General/Button/Yes");
    Step();
    // The same popup type goes on top of itself, with another title and a cancel button in place
    // of the confirm button, so anything carried over between the two pages would show.
    Menus().PushState<MessagePopup>().WithTitle("PopUps/Text/Generic_Error").WithCancelButton({});
    Step();
    EXPECT_FALSE(User.FindTarget("ConfirmButton"));
    User.Key("Escape");
    Step();
    ASSERT_EQ(Menus().TopStateType(), Type::MessagePopup);
    // The title and the absent cancel button prove that the first page is back; pressing its
    // button then proves that its callback was kept.
    EXPECT_TRUE(Contains(VisibleTexts(), "Leave Corvanta?"));
    EXPECT_FALSE(User.FindTarget("CancelButton"));
    User.Press("ConfirmButton");
    EXPECT_TRUE(isFirstConfirmed);
    EXPECT_EQ(Menus().TopStateType(), Type::MainMenu);
}

using GamepadMenusTest = MenuStackTest;

// The gamepad's back button closes a popup that another one covered, once that one has gone.
TEST_F(GamepadMenusTest, ThePopupBelowAnotherStillClosesWithTheGamepad) {
    LaunchToMainMenu(Edition::Controller());
    Menus().PushState<MessagePopup>().WithTitle("PopUps/Text/LeaveApp_Title").WithConfirmButton({});
    Step();
    Menus().PushState<MessagePopup>().WithTitle("PopUps/Text/Generic_Error").WithConfirmButton({});
    Step();
    // The variable is the number of popups still expected: with the main menu, the count must fall
    // to 2 after the first press and to 1 after the second. Waiting in between keeps the second
    // press from coming too early.
    for (const int left : {1, 0}) {
        User.Pad(GamepadButton::East);
        ASSERT_TRUE(StepUntil([&] { return Menus().m_FrontEndViewStateManager().Count() == 1 + left; }))
            << left;
    }
    EXPECT_EQ(Menus().TopStateType(), Type::MainMenu);
}

// The hint bar names the buttons that a gamepad has on the main menu, and those of a popup over it, whose
// back button closes it.
TEST_F(GamepadMenusTest, TheMainMenuAndAPopupOverItNameTheirButtons) {
    LaunchToMainMenu(Edition::Controller());
    const std::vector<std::string> menuHints{"Confirm", "Friends", "Your progress"};
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf(menuHints));
    Picture("gamepad-main-menu");
    Menus()
        .PushState<MessagePopup>()
        .WithTitle("PopUps/Text/LeaveApp_Title")
        .WithConfirmButton({})
        .WithCancelButton({});
    Step();
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Confirm", "Back"}));
    // The popup's hints replace those of the menu below; a bar that merely added them would still
    // show Friends.
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("Friends")));
    Picture("gamepad-popup-over-main-menu");
    User.Pad(GamepadButton::East);
    ASSERT_TRUE(StepUntil([&] { return Menus().TopStateType() == Type::MainMenu; }));
    Step();
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf(menuHints));
}

TEST_F(GamepadMenusTest, TheMainMenuShowsNoEmptyRankPanel) {
    LaunchToMainMenu(Edition::Controller());
    for (const char* id : {"LeaderboardPanelButtonHolder", "LeaderboardProgressScreenButton"})
        EXPECT_FALSE(User.FindTarget(id)) << id;
}

TEST_F(FrontEndStackTest, APopupBuiltWithoutButtonsClosesWithTheBackKey) {
    Menus().PushState<MessagePopup>().WithTitle("PopUps/Text/Generic_Error");
    Step();
    EXPECT_FALSE(User.FindTarget("ConfirmButton"));
    EXPECT_FALSE(User.FindTarget("CloseButton"));
    User.Key("Escape");
    EXPECT_EQ(Menus().TopStateType(), Type::MainMenu);
}

TEST_F(FrontEndStackTest, TheRatingQuestionsEndWhereverTheyLead) {
    for (const char* path : {"NoButton SubmitButton ContinueButton", "YesButton", "CloseButton"}) {
        Menus().PushState(Type::RateThisApp);
        Step();
        for (const std::string& button : Strings::Split(path, " "))
            User.Press(button);
        // A path may leave the rating screen open after its last button; RateButton then ends it,
        // while a path that has closed it skips this.
        if (Menus().TopStateType() == Type::RateThisApp)
            User.Press("RateButton");
        EXPECT_EQ(Menus().TopStateType(), Type::MainMenu) << path;
    }
}

TEST_F(FrontEndStackTest, APromotionOpensOnlyAWebAddressAndIsSeenOnceClosed) {
    // Naming std::pair once is enough to deduce the list's type. The accepted links have an http
    // or https scheme, in capitals too, and a host, which may come with a user part, a numeric
    // port or IPv6 brackets. A missing host is refused even with a port or a user part beside it,
    // as are an unclosed bracket, a letter in the port and a space in the path.
    for (const auto& [link, isOpened] : {std::pair{"ftp://example.com/offer", false},
                                         {"https://example.com/offer", true},
                                         {"HTTP://example.com/offer", true},
                                         {"https:///offer", false},
                                         {"https://:80", false},
                                         {"https://@/x", false},
                                         {"https://shop@:443/x", false},
                                         {"https://example.com:80x/offer", false},
                                         {"https://[::1", false},
                                         {"https://shop@example.com:8443/offer", true},
                                         {"https://[2001:db8::1]:443/offer", true},
                                         {"https://example.com/an offer", false}}) {
        auto& popup = Menus().PushState<PromotionalPopup>();
        popup.SetData({.m_Id = "Spring",
                       .m_ButtonAction = ButtonAction::ExternalLink,
                       .m_ButtonActionData = link,
                       .m_TitleTerm = "Menus/Upsell/Title",
                       .m_ButtonTerm = "General/Button/OK"});
        Step();
        Logged.Lines.clear();
        User.Press("ConfirmButton");
        EXPECT_EQ(Menus().TopStateType(), Type::MainMenu);
        EXPECT_EQ(Corvanta::Contains(Logged.Lines, std::string("Opening ") + link), isOpened) << link;
        // The key ends in the data's m_Id. The first link is a refused one, so closing is enough
        // to mark the promotion as seen.
        EXPECT_TRUE(Get<StorageManager>().GetBool("IsPromoPopupSeen_Spring", false));
    }
}

TEST(GameVersionChecker, OnlyPhonesBelowTheMinimumOrListedMustUpdate) {
    // The companion edition reads the Android section. Version 2.1.0 meets a minimum of 2.1.0 but
    // not 2.1.1; a listed version must update although it is above the minimum of 1.0; and 2.1
    // counts as lower than 2.1.0. With only an Ios section there is no minimum to miss.
    const struct {
        const char* current;
        const char* config;
        bool isRequired;
    } cases[] = {
        {"2.1.0", R"({"Android": {"MinRequiredVersion": "2.1.0"}})", false},
        {"2.1.0", R"({"Android": {"MinRequiredVersion": "2.1.1"}})", true},
        {"2.1.0", R"({"Android": {"MinRequiredVersion": "1.0", "NonSupportedVersions": ["2.1.0"]}})", true},
        {"2.1", R"({"Android": {"MinRequiredVersion": "2.1.0"}})", true},
        // A version of its own that cannot be read sends nobody to the store.
        {"2.1-beta", R"({"Android": {"MinRequiredVersion": "2.1.1"}})", false},
        {"", R"({"Android": {"MinRequiredVersion": "1.0", "NonSupportedVersions": ["2.1.0"]}})", false},
        {"2.1.0", R"({"Ios": {"MinRequiredVersion": "9.0"}})", false},
    };
    // The desktop runs the same rows and must answer no to all, even where a phone has to update.
    for (const auto& [isPhone, edition] :
         {std::pair{true, Edition::Companion()}, {false, Edition::Desktop()}}) {
        Edition::SetCurrent(edition);
        for (const auto& test : cases)
            EXPECT_EQ(GameVersionChecker::IsUpdateRequired(
                          Json::Read<SupportedVersionConfig>(test.config, {.IgnoreCase = true}),
                          Version::TryParse(test.current)),
                      isPhone && test.isRequired)
                << test.current << " " << test.config;
    }
}

} // namespace
} // namespace Corvanta
