#include "app/libs/storage/PersistentStorage.h"
#include "app/scenes/GameExitManager.h"
#include "app/settings/SettingsManager.h"
#include "board/BoardView.h"
#include "board/pins/MapPinDataManager.h"
#include "core/time/Clock.h"
#include "engine/automation/Targets.h"
#include "hud/HudView.h"
#include "hud/cards/CardSymbol.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/cards/piles/TrainDeckUI.h"
#include "hud/popups/ToastManager.h"
#include "multiplayer/offline/GameEventStorage.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewManager.h"
#include "support/engine/ScreenPictures.h"
#include "support/game/ScriptedPlayer.h"
#include "ui/bindings/Binders.h"

#include <set>

namespace Corvanta {
namespace {

/// Whole games, played by the scripted player.
class GameByHand : public AppTest {
protected:
    /// From the main menu, with the animations as quick as the settings allow.
    LobbyPtr StartFastLocalGame(GameModeType mode, int seatCount, const std::string& mapId,
                                Edition edition = Edition::Desktop()) {
        LaunchToMenus(edition);
        Get<SettingsManager>().SetGameSpeed(GameAnimationSpeed::Fast);
        return StartLocalGame(mode, seatCount, mapId);
    }
    /// Plays until the game is over, or gives up after that many minutes of game time. `meanwhile` runs
    /// before each look of the player.
    ScriptedPlayer::Tally PlayToTheEnd(ScriptedPlayer& player, double minutes,
                                       const std::function<void()>& meanwhile = {}) {
        // The table is left soon after the end; the last move's playback is long enough to see it.
        bool isOver = false;
        size_t checkedAt = 0;
        const int64_t start = Time::FrameCount();
        while (Time::FrameCount() - start < minutes * 3600 && SceneNames().back() == "GameScene") {
            if (meanwhile)
                meanwhile();
            isOver |= Get<GameState>().IsGameOver;
            if (IsAtRest() &&
                std::exchange(checkedAt, Get<GameState>().GameCommandsHistory().size()) != checkedAt)
                ExpectTheTableToShowTheGame();
            if (!player.Act())
                Step(5);
        }
        EXPECT_TRUE(isOver) << "The game did not end: " << Describe();
        return player.Done();
    }

    static void Print(const ScriptedPlayer::Tally& done) {
        fmt::print("TALLY deck {0} piles {1} tickets {2} tap {3} drag {4} combine {5} stations {6} paid {7} "
                   "declined {8} souvenirs {9}\n",
                   done.DeckDraws, done.PileDraws, done.TicketDraws, done.TapClaims, done.DragClaims,
                   done.Combines, done.Stations, done.TunnelsPaid, done.TunnelsDeclined, done.Souvenirs);
    }

    /// The local player's turn, before any card is drawn, with every move so far shown.
    bool IsAtRest() {
        const GameState& state = Get<GameState>();
        return Get<GameViewManager>().CurrentViewState() == GameViewStateType::MakeMove &&
               !Get<GameViewManager>().IsBusy() && state.NumCardsDrawnThisTurn == 0 &&
               Get<LocalPlayerManager>().IsLocalPlayer(state.CurrentPlayer());
    }

    [[nodiscard]] bool PlaysUntilAtRest(ScriptedPlayer& player) {
        return StepUntil(
            [&] {
                if (IsAtRest())
                    return true;
                player.Act();
                return false;
            },
            120);
    }

    /// A game on the smallest board against one computer seat, played up to the local seat's first turn.
    void StartASmallGameAtRest(ScriptedPlayer& player) {
        LaunchToMenus();
        StartLocalGame(GameModeType::Singleplayer, 2, "Kettrim");
        ASSERT_TRUE(PlaysUntilAtRest(player));
    }

    static std::string TextOf(BindingManager& bindings, std::string_view id) {
        return bindings.GetBinding<BindText>(id)->Widget().Value();
    }

