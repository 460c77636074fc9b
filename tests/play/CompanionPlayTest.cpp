#include "board/BoardView.h"
#include "board/RouteView.h"
#include "core/data/Lists.h"
#include "endgame/VictoryScreenView.h"
#include "engine/automation/Targets.h"
#include "engine/system/Screen.h"
#include "frontend/companion/CompanionAppLobby.h"
#include "frontend/stack/FrontEndController.h"
#include "play/DeckDrawer.h"
#include "play/RemoteDevice.h"
#include "rules/content/DataProvider.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "rules/state/RandomNumberGenerator.h"
#include "session/GameViewManager.h"
#include "support/SoakPlan.h"
#include "support/engine/PhoneSizes.h"
#include "support/engine/ScreenPictures.h"
#include "support/game/ScriptedPlayer.h"
#include "support/server/TestServer.h"
#include "ui/bindings/BindingManager.h"

#include <boost/json.hpp>

namespace Corvanta {
namespace {

using Type = FrontEndViewStateType;

/// A host that shows the board and phones that play their seats, each a whole application of its own,
/// against the real services on loopback. This process is the phone; the host is another program.
class CompanionPlayTest : public AppTest {
protected:
    /// This phone, from its first start to the waiting screen of the host's game.
    /// Another phone, in a program of its own, joins the same way.
    static void RemotePhoneJoins(RemoteDevice& phone, const std::string& roomCode, const std::string& name) {
        phone.Board("CompanionAppMainMenu");
        phone.Press("JoinGameButton");
        ASSERT_TRUE(phone.Reaches("CompanionAppEnterRoomCode"));
        phone.Step(2);
        phone.Press("RoomCodeInputField");
        phone.Type(roomCode);
        phone.Press("DisplayNameInputField");
        phone.Type(name);
        phone.Key("Return");
        phone.Step(2);
        phone.Press("JoinGameButton");
        ASSERT_TRUE(phone.Reaches("CompanionAppLobby"));
    }

    void PhoneJoins(const std::string& roomCode, const std::string& name) {
        Launch(Edition::Companion(), m_Server.Url());
        ASSERT_TRUE(ReachesMenus());
        PassTheFirstRun("CompanionAppMainMenu");
        Step(2);
        User.Press("JoinGameButton");
        ASSERT_TRUE(Reaches("CompanionAppEnterRoomCode"));
        Step(2);
        User.Press("RoomCodeInputField");
        User.Type(roomCode);
        User.Press("DisplayNameInputField");
        User.Type(name);
        User.Key("Return");
        Step();
        User.Press("JoinGameButton");
        ASSERT_TRUE(Reaches("CompanionAppLobby"));
    }

    /// The host's lobby, with this phone and another in it.
    void SeatTwoPhones(RemoteDevice& host, RemoteDevice& otherPhone) {
        const std::string code = host.HostsAPhonesGame();
        ASSERT_EQ(code.size(), 6u);
        RemotePhoneJoins(otherPhone, code, "Bartholomew");
        PhoneJoins(code, "Wilhelmina");
        ASSERT_TRUE(host.StepUntil([&] {
            const auto texts = host.Texts();
            return Corvanta::Contains(texts, "Wilhelmina") && Corvanta::Contains(texts, "Bartholomew");
        }));
    }

    /// The host's game, with this phone and another, from the room code to the start.
    void StartAGameWithTwoPhones(RemoteDevice& host, RemoteDevice& otherPhone) {
        ASSERT_NO_FATAL_FAILURE(SeatTwoPhones(host, otherPhone));
        host.Step(30);
        host.Press("ConfirmButton");
    }

    /// This phone and the host as pictures for a person to look at, when CORVANTA_TEST_PICTURES names a
    /// folder.
    void Pictures(RemoteDevice& host, const std::string& name) {
        const char* folder = std::getenv("CORVANTA_TEST_PICTURES");
        if (!folder)
            return;
        const std::string base = std::string(folder) + "/" + name;
        User.Answer(Json::Serialize(Json::Object{{"do", "screenshot"}, {"path", base + "-phone.png"}}));
        host.Ask({{"do", "screenshot"}, {"path", base + "-host.png"}});
    }

