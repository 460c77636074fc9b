/*
 * Moves the board camera by drag, flick, pinch, double tap, wheel, gamepad or a card carried to
 * the screen's edge, and holds it within bounds that change with its height. LateUpdate drives it:
 * it announces movement, looks for a double tap, lets the controls act and clamps the result.
 * Zooming has two steps: AimZoom sets a target height and a point to keep still, and HandleZoom
 * then moves the camera. Glides run as a tween that carries the target height along, and touching
 * the controls stops them. Configure has to supply heights and bounds before any of this makes
 * sense.
 */
#include "board/PositionBoardCamera.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

constexpr float kReadyDelay = 2, kCameraResetTime = 0.6f;
constexpr float kCameraMoveEventThreshold = 0.5f;
constexpr float kZoomScaleMouseWheel = 2;
constexpr float kSlowestGlide = 0.01f;

// As zoom levels: where a double tap leads, and below which it leads back.
constexpr float kDoubleTapZoomHeight = 0.05f, kDoubleTapResetHeight = 0.2f;

constexpr float kGamepadMinPanSpeed = 4, kGamepadMaxPanSpeed = 6.5f, kGamepadZoomSpeed = 40;
constexpr float kGamepadPushPanDeadzone = 0.45f;

Vector2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

Vector2 ScreenCentre() {
    return {Screen::Width() / 2, Screen::Height() / 2};
}

PositionBoardCamera::Bounds BoundsOf(const BoardArea& area) {
    return {BoardSpace::PointOf(area.Min), BoardSpace::PointOf(area.Max)};
}

float DegreesBetween(Vector3 a, Vector3 b) {
    // Works for vectors of any length other than zero, and stays exact for the small angles
    // between two fingers, where an arc cosine would lose precision.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

} // namespace

CORVANTA_COMPONENT(PositionBoardCamera)

void PositionBoardCamera::ReadFields(const Fields& fields) {
    fields.Read("zoomTouchScale", CameraZoomTouchScale);
    fields.Read("pushPanSpeedAtMinHeight", CameraPushPanSpeedAtMinHeight);
    fields.Read("pushPanSpeedAtMaxHeight", CameraPushPanSpeedAtMaxHeight);
}

void PositionBoardCamera::Construct(Camera& camera, CorvantaInputManager* inputManager) {
    m_Camera = &camera;
    // Without a controller no callbacks are registered, and the stick and wheel values stay as
    // they were initialised.
    if (!ScriptingDefineChecker::IsVlwUseController() || !inputManager)
        return;
    CameraPushPanDeadzone = kGamepadPushPanDeadzone;
    inputManager->EnableActionMap(QVTInputActionMap::Ingame_Core);
    // The callbacks only store the latest value. LateUpdate applies it, so a stick that is held
    // still keeps panning.
    inputManager->RegisterActionCallback(QVTInputAction::Core_PanCamera, this,
                                         [this](const InputContext& input) { m_PanStick = input.Value; });
    inputManager->RegisterActionCallback(QVTInputAction::Core_ScrollWheel, this,
                                         [this](const InputContext& input) { m_ScrollWheel = input.Value; });
}

void PositionBoardCamera::Configure(const BoardCameraSettings& settings) {
    m_CameraZoomMinHeight = settings.MinHeight;
    m_CameraZoomMaxHeight = settings.MaxHeight;
    m_BoundsAtMinHeight = BoundsOf(settings.BoundsAtMinHeight);
    m_BoundsAtMaxHeight = BoundsOf(settings.BoundsAtMaxHeight);
    m_InitialCameraPosition = {settings.Start.X, settings.StartHeight, settings.Start.Z};
    m_Camera->SetFieldOfView(settings.FieldOfView);
    ForceCameraPosition(m_InitialCameraPosition);
}

void PositionBoardCamera::Start() {
    m_Initialised = true;
    RaiseOnReadyLater();
}

void PositionBoardCamera::AddOnReady(const Tracked* target, Action action) {
    OnReady.Add(target, std::move(action));
    // A late subscriber gets its call after the same delay, but the whole event is raised again,
    // so handlers have to bear being called more than once.
    if (m_Initialised)
        RaiseOnReadyLater();
}

