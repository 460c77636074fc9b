#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/RouteView.h"
#include "board/ScaleText.h"
#include "board/claims/SelectedRouteView.h"
#include "board/pins/MapPinView.h"
#include "engine/board/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/system/Screen.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/HudView.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/cards/piles/TrainDeckUI.h"
#include "hud/players/TurnTimerView.h"
#include "hud/popups/ToastManager.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "rules/queries/RouteStateUtilities.h"
#include "session/turn/TurnTest.h"
#include "support/engine/ScreenPictures.h"

#include <filesystem>

namespace Corvanta {
namespace {

using enum TrainColourType;

float Distance(const Rect& rect, Vector2 point) {
    return glm::length(glm::max(glm::max(rect.Min - point, point - rect.Max), Vector2()));
}

float Gap(const Rect& a, const Rect& b) {
    return glm::length(glm::max(glm::max(a.Min - b.Max, b.Min - a.Max), Vector2()));
}

/// Kettrim zoomed out, at 16:9 and 4:3: what lies over the board leaves every city and name in sight.
class ZoomedOutTable : public TurnTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    struct Thing {
        std::string What;
        Rect Where;
    };

    /// What the player needs to see while they decide: names, cities, pins, the rest of the hand and the
    /// claim's points.
    std::vector<Thing> ThingsInSight(const TrainCardView& carried) {
        std::vector<Thing> things;
        BoardView& board = Get<BoardView>();
        for (const std::string& id : board.CityIds())
            things.push_back({"the city " + id, board.GetCityData(id).Object().ScreenRect()});
        for (const ScaleText* name : board.Object().GetComponentsInChildren<ScaleText>())
            things.push_back(
                {"the name " + name->Object().PropertyAs<std::string>("text"), name->ScreenRect()});
        for (const MapPinView* pin : board.PinsParent().GetComponentsInChildren<MapPinView>())
            for (const Rect& head : pin->HeadRects())
                things.push_back({"a pin in " + pin->CityId, head});
        for (const TrainCardView* card : Get<HandView>().GetVisibleHandCardViews())
            if (card != &carried)
                things.push_back({"a card of the hand", card->Object().ScreenRect()});
        if (Get<ClaimRoutePreview>().IsShown())
            things.push_back({"the points", Get<ClaimRoutePreview>().PointsRect()});
        return things;
    }

    /// What lies over the board, drawn above the claim's card: the players' panels, the timer, the buttons,
    /// the turn's banner, the face-up cards and the decks.
    std::vector<Thing> HudInSight() {
        std::vector<Thing> things;
        const auto add = [&](std::string what, SceneObject object) {
            if (object && object.IsActiveInHierarchy() && object.ScreenRect().Size().x > 0)
                things.push_back({std::move(what), object.ScreenRect()});
        };
        HudView& hud = Get<HudView>();
        for (const PlayerIdType seat : hud.GetPlayersWithOpponentPanel())
            add(fmt::format("the panel of {0}", seat), hud.GetOpponentPlayerPanel(seat)->Object());
        for (const char* id :
             {"LocalPlayerPanel", "SettingsButton", "MyGamesContainer", "RotateScreenButton"})
            add(id, hud.UI().GetObject(id));
        add("the timer", Get<TurnTimerView>().Object());
        add("the banner", Get<ToastManager>().UI().GetObject("Panel"));
        for (int pile = 1; pile <= 5; ++pile)
            add(fmt::format("face-up card {0}", pile),
                Get<TrainCardPilesView>().GetTrainCardViewForPile(pile)->Object());
        add("the tickets", Get<DestinationCardsDeckView>().Panel());
        add("the deck", Get<TrainDeckUI>().Bindings().GetObject("Panel"));
        return things;
    }

    /// Keeps what the screen shows for a person to look at.
    void Picture(const std::string& name) {
        Step(2);
        KeepPicture(name);
    }