    /// Steps this phone and the host together.
    [[nodiscard]] bool BothUntil(RemoteDevice& host, const std::function<bool()>& condition,
                                 int rounds = 2000) {
        for (int round = 0; round < rounds; ++round) {
            if (condition())
                return true;
            Step(5);
            host.Step(5);
        }
        return condition();
    }

    /// Whether the device holds a game yet; a device that is gone fails the wait at once.
    static bool IsInTheGame(RemoteDevice& device) {
        try {
            return !device.Ask({{"do", "game"}}).at("dump").as_string().empty();
        } catch (const RemoteDevice::Lost&) {
            throw;
        } catch (const std::runtime_error&) {
            return false; // no game yet
        }
    }

    static std::string GameDumpOf(const Json::Value& reply) {
        return std::string(reply.at("dump").as_string());
    }
    std::string MyGameDump() { return GameDumpOf(Json::Parse(User.Answer(R"({"do":"game"})"))); }
    static size_t EventCount(const Json::Value& reply) { return reply.at("events").as_array().size(); }
    size_t MyEventCount() { return EventCount(Json::Parse(User.Answer(R"({"do":"game"})"))); }

    /// Once the host and the other phone have heard every event of this phone's game, all three hold it
    /// alike; without `isTheOtherPhoneInIt`, the host and this phone. A device that holds no game fails the
    /// wait, with where each device stood.
    void ExpectAllInTheSameState(RemoteDevice& host, RemoteDevice& otherPhone,
                                 bool isTheOtherPhoneInIt = true) {
        const auto hasHeardAll = [&](RemoteDevice& device) {
            return IsInTheGame(device) && EventCount(device.Ask({{"do", "game"}})) == MyEventCount();
        };
        ASSERT_TRUE(AllUntil(
            host, otherPhone, "The host and the other phone have heard every event",
            [&] { return hasHeardAll(host) && (!isTheOtherPhoneInIt || hasHeardAll(otherPhone)); }, 60));
        const std::string dump = MyGameDump();
        EXPECT_EQ(GameDumpOf(host.Ask({{"do", "game"}})), dump);
        if (isTheOtherPhoneInIt)
            EXPECT_EQ(GameDumpOf(otherPhone.Ask({{"do", "game"}})), dump);
    }

    /// The longest track that the current seat's hand pays for, and what was left to draw when it was asked.
    std::optional<DeckDrawer::Claim> LongestClaim() {
        const GameState& state = Get<GameState>();
        std::optional<DeckDrawer::Claim> claim = DeckDrawer::LongestClaim(state, Get<BoardView>());
        if (claim)
            m_ClaimsAt.push_back(fmt::format("{0} cards in the deck, {1} face up to take, {2} tickets",
                                             state.TrainCardDeck.GetNumCardsInDeck(),
                                             state.ClaimablePiles().size(),
                                             state.DestinationCardDeck.GetNumCardsInDeck()));
        return claim;
    }

    /// Fails the test once no move has been made for `kStallRounds` rounds of a game's loop, about a minute
    /// of the game's time: a game that stalls is a fault, and is told at once with where each device stood,
    /// not after the loop has run out.
    void ExpectTheGameMovesOn(RemoteDevice& host, RemoteDevice& otherPhone) {
        constexpr int kStallRounds = 750;
        const bool isInGame = SceneNames().back() == "GameScene";
        const size_t events = isInGame ? Get<GameState>().GameCommandsHistory().size() : 0;
        // Only a move that was not there before counts: a game rebuilt again and again has as many.
        if (events > m_EventsSeen) {
            m_EventsSeen = events;
            m_RoundsWithoutAMove = 0;
        }
        if (++m_RoundsWithoutAMove < kStallRounds)
            return;
        std::string table = "This phone is out of the game.";
        if (isInGame) {
            const GameState& state = Get<GameState>();
            table =
                fmt::format("It is {0} turn. The deck holds {1} cards, {2} face-up cards may be taken, {3} "
                            "tickets are left.",
                            Get<LocalPlayerManager>().IsLocalPlayer(state.CurrentPlayer()) ? "this phone's"
                                                                                           : "another seat's",
                            state.TrainCardDeck.GetNumCardsInDeck(), state.ClaimablePiles().size(),
                            state.DestinationCardDeck.GetNumCardsInDeck());
            std::vector<std::string> faceUp, offered;
            for (const TrainColourType card : state.FaceUpTrainCards)
                faceUp.push_back(ToString(card));
            for (const Target& target : FindTargets())
                if (target.IsEnabled && target.Kind != "city" && !target.Id.starts_with("track_"))
                    offered.push_back(target.Id);
            table += fmt::format(" It has drawn {0} cards this turn, {1} lie discarded, the row holds {2}, "
                                 "locomotives may {3}be taken, the view is {4}. This phone offers {5}.",
                                 state.NumCardsDrawnThisTurn, state.DiscardedTrainCards.size(),
                                 Strings::Join(faceUp, ", "), state.IsLocoDrawAllowed ? "" : "not ",
                                 ToString(Get<GameViewManager>().CurrentViewState()),
                                 Strings::Join(offered, ", "));
        }
        std::vector<std::string> pressable;
        const Json::Value look = otherPhone.Ask({{"do", "look"}});
        for (const auto& target : look.at("targets").as_array())
            if (target.at("enabled").as_bool() && target.at("kind").as_string() != "city" &&
                !target.at("id").as_string().starts_with("track_"))
                pressable.emplace_back(target.at("id").as_string());
        FAIL() << fmt::format("No move for {0} rounds after {1} events. {2} The other phone offers {3}. {4}",
                              kStallRounds, events, table, Strings::Join(pressable, ", "),
                              WhereAllStand(host, otherPhone));
    }

