#include "board/BoardView.h"
#include "board/IBoardHud.h"
#include "board/RouteView.h"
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
constexpr float kDefaultReach = 143, kRingStep = 64;
constexpr int kRings = 10, kAngles = 36;
const std::vector<Vector2>& Sides() {
    static const std::vector<Vector2> sides = [] {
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
// Half the floating card, with the count that stands on its top edge, and half the row of its buttons, until
// they are laid out. Once the card has landed its counts stand over its top edge and, with a second colour,
// beyond its right one: room is kept for them from the start, or a card chosen by the window's top edge loses
// its count off the screen.
constexpr Vector2 kCardReach{66, 118}, kButtonsReach{148, 38};
/// Half a car of a track zoomed in, which the claim's points keep off.
constexpr Vector2 kCarReach{24, 24};
constexpr float kCountsAbove = 18, kCountsRight = 48;
// What a side costs. Leaving the screen, or hiding under what is drawn over the board, is worst; then
// covering the claim's points; then a name or a card of the hand; then a city's dot or a pin, which the lit
// track and the card still tell apart. Each ring's width further from the track than the card's usual place
// costs nearly half a name: a card that stands a hand's breadth off its track to spare a name is taken for
// another track's. It may slide along a long track for free, and only the screen's edge or a panel sends it
// far.
constexpr int kOffScreenCost = 10000, kPointsCost = 1000, kNameCost = 100, kDotCost = 40, kRingCost = 45;

Rect Around(Vector2 centre, Vector2 reach) {
    return {centre - reach, centre + reach};
}

float DistanceBetween(const Rect& rect, Vector2 point) {
    return glm::length(glm::max(glm::max(rect.Min - point, point - rect.Max), Vector2()));
}

} // namespace

std::vector<std::pair<Rect, int>> SelectedRouteView::ThingsToKeepInSight(SceneObject carried) const {
    std::vector<std::pair<Rect, int>> things{{m_ClaimRoutePreview->PointsRect(), kPointsCost}};
    for (const std::string& id : m_BoardView->CityIds())
        things.emplace_back(m_BoardView->GetCityData(id).Object().ScreenRect(), kDotCost);
    // A name is laid out around its point, by its text.
    for (const ScaleText* name : m_BoardView->Object().GetComponentsInChildren<ScaleText>())
        things.emplace_back(name->ScreenRect(), kNameCost);
    for (const MapPinView* pin : m_BoardView->PinsParent().GetComponentsInChildren<MapPinView>())
        for (const Rect& head : pin->HeadRects())
            things.emplace_back(head, kDotCost);
    for (const TrainCardView* card : m_HandView->GetVisibleHandCardViews())
        if (card->Object() != carried)
            things.emplace_back(card->Object().ScreenRect(), kNameCost);
    for (const Rect& over : m_Hud->ScreenRectsOverBoard())
        things.emplace_back(over, kOffScreenCost);
    return things;
}

std::vector<Rect> SelectedRouteView::ThingsThePointsKeepClearOf() const {
    std::vector<Rect> things = m_Hud->ScreenRectsOverBoard();
    for (const ScaleText* name : m_BoardView->Object().GetComponentsInChildren<ScaleText>())
        things.push_back(name->ScreenRect());
    for (const TrainCardView* card : m_HandView->GetVisibleHandCardViews())
        things.push_back(card->Object().ScreenRect());
    return things;
}

Rect SelectedRouteView::BoxOnScreen(SceneObject carried) const {
    Rect box = carried ? carried.ScreenRect() : Rect{};
    const auto add = [&box](const Rect& part) {
        if (part.Size().x <= 0 || part.Size().y <= 0)
            return;
        box = box.Size().x > 0 ? Rect{glm::min(box.Min, part.Min), glm::max(box.Max, part.Max)} : part;
    };
    if (const TrainCardView* view = carried ? carried.GetComponent<TrainCardView>() : nullptr)
        add(view->DrawnRect());
    const std::string_view parts[] = {"ConfirmButton", "CloseButton",  "AddCardsButton",
                                      TUNNELTAX1_BTN,  TUNNELTAX2_BTN, "ConsoleIcons"};
    for (const std::string_view id : parts)
        if (const SceneObject button = m_BindingManager->GetObject(std::string(id));
            button && button.IsActiveInHierarchy())
            add(button.ScreenRect());
    return box;
}

void SelectedRouteView::KeepPointsBeside() {
    if (!m_IsShown || !m_Pinned || m_CardMove.IsActive())
        return;
    const Vector2 reach = kCarReach * Screen::CanvasScale();
    std::vector<Rect> track;
    for (const Vector2 car : TrackOnScreen(m_Pinned->Point))
        track.push_back(Around(car, reach));
    m_ClaimRoutePreview->StandBeside(BoxOnScreen(m_Pinned->Carried), std::move(track));
}

std::vector<Vector2> SelectedRouteView::TrackOnScreen(Vector3 point) {
    std::vector<Vector2> track;
    for (const Route& shown : m_BoardView->ShownRoutes())
        if (const RouteView* route = m_BoardView->GetRouteView(shown);
            route && !route->Locators().empty() && route->LocatorMidPoint() == point) {
            for (const BoardPose& car : route->Locators())
                track.push_back(m_ScreenPositioningService->GameToScreenPoint(car.Position));
            return track;
        }
    return {m_ScreenPositioningService->GameToScreenPoint(point)};
}

void SelectedRouteView::ChooseSide(Vector3 point, SceneObject carried) {
    const std::vector<std::pair<Rect, int>> things = ThingsToKeepInSight(carried);
    const float scale = Screen::CanvasScale();
    const Vector2 origin = m_ScreenPositioningService->GameToScreenPoint(point);
    const Rect screen{{}, Vector2(Screen::Width(), Screen::Height())};
    // The card's and the buttons' rectangles about their own positions, as they are laid out.
    const auto shapeOf = [&](SceneObject object, Vector2 reach) {
        const Rect rect = object ? object.ScreenRect() : Rect{};
        if (rect.Size().x <= 0 || rect.Size().y <= 0)
            return Around({}, reach * scale);
        const Vector2 at = object.ScreenPosition();
        return Rect{rect.Min - at, rect.Max - at};
    };
    Rect card = shapeOf(carried, kCardReach);
    if (const TrainCardView* view = carried ? carried.GetComponent<TrainCardView>() : nullptr) {
        const Rect drawn = view->DrawnRect();
        const Vector2 at = carried.ScreenPosition();
        card = {glm::min(card.Min, drawn.Min - at), glm::max(card.Max, drawn.Max - at)};
    }
    card.Max += Vector2(kCountsRight, kCountsAbove) * scale;
    const Rect buttons = shapeOf(m_BindingManager->GetObject("Buttons"), kButtonsReach);
    const std::vector<Vector2>& sides = Sides();
    const std::vector<Vector2> track = TrackOnScreen(point);
    // How far the card stands from its track, in rings beyond where it stands by default.
    const auto ringsAway = [&](const Rect& at) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vector2 car : track)
            nearest = std::min(nearest, DistanceBetween(at, car));
        const float usual = DistanceBetween(
            {card.Min + origin + m_CardOffset * scale, card.Max + origin + m_CardOffset * scale}, origin);
        return int(std::max(0.0f, nearest - usual) / (kRingStep * scale) + 0.999f);
    };
    const auto cost = [&](size_t index) {
        const Vector2 side = sides[index];
        const Vector2 cardAt = origin + (m_CardOffset + side) * scale;
        const Vector2 buttonsAt = origin + (m_ButtonsPositionOffset + side) * scale;
        const Rect parts[] = {{card.Min + cardAt, card.Max + cardAt},
                              {buttons.Min + buttonsAt, buttons.Max + buttonsAt}};
        int total = ringsAway(parts[0]) * kRingCost;
        for (const Rect& part : parts) {
            for (const auto& [thing, price] : things)
                if (part.Overlaps(thing))
                    total += price;
            if (!screen.Contains(part))
                total += kOffScreenCost;
        }
        return total;
    };
    size_t best = 0;
    for (size_t index = 1, least = size_t(cost(0)); index < sides.size(); ++index)
        if (const size_t price = size_t(cost(index)); price < least) {
            least = price;
            best = index;
        }
    m_Side = sides[best];
    RestoreDefaultButtonOffset();
}

} // namespace Corvanta
