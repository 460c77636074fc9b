#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvanta {

/// Texts by key that survive a restart.
class IStoredSettings {
public:
    virtual ~IStoredSettings() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string value) = 0;
};

} // namespace Corvanta
