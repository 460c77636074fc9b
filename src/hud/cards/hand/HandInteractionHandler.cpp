#include "hud/cards/hand/HandInteractionHandler.h"

#include "app/switches/PlatformChecker.h"
#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(HandInteractionHandler)

constexpr float kTurnDegreesPerSecond = 50;

static bool IsMultiTouch() {
    return Input::Touches().size() > 1;
}

static bool CanHover() {
    return !PlatformChecker::IsMobile() && !IsMultiTouch();
}

void HandInteractionHandler::ReadFields(const Fields& fields) {
    fields.Read("renderer", m_Renderer);
    fields.Read("brightnessRate", m_BrightnessRate);
    fields.Read("hoverPopAmount", m_HoverPopAmount);
    fields.Read("popRate", m_PopRate);
    fields.Read("popUpCurve", m_PopUpCurve);
    fields.Read("popDownCurve", m_PopDownCurve);
    fields.Read("hoverScale", m_HoverScale);
    fields.Read("hoverScaleRate", m_HoverScaleRate);
    fields.Read("smoothingFactorOnReturn", m_SmoothingFactorOnReturn);
    m_BindingsManager = Object().GetComponent<BindingManager>();
    m_Handler = Object().GetComponent<IHandPlayable>();
}

void HandInteractionHandler::OnCreated() {
    if (!m_Handler)
        throw std::logic_error("No input-handling component found on " + Object().Name());
    m_Panel = m_BindingsManager->GetObject("Panel");
    m_Button = m_BindingsManager->GetObject("CardButton");
    m_BindingsManager->SetButtonCallback("CardButton", WhileAlive(this, [this] { OnButtonClicked(); }));
}

void HandInteractionHandler::OnDestroyed() {
    // Only a drag of its own hid the cursor; another card may be dragged while this one goes.
    if (IsDragging)
        Input::SetCursorVisible(true);
}

void HandInteractionHandler::SetTargetLocator(TrainCardLocator* locator, bool jump) {
    TargetLocator = locator;
    if (locator && jump) {
        Object().SetWorldPosition(locator->GetWorldPosition());
        Object().SetWorldRotation(locator->GetWorldRotation());
        m_Velocity = {};
    }
}

void HandInteractionHandler::SetFollowLocator(bool follow) {
    IgnoreLocator = !follow;
    m_BindingsManager->ShowSceneObject("CardButton", follow);
}

void HandInteractionHandler::SetClickable(bool isClickable) {
    m_IsClickable = isClickable;
    m_BindingsManager->ShowSceneObject("CardButton", isClickable);
}

void HandInteractionHandler::SetHoverState(bool isHovered) {
    if (IsLowered)
        return;
    m_IsHovered = isHovered;
    m_PopMultiplier = 1;
    if (isHovered)
        SetHighlightedState(true);
}

void HandInteractionHandler::SetHighlightedState(bool isHighlighted) {
    m_Brightness = isHighlighted ? 1 : 0;
    m_BindingsManager->ShowSceneObject("DisabledCardButton", !isHighlighted);
}

void HandInteractionHandler::UpdateLowered(bool isLowered) {
    IsLowered = isLowered;
    m_PopMultiplier = -1;
    // A lowered card does not hear the pointer leave, and would stay down for good.
    m_IsHovered = false;
}

void HandInteractionHandler::Update() {
    if (!TargetLocator)
        return;
    UpdatePop();
    UpdatePressScale();
    UpdateBrightness();
    if (!IsDragging && !IgnoreLocator && !Tween::IsTweening(Object().AsTarget()))
        FollowLocator();
}

void HandInteractionHandler::UpdatePop() {
    const bool isOut = m_IsHovered || IsLowered || (m_IsSelected && !IsDragging);
    m_CurrentPopPercent = MoveTowards(m_CurrentPopPercent, isOut ? 1 : 0, m_PopRate * Time::DeltaTime());
    const float pop = (isOut ? m_PopUpCurve : m_PopDownCurve).Evaluate(m_CurrentPopPercent);
    m_Panel.SetLocalPosition({0, pop * m_HoverPopAmount * m_PopMultiplier});
}

