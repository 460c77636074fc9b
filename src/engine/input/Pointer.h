#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>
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

    /// While false, the object counts as having no such handler.
    virtual bool WantsPointer() const { return true; }
    /// Whether a hit test at that place finds the object: by default wherever it wants the pointer at all.
    virtual bool WantsPointerAt(Vector2 /*screenPosition*/) const { return WantsPointer(); }

    /// These two go to every object from the one hit upwards.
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

/// One test over the UI and the board. In the UI it hits pictures, filled rectangles and objects that have
/// a handler; texts and bare containers are passed through. On the board it hits colliders and objects that
/// have a handler, and nothing behind the board is hit.
namespace HitTest {

/// Topmost first.
std::vector<SceneObject> All(Vector2 screenPosition);
SceneObject Topmost(Vector2 screenPosition);
bool IsOverUI(Vector2 screenPosition);

/// Whether the topmost hit there is `object` or lies inside it.
bool Reaches(Vector2 screenPosition, SceneObject object);

/// The scene's order of hits, taken once, for many tests of a scene that stands still between them (the
/// automation's look probes each target at many points). It answers as `Topmost` would have when it was
/// taken; the scene must not change while it lives.
class Frozen {
public:
    Frozen();
    ~Frozen();
    Frozen(const Frozen&) = delete;
    Frozen& operator=(const Frozen&) = delete;

    SceneObject Topmost(Vector2 screenPosition) const;

private:
    struct Steps;
    std::unique_ptr<Steps> m_Steps;
};

/// Whether a text shows anywhere in `area`, apart from those inside `except`. Texts take no presses, so the
/// searches above never find them.
bool ShowsText(const Rect& area, SceneObject except);

} // namespace HitTest

enum class MoveDirection { Left, Up, Right, Down, None };

inline Vector2 VectorOf(MoveDirection direction) {
    constexpr Vector2 kVectors[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {0, 0}};
    return kVectors[int(direction)];
}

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
bool IsNavigationEnabled();

} // namespace Selection
} // namespace Corvanta
