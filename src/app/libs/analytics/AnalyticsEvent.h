/*
 * Defines an event as a name with JSON parameters, and a screen change as a class of its own.
 * Adding and incrementing return the event itself, so calls can be chained.
 */
#pragma once

#include "core/data/Json.h"

namespace Corvanta::VLW::Analytics {

class AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string name) : Name(std::move(name)) {}
    // Being virtual, it also lets `typeid` on a reference see the derived class, which handlers
    // for one exact class depend on.
    virtual ~AnalyticsEvent() = default;

    /// Takes whatever has a JSON form; an enum becomes its number. A name that is taken throws.
    template <typename T>
    AnalyticsEvent& AddParameter(const std::string& name, const T& value) {
        return Add(name, Json::ToValue(value, {.WriteNulls = true}));
    }
    AnalyticsEvent& IncrementParameter(const std::string& name, float value);

    std::string ToString() const;

    std::string Name;
    Json::Object Parameters;

private:
    AnalyticsEvent& Add(const std::string& name, Json::Value value);
};

class AnalyticsScreenChangeEvent : public AnalyticsEvent {
public:
    AnalyticsScreenChangeEvent(std::string screenName, std::string sceneName)
        : AnalyticsEvent("ScreenChangeEvent"),
          ScreenName(std::move(screenName)),
          SceneName(std::move(sceneName)) {}

    // Kept outside `Parameters`, so `ToString` does not print them; a handler reads them through
    // this class.
    std::string ScreenName, SceneName;
};

namespace AnalyticsEvents {

inline AnalyticsEvent AppLaunched() {
    return AnalyticsEvent("AppLaunched");
}

} // namespace AnalyticsEvents
} // namespace Corvanta::VLW::Analytics

namespace Corvanta {
using VLW::Analytics::AnalyticsEvent;
using VLW::Analytics::AnalyticsScreenChangeEvent;
} // namespace Corvanta
