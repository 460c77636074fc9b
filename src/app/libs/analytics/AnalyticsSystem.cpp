/*
 * Fans events and consent out to the handlers in the order given. `Init` should precede the
 * consent calls, since handlers that arrive later are not told of an earlier choice.
 */
#include "app/libs/analytics/AnalyticsSystem.h"

#include "app/logging/M.h"

namespace Corvanta::VLW::Analytics {
namespace {

constexpr std::string_view kChannel = "Analytics";

} // namespace

void AnalyticsSystem::Init(const OrderedMap<std::shared_ptr<IAnalyticsHandler>, IAnalyticsHandler::Options>&
                               handlersWithInitOptions) {
    m_AnalyticsHandlers = handlersWithInitOptions.Keys();
    for (const auto& [handler, options] : handlersWithInitOptions)
        handler->Initialize(options);
}

void AnalyticsSystem::ConsentGiven() {
    m_ConsentGiven = true;
    for (const auto& handler : m_AnalyticsHandlers)
        handler->ConsentGiven();
}

void AnalyticsSystem::ConsentDenied() {
    m_ConsentGiven = false;
    for (const auto& handler : m_AnalyticsHandlers)
        handler->ConsentDenied();
}

void AnalyticsSystem::LogEvent(const AnalyticsEvent& event) {
    // Tested first, so that without consent the log receives the event's name but not its
    // parameters.
    if (!m_ConsentGiven)
        return M::LogF(kChannel, "Tried to log event '{0}', but analytics are disabled (GDPR)", event.Name);
    if (m_AnalyticsHandlers.empty())
        return M::LogWarning(kChannel, "Tried to log event but no analytics handlers initialized!");
    M::LogF(kChannel, "Logging analytics event: {0}", event);
    for (const auto& handler : m_AnalyticsHandlers)
        handler->LogEvent(event);
}

void AnalyticsSystem::Clear() {
    // The list is emptied before the first `Destroy`, so an event logged by a closing handler
    // reaches none of them.
    for (const auto& handler : std::exchange(m_AnalyticsHandlers, {}))
        handler->Destroy();
}

} // namespace Corvanta::VLW::Analytics