    bool IsOver() { return SceneNames().back() == "GameScene" && Get<GameState>().IsGameOver; }

    /// One round: each phone makes a move if it has one to make, and every device steps on.
    void PlayARound(RemoteDevice& host, RemoteDevice& otherPhone, ScriptedPlayer& player, DeckDrawer& other) {
        const bool acted = player.Act();
        if (!other.Act())
            otherPhone.Step(5);
        if (!acted)
            Step(5);
        host.Step(5);
        ASSERT_NO_FATAL_FAILURE(ExpectTheGameMovesOn(host, otherPhone));
    }

    /// This phone's seat played by script and the other phone's by `other`, to the game's end.
    void PlayToTheEnd(RemoteDevice& host, RemoteDevice& otherPhone, DeckDrawer& other) {
        ScriptedPlayer player(*this, User, 5);
        for (int round = 0; round < 60000 && !IsOver(); ++round)
            ASSERT_NO_FATAL_FAILURE(PlayARound(host, otherPhone, player, other));
        ASSERT_TRUE(IsOver()) << "Not over. " << WhereAllStand(host, otherPhone);
    }

    /// Where each device stands, and the last lines that this phone and the other logged.
    std::string WhereAllStand(RemoteDevice& host, RemoteDevice& otherPhone) {
        const auto screenOf = [](RemoteDevice& device) {
            try {
                return device.Screen();
            } catch (const std::exception&) {
                return std::string("(no answer)");
            }
        };
        const auto& lines = Logged.Lines;
        const std::vector<std::string> mine(lines.end() - std::min<ptrdiff_t>(std::ssize(lines), 20),
                                            lines.end());
        return fmt::format(
            "This phone at {0}, the host at {1}, the other phone at {2}. This phone's last log "
            "lines:\n{3}\nThe other phone's:\n{4}",
            User.CurrentScreen(), screenOf(host), screenOf(otherPhone), Strings::Join(mine, "\n"),
            otherPhone.LastLogLines());
    }

    /// Steps the three devices until `condition` holds, for at most that much of the game's time. A wait that
    /// runs out fails, naming `what` it awaited and where each device stood.
    testing::AssertionResult AllUntil(RemoteDevice& host, RemoteDevice& otherPhone, std::string_view what,
                                      const std::function<bool()>& condition, double seconds) {
        for (double waited = 0; waited < seconds; waited += 5.0 / 60) {
            if (condition())
                return testing::AssertionSuccess();
            Step(5);
            host.Step(5);
            otherPhone.Step(5);
        }
        if (condition())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("{0}, not within {1} s of the game's time. {2}",
                                                          what, seconds, WhereAllStand(host, otherPhone));
    }