    /// Picks the cards of `colour`, then taps the track: false where it cannot be tapped, beyond the screen's
    /// edge or under what is drawn over the board, or where the claim's panel does not open for it.
    [[nodiscard]] bool Taps(const Route& route, TrainColourType colour) {
        const Vector2 point = RouteOnScreen(route);
        if (!CanBeTapped(point))
            return false;
        User.Click(StackOnScreen(colour));
        User.Click(point);
        auto& panel = Get<SelectedRouteView>();
        return StepUntil([&] { return panel.IsShown() && panel.AreButtonsShown() && panel.CanInput(); }, 120);
    }

    /// `Taps` with a hand of the track's own colour, red for a grey one, and waits for the panel to settle.
    [[nodiscard]] bool TapsWithItsColour(const Route& route) {
        const TrainColourType track = State().RouteRow(route.RouteId).TrackColour1;
        const TrainColourType colour = track == Grey ? Red : track;
        SetHand(CardList(12, colour));
        Step(5);
        if (!Taps(route, colour))
            return false;
        Step(10);
        return true;
    }

    /// On the screen, and the board's, not under what is drawn over it.
    bool CanBeTapped(Vector2 point) {
        const auto hits = HitTest::All(point);
        return Rect{{}, Vector2(GetParam())}.Contains(point) && !hits.empty() &&
               hits.front().GetComponent<Collider>();
    }

    /// Taps each red or grey track with red chosen, and expects the card and its buttons on the screen and
    /// clear of all that the player needs to see; where the board is crowded, a city's dot may be covered,
    /// since the lit track tells it apart. Gives how many tracks were tried. With a name, pictures the tracks
    /// nearest each edge of the screen.
    int ClaimEachRedTrack(bool mayCoverADot, const std::string& pictures = "", bool mayCoverAName = false) {
        auto& panel = Get<SelectedRouteView>();
        const Rect screen{{}, Vector2(GetParam())};
        // The track nearest each edge: the least of its distances from the left, top, right and bottom.
        std::array<std::pair<float, std::string>, 4> nearest;
        nearest.fill({1e9f, ""});
        int tried = 0;
        for (const auto& row : State().Routes().GetAllRouteRawData()) {
            const Route route{row->RouteId, RouteTrackType::Track1};
            if (row->TrackType != SpecialTrackType::Normal ||
                (row->TrackColour1 != Red && row->TrackColour1 != Grey) ||
                RouteStateUtilities::IsRouteClaimed(State(), route))
                continue;
            const Vector2 point = RouteOnScreen(route);
            if (!Taps(route, Red))
                continue;
            Step(10);
            ++tried;
            const TrainCardView& carried = Get<HandView>().GetCardView(Red);
            std::vector<Thing> things = ThingsInSight(carried);
            std::ranges::copy(HudInSight(), std::back_inserter(things));
            for (const Thing& part : Panel(carried)) {
                EXPECT_TRUE(screen.Contains(part.Where))
                    << row->RouteId << ": the " << part.What << " leaves the screen";
                for (const Thing& thing : things)
                    EXPECT_FALSE(part.Where.Overlaps(thing.Where) &&
                                 !(mayCoverADot && thing.What.starts_with("the city ")) &&
                                 !(mayCoverAName && thing.What.starts_with("the name ")))
                        << row->RouteId << ": the " << part.What << " covers " << thing.What;
            }
            // However crowded the board, the card stands by its track: within two and a half cards' height of
            // its nearest car, so that it is not taken for another track's.
            float offTrack = 1e9f;
            for (const BoardPose& car : Get<BoardView>().GetRouteView(route)->Locators())
                offTrack = std::min(offTrack, Distance(Panel(carried).front().Where, OnScreen(car.Position)));
            EXPECT_LE(offTrack, 2.5f * carried.Object().ScreenRect().Size().y)
                << row->RouteId << " stands far off: " << offTrack;
            // The claim's points stay clear of names, of the rest of the hand and of what lies over the
            // board.
            const Rect points = Get<ClaimRoutePreview>().PointsRect();
            EXPECT_TRUE(screen.Contains(points)) << row->RouteId << ": the points leave the screen";
            for (const Thing& thing : things)
                EXPECT_FALSE(points.Overlaps(thing.Where) && !thing.What.starts_with("the city ") &&
                             !thing.What.starts_with("a pin ") && thing.What != "the points")
                    << row->RouteId << ": the points cover " << thing.What;
            // The screen's points count up from its lower left corner.
            const float edges[] = {point.x, point.y, screen.Max.x - point.x, screen.Max.y - point.y};
            for (int edge = 0; edge < 4; ++edge)
                if (!pictures.empty() && edges[edge] < nearest[edge].first) {
                    nearest[edge] = {edges[edge], row->RouteId};
                    Picture(
                        fmt::format("{0}-{1}", pictures, std::array{"left", "bottom", "right", "top"}[edge]));
                }
            User.Click(
                panel.Object().GetComponent<BindingManager>()->GetObject("CloseButton").ScreenPosition());
            if (!StepUntil([&] { return !panel.IsShown(); })) {
                ADD_FAILURE() << row->RouteId << ": the panel stays";
                break;
            }
        }
        return tried;
    }

