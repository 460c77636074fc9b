#include "ui/navigation/CursorManager.h"

#include "core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollList.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

/// Where an object is in its scene, for a line of the log.
std::string PathOf(SceneObject object) {
    std::string path = object.Name();
    for (SceneObject parent = object.Parent(); parent; parent = parent.Parent())
        path = parent.Name() + "/" + path;
    return path;
}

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
    const SceneObject selection = Selection::Current();
    if (show && selection && selection.GetComponent<Selectable>()) {
        UpdateScrollviewAnchoredPosition(selection);
        for (const SceneObject& corner : m_EdgeGraphics.All())
            corner.SetActive(!m_HideCursor);
        // A control with nothing to frame is framed by nothing, not by the corners left where the last was.
        if (!m_HideCursor && !PlaceCorners(selection))
            show = false;
    }
    m_Panel.SetActive(show);
}

void CursorManager::UpdateScrollviewAnchoredPosition(SceneObject selection) {
    auto* list = selection.GetComponentInParent<ScrollList>();
    if (!list || !selection.GetComponent<Button>() || !selection.IsInside(list->Content()) ||
        list->Content() == selection)
        return;
    // The list's place follows the selection's place in the content: the first row scrolls the list to its
    // top, the last to its bottom, and those between in proportion.
    const SceneObject content = list->Content();
    const Rect bounds = content.ScreenRect();
    const float half = selection.ScreenRect().Size().y / 2;
    const float low = bounds.Min.y + half, high = bounds.Max.y - half, y = selection.ScreenRect().Centre().y;
    const float position = low == high ? 0 : std::clamp((y - low) / (high - low), 0.0f, 1.0f);
    list->SetNormalisedPosition({list->NormalisedPosition().x, position});
}

bool CursorManager::PlaceCorners(SceneObject selection) {
    const Rect rect = selection.LocalRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0) {
        Log::Warning(fmt::format("Input: selected {0} but has no targetGraphic", selection.Name()));
        Log::Warning(PathOf(selection));
        return false;
    }
    if (std::exchange(m_CurrentSelectedSceneObject, selection) != selection && m_Animator)
        m_Animator->SetTrigger("TriggerMoved");

    // The frame stays upright around a control that is turned.
    const Vector2 pivot = selection.WorldPosition(), scale = selection.WorldScale();
    const Vector2 low = pivot + rect.Min * scale, high = pivot + rect.Max * scale;
    m_EdgeGraphics.BottomLeft.SetWorldPosition(low);
    m_EdgeGraphics.TopLeft.SetWorldPosition({low.x, high.y});
    m_EdgeGraphics.TopRight.SetWorldPosition(high);
    m_EdgeGraphics.BottomRight.SetWorldPosition({high.x, low.y});
    return true;
}

std::vector<Selectable*> CursorManager::AllSelectables() const {
    return (m_NavigationZone ? m_NavigationZone : Scenes::DefaultParent())
        .GetComponentsInChildren<Selectable>();
}

bool CursorManager::IsTop(SceneObject object) {
    return HitTest::Reaches(object.ScreenPosition(), object);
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
