#include "hub/core/cloud/LumoraCloudEnvironment.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "core/io/Files.h"
#include "hub/core/HubHost.h"
#include "hub/core/cloud/HubAPIClient.h"

namespace Corvanta::VLW::Hub {
namespace {

/// One environment's settings. The host and its paths are the game's; the chat ids are each environment's
/// own.
template <LumoraCloudEnvironment kEnvironment>
class LumoraCloudEnvironmentSettings : public ILumoraCloudEnvironmentSettings {
public:
    explicit LumoraCloudEnvironmentSettings(std::string chatAppId) : m_ChatAppId(std::move(chatAppId)) {}

    LumoraCloudEnvironment Environment() const override { return kEnvironment; }
    std::string PhotonChatAppId() const override { return m_ChatAppId; }
    std::string AzureBaseURL() const override { return HubServiceAddresses::Current().ServerUrl + "/api/"; }
    std::string AllGamesMetadataURL() const override { return AssetStore() + "AllGames/AllGames.json"; }
    std::string AvatarJsonURL() const override { return AssetStore() + "Avatars/Avatars.json"; }
    std::string GameIconsJsonURL() const override { return AssetStore() + "GameIcons/GameIcons.json"; }
    std::string AuthLumoraPlayUrl() const override {
        return HubServiceAddresses::Current().ServerUrl + "/auth/";
    }

private:
    static std::string AssetStore() { return HubServiceAddresses::Current().ServerUrl + "/assets/"; }

    std::string m_ChatAppId;
};

using LumoraCloudEnvironmentSettings_DEV = LumoraCloudEnvironmentSettings<LumoraCloudEnvironment::DEV>;
using LumoraCloudEnvironmentSettings_Live = LumoraCloudEnvironmentSettings<LumoraCloudEnvironment::Live>;
using LumoraCloudEnvironmentSettings_QA = LumoraCloudEnvironmentSettings<LumoraCloudEnvironment::QA>;
using LumoraCloudEnvironmentSettings_TestA = LumoraCloudEnvironmentSettings<LumoraCloudEnvironment::TestA>;
using LumoraCloudEnvironmentSettings_TestB = LumoraCloudEnvironmentSettings<LumoraCloudEnvironment::TestB>;

constexpr std::string_view kTestChatAppId =
    "5a8e2f91-c6b4-4d0a-97e3-e2b9d1c56a08"; // TestA and TestB share it.

std::unique_ptr<ILumoraCloudEnvironmentSettings> SettingsOf(LumoraCloudEnvironment environment) {
    switch (environment) {
    case LumoraCloudEnvironment::Live:
        return std::make_unique<LumoraCloudEnvironmentSettings_Live>("c2d84e6f-91a3-4b57-8e0c-5f3a7d9b2e61");
    case LumoraCloudEnvironment::QA:
        return std::make_unique<LumoraCloudEnvironmentSettings_QA>("e9f06b2d-4a8c-47e1-9d35-b8c1e4a07f26");
    case LumoraCloudEnvironment::TestA:
        return std::make_unique<LumoraCloudEnvironmentSettings_TestA>(std::string(kTestChatAppId));
    case LumoraCloudEnvironment::TestB:
        return std::make_unique<LumoraCloudEnvironmentSettings_TestB>(std::string(kTestChatAppId));
    case LumoraCloudEnvironment::DEV: break;
    }
    return std::make_unique<LumoraCloudEnvironmentSettings_DEV>("7e1b5a90-2c4d-4f8e-b3a6-0d9c8e2f1a47");
}

} // namespace

BOOST_DESCRIBE_STRUCT(HubEnvironmentProvider, (), (Environment))

std::optional<HubEnvironmentProvider> HubEnvironmentProvider::LoadFromResources(std::string_view name) {
    const auto text = Files::ReadIfExists(Files::AssetsFolder() / "hub" / (std::string(name) + ".json"));
    if (!text)
        return std::nullopt;
    return Json::Read<HubEnvironmentProvider>(*text);
}

LumoraCloudEnvironmentSettingsProvider::LumoraCloudEnvironmentSettingsProvider()
    : LumoraCloudEnvironmentSettingsProvider([] {
          auto asset = HubEnvironmentProvider::LoadFromResources(HubEnvironmentProvider::DefaultResourceName);
          if (!asset)
              throw std::runtime_error("The packaged asset HubEnvironmentProvider is missing");
          return *asset;
      }()) {}

LumoraCloudEnvironmentSettingsProvider::LumoraCloudEnvironmentSettingsProvider(HubEnvironmentProvider asset)
    : m_HubEnvironmentProvider(asset) {
    const auto environment = m_HubEnvironmentProvider.CloudEnvironment();
    Log::Info(fmt::format("Lumora Cloud Environment:    [{0}]", ToString(environment)));
    Log::Info(fmt::format("VellowayHub Client Version: [{0}]", HubAPIClient::HubClientVersion));
}

const ILumoraCloudEnvironmentSettings&
LumoraCloudEnvironmentSettingsProvider::LumoraCloudEnvironmentSettings() {
    if (!m_CachedSettings) {
        const int environment = m_HubEnvironmentProvider.Environment;
        if (environment < 0 || environment > int(LumoraCloudEnvironment::TestB))
            Log::Warning(
                fmt::format("LumoraCloudEnvironmentSettingsProvider: No LumoraCloudEnvironment mapping "
                            "found for [{0}]. Defaulting to [{1}]",
                            environment, "DEV"));
        m_CachedSettings = SettingsOf(m_HubEnvironmentProvider.CloudEnvironment());
    }
    return *m_CachedSettings;
}

} // namespace Corvanta::VLW::Hub
