#pragma once

#include "app/libs/analytics/AnalyticsEvent.h"

#include <functional>
#include <typeindex>

namespace Corvanta::VLW::Analytics {

/// One analytics service.
class IAnalyticsHandler {
public:
    using Options = OrderedMap<std::string, std::string>;
    using EventHandler = std::function<void(const AnalyticsEvent&)>;

    virtual ~IAnalyticsHandler() = default;

    virtual void Initialize(const Options& options) = 0;

    /// For events of exactly that class.
    virtual void AddCustomEventHandler(std::type_index eventType, EventHandler handler) = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    virtual void ConsentGiven() = 0;
    virtual void ConsentDenied() = 0;
    virtual void Destroy() = 0;
};

/// Passes events to every handler, but only with consent. Those that come without it are dropped.
class AnalyticsSystem {
public:
    void Init(const OrderedMap<std::shared_ptr<IAnalyticsHandler>, IAnalyticsHandler::Options>&
                  handlersWithInitOptions);
    void ConsentGiven();
    void ConsentDenied();
    void LogEvent(const AnalyticsEvent& event);
    void Clear();

private:
    std::vector<std::shared_ptr<IAnalyticsHandler>> m_AnalyticsHandlers;
    bool m_ConsentGiven = false;
};

} // namespace Corvanta::VLW::Analytics
