#include "board/pins/MapPinViewManager.h"

#include "board/BoardView.h"
#include "core/data/Lists.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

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

std::vector<std::string> MapPinViewManager::GetNodesWithPins() const {
    const auto shown = Filter(m_MapPinViews, [](const auto& view) { return view->IsHighlighted(); });
    return Transform(shown, [](const auto& view) { return view->CityId; });
}

std::vector<Weak<MapPinView>> MapPinViewManager::ViewsOn(const std::string& cityId) const {
    return Filter(m_MapPinViews, [&](const auto& view) { return view->CityId == cityId; });
}

} // namespace Corvanta
