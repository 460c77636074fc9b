#pragma once

#include "engine/input/DeviceEvent.h"

namespace Corvanta {

/// A selected component that takes the keys for itself while it is being typed in.
class ITextEditor {
public:
    virtual ~ITextEditor() = default;

    virtual bool IsEditing() const = 0;
    virtual void OnKey(const DeviceEvent::Key& key) = 0;
};

/// Holds the selection, and sends it the moves, submits and cancels of gamepads and keys.
class Navigator {
public:
    SceneObject Selected() const { return m_Selected; }
    void Select(SceneObject object);

    /// Controls mark the selection only while the pointer is not what was used last.
    void SetShowsFocus(bool showsFocus);

    /// Tells whether something is being typed in.
    bool SendToEditor(const DeviceEvent::Key& key);
    void RunFrame();

    bool IsEnabled = true;

private:
    ITextEditor* Editor() const;
    void Move(MoveDirection direction);

    SceneObject m_Selected;
    bool m_ShowsFocus = true;
    bool m_WasTypedIn = false; ///< In this frame.
    MoveDirection m_HeldDirection = MoveDirection::None;
    float m_SecondsToRepeat = 0;
};

} // namespace Corvanta
