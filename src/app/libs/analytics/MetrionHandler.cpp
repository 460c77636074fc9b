/*
 * Routes analytics events to the Metrion client through a table keyed by event type. Initialize
 * sets up the client and fills the table with two built-in handlers; LogEvent then looks up the
 * type of the event it gets and invokes the handler it finds, or logs a warning.
 * AddCustomEventHandler adds a type or replaces its handler, and Destroy empties the table before
 * it stops the client.
 */
#include "app/libs/analytics/MetrionHandler.h"

#include "app/logging/M.h"

#include <boost/core/demangle.hpp>

namespace Corvanta::VLW::Analytics {
namespace {

constexpr std::string_view kChannel = "AnalyticsSystem.MetrionHandler";

/// The two kinds of event that the service takes.
struct MetrionEventHandler {
    static constexpr std::string_view kChannel = "AnalyticsSystem.MetrionEventHandler";

    static void LogEvent(MetrionClient& sender, const AnalyticsEvent& event) {
        sender.LogEvent(event.Name, event.Parameters);
    }

    static void LogScreenChangeEvent(MetrionClient& sender, const AnalyticsEvent& event) {
        const auto* change = dynamic_cast<const AnalyticsScreenChangeEvent*>(&event);
        if (!change)
            return M::Log(kChannel, "AnalyticsEvent cannot be converted to a AnalyticsScreenChangeEvent");
        sender.LogScreenEvent(change->SceneName, change->ScreenName, change->Parameters);
    }
};

} // namespace

void MetrionHandler::Initialize(const Options& options) {
    M::Log(kChannel, "Metrion initializing...");
    const auto option = [&](const char* name) { return options.contains(name) ? options.at(name) : ""; };
    m_Client.Init(m_APIKey, option(CHANGELIST_KEY), option(INIT_STORAGE) == "True");
    // Has to follow Init, which creates the dispatcher that holds the debug flag; without one
    // SetDebug throws.
    m_Client.SetDebug(options.contains(METRION_DEBUG));

    AddCustomEventHandler(typeid(AnalyticsEvent), [this](const AnalyticsEvent& event) {
        MetrionEventHandler::LogEvent(m_Client, event);
    });
    AddCustomEventHandler(typeid(AnalyticsScreenChangeEvent), [this](const AnalyticsEvent& event) {
        MetrionEventHandler::LogScreenChangeEvent(m_Client, event);
    });
}

void MetrionHandler::AddCustomEventHandler(std::type_index eventType, EventHandler handler) {
    if (m_EventHandlers.contains(eventType))
        M::LogWarningF(kChannel, "overriding existing event handler for {0}",
                       boost::core::demangle(eventType.name()));
    m_EventHandlers[eventType] = std::move(handler);
}

void MetrionHandler::LogEvent(const AnalyticsEvent& event) {
    // typeid gives the event's run-time class and the lookup is exact, so a class derived from
    // AnalyticsScreenChangeEvent needs a handler of its own: it does not fall back to its base's.
    const std::type_index type = typeid(event);
    if (const EventHandler* handler = m_EventHandlers.Find(type))
        Invoke(*handler, event);
    else
        M::LogWarningF(kChannel, "no event handler specified for type: {0}",
                       boost::core::demangle(type.name()));
}

void MetrionHandler::Destroy() {
    m_EventHandlers.clear();
    m_Client.Stop();
}

} // namespace Corvanta::VLW::Analytics