void HandInteractionHandler::UpdatePressScale() {
    const bool isPressed = m_IsClickable && (m_IsPointerDown || m_Button.PropertyAs<bool>("pressed"));
    m_PressPercent = MoveTowards(m_PressPercent, isPressed ? 1 : 0, m_HoverScaleRate * Time::DeltaTime());
    m_Panel.SetLocalScale(Vector2(Lerp(1.0f, m_HoverScale, glm::smoothstep(0.0f, 1.0f, m_PressPercent))));
}

void HandInteractionHandler::UpdateBrightness() {
    if (!m_Renderer)
        return;
    const float shown = m_Renderer.PropertyAs<float>("brightness");
    if (shown != m_Brightness)
        m_Renderer.SetProperty("brightness",
                               MoveTowards(shown, m_Brightness, m_BrightnessRate * Time::DeltaTime()));
}

void HandInteractionHandler::FollowLocator() {
    // A card at rest is left untouched, or the screen would be redrawn for ever.
    constexpr float kCloseEnough = 0.05f;

    const SceneObject card = Object();
    const Vector2 position = card.WorldPosition(), target = TargetLocator->GetWorldPosition() + OffsetPos;
    if (distance(position, target) < kCloseEnough)
        m_Velocity = {};
    else if (m_SnapToPosition)
        card.SetWorldPosition(target);
    else
        card.SetWorldPosition(
            SmoothDamp(position, target, m_Velocity, m_SmoothingFactorOnReturn, Time::DeltaTime()));

    const float turn = DeltaAngle(card.WorldRotation(), TargetLocator->GetWorldRotation());
    if (std::abs(turn) > kCloseEnough)
        card.SetLocalRotation(card.LocalRotation() +
                              MoveTowards(0, turn, kTurnDegreesPerSecond * Time::DeltaTime()));
}

void HandInteractionHandler::OnPointerEnter(const PointerEvent&) {
    if (CanHover())
        m_Handler->HandlePointerEnter();
}

void HandInteractionHandler::OnPointerExit(const PointerEvent&) {
    if (CanHover())
        m_Handler->HandlePointerExit();
}

void HandInteractionHandler::OnPointerDown(const PointerEvent& event) {
    // A card that does not follow its place has its button hidden too, and answers no press by either way.
    if (!m_IsClickable || IgnoreLocator || IsMultiTouch())
        return;
    m_IsPointerDown = true;
    m_DragButton = event.Button;
    m_Handler->HandlePointerDown();
}

void HandInteractionHandler::OnPointerUp(const PointerEvent& event) {
    if (IsMultiTouch())
        return;
    if (event.Button == m_DragButton)
        m_IsPointerDown = false;
    m_Handler->HandlePointerUp();
}

void HandInteractionHandler::OnButtonClicked() {
    if (IsEnabled() && m_IsClickable && !IsMultiTouch())
        m_Handler->HandlePointerDown();
}

void HandInteractionHandler::OnBeginDrag(const PointerEvent& event) {
    if (!IsDragEnabled || IsMultiTouch() || event.Button != PointerButton::Left)
        return;
    IsDragging = true;
    Input::SetCursorVisible(false);
    m_Handler->HandleDragStart(event);
}

// A drag that was refused at its start (a second finger, another button, no permission) is not followed,
// nor does its end report a drop.
void HandInteractionHandler::OnDrag(const PointerEvent& event) {
    if (IsDragging && IsDragEnabled && !IsMultiTouch())
        m_Handler->HandleDragUpdate(event);
}

void HandInteractionHandler::OnEndDrag(const PointerEvent&) {
    if (IsDragging)
        ForceEndDrag();
}

void HandInteractionHandler::ForceEndDrag() {
    IsDragging = false;
    Input::SetCursorVisible(true);
    m_Handler->HandleDragEnd();
}

} // namespace Corvanta
