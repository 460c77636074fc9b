#pragma once

#include "app/libs/metrion/EventCacheStorage.h"
#include "app/libs/metrion/MetrionFrameDriver.h"
#include "app/libs/metrion/RequestHelper.h"

namespace Corvanta::Metrion::Client {

/// Uploads events in batches, and keeps each on the device until the service has confirmed it.
class EventDispatcher : public TaskOwner {
public:
    EventDispatcher(std::string apiKey, IMetrionFrameDriver& frameDriver);
    ~EventDispatcher() override { StopAllTasks(); }

    /// Queues what is cached. Does nothing while running.
    void Start();

    /// Cancels the requests in flight; their events stay.
    void Stop();

    /// The next tick uploads, whatever the interval.
    void Flush() { m_LastDispatchTime = DateTime::Min(); }

    /// Adopts the service's settings and clock. It never fails, but uploads wait for one that succeeds.
    Task<GetConfigResult> GetConfigAsync();

    void LogEvent(Json::Object event);

    /// A developer's events are never cached.
    void SetDebug(bool isDebug) { m_RequestHelper.Debug = isDebug; }

    /// The time by the service's clock, once that is known.
    DateTime TrustedUtcNow() const;

private:
    using EventList = std::vector<Json::Object>;

    void DoWork();
    Task<> ProcessEventQueue(CancellationToken token);
    Task<std::vector<std::string>> Upload(EventList batch, CancellationToken token);
    void Enqueue(const EventList& events);

    EventList m_Events;
    EventCacheStorage m_EventCacheStorage;
    RequestHelper m_RequestHelper;
    GetConfigResult m_Config;
    std::optional<CancellationSource> m_CancellationToken;
    DateTime m_LastDispatchTime;
    TimeSpan m_ServerToClientDelta;
    bool m_ServerUnavailable = false;
};

} // namespace Corvanta::Metrion::Client
