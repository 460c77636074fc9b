#pragma once

#include "core/Event.h"
#include "core/async/Task.h"

namespace Corvanta::Plexor::Client::Internal {

/// The client's per-frame pump: the push channel's presence does its work on `OnUpdate`.
class IFrameEvents {
public:
    virtual ~IFrameEvents() = default;

    /// Once a drawn frame.
    virtual Event<>& OnUpdate() = 0;
    /// Once a fixed step of game time, however many frames that takes.
    virtual Event<>& OnFixedUpdate() = 0;
    /// Drops every subscriber of both.
    virtual void Dispose() = 0;
};

/// Runs on the scheduler's frames, which the engine drives, rather than on a scene object: the computer
/// players' simulation, which runs no scenes, installs the same client.
class FrameEvents : public IFrameEvents, public TaskOwner {
public:
    FrameEvents();

    Event<>& OnUpdate() override { return m_OnUpdate; }
    Event<>& OnFixedUpdate() override { return m_OnFixedUpdate; }
    void Dispose() override;

    /// The fixed step's length, in game time.
    static constexpr float kFixedStepSeconds = 0.02f;

private:
    Task<> Pump();

    Event<> m_OnUpdate, m_OnFixedUpdate;
    float m_UnsteppedSeconds = 0;
};

} // namespace Corvanta::Plexor::Client::Internal
