#include "ai/LegalMoves.h"
#include "app/settings/SettingsManager.h"
#include "board/BoardView.h"
#include "board/ScreenPositioningService.h"
#include "board/claims/SelectedRouteView.h"
#include "board/claims/StationPlacingView.h"
#include "board/claims/TrainPlacingView.h"
#include "board/claims/TrainTokenView.h"
#include "core/Random.h"
#include "core/time/Clock.h"
#include "engine/automation/Targets.h"
#include "engine/automation/VirtualInput.h"
#include "engine/text/Localisation.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/cards/themes/ThemeManager.h"
#include "rules/commands/Commands.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "support/game/AppTest.h"
#include "support/rules/RandomMoves.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {
namespace {

using enum GameViewStateType;
constexpr PlayerIdType kMe = PlayerIdType::Player1;

/// The whole application in a game against the computer. The turns of the person on this device are made
/// for them, as the move screens would; the table is laid as the game's first turn finds it.
class PlaybackGame : public AppTest {
protected:
    void Start(int seats, const std::string& mapId = "Brennor", Edition edition = Edition::Desktop()) {
        LaunchToMenus(edition);
        Get<SettingsManager>().SetGameSpeed(GameAnimationSpeed::Fast);
        // The game is drawn from here on: what the start-up drew before it, which changes with the menus'
        // own chances, leaves it as it is.
        Random::Seed(kGameSeed);
        StartLocalGame(GameModeType::Singleplayer, seats, mapId);
    }

    GameState& State() { return Get<GameState>(); }
    GameManager& Session() { return Get<GameManager>(); }
    GameViewManager& Views() { return Get<GameViewManager>(); }

    /// Moves for the local seat whenever one is due and everything so far has been shown.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& isDone, double maxSeconds = 600) {
        return StepUntil(
            [&] {
                if (isDone())
                    return true;
                if (SceneNames().back() != "GameScene")
                    return false;
                // The results wait for the player to go back to the menus.
                // Looking for targets is dear, so it is done only now and then while the reveal plays.
                if (Views().CurrentViewState() == GameOver && Time::FrameCount() % 30 == 0 &&
                    User.FindTarget("MenuButton")) {
                    User.Press("MenuButton");
                    return false;
                }
                LayTableOnce();
                if (IsPlacingSouvenir()) {
                    PlaceSouvenirOnFreeCity();
                    return false;
                }
                if (IsAskedAboutTunnel()) {
                    AnswerTunnel();
                    return false;
                }
                if (Views().IsBusy() || !ArePilesDealt())
                    return false;
                const size_t executed = State().GameCommandsHistory().size();
                if (executed == m_SubmittedAt)
                    return false;
                if (const auto move = LocalMove()) {
                    m_SubmittedAt = executed;
                    Session().SubmitGameCommand(move);
                }
                return false;
            },
            maxSeconds);
    }

    std::shared_ptr<GameCommand> LocalMove() {
        const GameState& state = State();
        if (state.GamePhase == GamePhaseType::ShowingPlayerOrder)
            return std::make_shared<InitialTurnStartCommand>(kMe, "100001", state.UtcNowWithServerOffset());
        if (state.GamePhase == GamePhaseType::ChoosingInitialDestinationCards)
            return state.IsInitialTicketsChosen.GetData(kMe) ? nullptr : LegalMoves::AnyDueMove(state, kMe);
        if (state.CurrentPlayer() != kMe)
            return nullptr;
        if (state.GamePhase == GamePhaseType::PlaceSouvenirTokens)
            return nullptr;
        return ChooseRandomMove(state, m_Chance, state.UtcNowWithServerOffset());
    }

    /// What the table does as the game is resumed: it is drawn again from the game state.
    void RedrawTable() {
        Get<TrainCardPilesView>().ClearCards();
        DealPiles();
        Get<HandView>().Reset();
        Get<HandView>().ReplaceCardsInstant(State().Player(kMe).TrainCards);
        Get<TrainPlacingView>().ClearPlacedRoutes();
        for (const PlayerIdType seat : State().PlayerTurnOrder)
            for (const Route& route : State().Player(seat).ClaimedRoutes)
                Get<TrainPlacingView>().PlaceTrainsInstant(Get<BoardView>().GetRouteView(route), seat);
    }

    void DealPiles() {
        for (int pile = 1; pile <= Count(State().FaceUpTrainCards); ++pile)
            if (State().FaceUpTrainCards.at(pile - 1) != TrainColourType::Uninitialised)
                Get<TrainCardPilesView>().AddCardToPileInstant(pile, State().FaceUpTrainCards.at(pile - 1),
                                                               false);
    }

