/*
 * Keeps the selected object and sends it moves, submits and cancels from keys and gamepads. Key
 * events arrive first through SendToEditor, which gives them to a text editor in use; RunFrame
 * then reads the state of the frame and leaves out most keys if an editor had them. Move handles
 * the repeat of a held direction. Whether the focus is marked is kept apart from the selection,
 * and is passed to the interface as showsFocus.
 */
#include "engine/input/Navigator.h"

#include "core/time/Clock.h"
#include "engine/qt/AssetStore.h"
#include "engine/scene/Hooks.h"
#include "engine/widgets/Selectable.h"

namespace Corvanta {
namespace {

constexpr float kRepeatDelay = 0.45f, kRepeatInterval = 0.12f, kStickThreshold = 0.5f;

// The order decides ties: with Left and Right both held, Left wins.
constexpr struct {
    MoveDirection Direction;
    std::string_view Key;
    GamepadButton Button;
} kDirections[] = {{MoveDirection::Left, "Left", GamepadButton::DpadLeft},
                   {MoveDirection::Up, "Up", GamepadButton::DpadUp},
                   {MoveDirection::Right, "Right", GamepadButton::DpadRight},
                   {MoveDirection::Down, "Down", GamepadButton::DpadDown}};

MoveDirection HeldDirection(bool readsKeys) {
    for (const auto& [direction, key, button] : kDirections) {
        if (readsKeys && Input::IsKeyHeld(key))
            return direction;
        for (const Gamepad* gamepad : Input::Gamepads()) {
            const Vector2 stick = gamepad->Stick(GamepadStick::Left);
            const float along = glm::dot(stick, VectorOf(direction));
            // The stick counts only for the axis it leans along most: (0.8, 0.3) means Right and
            // nothing else. Its dead zone is already taken out, so 0.5 here is a raw tilt of 0.6.
            if (gamepad->IsHeld(button) ||
                (along > kStickThreshold && along >= std::max(std::abs(stick.x), std::abs(stick.y))))
                return direction;
        }
    }
    return MoveDirection::None;
}

bool WasPressed(GamepadButton button) {
    return std::ranges::any_of(Input::Gamepads(),
                               [&](const Gamepad* pad) { return pad->WasPressed(button); });
}

} // namespace

void Navigator::Select(SceneObject object) {
    if (object == m_Selected)
        return;
    if (const SceneObject previous = std::exchange(m_Selected, object))
        for (Component* component : previous.Components())
            if (auto* handler = dynamic_cast<ISelectionHandler*>(component))
                CallHook(*component, [&] { handler->OnDeselect(); });
    // A deselect handler may itself have selected something else; the object then no longer holds
    // the selection and is not told that it does.
    if (object == m_Selected)
        Notify(object, &ISelectionHandler::OnSelect);
}

void Navigator::SetShowsFocus(bool showsFocus) {
    if (std::exchange(m_ShowsFocus, showsFocus) != showsFocus)
        AssetStore::Current().Viewport.insert("showsFocus", showsFocus);
}

ITextEditor* Navigator::Editor() const {
    auto* editor = m_Selected ? m_Selected.GetComponent<ITextEditor>() : nullptr;
    return editor && editor->IsEditing() ? editor : nullptr;
}

bool Navigator::SendToEditor(const DeviceEvent::Key& key) {
    if (!Editor())
        return false;
    // Remembered until RunFrame, because the key may end the editing. Without it, the Return that
    // closes a text field would count as a submit in the same frame.
    m_WasTypedIn = true;
    Notify(m_Selected, &ITextEditor::OnKey, key);
    return true;
}

void Navigator::RunFrame() {
    // Cleared before the test of IsEnabled, so the mark does not outlive its frame while
    // navigation is off.
    const bool readsKeys = !std::exchange(m_WasTypedIn, false) && !Editor();
    if (!IsEnabled)
        return;
    // Tab is read even while a text is edited, so it can leave the field.
    if (Input::WasKeyPressed("Tab") || Input::WasKeyPressed("Backtab")) {
        SetShowsFocus(true);
        Selectable::SelectNext(Input::WasKeyPressed("Backtab"));
    }
    if (!m_Selected || !m_Selected.IsInteractable())
        return;

    // May change the selection, in which case a submit or a cancel in the same frame goes to the
    // new object.
    Move(HeldDirection(readsKeys));
    // A click leaves its control selected but unmarked, and a key must not press that again.
    const bool isKeySubmit =
        readsKeys && m_ShowsFocus &&
        std::ranges::any_of(std::array{"Return", "Enter", "Space"}, Input::WasKeyPressed);
    // Unlike a key, the gamepad submits even when the focus is not marked, and marks it from then
    // on.
    if (isKeySubmit || WasPressed(GamepadButton::South)) {
        SetShowsFocus(true);
        Notify(m_Selected, &ISelectionHandler::OnSubmit);
    } else if ((readsKeys && Input::WasKeyPressed("Escape")) || WasPressed(GamepadButton::East)) {
        Notify(m_Selected, &ISelectionHandler::OnCancel);
    }
}

void Navigator::Move(MoveDirection direction) {
    const bool isNew = std::exchange(m_HeldDirection, direction) != direction;
    // Unscaled time keeps the repeat at the same pace whatever the speed of the game.
    m_SecondsToRepeat -= Time::UnscaledDeltaTime();
    if (direction == MoveDirection::None || (!isNew && m_SecondsToRepeat > 0))
        return;
    // A direction held from 0 s acts at once, then at about 0.45 s, 0.57 s and 0.69 s. Changing
    // the direction, or letting go and pressing again, starts over with the long delay.
    m_SecondsToRepeat = isNew ? kRepeatDelay : kRepeatInterval;
    SetShowsFocus(true);
    Notify(m_Selected, &ISelectionHandler::OnMove, direction);
}

} // namespace Corvanta
