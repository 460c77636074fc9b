#include "engine/automation/VirtualInput.h"

#include "engine/input/InputSystem.h"
#include "engine/qt/Window.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QMouseEvent>

namespace Corvanta {
namespace {

/// Real gamepads count up from zero.
constexpr int kPadId = 1'000'000;

void Send(QEvent&& event) {
    QCoreApplication::sendEvent(&Window::Current().Native(), &event);
}

} // namespace

void VirtualInput::Mouse(Stroke stroke, Vector2 position, PointerButton button) {
    constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress, QEvent::MouseMove,
                                       QEvent::MouseButtonRelease};
    constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const QPointF point = Window::Current().FromScreen(position);
    Send(QMouseEvent(kTypes[int(stroke)], point, point,
                     stroke == Stroke::Move ? Qt::NoButton : kButtons[int(button)], Qt::NoButton,
                     Qt::NoModifier));
}

void VirtualInput::Wheel(Vector2 position, float steps) {
    const QPointF point = Window::Current().FromScreen(position);
    const QPoint angle(0, qRound(steps * float(QWheelEvent::DefaultDeltasPerStep)));
    Send(QWheelEvent(point, point, {}, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

void VirtualInput::Finger(Stroke stroke, Vector2 position, int id) {
    InputSystem::Current().Post(DeviceEvent::Finger{stroke, position, id});
}

void VirtualInput::Key(std::string_view name, bool isDown) {
    bool exists = false;
    const int code = QMetaEnum::fromType<Qt::Key>().keyToValue(fmt::format("Key_{0}", name).c_str(), &exists);
    if (!exists)
        throw std::invalid_argument(fmt::format("There is no key \"{0}\"", name));
    const QString text = code <= Qt::Key_AsciiTilde ? QString(QChar(code).toLower()) : QString();
    Send(QKeyEvent(isDown ? QEvent::KeyPress : QEvent::KeyRelease, code, Qt::NoModifier, text));
}

void VirtualInput::Type(std::string_view text) {
    for (const char32_t character : ToQt(text).toUcs4()) {
        const int code = character == '\n' ? Qt::Key_Return : int(QChar::toUpper(character));
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            Send(QKeyEvent(type, code, Qt::NoModifier, QString::fromUcs4(&character, 1)));
    }
}

void VirtualInput::PadButton(GamepadButton button, bool isDown) {
    SetPadConnected(true);
    InputSystem::Current().Post(DeviceEvent::PadButton{kPadId, button, isDown});
}

void VirtualInput::PadStick(GamepadStick stick, Vector2 position) {
    SetPadConnected(true);
    InputSystem::Current().Post(DeviceEvent::PadStick{kPadId, stick, position});
}

void VirtualInput::SetPadConnected(bool isConnected) {
    InputSystem::Current().Post(DeviceEvent::PadConnection{kPadId, "Virtual gamepad", isConnected});
}

void VirtualInput::Deliver() {
    while (InputSystem::Current().HasQueuedEvents())
        Engine::Current().Step();
}

} // namespace Corvanta
