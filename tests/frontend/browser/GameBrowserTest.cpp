/*
 * Plays the list of open public games and its filter popup with simulated presses, keys and
 * gamepad buttons, and compares the screen with lobbies that scripted players opened on the
 * server. A test launches signed in, has strangers open lobbies through Opened, which remembers
 * their ids, and then walks the menus to the browser. Tiles reads the screen back through those
 * remembered ids, so a lobby opened in another way would go unnoticed by it. The games that a list
 * is expected to show are opened before the browser is entered, and the list is read after
 * Searched has seen the search end.
 */
#include "frontend/browser/GameBrowser.h"

#include "engine/automation/Targets.h"
#include "engine/text/Localisation.h"
#include "frontend/browser/GameLobbyFilterPopup.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/stack/FrontEndController.h"
#include "rules/content/DataProvider.h"
#include "support/game/OnlineAppTest.h"

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Normal is among the timers that the browser lets through before a filter is touched, and the
// version is the current one, so a lobby with this setup is listed at once while it has a free
// seat.
GameSetupInformation LiveGame(const std::string& map, int seats = 2) {
    return {.MapName = map,
            .GameMode = GameModeType::Multiplayer,
            .NumberOfPlayers = seats,
            .TimerMode = GameSpeed::Normal,
            .MultiplayerVersion = GameSetupInformation::CurrentMultiplayerVersion};
}

/// The list of open public games, and its filters, by real input on the real services.
class GameBrowserTest : public OnlineAppTest {
protected:
    FrontEndController& Menus() { return Get<FrontEndController>(); }
    GameBrowser& Browser() { return Get<GameBrowser>(); }

    /// From the main menu, with no code typed.
    [[nodiscard]] bool OpensBrowser() {
        // The chain stops at the first step that fails, so the search is not waited for on a wrong
        // screen.
        return OpensOnline() && Opens("JoinGameButton", "GameBrowser") && Searched();
    }
    // A finished search does not tell which screen is on show, so both have to hold in the same
    // step.
    [[nodiscard]] bool Searched() {
        return StepUntil(
            [&] { return Browser().IsSearchComplete() && User.CurrentScreen() == "GameBrowser"; });
    }
    /// The games on the screen, by their ids.
    std::vector<std::string> Tiles() {
        // The ids come back in the order in which the games were opened, so the result says which
        // games are listed but nothing of their order on the screen.
        std::vector<std::string> games;
        for (const std::string& id : m_Games)
            if (User.FindTarget(id + "/ContinueGameButton"))
                games.push_back(id);
        return games;
    }
    // emplace_back gives a reference into m_Games; returning a string by value copies the id, so
    // what the caller holds survives later growth of the vector.
    std::string Opened(WirePlayer& host, const GameSetupInformation& setup) {
        return m_Games.emplace_back(OpenPublicLobby(host, setup));
    }
    std::string MapName(const std::string& mapId) { return Get<DataProvider>().m_Maps.GetDisplayName(mapId); }

    // Filled by Opened alone. GoogleTest builds a new fixture for each test, so it starts empty
    // each time.
    std::vector<std::string> m_Games;
};

