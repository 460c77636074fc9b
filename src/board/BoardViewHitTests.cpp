/*
 * Turns a screen point into the route or city beneath it and decides what a tap on the board
 * means. A collider under the point is tried first; failing that, the point is projected onto the
 * board and the nearest candidate track within a fixed reach wins. Taps on a track and on the
 * ground meet in OnTapped, which reads the lit and shown routes afresh from the views, then raises
 * a route click or reports that nothing was hit.
 */
#include "board/BoardView.h"
#include "core/data/Lists.h"
#include "engine/board/Collider.h"
#include "engine/scene/Assets.h"

namespace Corvanta {
namespace {

constexpr float kShortestSegment = 0.00001f;
constexpr float kDebugLineSeconds = 3;

/// The city or track whose collider is topmost there; null if it is of the other kind.
template <typename View>
View* ViewAt(Vector2 screenPoint) {
    const auto hits = HitTest::All(screenPoint);
    const auto* hit =
        FindIf(hits, [](const SceneObject& object) { return object.GetComponent<Collider>() != nullptr; });
    return hit ? hit->template GetComponentInParent<View>() : nullptr;
}

float DistanceToSegment(Vector3 point, Vector3 from, Vector3 to) {
    const float length = glm::distance(from, to);
    // A segment this short has no usable direction, and dividing by its length could give NaN.
    // DistanceToTrack passes one on purpose for the first locator.
    if (length < kShortestSegment)
        return glm::distance(point, from);
    const Vector3 direction = (to - from) / length;
    // The clamp keeps the nearest point on the segment: from x 0 to x 4, a point at x 6 projects
    // to 6, is held at 4 and measures 2.
    return glm::distance(point,
                         from + direction * glm::clamp(glm::dot(point - from, direction), 0.0f, length));
}

} // namespace

bool BoardView::GetRouteUnderCursor(Vector2 screenPoint, const std::vector<Route>& candidates, Route& route) {
    // A track that is hit but is not a candidate does not end the search; the distance test below
    // may still find a candidate beside it.
    if (const auto* view = ViewAt<RouteView>(screenPoint))
        if (const auto hit = RouteNamed(view->Object().Name()); hit && Contains(candidates, *hit)) {
            route = *hit;
            return true;
        }

    route = {};
    const Vector3 point = m_Camera->ScreenToBoard(screenPoint);
    // Starting at the limit makes it the reach as well: a track has to be strictly nearer to
    // count, and of two equally near the earlier candidate stays.
    float best = MAX_MIN_ROUTE_DISTANCE_FROM_CURSOR;
    for (const Route& candidate : candidates) {
        const RouteView* view = GetRouteView(candidate);
        if (!view || !view->Object().IsActiveInHierarchy())
            continue;
        if (const float distance = DistanceToTrack(point, *view, best); distance < best) {
            best = distance;
            route = candidate;
        }
    }
    return best < MAX_MIN_ROUTE_DISTANCE_FROM_CURSOR;
}

/// To the line through its locators; `best` if that is less.
float BoardView::DistanceToTrack(Vector3 point, const RouteView& view, float best) const {
    const auto& locators = view.Locators();
    // The first round pairs locator 0 with itself, so a track with one locator is measured as a
    // point. With no locators `best` comes back unchanged and the view cannot win.
    for (int i = 0; i < Count(locators); ++i) {
        const Vector3 from = locators[std::max(i - 1, 0)].Position, to = locators[i].Position;
        const float distance = DistanceToSegment(point, from, to);
        // Drawn before `best` is lowered, so the flag marks each segment that improved on those
        // before it, not just the final winner.
        if (m_DebugEnabled)
            DrawDebugLine(from, to, distance < best);
        best = std::min(best, distance);
    }
    return best;
}

void BoardView::DrawDebugLine(Vector3 from, Vector3 to, bool isBest) const {
    const SceneObject line = Assets::LoadTemplate("BoardDebugLine").Instantiate(m_PinsParent);
    line.SetProperty("best", isBest);
    // The template's own width stays and the segment's length is added to it, so the line reaches
    // a little past both ends if the template has width.
    line.SetSize(line.Size() + Vector2(glm::distance(from, to) * BoardSpace::kScale, 0));
    // Centred on the midpoint and turned in the board's x and z: a segment that runs equally far
    // along both is drawn at 45 degrees.
    BoardSpace::Place(line, {(from + to) / 2.0f, glm::degrees(std::atan2(to.z - from.z, to.x - from.x))});
    Tween::DelayedCall(line.AsTarget(), kDebugLineSeconds, [line] { line.Destroy(); });
}

// Reads the map as it stands rather than through Routes(), so asking does not build it; before it
// is built the answer is empty.
std::vector<Route> BoardView::LitRoutes() const {
    std::vector<Route> lit;
    for (const auto& [key, view] : m_RouteViews)
        if (view->IsHighlighted() && view->Object().IsActiveInHierarchy())
            if (const auto route = RouteNamed(view->Object().Name()))
                lit.push_back(*route);
    return lit;
}

std::vector<Route> BoardView::ShownRoutes() const {
    std::vector<Route> shown;
    for (const auto& [key, view] : m_RouteViews)
        if (view->Object().IsActiveInHierarchy())
            if (const auto route = RouteNamed(view->Object().Name()))
                shown.push_back(*route);
    return shown;
}

void BoardView::OnGroundClicked(const PointerEvent& event) {
    OnTapped(std::nullopt, event);
}

void BoardView::OnTapped(std::optional<Route> hit, const PointerEvent& event) {
    // With any route lit, only lit ones are taken straight away. A hit on an unlit track first
    // gives way to a lit one within reach.
    const std::vector<Route> lit = LitRoutes();
    if (hit && (lit.empty() || Contains(lit, *hit))) {
        OnRouteClicked(*hit, event);
        return;
    }
    // A twin or a miss: the lit track within reach, or with none lit, any track; a hit track stands for
    // itself after that, so that the turn can say why it cannot be taken.
    if (Route nearest; GetRouteUnderCursor(event.Position, lit.empty() ? ShownRoutes() : lit, nearest))
        OnRouteClicked(nearest, event);
    else if (hit)
        OnRouteClicked(*hit, event);
    else
        OnNothingClicked(event);
}

bool BoardView::GetCityUnderCursor(Vector2 screenPoint, std::string& cityId) const {
    const auto* city = ViewAt<CityNodeView>(screenPoint);
    cityId = city ? city->CityName() : "";
    return city != nullptr;
}

} // namespace Corvanta
