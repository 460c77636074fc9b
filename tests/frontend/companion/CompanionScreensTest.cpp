/*
 * Plays the phone edition's screens by real input against a server of the fixture's own: the main
 * menu, the room code entry, the waiting screen and the look editor. SetUp leaves each test on the
 * companion main menu. Where a table is needed, HostedLobby lets the same device host one, and the
 * test then enters its room code or makes it the current lobby, so one app is both host and guest.
 * The last two tests turn the phone through its sizes and compare the rectangles of what is drawn.
 */
#include "app/storage/StorageManager.h"
#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "engine/system/Screen.h"
#include "engine/text/Localisation.h"
#include "frontend/MenuStackTest.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/content/DataProvider.h"
#include "support/engine/PhoneSizes.h"
#include "support/engine/ScreenPictures.h"
#include "support/server/TestServer.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {
namespace {

using Type = FrontEndViewStateType;

/// The phone's screens, on the phone edition against the real services, played by real input.
class CompanionScreensTest : public MenuStackTest {
protected:
    void SetUp() override {
        // The server is a member and is therefore built before SetUp runs, so its address is there
        // for the launch.
        Launch(Edition::Companion(), m_Server.Url());
        // The age gate can be replaced only when the menus are up. A fatal failure in SetUp also
        // keeps the test's body from running.
        ASSERT_TRUE(ReachesMenus());
        ReplaceAgeGateWith(Type::CompanionAppMainMenu);
        Step(2);
    }

    // Looks at the top of the stack, so a screen that is merely covered by another does not count.
    [[nodiscard]] bool Reaches(Type screen) {
        return StepUntil([&] { return Menus().TopStateType() == screen; });
    }

