#include "board/BoardDimmer.h"
#include "board/BoardView.h"
#include "board/claims/SelectedRouteView.h"
#include "engine/board/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/text/Localisation.h"
#include "engine/widgets/Text.h"
#include "hud/popups/ToastManager.h"
#include "session/turn/TurnTest.h"

namespace Corvanta {
namespace {

using enum TrainColourType;

/// Taps on the board while a colour is chosen and its tracks are lit, played by the pointer.
class BoardTaps : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        OpenTurn();
        SetHand({Red, Red, Red, Red, Red, Red, Blue});
        User.Click(StackOnScreen(Red));
        ASSERT_TRUE(StepUntil([&] { return Get<BoardDimmer>().IsDim(); }));
    }

    /// The track whose collider is topmost there.
    static RouteView* TrackAt(Vector2 point) {
        for (const SceneObject& hit : HitTest::All(point))
            if (hit.GetComponent<Collider>())
                return hit.GetComponentInParent<RouteView>();
        return nullptr;
    }
    static bool IsOnATrack(Vector2 point) { return TrackAt(point) != nullptr; }

    /// The first point beside the track's middle, across it, that no track's collider covers.
    Vector2 BesideTheTrack(const Route& route) {
        const auto& locators = Get<BoardView>().GetRouteView(route)->Locators();
        const Vector2 middle = RouteOnScreen(route);
        const Vector2 along =
            glm::normalize(OnScreen(locators.back().Position) - OnScreen(locators.front().Position));
        const Vector2 across{-along.y, along.x};
        for (float offset = 1; offset < 40; ++offset)
            if (const Vector2 point = middle + offset * across; !IsOnATrack(point))
                return point;
        ADD_FAILURE() << "the track's colliders reach far across it";
        return middle;
    }

    [[nodiscard]] bool PanelArrivesFor(const Route& route) {
        auto& panel = Get<SelectedRouteView>();
        return StepUntil([&] { return panel.IsShown() && panel.CanInput(); }) &&
               Get<BoardView>().GetRouteView(route)->IsSelectorShown();
    }

    std::string Toast() {
        return Get<ToastManager>().UI().GetObject("ToastTextLoc").GetComponent<Text>()->Value();
    }
};

TEST_F(BoardTaps, AMissByAFewPixelsTakesTheLitTrackBesideIt) {
    const Route route = FindRoute([](const RouteRawData& row) {
        return row.TrackType == SpecialTrackType::Normal && row.TrackColour1 == Red &&
               !row.HasSecondTrack() && row.TrackLength <= 4;
    });
    User.Click(BesideTheTrack(route));
    EXPECT_TRUE(PanelArrivesFor(route));
}

TEST_F(BoardTaps, ATapOnTheTwinOfALitTrackTakesTheLitOne) {
    const Route twin = FindRoute([](const RouteRawData& row) {
        return row.TrackType == SpecialTrackType::Normal && row.TrackColour2 == Red &&
               row.TrackColour1 != Red && row.TrackColour1 != Grey && row.TrackLength <= 4;
    });
    const Route lit{twin.RouteId, RouteTrackType::Track2};
    ASSERT_TRUE(Get<BoardView>().GetRouteView(lit)->IsHighlighted());
    // On its outer side, where the lit track does not reach.
    const Vector2 away = glm::normalize(RouteOnScreen(twin) - RouteOnScreen(lit));
    std::optional<Vector2> onTheTwin;
    for (float offset = 0; offset < 40 && !onTheTwin; ++offset)
        if (const Vector2 point = RouteOnScreen(twin) + offset * away;
            TrackAt(point) == Get<BoardView>().GetRouteView(twin))
            onTheTwin = point;
    ASSERT_TRUE(onTheTwin);
    User.Click(*onTheTwin);
    EXPECT_TRUE(PanelArrivesFor(lit));
}

TEST_F(BoardTaps, ATapOnNothingPutsTheCardBackAndLightsTheBoard) {
    const Vector2 sea{40, 300};
    ASSERT_FALSE(IsOnATrack(sea));
    User.Click(sea);
    EXPECT_TRUE(StepUntil([&] { return !Get<BoardDimmer>().IsDim(); }));
    EXPECT_TRUE(StepUntil(
        [&] { return Toast() == Localisation::Translate("In-Game/Text/Toast/PlayerTurn_You"); }, 5));
    EXPECT_TRUE(Get<BoardView>().LitRoutes().empty());
}

} // namespace
} // namespace Corvanta
