/*
 * Plays the board's claims, final reveals and souvenirs on a clock that the tests advance
 * themselves. A test typically opens a board, picks a route by its row, starts a sequence on a
 * view reached through Get, and moves it on with Step, StepSeconds, StepUntil or Ends before
 * comparing the scene with what it expects. The views share one board, one State and the Hud,
 * which records the counts and celebrations it is told of. Changes made to State by hand are shown
 * once a view is given them or ShowPosition is called. Pointer and pad input is queued on
 * VirtualInput and sent with Deliver.
 */
#include "app/settings/SettingsManager.h"
#include "board/claims/ClaimSounds.h"
#include "board/claims/OpponentRouteSelectUI.h"
#include "board/claims/SelectedRouteView.h"
#include "board/claims/StationPlacingView.h"
#include "board/claims/TrainPlacingView.h"
#include "board/claims/TrainsSplineView.h"
#include "board/claims/TunnelDrawCardsView.h"
#include "board/extras/LongestRouteView.h"
#include "board/extras/MandalaView.h"
#include "board/extras/PostcardView.h"
#include "board/extras/SouvenirTrayView.h"
#include "board/extras/SouvenirView.h"
#include "endgame/EndGameBonusPath.h"
#include "endgame/EndGameSouvenirCollection.h"
#include "endgame/UIScoreCategoryBar.h"
#include "engine/automation/Targets.h"
#include "engine/automation/VirtualInput.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/system/Screen.h"
#include "hud/cards/hand/HandView.h"
#include "hud/popups/ToastManager.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "session/IGameExit.h"
#include "support/game/BoardTest.h"

namespace Corvanta {
namespace {

using enum PlayerIdType;
using testing::ElementsAre;
using Colours = std::vector<TrainColourType>;
constexpr auto kRed = TrainColourType::Red, kLoco = TrainColourType::Rainbow;

class Claims : public BoardTest {
protected:
    // Swaps the whole hand for two reds and a locomotive, then steps a frame before asking for the
    // red card's view. Calling it again replaces the hand again.
    TrainCardView& RedCard() {
        Get<HandView>().ReplaceCardsInstant({kRed, kRed, kLoco});
        Step();
        return Get<HandView>().GetCardView(kRed);
    }
    Vector3 Somewhere() {
        return Board()
            .GetRouteView(FindRoute([](const auto& row) { return row.TrackLength == 3; }))
            ->LocatorMidPoint();
    }
};

TEST_F(Claims, TrainsLandOneByOneWhileTheCounterFalls) {
    OpenBoard("Brennor");
    const Route route = FindRoute([](const auto& row) { return row.TrackLength == 4; });
    // The last argument is the count before the claim: from 20, four landings report 19, 18, 17
    // and 16. The first two fall within 1.15 seconds and the rest within the next 0.2.
    const Task<> placing = Get<TrainPlacingView>().PlaceTrains(route, Player2, false, 20);
    StepSeconds(1.15);
    EXPECT_THAT(Hud.TrainCounts, ElementsAre(19, 18));
    ASSERT_TRUE(Ends(placing, 0.2));
    EXPECT_THAT(Hud.TrainCounts, ElementsAre(19, 18, 17, 16));
    // A route whose trains already lie there is finished at once: no second set is laid, and the
    // board still holds four.
    EXPECT_TRUE(Get<TrainPlacingView>().PlaceTrains(route, Player2, false, 16).IsDone());
    EXPECT_EQ(TrainsOnBoard(), 4);

    // Dropped trains have no rim; those laid at once, as after a reload, keep theirs.
    const Route other = FindRoute([&](const auto& row) { return row.RouteId != route.RouteId; });
    Get<TrainPlacingView>().PlaceTrainsInstant(Board().GetRouteView(other), Player1);
    const auto isOutlined = [](const SceneObject& train) { return train.PropertyAs<bool>("outlined"); };
    const auto carriagesOf = [&](const Route& placed) {
        return Get<TrainPlacingView>().GetCarriagesInRouteView(Board().GetRouteView(placed));
    };
    EXPECT_TRUE(std::ranges::none_of(carriagesOf(route), isOutlined));
    EXPECT_TRUE(std::ranges::all_of(carriagesOf(other), isOutlined));

    Get<TrainPlacingView>().HighlightClaimedRoute(route);
    StepSeconds(0.3);
    const SceneObject last =
        Get<TrainPlacingView>().GetCarriagesInRouteView(Board().GetRouteView(route)).back();
    EXPECT_GT(last.LocalScale().x, 1.4f);
    Get<TrainPlacingView>().StopAllClaimedRouteHighlights();
    Step();
    EXPECT_EQ(last.LocalScale().x, 1);
}

// The fast speed halves the time over which a claim's points count up while its trains land; the trains
// themselves drop at one pace at either speed.
TEST_F(Claims, TheFastSpeedHalvesAClaimsCountButNotItsTrains) {
    OpenBoard("Brennor");
    const Route route = FindRoute([](const auto& row) { return row.TrackLength == 4; });
    std::map<GameAnimationSpeed, float> counts;
    for (const auto speed : {GameAnimationSpeed::Normal, GameAnimationSpeed::Fast}) {
        Get<SettingsManager>().SetGameSpeed(speed);
        counts[speed] = Get<TrainPlacingView>().GetTotalTravelTime(4);
        const Task<> placing = Get<TrainPlacingView>().PlaceTrains(route, Player2, false, 20);
        StepSeconds(1.15);
        EXPECT_FALSE(placing.IsDone());
        ASSERT_TRUE(Ends(placing, 0.2));
        // The same route is used for both speeds. With its trains left in place, the second
        // PlaceTrains would be done at once and the check that it still runs after 1.15 seconds
        // would fail.
        Get<TrainPlacingView>().ClearPlacedRoutes();
    }
    EXPECT_FLOAT_EQ(counts[GameAnimationSpeed::Fast] * 2, counts[GameAnimationSpeed::Normal]);
}

// A still train is printed into the map in its player's colour, and is drawn by itself while it lies over the
// dimmer; a highlight's swell is printed where it is at each picture.
TEST_F(Claims, StillTrainsArePrintedIntoTheMapInTheirColours) {
    OpenBoard("Brennor");
    const Route route = FindRoute([](const auto& row) { return row.TrackLength == 4; });
    Get<TrainPlacingView>().PlaceTrainsInstant(Board().GetRouteView(route), Player2);
    const std::vector<SceneObject> tokens =
        Get<TrainPlacingView>().GetCarriagesInRouteView(Board().GetRouteView(route));
    // Each token's layers, and the picture that they make.
    std::vector<SceneObject> bodies, cars;
    for (const SceneObject& token : tokens)
        for (const SceneObject& part : token.Children())
            if (part.HasProperty("piece")) {
                // Among a token's parts, the one with a piece property is switched by printable,
                // and its first child reports printed. The two lists stay in step, four entries
                // for four cars.
                bodies.push_back(part);
                cars.push_back(part.Children().front());
            }
    ASSERT_EQ(cars.size(), 4u);
    const auto printed = [&] {
        return std::ranges::count_if(cars,
                                     [](auto& car) { return car.template PropertyAs<bool>("printed"); });
    };
    // Around the second car, which lies between two others, as far from the cities as any.
    const Vector2 middle = OnScreen(Board().GetRouteView(route)->Locators()[1].Position);
    // Samples a square of 25 by 25 pixels around the second car, 625 colours with channels scaled
    // to 0 to 255. It takes a fresh picture each time, and the printed state is that of the latest
    // picture, so printed is read after it.
    const auto seen = [&] {
        const Screen::Picture picture = Screen::TakePicture();
        std::vector<glm::vec3> around;
        for (int y = -12; y <= 12; ++y)
            for (int x = -12; x <= 12; ++x) {
                // Picture rows run the other way from screen y, hence the flip: in a picture 1080
                // high, a middle at y 300 is read around row 779.
                const Colour colour = picture.At(int(middle.x) + x, picture.Height - 1 - int(middle.y) + y);
                around.emplace_back(colour.R * 255, colour.G * 255, colour.B * 255);
            }
        return around;
    };
    // Whether two looks are alike: their average colours within a few levels of 255, and each pixel within a
    // fifth of the range on average. A print is rendered at its tile's scale and filtered down to the
    // screen's, so that its fine lines fall a fraction of a pixel apart from those of the picture drawn by
    // itself.
    const auto alike = [](const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
        glm::vec3 meanA{}, meanB{};
        float apart = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            // Dividing while summing leaves averages at the end. Both samples must have the same
            // length, because b is indexed by a's size.
            meanA += a[i] / float(a.size());
            meanB += b[i] / float(b.size());
            apart += glm::distance(a[i], b[i]) / float(a.size());
        }
        return glm::distance(meanA, meanB) < 4 && apart < 40;
    };

