#include "ui/navigation/CursorManager.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/ScrollList.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

bool HasLiveSelection() {
    return Selection::Current() && Selection::Current().IsActiveInHierarchy();
}

} // namespace

CORVANTA_COMPONENT(CursorManager)

void CursorManager::ReadFields(const Fields& fields) {
    fields.Require("panel", m_Panel);
    fields.Require("topLeft", m_EdgeGraphics.TopLeft);
    fields.Require("topRight", m_EdgeGraphics.TopRight);
    fields.Require("bottomLeft", m_EdgeGraphics.BottomLeft);
    fields.Require("bottomRight", m_EdgeGraphics.BottomRight);
    fields.Read("navigationZone", m_NavigationZone);
    fields.Read("hideCursor", m_HideCursor);
    fields.Read("animator", m_Animator);
}

bool CursorManager::KeyboardInputDetected() {
    return std::ranges::any_of(std::array{"Down", "Up", "Left", "Right", "Return", "Tab", "Escape"},
                               Input::WasKeyPressed);
}

void CursorManager::LateUpdate() {
    if (m_IsDisabled)
        return;
    m_IsUsingController = m_Input && m_Input->GetCurrentControlScheme() == QVTControlScheme::Gamepad;

    if (KeyboardInputDetected() || (m_Input && m_Input->WasGamepadUsed())) {
        m_IsUsingKeyboard = KeyboardInputDetected();
        m_Showing = true;
    } else if (Input::WasPressed(PointerButton::Left) || Input::WasAnyKeyPressed()) {
        m_IsUsingKeyboard = false;
        SetHighlightedElement(false);
    }
    if (m_Showing)
        CheckForSelectedElementChanged();
}

void CursorManager::CheckForSelectedElementChanged() {
    // Placed again each frame, the frame follows a control that moves or grows without keeping its last
    // place. A selection that has been hidden counts as lost, or the keys would have nothing to move.
    if (HasLiveSelection())
        SetHighlightedElement(true);
    else
        ForceRefocus();
}

void CursorManager::SetHighlightedElement(bool show) {
    m_Showing = show;
    if (show && !IsUsingController())
        return;
    // A scroll list brings its selected row into view itself, so the frame leaves the scrolling to it.
    const SceneObject selection = Selection::Current();
    const bool marksControl = show && !m_HideCursor && selection && selection.GetComponent<Selectable>();
    m_Panel.SetActive(marksControl);
    if (marksControl)
        PlaceCorners(selection);
}

void CursorManager::PlaceCorners(SceneObject selection) {
    if (std::exchange(m_CurrentSelectedSceneObject, selection) != selection && m_Animator)
        m_Animator->SetTrigger("TriggerMoved");

    // The frame stays upright around a control that is turned.
    const Vector2 pivot = selection.WorldPosition(), scale = selection.WorldScale();
    const Vector2 low = pivot + selection.LocalRect().Min * scale,
                  high = pivot + selection.LocalRect().Max * scale;
    m_EdgeGraphics.BottomLeft.SetWorldPosition(low);
    m_EdgeGraphics.TopLeft.SetWorldPosition({low.x, high.y});
    m_EdgeGraphics.TopRight.SetWorldPosition(high);
    m_EdgeGraphics.BottomRight.SetWorldPosition({high.x, low.y});
}

std::vector<Selectable*> CursorManager::AllSelectables() const {
    return (m_NavigationZone ? m_NavigationZone : Scenes::DefaultParent())
        .GetComponentsInChildren<Selectable>();
}

bool CursorManager::IsTop(SceneObject object) {
    return HitTest::Reaches(object.ScreenRect().Centre(), object);
}

void CursorManager::ForceRefocus() {
    for (const Selectable* control : AllSelectables())
        if (control->IsInteractable() && control->Links.Mode != Navigation::ModeType::None &&
            IsTop(control->Object()))
            return SelectFromRefocus(control->Object());
    SetHighlightedElement(false);
    Selection::Set({});
}

void CursorManager::SelectFromRefocus(SceneObject object) {
    Selection::Set(object);
    SetHighlightedElement(true);
}

void CursorManager::SelectSceneObject(SceneObject object) {
    Selection::Set(object);
    SetHighlightedElement(!m_IsDisabled && IsUsingController());
}

void CursorManager::SetCursorEnabled(bool isEnabled) {
    m_IsDisabled = !isEnabled;
    SetHighlightedElement(isEnabled && Selection::Current());
}

void CursorManager::SetNavigationZone(SceneObject zone, Selectable* defaultControl) {
    m_NavigationZone = zone;
    if (defaultControl)
        SelectFromRefocus(defaultControl->Object());
    else
        ForceRefocus();
}

} // namespace Corvanta
