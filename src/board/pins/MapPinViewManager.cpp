#include "board/pins/MapPinViewManager.h"

#include "board/BoardView.h"
#include "board/ScaleText.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/scene/Fields.h"

#include <limits>

namespace Corvanta {
namespace {

/// The turns a fan may take from its heading, in degrees, nearest first: by steps of 15 both ways, so far
/// as to point back over its own city's name only when nothing else is clear.
constexpr float kTurnStep = 5;
constexpr int kTurnSteps = 36;
/// How many frames the names may go unlooked at while the pins keep still.
constexpr int64_t kNamesLookEvery = 30;

int Covered(const std::vector<Rect>& parts, const std::vector<Rect>& things) {
    int covered = 0;
    for (const Rect& part : parts)
        for (const Rect& thing : things)
            covered += part.Overlaps(thing) ? 1 : 0;
    return covered;
}

} // namespace

CORVANTA_COMPONENT(MapPinViewManager)

void MapPinViewManager::ReadFields(const Fields& fields) {
    fields.Require("mapPinViewTemplate", m_MapPinViewTemplate);
}

void MapPinViewManager::CreatePin(const std::string& cityId, MapPin pin, bool showFlag) {
    const CityNodeView& city = m_BoardView->GetCityData(cityId);
    const Vector3 point = city.CityLocator();
    MapPinView& view =
        *m_MapPinViewTemplate.Instantiate(m_BoardView->PinsParent()).GetComponent<MapPinView>();
    view.Stick(cityId, point, pin);
    view.SetHasFlag(showFlag);
    // Upright, a pin and its flag stood on the first letters of a name above its city.
    view.SetHeading(city.AwayFromName());
    view.SetActive(false);
    view.Object().SetLocalScale(m_CachedScale);
    m_MapPinViews.emplace_back(&view);
    AssignSlots(cityId);
}

void MapPinViewManager::RemovePin(const std::string& cityId, MapPin pin) {
    for (const auto& view : ViewsOn(cityId))
        if (view->Pin() == pin) {
            RemoveFirst(m_MapPinViews, view);
            view->Object().Destroy();
        }
    AssignSlots(cityId);
}

void MapPinViewManager::AssignSlots(const std::string& cityId) {
    for (int slot = 0; const auto& view : ViewsOn(cityId))
        view->SetPinPosition(slot++ % kMAX_PIN_SLOTS);
}

void MapPinViewManager::Reset() {
    for (const auto& view : std::exchange(m_MapPinViews, {}))
        view->Object().Destroy();
}

void MapPinViewManager::SetPinsActive(MapPin pin, bool isActive) {
    for (const auto& view : m_MapPinViews)
        if (view->Pin() == pin)
            view->SetActive(isActive);
}

void MapPinViewManager::SetAllPinsActive(bool isActive) {
    for (const auto& view : m_MapPinViews)
        view->SetActive(isActive);
}

void MapPinViewManager::SetPinPosRot(const std::string& cityId, float zOffset, float xRotation) {
    for (const auto& view : ViewsOn(cityId)) {
        view->SetZOffset(zOffset);
        view->SetXRotation(xRotation);
    }
}

void MapPinViewManager::SetScale(Vector2 scale) {
    m_CachedScale = scale;
    for (const auto& view : m_MapPinViews)
        view->Object().SetLocalScale(scale);
}

// Names and pins grow and shrink with the zoom, each in its own step of the frame: whenever either has moved
// the pins turn again, and while nothing changes they keep still.
void MapPinViewManager::LateUpdate() {
    const auto shownHeads = [this] {
        std::vector<Rect> heads;
        for (const auto& view : m_MapPinViews)
            if (view)
                std::ranges::copy(view->HeadRects(), std::back_inserter(heads));
        return heads;
    };
    std::vector<Rect> heads = shownHeads();
    if (heads.empty()) {
        m_PinsSeen.clear();
        return;
    }
    const auto same = [](const Rect& a, const Rect& b) { return a.Min == b.Min && a.Max == b.Max; };
    // The names move on the screen with the board, which moves the pins' heads too. While the heads keep
    // still the names are looked at again only now and then: finding them walks the whole board, which cost
    // a waiting table more than all else that it does in a frame.
    const bool isStill = std::ranges::equal(heads, m_PinsSeen, same);
    if (isStill && Time::FrameCount() - m_NamesLookedAt < kNamesLookEvery)
        return;
    m_NamesLookedAt = Time::FrameCount();
    std::vector<Rect> names;
    for (const ScaleText* name : m_BoardView->Object().GetComponentsInChildren<ScaleText>())
        names.push_back(name->ScreenRect());
    if (isStill && std::ranges::equal(names, m_NamesSeen, same))
        return;
    std::vector<std::string> cities;
    for (const auto& view : m_MapPinViews)
        if (view && view->IsHighlighted() && !Contains(cities, view->CityId))
            cities.push_back(view->CityId);
    for (const std::string& city : cities)
        TurnClearOfNames(ViewsOn(city), names);
    m_PinsSeen = shownHeads();
    m_NamesSeen = std::move(names);
}

// Slot by slot, as a city's pins are listed, so that the pins that most hands hold keep their places first:
// each pin turns by the least that leaves every name and the heads of the city's earlier pins in sight.
void MapPinViewManager::TurnClearOfNames(const std::vector<Weak<MapPinView>>& views,
                                         const std::vector<Rect>& names) {
    std::vector<Rect> taken = names;
    for (const auto& view : views) {
        if (!view->IsHighlighted()) {
            view->SetAside(0);
            continue;
        }
        float best = 0;
        int least = std::numeric_limits<int>::max();
        for (int step = 0; step <= 2 * kTurnSteps && least > 0; ++step) {
            // 0, then a step clockwise, a step anticlockwise, two steps clockwise, and so on.
            const float aside = kTurnStep * float((step + 1) / 2) * (step % 2 == 1 ? 1.0f : -1.0f);
            view->SetAside(aside);
            if (const int covered = Covered(view->HeadRects(), taken); covered < least) {
                least = covered;
                best = aside;
            }
        }
        view->SetAside(best);
        std::ranges::copy(view->HeadRects(), std::back_inserter(taken));
    }
}

std::vector<std::string> MapPinViewManager::GetNodesWithPins() const {
    const auto shown = Filter(m_MapPinViews, [](const auto& view) { return view->IsHighlighted(); });
    return Transform(shown, [](const auto& view) { return view->CityId; });
}

std::vector<Weak<MapPinView>> MapPinViewManager::ViewsOn(const std::string& cityId) const {
    return Filter(m_MapPinViews, [&](const auto& view) { return view->CityId == cityId; });
}

} // namespace Corvanta