    /// The floating card with its counts, which stand over its edges, and its buttons.
    std::vector<Thing> Panel(const TrainCardView& carried) {
        BindingManager& panel = *Get<SelectedRouteView>().Object().GetComponent<BindingManager>();
        BindingManager& card = *carried.Object().GetComponent<BindingManager>();
        Rect drawn = carried.Object().ScreenRect();
        for (const char* id : {"CardCountParent", "TrainCountParent", "ExtraTrainCountParent"})
            if (const SceneObject badge = card.GetObject(id); badge.IsActiveInHierarchy())
                drawn = {glm::min(drawn.Min, badge.ScreenRect().Min),
                         glm::max(drawn.Max, badge.ScreenRect().Max)};
        return {{"card", drawn},
                {"cancel", panel.GetObject("CloseButton").ScreenRect()},
                {"confirm", panel.GetObject("ConfirmButton").ScreenRect()}};
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, ZoomedOutTable,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080},
                                         glm::ivec2{1024, 768}));

// Where the board is crowded the card may cover a city's dot or name rather than leave its track, but never
// a pin, the hand or the claim's points.
TEST_P(ZoomedOutTable, TheClaimPanelStandsByItsTrackAndCoversNoPinHandCardOrPoints) {
    OpenTurn("Kettrim");
    Screen::SetResolution(GetParam(), false);
    Get<PositionBoardCamera>().ZoomOut();
    SetHand(CardList(12, Red));
    Step(60);
    EXPECT_GT(ClaimEachRedTrack(true, "", true), 10);
}

// As the table opens, the board reaches the screen's edges, under the panels, the banner and the cards.
TEST_P(ZoomedOutTable, AsTheTableOpensTheClaimCardStaysOnScreenAndClearOfPanelsBannerAndCards) {
    OpenTurn("Brennor");
    Screen::SetResolution(GetParam(), false);
    SetHand(CardList(12, Red));
    Step(60);
    EXPECT_GE(ClaimEachRedTrack(true, fmt::format("claim-{0}x{1}", GetParam().x, GetParam().y), true), 8);
}

// Zoomed in at the top, the tracks by the screen's upper edge lie under the banner and the buttons. The card
// keeps by its track there, over a name if it must.
TEST_P(ZoomedOutTable, ZoomedInAtTheTopTheClaimCardStaysOnScreenAndOutFromUnderTheBanner) {
    OpenTurn("Brennor");
    Screen::SetResolution(GetParam(), false);
    SetHand(CardList(12, Red));
    Step(60);
    // The screen's points count up from its lower left corner.
    const Vector2 top{GetParam().x / 2.0f, GetParam().y - 200.0f};
    for (int turn = 0; turn < 3; ++turn)
        User.Wheel(top, 1);
    Step(120);
    ASSERT_LT(Get<PositionBoardCamera>().NormalizedZoomLevel(), 0.8f) << "the board did not zoom in";
    EXPECT_GT(ClaimEachRedTrack(true, fmt::format("zoomed-{0}x{1}", GetParam().x, GetParam().y), true), 3);
}

