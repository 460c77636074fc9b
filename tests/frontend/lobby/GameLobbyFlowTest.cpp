/*
 * Plays the game lobby as a person would, from the first menus through the seats to the started
 * game, and checks both the screen and the records behind it. A fixture launches the app against
 * its own test server, a helper pushes a lobby onto the front end's stack, and the test then
 * presses targets through `User` and waits with `StepUntil`, because a press takes effect some
 * frames later. The derived fixtures replace `Start` to swap services in the app's container
 * before the menus come up. That lets a test hold back an answer, or change a lobby in the service
 * as another player's device would. The last tests sign in through the online fixture instead and
 * walk the menus themselves.
 */
#include "app/config/ServiceAddresses.h"
#include "app/libs/web/WebRequest.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "devtools/console/DeveloperConsole.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "engine/automation/Targets.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/text/Localisation.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/SPLobbySettingsManager.h"
#include "multiplayer/lobbies/messages/LobbyMessageManagers.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"
#include "support/game/AppTest.h"
#include "support/game/FakeHub.h"
#include "support/game/OnlineAppTest.h"
#include "support/server/TestServer.h"
#include "ui/bindings/BindingManager.h"

#include <fmt/format.h>

#include <cstdlib>
#include <set>

namespace Corvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Type = FrontEndViewStateType;

/// The lobby of a local game, opened from the main menu as the game's set-up screens open it, and played
/// with the pointer or a gamepad.
class GameLobbyFlowTest : public AppTest {
protected:
    /// From an empty data folder, through the age check and the terms, to the main menu.
    void BoardToMainMenu(Edition edition = Edition::Desktop()) {
        // Start is virtual, so each fixture's own services are in place before the first menu is
        // waited for.
        Start(edition);
        ASSERT_TRUE(ReachesMenus());
        PassTheFirstRun();
    }

    // The derived fixtures override this to change the edition or to bind other services. Whatever
    // they do, the app has to be running when it returns, since BoardToMainMenu at once waits for
    // the menus.
    virtual void Start(Edition edition) { Launch(edition, m_Server.Url()); }

    // Returns only after the wait for the confirm button, so that callers can read Lobby()
    // straight away. The wait is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    GameLobbyUIMenu& OpenLobby(GameModeType mode, int players, const std::string& map = "Brennor") {
        const GameSetupInformation setup{
            .MapName = map, .GameMode = mode, .NumberOfPlayers = players, .TimerMode = GameSpeed::Unlimited};
        auto& lobby = Controller().PushState<GameLobbyUIMenu>();
        lobby.CreateGame(setup, LobbyVisibility::InviteOnly, false);
        EXPECT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
        return lobby;
    }

    // Only reports the outcome, so the test must assert it. That way the failure is shown at the
    // test's own line and can carry a message, such as the map being tried.
    [[nodiscard]] bool ReachesScreen(const std::string& screen) {
        return StepUntil([&] { return User.CurrentScreen() == screen; });
    }
    // The scene alone is not enough: tests read the game's LobbyData right after this, so the wait
    // lasts until both are there.
    [[nodiscard]] bool ReachesGame() {
        return StepUntil(
            [&] {
                // Contains is qualified because the using declaration above makes the plain name
                // mean gmock's matcher, which takes no container to search.
                return Corvanta::Contains(SceneNames(), std::string("GameScene")) &&
                       Get<GameState>().LobbyData;
            },
            60);
    }

    FrontEndController& Controller() { return Get<FrontEndController>(); }

    /// The window as a picture for a person to look at: only when CORVANTA_TEST_PICTURES names a folder.
    void Picture(std::string_view name) {
        // getenv gives null when the variable is unset, and then nothing is asked of the app. The
        // doubled braces are fmt's escape for single ones, so the command sent has the form
        // {"do":"screenshot","path":"folder/name.png"}.
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES"))
            User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/{1}.png"}})", folder, name));
    }

    // The result follows the order of UserIds and leaves out people as well as disguised computer
    // players. Its first entry is therefore the first computer player, not the first seat: with
    // the host in seat 1, front() speaks of seat 2. Calling front() needs at least one computer
    // player in the lobby.
    std::vector<AIPlayerType> Difficulties(const LobbyData& lobby) {
        std::vector<AIPlayerType> difficulties;
        for (const std::string& id : lobby.UserIds)
            if (const LobbyUserData* member = lobby.GetPlayerData(id); member->IsAIAndNotDisguised())
                difficulties.push_back(member->AIPlayerType);
        return difficulties;
    }

    // gtest builds a new fixture for each test, so no test meets a server that another one has
    // used.
    TestServer m_Server;
};

TEST_F(GameLobbyFlowTest, AFreshSinglePlayerLobbyHasThreeMediumOpponentsAndAStartedOneIsPlayed) {
    BoardToMainMenu();
    // Four players are the person and three opponents, which is why three difficulties are
    // expected below.
    GameLobbyUIMenu& lobby = OpenLobby(GameModeType::Singleplayer, 4);
    EXPECT_THAT(Difficulties(*lobby.Lobby()),
                ElementsAre(AIPlayerType::Medium, AIPlayerType::Medium, AIPlayerType::Medium));
    // The player's seat says, beside its star, that the player hosts the game.
    Step(5);
    EXPECT_TRUE(Corvanta::Contains(VisibleTexts(), Localisation::Translate("Lobby/Text/Host")));
    Picture("lobby-single-player");

    // One easier, one removed, one added back, as a player does it.
    User.Press("Seat2/AiLeftBtn");
    // One press to the left goes one step down, from Medium to Easy. The front of the list is seat
    // 2, the first computer player.
    ASSERT_TRUE(StepUntil([&] { return Difficulties(*lobby.Lobby()).front() == AIPlayerType::Easy; }));
    User.Press("Seat4/RemovePlayerButton");
    ASSERT_TRUE(StepUntil([&] { return lobby.Lobby()->UserIds.size() == 3; }));
    // The press is on seat 5 although seat 4 was the one emptied. What counts is that the lobby is
    // back at four members.
    User.Press("Seat5/AddBotButton");
    ASSERT_TRUE(StepUntil([&] { return lobby.Lobby()->UserIds.size() == 4; }));
    // The newcomer stands last and starts at Medium, whatever was done to the others, so only the
    // first entry differs from the fresh lobby.
    EXPECT_THAT(Difficulties(*lobby.Lobby()),
                ElementsAre(AIPlayerType::Easy, AIPlayerType::Medium, AIPlayerType::Medium));

    User.Press("ConfirmButton");
    ASSERT_TRUE(ReachesGame());
    // The game holds lobby data of its own, which must have all four members and not only those of
    // the fresh lobby's start.
    EXPECT_EQ(Get<GameState>().LobbyData->UserIds.size(), 4);
}