void PositionBoardCamera::RaiseOnReadyLater() {
    Tween::DelayedCall(this, kReadyDelay, [this] { OnReady(); });
}

void PositionBoardCamera::ForceCameraPosition(Vector3 position) {
    m_Camera->SetPosition(position);
    // Without this HandleZoom would take the camera back to the height it was last aiming for.
    m_ZoomTargetCameraHeight = position.y;
}

void PositionBoardCamera::LateUpdate() {
    // Measured from the last announced place, so slow movement adds up: at 0.2 a frame the third
    // frame reaches 0.6 and raises the event.
    if (glm::distance(Position(), m_LastCameraPosition) > kCameraMoveEventThreshold) {
        OnCameraMoved();
        m_LastCameraPosition = Position();
    }
    // Asked in each frame, even while the player has no control, so that the record of the last
    // tap keeps up.
    const bool isDoubleTap = DetectDoubleTap();
    if (IsUnderPlayerControl())
        UpdateCameraControls(isDoubleTap);
    else
        m_IsSinglePointDragPanning = false;
    // Comes after the controls, so that they can move freely and any overshoot is taken back
    // within the same frame.
    UpdateCameraBounds();
    // Stored last, because the handlers above compare the current count with the previous frame's
    // to notice where a drag or pinch begins.
    m_LastTouchCount = Count(Input::Touches());
}

bool PositionBoardCamera::DetectDoubleTap() {
    // A second finger makes this a pinch; forgetting the last tap keeps the pinch from counting as
    // half of a double tap.
    if (Input::Touches().size() >= 2) {
        m_LastTap.reset();
        return false;
    }
    const Tap tap{Time::Now(), Input::PointerPosition()};
    if (!Input::WasReleased(PointerButton::Left) || IsPointerOverUIElement(tap.Position))
        return false;

    // The distance allowed is a share of the screen's width, so it does not depend on resolution:
    // a share of 0.05 would be 50 pixels on a screen 1000 wide.
    const bool isDouble =
        m_LastTap && tap.Time - m_LastTap->Time < CameraDoubleTapThreshold &&
        glm::distance(tap.Position, m_LastTap->Position) < CameraDoubleTapDistance * ScreenSize().x;
    // A double tap uses up both taps, so a quick third one starts a new pair instead of making
    // another double.
    m_LastTap = isDouble ? std::nullopt : std::optional(tap);
    return isDouble;
}

void PositionBoardCamera::UpdateCameraControls(bool isDoubleTap) {
    if (ScriptingDefineChecker::IsVlwUseController()) {
        // An idle gamepad must not stop the glide that frames the end of the game.
        if (m_PanStick != Vector2() || m_ScrollWheel.y != 0 || m_DragTarget)
            CancelAnyCameraMove();
        HandleGamePadNavigateControls();
    } else {
        HandlePointerControls(isDoubleTap);
    }
    // During a glide the tween owns the height, and a zoom step would fight it.
    if (!m_CurrentTween.IsActive() && !Approximately(Position().y, m_ZoomTargetCameraHeight))
        HandleZoom();
}

void PositionBoardCamera::HandlePointerControls(bool isDoubleTap) {
    if (Input::Touches().size() == 2) {
        m_IsSinglePointDragPanning = false;
        CancelAnyCameraMove();
        HandleTwoTouchControls();
    } else if (Input::Touches().size() == 1 || Input::IsHeld(PointerButton::Left)) {
        CancelAnyCameraMove();
        HandleSingleTouchControls();
    } else {
        m_IsSinglePointDragPanning = false;
        HandleAfterTouch();
    }

    // Has to follow the branches above: a lifting finger may still be listed as a touch, and the
    // cancelling there would kill the glide started here.
    if (isDoubleTap)
        HandleDoubleTap();
    HandlePushPan(false);
    if (Input::ScrollDelta().y != 0 && Rect{{}, ScreenSize()}.Contains(Input::PointerPosition()))
        HandleMouseWheel();
}

