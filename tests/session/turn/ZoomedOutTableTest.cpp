#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/ScaleText.h"
#include "board/claims/SelectedRouteView.h"
#include "board/pins/MapPinView.h"
#include "engine/system/Screen.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "rules/queries/RouteStateUtilities.h"
#include "session/turn/TurnTest.h"

namespace Corvanta {
namespace {

using enum TrainColourType;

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
            things.push_back({"the name " + name->Object().PropertyAs<std::string>("text"),
                              name->Object().Children().front().ScreenRect()});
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

    std::vector<Thing> Panel(const TrainCardView& carried) {
        BindingManager& panel = *Get<SelectedRouteView>().Object().GetComponent<BindingManager>();
        return {{"card", carried.Object().ScreenRect()},
                {"cancel", panel.GetObject("CloseButton").ScreenRect()},
                {"confirm", panel.GetObject("ConfirmButton").ScreenRect()}};
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, ZoomedOutTable,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080}));

TEST_P(ZoomedOutTable, TheClaimPanelCoversNoNameCityPinHandCardOrPoints) {
    OpenTurn("Kettrim");
    Screen::SetResolution(GetParam(), false);
    Get<PositionBoardCamera>().ZoomOut();
    SetHand(CardList(12, Red));
    Step(60);
    auto& panel = Get<SelectedRouteView>();
    const Rect screen{{}, Vector2(GetParam())};
    int tried = 0;
    for (const auto& row : State().Routes().GetAllRouteRawData()) {
        const Route route{row->RouteId, RouteTrackType::Track1};
        if (row->TrackType != SpecialTrackType::Normal ||
            (row->TrackColour1 != Red && row->TrackColour1 != Grey) ||
            RouteStateUtilities::IsRouteClaimed(State(), route))
            continue;
        User.Click(StackOnScreen(Red));
        User.Click(RouteOnScreen(route));
        if (!StepUntil([&] { return panel.IsShown() && panel.AreButtonsShown() && panel.CanInput(); }, 120))
            continue;
        Step(10);
        ++tried;
        const TrainCardView& carried = Get<HandView>().GetCardView(Red);
        const std::vector<Thing> things = ThingsInSight(carried);
        for (const Thing& part : Panel(carried)) {
            EXPECT_TRUE(screen.Contains(part.Where))
                << row->RouteId << ": the " << part.What << " leaves the screen";
            for (const Thing& thing : things)
                EXPECT_FALSE(part.Where.Overlaps(thing.Where))
                    << row->RouteId << ": the " << part.What << " covers " << thing.What;
        }
        User.Click(panel.Object().GetComponent<BindingManager>()->GetObject("CloseButton").ScreenPosition());
        ASSERT_TRUE(StepUntil([&] { return !panel.IsShown(); }));
    }
    EXPECT_GT(tried, 10);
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

} // namespace
} // namespace Corvanta