/// A signed-in player's lobbies in an edition with the leaderboards, whose overview comes only when the test
/// lets it.
class RankedLobbyTest : public GameLobbyFlowTest {
protected:
    /// Holds every request for a board's overview until `Arrival` is kept; the rest go on to the network.
    struct BoardsNetwork : IHttpClient, TaskOwner {
        // The request is taken by value, so it lives in the coroutine's frame and is still there
        // after a wait.
        Task<HttpResponse> Send(HttpRequest request, CancellationToken token) override {
            if (!request.Url.ends_with("/Leaderboard"))
                co_return co_await Real->Send(std::move(request), token);
            // Counted before the wait, so a request that is still held already shows in the
            // number.
            ++OverviewRequests;
            co_await Arrival.GetTask();
            // The time left is 3 * 24 + 5 = 77 hours and a half. The spare half hour keeps the
            // chip at "3 d 5 h" while the test runs: without it, the first second to pass would
            // leave 3 d 4 h. It is worked out after the release, so the length of the wait does
            // not matter.
            const DateTime end =
                Clock::UtcNow() + TimeSpan::FromHours(3 * 24 + 5) + TimeSpan::FromMinutes(30);
            // Both dates get the same moment, so the time shown is the same whichever of them the
            // chip counts down to.
            co_return HttpResponse{
                .Status = 200,
                .Body =
                    fmt::format(R"({{"Status":"OK","SeasonEndDateTime":"{0}","NextResetDateTime":"{0}"}})",
                                end.ToString())};
        }
        // Answers yes by itself, without asking the client behind it.
        bool HasNetwork() const override { return true; }

        // Not owned: it points to the app's own client, which Start looks up once the app is
        // running. It must be set before WebRequest is given this network, since Send follows it
        // without a check.
        IHttpClient* Real = nullptr;
        // One promise stands for every held overview, so a single SetResult lets all the waiting
        // requests go.
        Promise<> Arrival;
        int OverviewRequests = 0;
    };

    // C++ destroys a class's own members before those of its base. Left to that order, Network
    // would be gone while the app, which the base holds, could still use it.
    ~RankedLobbyTest() override {
        App.reset(); // Before the network it used, which the next run replaces.
    }

    // The feature is switched on before the launch because the edition is handed to the app there.
    // The steps after the launch need the running app: first its client is looked up, then
    // WebRequest is sent through Network, and last the hub gets its account.
    void Start(Edition edition) override {
        edition.IsLeaderboardFeatureEnabled = true;
        Launch(edition, m_Server.Url(), [](Container& project) {
            project.Unbind<HubManager>();
            project.Bind<HubManager, FakeHub>();
        });
        Network.Real = &App->GetEngine().ProjectContainer().Resolve<IHttpClient>();
        WebRequest::Init(Network);
        // Account is an optional, and emplace both creates it and returns it. The cast to a
        // reference throws if the hub is not the fake one, so a binding that failed shows itself
        // here.
        dynamic_cast<FakeHub&>(Get<HubManager>()).Account.emplace().VellowayId = "me";
    }

    // Looks the panel up in the screen's own UI rather than among the player's targets, so it can
    // also be asked after the lobby has left the stack.
    bool IsChipShown() {
        return ScreenUI(Type::GameLobbyUIMenu).GetObject("LeaderboardTimerPanel").IsActive();
    }

    BoardsNetwork Network;
};

// Until the season's overview has come the chip is hidden, not empty; the lobby asks for it unless it is on
// its way, and fills the chip when it comes.
TEST_F(RankedLobbyTest, TheSeasonChipWaitsForTheOverviewAndThenShowsTheTimeLeft) {
    BoardToMainMenu();
    GameLobbyUIMenu& lobby = OpenLobby(GameModeType::Singleplayer, 4);
    // The overview is still held here, because Arrival has not been given its result.
    EXPECT_FALSE(IsChipShown()) << "nothing to show yet";
    Picture("ranked-lobby-waiting");
    EXPECT_GT(Network.OverviewRequests, 0) << "the overview is asked for";
    // The number so far is the mark to compare with, so the test does not depend on how many
    // requests the opening took.
    const int asked = Network.OverviewRequests;
    // Removing a player changes the lobby and so gives the screen a reason to refresh. That must
    // neither show an empty chip nor send a second request.
    User.Press("Seat4/RemovePlayerButton");
    ASSERT_TRUE(StepUntil([&] { return lobby.Lobby()->UserIds.size() == 3; }));
    EXPECT_FALSE(IsChipShown());
    EXPECT_EQ(Network.OverviewRequests, asked) << "not again while one is on its way";

    Network.Arrival.SetResult();
    // The chip appears without another press: the arrival of the overview alone has to fill it.
    ASSERT_TRUE(StepUntil([&] { return IsChipShown(); }));
    EXPECT_THAT(VisibleTexts(), Contains("3 d 5 h"));
    Picture("ranked-lobby-season-chip");
}

// A lobby that is gone no longer listens: a refresh after it changes nothing of its screen.
TEST_F(RankedLobbyTest, ALobbyLeftBeforeTheOverviewCameStaysAsItWasLeft) {
    BoardToMainMenu();
    OpenLobby(GameModeType::Singleplayer, 4);
    EXPECT_FALSE(IsChipShown());
    // The lobby goes while its request is still held, so the answer finds a screen that is no
    // longer on the stack.
    Controller().PopState();
    ASSERT_TRUE(ReachesScreen("MainMenu"));
    Network.Arrival.SetResult();
    // A late refresh needs some frames in which to do harm. Checked at once, the chip would be
    // hidden in any case.
    Step(5);
    EXPECT_FALSE(IsChipShown());
}

// A game that counts for no board never shows the chip, even once the overview is there.
TEST_F(RankedLobbyTest, APassAndPlayLobbyHasNoChip) {
    BoardToMainMenu();
    OpenLobby(GameModeType::PassAndPlay, 2);
    // Released before the check, as a chip that is hidden only because the overview is missing
    // would prove nothing.
    Network.Arrival.SetResult();
    Step(5);
    EXPECT_FALSE(IsChipShown());
}

TEST_F(GameLobbyFlowTest, SavedOpponentsFillOnlyTheSeatsTheMapHas) {
    BoardToMainMenu();
    auto& saved = Get<SPLobbySettingsManager>();
    // Saved before the lobby opens, so that the new lobby has these settings to fill its seats
    // from.
    saved.AddAI(AIPlayerType::Expert);
    // Makes sure that there is more saved than fits: beside the player, a lobby for three has room
    // for two.
    ASSERT_EQ(saved.SavedSettings().size(), 4);
    GameLobbyUIMenu& lobby = OpenLobby(GameModeType::Singleplayer, 3, "Grisvald");
    EXPECT_EQ(lobby.Lobby()->UserIds.size(), 3);
    EXPECT_FALSE(User.FindTarget("Seat4/Player4")) << "a map for three shows three seats";
}

// The number asked for is the most the table may hold, not the number it starts with: asked for
// four, it opens with two, and the rest are added by hand.
TEST_F(GameLobbyFlowTest, APassAndPlayLobbyStartsWithOneGuestAndTakesMore) {
    BoardToMainMenu();
    GameLobbyUIMenu& lobby = OpenLobby(GameModeType::PassAndPlay, 4);
    ASSERT_EQ(lobby.Lobby()->UserIds.size(), 2);
    EXPECT_FALSE(User.FindTarget("Seat2/RemovePlayerButton")) << "two humans are the least";

    User.Press("Seat3/AddPersonButton");
    ASSERT_TRUE(StepUntil([&] { return lobby.Lobby()->UserIds.size() == 3; }));
    // The third person makes seat 2 removable, as two would still be left. Seat 1 is the host's
    // own and gets no such button.
    EXPECT_TRUE(User.FindTarget("Seat2/RemovePlayerButton"));
    EXPECT_FALSE(User.FindTarget("Seat1/RemovePlayerButton"));
    // A table of people takes a computer player as well, which fills the fourth and last seat.
    User.Press("Seat4/AddBotButton");
    ASSERT_TRUE(StepUntil([&] { return lobby.Lobby()->UserIds.size() == 4; }));

    User.Press("ConfirmButton");
    ASSERT_TRUE(ReachesGame());
}