TEST_F(GameBrowserTest, ListsOnlyTheGamesThatThePlayerCanJoinAndJoinsOne) {
    LaunchSignedIn();
    // Dan hosts nothing: he is there to take the second seat at Cara's table.
    WirePlayer ben = Stranger("ben@example.org", "Ben"), cara = Stranger("cara@example.org", "Cara"),
               dan = Stranger("dan@example.org", "Dan"), eve = Stranger("eve@example.org", "Eve");

    // The first visit comes before any game is opened, so the texts for an empty list have to
    // show.
    ASSERT_TRUE(OpensBrowser());
    EXPECT_TRUE(Shows(Localisation::Translate("JoinGame/Text/NoGame")));
    EXPECT_TRUE(Shows(Localisation::Translate("JoinGame/Text/NoGameDescription")));
    Picture("browser-empty");
    // The browser is left and entered again further down, so that its second search runs with the
    // games opened in between.
    User.Key("Escape");
    ASSERT_TRUE(Reaches("MultiplayerCreateOrJoinMenu"));

    // Of the four games below only the first may be listed. Cara's is filled by Dan, Eve's comes
    // from another platform, and Ben's second runs on a one-day timer.
    const std::string open = Opened(ben, LiveGame("Kettrim")), full = Opened(cara, LiveGame("Brennor"));
    ASSERT_EQ(dan.Join(full).Status, 200);
    // Set before Eve opens her lobby, since the request that creates it has to carry the platform.
    eve.Headers["plexor.platform"] = "WindowsPlayer";
    Opened(eve, LiveGame("Eskervale"));
    Opened(ben, {.MapName = "Yarrowin",
                 .GameMode = GameModeType::Multiplayer,
                 .NumberOfPlayers = 3,
                 .TimerMode = GameSpeed::OneDay,
                 .MultiplayerVersion = 7});

    ASSERT_TRUE(Opens("JoinGameButton", "GameBrowser") && Searched());
    EXPECT_THAT(Tiles(), ElementsAre(open)) << "not full, this platform or cross-play, a live timer";
    EXPECT_FALSE(Shows(Localisation::Translate("JoinGame/Text/NoGame")));
    EXPECT_EQ(User.FindTarget(open + "/ContinueGameButton")->Text,
              Localisation::Translate("GameModes/Button/JoinGame"));
    // Ben sits at his own table of two, so one seat of two is taken.
    EXPECT_TRUE(Shows("1/2"));
    // The card names the table as its host's, never by the service's id for it.
    EXPECT_TRUE(Shows(Localisation::Translate("Lobby/Text/DefaultLobbyName", {{"HostName", "Stranger"}})));
    // The first eight characters are searched for, which catches a shortened id as well as a whole
    // one.
    for (const std::string& text : VisibleTexts())
        EXPECT_EQ(text.find(open.substr(0, 8)), text.npos) << text;
    Picture("browser-one-game");

    User.Press(open + "/ContinueGameButton");
    ASSERT_TRUE(Reaches("GameLobbyUIMenu"));
    // Reaching the screen does not promise that it has a lobby yet, or that the player is in it,
    // so a null pointer is waited out too.
    ASSERT_TRUE(StepUntil([&] {
        const LobbyPtr lobby = Get<GameLobbyUIMenu>().Lobby();
        return lobby && lobby->GameId == open && lobby->IsPlayer(MyId());
    }));
    // Asked through Ben, so that the join is confirmed by the service and not just by the player's
    // own screen: Ben and the player make two.
    EXPECT_EQ(ben.Lobby("RequestsLobby", {{"GameId", open}}).at("UserIds").as_array().size(), 2u);
    Logged.Errors.clear();
}