    const auto still = seen();
    EXPECT_EQ(printed(), 4);
    // Hiding the trains must change the sample. Otherwise the later comparisons could agree
    // without showing a train at all.
    Board().TrainsParent().SetActive(false);
    EXPECT_FALSE(alike(still, seen())) << "the train is in the map";
    Board().TrainsParent().SetActive(true);
    EXPECT_TRUE(alike(still, seen()));
    EXPECT_EQ(printed(), 4);

    const SceneObject dimmer = Dimmer();
    ASSERT_TRUE(dimmer);
    // The dimmer's brightness is the one thing changed: at 0 the four cars leave the map, and at 1
    // they are printed again and look as before.
    dimmer.SetProperty("brightness", 0.0f);
    StepSeconds(0.5);
    EXPECT_FALSE(alike(still, seen()));
    EXPECT_EQ(printed(), 0) << "the trains lie over the dimmer";
    dimmer.SetProperty("brightness", 1.0f);
    StepSeconds(0.5);
    EXPECT_TRUE(alike(still, seen()));
    EXPECT_EQ(printed(), 4);

    const auto drawnApart = [&] {
        for (const SceneObject& body : bodies)
            body.SetProperty("printable", false);
        // The count is read after the picture and before printable is set back, so it tells how
        // the cars in that picture were drawn.
        const auto apart = seen();
        EXPECT_EQ(printed(), 0);
        for (const SceneObject& body : bodies)
            body.SetProperty("printable", true);
        return apart;
    };
    EXPECT_TRUE(alike(still, drawnApart())) << "printed as drawn by itself, tint and layers";
    Get<TrainPlacingView>().HighlightClaimedRoute(route);
    // Waits for the sampled car itself, index 1, to pass 1.3, since the sample is taken around it
    // and the cars need not swell together.
    ASSERT_TRUE(StepUntil([&] { return tokens[1].LocalScale().x > 1.3f; }, 3));
    const auto swollen = seen();
    EXPECT_EQ(printed(), 4);
    EXPECT_FALSE(alike(swollen, still));
    EXPECT_TRUE(alike(swollen, drawnApart())) << "a swollen car is printed where it is now";
    Get<TrainPlacingView>().StopAllClaimedRouteHighlights();
    Step();
    EXPECT_TRUE(alike(still, seen()));
}

// The claim's pulse lights the track's halo, which the trains lie over: while it shows, the cars that have
// landed are drawn by themselves over it, and once it has gone they are printed.
TEST_F(Claims, LandedTrainsStayOverTheirTracksPulsingHalo) {
    OpenBoard("Brennor");
    const Route route = FindRoute([](const auto& row) { return row.TrackLength == 4; });
    RouteView& view = *Board().GetRouteView(route);
    const Task<> placing = Get<TrainPlacingView>().PlaceTrains(route, Player2, false, 20);
    // The carriages exist as soon as the claim starts, before they have landed, so all four can be
    // collected here.
    std::vector<SceneObject> cars;
    for (const SceneObject& token : Get<TrainPlacingView>().GetCarriagesInRouteView(&view))
        for (const SceneObject& part : token.Children())
            if (part.HasProperty("piece"))
                cars.push_back(part.Children().front());
    ASSERT_EQ(cars.size(), 4u);
    const auto printed = [&] {
        return std::ranges::count_if(cars,
                                     [](auto& car) { return car.template PropertyAs<bool>("printed"); });
    };
    const auto landed = [&] {
        return std::ranges::count_if(Get<TrainPlacingView>().GetCarriagesInRouteView(&view), [](auto& token) {
            return token.template PropertyAs<float>("lift") == 0;
        });
    };

    // Waiting for three of four catches the claim while cars lie on the track and its halo still
    // shows.
    ASSERT_TRUE(StepUntil([&] { return landed() >= 3; }, 2));
    StepSeconds(0.1);
    ASSERT_TRUE(view.IsSelectorShown());
    // The picture is not looked at. Taking it brings the printed state up to the current frame.
    Screen::TakePicture();
    EXPECT_EQ(printed(), 0);
    ASSERT_TRUE(Ends(placing));
    ASSERT_TRUE(StepUntil([&] { return !view.IsSelectorShown(); }, 2));
    StepSeconds(0.2);
    Screen::TakePicture();
    EXPECT_EQ(printed(), 4);

    // A halo lit on a claimed track later, as the wheel of tickets does, takes them out again.
    view.SetMandalaHighlight(true);
    Screen::TakePicture();
    EXPECT_EQ(printed(), 0);
    view.SetMandalaHighlight(false);
    StepSeconds(0.2);
    Screen::TakePicture();
    EXPECT_EQ(printed(), 4);
}

TEST_F(Claims, TrainsCanAlsoRunFromThePanelInARowAndSettleOnTheTrack) {
    OpenBoard("Brennor");
    const Route route = FindRoute([](const auto& row) { return row.TrackLength == 3; });
    const Task<> placing = Get<TrainsSplineView>().PlaceTrains(route, Player2, false, 12);
    Step();
    // No train has arrived after one frame, so the counter has not been told anything yet. It then
    // goes from 12 to 11, 10 and 9 as they settle.
    EXPECT_THAT(Hud.TrainCounts, testing::IsEmpty());
    ASSERT_TRUE(Ends(placing, 3));
    EXPECT_THAT(Hud.TrainCounts, ElementsAre(11, 10, 9));
    EXPECT_EQ(TrainsOnBoard(), 3);
    const std::vector<BoardPose>& locators = Board().GetRouteView(route)->Locators();
    // The last car of the last group under the trains' parent belongs to the route placed here.
    // Its local position is compared with the last slot, converted to the layer's own coordinates.
    const SceneObject last = Board().TrainsParent().Children().back().Children().back();
    EXPECT_NEAR(glm::distance(last.LocalPosition(), BoardSpace::ToLayer(locators.back().Position)), 0, 0.01f);
    EXPECT_TRUE(Get<TrainsSplineView>().PlaceTrains(route, Player2, false, 9).IsDone());
    EXPECT_EQ(TrainsOnBoard(), 3);
}

TEST_F(Claims, AnOpponentsCardsAreCountedOffEvenIfThereIsOnlyOne) {
    OpenBoard("Brennor");
    // Three cards from 7 report 6, 5 and 4, then one from 4 reports 3. The recorder is not cleared
    // between the two, so the final list holds both discards.
    ASSERT_TRUE(Ends(Get<TrainPlacingView>().DiscardCardsOpponent({kRed, kRed, kLoco}, Player2, 7)));
    const Task<> single = Get<TrainPlacingView>().DiscardCardsOpponent({kRed}, Player2, 4);
    StepSeconds(1);
    EXPECT_EQ(
        Get<TrainPlacingView>().Object().GetComponentInChildren<TrainCardView>()->Object().LocalScale().x, 1);
    ASSERT_TRUE(Ends(single));
    EXPECT_THAT(Hud.CardCounts, ElementsAre(6, 5, 4, 3));
}

TEST_F(Claims, TheCardStaysWithItsRouteDuringAPanAndGoesBackOnConfirming) {
    OpenBoard("Brennor");
    auto& panel = Get<SelectedRouteView>();
    TrainCardView& card = RedCard();
    ASSERT_TRUE(Ends(panel.ShowUI(Somewhere(), &card, {kRed, kRed, kLoco}, true)));
    BoardCamera().DoubleTapZoomToPosition(OnScreen(Somewhere()));
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // The panel works out where the card belongs from the same world point under the moving
        // camera, and the card must keep within 0.1 of it in each of the 40 frames.
        ASSERT_LT(glm::distance(card.Object().WorldPosition(), panel.GetCardPosition(Somewhere())), 0.1f);
    }
    int confirmations = 0;
    panel.OnConfirm.Add(nullptr, [&] { ++confirmations; });
    User.Press("ConfirmButton");
    EXPECT_EQ(confirmations, 1);
    // Confirming hides the buttons and clears IgnoreLocator, so the card can go back to its place
    // in the hand.
    EXPECT_FALSE(panel.AreButtonsShown() || card.IgnoreLocator());
}

