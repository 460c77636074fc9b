/*
 * Collects an event's parameters as JSON values and prints them as one line for the log.
 */
#include "app/libs/analytics/AnalyticsEvent.h"

namespace Corvanta::VLW::Analytics {
namespace {

// Strings come out bare, without the quotes that serializing would add, and null becomes empty
// text.
std::string TextOf(const Json::Value& value) {
    if (value.is_bool())
        return value.get_bool() ? "True" : "False";
    if (value.is_string())
        return std::string(value.get_string());
    return value.is_null() ? "" : Json::Serialize(value);
}

} // namespace

AnalyticsEvent& AnalyticsEvent::Add(const std::string& name, Json::Value value) {
    // `emplace` leaves an existing value untouched and reports false, which becomes the exception.
    if (!Parameters.emplace(name, std::move(value)).second)
        throw std::invalid_argument(fmt::format("The event {0} already has the parameter {1}", Name, name));
    return *this;
}

AnalyticsEvent& AnalyticsEvent::IncrementParameter(const std::string& name, float value) {
    // A new name starts as null, which counts as 0: adding 2 and then 3 leaves 5.
    Json::Value& sum = Parameters[name];
    sum = Json::ToValue(Json::FromValue<std::optional<float>>(sum).value_or(0) + value);
    return *this;
}

std::string AnalyticsEvent::ToString() const {
    std::vector<std::string> parameters;
    for (const auto& parameter : Parameters)
        parameters.push_back(std::string(parameter.key()) + ": " + TextOf(parameter.value()));
    return fmt::format("'{0}', parameters: '{1}'", Name, Strings::Join(parameters, ", "));
}

} // namespace Corvanta::VLW::Analytics
