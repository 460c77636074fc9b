#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

class BoardView;
class PositionBoardCamera;

/// A component that scales several pieces at once.
class IScalable {
public:
    virtual ~IScalable() = default;
    virtual void SetScale(Vector2 scale) = 0;
};

/// Shrinks something on the board as the camera comes down, so that it does not fill the screen.
class ScaleWithZoom : public Component {
public:
    void Construct(PositionBoardCamera& camera, BoardView& board);

protected:
    void ReadFields(const Fields& fields) override;
    void OnEnabled() override { LateUpdate(); }
    void LateUpdate() override;

private:
    PositionBoardCamera* m_BoardCamera = nullptr;
    BoardView* m_BoardView = nullptr;

    bool m_FindIScalable = true;   ///< Scales through its object's `IScalable`, and not the object.
    bool m_UsePinsMaxScale = true; ///< Takes the board's scale in place of `m_ZoomedOutScale`.
    float m_ZoomedOutScale = 0.5f, m_zoomedScale = 0.75f;
    std::optional<float> m_lastZoom;
};

} // namespace Corvanta
