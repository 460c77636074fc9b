/*
 * Translates the window's mouse, touch, wheel and key events into device events and posts them to
 * the input system. It filters the native window, so what it accepts never reaches the items
 * inside. Positions are converted by `Window::ToScreen` on the way. The `Window` must exist before
 * this object is made, and the `InputSystem` before the first event arrives.
 */
#include "engine/qt/WindowInput.h"

#include "engine/input/InputSystem.h"
#include "engine/qt/Window.h"

#include <QMetaEnum>

namespace Corvanta {
namespace {

using DeviceEvent::Stroke;

void Post(DeviceEvent::Any event) {
    InputSystem::Current().Post(std::move(event));
}

void PostTouches(const QTouchEvent& event) {
    for (const QEventPoint& point : event.points()) {
        const Stroke stroke = point.state() == QEventPoint::Pressed    ? Stroke::Down
                              : point.state() == QEventPoint::Released ? Stroke::Up
                                                                       : Stroke::Move;
        // A touch event lists fingers that did not change as well. With two down and one moving,
        // only the moving one is posted.
        if (point.state() != QEventPoint::Stationary)
            Post(DeviceEvent::Finger{stroke, Window::Current().ToScreen(point.position()), point.id()});
    }
}

void PostWheel(const QWheelEvent& event) {
    const Vector2 angle(event.angleDelta().x(), event.angleDelta().y());
    // Qt counts 120 to a step of the wheel: an angle of 240 becomes 2, and a touchpad's 30 becomes
    // 0.25.
    Post(DeviceEvent::Wheel{Window::Current().ToScreen(event.position()),
                            angle / float(QWheelEvent::DefaultDeltasPerStep)});
}

void PostKey(const QKeyEvent& event) {
    // The result is a name such as "Key_Escape", of which "Escape" is kept, or null for a code
    // without a name, which gives an empty one.
    const char* name = QMetaEnum::fromType<Qt::Key>().valueToKey(event.key());
    // Enter and Backspace carry control characters as their text; these are not typed text and are
    // left out.
    const bool isPrintable =
        !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
    Post(DeviceEvent::Key{.Name = name ? name + std::strlen("Key_") : "",
                          .Text = isPrintable ? event.text().toStdString() : "",
                          .IsDown = event.type() == QEvent::KeyPress,
                          .IsRepeat = event.isAutoRepeat(),
                          .Code = event.key(),
                          .Modifiers = int(event.modifiers().toInt())});
}

} // namespace

WindowInput::WindowInput(const EngineOptions& options) : m_IsMouseAFinger(options.IsMouseAFinger) {
    Window::Current().Native().installEventFilter(this);
}

void WindowInput::PostMouse(const QMouseEvent& event, Stroke stroke) const {
    const Vector2 position = Window::Current().ToScreen(event.position());
    // A move names no button, so it is sent the way of the left one. When the mouse acts as a
    // finger, the other buttons are dropped.
    const bool isLeft = event.button() == Qt::LeftButton || stroke == Stroke::Move;
    if (isLeft && m_IsMouseAFinger)
        Post(DeviceEvent::Finger{stroke, position});
    else if (isLeft)
        Post(DeviceEvent::Mouse{stroke, position});
    else if (!m_IsMouseAFinger && event.button() & (Qt::RightButton | Qt::MiddleButton))
        Post(DeviceEvent::Mouse{stroke, position,
                                event.button() == Qt::RightButton ? PointerButton::Right
                                                                  : PointerButton::Middle});
}

bool WindowInput::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: PostMouse(*static_cast<QMouseEvent*>(event), Stroke::Down); break;
    case QEvent::MouseMove: PostMouse(*static_cast<QMouseEvent*>(event), Stroke::Move); break;
    case QEvent::MouseButtonRelease: PostMouse(*static_cast<QMouseEvent*>(event), Stroke::Up); break;
    // Qt sends a window the second press as an ordinary press too, so posting this would count it
    // twice.
    case QEvent::MouseButtonDblClick: break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: PostTouches(*static_cast<QTouchEvent*>(event)); break;
    case QEvent::Wheel: PostWheel(*static_cast<QWheelEvent*>(event)); break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: PostKey(*static_cast<QKeyEvent*>(event)); break;
    case QEvent::Leave: Post(DeviceEvent::MouseLeft()); return false;
    case QEvent::TouchCancel:
    case QEvent::FocusOut: Post(DeviceEvent::FocusLost()); return false;
    // Closing and update requests pass through here to the window's own filter, which was
    // installed earlier and therefore runs later.
    default: return false;
    }
    event->accept();
    return true;
}

} // namespace Corvanta
