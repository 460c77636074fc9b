#include "board/BoardView.h"
#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "engine/input/Pointer.h"
#include "engine/system/Screen.h"
#include "engine/widgets/ScrollList.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "play/DeckDrawer.h"
#include "play/RemoteDevice.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "support/engine/ScreenPictures.h"
#include "support/game/AppTest.h"
#include "support/game/ScriptedPlayer.h"
#include "support/server/TestServer.h"

#include <filesystem>
#include <map>
#include <set>

namespace Corvanta {
namespace {

/// The least that a finger hits without aiming, in the phone's own pixels, in each direction.
constexpr float kSmallestTarget = 44;
constexpr glm::ivec2 kPhone{720, 1280};

/// The phone edition on an upright phone, from the first run to joining a table and its settings.
class PhoneTargetSizes : public AppTest {
protected:
    void LaunchUpright(const std::string& serverUrl = "") {
        App.reset();
        App.emplace(AppOptions{.Edition = Edition::Companion(),
                               .DataFolder = DataFolder.Path,
                               .ServerUrl = serverUrl,
                               .WindowSize = kPhone,
                               .IsHeadless = true});
        SkipUnpromptedTutorials();
    }

    /// Each target of the screen on show that is too small, or whose middle does not reach it, as
    /// "screen: id [w x h]", or one that is not wholly on the screen. One that a list has scrolled partly
    /// out of its view is measured whole, as the list shows it when scrolled. The screen is kept as a
    /// picture for a person to look at.
    std::vector<std::string> Audit(const std::string& picture) {
        Step(60);
        // What still slides or flies into its place, as tickets do into the drawer, is measured at rest.
        const auto places = [] {
            std::map<std::string, std::pair<Vector2, Vector2>> places;
            for (const Target& target : FindTargets())
                places.emplace(target.Id, std::pair(target.Bounds.Min, target.Bounds.Max));
            return places;
        };
        for (auto [before, round] = std::pair(places(), 0); round < 20; ++round) {
            Step(10);
            if (auto now = places(); now != before)
                before = std::move(now);
            else
                break;
        }
        std::vector<std::string> faults;
        const std::string screen = User.CurrentScreen();
        for (const Target& target : FindTargets()) {
            // The board's tracks and cities grow as it is zoomed, and reach beyond the screen.
            if (target.Kind == "route" || target.Kind == "city")
                continue;
            Vector2 size = target.Bounds.Size();
            if (const auto* list = target.Object.GetComponentInParent<ScrollList>()) {
                const Rect whole = target.Object.ScreenRect(), view = list->Object().ScreenRect();
                if (whole.Min.y < view.Min.y || whole.Max.y > view.Max.y)
                    size = whole.Size();
            }
            const bool isReached = HitTest::Reaches(target.Bounds.Centre(), target.Object);
            const bool isOnScreen = target.Bounds.Min.x >= 0 && target.Bounds.Min.y >= 0 &&
                                    target.Bounds.Max.x <= kPhone.x && target.Bounds.Max.y <= kPhone.y;
            if (size.x < kSmallestTarget || size.y < kSmallestTarget || !isReached || !isOnScreen)
                faults.push_back(fmt::format("{0}: {1} [{2} x {3}]{4}{5}", screen, target.Id, size.x, size.y,
                                             isReached ? "" : " not reached",
                                             isOnScreen ? "" : " off screen"));
        }
        // Qt's software renderer, which draws the pictures here, now and then fails inside its drawing of
        // the upright table (about one picture run in ten, in QPainter::drawPixmap): a picture is taken only
        // for a person who asks for them.
        KeepPicture("phone-" + picture);
        return faults;
    }
};

TEST_F(PhoneTargetSizes, EveryTargetOfTheMainScreensIsLargeEnoughAndTakesAPressAtItsMiddle) {
    LaunchUpright();
    ASSERT_TRUE(ReachesMenus());
    ASSERT_EQ(Screen::Width(), kPhone.x);
    ASSERT_EQ(Screen::Height(), kPhone.y);
    std::vector<std::string> faults;
    const auto audit = [&](const std::string& picture) { Append(faults, Audit(picture)); };
    ASSERT_TRUE(Reaches("AgeGate"));
    audit("age");
    ASSERT_NO_FATAL_FAILURE(PassTheAgeGate());
    audit("terms");
    User.Press("TermsToggle");
    User.Press("PrivacyToggle");
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("CompanionAppMainMenu")) << User.CurrentScreen();
    audit("menu");