    // Steps the app while it waits instead of blocking, so that a task that needs those steps can
    // finish.
    template <typename T>
    T Await(Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    // Takes the term and not its translation, and wants a visible text equal to the whole
    // translation.
    bool Shows(const char* term) { return Corvanta::Contains(VisibleTexts(), Localisation::Translate(term)); }
    // False for a control that is not on the screen as well as for a disabled one.
    bool IsEnabled(std::string_view id) {
        const auto target = User.FindTarget(id);
        return target && target->IsEnabled;
    }

    /// A companion lobby that this device hosts from the spectator seat, with the room data changed.
    LobbyPtr HostedLobby(const std::function<void(GameSetupInformation&)>& change = {}) {
        // The lobby is first created with a plain setup and changed by a second request if
        // `change` is given. An empty function tests as false and skips that, and callers get the
        // updated lobby, not the first one.
        auto& lobbies = Get<ILobbyManager>();
        LobbyPtr lobby = Await(lobbies.CreateGameAsync(
            {.MapName = "Kettrim",
             .GameMode = GameModeType::CompanionApp,
             .NumberOfPlayers = 3,
             .MaxSpectatorsAllowed = 1},
            LobbyVisibility::InviteOnly, Get<DataProvider>().m_CosmeticData.GetDefault(), "", true));
        if (change) {
            // Changes a copy, so that the new values reach the lobby by way of the service and not
            // by a write to the shared record.
            GameSetupInformation setup = lobby->LobbyRoomData;
            change(setup);
            lobby = Await(lobbies.UpdateLobbyRoomDataAsync(lobby->GameId, setup));
        }
        return lobby;
    }

    // Types into the fields without clearing them, so a caller that needs them to start empty has
    // to see to that beforehand.
    void EnterRoomCode(const std::string& code, const std::string& name) {
        if (Menus().TopStateType() != Type::CompanionAppEnterRoomCode) {
            // With a game of its own the menu offers to resume it instead.
            Menus().PushState(Type::CompanionAppEnterRoomCode);
            Step(2);
        }
        User.Press("RoomCodeInputField");
        User.Type(code);
        User.Press("DisplayNameInputField");
        User.Type(name);
        // Return ends the entry, and the step after it lets the screen react before a caller looks
        // at the join button.
        User.Key("Return");
        Step();
    }

    /// From the menu to the waiting screen of a table that this device hosts, by its room code.
    void JoinsATable() {
        // An ASSERT that fails in here ends this function but not the test, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        User.Press("JoinGameButton");
        ASSERT_TRUE(Reaches(Type::CompanionAppEnterRoomCode));
        Step(2);
        // The table is hosted only now, after the menu was left: with a game of its own the menu
        // would offer ResumeGameButton and there would be no JoinGameButton to press.
        EnterRoomCode(HostedLobby()->LobbyRoomCode, "Wilhelmina");
        User.Press("JoinGameButton");
        ASSERT_TRUE(Reaches(Type::CompanionAppLobby));
    }

    /// Turns the phone to each size that people hold, and calls `look` with the size's name once the screen
    /// has settled; each is kept as a picture for a person to look at.
    void AtEveryPhoneSize(const std::string& picture, const std::function<void(const std::string&)>& look) {
        // The size at the start is put back at the end, so that a caller may go round again from
        // the same state, as the look test does for each tab.
        const glm::ivec2 opened{Screen::Width(), Screen::Height()};
        for (const glm::ivec2 size : PhoneWindowSizes(opened)) {
            Screen::SetResolution(size, false);
            Step(30);
            const std::string where = fmt::format("{0} at {1}x{2}", picture, size.x, size.y);
            // Kept before `look` runs, so that there is a picture even of a size at which one of
            // its checks ends the call early.
            KeepPicture(fmt::format("phone-{0}-{1}x{2}", picture, size.x, size.y));
            look(where);
            EXPECT_THAT(TextsThatDoNotFit(), testing::IsEmpty()) << where;
        }
        Screen::SetResolution(opened, false);
        Step(30);
    }

    // Worked out at each call, because the size changes while AtEveryPhoneSize runs.
    static Rect Window() { return {{}, Vector2(Screen::Width(), Screen::Height())}; }

    // Lives as long as the fixture, so that a test can stop it in the middle of its run.
    TestServer m_Server;
};

/// The object under `root` that its template names so.
SceneObject FindNamed(SceneObject root, std::string_view name) {
    // Searches depth first and counts the root itself, so of several objects with the same name
    // the first in child order is returned. If there is none the result is an empty SceneObject,
    // which tests as false.
    if (root.Name() == name)
        return root;
    for (const SceneObject& child : root.Children())
        if (const SceneObject found = FindNamed(child, name))
            return found;
    return {};
}

TEST_F(CompanionScreensTest, WithNoGameTheMenuOffersToJoinAndTheRoomCodeScreenCoversIt) {
    EXPECT_TRUE(User.FindTarget("JoinGameButton"));
    EXPECT_FALSE(User.FindTarget("ResumeGameButton"));
    User.Press("SettingsButton");
    ASSERT_TRUE(Reaches(Type::SettingsMenu));
    User.Key("Escape");
    ASSERT_TRUE(Reaches(Type::CompanionAppMainMenu));
    User.Press("JoinGameButton");
    ASSERT_TRUE(Reaches(Type::CompanionAppEnterRoomCode));
    Step(2);
    // The tagline is a text of the main menu, so it must be out of sight while the room code
    // screen lies over it.
    EXPECT_FALSE(Corvanta::Contains(VisibleTexts(), Localisation::Translate("Companion/Text/Tagline")));
    User.Key("Escape");
    ASSERT_TRUE(Reaches(Type::CompanionAppMainMenu));
    Step(2);
    EXPECT_TRUE(User.FindTarget("JoinGameButton"));
}

TEST_F(CompanionScreensTest, WithAGameOfItsOwnTheMenuOffersToResumeTheLastOne) {
    // Two lobbies are hosted so that the test can tell the last from an earlier one.
    HostedLobby();
    const LobbyPtr last = HostedLobby();
    // The menu was opened before the lobbies existed and still offers to join. Leaving it and
    // coming back makes it look again, and the answer is waited for.
    User.Press("JoinGameButton");
    ASSERT_TRUE(Reaches(Type::CompanionAppEnterRoomCode));
    User.Key("Escape");
    ASSERT_TRUE(Reaches(Type::CompanionAppMainMenu));
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ResumeGameButton").has_value(); }));
    EXPECT_FALSE(User.FindTarget("JoinGameButton"));
    User.Press("ResumeGameButton");
    ASSERT_TRUE(Reaches(Type::CompanionAppLobby));
    EXPECT_EQ(Get<ICurrentLobbyProvider>().CurrentGameId(), last->GameId);
    Logged.Errors.clear();
}

TEST_F(CompanionScreensTest, AGameThatEndedInErrorIsExplainedOnceAndOkStartsAfresh) {
    auto& setup = Get<FrontEndSetupInformation>();
    // The exception is stored without being thrown; that it is set is what makes the menu explain
    // the lost game.
    setup.FatalInGameException = std::make_exception_ptr(std::runtime_error("lost"));
    setup.TargetGameVisibility = LobbyVisibility::OpenToPublic;
    // SetUp already opened the main menu, so the stack is cleared and the menu pushed again to
    // make it start with the exception in place.
    Menus().ClearStack();
    Menus().PushState(Type::CompanionAppMainMenu);
    ASSERT_TRUE(Reaches(Type::MessagePopup));
    EXPECT_TRUE(Shows("PopUps/Text/Disconnected_Title"));
    // Taken as it is shown, so that the start screen does not explain it again.
    EXPECT_FALSE(setup.FatalInGameException);
    User.Press("CancelButton");
    ASSERT_TRUE(Reaches(Type::CompanionAppMainMenu));
    EXPECT_EQ(setup.TargetGameVisibility, LobbyVisibility::Unknown);

    // The same entry once more, with the exception gone: five steps must pass without a popup.
    Menus().ClearStack();
    Menus().PushState(Type::CompanionAppMainMenu);
    Step(5);
    EXPECT_EQ(Menus().TopStateType(), Type::CompanionAppMainMenu);
}

TEST_F(CompanionScreensTest, JoinNeedsANameAndACodeOfFiveOrSixDigits) {
    const struct {
        const char* code;
        const char* name;
        bool canJoin;
    } cases[] = {
        {"1234", "Ada", false},  {"12345", "Ada", true},
        {"123456", "Ada", true}, {"1234567", "Ada", true}, // the seventh digit is not taken
        {"12345", "", false},
    };
    for (const auto& test : cases) {
        EnterRoomCode(test.code, test.name);
        EXPECT_EQ(IsEnabled("JoinGameButton"), test.canJoin) << test.code << " " << test.name;
        // substr(0, 6) leaves shorter codes as they are, so "1234" is expected whole and "1234567"
        // as "123456".
        EXPECT_EQ(User.FindTarget("RoomCodeInputField")->Text, std::string(test.code).substr(0, 6));
        User.Key("Escape");
        ASSERT_TRUE(Reaches(Type::CompanionAppMainMenu));
        Step(2);
        // The name is kept for the next visit; clear it so that each case starts from nothing.
        Get<StorageManager>().DeleteKey("COMPANION_APP_PLAYER_NAME");
    }
}

TEST_F(CompanionScreensTest, JoinIsOfferedWhileTheNameIsStillBeingTypedAndTakesThatName) {
    Menus().PushState(Type::CompanionAppEnterRoomCode);
    Step(2);
    User.Press("RoomCodeInputField");
    User.Type("12345");
    // Neither Return nor another field ends the typing of the name in this test, so the button has
    // to follow the name letter by letter.
    User.Press("DisplayNameInputField");
    User.Type("   ");
    Step();
    EXPECT_FALSE(IsEnabled("JoinGameButton")) << "a blank name is none";
    User.Key("Backspace");
    User.Key("Backspace");
    User.Key("Backspace");
    // The three blanks are gone by now. The blank typed after the name is not stored: "Ada " is
    // kept as "Ada".
    User.Type("Ada ");
    Step();
    EXPECT_TRUE(IsEnabled("JoinGameButton"));
    User.Press("JoinGameButton");
    EXPECT_EQ(Get<StorageManager>().GetString("COMPANION_APP_PLAYER_NAME", ""), "Ada");
}

TEST_F(CompanionScreensTest, ANameClearedAndLeftStaysClearedAndTheJoinWaitsForANewOne) {
    // Stored before the screen opens, which then fills its name field from it.
    Get<StorageManager>().SetString("COMPANION_APP_PLAYER_NAME", "Ada");
    User.Press("JoinGameButton");
    ASSERT_TRUE(Reaches(Type::CompanionAppEnterRoomCode));
    Step(2);
    User.Press("RoomCodeInputField");
    User.Type("12345");
    ASSERT_EQ(User.FindTarget("DisplayNameInputField")->Text, "Ada");
    User.Press("DisplayNameInputField");
    // One Backspace for each letter of "Ada".
    for (int letter = 0; letter < 3; ++letter)
        User.Key("Backspace");
    User.Press("RoomCodeInputField"); // leaves the name
    Step();
    EXPECT_EQ(User.FindTarget("DisplayNameInputField")->Text, "");
    EXPECT_FALSE(IsEnabled("JoinGameButton"));
    // The default tells a stored empty name from a missing one: if the key had been deleted, this
    // would read "none".
    EXPECT_EQ(Get<StorageManager>().GetString("COMPANION_APP_PLAYER_NAME", "none"), "");
}

TEST_F(CompanionScreensTest, ALobbyIsJoinedOnlyIfItIsACompanionGameThisAppCanPlay) {
    // The numbered names read as MultiplayerVersion.CompanionAppVersion, and an unchanged lobby is
    // 7.1. A newer lobby is refused and an older one let in, and the first number weighs more: 8.0
    // counts as newer although 0 is below 1, and 6.5 as older although 5 is above 1. A lobby with
    // no version or in another mode gets a different error.
    const struct {
        const char* name;
        std::function<void(GameSetupInformation&)> change;
        const char* title; ///< Null when the versions let the phone in.
        // Separate from the title, because 6.5 and 7.0 are let in and still leave a line in the
        // log.
        bool logsMismatch;
    } cases[] = {
        {"7.2", [](auto& setup) { setup.CompanionAppVersion = 2; }, "CompanionApp/Title/VersionMismatch",
         true},
        {"8.0", [](auto& setup) { setup.MultiplayerVersion = 8, setup.CompanionAppVersion = 0; },
         "CompanionApp/Title/VersionMismatch", true},
        {"6.5", [](auto& setup) { setup.MultiplayerVersion = 6, setup.CompanionAppVersion = 5; }, nullptr,
         true},
        {"7.0", [](auto& setup) { setup.CompanionAppVersion = 0; }, nullptr, true},
        {"7.1", {}, nullptr, false},
        {"no version", [](auto& setup) { setup.MultiplayerVersion = 0; }, "CompanionApp/Title/GameError",
         false},
        {"other mode", [](auto& setup) { setup.GameMode = GameModeType::Multiplayer; },
         "CompanionApp/Title/GameError", false},
    };
    for (const auto& test : cases) {
        const std::string code = HostedLobby(test.change)->LobbyRoomCode;
        // Cleared after the hosting and before the join, so that the search below sees only what
        // this case's join logged.
        Logged.Lines.clear();
        EnterRoomCode(code, "Ada");
        User.Press("JoinGameButton");
        if (test.title) {
            ASSERT_TRUE(Reaches(Type::MessagePopup)) << test.name;
            EXPECT_TRUE(Shows(test.title)) << test.name;
            User.Press("ConfirmButton");
        } else {
            ASSERT_TRUE(Reaches(Type::CompanionAppLobby)) << test.name;
            EXPECT_TRUE(Get<ICurrentLobbyProvider>().CurrentLobbyData()->IsPlayer(
                Get<IPlayerNetworkIdManager>().GetForGameMode(GameModeType::CompanionApp).value()));
            // Leaves the waiting screen, so that both branches end on the room code screen for the
            // checks that follow.
            Menus().PopState();
        }
        EXPECT_EQ(std::ranges::any_of(Logged.Lines,
                                      [](const std::string& line) {
                                          return line.starts_with(
                                              "CompanionAppEnterRoomCode.TryJoinRoom - Version mismatch.");
                                      }),
                  test.logsMismatch)
            << test.name;
        ASSERT_TRUE(Reaches(Type::CompanionAppEnterRoomCode));
        // The typed code stays after a refusal, and the button is usable again.
        EXPECT_TRUE(IsEnabled("JoinGameButton")) << test.name;
        User.Key("Escape");
        ASSERT_TRUE(Reaches(Type::CompanionAppMainMenu));
        Step(2);
    }
    Logged.Errors.clear();
}

TEST_F(CompanionScreensTest, ACodeThatMatchesNoLobbyIsSaidToBeUnknown) {
    // Six digits enable the button, so the refusal has to come from the lookup; no lobby is hosted
    // in this test.
    EnterRoomCode("299999", "Ada");
    User.Press("JoinGameButton");
    ASSERT_TRUE(Reaches(Type::MessagePopup));
    EXPECT_TRUE(Shows("PopUps/Text/InvalidPasscode_Title"));
    EXPECT_TRUE(Shows("PopUps/Text/LobbyCodeNotFound"));
    Logged.Errors.clear();
}

TEST_F(CompanionScreensTest, TheWaitingScreenLeavesWhenItsGameEndsOrTheServiceIsLost) {
    const LobbyPtr lobby = HostedLobby();
    // The waiting screen is pushed directly here, without a join, so the lobby has to be made the
    // current one first.
    Get<ICurrentLobbyProvider>().SetCurrentLobby(lobby);
    Menus().PushState(Type::CompanionAppLobby);
    // Long enough to show that the screen stays while its game is still open.
    Step(90);
    EXPECT_EQ(Menus().TopStateType(), Type::CompanionAppLobby);
    EXPECT_TRUE(Corvanta::Contains(VisibleTexts(), lobby->LobbyRoomCode));
    // Ended through the lobby manager and not on the screen, so the screen has to find out by
    // itself.
    Await(Get<ILobbyManager>().MarkGameAsFinishedAsync(lobby->GameId));
    ASSERT_TRUE(Reaches(Type::CompanionAppMainMenu));
    Step(5);
    EXPECT_EQ(Menus().TopStateType(), Type::CompanionAppMainMenu) << "without a popup";

    // A refresh that fails while the screen is on show ends the visit with the disconnection popup...
    const LobbyPtr second = HostedLobby();
    Get<ICurrentLobbyProvider>().SetCurrentLobby(second);
    Menus().PushState(Type::CompanionAppLobby);
    Step(2);
    m_Server.Stop();
    ASSERT_TRUE(Reaches(Type::MessagePopup));
    EXPECT_TRUE(Shows("PopUps/Text/Disconnected_Title"));
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches(Type::CompanionAppMainMenu));

