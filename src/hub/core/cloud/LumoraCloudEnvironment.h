#pragma once

#include "core/data/Enum.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvanta::VLW::Hub {

BOOST_DEFINE_ENUM_CLASS(LumoraCloudEnvironment, DEV, Live, QA, TestA, TestB)

/// The addresses of one environment of the hub's cloud. Every address follows the game's one server
/// address: its functions under "/api/", its catalogues under "/assets/" and its sign-in site under "/auth/".
class ILumoraCloudEnvironmentSettings {
public:
    virtual ~ILumoraCloudEnvironmentSettings() = default;

    virtual LumoraCloudEnvironment Environment() const = 0;
    virtual std::string PhotonChatAppId() const = 0;
    virtual std::string AzureBaseURL() const = 0; ///< Ends in "/api/"; a function's name follows.
    virtual std::string AllGamesMetadataURL() const = 0;
    virtual std::string AvatarJsonURL() const = 0;
    virtual std::string GameIconsJsonURL() const = 0;
    virtual std::string AuthLumoraPlayUrl() const = 0; ///< Ends in "/".
};

/// The packaged asset that names the build's environment.
struct HubEnvironmentProvider {
    static constexpr std::string_view DefaultResourceName = "HubEnvironmentProvider";

    int Environment = int(LumoraCloudEnvironment::Live); ///< A number, which may name no environment.

    LumoraCloudEnvironment CloudEnvironment() const { return LumoraCloudEnvironment(Environment); }

    /// From the packaged hub assets; none when there is no such asset.
    static std::optional<HubEnvironmentProvider> LoadFromResources(std::string_view name);
};

class ILumoraCloudEnvironmentSettingsProvider {
public:
    virtual ~ILumoraCloudEnvironmentSettingsProvider() = default;

    virtual const ILumoraCloudEnvironmentSettings& LumoraCloudEnvironmentSettings() = 0;
};

/// Reads the asset once, and picks the settings of its environment on first use; a number that names
/// none falls back to DEV, with a warning.
class LumoraCloudEnvironmentSettingsProvider : public ILumoraCloudEnvironmentSettingsProvider {
public:
    LumoraCloudEnvironmentSettingsProvider();
    explicit LumoraCloudEnvironmentSettingsProvider(HubEnvironmentProvider asset);

    const ILumoraCloudEnvironmentSettings& LumoraCloudEnvironmentSettings() override;

private:
    HubEnvironmentProvider m_HubEnvironmentProvider;
    std::unique_ptr<ILumoraCloudEnvironmentSettings> m_CachedSettings;
};

} // namespace Corvanta::VLW::Hub