void PositionBoardCamera::HandleSingleTouchControls() {
    const auto& touches = Input::Touches();
    const bool isOneFinger = touches.size() == 1;
    const Vector2 pointer = isOneFinger ? touches.front().Position : Input::PointerPosition();
    // A drag also begins when one of two fingers lifts. Taking a new anchor then keeps the board
    // from jumping to the remaining finger.
    if ((isOneFinger && m_LastTouchCount != 1) || Input::WasPressed(PointerButton::Left)) {
        // Decided once, at the start: a drag that began on the interface does not pan even after
        // it slides onto the board.
        m_IsSinglePointDragPanning = !IsPointerOverUIElement(pointer);
        m_DragPanOriginMouseWorldLocation = GetWorldLocationAtScreenPosition(pointer);
        m_CameraAfterTouch = {};
    }
    // A finger is reported once more as it lifts, and that frame would take the speed out of a flick.
    const bool isLifting = isOneFinger && touches.front().Phase == Touch::PhaseType::Ended;
    if (m_IsSinglePointDragPanning && !isLifting) {
        // Puts the grabbed point back under the pointer: grabbed at x 10 with the pointer now over
        // 12, the camera moves by -2. The same step is kept as the speed of a flick.
        m_CameraAfterTouch = m_DragPanOriginMouseWorldLocation - GetWorldLocationAtScreenPosition(pointer);
        MoveBy(m_CameraAfterTouch);
    }
}

void PositionBoardCamera::HandleTwoTouchControls() {
    const Touch &first = Input::Touches()[0], &second = Input::Touches()[1];
    const auto spread = [this](Vector2 a, Vector2 b) {
        return DegreesBetween(GetWorldLocationAtScreenPosition(a) - Position(),
                              GetWorldLocationAtScreenPosition(b) - Position());
    };
    // The previous spread is rebuilt from each finger's delta. Going from 10 to 12 degrees gives
    // 2, which AimZoom gets negated, so spreading the fingers lowers the camera.
    const float widening = spread(first.Position, second.Position) -
                           spread(first.Position - first.Delta, second.Position - second.Delta);

    const Vector2 middle = (first.Position + second.Position) / 2.0f;
    // The first frame of a pinch only sets the anchor, since the one left by a drag belongs to a
    // different screen point.
    if (m_LastTouchCount == 2)
        MoveBy(m_DragPanOriginMouseWorldLocation - GetWorldLocationAtScreenPosition(middle));
    else
        m_DragPanOriginMouseWorldLocation = GetWorldLocationAtScreenPosition(middle);
    AimZoom(-widening * CameraZoomTouchScale * ScreenSize().y / ScreenSize().x, middle);
    m_CameraAfterTouch = {};
}

void PositionBoardCamera::HandleAfterTouch() {
    // Multiplying by zero below the threshold ends the glide outright instead of letting it creep
    // on: a step of 0.008 becomes none.
    m_CameraAfterTouch *= glm::length(m_CameraAfterTouch) > kSlowestGlide ? CameraAfterTouchDamp : 0;
    MoveBy(m_CameraAfterTouch);
}

void PositionBoardCamera::HandleDoubleTap() {
    // Any remaining flick would otherwise go on pushing the camera while it glides.
    m_CameraAfterTouch = {};
    if (NormalizedZoomLevel() < kDoubleTapResetHeight)
        ResetCameraPosition();
    else
        DoubleTapZoomToPosition(Input::PointerPosition());
}

void PositionBoardCamera::DoubleTapZoomToPosition(Vector2 screenPoint) {
    // With heights from 10 to 50 this is 12. A camera already that low is left alone, so this path
    // does not zoom out.
    const float height = Lerp(m_CameraZoomMinHeight, m_CameraZoomMaxHeight, kDoubleTapZoomHeight);
    if (height < Position().y)
        GlideTo(m_Camera->ScreenToBoard(screenPoint, height));
}