// A mountain route's claim shows its discards' points, with a train for each, under the claim's: both keep
// off every name, the hand and what lies over the board, and stay on the screen, on every mountain route of
// the map.
TEST_P(ZoomedOutTable, AMountainClaimsPointsAndItsDiscardsKeepOffEveryName) {
    OpenTurn("Eskervale");
    Screen::SetResolution(GetParam(), false);
    Get<PositionBoardCamera>().ZoomOut();
    Step(60);
    auto& panel = Get<SelectedRouteView>();
    const SceneObject discards = Get<ClaimRoutePreview>().Object().GetComponent<BindingManager>()->GetObject(
        "MountainRoutePointsPanel");
    const Rect screen{{}, Vector2(GetParam())};
    int tried = 0;
    for (const auto& row : State().Routes().GetAllRouteRawData()) {
        const Route route{row->RouteId, RouteTrackType::Track1};
        if (row->TrackType != SpecialTrackType::MountainRoute ||
            RouteStateUtilities::IsRouteClaimed(State(), route))
            continue;
        const TrainColourType colour = row->TrackColour1 == Grey ? Red : row->TrackColour1;
        if (!TapsWithItsColour(route))
            continue;
        ++tried;
        ASSERT_TRUE(discards.IsActiveInHierarchy()) << row->RouteId;
        // What the discards add, and a train for each.
        auto& bindings = *Get<ClaimRoutePreview>().Object().GetComponent<BindingManager>();
        EXPECT_TRUE(bindings.GetObject("MountainRoutePointsText").IsActiveInHierarchy()) << row->RouteId;
        for (int train = 0; train < 4; ++train)
            EXPECT_EQ(bindings.GetObject(fmt::format("DiscardSlot{0}", train)).IsActiveInHierarchy(),
                      train < row->GetDiscardCount(route.Track))
                << row->RouteId << ": train " << train;
        std::vector<Thing> things = ThingsInSight(Get<HandView>().GetCardView(colour));
        std::ranges::copy(HudInSight(), std::back_inserter(things));
        const Thing parts[] = {{"points", Get<ClaimRoutePreview>().PointsRect()},
                               {"discards' points", discards.ScreenRect()}};
        for (const Thing& part : parts) {
            EXPECT_TRUE(screen.Contains(part.Where))
                << row->RouteId << ": the " << part.What << " leave the screen";
            for (const Thing& thing : things)
                EXPECT_FALSE(part.Where.Overlaps(thing.Where) && !thing.What.starts_with("the city ") &&
                             !thing.What.starts_with("a pin ") && thing.What != "the points")
                    << row->RouteId << ": the " << part.What << " cover " << thing.What;
        }
        Picture(fmt::format("mountain-{0}x{1}-{2}", GetParam().x, GetParam().y, row->RouteId));
        User.Click(panel.Object().GetComponent<BindingManager>()->GetObject("CloseButton").ScreenPosition());
        ASSERT_TRUE(StepUntil([&] { return !panel.IsShown(); })) << row->RouteId << ": the panel stays";
    }
    EXPECT_GT(tried, 3);
}