TEST_F(GameBrowserTest, FiltersNarrowTheListAndClosingThePopupChangesNothing) {
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    // The two games differ in map and in seats, 2 against 5. Neither has a timer that is filtered
    // out at the start, so both are listed first.
    const std::string kettrim = Opened(ben, LiveGame("Kettrim")),
                      brennor = Opened(ben, LiveGame("Brennor", 5));
    ASSERT_TRUE(OpensBrowser());
    EXPECT_THAT(Tiles(), UnorderedElementsAre(brennor, kettrim));
    EXPECT_EQ(User.FindTarget("TimerFilterButton")->Text.find(Localisation::Translate("JoinGame/Text/Any")),
              std::string::npos)
        << "three timers of six are chosen";

    ASSERT_TRUE(Opens("MapFilterButton", "GameFilterPopup"));
    Picture("filter-maps");
    // The press only marks the map. ConfirmButton applies it, and the list is read after the
    // search has run again.
    User.Press("Kettrim/SelectMapButton");
    ASSERT_TRUE(Opens("ConfirmButton", "GameBrowser") && Searched());
    EXPECT_THAT(Tiles(), ElementsAre(kettrim));
    EXPECT_TRUE(Shows(MapName("Kettrim")));

    // Counts are read out in order, whatever order they were chosen in.
    ASSERT_TRUE(Opens("PlayerCountFilterButton", "GameFilterPopup"));
    User.Press("Players_5/SelectPlayerCountButton");
    User.Press("Players_2/SelectPlayerCountButton");
    const std::string counts =
        Localisation::Translate("JoinGame/Text/NumberOfPlayers", {{"NumberOfPlayers", "2"}}) + ", " +
        Localisation::Translate("JoinGame/Text/NumberOfPlayers", {{"NumberOfPlayers", "5"}});
    EXPECT_TRUE(Shows(counts));
    Picture("filter-player-counts");
    // CloseButton leaves without applying the counts. The list alone could not show that, because
    // Kettrim seats two and the dropped choice of 2 and 5 would let it through as well; hence the
    // question to SelectedPlayerCounts. The map confirmed earlier has to stay.
    User.Press("CloseButton");
    ASSERT_TRUE(Reaches("GameBrowser"));
    EXPECT_THAT(Browser().SelectedPlayerCounts(), IsEmpty());
    EXPECT_THAT(Browser().SelectedMaps(), ElementsAre("Kettrim"));
    EXPECT_THAT(Tiles(), ElementsAre(kettrim));

    // The popup is entered through the timer button this time, so the map tab has to be pressed
    // before a map can be.
    ASSERT_TRUE(Opens("TimerFilterButton", "GameFilterPopup"));
    Picture("filter-timers");
    User.Press("MapTabButton");
    User.Press("Brennor/SelectMapButton");
    User.Press("Kettrim_Ostrivel/SelectMapButton");
    // Three maps are now chosen: Kettrim from before and the two pressed here. The text names the
    // first and counts the others, 3 - 1 = 2.
    const std::string more = Localisation::Translate(
        "JoinGame/Text/MoreFilters", {{"FirstChoice", MapName("Kettrim")}, {"NumOthers", "2"}});
    EXPECT_TRUE(Shows(more));
    ASSERT_TRUE(Opens("ConfirmButton", "GameBrowser") && Searched());
    // No game on Kettrim_Ostrivel was opened, so that choice adds nothing to the list.
    EXPECT_THAT(Tiles(), UnorderedElementsAre(brennor, kettrim));
    EXPECT_TRUE(Shows(more));

    User.Press("ClearFiltersButton");
    ASSERT_TRUE(Searched());
    EXPECT_TRUE(Shows(Localisation::Translate("JoinGame/Text/Any")));
}