    bool IsPlacingSouvenir() {
        return Views().CurrentViewState() == PlacingSouvenirs && State().CurrentPlayer() == kMe &&
               !Views().IsBusy() && State().GameCommandsHistory().size() != m_SubmittedAt &&
               (Get<SelectedRouteView>().AreButtonsShown() || User.FindTarget(SouvenirInTray()));
    }

    std::string SouvenirInTray() {
        for (const Target& target : FindTargets())
            if (target.Id.starts_with("Souvenir"))
                return target.Id;
        return "";
    }

    /// Taps a souvenir in the tray, then the first city that has no pile, then the tick; as a person would.
    void PlaceSouvenirOnFreeCity() {
        if (Get<SelectedRouteView>().AreButtonsShown()) {
            m_SubmittedAt = State().GameCommandsHistory().size();
            User.Press("ConfirmButton");
            ++SouvenirsPlaced;
            return;
        }
        User.Press(SouvenirInTray());
        for (const Target& target : FindTargets()) {
            std::string cityId;
            if (target.Kind == "city" &&
                Get<BoardView>().GetCityUnderCursor(target.Bounds.Centre(), cityId) &&
                !State().SouvenirPiles.contains(cityId)) {
                User.Click(target.Bounds.Centre());
                break;
            }
        }
        // The panel comes with the souvenir, which takes its time to fly there.
        ASSERT_TRUE(StepUntil([&] { return Get<SelectedRouteView>().AreButtonsShown(); }));
    }

    bool IsAskedAboutTunnel() {
        return Views().CurrentViewState() == ClaimTunnelRoute && State().CurrentPlayer() == kMe &&
               Get<SelectedRouteView>().AreButtonsShown() && Views().IsBusy();
    }

    /// Pays where it can, every other time, and gives up otherwise; as a person would, with the buttons.
    /// Where a tunnel may be paid in more than one colour, the first is taken.
    void AnswerTunnel() {
        std::string pay;
        for (const char* answer : {"ConfirmButton", "TunnelTax1Button"})
            if (const auto target = User.FindTarget(answer); pay.empty() && target && target->IsEnabled)
                pay = answer;
        const bool isPaying = TunnelAnswers++ % 2 == 1 && !pay.empty();
        User.Press(isPaying ? pay : "CloseButton");
        (isPaying ? TunnelsPaid : TunnelsDeclined)++;
        Step();
    }

    /// A person cannot take a card that is still on its way to the row.
    bool ArePilesDealt() {
        for (int pile = 1; pile <= Count(State().FaceUpTrainCards); ++pile)
            if (State().FaceUpTrainCards.at(pile - 1) != TrainColourType::Uninitialised &&
                !Get<TrainCardPilesView>().GetTrainCardViewForPile(pile))
                return false;
        return true;
    }

    /// What the opening screens leave on the table: the panels, the hand and the face-up cards.
    void LayTableOnce() {
        if (m_IsTableLaid || State().FaceUpTrainCards.empty())
            return;
        m_IsTableLaid = true;
        Get<ThemeManager>().LoadThemeAssetsForMap(State().GameMap);
        const DataProvider& data = Get<DataProvider>();
        for (const PlayerIdType seat : State().PlayerTurnOrder) {
            const Colour tint =
                data.m_PlayerColourData.GetAllPlayerColourRawData().at(int(seat) - 1)->TokenTintColour;
            const char model = "ABCD"[int(seat) % 4];
            Get<TrainTokenView>().SetCarriage(seat, tint,
                                              Assets::LoadTemplate(fmt::format("PF_BaseCarriage{0}", model)));
            Get<TrainTokenView>().SetLocomotive(
                seat, tint, Assets::LoadTemplate(fmt::format("PF_BaseLocomotive{0}", model)));
            Get<StationTokenProvider>().SetPlayerColour(seat, tint);
        }
        Get<HudView>().AddPlayers(State().PlayerTurnOrder, kMe, false);
        Get<HandView>().Reset();
        Get<HandView>().ReplaceCardsInstant(State().Player(kMe).TrainCards);
        for (int pile = 1; pile <= Count(State().FaceUpTrainCards); ++pile)
            if (State().FaceUpTrainCards.at(pile - 1) != TrainColourType::Uninitialised)
                Get<TrainCardPilesView>().AddCardToPileInstant(pile, State().FaceUpTrainCards.at(pile - 1),
                                                               false);
    }

