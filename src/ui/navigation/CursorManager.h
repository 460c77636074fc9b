#pragma once

#include "engine/motion/Animator.h"
#include "engine/widgets/Selectable.h"

namespace Corvanta {

class CorvantaInputManager;

/// Draws four corners around the selected control while the keys or a gamepad are in use, keeps it in view
/// in the list that holds it, and finds another control when the selection is lost. The kit's
/// `SelectionCursor`.
class CursorManager : public Component {
public:
    void Construct(CorvantaInputManager* input) { m_Input = input; }

    bool IsUsingController() const { return m_IsUsingController || m_IsUsingKeyboard; }

    /// While off it shows nothing and leaves the selection alone.
    void SetCursorEnabled(bool isEnabled);

    void SelectSceneObject(SceneObject object);
    void SetHighlightedElement(bool show);

    /// Keeps refocusing inside `zone`.
    void SetNavigationZone(SceneObject zone, Selectable* defaultControl);

    /// Selects the first usable control that nothing covers.
    void ForceRefocus();

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override { SetHighlightedElement(false); }
    void LateUpdate() override;

private:
    struct HighlightedElementEdgeGraphics {
        SceneObject TopLeft, TopRight, BottomLeft, BottomRight;
        std::array<SceneObject, 4> All() const { return {TopLeft, TopRight, BottomLeft, BottomRight}; }
    };

    static bool KeyboardInputDetected();
    static bool IsTop(SceneObject object);
    std::vector<Selectable*> AllSelectables() const;
    void SelectFromRefocus(SceneObject object);
    void CheckForSelectedElementChanged();
    /// Scrolls the list that holds the selection to the selection's place in it.
    static void UpdateScrollviewAnchoredPosition(SceneObject selection);
    /// False, with a warning, for a control that has no size to frame.
    bool PlaceCorners(SceneObject selection);

    CorvantaInputManager* m_Input = nullptr;
    SceneObject m_Panel, m_NavigationZone, m_CurrentSelectedSceneObject;
    HighlightedElementEdgeGraphics m_EdgeGraphics;
    Weak<Animator> m_Animator;
    bool m_HideCursor = false;
    bool m_Showing = false, m_IsUsingController = false, m_IsUsingKeyboard = false, m_IsDisabled = false;
};

} // namespace Corvanta