// Offered when this few players may take only one track of a double route, the chip opens the page where
// the map says so.
TEST_F(GameLobbyFlowTest, TheDoubleRoutesChipOpensTheRuleOfItsMap) {
    BoardToMainMenu();
    // sectionBefore is the heading just above the rule's section on the page. It is null where
    // there is no heading to look for, and the scroll check is then left out.
    const struct {
        const char *map, *section, *sectionBefore;
    } cases[] = {{"Kettrim", "Claim a route", "Draw train cards"}, {"Eskervale", "Setting out", nullptr}};
    for (const auto& [map, section, sectionBefore] : cases) {
        OpenLobby(GameModeType::Singleplayer, 4, map);
        // Takes opponents away from the last seat on until the chip is offered. If three players
        // are few enough, only seat 4 is cleared. The loop ends at seat 2, so the player's own
        // seat is not touched, and a chip that never came makes the press below fail to open the
        // rulebook.
        for (int seat = 4; seat > 1 && !User.FindTarget("DiffRulesButton"); --seat) {
            User.Press(fmt::format("Seat{0}/RemovePlayerButton", seat));
            Step(30);
        }
        User.Press("DiffRulesButton");
        ASSERT_TRUE(ReachesScreen("RulebookPopup")) << map;
        Step(60);
        const std::vector<std::string> texts = VisibleTexts();
        EXPECT_THAT(texts, Contains(section)) << map;
        EXPECT_THAT(texts, Contains(testing::HasSubstr("only one track of a double route"))) << map;
        // Finding the section's text does not show that the page moved to it. The heading before
        // it being out of sight does.
        if (sectionBefore)
            EXPECT_THAT(texts, testing::Not(Contains(sectionBefore))) << map << ": scrolled up to its rule";
        User.Key("Escape");
        ASSERT_TRUE(ReachesScreen("GameLobbyUIMenu")) << map;
        // Back to the main menu, so that the next map gets a new lobby with all four seats filled.
        Controller().PopState(Type::GameLobbyUIMenu);
        ASSERT_TRUE(ReachesScreen("MainMenu")) << map;
    }
}

TEST_F(GameLobbyFlowTest, AroundOneTableEachPersonTypesTheirOwnName) {
    BoardToMainMenu();
    GameLobbyUIMenu& lobby = OpenLobby(GameModeType::PassAndPlay, 4);
    // Asks the lobby anew on each call, since a name typed on the screen reaches the record only
    // later.
    const auto nameOfSeat = [&](int index) {
        return lobby.Lobby()->GetPlayerByIndex(index)->GetDisplayName();
    };
    // The seats must not carry mere role words for names, which would leave the people at one
    // table without a name of their own.
    EXPECT_THAT(VisibleTexts(), testing::Not(Contains("Host")));
    EXPECT_THAT(VisibleTexts(), testing::Not(Contains("Guest")));

    const std::string host = nameOfSeat(0);
    // The order matters. The first round shows that blanks around a name are dropped, and the
    // second that an empty field brings back the name kept before, which is the one from the first
    // round.
    for (const auto& [typed, kept] :
         {std::pair{"  Marguerite ", "Marguerite"}, std::pair{"", "Marguerite"}}) {
        // End puts the caret behind the last letter, because Backspace deletes to the left. Twenty
        // strokes are more than "Marguerite" needs with its ten letters.
        User.Press("Seat2/NameInputField");
        User.Key("End");
        for (int key = 0; key < 20; ++key)
            User.Key("Backspace");
        User.Type(typed);
        User.Key("Return");
        // In the second round the record already has this name and the wait ends at once. The
        // steps after it give the field the time to show the kept name again.
        ASSERT_TRUE(StepUntil([&] { return nameOfSeat(1) == kept; })) << nameOfSeat(1);
        Step(10);
        EXPECT_EQ(User.FindTarget("Seat2/NameInputField")->Text, kept) << "typed: " << typed;
    }
    // Typing in seat 2 must leave the name of seat 1 alone.
    EXPECT_EQ(nameOfSeat(0), host);

    User.Press("ConfirmButton");
    ASSERT_TRUE(ReachesGame());
    // The name has to travel with the lobby into the game, not just stay on the lobby's screen.
    EXPECT_EQ(Get<GameState>().LobbyData->GetPlayerByIndex(1)->GetDisplayName(), "Marguerite");
}

TEST_F(GameLobbyFlowTest, ASeatsLookIsChosenOnTheCustomisationScreenAndShownInTheLobby) {
    BoardToMainMenu();
    GameLobbyUIMenu& lobby = OpenLobby(GameModeType::PassAndPlay, 3);
    // A copy, because the record in the lobby changes during the test. Its id finds the same guest
    // again at the end.
    const LobbyUserData guest = *lobby.Lobby()->GetPlayerByIndex(1);
    std::string colour;
    // Picks a colour that no member has. The loop does not stop at the first, so the last free row
    // wins. A taken colour would not do, as the lobby would have to settle a clash.
    for (const auto& row : Get<DataProvider>().m_PlayerColourData.GetAllPlayerColourRawData())
        if (!Corvanta::Contains(Transform(lobby.Lobby()->UserData.Values(), &LobbyUserData::ColourId),
                                row->ColourId))
            colour = row->ColourId;
    ASSERT_FALSE(colour.empty());

    User.Press("Seat2/EditPlayerButton");
    ASSERT_TRUE(ReachesScreen("PlayerCustomisation"));
    // The buttons of the customisation screen are named after the colour's id, so the id found
    // above leads straight to its button.
    User.Press(colour + "/CosmeticItemButton");
    User.Press("ConfirmButton");
    ASSERT_TRUE(ReachesScreen("GameLobbyUIMenu"));
    // Found by id rather than by seat, and waited for, since the choice reaches the lobby after
    // the screen has closed.
    EXPECT_TRUE(StepUntil([&] { return lobby.Lobby()->GetPlayerData(guest.UserId)->ColourId == colour; }));
}

