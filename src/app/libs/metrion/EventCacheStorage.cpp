/*
 * Keeps unconfirmed events in memory and mirrors them as JSON under one key of the persistent
 * store. The constructor reads that copy back, and each change rewrites the whole list.
 */
#include "app/libs/metrion/EventCacheStorage.h"

#include "app/libs/storage/PersistentStorage.h"
#include "core/Log.h"
#include "core/data/Guid.h"

namespace Corvanta::Metrion::Client {
namespace {

constexpr std::string_view EVENT_CACHE_KEY = "METRION_EVENT_CACHE";

struct EventCache {
    std::vector<Json::Object> Events;
};
BOOST_DESCRIBE_STRUCT(EventCache, (), (Events))

} // namespace

EventCacheStorage::EventCacheStorage() {
    if (PersistentStorage::HasKey(EVENT_CACHE_KEY))
        Log::Catching([this] {
            // The assignment comes last, so a text that fails to parse leaves the list empty. The
            // next AddEvent then overwrites that text.
            m_Events = Json::Read<EventCache>(PersistentStorage::GetString(EVENT_CACHE_KEY)).Events;
        });
}

void EventCacheStorage::AddEvent(Json::Object event) {
    m_Events.push_back(std::move(event));
    Write();
}

void EventCacheStorage::RemoveEvents(const std::vector<std::string>& eventIds) {
    if (std::erase_if(m_Events, [&](const Json::Object& event) { return Contains(eventIds, IdOf(event)); }))
        Write();
}

std::string EventCacheStorage::IdOf(const Json::Object& event) {
    const Json::Value* id = event.if_contains("EventId");
    // An event without a text id gets the empty Guid, so such events all count as the same one.
    return std::string(id && id->is_string() ? std::string_view(id->get_string()) : Guid::kEmpty);
}

void EventCacheStorage::Write() const {
    PersistentStorage::SetString(EVENT_CACHE_KEY, Json::Write(EventCache{m_Events}));
}

} // namespace Corvanta::Metrion::Client
