#pragma once

#include "board/ScaleWithZoom.h"
#include "board/pins/MapPinView.h"
#include "engine/scene/Assets.h"

#include <limits>

namespace Corvanta {

class ScaleText;

/// The pins that stand on the board. The pins of a city fan out away from its name, and each turns further
/// aside where a name lies in the way, at whatever zoom and on whatever screen.
class MapPinViewManager : public Component, public IScalable {
public:
    /// Further pins on one city share the slots of the first.
    static constexpr int kMAX_PIN_SLOTS = 13;

    void Construct(BoardView& board) { m_BoardView = &board; }

    /// It is hidden at first.
    void CreatePin(const std::string& cityId, MapPin pin, bool showFlag);
    /// The city's later pins close the gap.
    void RemovePin(const std::string& cityId, MapPin pin);
    void Reset();

    void SetPinsActive(MapPin pin, bool isActive);
    void SetAllPinsActive(bool isActive);
    void SetPinPosRot(const std::string& cityId, float zOffset, float xRotation);
    void SetScale(Vector2 scale) override;

    /// The city of every pin that shows.
    std::vector<std::string> GetNodesWithPins() const;
    std::vector<Weak<MapPinView>> ViewsOn(const std::string& cityId) const;

protected:
    void ReadFields(const Fields& fields) override;
    void LateUpdate() override;

private:
    void AssignSlots(const std::string& cityId);
    /// Turns each of the city's shown pins by the least that leaves every name in sight, or else covers
    /// least.
    void TurnClearOfNames(const std::vector<Weak<MapPinView>>& views, const std::vector<Rect>& names);

    BoardView* m_BoardView = nullptr;
    Template m_MapPinViewTemplate;
    std::vector<Weak<MapPinView>> m_MapPinViews;
    Vector2 m_CachedScale{1, 1};
    /// Where the names and the shown pins' heads were drawn when the pins last turned.
    std::vector<Rect> m_NamesSeen, m_PinsSeen;
    int64_t m_NamesLookedAt = std::numeric_limits<int64_t>::min() / 2;
};

} // namespace Corvanta
