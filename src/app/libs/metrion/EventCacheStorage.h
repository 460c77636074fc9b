#pragma once

#include "core/data/Json.h"

namespace Corvanta::Metrion::Client {

/// The events that the service has not yet confirmed. Every change is written to the store, unsaved.
class EventCacheStorage {
public:
    /// A cache that cannot be read is logged and starts empty.
    EventCacheStorage();

    const std::vector<Json::Object>& GetCachedEvents() const { return m_Events; }
    void AddEvent(Json::Object event);
    void RemoveEvents(const std::vector<std::string>& eventIds);

    static std::string IdOf(const Json::Object& event);

private:
    void Write() const;

    std::vector<Json::Object> m_Events;
};

} // namespace Corvanta::Metrion::Client