TEST_F(Claims, ACombineHoldsTheConfirmButtonBackAndCancellingDropsIt) {
    OpenBoard("Yarrowin");
    const Route route =
        FindRoute([](const auto& row) { return row.TrackType == SpecialTrackType::FerrySub3ForLoco; });
    PlayerGameState player;
    // The hand on screen and the player's state get the same 20 reds, so that the view and the
    // rules agree on what can be combined.
    player.TrainCards.assign(20, kRed);
    Get<HandView>().ReplaceCardsInstant(player.TrainCards);
    auto& panel = Get<SelectedRouteView>();
    ASSERT_TRUE(Ends(panel.ShowUICombine({}, Get<HandView>().GetCardView(kRed), route,
                                         State().RouteRow(route.RouteId), player)));
    // While a combine is open, the targets to press include the one that adds cards but not the
    // one that confirms.
    const auto buttons = Transform(FindTargets(), &Target::Id);
    EXPECT_TRUE(Contains(buttons, "AddCardsButton") && !Contains(buttons, "ConfirmButton"));
    User.Press("CloseButton");
    EXPECT_FALSE(panel.CardCombineInfo());
}

TEST_F(Claims, ATunnelsCardsStayClearOfTheToast) {
    OpenBoard("Brennor");
    auto& toasts = Get<ToastManager>();
    auto& tunnel = Get<TunnelDrawCardsView>();
    // Gives the rectangle of the first active child, or a default one if none is shown.
    const auto shown = [&] {
        for (const SceneObject& child : tunnel.Object().Children())
            if (child.IsActive())
                return child.ScreenRect();
        return Rect{};
    };
    // Strict comparisons let rectangles touch: with x from 0 to 10 and from 10 to 20, the test 10
    // < 10 fails and they do not meet.
    const auto meet = [](const Rect& a, const Rect& b) {
        return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
    };
    // Past the board's far edge the panel is held at the top of the screen, in the toast's middle.
    for (const Vector3 point : {Vector3{0, 0, -1000}, Vector3{0, 0, 1000}, Somewhere()}) {
        tunnel.Show(point);
        Step(2);
        const Rect alone = shown();
        toasts.ShowToast("In-Game/Text/Toast/PlayerTurn_You", {}, {}, 100);
        Step(3);
        ASSERT_TRUE(toasts.GetShownRect());
        EXPECT_FALSE(meet(shown(), *toasts.GetShownRect()));
        toasts.ForceClose();
        Step(2);
        EXPECT_EQ(shown().Min, alone.Min) << "back in its place once the toast has gone";
        tunnel.Hide();
    }
}