void PositionBoardCamera::HandleMouseWheel() {
    // While a card is dragged the interface does not block the wheel, and the zoom aims at the
    // card's target instead of the pointer.
    if (!m_DragTarget && IsPointerOverUIElement(Input::PointerPosition()))
        return;
    const float heightChange = -Input::ScrollDelta().y * kZoomScaleMouseWheel;
    AimZoom(heightChange, m_DragTarget.value_or(Input::PointerPosition()));
    // Zoomed towards the pointer and out again, or pushed along by a card, the board would stay off its
    // opening view with cities under the panels; all the way out, the wheel leads back to it.
    const bool isOpeningAllTheWayOut = m_InitialCameraPosition.y >= m_CameraZoomMaxHeight;
    // Limited to boards whose opening view is at the greatest height; on others this jump would
    // undo the zooming out.
    if (heightChange > 0 && isOpeningAllTheWayOut && m_ZoomTargetCameraHeight >= m_CameraZoomMaxHeight) {
        CancelAnyCameraMove();
        ForceCameraPosition(m_InitialCameraPosition);
    }
}

void PositionBoardCamera::HandlePushPan(bool isInstant) {
    // All the way out the whole board is in view: there is nothing beyond the edge to bring in.
    if (!m_DragTarget || NormalizedZoomLevel() >= 1)
        return;
    // The card hangs below the point that it aims at, so whichever of the two is nearer the edge counts.
    Vector2 point = *m_DragTarget;
    // On a screen 1000 high, a pointer at 900 and a target at 800 give 900; in the lower half, 100
    // and 200 give 100.
    if (const float mouse = Input::PointerPosition().y; !ScriptingDefineChecker::IsVlwUseController())
        point.y = mouse > ScreenSize().y / 2 ? std::max(mouse, point.y) : std::min(mouse, point.y);

    // A square with rounded corners: 0 at the centre, and 1 in the middle of each edge.
    const Vector2 powers = glm::pow(glm::abs(2.0f * point / ScreenSize() - 1.0f), Vector2(CameraPushPanPow));
    // Corners lie beyond 1: with a power of 4 a corner gives the fourth root of 2, about 1.19.
    const float edge = std::pow(powers.x + powers.y, 1 / CameraPushPanPow);
    if (edge <= CameraPushPanDeadzone)
        return;
    // A card held over a panel by the edge is held there to look at or to put back, not to bring the board
    // along. Asked last, as it searches the whole interface.
    if (!ScriptingDefineChecker::IsVlwUseController() && IsPointerOverUIElement(Input::PointerPosition()))
        return;

    const Vector3 outwards =
        GetWorldLocationAtScreenPosition(point) - GetWorldLocationAtScreenPosition(ScreenCentre());
    // A single step in proportion to how far the point is past the dead zone: an edge of 0.9 with
    // a dead zone of 0.45 moves half the way outwards.
    if (isInstant)
        return MoveBy(outwards * (edge - CameraPushPanDeadzone) / edge);
    const float response = UnitCurve(InverseLerp(CameraPushPanDeadzone, 1, edge), CameraPushPanCurve);
    const float speed =
        Lerp(CameraPushPanSpeedAtMinHeight, CameraPushPanSpeedAtMaxHeight, NormalizedZoomLevel());
    // Only the direction comes from `outwards`; the speed depends on the nearness of the edge and
    // on the zoom.
    MoveBy(glm::normalize(outwards) * response * speed);
}

void PositionBoardCamera::HandleGamePadNavigateControls() {
    if (EnableZooming && m_ScrollWheel.y != 0)
        AimZoom(m_ScrollWheel.y * kGamepadZoomSpeed * Time::DeltaTime(), ScreenCentre());
    // A carried card takes over from the stick, so that the board follows only at the screen's
    // edge. This comes before the panning switch, which therefore does not stop it.
    if (m_DragTarget && !m_EnablePanningForSelectionView)
        return HandlePushPan(false);
    if (!EnablePanning)
        return;
    // Taken at the height being aimed for, so the pan speed already suits a zoom that has yet to
    // be carried out.
    const float speed =
        LerpUnclamped(kGamepadMinPanSpeed, kGamepadMaxPanSpeed, ZoomLevelAt(m_ZoomTargetCameraHeight));
    const Vector2 step = SquareToDisc(m_PanStick) * speed * Time::DeltaTime();
    MoveBy({step.x, 0, step.y});
}

