/*
 * Fits the camera's field of view to the screen, again after each change of resolution or of the
 * banner's room, and when the board camera reports ready. FittingFOV scales the view recorded in
 * Start, and SetFOV applies the result at once or through a short tween that replaces a running
 * one. Construct has to come before Start, which reads the camera.
 */
#include "board/CameraDynamicFOV.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "board/PositionBoardCamera.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"
#include "ui/screen/AspectRatioManager.h"

namespace Corvanta {
namespace {

constexpr float kSquare = 4.0f / 3, kUsual = 16.0f / 9, kWide = 21.0f / 9;
constexpr float kFittingTime = 0.5f;

glm::ivec2 Resolution() {
    return {Screen::Width(), Screen::Height()};
}

} // namespace

CORVANTA_COMPONENT(CameraDynamicFOV)

void CameraDynamicFOV::ReadFields(const Fields& fields) {
    fields.Read("leftBorderWide", m_leftBorderWide);
    fields.Read("leftBorderSquare", m_leftBorderSquare);
    fields.Read("leftBorderController", m_leftBorderController);
    fields.Read("leftBorderTopBanner", m_leftBorderTopBanner);
}

void CameraDynamicFOV::Construct(Camera& camera, PositionBoardCamera& boardCamera) {
    m_Camera = &camera;
    m_PositionBoardCamera = &boardCamera;
    boardCamera.AddOnReady(this, [this] { SetFOV(false); });
}

void CameraDynamicFOV::Start() {
    // Each fit starts from this value, not from the camera's current one, or repeated fits would
    // compound.
    m_startFOV = m_Camera->FieldOfView();
    SetFOV(true);
    // SetFOV has just cleared this flag. Setting it afterwards keeps the board camera waiting
    // until the next fit.
    m_PositionBoardCamera->SetAwaitingCameraCalculation(true);
}

void CameraDynamicFOV::Update() {
    if (Resolution() != m_currentResolution)
        SetFOV(false);
}

void CameraDynamicFOV::SetFOV(bool isInstant) {
    // Recorded first, or Update would see a difference in each frame and keep restarting the
    // tween.
    m_currentResolution = Resolution();
    m_Fitting.Kill();
    const float degrees = FittingFOV();
    if (isInstant)
        m_Camera->SetFieldOfView(degrees);
    else
        LerpFOV(degrees);
    m_PositionBoardCamera->SetAwaitingCameraCalculation(false);
}

void CameraDynamicFOV::SetRoomForTopBanner(bool isRoomMade) {
    // A change made before Start is only stored, and the first fit there takes it in.
    if (std::exchange(m_isRoomForTopBanner, isRoomMade) != isRoomMade && m_startFOV > 0)
        SetFOV(false);
}

void CameraDynamicFOV::LerpFOV(float degrees) {
    const auto fit = [this, from = m_Camera->FieldOfView(), degrees](float t) {
        m_Camera->SetFieldOfView(Lerp(from, degrees, SmootherStep(t)));
    };
    m_Fitting = Tween(this, kFittingTime, fit).SetEase(Ease::Linear);
}

float CameraDynamicFOV::FittingFOV() const {
    const float aspect = AspectRatioManager::GetAspectRatio();
    // The border is taken off both sides: a start of 50 degrees and a border of 0.1 give 50 / 0.8
    // = 62.5.
    if (aspect >= 1)
        return m_startFOV / (1 - 2 * GetLeftBorder());
    // Upright, the board spans the screen's width as it spans a wide screen's, and the panels take the
    // room above and below it.
    const float halfView = std::tan(glm::radians(m_startFOV) / 2) * kUsual / aspect;
    // A 60 degree start on an 8:9 screen doubles tan 30 to about 1.155, which gives about 98
    // degrees.
    return glm::degrees(2 * std::atan(halfView));
}

float CameraDynamicFOV::GetLeftBorder() const {
    const float aspect = AspectRatioManager::GetAspectRatio();
    // Nothing is added at 16:9. At 14:9, halfway to 4:3, a square border of 0.12 counts as 0.06.
    const float border = aspect < kUsual
                             ? Lerp(m_leftBorderSquare, 0.0f, InverseLerp(kSquare, kUsual, aspect))
                             : Lerp(0.0f, m_leftBorderWide, InverseLerp(kUsual, kWide, aspect));
    return border + (ScriptingDefineChecker::IsVlwUseController() ? m_leftBorderController : 0) +
           (m_isRoomForTopBanner ? m_leftBorderTopBanner : 0);
}

} // namespace Corvanta