    std::string Describe() {
        std::string errors;
        for (const std::string& line : Logged.Errors)
            errors += "\n" + line;
        return errors +
               fmt::format("\n{4} placed, {5} piles, {0} events, showing {1}, phase {2}, current {3}",
                           State().GameCommandsHistory().size(), ToString(Views().CurrentViewState()),
                           ToString(State().GamePhase), ToString(State().CurrentPlayer()), SouvenirsPlaced,
                           State().SouvenirPiles.size());
    }

    /// A game whose random moves pay a tunnel and decline another, on Grisvald for two.
    static constexpr uint32_t kGameSeed = 5;
    int SouvenirsPlaced = 0;
    int TunnelAnswers = 0, TunnelsPaid = 0, TunnelsDeclined = 0;
    RandomNumberGenerator m_Chance{1};
    size_t m_SubmittedAt = 0;
    bool m_IsTableLaid = false;
};

TEST_F(PlaybackGame, AGameAgainstTheComputerIsPlayedBackToItsEndAndGoesBackToTheMenus) {
    Start(2, "Grisvald");
    std::vector<GameViewStateType> shown;
    ASSERT_TRUE(PlayUntil([&] {
        if (SceneNames().back() != "GameScene")
            return true;
        if (Views().CurrentViewState() == GameOver && shown.empty())
            for (const GameViewStateType type : EnumValues<GameViewStateType>())
                if (Views().HasShownViewState(type))
                    shown.push_back(type);
        return false;
    })) << Describe();
    EXPECT_THAT(shown,
                testing::IsSupersetOf({OpponentMakeMove, ShowDrawTrainCardFromDeck, ShowDrawTrainCardFromPile,
                                       ShowClaimRoute, ClaimTunnelRoute, ShowClaimTunnelRoute, GameOver}));
    EXPECT_GT(TunnelsPaid, 0);
    EXPECT_GT(TunnelsDeclined, 0);
    EXPECT_TRUE(ReachesMenus());
}

TEST_F(PlaybackGame, SouvenirsArePlacedBeforeTheFirstTurn) {
    Start(3, "Rookhallow");
    // While another seat places one, the board says that it waits for them: the same words as while others
    // choose their first tickets.
    const std::string waiting = Localisation::Translate("In-Game/Text/Toast/WaitingForPlayers");
    int named = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (State().GamePhase == GamePhaseType::PlaceSouvenirTokens && State().CurrentPlayer() != kMe &&
                !Views().IsBusy()) {
                named += Contains(VisibleTexts(), waiting);
            }
            return State().GamePhase == GamePhaseType::Turn;
        },
        60))
        << Describe();
    EXPECT_GT(named, 0);
    EXPECT_EQ(State().SouvenirPiles.size(), 7u);
    EXPECT_EQ(SouvenirsPlaced, 1);
    EXPECT_TRUE(Views().HasShownViewState(PlacingSouvenirs));
    EXPECT_TRUE(StepUntil([&] { return Views().CurrentViewState() != PlacingSouvenirs; }));
}

// With a pointer, a souvenir lands where it is let go: on the city under the pointer, wherever on the
// picture it was taken, and a drop places it without a question.
TEST_F(PlaybackGame, ASouvenirDraggedOntoACityIsDroppedOnTheCityUnderThePointer) {
    Start(3, "Rookhallow");
    ASSERT_TRUE(PlayUntil([&] { return IsPlacingSouvenir(); }, 60)) << Describe();
    const std::optional<Target> souvenir = User.FindTarget(SouvenirInTray());
    ASSERT_TRUE(souvenir);
    std::string goal;
    Vector2 city;
    for (const Target& target : FindTargets())
        if (target.Kind == "city" && !State().SouvenirPiles.contains(target.Object.Name()) &&
            Get<BoardView>().GetCityUnderCursor(target.Bounds.Centre(), goal) &&
            !State().SouvenirPiles.contains(goal)) {
            city = target.Bounds.Centre();
            break;
        }
    ASSERT_FALSE(goal.empty());
    User.Drag(souvenir->Bounds.Centre(), city);
    EXPECT_TRUE(StepUntil([&] { return State().SouvenirPiles.contains(goal); }, 10)) << goal;
}

