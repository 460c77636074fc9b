/*
 * Turns queued device reports into the input state of one frame and into calls on the pointer
 * router, the navigator and the notices. Post may be called at any time and only queues; RunFrame
 * clears the marks of the last frame, adds what the gamepads report, then applies events in order
 * until one has to wait. That event and all behind it stay queued for the next frame, so their
 * order is kept. The router runs after the events and the navigator last, on the finished state.
 */
#include "engine/input/InputSystem.h"

#include "core/Log.h"
#include "core/data/Lists.h"

namespace Corvanta {

using namespace DeviceEvent;

// A headless engine never opens the gamepads, and polling them then yields nothing.
InputSystem::InputSystem(const EngineOptions& options) : Devices(!options.IsHeadless) {}

void InputSystem::Post(Any event) {
    // A mouse reports far more often than frames run, and only its latest position counts.
    const auto isMouseMove = [](const Any& candidate) {
        const auto* mouse = std::get_if<Mouse>(&candidate);
        return mouse && mouse->Kind == Stroke::Move;
    };
    // Only neighbours are merged, so a press keeps the position it was made at: move, move, press,
    // move is queued as move, press, move.
    if (!m_Queue.empty() && isMouseMove(event) && isMouseMove(m_Queue.back()))
        m_Queue.pop_back();
    m_Queue.push_back(std::move(event));
}

void InputSystem::RunFrame() {
    BeginFrame();
    for (Any& event : Devices.Poll())
        Post(std::move(event));
    while (!m_Queue.empty() && !MustWait(m_Queue.front())) {
        // Taken off the queue before it is applied: a handler that throws does not get the same
        // event again, and applying an event may itself post new ones.
        const Any event = std::move(m_Queue.front());
        m_Queue.pop_front();
        Log::Catching([&] { std::visit([this](const auto& specific) { Apply(specific); }, event); });
    }
    m_Router.RunFrame();
    // Handlers can still claim a key with UseKeyPress here, before the navigator reads it.
    Log::Catching([&] { Events.OnDevicesRead(); });
    Navigation.RunFrame();
}

void InputSystem::BeginFrame() {
    m_HasPointerChanged = false;
    ScrollDelta = {};
    TypedText.clear();
    PointerButtons.BeginFrame();
    Keys.BeginFrame();
    for (const auto& gamepad : Gamepads)
        gamepad->m_Buttons.BeginFrame();
    // A lifted finger stays listed for the one frame in which its phase is Ended.
    std::erase_if(Touches, [](const Touch& touch) { return touch.Phase == Touch::PhaseType::Ended; });
    for (Touch& touch : Touches)
        touch = {touch.Id, touch.Position, {}, Touch::PhaseType::Stationary};
}

bool InputSystem::MustWait(const Any& event) const {
    if (const auto* key = std::get_if<Key>(&event))
        return Keys.HasChanged(key->Name);
    // A button of a gamepad that is not known has no state to protect, so it does not wait.
    if (const auto* button = std::get_if<PadButton>(&event))
        return FindGamepad(button->Id) && FindGamepad(button->Id)->m_Buttons.HasChanged(button->Button);
    // Once a button or a finger went down or up, even a move waits, so PointerPosition stays where
    // that happened for the whole frame.
    return m_HasPointerChanged && !std::holds_alternative<PadConnection>(event) &&
           !std::holds_alternative<PadStick>(event);
}

Gamepad* InputSystem::FindGamepad(int id) const {
    const auto* found = FindIf(Gamepads, [&](const auto& gamepad) { return gamepad->Id() == id; });
    return found ? found->get() : nullptr;
}

void InputSystem::MovePointer(Stroke stroke, Vector2 position, PointerButton button) {
    PointerPosition = position;
    // The router learns the position first, so that a press or a release acts on what is there
    // now.
    m_Router.Move(position);
    if (stroke == Stroke::Move || !PointerButtons.Set(button, stroke == Stroke::Down))
        return;
    m_HasPointerChanged = true;
    if (stroke == Stroke::Down) {
        Navigation.SetShowsFocus(false);
        m_Router.Press(button);
    } else {
        m_Router.Release(button);
    }
}

void InputSystem::Apply(const Mouse& mouse) {
    MovePointer(mouse.Kind, mouse.Position, mouse.Button);
}

void InputSystem::Apply(const Finger& finger) {
    Touch* touch = FindIf(Touches, [&](const Touch& known) { return known.Id == finger.Id; });
    // Drops a Down for a finger already listed, and a Move or an Up for one that is not.
    if ((finger.Kind == Stroke::Down) == (touch != nullptr))
        return;
    if (!touch) {
        if (Touches.empty())
            m_FirstFinger = finger.Id;
        Touches.push_back({finger.Id, finger.Position});
    } else {
        // Adds up over the frame: moves from x 10 to 14 and then to 19 leave a delta of 9.
        touch->Delta += finger.Position - std::exchange(touch->Position, finger.Position);
        touch->Phase = finger.Kind == Stroke::Up ? Touch::PhaseType::Ended : Touch::PhaseType::Moved;
    }
    // Plain assignment loses nothing, as MustWait lets no finger through while the flag is set.
    m_HasPointerChanged = finger.Kind != Stroke::Move;

    if (m_FirstFinger == finger.Id) {
        MovePointer(finger.Kind, finger.Position, PointerButton::Left);
        if (finger.Kind == Stroke::Up) {
            m_FirstFinger.reset();
            m_Router.Leave();
        }
    } else if (!m_FirstFinger && finger.Id == Touches.front().Id) {
        PointerPosition = finger.Position;
    } else if (finger.Kind == Stroke::Down) {
        m_Router.CancelClick();
    }
}

void InputSystem::Apply(const Wheel& wheel) {
    PointerPosition = wheel.Position;
    ScrollDelta += wheel.Steps;
    m_Router.Scroll(wheel.Position, wheel.Steps);
}

void InputSystem::Apply(const Key& key) {
    if (key.IsDown)
        TypedText += key.Text;
    // The Escape that ends typing must not also leave the screen.
    if (key.IsDown && Navigation.SendToEditor(key) && key.Name == "Escape")
        return;
    // Repeats still reach the typed text and the editor above, but are not new presses. Keys
    // without a name cannot be asked for, so they are not tracked.
    if (!key.IsRepeat && !key.Name.empty() && Keys.Set(key.Name, key.IsDown))
        Events.OnKey(key.Name, key.IsDown);
}

void InputSystem::Apply(const PadConnection& connection) {
    Gamepad* known = FindGamepad(connection.Id);
    if (connection.IsConnected && !known) {
        Events.OnGamepadConnected(
            *Gamepads.emplace_back(std::make_unique<Gamepad>(connection.Id, connection.Name)));
    } else if (!connection.IsConnected && known) {
        const auto entry = std::ranges::find(Gamepads, known, &std::unique_ptr<Gamepad>::get);
        // Taken out of the list before the notice, so handlers no longer find the gamepad there,
        // yet it lives until they have returned.
        const auto unplugged = std::move(*entry);
        Gamepads.erase(entry);
        Events.OnGamepadDisconnected(*unplugged);
    }
}

void InputSystem::Apply(const PadButton& button) {
    if (Gamepad* gamepad = FindGamepad(button.Id);
        gamepad && gamepad->m_Buttons.Set(button.Button, button.IsDown))
        Events.OnGamepadButton(*gamepad, button.Button, button.IsDown);
}

void InputSystem::Apply(const PadStick& stick) {
    if (Gamepad* gamepad = FindGamepad(stick.Id))
        gamepad->m_Sticks[int(stick.Stick)] = stick.Position;
}

void InputSystem::Apply(MouseLeft) {
    m_Router.Leave();
}

void InputSystem::Apply(FocusLost) {
    // The releases below are only queued. They go through the same path as real ones, spread over
    // several frames where MustWait demands it.
    m_Router.CancelClick();
    for (const PointerButton button : PointerButtons.Held())
        Post(Mouse{Stroke::Up, PointerPosition, button});
    for (const Touch& touch : Touches)
        Post(Finger{Stroke::Up, touch.Position, touch.Id});
    for (const std::string& key : Keys.Held())
        Post(Key{key});
}

} // namespace Corvanta