    /// The hand, the face-up cards, every seat's score and the trains on the board, as the game has them.
    void ExpectTheTableToShowTheGame() {
        Step(180);
        const GameState& state = Get<GameState>();
        const PlayerIdType me = state.CurrentPlayer();
        for (const TrainColourType colour :
             std::set(state.Player(me).TrainCards.begin(), state.Player(me).TrainCards.end()))
            EXPECT_EQ(Get<HandView>().GetCardView(colour).CardCount,
                      std::ranges::count(state.Player(me).TrainCards, colour))
                << ToString(colour) << " after " << Describe();
        for (int pile = 1; pile <= Count(state.FaceUpTrainCards); ++pile)
            if (const TrainColourType colour = state.FaceUpTrainCards.at(pile - 1);
                colour != TrainColourType::Uninitialised) {
                const TrainCardView* card = Get<TrainCardPilesView>().GetTrainCardViewForPile(pile);
                EXPECT_TRUE(card && card->CardColour() == colour)
                    << "pile " << pile << " after " << Describe();
            }
        // A score counts up for as long as its trains would take one after another, which is longer than
        // they take: at the normal speed up to 11 s after the claim.
        const auto pointsText = [&](PlayerIdType seat) {
            return TextOf(Get<HudView>().GetBindingManager(seat, seat == me), "PointsText");
        };
        const auto areScoresShown = [&] {
            return std::ranges::all_of(state.PlayerTurnOrder, [&](PlayerIdType seat) {
                return pointsText(seat) == std::to_string(state.Player(seat).Score);
            });
        };
        if (!StepUntil(areScoresShown, 12))
            for (const PlayerIdType seat : state.PlayerTurnOrder)
                EXPECT_EQ(pointsText(seat), std::to_string(state.Player(seat).Score))
                    << ToString(seat) << " after " << Describe();
        // The tickets each seat holds, on its own panel and on the others'.
        for (const PlayerIdType seat : state.PlayerTurnOrder)
            EXPECT_EQ(TextOf(Get<HudView>().GetBindingManager(seat, seat == me), "TicketsCountText"),
                      std::to_string(state.Player(seat).DestinationCardIds.size()))
                << ToString(seat) << " after " << Describe();
        const int claims = Sum(state.PlayerTurnOrder,
                               [&](PlayerIdType seat) { return Count(state.Player(seat).ClaimedRoutes); });
        EXPECT_EQ(Count(Get<BoardView>().TrainsParent().Children()), claims) << Describe();
    }

