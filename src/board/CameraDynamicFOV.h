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
    /// The share of the screen's width that the board's left edge has to come in by. A controller's
    /// player panels stand further in, clear of a television's edge, and need more of it.
    float GetLeftBorder() const;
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
          m_startFOV = 0;
    glm::ivec2 m_currentResolution{};
    Tween m_Fitting;
};

} // namespace Corvanta
