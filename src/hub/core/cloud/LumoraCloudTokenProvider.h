#pragma once

#include "hub/core/values/VellowayHubGame.h"

#include <optional>
#include <string>

namespace Corvanta::Lumora::Infrastructure::Cloud {

class ILumoraCloudTokenProvider {
public:
    virtual ~ILumoraCloudTokenProvider() = default;

    /// "" when nobody is signed in.
    virtual std::string Token() const = 0;
};

class ILumoraCloudTokenStore {
public:
    virtual ~ILumoraCloudTokenStore() = default;

    virtual void SetToken(std::optional<std::string> token) = 0;
    virtual void ClearToken() = 0;
};

/// The hub token of the signed-in player. It lives in a file of its own that only its owner may read
/// (see `PersistentDataManager`), is on disk before `SetToken` returns, and is never logged.
class LumoraCloudTokenProvider : public ILumoraCloudTokenProvider, public ILumoraCloudTokenStore {
public:
    static constexpr std::string_view TOKEN_KEY = "HubToken";

    std::string Token() const override;
    /// An absent token is none at all.
    void SetToken(std::optional<std::string> token) override;
    void ClearToken() override { SetToken(std::nullopt); }
};

/// Which of the maker's games this application is, as its packaged settings name it.
struct LumoraGameProvider {
    static constexpr std::string_view DefaultResourceName = "LumoraGameProvider";

    VellowayHubGame Game = VellowayHubGame::Unknown;

    /// Only the application's own asset exists: any other name is a game that is not set.
    static LumoraGameProvider LoadFromResources(std::string_view name);
};

} // namespace Corvanta::Lumora::Infrastructure::Cloud

namespace Corvanta {
using Lumora::Infrastructure::Cloud::ILumoraCloudTokenProvider;
using Lumora::Infrastructure::Cloud::ILumoraCloudTokenStore;
using Lumora::Infrastructure::Cloud::LumoraCloudTokenProvider;
using Lumora::Infrastructure::Cloud::LumoraGameProvider;
} // namespace Corvanta
