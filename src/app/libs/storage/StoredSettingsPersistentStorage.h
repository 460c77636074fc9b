#pragma once

#include "app/libs/storage/PersistentStorage.h"
#include "core/Log.h"
#include "engine/system/StoredSettings.h"

namespace Corvanta::VLW::Storage {

/// Keeps every key in the engine's stored settings, and has no state of its own.
class StoredSettingsPersistentStorage : public PersistentStorage {
public:
    explicit StoredSettingsPersistentStorage(StoredSettings& settings) : m_Settings(settings) {}

protected:
    float ReadFloat(std::string_view key, float fallback) override {
        return m_Settings.GetFloat(key, fallback);
    }
    void WriteFloat(std::string_view key, float value) override { m_Settings.SetFloat(key, value); }
    int ReadInt(std::string_view key, int fallback) override { return m_Settings.GetInt(key, fallback); }
    void WriteInt(std::string_view key, int value) override { m_Settings.SetInt(key, value); }
    std::string ReadString(std::string_view key, std::string_view fallback) override {
        return m_Settings.Get(key).value_or(std::string(fallback));
    }
    void WriteString(std::string_view key, std::string value) override {
        m_Settings.Set(key, std::move(value));
    }
    bool _HasKey(std::string_view key) override { return m_Settings.HasKey(key); }
    void _DeleteAll() override { m_Settings.DeleteAll(); }
    void _DeleteKey(std::string_view key) override { m_Settings.DeleteKey(key); }

    /// A full disk must not end the game in hand: the failure is logged, and the next save tries again.
    void WriteToStorage() override {
        Log::Catching([this] { m_Settings.Save(); });
    }

private:
    StoredSettings& m_Settings;
};

class PS4PersistentStorage : public StoredSettingsPersistentStorage {
public:
    using StoredSettingsPersistentStorage::StoredSettingsPersistentStorage;

    // How the console lists the save.
    static constexpr std::string_view cSaveSubTitle = "Save Data", cSaveDescription = "Save data for ";
};

using PS5PersistentStorage = PS4PersistentStorage;

} // namespace Corvanta::VLW::Storage