// A computer player given the host's colour does not keep it: the host does, and the computer player
// takes a colour nobody has, in the lobby the game starts from.
TEST_F(GameLobbyFlowTest, AComputerPlayerGivenThePlayersColourTakesAFreeOne) {
    BoardToMainMenu();
    GameLobbyUIMenu& lobby = OpenLobby(GameModeType::Singleplayer, 3);
    const std::string mine = lobby.Lobby()->GetPlayerByIndex(0)->ColourId;
    // Copied before the change, so that the id and the rest of the look are those the bot had
    // before.
    const LobbyUserData bot = *lobby.Lobby()->GetPlayerByIndex(1);
    CustomisationData look = bot.GetCustomisationData();
    look.ColourId = mine;
    lobby.SetCustomisationData(bot.UserId, look, 1);
    Step(5);

    // Fetches the lobby through the manager, to compare what is stored with what the screen holds.
    // A clash settled only on the screen would come back when the game starts.
    const auto refreshed = Get<ILobbyManager>().RefreshLobbyAsync(lobby.Lobby()->GameId);
    ASSERT_TRUE(StepUntil([&] { return refreshed.IsDone(); }));
    const LobbyData stored = *refreshed.Result();
    // The cast gives both entries of the list the same pointer type, without which the loop's list
    // would not compile.
    for (const LobbyData* shown : {static_cast<const LobbyData*>(lobby.Lobby().get()), &stored}) {
        EXPECT_EQ(shown->GetPlayerByIndex(0)->ColourId, mine);
        const std::vector<std::string> colours =
            Transform(shown->UserData.Values(), &LobbyUserData::ColourId);
        // A set drops duplicates, so the sizes agree only if all colours differ: red, red, blue
        // would give 2 against 3.
        EXPECT_EQ(std::set(colours.begin(), colours.end()).size(), colours.size())
            << Strings::Join(colours, ", ");
    }
}

TEST_F(GameLobbyFlowTest, LeavingALocalLobbyGoesBackToTheMainMenuAndNeverEmptiesTheStack) {
    BoardToMainMenu();
    // The button and the key must do the same, so each gets a fresh lobby and the same checks.
    for (const std::string leave : {"BackButton", "Escape"}) {
        OpenLobby(GameModeType::Singleplayer, 3);
        if (leave == "Escape")
            User.Key("Escape");
        else
            User.Press(leave);
        ASSERT_TRUE(ReachesScreen("MainMenu")) << leave;
        // Seeing the main menu is not enough: a lobby still lying under it on the stack would also
        // give that picture.
        EXPECT_FALSE(Controller().StackContainsState(Type::GameLobbyUIMenu)) << leave;
    }
    // Alone on the stack, the lobby gives way to the main menu rather than to nothing.
    Controller().ClearStack();
    OpenLobby(GameModeType::PassAndPlay, 3);
    User.Key("Escape");
    ASSERT_TRUE(ReachesScreen("MainMenu"));
    Logged.Errors.clear();
}

TEST_F(GameLobbyFlowTest, AGamepadEditsTheSeatsAndStartsTheGame) {
    BoardToMainMenu(Edition::Controller());
    GameLobbyUIMenu& lobby = OpenLobby(GameModeType::Singleplayer, 5);
    // Five seats are offered, but the lobby starts with the player and three opponents, so one
    // seat stays open.
    ASSERT_EQ(lobby.Lobby()->UserIds.size(), 4);

    // The first seat is chosen; down the row to the second, a computer player.
    for (int step = 0; step < 3 && User.Focus() != "Seat2/Player2"; ++step)
        User.Pad(GamepadButton::DpadRight);
    ASSERT_EQ(User.Focus(), "Seat2/Player2");
    // The left shoulder button does for the focused seat what its left arrow does for the pointer.
    // West then removes that same computer player, and East leaves the lobby.
    User.Pad(GamepadButton::LeftShoulder);
    ASSERT_TRUE(StepUntil([&] { return Difficulties(*lobby.Lobby()).front() == AIPlayerType::Easy; }));
    User.Pad(GamepadButton::West);
    ASSERT_TRUE(StepUntil([&] { return lobby.Lobby()->UserIds.size() == 3; }));
    User.Pad(GamepadButton::East);
    ASSERT_TRUE(ReachesScreen("MainMenu"));

    OpenLobby(GameModeType::PassAndPlay, 3);
    // Start begins the game wherever the focus is, so no walk to the confirm button is needed.
    User.Pad(GamepadButton::Start);
    ASSERT_TRUE(ReachesGame());
}

/// The online lobbies of a player signed in to the hub. The service is this device's own, and can hold
/// back its answers to the screen's refreshes.
class OnlineLobbyTest : public GameLobbyFlowTest {
protected:
    // The same id is given to the fake hub's account, which is how the lobby knows which member is
    // this player.
    static constexpr const char* kMe = "me";

    // Takes the place of the online service but works on the offline adapter. The tests call it
    // directly to act as other players, and the screen learns of that only by its own refreshes.
    struct LocalService : LobbyMessageManagerBase, IOnlineLobbyMessageManager {
        LocalService(Plexor::Client::IOfflineLobbyAdapter& adapter, IInternetConnectionManager& internet)
            : LobbyMessageManagerBase(adapter, internet) {}

        // Without a Hold the answer comes as usual. With one, the question itself waits, so the
        // late answer tells how the lobby stands at the release and not when it was asked for.
        Answer GetLobbyAsync(Id gameId) override {
            if (!Hold)
                return LobbyMessageManagerBase::GetLobbyAsync(gameId);
            // Copied into the lambda, because the question is put long after this call has
            // returned.
            const std::string id = gameId;
            return AfterHold(Owner, Hold->GetTask(),
                             [this, id] { return LobbyMessageManagerBase::GetLobbyAsync(id); });
        }

        // hold and ask are taken by value so that they live in the coroutine's frame. The caller's
        // own objects are gone by the time the wait is over.
        static Answer AfterHold(TaskOwner&, Task<> hold, std::function<Answer()> ask) {
            co_await hold;
            co_return co_await ask();
        }

        // Empty means that nothing is held. To release, take the promise out first and then give
        // it its result: questions asked from then on go straight through, and those already
        // waiting are answered.
        std::optional<Promise<>> Hold;
        TaskOwner Owner;
    };

    // Builds the app itself instead of calling Launch, with both the hub and the lobby service
    // replaced. The account is filled in right after, before BoardToMainMenu goes on to the menus.
    void Start(Edition edition) override {
        App.reset();
        App.emplace(AppOptions{.Edition = edition,
                               .DataFolder = DataFolder.Path,
                               .ServerUrl = m_Server.Url(),
                               .IsHeadless = true,
                               .Rebind = [](Container& project) {
                                   project.Unbind<HubManager>();
                                   project.Bind<HubManager, FakeHub>();
                                   project.Unbind<IOnlineLobbyMessageManager>();
                                   project.Bind<IOnlineLobbyMessageManager, LocalService>();
                               }});
        SkipUnpromptedTutorials();
        dynamic_cast<FakeHub&>(Get<HubManager>()).Account.emplace().VellowayId = kMe;
    }

    /// The lobby as the service holds it.
    LobbyData Stored(const std::string& gameId) {
        // Takes the result without stepping the app, so it is for use only while the service holds
        // nothing back.
        return LobbyData::FromLobbyInfo(Service().GetLobbyAsync(gameId).Result().value());
    }

    LocalService& Service() { return dynamic_cast<LocalService&>(Get<IOnlineLobbyMessageManager>()); }

