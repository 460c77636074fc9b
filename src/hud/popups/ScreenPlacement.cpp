#include "hud/popups/ScreenPlacement.h"

#include "engine/system/Screen.h"

#include <algorithm>

namespace Corvanta::ScreenPlacement {

namespace {

/// Between a bubble and what it points at, and between the screen's edge and anything placed.
constexpr float kGap = 12;
/// How far each later try stands off from the point, and how many there are.
constexpr float kStepOff = 40;
constexpr int kTries = 6;

float Area(const Rect& box) {
    const Vector2 size = glm::max(box.Size(), Vector2(0));
    return size.x * size.y;
}

float CoveredArea(const Rect& place, const std::vector<Rect>& avoid) {
    float covered = 0;
    for (const Rect& box : avoid)
        covered += Area({glm::max(place.Min, box.Min), glm::min(place.Max, box.Max)});
    return covered;
}

Rect At(Vector2 bottomLeft, Vector2 size) {
    return {bottomLeft, bottomLeft + size};
}

Rect Centred(Vector2 centre, Vector2 size) {
    return At(centre - size / 2.0f, size);
}

} // namespace

Rect Window() {
    return {{0, 0}, {float(Screen::Width()), float(Screen::Height())}};
}

std::vector<Rect> SquaresAround(const std::vector<Vector2>& points, float side) {
    std::vector<Rect> squares;
    squares.reserve(points.size());
    for (const Vector2 point : points)
        squares.push_back(Centred(point, Vector2(side)));
    return squares;
}

Rect Bounds(const std::vector<Rect>& boxes) {
    if (boxes.empty())
        return {};
    Rect bounds = boxes.front();
    for (const Rect& box : boxes)
        bounds = {glm::min(bounds.Min, box.Min), glm::max(bounds.Max, box.Max)};
    return bounds;
}

Rect Grown(const Rect& box, float margin) {
    return {box.Min - Vector2(margin), box.Max + Vector2(margin)};
}

Rect KeptInside(Rect box, const Rect& screen) {
    const Vector2 size = box.Size();
    const Vector2 low = screen.Min + Vector2(kGap), high = screen.Max - Vector2(kGap) - size;
    return At(glm::max(glm::min(box.Min, high), low), size);
}

Rect LeastCovering(const std::vector<Rect>& places, const std::vector<Rect>& avoid) {
    const Rect* best = nullptr;
    float leastCovered = 0;
    for (const Rect& place : places) {
        const float covered = CoveredArea(place, avoid);
        if (!best || covered < leastCovered) {
            best = &place;
            leastCovered = covered;
        }
        if (covered <= 0)
            break;
    }
    return best ? *best : Rect{};
}

Rect BesidePoint(Vector2 point, Vector2 size, const std::vector<Rect>& avoid, const Rect& screen) {
    std::vector<Rect> places;
    for (int i = 0; i < kTries; ++i) {
        const float off = kGap + kStepOff * float(i);
        places.push_back(At({point.x - size.x / 2, point.y + off}, size));
        places.push_back(At({point.x - size.x / 2, point.y - off - size.y}, size));
        places.push_back(At({point.x + off, point.y - size.y / 2}, size));
        places.push_back(At({point.x - off - size.x, point.y - size.y / 2}, size));
        // The corners, for a point where tracks leave in every direction, as at a city.
        places.push_back(At({point.x + off, point.y + off}, size));
        places.push_back(At({point.x - off - size.x, point.y + off}, size));
        places.push_back(At({point.x + off, point.y - off - size.y}, size));
        places.push_back(At({point.x - off - size.x, point.y - off - size.y}, size));
    }
    for (Rect& place : places)
        place = KeptInside(place, screen);
    return LeastCovering(places, avoid);
}

Rect AwayFrom(const Rect& item, Vector2 size, const Rect& screen) {
    const Vector2 centre = screen.Centre(), quarter = screen.Size() / 4.0f;
    const bool isWide = screen.Size().x >= screen.Size().y;
    const Vector2 toOtherHalf = isWide ? Vector2(quarter.x, 0) : Vector2(0, quarter.y);
    const bool isItemBeforeMiddle = isWide ? item.Centre().x < centre.x : item.Centre().y < centre.y;
    const Vector2 away = isItemBeforeMiddle ? toOtherHalf : -toOtherHalf;
    std::vector<Rect> places = {Centred(centre + away, size), Centred(centre - away, size),
                                Centred(centre, size)};
    for (Rect& place : places)
        place = KeptInside(place, screen);
    return LeastCovering(places, {item});
}

} // namespace Corvanta::ScreenPlacement
