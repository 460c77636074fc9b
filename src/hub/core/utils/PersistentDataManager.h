#pragma once

#include "core/io/Files.h"
#include "hub/core/events/HubEvent.h"

#include <string>
#include <string_view>

namespace Corvanta {
class StoredSettings;
}

namespace Corvanta::VLW::Hub::Utils {

/// The hub's values that outlive a run, in the game's key/value store. Keys are used as they are
/// written. A write stays in memory until `Save`, which the hub's save scheduler calls every two
/// seconds of focus.
///
/// Values that older versions kept in the engine's own settings are moved across when first read.
/// Secrets (the hub token) never enter the store: each lives in a file of its own beside it, readable by
/// its owner alone and written whole at once, so a crash leaves the old token or the new one.
class PersistentDataManager {
public:
    static inline Event<> OnForceSave{"PersistentDataManager.OnForceSave"};

    /// Asks the store alone: a value still in the engine's settings counts only once it has been read.
    static bool HasKey(std::string_view key);

    static float GetFloat(std::string_view key, float fallback);
    static int GetInt(std::string_view key, int fallback);
    static std::string GetString(std::string_view key, std::string_view fallback);

    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string value);

    /// Neither marks the store changed nor commits it.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Commits the store if anything was set since the last save.
    static void Save();
    /// Commits whatever the mark, then raises `OnForceSave`.
    static void ForceSave();

    /// True when the store is the engine's settings, so that there is nothing to move across.
    static bool IsUsingStoredSettingsStorage();

    /// Where older values may still be; none in a program without an engine.
    static void SetEngineSettings(StoredSettings* settings);
    /// The folder of the secrets' files, beside the store.
    static void SetSecretsFolder(Files::Path folder);

private:
    static bool IsSecret(std::string_view key);
    static Files::Path SecretFile(std::string_view key);
    /// The engine's value of the key, moved into the store; absent when there is nothing to move.
    static std::optional<std::string> Migrate(std::string_view key);

    static inline bool s_IsDirty = false;
    static inline StoredSettings* s_EngineSettings = nullptr;
    static inline Files::Path s_SecretsFolder;
};

} // namespace Corvanta::VLW::Hub::Utils

namespace Corvanta {
using VLW::Hub::Utils::PersistentDataManager;
}
