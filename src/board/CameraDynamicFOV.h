#pragma once

#include "engine/board/Camera.h"
#include "engine/motion/Tween.h"

namespace Corvanta {

class PositionBoardCamera;

/// Widens the camera's view on a narrow screen, so that the board still fits across it.
class CameraDynamicFOV : public Component {
public:
    void Construct(Camera& camera, PositionBoardCamera& boardCamera);

    void SetFOV(bool isInstant);
    /// A banner across the top of the screen, as the host of a phones' game shows whose turn it is by,
    /// would hide the names of the board's topmost cities; the board comes in from it, and from the sides
    /// alike, since the view widens as a whole.
    void SetRoomForTopBanner(bool isRoomMade);
    /// The share of the screen's width that the board's left edge has to come in by. A controller's
    /// player panels stand further in, clear of a television's edge, and need more of it; so does a banner
    /// over the top.
    float GetLeftBorder() const;
    /// The field of view that fits the board to the screen. Upright, it is fitted to the screen's width.
    float FittingFOV() const;
    static float SmootherStep(float x) { return x * x * x * (x * (6 * x - 15) + 10); }

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void LerpFOV(float degrees);

    Camera* m_Camera = nullptr;
    PositionBoardCamera* m_PositionBoardCamera = nullptr;
    float m_leftBorderWide = -0.08f, m_leftBorderSquare = 0.12f, m_leftBorderController = 0.06f,
          m_leftBorderTopBanner = 0.08f, m_startFOV = 0;
    bool m_isRoomForTopBanner = false;
    glm::ivec2 m_currentResolution{};
    Tween m_Fitting;
};

} // namespace Corvanta
