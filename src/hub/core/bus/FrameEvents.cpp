/*
 * Forwards frame updates and application notices to the message bus, each as a message type of its
 * own. `Construct` must supply the bus before the first of them arrives, since every broadcast
 * here goes straight through that pointer.
 */
#include "hub/core/bus/FrameEvents.h"

#include "core/time/Clock.h"
#include "engine/system/Application.h"
#include "hub/core/bus/Messages.h"

namespace Corvanta::Lumora::Core {

using namespace Message;

void FrameEvents::OnCreated() {
    Object().SetName("IFrameEvents");
    Object().KeepAcrossScenes();
    auto& notices = Application::Events();
    notices.OnFocusChanged.Add(this, &FrameEvents::OnFocusChanged);
    notices.OnPauseChanged.Add(this, &FrameEvents::OnPauseChanged);
    notices.OnQuitting.Add(this, &FrameEvents::OnQuitting);
}

// Without this the notice lists would still hold the address of a destroyed object.
void FrameEvents::OnDestroyed() {
    Application::Events().OnFocusChanged.RemoveAll(this);
    Application::Events().OnPauseChanged.RemoveAll(this);
    Application::Events().OnQuitting.RemoveAll(this);
}

void FrameEvents::Update() {
    // Delivery finishes inside `Broadcast`, so each subscriber reads this frame's value before the
    // shared message is rewritten.
    m_MessageBus->Broadcast(UpdateMessage::Instance(Time::DeltaTime()));
}

void FrameEvents::LateUpdate() {
    m_MessageBus->Broadcast(LateFrameMessage::Instance());
}

void FrameEvents::OnFocusChanged(bool hasFocus) {
    if (hasFocus)
        m_MessageBus->Broadcast(ApplicationGainedFocusMessage{});
    else
        m_MessageBus->Broadcast(ApplicationLostFocusMessage{});
}

void FrameEvents::OnPauseChanged(bool isPaused) {
    if (isPaused)
        m_MessageBus->Broadcast(ApplicationPausedMessage{});
    else
        m_MessageBus->Broadcast(ApplicationResumedMessage{});
}

void FrameEvents::OnQuitting() {
    m_MessageBus->Broadcast(OnApplicationQuitMessage{});
}

CORVANTA_COMPONENT(FrameEvents)

} // namespace Corvanta::Lumora::Core
