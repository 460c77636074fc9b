#pragma once

#include "board/BoardSpace.h"
#include "engine/motion/Tween.h"

namespace Corvanta {

class CorvantaInputManager;
struct InputContext;

/// Moves the camera over the board: by drag, flick, pinch, wheel, double tap and gamepad, and by holding a
/// card near the screen's edge. Each frame it does so after all updates, and then keeps it within bounds.
class PositionBoardCamera : public Component {
public:
    using Bounds = std::pair<Vector3, Vector3>;

    bool EnablePanning = true, EnableZooming = true; ///< For the gamepad.

    /// Raised some time after the camera was placed, and again after each later `AddOnReady`.
    Event<> OnReady;
    /// Raised whenever it has travelled some way.
    Event<> OnCameraMoved;

    // Tuning.
    float CameraDoubleTapThreshold = 0.3f;
    float CameraDoubleTapDistance = 0.01f; ///< In screen widths.
    float CameraAfterTouchDamp = 0.9f;     ///< The momentum that is kept from frame to frame.
    float CameraZoomTouchScale = 2.2f;
    float CameraPushPanPow = 5, CameraPushPanDeadzone = 0.8f, CameraPushPanCurve = 2;
    float CameraPushPanSpeedAtMinHeight = 0.08f, CameraPushPanSpeedAtMaxHeight = 0.3f;

    void Construct(Camera& camera, CorvantaInputManager* inputManager);
    void Configure(const BoardCameraSettings& settings);
    void AddOnReady(const Tracked* target, Action action);
    void RemoveOnReady(const Tracked* target) { OnReady.RemoveAll(target); }

    // The player has control only while all three allow it.
    void SetInteractionEnabled(bool isEnabled) { m_InteractionEnabled = isEnabled; }
    void SetBlockingUi(bool isBlocking) { m_BlockingUiEnabled = isBlocking; }
    void SetAwaitingCameraCalculation(bool isAwaiting) { m_AwaitingCameraCalculation = isAwaiting; }
    bool IsInteractionEnabled() const { return m_InteractionEnabled; }
    bool IsUnderPlayerControl() const {
        return m_InteractionEnabled && !m_BlockingUiEnabled && !m_AwaitingCameraCalculation;
    }

    void EnableCameraPanning(bool isEnabled) { EnablePanning = isEnabled; }
    /// Lets the stick pan although there is a drag target.
    void EnablePanningForSelectionView(bool isEnabled) { m_EnablePanningForSelectionView = isEnabled; }

    // The screen point of what the player drags over the board.
    void UpdateDragTarget(Vector2 screenPoint) { m_DragTarget = screenPoint; }
    void RemoveDragTarget() { m_DragTarget.reset(); }

    // Moves. The first two glide, and do nothing while another glide runs.
    void ResetCameraPosition() { GlideTo(m_InitialCameraPosition); }
    void DoubleTapZoomToPosition(Vector2 screenPoint);
    void ZoomOut() { m_ZoomTargetCameraHeight = m_CameraZoomMaxHeight; }
    void ForceCameraPosition(Vector3 position);
    void HandlePushPan(bool isInstant);

    Vector3 Position() const { return m_Camera->Position(); }
    /// 0 at the lowest height and 1 at the highest.
    float NormalizedZoomLevel() const { return ZoomLevelAt(Position().y); }
    Vector3 GetWorldLocationAtScreenPosition(Vector2 screenPoint) const {
        return m_Camera->ScreenToBoard(screenPoint);
    }
    Bounds BoundsAtMinHeight() const { return m_BoundsAtMinHeight; }
    /// A gamepad's selection point led by the stick for this frame, at `speed` board units a second, and
    /// kept where the camera can bring it into view.
    Vector3 MoveSelectionPoint(Vector3 point, Vector2 stick, float speed) const;
    Bounds BoundsAtMaxHeight() const { return m_BoundsAtMaxHeight; }

    static bool IsPointerOverUIElement(Vector2 screenPoint);
    static float UnitCurve(float x, float curve);
    static Vector2 SquareToDisc(Vector2 stick);

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

private:
    struct Tap {
        float Time = 0;
        Vector2 Position{};
    };

    bool DetectDoubleTap();
    void UpdateCameraControls(bool isDoubleTap);
    void HandlePointerControls(bool isDoubleTap);
    void HandleSingleTouchControls();
    void HandleTwoTouchControls();
    void HandleAfterTouch();
    void HandleDoubleTap();
    void HandleMouseWheel();
    void HandleGamePadNavigateControls();
    void HandleZoom();
    void UpdateCameraBounds();

    void RaiseOnReadyLater();
    void GlideTo(Vector3 position);
    void CancelAnyCameraMove();
    void MoveBy(Vector3 offset) { m_Camera->SetPosition(Position() + offset); }
    void AimZoom(float heightChange, Vector2 screenPoint);
    float ZoomLevelAt(float height) const {
        return (height - m_CameraZoomMinHeight) / (m_CameraZoomMaxHeight - m_CameraZoomMinHeight);
    }

    Camera* m_Camera = nullptr;
    float m_CameraZoomMinHeight = 5, m_CameraZoomMaxHeight = 22;
    Bounds m_BoundsAtMinHeight, m_BoundsAtMaxHeight;
    Vector3 m_InitialCameraPosition{}, m_LastCameraPosition{};

    bool m_InteractionEnabled = true, m_BlockingUiEnabled = false, m_AwaitingCameraCalculation = false;
    bool m_EnablePanningForSelectionView = false, m_Initialised = false;

    Tween m_CurrentTween;
    float m_ZoomTargetCameraHeight = 0;
    Vector3 m_ZoomTargetLocation{};
    Vector3 m_DragPanOriginMouseWorldLocation{}; ///< The point of the board that the hand holds.
    Vector3 m_CameraAfterTouch{};
    bool m_IsSinglePointDragPanning = false;
    int m_LastTouchCount = 0;
    std::optional<Tap> m_LastTap;
    std::optional<Vector2> m_DragTarget;
    Vector2 m_PanStick{}, m_ScrollWheel{};
};

} // namespace Corvanta