    /// A game with friends that this player hosts, and a friend in it who is not ready yet.
    GameLobbyUIMenu& HostWithFriend() {
        const GameSetupInformation setup{.MapName = "Brennor",
                                         .GameMode = GameModeType::Multiplayer,
                                         .NumberOfPlayers = 3,
                                         .TimerMode = GameSpeed::Normal};
        auto& lobby = Controller().PushState<GameLobbyUIMenu>();
        lobby.CreateGame(setup, LobbyVisibility::InviteOnly, false);
        EXPECT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
        // Joins in the service, behind the screen's back, so the returned lobby may not show the
        // friend yet and tests have to wait for it. With a seat free and the friend not ready,
        // this is not the full, ready table that starts by itself.
        Service()
            .JoinGameAsync(lobby.Lobby()->GameId,
                           LobbyUserData::CreatePlayer("friend", "Friend", {}, "", "", {}, false), {})
            .Result();
        return lobby;
    }

    /// A game with phones for three, that this device shows without a seat of its own.
    GameLobbyUIMenu& HostPhonesGame(GameSpeed speed) {
        // The three places are for the phones. The one spectator allowed is this device, which
        // shows the board.
        const GameSetupInformation setup{.MapName = "Brennor",
                                         .GameMode = GameModeType::CompanionApp,
                                         .NumberOfPlayers = 3,
                                         .TimerMode = speed,
                                         .MaxSpectatorsAllowed = 1};
        auto& lobby = Controller().PushState<GameLobbyUIMenu>();
        lobby.CreateGame(setup, LobbyVisibility::InviteOnly, true);
        EXPECT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
        return lobby;
    }

    /// A public game that somebody else hosts, ready to play, waiting for one more.
    LobbyPtr StrangersGame(GameSpeed speed) {
        const GameSetupInformation setup{.MapName = "Brennor",
                                         .GameMode = GameModeType::Multiplayer,
                                         .NumberOfPlayers = 2,
                                         .TimerMode = speed,
                                         .MultiplayerVersion =
                                             GameSetupInformation::CurrentMultiplayerVersion};
        // The last argument makes the stranger ready, so only the joining player's readiness is
        // open.
        const auto host = LobbyUserData::CreatePlayer("stranger", "Stranger", {}, "", "", {}, true);
        const auto info = Service()
                              .CreateGameAsync("stranger", host, setup, LobbyVisibility::OpenToPublic, {}, "",
                                               std::nullopt, std::nullopt, std::nullopt)
                              .Result();
        auto lobby = std::make_shared<LobbyData>(LobbyData::FromLobbyInfo(info.value()));
        // The game was made directly in the service, so the lobby manager has not met it yet and
        // is handed the record here.
        Get<ILobbyManager>().CacheLobby(lobby);
        return lobby;
    }
};

TEST_F(OnlineLobbyTest, AGuestJoinsGetsReadyAndFollowsTheHostIntoTheGame) {
    BoardToMainMenu();
    const LobbyPtr game = StrangersGame(GameSpeed::Normal);
    Get<FrontEndLobbyHelper>().JoinLobby(game);
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
    // Joining goes through the helper, which hands back no screen, so the lobby is taken from the
    // top of the stack. The cast throws if another screen is there.
    auto& lobby = dynamic_cast<GameLobbyUIMenu&>(*Controller().PeekState());
    ASSERT_TRUE(lobby.Lobby()->IsPlayer(kMe));
    EXPECT_TRUE(Corvanta::Contains(VisibleTexts(), "Ready"));

    User.Press("ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return lobby.Lobby()->GetPlayerData(kMe)->IsReady; }));
    // The button stays in view but can no longer be pressed.
    EXPECT_FALSE(User.FindTarget("ConfirmButton")->IsEnabled) << "nobody takes readiness back";

    // The host starts the game in the service alone. The guest's screen has to notice by
    // refreshing and leave the lobby without a press.
    Service().StartGameAsync(game->GameId).Result();
    EXPECT_TRUE(StepUntil([&] { return Controller().TopStateType() != Type::GameLobbyUIMenu; }, 3));
    // Leaving the lobby could also mean being thrown out. The current game being this one shows
    // that the guest followed the host.
    EXPECT_EQ(Get<ICurrentLobbyProvider>().CurrentGameId(), game->GameId);
    Logged.Errors.clear();
}

// A guest's gamepad opens the customisation of the guest's own seat, with the confirm button and with the
// button that the button bar names for it.
TEST_F(OnlineLobbyTest, AGuestsGamepadOpensTheCustomisationOfTheirOwnSeat) {
    BoardToMainMenu(Edition::Controller());
    const LobbyPtr game = StrangersGame(GameSpeed::Normal);
    Get<FrontEndLobbyHelper>().JoinLobby(game);
    // The focus is waited for as well, since a gamepad's presses go to whatever has it.
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "GameLobbyUIMenu" && User.Focus() != ""; }));
    auto& lobby = dynamic_cast<GameLobbyUIMenu&>(*Controller().PeekState());
    ASSERT_TRUE(lobby.Lobby()->IsPlayer(kMe));

    for (const GamepadButton button : {GamepadButton::South, GamepadButton::North}) {
        // The seat is sought anew for each button, as coming back from the customisation screen
        // need not leave the focus where it was. Three steps are the limit, so a seat that cannot
        // be reached fails the check below instead of looping.
        for (int step = 0; step < 3 && User.Focus() != "Seat2/Player2"; ++step)
            User.Pad(GamepadButton::DpadRight);
        ASSERT_EQ(User.Focus(), "Seat2/Player2");
        Step(2);
        Picture("lobby-guest-gamepad");
        User.Pad(button);
        EXPECT_TRUE(ReachesScreen("PlayerCustomisation")) << User.CurrentScreen();
        Picture("lobby-guest-gamepad-customisation");
        // East leaves the screen without confirming a look, so the second round starts from the
        // same seat.
        User.Pad(GamepadButton::East);
        ASSERT_TRUE(ReachesScreen("GameLobbyUIMenu"));
    }
    Logged.Errors.clear();
}

TEST_F(OnlineLobbyTest, ARoomCodeThatNoGameHasEndsAtTheMainMenuWithAnErrorPopup) {
    BoardToMainMenu();
    // The lobby's screen is already on the stack when the search fails, so it has to be taken off
    // again before the popup is shown.
    Controller().PushState<GameLobbyUIMenu>().JoinLobbyByRoomCode("999999");
    ASSERT_TRUE(StepUntil([&] { return Controller().TopStateType() == Type::MessagePopup; }))
        << ToString(Controller().TopStateType());
    EXPECT_TRUE(
        Corvanta::Contains(VisibleTexts(), Localisation::Translate("PopUps/Text/Disconnected_Title")));
    EXPECT_FALSE(Controller().StackContainsState(Type::GameLobbyUIMenu));
    EXPECT_TRUE(Controller().StackContainsState(Type::MainMenu));
    Logged.Errors.clear();
}

