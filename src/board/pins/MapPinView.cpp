#include "board/pins/MapPinView.h"

#include "board/BoardSpace.h"

namespace Corvanta {

CORVANTA_COMPONENT(MapPinView)

void MapPinView::Stick(const std::string& cityId, Vector3 cityPoint, MapPin pin) {
    CityId = cityId;
    m_CityPoint = cityPoint;
    m_Pin = pin;
    Object().SetProperty("shape", ToString(pin.mapPinType));
    Object().SetProperty("colour", ToString(pin.mapPinColour));
    SetZOffset(0);
}

std::vector<Rect> MapPinView::HeadRects() const {
    std::vector<Rect> rects;
    for (const SceneObject& part : Object().Find("Stem/Head").Children())
        if (part.IsActiveInHierarchy())
            rects.push_back(part.ScreenRect());
    return rects;
}

void MapPinView::SetZOffset(float offset) {
    Object().SetLocalPosition(BoardSpace::ToLayer(m_CityPoint + Vector3(0, 0, offset)));
}

} // namespace Corvanta