TEST_F(Claims, ATunnelsCardsAreDiscardedEvenIfOneHasGone) {
    OpenBoard("Brennor");
    auto& tunnel = Get<TunnelDrawCardsView>();
    tunnel.Show(Somewhere());
    tunnel.ClearCards();
    for (const TrainColourType colour : {kRed, kLoco})
        ASSERT_TRUE(Ends(tunnel.AddCard(colour, Get<HandView>().Object(), true)));
    auto cards = tunnel.Object().GetComponentsInChildren<TrainCardView>();
    ASSERT_EQ(cards.size(), 2u);
    // One card is destroyed behind the panel's back. The discard must still end, and must still
    // remove the other card.
    cards.front()->Object().Destroy();
    Step();
    EXPECT_TRUE(Ends(tunnel.DiscardCards()));
    Step();
    EXPECT_TRUE(tunnel.Object().GetComponentsInChildren<TrainCardView>(true).empty());
}

TEST_F(Claims, AGamepadConfirmsAndMovesTheCamera) {
    OpenBoard("Brennor", Stage::FirstTurn, Edition::Controller());
    auto& panel = Get<SelectedRouteView>();
    ASSERT_TRUE(Ends(panel.ShowUI(Somewhere(), &RedCard(), {kRed}, true)));
    VirtualInput::PadButton(GamepadButton::South, true);
    VirtualInput::Deliver();
    EXPECT_FALSE(panel.IsShown());

    // Starts from x 0 so the move can be measured: the stick held fully right for half a second
    // takes the camera to about 2, some 4 units a second.
    BoardCamera().ForceCameraPosition({0, 5, 0});
    VirtualInput::PadStick(GamepadStick::Right, {1, 0});
    VirtualInput::Deliver();
    StepSeconds(0.5);
    EXPECT_NEAR(BoardCamera().Position().x, 2, 0.2);
}