    // ...but one that answers after the screen was left is dropped.
    Menus().PushState(Type::CompanionAppEnterRoomCode);
    Menus().PushState(Type::CompanionAppLobby);
    // One step lets the screen begin its work before it is left. The server is still stopped, so a
    // refresh can only fail, and if that late failure were acted on, a popup would be on top after
    // the 180 steps.
    Step();
    Menus().PopState();
    Step(180);
    EXPECT_EQ(Menus().TopStateType(), Type::CompanionAppEnterRoomCode);
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// The seat, the room code and the wait are drawn above the train that stands on the backdrop's viaduct, and
// in the window, however the phone is held.
TEST_F(CompanionScreensTest, TheWaitingScreenDrawsNothingOverTheTrainAtEveryPhoneSize) {
    ASSERT_NO_FATAL_FAILURE(JoinsATable());
    UITools::BindingManager& ui = ScreenUI(Type::CompanionAppLobby);
    const SceneObject train = FindNamed(ui.GetObject("Panel"), "Train");
    // An object that was not found has no place to compare, so the test ends here before any size
    // is tried.
    ASSERT_TRUE(train);
    AtEveryPhoneSize("waiting", [&](const std::string& where) {
        // Read inside the callback, as the layout is different at each size.
        const Rect seat = ui.GetObject("Seat").ScreenRect();
        // A train outside the window would pass the next check without proving anything, so it has
        // to be in sight first.
        ASSERT_TRUE(train.ScreenRect().Overlaps(Window())) << where << ": the train is out of sight";
        EXPECT_FALSE(seat.Overlaps(train.ScreenRect())) << where;
        EXPECT_TRUE(Window().Contains(seat)) << where;
        EXPECT_TRUE(User.FindTarget("EditPlayerButton")) << where;
    });
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// Each tab of "Your look" shows its first cards whole, however the phone is held: none is cut at the edge of
// its list, which lies in the window, and the rest come into view as the list scrolls.
TEST_F(CompanionScreensTest, YourLookShowsEveryCardInSightWholeAtEveryPhoneSize) {
    ASSERT_NO_FATAL_FAILURE(JoinsATable());
    User.Press("EditPlayerButton");
    ASSERT_TRUE(Reaches(Type::PlayerCustomisation));
    UITools::BindingManager& ui = ScreenUI(Type::PlayerCustomisation);
    // Each row ties a tab's button to the list that shows its cards and to the collection that
    // holds them; the three must belong to the same tab.
    const struct {
        const char* button;
        const char* list;
        const char* collection;
    } tabs[] = {
        {"ColorsTabButton", "ScrollRect_Colour", "ColorsCollection"},
        {"CharactersTabButton", "ScrollRect_Character", "CharactersCollection"},
        {"LocomotivesTabButton", "ScrollRect_Locomotive", "LocomotivesCollection"},
        {"CarriagesTabButton", "ScrollRect_Carriage", "CarriagesCollection"},
    };
    for (const auto& tab : tabs) {
        User.Press(tab.button);
        Step(5);
        AtEveryPhoneSize(std::string("look-") + tab.button, [&](const std::string& where) {
            const Rect view = ui.GetObject(tab.list).ScreenRect();
            EXPECT_TRUE(Window().Contains(view)) << where;
            UITools::BindCollection& cards = ui.GetCollectionBinding(tab.collection);
            // Counts the cards in view. Without it an empty list would pass, since the loop would
            // have nothing to check.
            int whole = 0;
            for (const std::string& id : cards.GetAllChildIds()) {
                const Rect card = cards.GetChild(id).Object().ScreenRect();
                // A card wholly outside the list is one to scroll to and is not judged. One that
                // overlaps the list at all has to lie inside it completely.
                if (!card.Overlaps(view))
                    continue;
                EXPECT_TRUE(view.Contains(card)) << where << ": " << id << " is cut off";
                ++whole;
            }
            EXPECT_GT(whole, 0) << where;
        });
    }
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
