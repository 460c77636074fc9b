#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace Corvanta {

class Selectable;

enum class ControllerAction { MainAction, UICancel, UIHorizontal, UISubmit };

/// The input service of every edition. What needs a gamepad is `CorvantaInputManager`'s, which is bound in
/// the controller edition alone: ask for it as an optional `CorvantaInputManager*`.
///
/// No edition polls for input, so the defaults do nothing and report none.
class ICorvantaInput {
public:
    enum class Category { Default, InGame };
    enum class IndicatorLayout { DualSense, DualShock4, Switch, SwitchJoyConSingle, XBoxOne, None };

    virtual ~ICorvantaInput() = default;

    virtual void SetDefaultActive() {}
    virtual void SetInGameActive() {}
    virtual Category GetCurrentMap() const { return Category::Default; }

    virtual bool GetButton(ControllerAction) const { return false; }
    virtual bool GetButtonDown(ControllerAction) const { return false; }
    virtual bool GetButtonUp(ControllerAction) const { return false; }
    virtual bool GetDownPress() const { return false; }
    virtual bool GetUpPress() const { return false; }
    virtual bool GetRightPress() const { return false; }
    virtual bool GetLeftPress() const { return false; }
    virtual Vector2 GetMoveValue() const { return {}; }

    virtual void AddEventDelegate(std::function<void()>, std::string_view /*actionName*/) {}
    virtual void RemoveEventDelegates() {}

    virtual void SetNavigationZone(SceneObject /*zone*/, Selectable* /*defaultSelectable*/) {}
    virtual void ForceRefocus() {}

    /// Takes effect with the next frame.
    virtual void SelectSceneObject(SceneObject) {}
};

/// The input service of the editions that are played by mouse or touch.
class CorvantaNativeKeyboardManager : public ICorvantaInput {};

} // namespace Corvanta