TEST_F(Claims, ATunnelOffersEachWayToPayItsTax) {
    OpenBoard("Grisvald");
    auto& tunnel = Get<TunnelDrawCardsView>();
    tunnel.Show(Somewhere());
    // Three cards are drawn and the red one alone is marked, red being the colour passed to the
    // panel below.
    for (const auto colour : {kRed, kLoco, TrainColourType::Blue})
        ASSERT_TRUE(Ends(tunnel.AddCard(colour, Get<HandView>().Object(), colour == kRed)));

    auto& panel = Get<SelectedRouteView>();
    Colours answers;
    panel.OnTunnelChoiceConfirm.Add(nullptr, [&](TrainColourType colour) { answers.push_back(colour); });
    // With colours the first button answers red and the second the locomotive. Without them the
    // first button answers the locomotive, so what a button means depends on the ways left to pay.
    const std::pair<bool, const char*> cases[] = {
        {true, "TunnelTax1Button"}, {true, "TunnelTax2Button"}, {false, "TunnelTax1Button"}};
    for (const auto& [hasColours, button] : cases) {
        ASSERT_TRUE(
            Ends(panel.ShowTunnelTaxOptions(&RedCard(), kRed, 1, true, true, hasColours, {}, Somewhere())));
        panel.ShowButtons(false);
        Step();
        User.Press(button);
    }
    EXPECT_THAT(answers, ElementsAre(kRed, kLoco, kLoco));
    ASSERT_TRUE(Ends(tunnel.DiscardCards()));
    EXPECT_FALSE(tunnel.Object().GetComponentInChildren<TrainCardView>());
}

TEST_F(Claims, AStationLandsOnItsCityAlthoughTheCameraMoves) {
    OpenBoard("Kettrim");
    const std::string city = Board().CityIds().front();
    const Task<> placing = Get<StationPlacingView>().PlaceStation(city, Player1, true);
    // The token is found here while it is still the view's newest child; on landing it moves under
    // the board's stations.
    const SceneObject token = Get<StationPlacingView>().Object().Children().back();
    StepSeconds(1.3);
    // The camera is moved in mid-flight. At 2.18 seconds the token is compared with where the city
    // is on the screen by then, so a screen target fixed at the start would miss.
    BoardCamera().DoubleTapZoomToPosition({700, 700});
    StepSeconds(0.88);
    EXPECT_LT(glm::distance(token.ScreenPosition(), OnScreen(Board().GetCityData(city).CityLocator())), 5);
    ASSERT_TRUE(Ends(placing));
    EXPECT_EQ(token.Parent(), Board().StationsParent());
}

TEST_F(Claims, MandalaEmblemsAllFlyToTheCounterBeforeAnyIsCleared) {
    OpenBoard("Brennor");
    const Route route = FindRoute([](const auto& row) { return row.TrackLength == 3; });
    const SceneObject emblems = Get<MandalaView>().Object();
    const auto sequence =
        Get<MandalaView>().DoMandalaClaimSequence(route, {{"a", {route}}, {"b", {route}}, {"c", {route}}});
    Step();
    ASSERT_EQ(emblems.Children().size(), 3u);
    EXPECT_NEAR(emblems.Children().front().LocalScale().x, 0.81f, 1e-4f);
    // Stops at the first frame where the number is no longer three. Finding none left then means
    // that all were cleared in one step; had they gone one by one, two would remain.
    while (sequence.IsRunning() && emblems.Children().size() == 3u)
        Step();
    EXPECT_TRUE(emblems.Children().empty());
    EXPECT_TRUE(Ends(sequence));
    // The counter is updated once for the three emblems together.
    EXPECT_EQ(Hud.MandalaCountUpdates, 1);
}

TEST_F(Claims, LeavingInTheMiddleOfEveryAnimationIsClean) {
    // A late stage is needed here: the calls to front below rely on a claimed route and a souvenir
    // pile being there.
    OpenBoard("Rookhallow", Stage::End);
    const Route route = State().Player(Player1).ClaimedRoutes.front();
    const std::string city = State().SouvenirPiles.Keys().front();
    Get<LongestRouteView>().ShowLargestNetwork(State().PlayerTurnOrder);
    Get<TrainPlacingView>().PlaceTrains(route, Player1, true, 9);
    Get<TrainPlacingView>().HighlightClaimedRoute(route);
    Get<TrainPlacingView>().DiscardCardsOpponent({kRed, kRed}, Player2, 5);
    Get<TrainPlacingView>().DiscardCardsLocalPlayer({kRed, kRed}, RedCard());
    Get<SelectedRouteView>().ShowUI({}, &RedCard(), {kRed}, true);
    Get<OpponentRouteSelectUI>().ShowOpponentRouteClaimCard(kRed, 2, kLoco, 1, {});
    Get<TunnelDrawCardsView>().AddCard(kRed, Get<HandView>().Object(), true);
    Get<StationPlacingView>().PlaceStation(city, Player1, true);
    Get<SouvenirView>().InitialSouvenirPlacingSequence(State());
    Get<SouvenirView>().ShowSouvenirClaimAnimation(Player1, city);
    Get<MandalaView>().DoMandalaClaimSequence(route, {{"ticket", {route}}});
    Get<PostcardView>().ShowPostcardAtIndex(0);
    Board().FadeOutRoute(State(), route);
    Step(5);
    Get<IGameExit>().ExitToMainMenu();
    EXPECT_TRUE(ReachesMenus());
    // Leaves time for anything still scheduled to run after its views have gone, which could show
    // as a crash here.
    StepSeconds(3);
}

