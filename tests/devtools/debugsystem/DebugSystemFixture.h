#pragma once

#include "app/libs/storage/InMemoryStorage.h"
#include "devtools/debugsystem/DebugSystem.h"
#include "devtools/debugsystem/DebugUtils.h"
#include "devtools/debugsystem/FileLogHandler.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <map>

namespace Corvanta::VLW::Debugging {

/// The engine's stored settings, in memory.
class MemorySettings : public IStoredSettings {
public:
    std::map<std::string, std::string, std::less<>> Values;

    std::optional<std::string> Get(std::string_view key) const override {
        const auto found = Values.find(key);
        return found == Values.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(std::string_view key, std::string value) override {
        Values[std::string(key)] = std::move(value);
    }
};

/// A debug system on a data folder of its own, started by `Start`.
class DebugSystemFixture {
public:
    DebugSystemFixture() {
        DebugSystem::Reset();
        Utils::Reset();
        Utils::SetDataFolder(Folder.Path);
        DebugSystem::SetStoredSettings(&Settings);
        DebugSystem::SetProductName("Corvanta: Dev");
        PersistentStorage::Init(Storage);
    }
    ~DebugSystemFixture() {
        DebugSystem::Instance().Destroy();
        DebugSystem::Reset();
        DebugSystem::SetStoredSettings(nullptr);
        Utils::Reset();
        PersistentStorage::Reset();
    }

    /// Starts the session with one file handler, which it returns.
    FileLogHandler& Start() {
        std::vector<std::unique_ptr<ILogHandler>> handlers;
        handlers.push_back(std::make_unique<FileLogHandler>(DebugSystem::ProductName()));
        DebugSystem::Instance().Init("Corvanta", std::move(handlers));
        return *DebugSystem::Instance().GetLogHandlerByType<FileLogHandler>();
    }

    std::string SessionLog() {
        return Utils::GetFileContents(
            DebugSystem::SessionId,
            DebugSystem::Instance().GetLogHandlerByType<FileLogHandler>()->Filename());
    }
    std::string ErrorsFile() {
        return Utils::GetFileContents(
            DebugSystem::SessionId,
            DebugSystem::Instance().GetLogHandlerByType<FileLogHandler>()->ErrorsFilename());
    }

    TemporaryFolder Folder;
    MemorySettings Settings;
    std::shared_ptr<InMemoryStorage> Storage = std::make_shared<InMemoryStorage>();
};

} // namespace Corvanta::VLW::Debugging