// The claim's points stand beside its card and buttons, wherever on the board the track lies, rather than by
// the hand, far from a track at the screen's edge; they stay on the screen, off the card, its buttons, its
// track and every name.
TEST_P(ZoomedOutTable, TheClaimsPointsStandBesideItsPanelAtEachEdgeOfTheScreen) {
    OpenTurn("Kettrim");
    Screen::SetResolution(GetParam(), false);
    Step(60);
    const Rect screen{{}, Vector2(GetParam())};
    // The plain track nearest each edge that can be tapped; the screen's points count up from its lower left.
    std::array<std::pair<float, std::optional<Route>>, 4> nearest;
    nearest.fill({1e9f, std::nullopt});
    for (const auto& row : State().Routes().GetAllRouteRawData()) {
        const Route route{row->RouteId, RouteTrackType::Track1};
        const Vector2 point = RouteOnScreen(route);
        if (row->TrackType != SpecialTrackType::Normal ||
            RouteStateUtilities::IsRouteClaimed(State(), route) || !CanBeTapped(point))
            continue;
        const float edges[] = {point.x, point.y, screen.Max.x - point.x, screen.Max.y - point.y};
        for (int edge = 0; edge < 4; ++edge)
            if (edges[edge] < nearest[edge].first)
                nearest[edge] = {edges[edge], route};
    }
    auto& panel = Get<SelectedRouteView>();
    auto& preview = Get<ClaimRoutePreview>();
    for (int edge = 0; edge < 4; ++edge) {
        const char* side = std::array{"left", "bottom", "right", "top"}[edge];
        ASSERT_TRUE(nearest[edge].second) << side;
        const Route route = *nearest[edge].second;
        const RouteRawData& row = State().RouteRow(route.RouteId);
        const TrainColourType colour = row.TrackColour1 == Grey ? Red : row.TrackColour1;
        SetHand(CardList(12, colour));
        Step(5);
        ASSERT_TRUE(Taps(route, colour)) << side << ": " << route.RouteId;
        Step(10);
        ASSERT_TRUE(preview.IsShown()) << route.RouteId;
        const TrainCardView& carried = Get<HandView>().GetCardView(colour);
        const std::vector<Thing> box = Panel(carried);
        const Rect points = preview.PointsRect();
        float away = 1e9f;
        for (const Thing& part : box) {
            EXPECT_FALSE(points.Overlaps(part.Where))
                << route.RouteId << ": the points cover the " << part.What;
            away = std::min(away, Gap(points, part.Where));
        }
        EXPECT_LE(away, 40) << side << ", " << route.RouteId << ": the points stand far from the panel";
        EXPECT_TRUE(screen.Contains(points)) << route.RouteId << ": the points leave the screen";
        for (const BoardPose& car : Get<BoardView>().GetRouteView(route)->Locators())
            EXPECT_FALSE(points.Contains(OnScreen(car.Position)))
                << route.RouteId << ": the points cover its track";
        std::vector<Thing> things = ThingsInSight(carried);
        std::ranges::copy(HudInSight(), std::back_inserter(things));
        for (const Thing& thing : things)
            EXPECT_FALSE(points.Overlaps(thing.Where) && !thing.What.starts_with("the city ") &&
                         !thing.What.starts_with("a pin ") && thing.What != "the points")
                << route.RouteId << ": the points cover " << thing.What;
        Picture(fmt::format("points-{0}x{1}-{2}", GetParam().x, GetParam().y, side));
        User.Click(panel.Object().GetComponent<BindingManager>()->GetObject("CloseButton").ScreenPosition());
        ASSERT_TRUE(StepUntil([&] { return !panel.IsShown(); })) << route.RouteId << ": the panel stays";
    }
}

TEST_P(ZoomedOutTable, TheFaceUpCardsHideNoCityOrName) {
    OpenTurn("Kettrim");
    Screen::SetResolution(GetParam(), false);
    Get<PositionBoardCamera>().ZoomOut();
    Step(60);
    std::vector<Rect> cards;
    for (int pile = 1; pile <= 5; ++pile)
        cards.push_back(Get<TrainCardPilesView>().GetTrainCardViewForPile(pile)->Object().ScreenRect());
    const TrainCardView& none = Get<HandView>().GetCardView(Red);
    for (const Thing& thing : ThingsInSight(none))
        if (!thing.What.starts_with("a card"))
            EXPECT_FALSE(std::ranges::any_of(cards, [&](const Rect& card) {
                return card.Overlaps(thing.Where);
            })) << thing.What;
}

TEST_P(ZoomedOutTable, TheLargerPointsOfAGamepadsLongestClaimStayInTheWindow) {
    // A television's table draws them larger, as a phone's does.
    OpenTurn("Kettrim", Edition::Controller());
    Screen::SetResolution(GetParam(), false);
    Get<ClaimRoutePreview>().ShowPreview(kMe, 8);
    Step(10);
    const Rect points = Get<ClaimRoutePreview>().PointsRect();
    EXPECT_TRUE((Rect{{}, Vector2(GetParam())}.Contains(points)))
        << points.Min.x << "," << points.Min.y << " " << points.Max.x << "," << points.Max.y;
}