TEST(ClaimSounds, FollowTheKindAndLengthOfTheTrack) {
    using enum SpecialTrackType;
    // Length alone does not choose the sound: six spaces give the long one on a normal track, the
    // medium one on a ferry and the short one on a mountain route.
    const auto soundOf = [](SpecialTrackType kind, int length) {
        RouteRawData row;
        row.TrackType = kind;
        row.TrackLength = length;
        return ClaimSounds::GetTrainPlacementSfx(row, RouteTrackType::Track1);
    };
    EXPECT_EQ(soundOf(Normal, 6), "SFX_ClaimRouteLong");
    EXPECT_EQ(soundOf(Ferry, 6), "SFX_ClaimRouteMedium");
    EXPECT_EQ(soundOf(MountainRoute, 6), "SFX_ClaimRouteShort");
    EXPECT_EQ(ClaimSounds::GetExtraTrainTravelSfx(Tunnel, 5)->m_SfxName, "SFX_ClaimMediumRouteTunnel");
    // The result is empty where a kind of track adds no sound of its own.
    EXPECT_FALSE(ClaimSounds::GetExtraTrainTravelSfx(FerrySub3ForLoco, 5));
}

using Reveals = BoardTest;

TEST_F(Reveals, LongestRoutesComeShortestFirstTiesTogetherAndAllTrainsReturn) {
    OpenBoard("Brennor");
    // Routes that do not meet, so that each player's longest is one of them.
    std::vector<std::string> taken;
    // Claims for the seat a route of the given length whose two cities are both unused, then marks
    // them as used. It changes State alone, so ShowPosition has to follow.
    const auto give = [&](PlayerIdType seat, int length) {
        const Route route = FindRoute([&](const auto& row) {
            return row.TrackLength == length && !Contains(taken, row.CityId1) &&
                   !Contains(taken, row.CityId2);
        });
        Append(taken,
               std::vector{State().RouteRow(route.RouteId).CityId1, State().RouteRow(route.RouteId).CityId2});
        State().Player(seat).ClaimedRoutes.push_back(route);
    };
    // Fifteen trains in all. The longest routes are 5 for Player1, 2 for Player2 and 5 for
    // Player3, so Player2 comes first and the other two tie.
    give(Player1, 5), give(Player1, 3), give(Player2, 2), give(Player3, 5);
    ShowPosition();

    const Task<> reveal = Get<LongestRouteView>().ShowLongestRoute(State().PlayerTurnOrder);
    std::vector<int> counts;
    ASSERT_TRUE(StepUntil([&] {
        if (counts.empty() || counts.back() != TrainsOnBoard())
            counts.push_back(TrainsOnBoard());
        return reveal.IsDone();
    }));
    // The board starts with 15 and is emptied. Player2's trains come singly to 2, the tied trails
    // grow together by two a step to 12, and Player1's other three return at the end for 15.
    EXPECT_THAT(counts, ElementsAre(15, 0, 1, 2, 4, 6, 8, 10, 12, 15));
    EXPECT_THAT(Hud.Celebrated, testing::UnorderedElementsAre(Player1, Player3));
}

TEST_F(Reveals, ATrailWalkedAgainstItsSlotsTurnsEveryCarriageRound) {
    OpenBoard("Brennor");
    const Route route = FindRoute([](const auto& row) { return row.TrackLength == 4; });
    State().Player(Player1).ClaimedRoutes.push_back(route);
    const RouteRawData& row = State().RouteRow(route.RouteId);
    const LongestRoutePath there(State(), Board(), Player1, {row.CityId1, row.CityId2});
    const LongestRoutePath back(State(), Board(), Player1, {row.CityId2, row.CityId1});
    ASSERT_EQ(there.Length(), 4);
    ASSERT_EQ(back.Length(), 4);
    EXPECT_EQ(back.FinalCityId, row.CityId1);
    EXPECT_THAT(back.RoutesUsed, ElementsAre(route));
    // One of the two runs against the order of the slots.
    const bool isThereReversed =
        there.Locators.front().Position != Board().GetRouteView(route)->Locators().front().Position;
    const LongestRoutePath& forward = isThereReversed ? back : there;
    const LongestRoutePath& reversed = isThereReversed ? there : back;
    for (int i = 0; i < 4; ++i) {
        const BoardPose &slot = forward.Locators[i], &turned = reversed.Locators[3 - i];
        EXPECT_EQ(turned.Position, slot.Position);
        EXPECT_GE(turned.Heading, 0);
        EXPECT_LT(turned.Heading, 360);
        // fmod keeps the sign of its argument, so 720 is added first. A heading of 10 against 190
        // gives -180 + 720 = 540, and 180 is left.
        EXPECT_NEAR(std::fmod(turned.Heading - slot.Heading + 720, 360), 180, 1e-3);
    }
    EXPECT_EQ(LongestRoutePath(State(), Board(), Player1, {row.CityId1}).Length(), 0);
}