void PositionBoardCamera::AimZoom(float heightChange, Vector2 screenPoint) {
    // Changes add to the target rather than to the current height, so several in one frame add up,
    // while the point aimed at is that of the last call.
    m_ZoomTargetCameraHeight =
        std::clamp(m_ZoomTargetCameraHeight + heightChange, m_CameraZoomMinHeight, m_CameraZoomMaxHeight);
    m_ZoomTargetLocation = GetWorldLocationAtScreenPosition(screenPoint);
}

/// Along the line to the target, which therefore keeps its place on the screen.
void PositionBoardCamera::HandleZoom() {
    // From height 20 at x 10, aiming at x 0 and height 15, the ratio is 0.75 and the camera goes
    // to x 7.5. Unclamped, because zooming out needs ratios above 1.
    Vector3 position =
        LerpUnclamped(m_ZoomTargetLocation, Position(), m_ZoomTargetCameraHeight / Position().y);
    // Set exactly, since rounding could leave the height slightly off and the zoom would not count
    // as finished.
    position.y = m_ZoomTargetCameraHeight;
    m_Camera->SetPosition(position);
}

void PositionBoardCamera::UpdateCameraBounds() {
    // If the lower x limit is -10 at level 0 and -4 at level 1, it is -7 at level 0.5. The height
    // passes through untouched, as AimZoom limits it.
    const Vector3 min = Lerp(m_BoundsAtMinHeight.first, m_BoundsAtMaxHeight.first, NormalizedZoomLevel());
    const Vector3 max = Lerp(m_BoundsAtMinHeight.second, m_BoundsAtMaxHeight.second, NormalizedZoomLevel());
    const Vector3 position = Position();
    m_Camera->SetPosition(
        {glm::clamp(position.x, min.x, max.x), position.y, glm::clamp(position.z, min.z, max.z)});
}

void PositionBoardCamera::GlideTo(Vector3 position) {
    // A running glide is not replaced: a new request is dropped until that one ends or is
    // cancelled.
    if (m_CurrentTween.IsActive())
        return;
    m_CameraAfterTouch = {};
    m_CurrentTween = Tween::To(
                         this, [this] { return Position(); },
                         [this](Vector3 now) { ForceCameraPosition(now); }, position, kCameraResetTime)
                         .SetEase(Ease::InOutCubic);
}

void PositionBoardCamera::CancelAnyCameraMove() {
    m_CurrentTween.Kill();
}

bool PositionBoardCamera::IsPointerOverUIElement(Vector2 screenPoint) {
    return HitTest::IsOverUI(screenPoint);
}

float PositionBoardCamera::UnitCurve(float x, float curve) {
    // Runs from 0 to 1 for a positive curve. A curve of 1 is a straight line, 0.5 lifts the middle
    // to 0.67 and 2 lowers it to 0.33. Zero is handled apart because at x 0 it would divide zero
    // by zero.
    return curve == 0 ? 0 : x / (curve - x * curve + x);
}

Vector2 PositionBoardCamera::SquareToDisc(Vector2 stick) {
    // Values beyond 1 could otherwise make the roots below negative inside.
    const Vector2 c = glm::clamp(stick, -1.0f, 1.0f);
    // A full diagonal (1, 1) becomes about (0.71, 0.71), of length 1, so diagonal panning is no
    // faster than straight; (1, 0) stays as it is.
    return {c.x * std::sqrt(1 - c.y * c.y / 2), c.y * std::sqrt(1 - c.x * c.x / 2)};
}

Vector3 PositionBoardCamera::MoveSelectionPoint(Vector3 point, Vector2 stick, float speed) const {
    point.x += stick.x * speed * Time::DeltaTime();
    point.z += stick.y * speed * Time::DeltaTime();
    // The limits are those of the lowest camera, whatever the present height. Bounds of -10 to 10
    // in x allow -11 to 11, and -5 to 5 in z become -3 to 8.
    const auto [low, high] = m_BoundsAtMinHeight;
    point.x = std::clamp(point.x, low.x - 1, high.x + 1);
    point.z = std::clamp(point.z, low.z + 2, high.z + 3);
    return point;
}

} // namespace Corvanta
