/*
 * Keeps the object last hit, the chain of hovered objects and one gesture per held button, and
 * turns raw pointer input into handler calls. Press and Release work from the stored hit, so a
 * caller has to move the pointer to a place before pressing there. A press fixes its pressed and
 * draggable objects, and later moves and the release go to these, wherever the pointer is by then.
 * Scroll tests its own position and leaves the stored state alone.
 */
#include "engine/input/PointerRouter.h"

#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/scene/Hooks.h"

namespace Corvanta {
namespace {

constexpr float kDragThreshold = 10;

/// Things also move under a pointer that rests, but a hit test in every frame would be wasteful.
constexpr int kFramesBetweenHoverChecks = 10;

template <typename Handler>
bool Handles(Component* component) {
    const auto* handler = dynamic_cast<Handler*>(component);
    // Asked again on each search, so an answer that changes between press and release also decides
    // whether there is a click.
    if constexpr (std::is_same_v<Handler, IPointerHandler>)
        if (handler && !handler->WantsPointer())
            return false;
    return handler && component->IsActiveAndEnabled();
}

template <typename Handler>
SceneObject NearestWith(SceneObject hit) {
    // Only the hit itself is asked whether it is interactable; its parents are not.
    if (hit && hit.IsInteractable())
        for (SceneObject object = hit; object; object = object.Parent())
            if (std::ranges::any_of(object.Components(), Handles<Handler>))
                return object;
    return {};
}

/// For the events that end something: a handler hears them even if it was hidden in the meantime.
template <typename Handler>
void NotifyOfEnd(SceneObject object, void (Handler::*method)(const PointerEvent&),
                 const PointerEvent& event) {
    if (object)
        for (Component* component : object.Components())
            if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsEnabled())
                CallHook(*component, [&] { (handler->*method)(event); });
}

} // namespace

PointerEvent PointerRouter::EventFor(PointerButton button) const {
    PointerEvent event{.Position = m_Position, .PressPosition = m_Position, .Button = button, .Hit = m_Hit};
    if (const auto gesture = m_Gestures.find(button); gesture != m_Gestures.end()) {
        event.PressPosition = gesture->second.Start;
        event.Dragged = gesture->second.IsDrag ? gesture->second.Draggable : SceneObject();
    }
    return event;
}

void PointerRouter::Move(Vector2 position) {
    const Vector2 delta = position - std::exchange(m_Position, position);
    m_IsPresent = true;
    Hover(HitTest::Topmost(position));
    if (delta != Vector2())
        for (const auto& [button, gesture] : m_Gestures)
            Drag(button, delta);
}

void PointerRouter::Drag(PointerButton button, Vector2 delta) {
    Gesture& gesture = m_Gestures.at(button);
    // Measured from the press and not from the last move: steps of 4 pixels begin the drag at the
    // third, 12 pixels away, and that event carries a delta of 4.
    const bool begins = !gesture.IsDrag && glm::distance(gesture.Start, m_Position) > kDragThreshold;
    gesture.IsDrag |= begins;

    PointerEvent event = EventFor(button);
    event.Delta = delta;
    // When the drag belongs to another object than the press, the pressed one gets its up event
    // now and is forgotten, so that Release doesn't send it a second one.
    if (begins && gesture.Draggable && gesture.Draggable != gesture.Pressed)
        NotifyOfEnd(std::exchange(gesture.Pressed, {}), &IPointerHandler::OnPointerUp, event);
    if (begins)
        Notify(gesture.Draggable, &IDragHandler::OnBeginDrag, event);
    if (gesture.IsDrag)
        Notify(gesture.Draggable, &IDragHandler::OnDrag, event);
}

void PointerRouter::Press(PointerButton button) {
    const Gesture gesture{m_Position, NearestWith<IPointerHandler>(m_Hit), NearestWith<IDragHandler>(m_Hit)};
    m_Gestures[button] = gesture;
    // Comes before the down event, so that a handler may select its own object there without
    // losing the selection again.
    if (NearestWith<ISelectionHandler>(m_Hit) != Selection::Current())
        Selection::Set({});
    Notify(gesture.Pressed, &IPointerHandler::OnPointerDown, EventFor(button));
}

void PointerRouter::Release(PointerButton button) {
    // Taken before the gesture is erased, since EventFor reads the press position and the dragged
    // object from it.
    const PointerEvent event = EventFor(button);
    const Gesture gesture = m_Gestures[button];
    m_Gestures.erase(button);

    NotifyOfEnd(gesture.Pressed, &IPointerHandler::OnPointerUp, event);
    // Leave empties the hit, so a finger's tap on an object clicks only if Release comes before
    // Leave.
    if (!gesture.IsDrag && gesture.MayClick && NearestWith<IPointerHandler>(m_Hit) == gesture.Pressed)
        Notify(gesture.Pressed, &IPointerHandler::OnPointerClick, event);
    if (event.Dragged) {
        // What is dragged usually lies under the pointer itself.
        const auto hits = HitTest::All(m_Position);
        if (const auto* hit =
                FindIf(hits, [&](const SceneObject& hit) { return !hit.IsInside(event.Dragged); }))
            Notify(NearestWith<IDropHandler>(*hit), &IDropHandler::OnDrop, event);
        NotifyOfEnd(event.Dragged, &IDragHandler::OnEndDrag, event);
    }
}

void PointerRouter::Scroll(Vector2 position, Vector2 steps) {
    PointerEvent event{.Position = position, .Scroll = steps, .Hit = HitTest::Topmost(position)};
    Notify(NearestWith<IScrollHandler>(event.Hit), &IScrollHandler::OnScroll, event);
}

void PointerRouter::Leave() {
    m_IsPresent = false;
    Hover({});
}

void PointerRouter::CancelClick() {
    // Holds for the buttons down now; the next Press stores a fresh gesture that may click.
    for (auto& [button, gesture] : m_Gestures)
        gesture.MayClick = false;
}

void PointerRouter::RunFrame() {
    if (m_IsPresent && Time::FrameCount() % kFramesBetweenHoverChecks == 0)
        Hover(HitTest::Topmost(m_Position));
}

void PointerRouter::Hover(SceneObject hit) {
    m_Hit = hit;
    std::vector<SceneObject> hovered;
    if (hit && hit.IsInteractable())
        for (SceneObject object = hit; object; object = object.Parent())
            hovered.push_back(object);

    const PointerEvent event = EventFor(PointerButton::Left);
    // Stored before any handler runs, so a call back into Hover compares with the new chain. Going
    // from one child of a panel to another exits the first and enters the second, while the panel,
    // being in both chains, hears nothing.
    const auto before = std::exchange(m_Hovered, hovered);
    for (const SceneObject& object : before)
        if (!Contains(hovered, object))
            NotifyOfEnd(object, &IPointerHandler::OnPointerExit, event);
    for (const SceneObject& object : hovered)
        if (!Contains(before, object))
            Notify(object, &IPointerHandler::OnPointerEnter, event);
}

} // namespace Corvanta