TEST_F(Reveals, TheNetworksAfterTheRoutesLeaveEveryTrainOnce) {
    OpenBoard("Eskervale", Stage::End);
    ShowPosition();
    const int trains = TrainsOnBoard();
    ASSERT_TRUE(Ends(Get<LongestRouteView>().ShowLongestRoute(State().PlayerTurnOrder), 120));
    // The first reveal has already recorded its winners; without clearing, they would be counted
    // with those of the networks.
    Hud.Celebrated.clear();
    ASSERT_TRUE(Ends(Get<LongestRouteView>().ShowLargestNetwork(State().PlayerTurnOrder), 120));
    EXPECT_EQ(TrainsOnBoard(), trains);
    EXPECT_THAT(Hud.Celebrated, testing::UnorderedElementsAreArray(State().GetPlayersWithLargestNetworks()));
}

TEST_F(Reveals, OnlyTheFinalPostcardTurnsToItsGreeting) {
    OpenBoard("Brennor");
    const auto* ticket = State().Tickets().GetAllDestinationCardRawData().front().get();
    for (const bool isFinal : {false, true}) {
        const auto showing = Get<PostcardView>().ShowPostcard(ticket, Player1, isFinal, false);
        bool greeted = false, trainRan = false;
        // The greeting and the train may show for just part of the sequence, so sightings are
        // gathered while it runs and compared at the end. Frames are looked at ten apart.
        for (; showing.IsRunning(); Step(10)) {
            greeted |= Contains(VisibleTexts(), "Greetings from " + ticket->BiomeCity);
            for (const TweenAnimation* train :
                 Get<PostcardView>().Object().GetComponentsInChildren<TweenAnimation>(true))
                trainRan |= train->Object().IsActiveInHierarchy();
        }
        EXPECT_TRUE(showing.Result());
        EXPECT_EQ(greeted, isFinal);
        EXPECT_EQ(trainRan, isFinal);
    }
}

TEST_F(Reveals, ScoreBarsShareAScaleAndSouvenirsSpreadOut) {
    OpenBoard("Brennor");
    Assets::DefineTemplate("Strip", R"(import QtQuick; import Corvanta; Item { width: 600
        BindingManager {} BindSceneObject { name: "CounterBarContainer" } Script { type: "UIScoreCategoryBar" }
        Script { type: "EndGameSouvenirCollection"; property string souvenirIconTemplate: "SouvenirIcon" }
        Item { BindSceneObject { name: "BarFillTickets" } } })");
    const SceneObject strip = Assets::LoadTemplate("Strip").Instantiate();
    auto& bindings = *strip.GetComponent<BindingManager>();
    auto& bars = *strip.GetComponent<UIScoreCategoryBar>();
    UIScoreCategoryBar::Tallies tallies;
    tallies.Add(Player1, {Player1, 100, 0});
    bars.CalculateBarFillAmountPerPoint(tallies, bindings);
    // Sixty points give 300, five each. At that rate 1 point would be 5 wide and 500 would be
    // 2500, but the first is raised to 30 and the second held to the strip's 600. Zero points give
    // no width.
    for (const auto& [points, width] : {std::pair{0, 0}, {1, 30}, {60, 300}, {500, 600}}) {
        bars.SetPointsBarSize(bindings, ScoreBarCategory::Tickets, points);
        EXPECT_NEAR(bindings.GetObject("BarFillTickets").Size().x, width, 0.01) << points;
    }

    bool isSpread = false;
    // Two flags joined give two icons. They are measured after the callback, once the spread has
    // ended.
    strip.GetComponent<EndGameSouvenirCollection>()->ShowSouvenirCollectionAnimation(
        SouvenirType::Red | SouvenirType::Blue, 1, [&] { isSpread = true; });
    ASSERT_TRUE(StepUntil([&] { return isSpread; }));
    const auto icons = strip.GetComponentsInChildren<SouvenirIcon>();
    EXPECT_NEAR(glm::distance(icons.at(0)->Object().LocalPosition(), icons.at(1)->Object().LocalPosition()),
                220, 0.1);
}

using Souvenirs = BoardTest;

TEST_F(Souvenirs, TheChoiceCanBeMadeAgainWhenZoomedIn) {
    OpenBoard("Rookhallow");
    const RouteRawData& row =
        State().RouteRow(FindRoute([](const auto& row) { return row.TrackLength == 2; }).RouteId);
    // Two souvenirs at one end and a single one at the other, so that taking the single one
    // empties its city.
    State().SouvenirPiles = {{row.CityId1, {SouvenirType::Red, 2}}, {row.CityId2, {SouvenirType::Blue, 1}}};
    BoardCamera().ForceCameraPosition(Board().GetCityData(row.CityId1).CityLocator() + Vector3(0, 8, 0));
    auto& view = Get<SouvenirView>();
    // Clears and shows twice, with a second between, so the button pressed later belongs to a
    // second showing.
    for (int i = 0; i < 2; ++i) {
        view.Clear();
        StepSeconds(1);
        view.ShowSouvenirsForRoute(State().Player(Player1), row.RouteId);
    }
    std::string chosen;
    view.SetupSouvenirButtons(row, [&](const std::string& city) { chosen = city; });
    Step();
    User.Press(row.CityId2 + "/SouvenirButton");
    EXPECT_EQ(chosen, row.CityId2);

    // The rules take the souvenir first and the animation follows. The chosen city had one, so it
    // has none left to show; the other still has two.
    State().ClaimSouvenirFromPile(Player1, chosen);
    ASSERT_TRUE(Ends(view.ShowSouvenirClaimAnimation(Player1, chosen)));
    EXPECT_THAT(Board().NodesWithVisibleSouvenirs(), ElementsAre(row.CityId1));
}

