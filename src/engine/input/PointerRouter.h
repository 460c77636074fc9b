#pragma once

#include "engine/input/Pointer.h"

#include <map>

namespace Corvanta {

/// Turns the pointer's moves and presses into the events of the objects under it.
class PointerRouter {
public:
    void Move(Vector2 position);
    void Press(PointerButton button);
    void Release(PointerButton button);
    void Scroll(Vector2 position, Vector2 steps);

    /// The pointer has left the window, or the finger was lifted.
    void Leave();

    /// The presses under way will be no clicks.
    void CancelClick();

    void RunFrame();

private:
    struct Gesture {
        Vector2 Start{};
        SceneObject Pressed, Draggable;
        bool IsDrag = false, MayClick = true;
    };

    PointerEvent EventFor(PointerButton button) const;
    void Drag(PointerButton button, Vector2 delta);
    void Hover(SceneObject hit);

    Vector2 m_Position{};
    bool m_IsPresent = false;
    SceneObject m_Hit;
    std::vector<SceneObject> m_Hovered;
    std::map<PointerButton, Gesture> m_Gestures;
};

} // namespace Corvanta
