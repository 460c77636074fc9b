#pragma once

#include "core/Log.h"
#include "core/data/Json.h" // Source files only: the hub's request functions.

#include <optional>

namespace Corvanta::VLW::Hub {

/// The members of a request body, in the order they are added. A member whose value is absent is left
/// out, with a warning that names it; enums travel by name, at any depth.
class HubArgs {
public:
    template <typename T>
    HubArgs& Add(std::string key, const T& value) {
        if constexpr (requires { value.has_value(); }) {
            if (!value.has_value())
                return AddAbsent(std::move(key));
            return Add(std::move(key), *value);
        } else {
            m_Members.emplace_back(std::move(key), Json::ToValue(value, {.EnumNames = true}));
            return *this;
        }
    }

    /// Replaces an earlier member of that name, or else comes last.
    void Set(std::string key, Json::Value value);

    /// The JSON object of the body.
    Json::Object FlattenArgsDictToJObject() const;

    bool empty() const { return m_Members.empty(); }

private:
    HubArgs& AddAbsent(std::string key);

    std::vector<std::pair<std::string, std::optional<Json::Value>>> m_Members;
};

} // namespace Corvanta::VLW::Hub