// A souvenir in the tray lifts under a pointer that rests on it, over a smaller shadow that slides away under
// it, and settles when the pointer leaves; carried off, it leaves its shadow to fade.
TEST_F(Souvenirs, ATraysSouvenirLiftsUnderAPointerAndItsShadowFadesWhileItIsCarried) {
    OpenBoard("Rookhallow", Stage::FirstTurn);
    State().UnplacedSouvenirPiles = {{SouvenirType::Pink, 2}};
    auto& tray = Get<SouvenirTrayView>();
    tray.SetPlacingUIActive(true);
    tray.ShowSouvenirOptions(State());
    Step(30);
    const auto held = tray.Object().GetComponentsInChildren<SouvenirPlacingView>();
    ASSERT_EQ(held.size(), 1u);
    const SceneObject shadow = held[0]->Object().Find("Shadow");
    ASSERT_TRUE(shadow);
    const float resting = shadow.LocalPosition().y;
    const Vector2 grip = held[0]->Object().ScreenPosition();
    const auto point = [](VirtualInput::Stroke stroke, Vector2 at) {
        VirtualInput::Mouse(stroke, at);
        VirtualInput::Deliver();
    };

    point(VirtualInput::Stroke::Move, grip);
    Step(30);
    // Under the pointer the shadow moves by 4 and shrinks to 0.8; thirty frames are enough for the
    // change to finish.
    EXPECT_FLOAT_EQ(shadow.LocalPosition().y, resting - 4);
    EXPECT_FLOAT_EQ(shadow.LocalScale().x, 0.8f);
    point(VirtualInput::Stroke::Move, grip + Vector2{0, -400});
    Step(30);
    EXPECT_FLOAT_EQ(shadow.LocalPosition().y, resting);
    EXPECT_FLOAT_EQ(shadow.LocalScale().x, 1);

    // Pressing at the grip and moving with the button held is a carry, not a hover as above, and
    // the shadow must be fully faded.
    point(VirtualInput::Stroke::Down, grip);
    point(VirtualInput::Stroke::Move, grip + Vector2{0, -200});
    Step(30);
    EXPECT_FLOAT_EQ(shadow.Alpha(), 0) << "the shadow stays while the souvenir is carried";
    point(VirtualInput::Stroke::Up, grip + Vector2{0, -200});
    Step(30);
    EXPECT_FLOAT_EQ(shadow.Alpha(), 1);
}

// The souvenir lands under its reticule. A pointer hides nothing, so on a desktop the reticule is where the
// pointer lets go; a finger hides what it covers, so on a phone the reticule aims above the picture.
class SouvenirDrop : public Souvenirs, public testing::WithParamInterface<bool> {};

TEST_P(SouvenirDrop, OneDraggedFromTheTrayIsDroppedUnderItsReticule) {
    const bool isPhone = GetParam();
    OpenBoard("Rookhallow", Stage::FirstTurn, isPhone ? Edition::Companion() : Edition::Desktop());
    State().UnplacedSouvenirPiles = {{SouvenirType::Pink, 2}};
    auto& tray = Get<SouvenirTrayView>();
    tray.SetPlacingUIActive(true);
    tray.ShowSouvenirOptions(State());
    Step();
    const auto held = tray.Object().GetComponentsInChildren<SouvenirPlacingView>();
    ASSERT_EQ(held.size(), 1u);

    std::string dropped;
    // The first point given is the reticule, not the pointer; the city is looked up under it.
    tray.OnDragEnd.Add(nullptr, [&](SouvenirType, Vector2 reticule, Vector2) {
        Board().GetCityUnderCursor(reticule, dropped);
    });
    const std::string city = Board().CityIds().front();
    // On a phone the drag must end away from the city by the reticule's offset, converted from
    // canvas units to pixels by the canvas scale. With the grip at y 900 and the reticule at y
    // 780, the pointer ends at the city's y plus 120.
    const Vector2 grip = held[0]->Object().ScreenPosition(),
                  onCity = OnScreen(Board().GetCityData(city).CityLocator()),
                  end = isPhone ? onCity + grip - held[0]->ReticulePos() * Screen::CanvasScale() : onCity;
    for (const auto& [stroke, point] : {std::pair{VirtualInput::Stroke::Down, grip},
                                        {VirtualInput::Stroke::Move, end},
                                        {VirtualInput::Stroke::Up, end}}) {
        VirtualInput::Mouse(stroke, point);
        VirtualInput::Deliver();
    }
    EXPECT_EQ(dropped, city);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, SouvenirDrop, testing::Bool(),
                         [](const auto& edition) { return edition.param ? "Phone" : "Desktop"; });

} // namespace

} // namespace Corvanta