// A gamepad points at nothing: the stick leads the picked souvenir over the board, and where it comes to
// rest the nearest city without a pile is offered for the confirmation.
TEST_F(PlaybackGame, WithAGamepadTheStickLeadsASouvenirToAFreeCity) {
    Start(3, "Rookhallow", Edition::Controller());
    ASSERT_TRUE(PlayUntil([&] { return IsPlacingSouvenir(); }, 60)) << Describe();
    auto& panel = Get<SelectedRouteView>();
    const auto& screen = Get<ScreenPositioningService>();
    // The point that the stick leads; the confirmation panel stands on it.
    const auto target = [&] {
        return panel.Object().GetComponent<BindingManager>()->GetObject("Panel").ScreenPosition();
    };
    const auto hold = [&](Vector2 stick, int frames) {
        VirtualInput::PadStick(GamepadStick::Left, stick);
        VirtualInput::Deliver();
        Step(frames);
    };
    User.Pad(GamepadButton::South);
    Step(30);

    // Where each axis of the stick takes the souvenir on the screen.
    const Vector2 start = target();
    hold({1, 0}, 10);
    const Vector2 alongX = target() - start;
    hold({0, 1}, 10);
    const Vector2 alongY = target() - start - alongX;
    ASSERT_GT(glm::length(alongX), 0);
    ASSERT_GT(glm::length(alongY), 0);
    // Seeking comes only once the stick rests, and nothing is offered while it moves.
    EXPECT_FALSE(panel.AreButtonsShown());

    // Back puts the souvenir into the tray, with the selection on it to be picked again.
    const std::string focus = User.Focus();
    User.Pad(GamepadButton::East);
    hold({0, 0}, 30);
    EXPECT_FALSE(panel.AreButtonsShown());
    EXPECT_TRUE(User.Focus().starts_with("Souvenir")) << User.Focus() << " after " << focus;
    User.Pad(GamepadButton::South);
    Step(30);

    // Towards the free city nearest to it, until it is close.
    std::string goal;
    float nearest = std::numeric_limits<float>::max();
    for (const std::string& cityId : Get<BoardView>().CityIds()) {
        const float distance = glm::distance(
            screen.GameToScreenPoint(Get<BoardView>().GetCityData(cityId).CityLocator()), target());
        if (!State().SouvenirPiles.contains(cityId) && distance < nearest) {
            nearest = distance;
            goal = cityId;
        }
    }
    const glm::mat2 axes(alongX, alongY);
    for (int frame = 0; frame < 600; ++frame) {
        const Vector2 away =
            screen.GameToScreenPoint(Get<BoardView>().GetCityData(goal).CityLocator()) - target();
        if (glm::length(away) < 12)
            break;
        const Vector2 stick = glm::inverse(axes) * away;
        hold(stick / std::max(1.0f, glm::length(stick)), 1);
    }
    hold({0, 0}, 1);
    ASSERT_TRUE(StepUntil([&] { return panel.AreButtonsShown(); }, 5)) << goal;

    // The gamepad's prompt confirms it.
    User.Pad(GamepadButton::South);
    EXPECT_TRUE(StepUntil([&] { return State().SouvenirPiles.contains(goal); }, 10)) << goal;
}

TEST_F(PlaybackGame, LeavingAndResumingInTheMiddleOfAnyPlaybackLetsTheGameGoOn) {
    Start(2);
    // Each state of the turns is left once, a few frames after it began to show its event.
    std::set<GameViewStateType> resumed;
    GameViewStateType entered = Uninitialised;
    int framesIn = 0;
    ASSERT_TRUE(PlayUntil([&] {
        if (SceneNames().back() != "GameScene")
            return true;
        const GameViewStateType current = Views().CurrentViewState();
        framesIn = current == entered ? framesIn + 1 : 0;
        entered = current;
        if (framesIn == 10 && current != GameOver && resumed.insert(current).second) {
            const size_t executed = State().GameCommandsHistory().size();
            Views().Rebuild();
            RedrawTable();
            EXPECT_EQ(State().GameCommandsHistory().size(), executed);
        }
        return false;
    })) << Describe();
    EXPECT_THAT(resumed, testing::IsSupersetOf({ShowDrawTrainCardFromDeck, ShowDrawTrainCardFromPile,
                                                ShowClaimRoute, ClaimTunnelRoute, ShowClaimTunnelRoute}));
}

// A build with logging tells of a move that the service refused; a player's build only logs it.
TEST_F(PlaybackGame, AServerErrorIsToldInABuildWithLogging) {
    Edition edition = Edition::Desktop();
    edition.IsLoggingEnabled = true;
    LaunchToMenus(edition);
    StartLocalGame(GameModeType::Singleplayer, 2, "Brennor");
    ASSERT_TRUE(StepUntil([&] { return Views().CurrentViewState() != Uninitialised && !Views().IsBusy(); }));
    State().ErrorDescription = "a refused move";
    Views().SetViewState(GameViewStateType::Error);
    Step(10);
    EXPECT_TRUE(Contains(VisibleTexts(), "The server refused a move: a refused move"));
    Logged.Errors.clear();
}

} // namespace
} // namespace Corvanta
