/*
 * Queues events and uploads them in batches when the once-per-second tick finds an upload due.
 * LogEvent puts an event in the queue and, outside debug mode, in the cache; ProcessEventQueue
 * takes the whole queue, uploads it, drops the confirmed events from the cache and queues the rest
 * again. The cancellation source doubles as the running flag: Start creates it, Stop removes it,
 * and DoWork uploads nothing without it.
 */
#include "app/libs/metrion/EventDispatcher.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"

#include <set>

namespace Corvanta::Metrion::Client {

EventDispatcher::EventDispatcher(std::string apiKey, IMetrionFrameDriver& frameDriver)
    : m_RequestHelper(std::move(apiKey)) {
    frameDriver.OnOncePerSecondUpdate.Add(this, &EventDispatcher::DoWork);
}

void EventDispatcher::Start() {
    if (m_CancellationToken)
        return;
    m_CancellationToken.emplace();
    Enqueue(m_EventCacheStorage.GetCachedEvents());
}

void EventDispatcher::Stop() {
    if (const auto running = std::exchange(m_CancellationToken, std::nullopt))
        running->Cancel();
}

Task<GetConfigResult> EventDispatcher::GetConfigAsync() {
    try {
        m_Config = co_await m_RequestHelper.GetConfigAsync(m_CancellationToken ? m_CancellationToken->Token()
                                                                               : CancellationToken());
        m_Config.BatchSize = std::max(m_Config.BatchSize, 1);
        // How far the device is ahead of the service: 12:05 here against 12:00 there gives 5
        // minutes, which TrustedUtcNow subtracts. Without a service time the difference is about
        // zero.
        m_ServerToClientDelta = Clock::UtcNow() - m_Config.TrustedDateTime.value_or(Clock::UtcNow());
        m_ServerUnavailable = false;
    } catch (const std::exception&) {
        m_Config.TrustedDateTime = Clock::UtcNow();
        // Start does not lift this; only a later successful call does. Until then events gather in
        // the queue.
        m_ServerUnavailable = true;
        Stop();
    }
    co_return m_Config;
}

void EventDispatcher::LogEvent(Json::Object event) {
    if (!m_RequestHelper.Debug)
        m_EventCacheStorage.AddEvent(event);
    m_Events.push_back(std::move(event));
}

DateTime EventDispatcher::TrustedUtcNow() const {
    return Clock::UtcNow() - m_ServerToClientDelta;
}

void EventDispatcher::DoWork() {
    const bool isDue = Clock::UtcNow() > m_LastDispatchTime + m_Config.DispatchInterval;
    if (m_CancellationToken && !m_ServerUnavailable && isDue && !m_Events.empty())
        ProcessEventQueue(m_CancellationToken->Token());
}

Task<> EventDispatcher::ProcessEventQueue(CancellationToken token) {
    Log::Info("DispatchThread: ProcessEventQueue");
    // Set before the upload rather than after it, so ticks during a slow request wait out the
    // interval.
    m_LastDispatchTime = Clock::UtcNow();
    // Events logged while the requests run gather in the emptied queue, and a second pass cannot
    // send these again.
    EventList events = std::exchange(m_Events, {});

    std::vector<Task<std::vector<std::string>>> uploads;
    for (EventList& batch : ChunkBy(events, m_Config.BatchSize))
        uploads.push_back(Upload(std::move(batch), token));
    std::vector<std::string> processedIds;
    for (const auto& ids : co_await WhenAll(uploads))
        Append(processedIds, ids);

    if (!m_RequestHelper.Debug)
        m_EventCacheStorage.RemoveEvents(processedIds);
    std::erase_if(events, [&](const Json::Object& event) {
        return Contains(processedIds, EventCacheStorage::IdOf(event));
    });
    // A Stop and Start during the upload has already queued the cached events again; Enqueue skips
    // those ids, so none is queued twice.
    Enqueue(events);
}

// A batch that fails has none of its ids processed, and so goes again in the next pass.
Task<std::vector<std::string>> EventDispatcher::Upload(EventList batch, CancellationToken token) {
    try {
        // Ids are compared as exact text, so the service's answer is brought to lower case first.
        co_return Transform(
            (co_await m_RequestHelper.LogEventsAsync(std::move(batch), token)).ProcessedEventIds,
            Strings::ToLower);
    } catch (const MetrionInternalServerErrorException&) {
    } catch (const OperationCancelledException&) {
    } catch (const std::exception& error) {
        Log::Info(fmt::format("Metrion: DispatchThread: ProcessEventQueue: Error: {0}", error.what()));
    }
    co_return {};
}

void EventDispatcher::Enqueue(const EventList& events) {
    std::set<std::string> queuedIds;
    for (const Json::Object& event : m_Events)
        queuedIds.insert(EventCacheStorage::IdOf(event));
    for (const Json::Object& event : events)
        if (!queuedIds.contains(EventCacheStorage::IdOf(event)))
            m_Events.push_back(event);
}

} // namespace Corvanta::Metrion::Client