TEST_F(OnlineLobbyTest, AFullReadyLiveLobbyStartsByItselfAfterTheCountdown) {
    BoardToMainMenu();
    const GameSetupInformation setup{.MapName = "Brennor",
                                     .GameMode = GameModeType::Multiplayer,
                                     .NumberOfPlayers = 2,
                                     .TimerMode = GameSpeed::Normal};
    auto& lobby = Controller().PushState<GameLobbyUIMenu>();
    lobby.CreateGame(setup, LobbyVisibility::OpenToPublic, false);
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
    const std::string gameId = lobby.Lobby()->GameId;
    // The friend joins ready and takes the second of two seats. From here on nobody presses
    // anything.
    Service()
        .JoinGameAsync(gameId, LobbyUserData::CreatePlayer("friend", "Friend", {}, "", "", {}, true), {})
        .Result();

    ASSERT_TRUE(StepUntil([&] { return lobby.GameStartTimer() > 0; }, 3));
    // Catches the countdown while it runs. The check after it, that the game is not starting yet,
    // makes sense only at this moment.
    ASSERT_TRUE(StepUntil([&] { return Corvanta::Contains(VisibleTexts(), "Starting in 3"); }, 6));
    // It says that it starts by itself, not that the host may start it when they like.
    EXPECT_TRUE(
        Corvanta::Contains(VisibleTexts(), Localisation::Translate("Lobby/Text/LobbyState_StartsByItself")));
    EXPECT_FALSE(lobby.IsStartingGame());
    ASSERT_TRUE(StepUntil([&] { return lobby.IsStartingGame(); }, 5));
    // Asks the service, since the other players go by its record and not by this device's screen.
    EXPECT_EQ(Service().GetLobbyAsync(gameId).Result()->LobbyState, LobbyState::GameInProgress);
    Logged.Errors.clear();
}

TEST_F(OnlineLobbyTest, ACompanionGameHasARoomCodeAndSteadyTurnsWhateverWasChosenLast) {
    BoardToMainMenu();
    // Asks for a day per turn on purpose: players sitting together get Normal instead, and the
    // game does not count as long distance.
    auto& lobby = HostPhonesGame(GameSpeed::OneDay);
    ASSERT_TRUE(lobby.Lobby()) << testing::PrintToString(Logged.Errors);
    const LobbyData& game = *lobby.Lobby();
    EXPECT_EQ(game.LobbyRoomData.TimerMode, GameSpeed::Normal);
    EXPECT_FALSE(game.IsAsync());
    // MatchesRegex compares the whole text, so the code is six digits with a 2 in front: 204518
    // fits, while 104518 and 20451 do not.
    EXPECT_THAT(game.LobbyRoomCode, testing::MatchesRegex("2[0-9]{5}"));
    EXPECT_TRUE(game.IsSpectator(game.LobbyOwnerId)) << "the host's device only shows the board";
    EXPECT_TRUE(Corvanta::Contains(VisibleTexts(), game.LobbyRoomCode))
        << "the code stands apart, to be typed";
    EXPECT_TRUE(Corvanta::Contains(VisibleTexts(), "Waiting for more players"));

    Logged.Errors.clear();
}

TEST_F(OnlineLobbyTest, TheSharedScreenSaysWhenItsPhonesAreEnoughToStart) {
    BoardToMainMenu();
    auto& lobby = HostPhonesGame(GameSpeed::Normal);
    const std::string gameId = lobby.Lobby()->GameId;
    for (const char* phone : {"phone1", "phone2"})
        Service()
            .JoinGameAsync(gameId, LobbyUserData::CreatePlayer(phone, phone, {}, "", "", {}, true), {})
            .Result();
    // The two are the phones. The host's device is a spectator and does not count among the
    // UserIds, so one of the three seats is still free.
    ASSERT_TRUE(StepUntil([&] { return lobby.Lobby()->UserIds.size() == 2; }, 5))
        << testing::PrintToString(lobby.Lobby()->UserIds);
    EXPECT_TRUE(StepUntil(
        [&] { return Corvanta::Contains(VisibleTexts(), "You can start now, or wait for more players."); },
        3))
        << testing::PrintToString(VisibleTexts());
    // The two messages exclude each other: once two phones are in, the host must not be told to go
    // on waiting.
    EXPECT_FALSE(Corvanta::Contains(VisibleTexts(), "Waiting for more players"));
    EXPECT_TRUE(User.FindTarget("ConfirmButton")->IsEnabled);
    // The phones' colours are settled by rewriting every record: the host's must survive it.
    Step(5 * 60);
    EXPECT_TRUE(lobby.Lobby()->IsSpectator(kMe)) << "the shared screen keeps no seat of its own";
    // UserData holds a record for the spectator too, though UserIds lists only the seats. Losing
    // that record would cost the host its place at the table.
    EXPECT_TRUE(Service().GetLobbyAsync(gameId).Result()->UserData.contains(kMe));
    Logged.Errors.clear();
}

TEST_F(OnlineLobbyTest, TheHostKeepsItsColourAndAFriendWhoTookItGetsAnother) {
    BoardToMainMenu();
    GameLobbyUIMenu& lobby = HostWithFriend();
    const std::string gameId = lobby.Lobby()->GameId;
    const std::string mine = lobby.Lobby()->GetPlayerData(kMe)->ColourId;
    // The lobby that Stored returns lives only to the end of this statement, so the friend's
    // record is copied out of it.
    LobbyUserData friendSeat = *Stored(gameId).GetPlayerData("friend");
    friendSeat.ColourId = mine;
    // Written straight to the service, as the friend's own device would do it, which makes two
    // members with one colour.
    Service().UpdateLobbyUserDataAsync(gameId, "friend", friendSeat).Result();

    // Reads the stored lobby, because the host's app must put the clash right for everyone and not
    // just on its own screen.
    ASSERT_TRUE(StepUntil([&] { return Stored(gameId).GetPlayerData("friend")->ColourId != mine; }, 3));
    EXPECT_EQ(Stored(gameId).GetPlayerData(kMe)->ColourId, mine);
}

TEST_F(OnlineLobbyTest, AFriendRequestFromTheLobbyCanBeAnswered) {
    BoardToMainMenu();
    HostWithFriend();
    VLW::Hub::FriendRequest request;
    request.FriendId = "friend";
    // The first list is of requests sent, the second of those received, so this is the friend
    // asking the player.
    Get<HubManager>().OnFriendRequestsUpdated({}, {request});
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("AddFriendAcceptButton").has_value(); }, 1));
    User.Press("AddFriendIgnoreButton");
    EXPECT_FALSE(User.FindTarget("AddFriendAcceptButton"));
    // The popup would also close on an acceptance. The logged line shows that the answer was "not
    // now".
    EXPECT_THAT(Logged.Lines, Contains("AddFriend - Not now: friend"));
    Logged.Errors.clear();
}

TEST_F(OnlineLobbyTest, AFriendRequestSentFromTheLobbyTakesItsSeatsButtonAway) {
    BoardToMainMenu();
    HostWithFriend();
    // False if the button is gone and also if it is merely disabled, so either way of taking it
    // away will do.
    const auto isPressable = [&] {
        const auto button = User.FindTarget("Seat2/AddFriendButton");
        return button && button->IsEnabled;
    };
    ASSERT_TRUE(StepUntil(isPressable, 1));
    VLW::Hub::FriendRequest request;
    request.FriendId = "friend";
    request.FriendRequestState = VLW::Hub::FriendRequestState::Pending;
    auto& hub = dynamic_cast<FakeHub&>(Get<HubManager>());
    // The request is put in the hub's own list as well as in the event, so a screen that asks the
    // hub again gets the same answer.
    hub.SentFriendRequests = {request};
    hub.OnFriendRequestsUpdated(hub.SentFriendRequests, {});
    EXPECT_TRUE(StepUntil([&] { return !isPressable(); }, 1));
}

