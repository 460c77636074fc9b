#include "hub/core/cloud/HubArgs.h"

namespace Corvanta::VLW::Hub {

HubArgs& HubArgs::AddAbsent(std::string key) {
    m_Members.emplace_back(std::move(key), std::nullopt);
    return *this;
}

void HubArgs::Set(std::string key, Json::Value value) {
    for (auto& [name, member] : m_Members)
        if (name == key) {
            member = std::move(value);
            return;
        }
    m_Members.emplace_back(std::move(key), std::move(value));
}

Json::Object HubArgs::FlattenArgsDictToJObject() const {
    Json::Object object;
    for (const auto& [key, value] : m_Members) {
        if (!value || value->is_null()) {
            Log::Warning("HubAPIClient: WARNING - Ignoring [" + key + "] as it is null.");
            continue;
        }
        object[key] = *value;
    }
    return object;
}

} // namespace Corvanta::VLW::Hub