    std::string Describe() {
        if (SceneNames().back() != "GameScene") {
            std::string errors = "the table was left";
            for (const std::string& line : Logged.Errors)
                errors += "\n" + line;
            return errors;
        }
        const GameState& state = Get<GameState>();
        return fmt::format("{0} events, showing {1}, phase {2}, current {3}",
                           state.GameCommandsHistory().size(),
                           ToString(Get<GameViewManager>().CurrentViewState()), ToString(state.GamePhase),
                           ToString(state.CurrentPlayer()));
    }
};

class WholeGame : public GameByHand, public testing::WithParamInterface<const char*> {};
using PassAndPlayGame = GameByHand;

TEST_P(WholeGame, IsPlayedToItsEndByRealInputAgainstTheComputer) {
    LaunchToMenus();
    // One game at the speed that most people keep; the others as quick as the settings allow.
    if (std::string_view(GetParam()) != "Kettrim")
        Get<SettingsManager>().SetGameSpeed(GameAnimationSpeed::Fast);
    StartLocalGame(GameModeType::Singleplayer, 3, GetParam());
    ScriptedPlayer player(*this, User, 7);
    const auto done = PlayToTheEnd(player, 30);
    Print(done);
    EXPECT_GT(done.DeckDraws + done.PileDraws, 0);
    EXPECT_GT(done.TapClaims + done.DragClaims, 0);
}

TEST_F(PassAndPlayGame, IsPlayedAroundOneTableWithEachPersonPressingReadyInTurn) {
    StartFastLocalGame(GameModeType::PassAndPlay, 3, "Brennor");
    ScriptedPlayer people(*this, User, 3);
    const auto done = PlayToTheEnd(people, 40);
    EXPECT_GT(done.HandOvers, 3);
    EXPECT_GT(done.TapClaims + done.DragClaims, 0);
}

TEST_F(GameByHand, LeftAndResumedInEveryViewStateShowsTheSameTableAndGoesOn) {
    const LobbyPtr lobby = StartFastLocalGame(GameModeType::Singleplayer, 2, "Brennor");
    ScriptedPlayer player(*this, User, 7);
    // Each kind of moment is left once, two frames in, and the game is taken up again from the menus.
    std::set<std::string> left;
    const auto momentNow = [&] {
        const GameState& state = Get<GameState>();
        const GameViewStateType shown = Get<GameViewManager>().CurrentViewState();
        const bool isBetweenDraws = shown == GameViewStateType::MakeMove &&
                                    state.NumCardsDrawnThisTurn == 1 &&
                                    Get<LocalPlayerManager>().IsLocalPlayer(state.CurrentPlayer());
        return std::string(ToString(shown)) + (isBetweenDraws ? " between two draws" : "");
    };
    const auto leaveAndResume = [&] {
        const std::string now = momentNow();
        if (Get<GameState>().IsGameOver || now == "GameOver" || left.contains(now))
            return;
        Step(2);
        if (momentNow() != now)
            return;
        left.insert(now);
        const size_t events = Get<GameState>().GameCommandsHistory().size();
        Get<GameExitManager>().RequestExitGame(FrontEndViewStateType::MainMenu);
        ASSERT_TRUE(ReachesMenus()) << now;
        EnterGame(lobby);
        ASSERT_TRUE(StepUntil([&] { return Get<GameState>().GameCommandsHistory().size() >= events; }, 60))
            << now;
    };
    PlayToTheEnd(player, 40, leaveAndResume);
    EXPECT_THAT(left, testing::IsSupersetOf({"MakeMove", "MakeMove between two draws",
                                             "ShowDrawTrainCardFromDeck", "ShowClaimRoute",
                                             "ClaimTunnelRoute", "ChooseInitialCards", "TurnIntro"}));
}

TEST_F(GameByHand, TheSecondDeckCardIsDrawnWhileTheFirstStillFlies) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 2, "Kettrim");
    ScriptedPlayer player(*this, User, 5);
    ASSERT_TRUE(PlaysUntilAtRest(player));
    const GameState& state = Get<GameState>();
    const PlayerIdType me = state.CurrentPlayer();
    const size_t cards = state.Player(me).TrainCards.size(), events = state.GameCommandsHistory().size();
    const auto drawButton = [&] { return Get<TrainDeckUI>().Bindings().GetObject("DrawButton"); };
    User.Click(drawButton().ScreenPosition());
    ASSERT_TRUE(StepUntil([&] { return state.GameCommandsHistory().size() == events + 1; }, 2));
    // The deck offers itself again at once, while the first card is still on its way to the hand.
    const auto isOffered = [&] {
        return std::ranges::any_of(FindTargets(), [&](const Target& target) {
            return target.Object == drawButton() && target.IsEnabled;
        });
    };
    ASSERT_TRUE(StepUntil(isOffered, 1));
    const TrainColourType first = state.Player(me).TrainCards.back();
    EXPECT_LT(Get<HandView>().GetCardView(first).CardCount,
              std::ranges::count(state.Player(me).TrainCards, first))
        << "the first card has not reached the hand";
    User.Click(drawButton().ScreenPosition());
    ASSERT_TRUE(StepUntil([&] { return state.GameCommandsHistory().size() == events + 2; }, 2));
    EXPECT_EQ(state.Player(me).TrainCards.size(), cards + 2);
    EXPECT_NE(state.CurrentPlayer(), me);
}

TEST_F(GameByHand, AGameAgainstTheComputerKeepsNoneOfItsMovesOnceItHasEnded) {
    const LobbyPtr lobby = StartFastLocalGame(GameModeType::Singleplayer, 2, "Kettrim");
    const std::string moves = fmt::format("{0}_{1}", Plexor::Client::GameEventStorage::GAME_EVENTS_KEY,
                                          lobby->GameId),
                      highlights = MapPinDataManager::GetSaveKeyForGame(lobby->GameId);
    ScriptedPlayer player(*this, User, 5);
    bool wereKept = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            wereKept |= PersistentStorage::HasKey(moves);
            if (Get<GameViewManager>().CurrentViewState() == GameViewStateType::GameOver)
                return true;
            player.Act();
            return false;
        },
        600));
    EXPECT_TRUE(wereKept) << "a game in progress keeps its moves, to be taken up again";
    EXPECT_TRUE(StepUntil([&] { return !PersistentStorage::HasKey(moves); }, 10));
    EXPECT_FALSE(PersistentStorage::HasKey(highlights));
}