    User.Press("SettingsButton");
    ASSERT_TRUE(Reaches("SettingsMenu"));
    audit("settings");
    std::vector<std::string> tabs;
    for (const Target& target : FindTargets())
        if (target.Id.ends_with("Tab"))
            tabs.push_back(target.Id);
    for (const std::string& tab : tabs) {
        User.Press(tab);
        audit("settings-" + tab);
    }
    User.Key("Escape");
    ASSERT_TRUE(Reaches("CompanionAppMainMenu"));

    User.Press("JoinGameButton");
    ASSERT_TRUE(Reaches("CompanionAppEnterRoomCode"));
    audit("join");
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// Upright at a host's table: the room code, the waiting screen and every screen of the game that the phone
// shows while it plays its first moves by touch, with its tickets' drawer opened, a card chosen and a
// claim's panel open on the way, are held to the same measure.
/// With one computer opponent and with four, whose panels the upright table puts in two rows.
class PhoneGameTargetSizes : public PhoneTargetSizes, public testing::WithParamInterface<int> {};

TEST_P(PhoneGameTargetSizes, TheLobbyAndEveryScreenOfTheGameMeetTheMeasure) {
    TestServer server;
    RemoteDevice host("desktop", server.Url());
    const std::string code = host.HostsAPhonesGame();
    ASSERT_EQ(code.size(), 6u);
    LaunchUpright(server.Url());
    ASSERT_TRUE(ReachesMenus());
    PassTheFirstRun("CompanionAppMainMenu");
    std::vector<std::string> faults;
    Step(2);
    User.Press("JoinGameButton");
    ASSERT_TRUE(Reaches("CompanionAppEnterRoomCode"));
    Step(2);
    User.Press("RoomCodeInputField");
    User.Type(code);
    User.Press("DisplayNameInputField");
    User.Type("Wilhelmina");
    User.Key("Return");
    Step();
    Append(faults, Audit("join-filled"));
    User.Press("JoinGameButton");
    ASSERT_TRUE(Reaches("CompanionAppLobby"));
    Append(faults, Audit("lobby"));

    ASSERT_TRUE(host.StepUntil([&] { return Contains(host.Texts(), std::string("Wilhelmina")); }));
    // Each computer player is seated before the next is asked for, as a person waits to see the seat filled.
    const auto emptySeats = [&] {
        auto targets = host.Targets();
        std::erase_if(targets, [](const std::string& id) { return !id.ends_with("/AddBotButton"); });
        return targets;
    };
    for (int bot = 0; bot < GetParam(); ++bot) {
        const auto empty = emptySeats();
        ASSERT_FALSE(empty.empty()) << "no seat left for computer player " << bot + 1;
        host.Press(empty.front());
        ASSERT_TRUE(host.StepUntil([&] { return emptySeats().size() < empty.size(); }))
            << "computer player " << bot + 1 << " was not seated";
    }
    host.Step(30);
    host.Press("ConfirmButton");
    const auto auditTheGame = [&](const std::string& picture) { Append(faults, Audit(picture)); };
    ScriptedPlayer player(*this, User, 3, ScriptedPlayer::Hands::Touch);
    const auto moves = [&] {
        const auto& done = player.Done();
        return done.DeckDraws + done.PileDraws + done.TapClaims + done.DragClaims + done.TicketDraws;
    };
    std::set<std::string> seen;
    bool isClaimSeen = false, isDrawerSeen = false, isPauseSeen = false;
    // Zoomed out with the drawer folded, the whole board is in sight: every city on the screen and under no
    // panel.
    const auto citiesOutOfSight = [&] {
        std::set<std::string> hidden;
        for (const std::string& city : Get<BoardView>().CityIds())
            hidden.insert(city);
        for (const Target& target : FindTargets())
            if (target.Kind == "city" && target.Bounds.Min.x >= 0 && target.Bounds.Min.y >= 0 &&
                target.Bounds.Max.x <= kPhone.x && target.Bounds.Max.y <= kPhone.y)
                hidden.erase(target.Text);
        return Strings::Join(hidden, ", ");
    };
    const auto isDone = [&] {
        return moves() >= 4 && isClaimSeen && isDrawerSeen && isPauseSeen &&
               seen.contains("ChooseDestinationTickets");
    };
    for (int round = 0; round < 20000 && !isDone(); ++round) {
        const std::string screen = User.CurrentScreen();
        if (SceneNames().back() == "GameScene" && seen.insert(screen).second) {
            auditTheGame("game-" + screen);
            // A choice of tickets can be folded aside to look at the board, and opened again.
            if (screen == "ChooseDestinationTickets" && User.FindTarget("CloseButton")) {
                User.Press("CloseButton");
                Step(60);
                auditTheGame("game-tickets-folded-while-choosing");
                ASSERT_TRUE(User.FindTarget("OpenButton")) << "the folded choice has no way back";
                User.Press("OpenButton");
                Step(60);
            }
        }
        // Upright, the drawer folds away over the board, and the tickets' pile opens it. Turned on its side
        // and back, the phone shows the drawer open beside the board and then folded again.
        if (screen == "MakeMove" && !isDrawerSeen && User.FindTarget("ShowDestinationCardsButton")) {
            isDrawerSeen = true;
            EXPECT_EQ(citiesOutOfSight(), "");
            const auto& drawer = Get<DestinationCardsHandView>();
            Screen::SetResolution({kPhone.y, kPhone.x}, false);
            Step(60);
            EXPECT_TRUE(drawer.IsDrawerOpen()) << "on its side, the drawer is not open beside the board";
            Screen::SetResolution(kPhone, false);
            Step(60);
            EXPECT_FALSE(drawer.IsDrawerOpen()) << "turned upright again, the drawer did not fold away";
            EXPECT_EQ(citiesOutOfSight(), "") << "after turning the phone on its side and back";
            User.Press("ShowDestinationCardsButton");
            Step(60);
            auditTheGame("game-tickets-open");
            if (!User.FindTarget("CloseButton")) {
                ADD_FAILURE() << "the drawer has no way to fold away";
            } else {
                User.Press("CloseButton");
                Step(60);
                EXPECT_FALSE(User.FindTarget("CloseButton")) << "the drawer did not fold away";
            }
        }
        // The game's menu, and the question that leaving it asks, which is answered with staying.
        if (screen == "MakeMove" && !isPauseSeen && User.FindTarget("SettingsButton")) {
            isPauseSeen = true;
            User.Press("SettingsButton");
            Step(30);
            auditTheGame("game-pause-menu");
            for (const char* leave : {"ResignButtonBig", "ResignButton", "QuitButton"})
                if (User.FindTarget(leave)) {
                    User.Press(leave);
                    Step(30);
                    auditTheGame("game-leave-question");
                    ASSERT_TRUE(User.FindTarget("CancelButton")) << "the question has no way to stay";
                    User.Press("CancelButton");
                    Step(30);
                    break;
                }
            if (User.FindTarget("ResumeButton"))
                User.Press("ResumeButton");
            Step(30);
            EXPECT_FALSE(User.FindTarget("ResumeButton")) << "the game's menu did not close";
        }
        // Asked again, since the drawer's look above takes frames in which the turn may have passed.
        if (!isClaimSeen && User.CurrentScreen() == "MakeMove" &&
            Get<LocalPlayerManager>().IsLocalPlayer(Get<GameState>().CurrentPlayer()) &&
            Get<GameState>().NumCardsDrawnThisTurn == 0)
            if (const auto claim = DeckDrawer::LongestClaim(Get<GameState>(), Get<BoardView>(), true);
                claim && User.FindTarget(claim->Track)) {
                isClaimSeen = true;
                ASSERT_TRUE(User.FindTarget(claim->Stack))
                    << "the hand's " << claim->Stack << " takes no press";
                User.Press(claim->Stack);
                auditTheGame("game-card-chosen");
                User.Press(claim->Track);
                auditTheGame("game-claim");
                if (User.FindTarget("CloseButton"))
                    User.Press("CloseButton");
                Step(30);
            }
        if (!player.Act())
            Step(5);
        host.Step(5);
    }
    EXPECT_GE(moves(), 4) << "at " << User.CurrentScreen();
    EXPECT_TRUE(isClaimSeen);
    EXPECT_TRUE(isDrawerSeen);
    EXPECT_TRUE(isPauseSeen);
    EXPECT_TRUE(seen.contains("ChooseDestinationTickets")) << "no tickets were drawn";
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

INSTANTIATE_TEST_SUITE_P(Opponents, PhoneGameTargetSizes, testing::Values(1, 4),
                         [](const auto& info) { return info.param == 1 ? "One" : "Four"; });

} // namespace
} // namespace Corvanta
