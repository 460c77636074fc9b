#include "board/BoardView.h"
#include "board/ScaleText.h"
#include "board/ScreenPositioningService.h"
#include "board/claims/SelectedRouteView.h"
#include "board/pins/MapPinView.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/hand/HandView.h"

#include <numbers>

namespace Corvanta {
namespace {

// In the UI's units, added to where the card and its buttons stand below their point, nearest first: then
// around the point, in rings ever further out, so that a crowded part of the board still has a gap.
const std::vector<Vector2>& Sides() {
    static const std::vector<Vector2> sides = [] {
        constexpr float kDefaultReach = 143, kRingStep = 64;
        constexpr int kRings = 7, kAngles = 24;
        std::vector<Vector2> all{{0, 0}};
        for (int ring = 0; ring < kRings; ++ring)
            for (int turn = 0; turn < kAngles; ++turn) {
                const float angle = 2 * std::numbers::pi_v<float> * float(turn) / kAngles;
                const float reach = kDefaultReach + kRingStep * ring;
                all.push_back(reach * Vector2(std::sin(angle), -std::cos(angle)) -
                              Vector2(0, -kDefaultReach));
            }
        return all;
    }();
    return sides;
}
// Half the floating card, with the count that stands on its top edge, and half the row of its buttons.
constexpr Vector2 kCardReach{66, 118}, kButtonsReach{148, 38};
// A side that leaves the screen is worse than one that covers a few names.
constexpr int kOffScreenCost = 100;

Rect Around(Vector2 centre, Vector2 reach) {
    return {centre - reach, centre + reach};
}

} // namespace

std::vector<Rect> SelectedRouteView::ThingsToKeepInSight(SceneObject carried) const {
    std::vector<Rect> things{m_ClaimRoutePreview->PointsRect()};
    for (const std::string& id : m_BoardView->CityIds())
        things.push_back(m_BoardView->GetCityData(id).Object().ScreenRect());
    // A name is laid out around its point, by its text.
    for (const ScaleText* name : m_BoardView->Object().GetComponentsInChildren<ScaleText>())
        things.push_back(name->Object().Children().front().ScreenRect());
    for (const MapPinView* pin : m_BoardView->PinsParent().GetComponentsInChildren<MapPinView>())
        std::ranges::copy(pin->HeadRects(), std::back_inserter(things));
    for (const TrainCardView* card : m_HandView->GetVisibleHandCardViews())
        if (card->Object() != carried)
            things.push_back(card->Object().ScreenRect());
    return things;
}

void SelectedRouteView::ChooseSide(Vector3 point, SceneObject carried) {
    const std::vector<Rect> things = ThingsToKeepInSight(carried);
    const float scale = Screen::CanvasScale();
    const Vector2 origin = m_ScreenPositioningService->GameToScreenPoint(point);
    const Rect screen{{}, Vector2(Screen::Width(), Screen::Height())};
    const auto cost = [&](Vector2 side) {
        const Rect parts[] = {
            Around(origin + (m_CardOffset + side) * scale, kCardReach * scale),
            Around(origin + (m_ButtonsPositionOffset + side) * scale, kButtonsReach * scale)};
        int covered = 0;
        for (const Rect& part : parts) {
            covered +=
                int(std::ranges::count_if(things, [&](const Rect& thing) { return part.Overlaps(thing); }));
            if (!screen.Contains(part))
                covered += kOffScreenCost;
        }
        return covered;
    };
    m_Side = *std::ranges::min_element(Sides(), {}, cost);
    RestoreDefaultButtonOffset();
}

} // namespace Corvanta
