#pragma once

#include "board/ScaleWithZoom.h"
#include "board/pins/MapPinView.h"
#include "engine/scene/Assets.h"

namespace Corvanta {

/// The pins that stand on the board.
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

private:
    void AssignSlots(const std::string& cityId);

    BoardView* m_BoardView = nullptr;
    Template m_MapPinViewTemplate;
    std::vector<Weak<MapPinView>> m_MapPinViews;
    Vector2 m_CachedScale{1, 1};
};

} // namespace Corvanta