// Pins switched on in the ticket drawer, on the tickets of a city whose neighbour's name lies close by:
// zoomed out and zoomed in on it, no head covers a name.
TEST_P(ZoomedOutTable, PinsSwitchedOnInTheDrawerCoverNoName) {
    OpenTurn("Kettrim");
    Screen::SetResolution(GetParam(), false);
    std::vector<std::string> held;
    for (const auto& ticket : State().Tickets().GetAllDestinationCardRawData())
        if ((ticket->CityId1 == "Lowmoor" || ticket->CityId2 == "Lowmoor") && held.size() < 3)
            held.push_back(ticket->UniqueId);
    ASSERT_FALSE(held.empty());
    Me().DestinationCardIds = held;
    Step(60);
    User.Press("ShowDestinationCardsButton");
    ASSERT_TRUE(StepUntil([&] { return Get<HudView>().IsDestinationCardHandOpen(); }));
    Step(60);
    for (const std::string& ticket : held)
        User.Press(ticket + "/DestinationCardToggle");
    User.Press("CloseButton");
    Step(30);
    const Vector2 lowmoor = CityOnScreen("Lowmoor");
    for (const float steps : {-30.0f, 30.0f}) {
        User.Pointer(VirtualInput::Stroke::Move, lowmoor);
        User.Wheel(lowmoor, steps);
        Step(120);
        const char* zoom = steps < 0 ? "zoomed out" : "zoomed in";
        int heads = 0;
        for (const MapPinView* pin : Get<BoardView>().PinsParent().GetComponentsInChildren<MapPinView>())
            for (const Rect& head : pin->HeadRects()) {
                ++heads;
                for (const ScaleText* name : Get<BoardView>().Object().GetComponentsInChildren<ScaleText>())
                    EXPECT_FALSE(head.Overlaps(name->ScreenRect()))
                        << zoom << ": a pin in " << pin->CityId << " covers "
                        << name->Object().PropertyAs<std::string>("text");
            }
        EXPECT_GT(heads, 0) << zoom;
    }
}

// A track chosen zoomed out, then the wheel turned over it: the board grows about the claim's box, which
// keeps still, and the claim's points move out from under each name that comes over them.
TEST_P(ZoomedOutTable, TheClaimsPointsKeepOffTheNamesAsTheBoardIsZoomedAboutIt) {
    OpenTurn("Kettrim");
    Screen::SetResolution(GetParam(), false);
    auto& panel = Get<SelectedRouteView>();
    int tried = 0;
    for (const auto& row : State().Routes().GetAllRouteRawData()) {
        const Route route{row->RouteId, RouteTrackType::Track1};
        if (row->TrackType != SpecialTrackType::Normal || RouteStateUtilities::IsRouteClaimed(State(), route))
            continue;
        Get<PositionBoardCamera>().ZoomOut();
        Step(90);
        if (!TapsWithItsColour(route))
            continue;
        ++tried;
        const Vector2 point = RouteOnScreen(route);
        for (int turn = 1; turn <= 3; ++turn) {
            User.Pointer(VirtualInput::Stroke::Move, point);
            User.Wheel(point, 1);
            Step(30);
            const Rect points = Get<ClaimRoutePreview>().PointsRect();
            for (const ScaleText* name : Get<BoardView>().Object().GetComponentsInChildren<ScaleText>())
                EXPECT_FALSE(points.Overlaps(name->ScreenRect()))
                    << row->RouteId << ", zoomed in " << turn << " turns: the points cover "
                    << name->Object().PropertyAs<std::string>("text");
        }
        User.Click(panel.Object().GetComponent<BindingManager>()->GetObject("CloseButton").ScreenPosition());
        ASSERT_TRUE(StepUntil([&] { return !panel.IsShown(); })) << row->RouteId << ": the panel stays";
    }
    EXPECT_GT(tried, 10);
}

} // namespace
} // namespace Corvanta
