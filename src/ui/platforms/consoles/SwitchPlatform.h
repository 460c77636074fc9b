#pragma once

#include "app/libs/files/FileSystem.h"
#include "app/logging/M.h"
#include "ui/platforms/Platform.h"

namespace Corvanta::VLW::Platforms {

/// The console's services are not linked, so it has no user to speak of.
class SwitchPlatform : public Platform {
public:
    std::string GetDisplayName() override { return "<SwitchNameHere>"; }
    std::string GetAvatarUrl(const std::string&) override { return m_ProfilePictureUrl; }
    Task<> CacheAvatarUrl() { return CompletedTask(); }

protected:
    std::string m_ProfilePictureUrl;
};

} // namespace Corvanta::VLW::Platforms

namespace Corvanta {

class CorvantaSwitchPlatform : public VLW::Platforms::SwitchPlatform {
public:
    static constexpr const char* MOUNT_NAME = "QVTSave";
    static constexpr const char* PERSISTENT_STORAGE_FILENAME = "QVTSaveData";
    static constexpr const char* CLOUD_SAVE_FILENAME = "QVTCloudSaveData";

protected:
    std::shared_ptr<VLW::Storage::PersistentStorage>
    _CreatePersistentStorageHandler(const PlatformHost& host) override {
        VLW::FileSystem::Application::persistentDataPath = fmt::format("{0}:/", MOUNT_NAME);
        M::LogError("ZembrixSwitchPlatform",
                    "The console build setting is missing. Falling back to the stored settings");
        return SwitchPlatform::_CreatePersistentStorageHandler(host);
    }
};

} // namespace Corvanta
