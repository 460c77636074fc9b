#pragma once

#include "board/pins/MapPin.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// One pin in one city. The pins of a city fan out, each in its own slot.
class MapPinView : public Component {
public:
    std::string CityId;

    void Stick(const std::string& cityId, Vector3 cityPoint, MapPin pin);
    MapPin Pin() const { return m_Pin; }

    int PinPosition() const { return Object().PropertyAs<int>("slot"); }
    void SetPinPosition(int slot) { Object().SetProperty("slot", slot); }
    bool IsHighlighted() const { return Object().IsActive(); }
    /// What shows of its head and its flag, in screen pixels: nothing while the pin is hidden.
    std::vector<Rect> HeadRects() const;
    void SetActive(bool isActive) { Object().SetActive(isActive); }
    void SetHasFlag(bool hasFlag) { Object().SetProperty("flagged", hasFlag); }
    /// The fan of a city's pins opens around this, in degrees clockwise from straight up.
    void SetHeading(float degrees) { Object().SetProperty("heading", degrees); }
    /// How far the pin turns from its place in the fan, in degrees clockwise, to keep clear of names.
    float Aside() const { return Object().PropertyAs<float>("aside"); }
    void SetAside(float degrees) { Object().SetProperty("aside", degrees); }

    // To make room for a pile of souvenirs, it steps up the board and leans aside.
    void SetZOffset(float offset);
    void SetXRotation(float degrees) { Object().SetLocalRotation(-degrees); }

private:
    MapPin m_Pin;
    Vector3 m_CityPoint{};
};

} // namespace Corvanta