TEST_F(GameByHand, AnotherSeatsTurnIsNamedAsItBegins) {
    StartFastLocalGame(GameModeType::Singleplayer, 2, "Kettrim");
    ScriptedPlayer player(*this, User, 5);
    const auto& views = Get<GameViewManager>();
    const GameState& state = Get<GameState>();
    // After a move of this device's player, so that the toast of that turn has been and gone.
    bool hasMoved = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            hasMoved |=
                state.GamePhase == GamePhaseType::Turn && state.CurrentPlayer() == PlayerIdType::Player1;
            if (views.CurrentViewState() == GameViewStateType::OpponentMakeMove && hasMoved &&
                state.NumCardsDrawnThisTurn == 0)
                return true;
            player.Act();
            return false;
        },
        120));
    const std::string name = state.LobbyData->GetPlayerData(state.CurrentPlayer())->GetDisplayName();
    Step(2);
    // It is the computer's, and the toast says so.
    EXPECT_EQ(Get<ToastManager>().UI().GetObject("ToastTextLoc").GetComponent<Text>()->Value(),
              Localisation::Translate("In-Game/Text/Toast/PlayerTurn_Computer", {{"PlayerName", name}}));
}

// A newcomer sees what the computer did as it plays: each of its moves is told in the toast while it shows.
TEST_F(GameByHand, EachOfTheComputersMovesIsToldAsItPlays) {
    StartFastLocalGame(GameModeType::Singleplayer, 2, "Kettrim");
    ScriptedPlayer player(*this, User, 5);
    const auto& views = Get<GameViewManager>();
    const GameState& state = Get<GameState>();
    const auto toast = [&] {
        return Get<ToastManager>().UI().GetObject("ToastTextLoc").GetComponent<Text>()->Value();
    };
    const auto told = [&](const char* term, TermParameters parameters) {
        parameters["PlayerName"] = state.LobbyData->GetPlayerData(state.ActingPlayerId)->GetDisplayName();
        return toast() == Localisation::Translate(term, parameters);
    };
    // Each visit of another seat's move to one of those states must tell it at some moment of the visit.
    std::set<GameViewStateType> toldKinds;
    std::optional<GameViewStateType> visit;
    bool isVisitTold = false;
    const auto isToldNow = [&](GameViewStateType view) {
        using enum GameViewStateType;
        if (view == ShowDrawTrainCardFromDeck)
            return told("In-Game/Text/Toast/Opponent_DrawFromDeck", {});
        if (view == ShowDrawTrainCardFromPile)
            return told("In-Game/Text/Toast/Opponent_DrawFromPile",
                        {{"Symbol", CardSymbolText(state.Player(state.ActingPlayerId).TrainCards.back())}});
        const RouteRawData& row = state.RouteRow(state.ClaimedRoute->RouteId);
        const int points = RouteStateUtilities::GetRouteScore(state, state.ClaimedRoute->RouteId);
        return told(points == 1 ? "In-Game/Text/Toast/Opponent_ClaimRoute_One"
                                : "In-Game/Text/Toast/Opponent_ClaimRoute",
                    {{"City1", row.CityId1}, {"City2", row.CityId2}, {"Points", std::to_string(points)}});
    };
    ASSERT_TRUE(StepUntil(
        [&] {
            player.Act();
            using enum GameViewStateType;
            const GameViewStateType view = views.CurrentViewState();
            const bool isOpponentMove = (view == ShowDrawTrainCardFromDeck ||
                                         view == ShowDrawTrainCardFromPile || view == ShowClaimRoute) &&
                                        !Get<LocalPlayerManager>().IsLocalPlayer(state.ActingPlayerId);
            if (visit && visit != view) {
                EXPECT_TRUE(isVisitTold) << "a move shown in " << ToString(*visit) << " was not told";
                if (isVisitTold)
                    toldKinds.insert(*visit);
                visit.reset();
            }
            if (isOpponentMove && !visit) {
                visit = view;
                isVisitTold = false;
            }
            if (visit)
                isVisitTold |= isToldNow(view);
            return toldKinds.contains(ShowClaimRoute) && toldKinds.size() >= 2;
        },
        900));
}