TEST_F(OnlineLobbyTest, OthersSeeAComputerPlayersNewDifficulty) {
    BoardToMainMenu();
    GameLobbyUIMenu& lobby = HostWithFriend();
    User.Press("Seat3/AddBotButton");
    ASSERT_TRUE(StepUntil([&] { return lobby.Lobby()->UserIds.size() == 3; }));
    ASSERT_TRUE(StepUntil([&] { return Corvanta::Contains(VisibleTexts(), "Medium"); }));

    // The host's other device makes the computer player an expert; this one learns it by refreshing.
    LobbyUserData bot = *lobby.Lobby()->GetPlayerByIndex(2);
    // Nothing but the difficulty changes: the members, their order and their number stay the same.
    // The refresh must therefore look into the records and not only at who is there.
    bot.SetAIType(AIPlayerType::Expert);
    Service().UpdateLobbyUserDataAsync(lobby.Lobby()->GameId, bot.UserId, bot).Result();
    EXPECT_TRUE(StepUntil([&] { return Corvanta::Contains(VisibleTexts(), "Expert"); }, 3));
}

// With the longest names, the most seats and the longest timer, the row of an online game's setup stays
// within the window, its last button whole, live and long distance alike.
TEST_F(OnlineLobbyTest, TheSetupsChipsStayOnTheScreenWhateverTheirLength) {
    BoardToMainMenu();
    for (const char* map : {"Brennor_Pelgarin", "Kettrim_Ostrivel"})
        for (const GameSpeed speed : {GameSpeed::Relaxed, GameSpeed::TwoDays, GameSpeed::Unlimited}) {
            const GameSetupInformation setup{.MapName = map,
                                             .GameMode = GameModeType::Multiplayer,
                                             .NumberOfPlayers = 5,
                                             .TimerMode = speed};
            auto& lobby = Controller().PushState<GameLobbyUIMenu>();
            lobby.CreateGame(setup, LobbyVisibility::OpenToPublic, false);
            ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
            // A ranked game's season chip besides, at its longest.
            auto& ui = ScreenUI(Type::GameLobbyUIMenu);
            LeaderboardOverviewResponse overview;
            // 27 days and 23 hours need two digits for both parts, which makes the chip's text as
            // wide as it gets here.
            overview.SeasonEndDateTime = overview.NextResetDateTime =
                Clock::UtcNow() + TimeSpan::FromHours(27 * 24 + 23);
            LeaderboardUtils::SetLeaderBoardOverviewUI(ui, &overview);
            // Shows both timer panels together with the season chip, so the row is tested at its
            // fullest.
            for (const char* panel : {"LeaderboardTimerPanel", "LobbyTimerPanelSP", "LobbyTimerPanelMP"})
                ui.ShowSceneObject(panel, true);
            // The panels have just been shown, so the row must be laid out again before its
            // buttons are measured.
            ui.RebuildLayout("GameSetupLayoutGroup");
            Step(2);
            for (const char* button : {"MapRulesButton", "DiffRulesButton"})
                if (const auto target = User.FindTarget(button)) {
                    // The right edge has to keep 24 clear of the window's: at a width of 1920 it
                    // may lie at 1896 at most.
                    EXPECT_LE(target->Bounds.Max.x, Screen::Width() - 24)
                        << map << " " << int(speed) << button;
                    // A button can also fit because its label was cut short. The ellipsis would
                    // give that away.
                    EXPECT_EQ(target->Text.find("…"), std::string::npos) << map << " " << target->Text;
                }
            Picture(fmt::format("lobby-chips-{0}-{1}", map, int(speed)));
            Controller().ClearStack();
            Controller().PushState(Type::MainMenu);
            ASSERT_TRUE(ReachesScreen("MainMenu"));
        }
    Logged.Errors.clear();
}

// A table that never started is left, not resigned from.
TEST_F(OnlineLobbyTest, QuittingATableThatNeverStartedAsksToLeaveIt) {
    BoardToMainMenu();
    HostWithFriend();
    // The popup names the next host, so the friend must have reached this screen before the quit
    // button is pressed.
    ASSERT_TRUE(StepUntil([&] { return Corvanta::Contains(VisibleTexts(), "Friend"); }, 10));
    User.Press("QuitButton");
    ASSERT_TRUE(ReachesScreen("MessagePopup"));
    const auto texts = VisibleTexts();
    EXPECT_TRUE(Corvanta::Contains(texts, "Leave this table?")) << testing::PrintToString(texts);
    EXPECT_TRUE(Corvanta::Contains(
        texts, "You give up your seat and go back to the menu. Friend becomes the host of this table."))
        << testing::PrintToString(texts);
    EXPECT_FALSE(Corvanta::Contains(texts, "Resign from this game?"));
    // This confirm button is the popup's, not the lobby's, though both go by the same name.
    EXPECT_EQ(User.FindTarget("ConfirmButton")->Text, "Leave table");
    Picture("lobby-leave-table");
    User.Press("ConfirmButton");
    EXPECT_TRUE(ReachesScreen("MainMenu"));
    Logged.Errors.clear();
}

TEST_F(OnlineLobbyTest, ARefreshThatAnswersTooLateChangesNothing) {
    BoardToMainMenu();
    for (const std::string then : {"left", "shows another game"}) {
        GameLobbyUIMenu& lobby = HostWithFriend();
        const std::string gameId = lobby.Lobby()->GameId;
        // From here on each refresh that the screen asks for is kept waiting.
        Service().Hold.emplace();
        // Gives the screen time to ask at least once, so that an answer is on its way when things
        // change.
        Step(70);
        // The held refresh will now say that the game has begun, the very news that takes a
        // lobby's screen into the game.
        Service().StartGameAsync(gameId).Result();
        if (then == "left") {
            Controller().PopState();
        } else {
            GameSetupInformation setup = lobby.Lobby()->LobbyRoomData;
            const auto created =
                Get<ILobbyManager>().CreateGameAsync(setup, LobbyVisibility::InviteOnly, {}, "", false);
            ASSERT_TRUE(StepUntil([&] { return created.IsDone(); }));
            // The same screen now shows another game, so being open is not enough for it to accept
            // the answer: that one speaks of the old game.
            lobby.SetLobbyData(created.Result());
        }
        // Empties Hold before the release, so later refreshes are answered at once and only the
        // old ones arrive late.
        std::exchange(Service().Hold, std::nullopt)->SetResult();
        Step(5);
        // Had the late answer been heeded, the start of the old game would be on the stack now. A
        // popup about it would be just as wrong.
        EXPECT_FALSE(Controller().StackContainsState(Type::StartGame)) << then;
        EXPECT_FALSE(Controller().StackContainsState(Type::MessagePopup)) << then;
        Controller().ClearStack();
        Controller().PushState(Type::MainMenu);
        ASSERT_TRUE(ReachesScreen("MainMenu"));
    }
    Logged.Errors.clear();
}

// The developers' reset resigns every game, and so closes the phones' table on show: the host is told, and
// is not left at a table whose seats the service no longer takes.
using OnlineTableTest = OnlineAppTest;

