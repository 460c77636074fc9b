#pragma once

#include "engine/scene/Component.h"
#include "hub/core/bus/MessageBus.h"

namespace Corvanta::Lumora::Core {

class IFrameEvents {
public:
    virtual ~IFrameEvents() = default;
};

/// The hub's one loop object: it turns the engine's frames and the application's focus, pause and
/// quit into messages on the bus, for the hub's plain classes that have no scene object of their own.
/// It lives for the whole run, whatever scenes come and go.
///
/// `FixedStepMessage` is never broadcast: the engine runs no fixed simulation step, only its frames, so
/// there is no step to report. The message stays for the hub's classes that may listen for it.
class FrameEvents : public Component, public IFrameEvents {
public:
    void Construct(IMessageBus& messageBus) { m_MessageBus = &messageBus; }

protected:
    void OnCreated() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroyed() override;

private:
    void OnFocusChanged(bool hasFocus);
    void OnPauseChanged(bool isPaused);
    void OnQuitting();

    IMessageBus* m_MessageBus = nullptr;
};

} // namespace Corvanta::Lumora::Core