/// The deck is left with one card, so that the refill after a first face-up draw finds it empty and shuffles
/// the discards back in while the turn is still open. At the speed that most people keep, and once more
/// with the table rebuilt after the first card.
class ReshuffleBetweenDraws : public GameByHand, public testing::WithParamInterface<bool> {};

TEST_P(ReshuffleBetweenDraws, LeavesTheSecondDrawAsItWas) {
    const bool isRebuilt = GetParam();
    ScriptedPlayer player(*this, User, 5);
    ASSERT_NO_FATAL_FAILURE(StartASmallGameAtRest(player));
    GameState& state = Get<GameState>();
    const PlayerIdType me = state.CurrentPlayer();
    Append(state.DiscardedTrainCards,
           state.TrainCardDeck.DrawCards(state.TrainCardDeck.GetNumCardsInDeck() - 1));
    Get<TrainDeckUI>().SetCardCount(1);
    // Where a colour card of the row takes a press now, if anywhere.
    const auto offeredColourCard = [&]() -> std::optional<Vector2> {
        const auto targets = FindTargets();
        for (int pile = 1; pile <= Count(state.FaceUpTrainCards); ++pile) {
            const TrainCardView* card = Get<TrainCardPilesView>().GetTrainCardViewForPile(pile);
            if (!card || !TrainCardUtilities::IsColourCard(state.FaceUpTrainCards[pile - 1]))
                continue;
            for (const Target& target : targets)
                if (target.Object.IsInside(card->Object()) && target.IsEnabled)
                    return target.Bounds.Centre();
        }
        return std::nullopt;
    };
    const size_t events = state.GameCommandsHistory().size();
    ASSERT_TRUE(offeredColourCard());
    User.Click(*offeredColourCard());
    ASSERT_TRUE(StepUntil([&] { return state.GameCommandsHistory().size() == events + 1; }, 5));
    ASSERT_GT(state.NumDiscardsToReplenish, 0) << "no reshuffle";
    if (isRebuilt)
        Get<GameViewManager>().Rebuild();

    const auto& views = Get<GameViewManager>();
    const auto toast = [&] {
        return Get<ToastManager>().UI().GetObject("ToastTextLoc").GetComponent<Text>()->Value();
    };
    const std::string prompt = Localisation::Translate("In-Game/Text/Toast/ChooseAnotherTrainCard");
    ASSERT_TRUE(StepUntil(
        [&] { return views.CurrentViewState() == GameViewStateType::MakeMove && !views.IsBusy(); }, 20));
    EXPECT_TRUE(StepUntil([&] { return toast() == prompt; }, 8)) << toast();
    // A rebuilt row slides in before it takes a press.
    ASSERT_TRUE(StepUntil([&] { return offeredColourCard().has_value(); }, 5))
        << "no face-up card is offered for the second draw";
    User.Click(*offeredColourCard());
    ASSERT_TRUE(StepUntil([&] { return state.GameCommandsHistory().size() == events + 2; }, 5))
        << "the second face-up card was not taken";
    EXPECT_NE(state.CurrentPlayer(), me);
    const auto done = PlayToTheEnd(player, 30);
    EXPECT_GT(done.DeckDraws + done.PileDraws, 0);
}