TEST_F(OnlineTableTest, APhonesTableClosedByTheResetLeavesTheLobby) {
    LaunchSignedIn(Edition::Desktop().ForDevelopment());
    ASSERT_TRUE(Opens("PlayButton", "PlayMenu"));
    // The button is either on the play menu itself or one menu further, behind the local games,
    // and the test takes whichever way is there.
    if (!User.FindTarget("CompanionAppButton"))
        ASSERT_TRUE(Opens("LocalButton", "LocalGameModesMenu"));
    ASSERT_TRUE(Opens("CompanionAppButton", "CompanionAppIntro"));
    ASSERT_TRUE(Opens("ConfirmButton", "SelectMapMenu"));
    ASSERT_TRUE(Opens("ConfirmButton", "GameLobbyUIMenu"));
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("Seat1/AddBotButton").has_value(); }));
    Get<DeveloperConsole>().Show();
    Step(2);
    User.Press("ResetButton");
    User.Press("ResetConfirmButton");
    // The reset takes a while, and its log line is the sign that the table is closed in the
    // service.
    ASSERT_TRUE(StepUntil(
        [&] { return Corvanta::Contains(Logged.Lines, "DebugManager.ResignAllGames All games resigned!"); }));
    User.Key("Escape");
    Step(2);
    // The lobby may already have noticed by itself, and the button is then gone. If it is still
    // there, the press asks the closed table for a seat, and the outcome must be the same.
    if (User.FindTarget("Seat1/AddBotButton"))
        User.Press("Seat1/AddBotButton");
    EXPECT_TRUE(StepUntil([&] { return Corvanta::Contains(VisibleTexts(), "This table has closed"); }, 10))
        << testing::PrintToString(VisibleTexts());
    EXPECT_EQ(User.CurrentScreen(), "MessagePopup");
    EXPECT_FALSE(Get<FrontEndController>().StackContainsState(Type::GameLobbyUIMenu));
    // Has to come before the errors are cleared, or it would look at an empty list.
    EXPECT_THAT(Logged.Errors, testing::Not(testing::Contains(testing::HasSubstr("nobody awaited"))));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// A phone cannot open its edition from a link: every screen of a phones' table says what each phone types
// instead, and the lobby the room code beside it, under its name. A server on loopback is one that no phone
// can reach: its address is not shown as if it were, the first step does not speak of a server shown, and
// the screens say what the phones need, with this server's own port.
TEST_F(OnlineTableTest, APhonesTableOnLoopbackSaysWhatThePhonesNeedBesideTheCode) {
    LaunchSignedIn(Edition::Desktop().ForDevelopment());
    const std::string server = ServiceAddresses::ServerUrl();
    // Secures the test's own ground: the server must be on loopback and its address must end in
    // the port that the texts are to name.
    ASSERT_THAT(server, testing::HasSubstr("127.0.0.1"));
    const std::string port = std::to_string(ServiceAddresses::Port());
    ASSERT_THAT(server, testing::EndsWith(":" + port));
    const std::string fix = Localisation::Translate("Companion/Text/LoopbackServerFix", {{"Port", port}});
    const auto shows = [&](const std::string& text) { return Corvanta::Contains(VisibleTexts(), text); };
    const auto toldWhatPhonesNeed = [&] {
        // Reads the screen once, so that all three conditions are about the same frame. The
        // address is searched for within each text, so it is also found in the middle of a
        // sentence.
        const std::vector<std::string> texts = VisibleTexts();
        return Corvanta::Contains(texts, Localisation::Translate("Companion/Text/LoopbackServer")) &&
               Corvanta::Contains(texts, fix) && std::ranges::none_of(texts, [&](const std::string& text) {
                   return text.find("127.0.0.1") != text.npos;
               });
    };
    ASSERT_TRUE(Opens("PlayButton", "PlayMenu"));
    if (!User.FindTarget("CompanionAppButton"))
        ASSERT_TRUE(Opens("LocalButton", "LocalGameModesMenu"));
    ASSERT_TRUE(Opens("CompanionAppButton", "CompanionAppIntro"));
    EXPECT_TRUE(toldWhatPhonesNeed()) << testing::PrintToString(VisibleTexts());
    // The first step has two wordings, and just the one that mentions no server may be on show.
    EXPECT_TRUE(shows(Localisation::Translate("Companion/Text/IntroStep1_NoServer")));
    EXPECT_FALSE(shows(Localisation::Translate("Companion/Text/IntroStep1")));
    Picture("phones-intro");
    ASSERT_TRUE(Opens("ConfirmButton", "SelectMapMenu"));
    EXPECT_TRUE(toldWhatPhonesNeed()) << testing::PrintToString(VisibleTexts());
    Picture("phones-maps");
    ASSERT_TRUE(Opens("ConfirmButton", "GameLobbyUIMenu"));
    // The code comes some time after the screen. The order of the conditions matters: the cast
    // gives null while another screen is on top, and Lobby() can be null until the game is made.
    ASSERT_TRUE(StepUntil([&] {
        const auto* menu = dynamic_cast<GameLobbyUIMenu*>(Get<FrontEndController>().PeekState());
        return menu && menu->Lobby() && !menu->Lobby()->LobbyRoomCode.empty() && toldWhatPhonesNeed();
    })) << testing::PrintToString(VisibleTexts());
    EXPECT_TRUE(
        shows(dynamic_cast<GameLobbyUIMenu&>(*Get<FrontEndController>().PeekState()).Lobby()->LobbyRoomCode));
    EXPECT_TRUE(shows(Localisation::Translate("Companion/Label/RoomCode")));
    Picture("phones-lobby");
    // A 4:3 window leaves less width for the texts and the code, so it gets a picture of its own.
    // The wider size is set again afterwards.
    Screen::SetResolution({1024, 768}, false);
    Step(5);
    Picture("phones-lobby-4x3");
    Screen::SetResolution({1920, 1080}, false);
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// The browser lists a public table by its code, and the host sees the same code, live or long distance.
TEST_F(OnlineTableTest, APublicTableShowsItsHostTheCodeThatTheBrowserLists) {
    LaunchSignedIn();
    for (const bool isLongDistance : {false, true}) {
        ASSERT_TRUE(OpensALobbyForTwo(isLongDistance));
        ASSERT_TRUE(StepUntil([&] {
            const auto* menu = dynamic_cast<GameLobbyUIMenu*>(Get<FrontEndController>().PeekState());
            return menu && menu->Lobby() && !menu->Lobby()->LobbyRoomCode.empty();
        }));
        // Copied as a string, since the stack with this lobby is cleared before the next round.
        const std::string code =
            dynamic_cast<GameLobbyUIMenu&>(*Get<FrontEndController>().PeekState()).Lobby()->LobbyRoomCode;
        EXPECT_TRUE(StepUntil([&] { return Corvanta::Contains(VisibleTexts(), code); }, 3))
            << code << " " << testing::PrintToString(VisibleTexts());
        Picture(isLongDistance ? "lobby-public-code-long-distance" : "lobby-public-code");
        // The next round opens its lobby from the main menu, so the first table's screen is taken
        // away and the menu put in its place.
        Get<FrontEndController>().ClearStack();
        Get<FrontEndController>().PushState(Type::MainMenu);
        ASSERT_TRUE(Reaches("MainMenu"));
        Step(2);
    }
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
