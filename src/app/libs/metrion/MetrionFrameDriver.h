/*
 * Declares the seam between the engine and the analytics client: events to subscribe to and one
 * device query, with a concrete driver that also owns tasks because its ticking is a coroutine.
 */
#pragma once

#include "app/libs/metrion/MetrionEvent.h"
#include "core/async/Task.h"

namespace Corvanta::Metrion::Client {

/// All that the analytics client learns from the engine.
class IMetrionFrameDriver {
public:
    virtual ~IMetrionFrameDriver() = default;

    Event<bool> OnApplicationFocusChanged, OnApplicationPausedChanged;
    Event<> OnOncePerSecondUpdate, OnQuit;

    virtual Events::DeviceFacts DescribeDevice() const = 0;
};

class MetrionFrameDriver : public IMetrionFrameDriver, public TaskOwner {
public:
    MetrionFrameDriver();

    Events::DeviceFacts DescribeDevice() const override;

private:
    Task<> KeepTicking();
};

} // namespace Corvanta::Metrion::Client