INSTANTIATE_TEST_SUITE_P(AsPlayed, ReshuffleBetweenDraws, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterARebuild" : "AsPlayed"; });

// The end of a long game: one card in the deck, nothing but locomotives face up and no tickets left. A
// locomotive is the one draw there is, and a player who would not take it kept the game waiting for ever.
TEST_F(GameByHand, TakesALocomotiveFaceUpWhenItIsTheOnlyDrawLeft) {
    ScriptedPlayer player(*this, User, 5);
    ASSERT_NO_FATAL_FAILURE(StartASmallGameAtRest(player));
    GameState& state = Get<GameState>();
    const PlayerIdType me = state.CurrentPlayer();
    state.TrainCardDeck.DrawCards(state.TrainCardDeck.GetNumCardsInDeck() - 1);
    state.DiscardedTrainCards.clear();
    state.DestinationCardDeck.DrawCards(state.DestinationCardDeck.GetNumCardsInDeck());
    state.FaceUpTrainCards.assign(5, TrainColourType::Rainbow);
    state.Player(me).TrainCards.clear(); // nothing to claim with
    Get<GameViewManager>().Rebuild();
    ASSERT_TRUE(StepUntil([&] { return IsAtRest(); }, 20)) << Describe();
    ASSERT_FALSE(GameStateUtilities::IsFaceDownDrawAllowed(state));

    const size_t events = state.GameCommandsHistory().size();
    EXPECT_TRUE(StepUntil(
        [&] {
            player.Act();
            return state.GameCommandsHistory().size() > events;
        },
        10))
        << Describe();
    EXPECT_EQ(std::ranges::count(state.Player(me).TrainCards, TrainColourType::Rainbow), 1) << Describe();
}

// Every card in nobody's hand and no ticket left: neither the player nor the computer can move again. Both
// pass, and the round of passes ends the game on the victory screen, where it would have passed for ever.
TEST_F(GameByHand, ARoundInWhichNobodyCanMoveEndsOnTheVictoryScreen) {
    ScriptedPlayer player(*this, User, 5);
    ASSERT_NO_FATAL_FAILURE(StartASmallGameAtRest(player));
    GameState& state = Get<GameState>();
    state.TrainCardDeck.DrawCards(state.TrainCardDeck.GetNumCardsInDeck());
    state.DiscardedTrainCards.clear();
    state.DestinationCardDeck.DrawCards(state.DestinationCardDeck.GetNumCardsInDeck());
    state.FaceUpTrainCards.assign(state.FaceUpTrainCards.size(), TrainColourType::Uninitialised);
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        state.Player(seat).TrainCards.clear();
    Get<GameViewManager>().Rebuild();
    ASSERT_TRUE(StepUntil(
        [&] { return User.FindTarget("ContinueToRankingButton") || User.FindTarget("MenuButton"); }, 60))
        << Describe();
    EXPECT_TRUE(state.IsGameOver);
    EXPECT_TRUE(state.HasEverySeatPassedInARow());
    KeepPicture("a-round-of-passes-ends-the-game");
    // Its main menu button leads back to the menus (this fixture's first run is still to be made there).
    User.Press("MenuButton");
    EXPECT_TRUE(ReachesMenus()) << User.CurrentScreen();
}

/// On the smallest board against one computer seat, so that a whole game stays quick.
class GameByHands : public GameByHand, public testing::WithParamInterface<ScriptedPlayer::Hands> {};

TEST_P(GameByHands, IsPlayedToItsEndByTouchAndByGamepadAlone) {
    using enum ScriptedPlayer::Hands;
    Edition edition = GetParam() == Gamepad ? Edition::Controller() : Edition::Desktop();
    // A touch screen has no hover and no second button: the branches that a phone or tablet takes.
    edition.IsMobile = GetParam() == Touch;
    StartFastLocalGame(GameModeType::Singleplayer, 2, "Kettrim", edition);
    ScriptedPlayer player(*this, User, 5, GetParam());
    const auto done = PlayToTheEnd(player, 30);
    Print(done);
    EXPECT_GT(done.DeckDraws + done.PileDraws, 0);
    EXPECT_GT(done.TapClaims + done.DragClaims, 0);
    if (GetParam() == Touch)
        EXPECT_GT(done.DragClaims, 0);
}

INSTANTIATE_TEST_SUITE_P(Hands, GameByHands,
                         testing::Values(ScriptedPlayer::Hands::Touch, ScriptedPlayer::Hands::Gamepad),
                         [](const auto& info) {
                             return info.param == ScriptedPlayer::Hands::Touch ? "Touch" : "Gamepad";
                         });

INSTANTIATE_TEST_SUITE_P(EveryMap, WholeGame,
                         testing::Values("Kettrim", "Kettrim_Ostrivel", "Kettrim_Tormuns", "Kettrim_Ulbrand",
                                         "Brennor", "Brennor_Pelgarin", "Brennor_Tormuns", "Brennor_Ulbrand",
                                         "Yarrowin", "Dunmarrow", "Eskervale", "Rookhallow", "Grisvald"));

} // namespace
} // namespace Corvanta