TEST_F(GameBrowserTest, AServerThatGoesDownDuringASearchSendsThePlayerToTheMainMenu) {
    LaunchSignedIn();
    ASSERT_TRUE(OpensOnline());
    // Stopped before the press, so the search has no server from its very start.
    Server.Stop();
    User.Press("JoinGameButton");
    ASSERT_TRUE(Reaches("MainMenu"));
    // The main menu on top does not prove that the browser is gone rather than covered, so the
    // stack is asked as well.
    EXPECT_FALSE(Menus().StackContainsState(FrontEndViewStateType::GameBrowser));
    // Sixty more steps give a late answer the time to move the player away from the main menu,
    // which must not happen.
    Step(60);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

TEST_F(GameBrowserTest, AGamepadWorksEveryFilterTab) {
    // South accepts, East goes back, and North opens the filters and later confirms them.
    // Directions are given as arrow keys.
    LaunchSignedIn(Edition::Controller());
    User.Pad(GamepadButton::South);
    ASSERT_TRUE(Reaches("PlayMenu"));
    User.Key("Right");
    ASSERT_EQ(User.Focus(), "OnlineButton");
    User.Pad(GamepadButton::South);
    ASSERT_TRUE(Reaches("MultiplayerCreateOrJoinMenu"));
    Step(2);
    EXPECT_EQ(User.Focus(), "QuickGameButton");
    EXPECT_FALSE(User.FindTarget("BackButton"));
    // The number of controls on the way is left open: Right is repeated until the focus is on the
    // button or on the code field, and from the field Down leads to the button.
    while (User.Focus() != "JoinGameButton" && User.Focus() != "JoinGameInput")
        User.Key("Right");
    if (User.Focus() == "JoinGameInput")
        User.Key("Down");
    ASSERT_EQ(User.Focus(), "JoinGameButton");
    User.Pad(GamepadButton::South);
    ASSERT_TRUE(Reaches("GameBrowser") && Searched());

    // In the tab bar the accept button opens a tab; inside it, back returns to the bar.
    User.Pad(GamepadButton::North);
    ASSERT_TRUE(Reaches("GameFilterPopup"));
    EXPECT_EQ(User.Focus(), "MapTabButton");
    // Needs the focus on a tab's button. South enters the tab, where the focus begins on
    // ClearFilterButton; Down moves to the first option, South toggles it, and East returns to the
    // bar so that Right can reach the next tab.
    const auto toggleFirstOption = [&] {
        User.Pad(GamepadButton::South);
        EXPECT_EQ(User.Focus(), "ClearFilterButton");
        User.Key("Down");
        User.Pad(GamepadButton::South);
        User.Pad(GamepadButton::East);
    };
    toggleFirstOption();
    EXPECT_EQ(User.Focus(), "MapTabButton");
    User.Key("Right");
    EXPECT_EQ(User.Focus(), "TimerTabButton");
    toggleFirstOption();
    User.Key("Right");
    EXPECT_EQ(User.Focus(), "PlayerCountTabButton");
    toggleFirstOption();
    Picture("filter-gamepad");
    User.Pad(GamepadButton::North);
    ASSERT_TRUE(Reaches("GameBrowser") && Searched());
    EXPECT_THAT(Browser().SelectedMaps(), ElementsAre("Kettrim"));
    // A toggle removes as well as adds. Three timers were chosen at the start and the first option
    // was one of them, so two are left, while the maps and counts began empty and gained their
    // first option.
    EXPECT_THAT(Browser().SelectedSpeeds(), ElementsAre(GameSpeed::Normal, GameSpeed::Relaxed));
    EXPECT_THAT(Browser().SelectedPlayerCounts(), ElementsAre(2));
    Logged.Errors.clear();
}

TEST_F(GameBrowserTest, EveryOnlineScreenFitsAFourByThreeScreen) {
    // 1440 by 1080 is four to three. It is set ahead of the launch so that the app starts at that
    // size.
    WindowSize = glm::ivec2(1440, 1080);
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    // One open game gives the browser a tile to fit, so the picture is not of an empty list.
    Opened(ben, LiveGame("Kettrim_Ostrivel"));
    // Each picture checks that every control lies in the window and every text in its place.
    const auto everyTargetFits = [&](const std::string& picture) { Picture(picture); };
    ASSERT_TRUE(OpensOnline());
    everyTargetFits("create-or-join-4x3");
    ASSERT_TRUE(Opens("JoinGameButton", "GameBrowser") && Searched());
    everyTargetFits("browser-4x3");
    ASSERT_TRUE(Opens("MapFilterButton", "GameFilterPopup"));
    everyTargetFits("filter-maps-4x3");
    // CloseButton shuts the popup and Escape then leaves the browser, hence two steps to get back
    // to the menu.
    User.Press("CloseButton");
    User.Key("Escape");
    ASSERT_TRUE(Reaches("MultiplayerCreateOrJoinMenu"));
    ASSERT_TRUE(Opens("CreateNewGameButton", "SelectMapMenu") &&
                Opens("ConfirmButton", "SelectNumPlayersMenu"));
    everyTargetFits("seats-4x3");
}

TEST_F(GameBrowserTest, OverDaysTheBrowserListsGamesOverDaysAndJoinsOne) {
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    // The games differ in their timer as well as their map. The first test leaves a one-day game
    // out of the list; here it is the live game that has to be missing.
    const std::string live = Opened(ben, LiveGame("Kettrim")),
                      days = Opened(ben, {.MapName = "Brennor",
                                          .GameMode = GameModeType::Multiplayer,
                                          .NumberOfPlayers = 2,
                                          .TimerMode = GameSpeed::OneDay,
                                          .MultiplayerVersion = 7});
    ASSERT_TRUE(OpensOnline(true));
    ASSERT_TRUE(Opens("JoinGameButton", "GameBrowser") && Searched());
    EXPECT_THAT(Tiles(), ElementsAre(days));
    User.Press(days + "/ContinueGameButton");
    ASSERT_TRUE(Reaches("GameLobbyUIMenu"));
    ASSERT_TRUE(StepUntil([&] {
        const LobbyPtr lobby = Get<GameLobbyUIMenu>().Lobby();
        return lobby && lobby->GameId == days && lobby->IsPlayer(MyId());
    }));
    Logged.Errors.clear();
}

} // namespace
} // namespace Corvanta