    TestServer m_Server;
    std::vector<std::string> m_ClaimsAt; ///< What was left to draw when the other phone claimed.
    size_t m_EventsSeen = 0;
    int m_RoundsWithoutAMove = 0;
};

TEST_F(CompanionPlayTest, APhoneJoinsByTheRoomCodeAndPlaysItsSeatWhileTheHostShowsTheBoard) {
    RemoteDevice host("desktop", m_Server.Url());
    const std::string code = host.HostsAPhonesGame();
    ASSERT_EQ(code.size(), 6u);
    PhoneJoins(code, "Wilhelmina");

    ASSERT_TRUE(host.StepUntil([&] { return Corvanta::Contains(host.Texts(), "Wilhelmina"); }));
    host.Press("Seat2/AddBotButton");
    host.Step(30);
    host.Press("ConfirmButton");
    ASSERT_TRUE(BothUntil(host, [&] { return SceneNames().back() == "GameScene"; }));

    ScriptedPlayer player(*this, User, 11);
    const auto moves = [&] {
        const auto& done = player.Done();
        return done.DeckDraws + done.PileDraws + done.TapClaims + done.DragClaims + done.TicketDraws;
    };
    for (int round = 0; round < 20000 && moves() < 4; ++round) {
        if (!player.Act())
            Step(5);
        host.Step(5);
    }
    EXPECT_GE(moves(), 4) << "the phone's seat was not played";

    // The host saw every move that the phone made, and holds the same game.
    ASSERT_TRUE(BothUntil(host, [&] { return EventCount(host.Ask({{"do", "game"}})) == MyEventCount(); }));
    EXPECT_EQ(GameDumpOf(host.Ask({{"do", "game"}})), MyGameDump());
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// Each phone's player has a picture of their own from the start, and changes it on the phone, as a seat
// does at the host's lobby; a picture that the other phone shows stays the other's.
TEST_F(CompanionPlayTest, EachPhonesPlayerHasAPictureOfTheirOwnAndChangesItOnThePhone) {
    RemoteDevice host("desktop", m_Server.Url());
    RemoteDevice otherPhone("companion", m_Server.Url());
    ASSERT_NO_FATAL_FAILURE(SeatTwoPhones(host, otherPhone));
    const CosmeticData& cosmetics = Get<DataProvider>().m_CosmeticData;
    const auto shown = [&](std::string_view name) {
        for (const LobbyUserData& seat : Get<CompanionAppLobby>().Lobby()->UserData.Values())
            if (seat.DisplayName == name)
                return cosmetics.GetCosmeticOrDefault(seat.CharacterId, CosmeticType::Character).UniqueId;
        return std::string();
    };
    ASSERT_TRUE(BothUntil(host,
                          [&] {
                              return !shown("Wilhelmina").empty() && !shown("Bartholomew").empty() &&
                                     shown("Wilhelmina") != shown("Bartholomew");
                          }))
        << "both show " << shown("Wilhelmina");
    Pictures(host, "phones-lobby-own-picture");

    const std::string others = shown("Bartholomew");
    std::string chosen;
    for (const auto& row : cosmetics.GetAllDataOfType(CosmeticType::Character))
        if (chosen.empty() && !row->DevOnly && row->UniqueId != others &&
            row->UniqueId != shown("Wilhelmina"))
            chosen = row->UniqueId;
    ASSERT_FALSE(chosen.empty());
    for (const std::string& pick : {others, chosen}) {
        User.Press("EditPlayerButton");
        ASSERT_TRUE(Reaches("PlayerCustomisation"));
        User.Press("CharactersTabButton");
        User.Press(pick + "/CosmeticItemButton");
        if (pick == chosen)
            Pictures(host, "phones-customisation");
        User.Press("ConfirmButton");
        ASSERT_TRUE(Reaches("CompanionAppLobby"));
        Step(5);
    }
    ASSERT_TRUE(BothUntil(host, [&] { return shown("Wilhelmina") == chosen; }));
    EXPECT_EQ(shown("Bartholomew"), others) << "the other phone keeps its picture";
    (void)BothUntil(host, [] { return false; }, 20);
    EXPECT_EQ(shown("Wilhelmina"), chosen) << "the host leaves the chosen picture as it is";
    Pictures(host, "phones-lobby-changed-picture");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// A whole game, at whose end every device is in the same state; whichever way the phone is held, its own
// results show its portrait in the middle of its ring.
TEST_F(CompanionPlayTest, AHostAndTwoPhonesPlayAWholeGameAndEndInTheSameState) {
    RemoteDevice host("desktop", m_Server.Url());
    RemoteDevice otherPhone("companion", m_Server.Url());
    ASSERT_NO_FATAL_FAILURE(StartAGameWithTwoPhones(host, otherPhone));

    DeckDrawer other(otherPhone, [&] { return LongestClaim(); });
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(host, otherPhone, other));
    EXPECT_GT(other.Draws, 0);
    fmt::print("the other phone drew {0} times and claimed {1} times, with {2}\n", other.Draws, other.Claims,
               Strings::Join(m_ClaimsAt, "; "));
    ASSERT_NO_FATAL_FAILURE(ExpectAllInTheSameState(host, otherPhone));

    BindingManager& results =
        *Get<VictoryScreenView>().UI().GetObject("PhoneLayout").GetComponent<BindingManager>();
    ASSERT_TRUE(BothUntil(host, [&] { return results.GetObject("Panel").IsActiveInHierarchy(); }))
        << WhereAllStand(host, otherPhone);
    // The trophy lies over the ring's edge by design; the portrait is the positioner's one child.
    const SceneObject positioner = results.GetObject("CharacterPortraitPositioner");
    ASSERT_EQ(positioner.Children().size(), 1u);
    for (const glm::ivec2 size : PhoneWindowSizes({Screen::Width(), Screen::Height()})) {
        Screen::SetResolution(size, false);
        Step(30);
        const std::string where = fmt::format("{0}x{1}", size.x, size.y);
        KeepPicture("phone-results-" + where);
        const Rect ring = results.GetObject("PlayerBackgroundImage").ScreenRect();
        const Rect portrait = positioner.Children().front().ScreenRect();
        EXPECT_TRUE(ring.Contains(portrait)) << where;
        EXPECT_NEAR(portrait.Centre().x, ring.Centre().x, 1) << where;
        EXPECT_NEAR(portrait.Centre().y, ring.Centre().y, 1) << where;
        EXPECT_GT(portrait.Size().x, ring.Size().x * 0.8f) << where << ": the portrait fills its ring";
    }
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

TEST_F(CompanionPlayTest, APhoneSwitchedOffMidGameOffersOnlyToResumeAndGetsItsSeatBack) {
    RemoteDevice host("desktop", m_Server.Url());
    RemoteDevice phone("companion", m_Server.Url());
    const std::string code = host.HostsAPhonesGame();
    ASSERT_EQ(code.size(), 6u);
    RemotePhoneJoins(phone, code, "Bartholomew");
    ASSERT_TRUE(host.StepUntil([&] { return Corvanta::Contains(host.Texts(), "Bartholomew"); }));
    host.Press("Seat2/AddBotButton");
    host.Step(30);
    host.Press("ConfirmButton");
    DeckDrawer drawer(phone);
    for (int round = 0; round < 3000 && drawer.Draws < 2; ++round) {
        if (!drawer.Act())
            phone.Step(5);
        host.Step(5);
    }
    ASSERT_GE(drawer.Draws, 2);

    phone.Kill();
    host.Step(60);
    phone.Restart();
    phone.Board("CompanionAppMainMenu");
    ASSERT_TRUE(phone.StepUntil([&] { return Corvanta::Contains(phone.Targets(), "ResumeGameButton"); }));
    EXPECT_FALSE(Corvanta::Contains(phone.Targets(), "JoinGameButton"));
    phone.Press("ResumeGameButton");
    ASSERT_TRUE(phone.StepUntil([&] {
        host.Step(5);
        return IsInTheGame(phone);
    }));

    // Back in its seat, it plays on.
    const int before = drawer.Draws;
    for (int round = 0; round < 6000 && drawer.Draws < before + 2; ++round) {
        if (!drawer.Act())
            phone.Step(5);
        host.Step(5);
    }
    EXPECT_GE(drawer.Draws, before + 2) << "at " << phone.Screen();
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

/// The other phone is switched off at random moments, now and then with the service restarted too, and
/// switched on again; each time it resumes its seat, and every device ends the game in the same state. A
/// soak runs it again and again, each time with a seed of its own (CORVANTA_SOAK_SEED).
TEST_F(CompanionPlayTest, APhoneSwitchedOffAtRandomMomentsResumesEachTimeAndAllEndInTheSameState) {
    // A game takes about two thousand rounds, however often the phone is switched off.
    constexpr int kMostRounds = 12000;
    // Time enough for a refresh of the menu and for every device's reconnection to a restarted service.
    constexpr double kLongestResume = 60;
    RandomNumberGenerator chance(int(SoakPlan::FromEnvironment(1, 7).Seed));
    RemoteDevice host("desktop", m_Server.Url());
    RemoteDevice otherPhone("companion", m_Server.Url());
    ASSERT_NO_FATAL_FAILURE(StartAGameWithTwoPhones(host, otherPhone));

    ScriptedPlayer player(*this, User, chance.Range(0, 1000));
    DeckDrawer other(otherPhone, [&] { return LongestClaim(); });
    const auto Resume = [&](const std::string& after) {
        otherPhone.Press("ResumeGameButton");
        ASSERT_TRUE(AllUntil(
            host, otherPhone, after + ", the other phone is back in the game",
            [&] { return IsInTheGame(otherPhone); }, kLongestResume));
    };
    const auto isOver = [&] { return IsOver(); };
    int kills = 0, restarts = 0;
    int nextKill = chance.Range(20, 600);
    for (int round = 0; round < kMostRounds && !isOver(); ++round) {
        ASSERT_NO_FATAL_FAILURE(PlayARound(host, otherPhone, player, other));
        if (round < nextKill || isOver())
            continue;

        otherPhone.Kill();
        ++kills;
        const bool restartsTheService = chance.Range(0, 4) == 0;
        if (restartsTheService) {
            m_Server.Stop();
            ++restarts;
        }
        for (int pause = chance.Range(1, 40); pause > 0; --pause) {
            Step(5);
            host.Step(5);
        }
        if (restartsTheService)
            m_Server.Start();
        otherPhone.Restart();
        otherPhone.Board("CompanionAppMainMenu");
        const std::string after =
            fmt::format("After switching off {0} times ({1} with the service)", kills, restarts);
        ASSERT_TRUE(AllUntil(
            host, otherPhone, after + ", the other phone offers to resume",
            [&] { return isOver() || Corvanta::Contains(otherPhone.Targets(), "ResumeGameButton"); },
            kLongestResume));
        if (!isOver())
            ASSERT_NO_FATAL_FAILURE(Resume(after));
        nextKill = round + chance.Range(20, 600);
    }
    ASSERT_TRUE(isOver()) << "Not over after " << kMostRounds << " rounds. "
                          << WhereAllStand(host, otherPhone);
    EXPECT_GT(kills, 0);
    // The last move may end the game while the other phone is off, and it is switched on at its menu. If
    // the menu still offers the game, it is resumed to its end; a game that ended while it was away may be
    // gone from the list, and then only the host and this phone are compared.
    bool isTheOtherPhoneInIt = IsInTheGame(otherPhone);
    if (!isTheOtherPhoneInIt &&
        AllUntil(
            host, otherPhone, "The other phone offers the ended game",
            [&] { return Corvanta::Contains(otherPhone.Targets(), "ResumeGameButton"); }, kLongestResume)) {
        ASSERT_NO_FATAL_FAILURE(Resume("The game ended while the other phone was off"));
        isTheOtherPhoneInIt = true;
    }
    ASSERT_NO_FATAL_FAILURE(ExpectAllInTheSameState(host, otherPhone, isTheOtherPhoneInIt));
    fmt::print("the other phone switched off {0} times, the service restarted {1} times, {2} events{3}\n",
               kills, restarts, MyEventCount(), isTheOtherPhoneInIt ? "" : ", the last while the game ended");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

/// The other phone is switched off as the last move ends the game, and on again once the host has shown its
/// victory screen: all three end on that screen, with every event executed, the host's own last one too.
TEST_F(CompanionPlayTest, APhoneSwitchedOffAsTheGameEndsFindsTheVictoryScreenAndTheHostHasExecutedItsEvent) {
    RemoteDevice host("desktop", m_Server.Url());
    RemoteDevice otherPhone("companion", m_Server.Url());
    ASSERT_NO_FATAL_FAILURE(StartAGameWithTwoPhones(host, otherPhone));

    DeckDrawer other(otherPhone, [&] { return LongestClaim(); });
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(host, otherPhone, other));

    otherPhone.Kill();
    // The host counts its points and shows its victory screen, which this phone follows.
    ASSERT_TRUE(BothUntil(host, [&] { return Get<GameState>().HasCompanionAppHostReachedVictoryScreen; }))
        << WhereAllStand(host, otherPhone);
    otherPhone.Restart();
    otherPhone.Board("CompanionAppMainMenu");
    // A game that ended while the phone was off may be gone from its menu; then the host and this phone are
    // compared.
    bool isTheOtherPhoneInIt = false;
    if (AllUntil(
            host, otherPhone, "The other phone offers the ended game",
            [&] { return Corvanta::Contains(otherPhone.Targets(), "ResumeGameButton"); }, 20)) {
        otherPhone.Press("ResumeGameButton");
        ASSERT_TRUE(AllUntil(
            host, otherPhone, "The other phone is back in the game", [&] { return IsInTheGame(otherPhone); },
            60));
        isTheOtherPhoneInIt = true;
    }
    ASSERT_NO_FATAL_FAILURE(ExpectAllInTheSameState(host, otherPhone, isTheOtherPhoneInIt));
    EXPECT_EQ(User.CurrentScreen(), "GameOver");
    EXPECT_EQ(host.Screen(), "GameOver");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

TEST_F(CompanionPlayTest, WhenTheHostQuitsItsLobbyThePhonesGoBackToTheirMenu) {
    RemoteDevice host("desktop", m_Server.Url());
    RemoteDevice otherPhone("companion", m_Server.Url());
    ASSERT_NO_FATAL_FAILURE(SeatTwoPhones(host, otherPhone));
    host.Press("QuitButton");
    ASSERT_TRUE(host.Reaches("MessagePopup"));
    host.Step(5);
    host.Press("ConfirmButton");
    const auto bothInMenus = [&] {
        otherPhone.Step(5);
        return User.CurrentScreen() == "CompanionAppMainMenu" &&
               otherPhone.Screen() == "CompanionAppMainMenu";
    };
    ASSERT_TRUE(BothUntil(host, bothInMenus));
    Step(30);
    EXPECT_TRUE(bothInMenus()) << "without a popup";
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

TEST_F(CompanionPlayTest, WhenTheHostResignsEachPhoneExplainsItOnceAndGoesBackToItsMenu) {
    RemoteDevice host("desktop", m_Server.Url());
    RemoteDevice otherPhone("companion", m_Server.Url());
    ASSERT_NO_FATAL_FAILURE(StartAGameWithTwoPhones(host, otherPhone));
    ASSERT_TRUE(BothUntil(host, [&] {
        otherPhone.Step(5);
        return User.CurrentScreen() == "ChooseInitialCards" && otherPhone.Screen() == "ChooseInitialCards" &&
               host.Screen() == "ChooseInitialCards";
    }));

    host.Key("Escape");
    host.Step(20);
    host.Press("ResignButtonBig");
    host.Step(20);
    EXPECT_THAT(host.Texts(), testing::Contains(testing::HasSubstr("ends the game for every phone")));
    host.Press("ConfirmButton");

    // Each phone is told once, whatever else it hears of the game's end meanwhile.
    std::vector<std::string> mine, others;
    const auto note = [](std::vector<std::string>& screens, const std::string& screen) {
        if (screens.empty() || screens.back() != screen)
            screens.push_back(screen);
    };
    const auto bothDismissed = [&] {
        return std::ranges::count(mine, "MessagePopup") > 0 &&
               std::ranges::count(others, "MessagePopup") > 0 && mine.back() == "CompanionAppMainMenu" &&
               others.back() == "CompanionAppMainMenu";
    };
    for (int round = 0; round < 600 && !bothDismissed(); ++round) {
        Step(5);
        otherPhone.Step(5);
        host.Step(5);
        note(mine, User.CurrentScreen());
        note(others, otherPhone.Screen());
        if (mine.back() == "MessagePopup")
            User.Press("CancelButton");
        if (others.back() == "MessagePopup")
            otherPhone.Press("CancelButton");
    }
    for (int round = 0; round < 60; ++round) {
        Step(5);
        otherPhone.Step(5);
        note(mine, User.CurrentScreen());
        note(others, otherPhone.Screen());
    }
    EXPECT_EQ(std::ranges::count(mine, "MessagePopup"), 1) << Strings::Join(mine, " ");
    EXPECT_EQ(std::ranges::count(others, "MessagePopup"), 1) << Strings::Join(others, " ");
    EXPECT_EQ(mine.back(), "CompanionAppMainMenu");
    EXPECT_EQ(others.back(), "CompanionAppMainMenu");
    EXPECT_EQ(host.Screen(), "MainMenu");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
