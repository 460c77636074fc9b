#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace Corvanta {

enum class PointerButton { Left, Right, Middle };

/// A mouse or a finger. Positions are screen pixels.
struct PointerEvent {
    Vector2 Position{}, PressPosition{}, Delta{}, Scroll{};
    PointerButton Button = PointerButton::Left;
    SceneObject Hit; ///< What lies under the pointer.
    SceneObject Dragged;
};

/// For components that take presses. An event goes to the nearest object, from the one hit upwards, that
/// has an enabled handler of its kind. A press that moves more than 10 pixels is a drag and no click.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent&) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

/// One test over the UI and the board. Containers that draw nothing are passed through.
namespace HitTest {

/// Topmost first.
std::vector<SceneObject> All(Vector2 screenPosition);
SceneObject Topmost(Vector2 screenPosition);
bool IsOverUI(Vector2 screenPosition);

} // namespace HitTest

enum class MoveDirection { Left, Up, Right, Down, None };

/// For components that a gamepad or the keys can select.
class ISelectionHandler {
public:
    virtual ~ISelectionHandler() = default;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnMove(MoveDirection) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
};

/// The one selected object, which gets the moves, submits and cancels of gamepad and keys.
namespace Selection {

SceneObject Current();
void Set(SceneObject object);

/// Whether the gamepad and the keys are sent to the selection at all.
void SetNavigationEnabled(bool isEnabled);

} // namespace Selection
} // namespace Corvanta
