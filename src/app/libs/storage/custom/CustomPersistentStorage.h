#pragma once

#include "app/libs/storage/PersistentStorage.h"
#include "app/libs/storage/SaveData.h"
#include "app/libs/storage/serializers/Serializers.h"
#include "app/logging/M.h"
#include "core/Event.h"
#include "core/Log.h"
#include "core/io/Files.h"
#include "engine/system/StoredSettings.h"

#include <boost/core/demangle.hpp>

#include <filesystem>

namespace Corvanta::VLW::Storage {

/// A key/value handler that holds the whole store in memory as one record, and keeps the record as one
/// value through a serializer. Each kind of value has a map of its own: a key written as a number reads as
/// the fallback when asked for as a text.
template <std::derived_from<SaveData> T>
class CustomPersistentStorage : public PersistentStorage {
public:
    explicit CustomPersistentStorage(std::shared_ptr<Serializers::Serializer<T>> serializer)
        : m_Serializer(std::move(serializer)) {}

    Serializers::Serializer<T>& Serializer() const { return *m_Serializer; }
    const T& GetSaveData() const { return m_SaveData; }
    void SetSaveData(T saveData) { m_SaveData = std::move(saveData); }

    // Public, so that the cloud save can work on a cache that is not the installed handler.
    void Initialize() override = 0;
    void WriteToStorage() override = 0;
    float ReadFloat(std::string_view key, float fallback) override {
        return ValueOr(m_SaveData.Floats, key, fallback);
    }
    void WriteFloat(std::string_view key, float value) override {
        m_SaveData.Floats[std::string(key)] = value;
    }
    int ReadInt(std::string_view key, int fallback) override {
        return ValueOr(m_SaveData.Ints, key, fallback);
    }
    void WriteInt(std::string_view key, int value) override { m_SaveData.Ints[std::string(key)] = value; }
    std::string ReadString(std::string_view key, std::string_view fallback) override {
        return ValueOr(m_SaveData.Strings, key, std::string(fallback));
    }
    void WriteString(std::string_view key, std::string value) override {
        m_SaveData.Strings[std::string(key)] = std::move(value);
    }
    bool _HasKey(std::string_view key) override {
        return m_SaveData.Ints.contains(key) || m_SaveData.Floats.contains(key) ||
               m_SaveData.Strings.contains(key);
    }
    void _DeleteKey(std::string_view key) override {
        m_SaveData.Floats.erase(key);
        m_SaveData.Ints.erase(key);
        m_SaveData.Strings.erase(key);
    }
    /// Saves the installed handler, which need not be this one.
    void _DeleteAll() override {
        m_SaveData.Floats.clear();
        m_SaveData.Ints.clear();
        m_SaveData.Strings.clear();
        if (HasHandler())
            PersistentStorage::Save();
    }

protected:
    T m_SaveData;
    std::shared_ptr<Serializers::Serializer<T>> m_Serializer;

private:
    template <typename Map, typename Value>
    static Value ValueOr(const Map& map, std::string_view key, Value fallback) {
        const auto* found = map.Find(key);
        return found ? *found : fallback;
    }
};

/// Keeps the store, serialised and in Base64, under one key of the engine's settings.
template <std::derived_from<SaveData> T>
class StoredSettingsCustomPersistentStorage : public CustomPersistentStorage<T> {
public:
    static constexpr std::string_view kBackupKey = "custom_prefs_storage_backup";

    StoredSettingsCustomPersistentStorage(std::shared_ptr<Serializers::Serializer<T>> serializer,
                                          std::string key, StoredSettings& settings)
        : CustomPersistentStorage<T>(std::move(serializer)),
          m_StoredSettingsKey(std::move(key)),
          m_Settings(settings) {}

    /// Data that cannot be read is kept under the backup key, and the store starts empty.
    void Initialize() override {
        this->m_SaveData = T{};
        const std::string text = m_Settings.Get(m_StoredSettingsKey).value_or("");
        if (text.empty())
            return;
        try {
            const auto bytes = Bytes::TryFromBase64(text);
            if (!bytes)
                throw std::invalid_argument("not Base64");
            this->m_SaveData = this->m_Serializer->Deserialize(*bytes);
        } catch (const std::exception&) {
            Debugging::M::LogErrorF(
                "StoredSettingsCustomPersistentStorage",
                "Couldn't deserialize prefs data: {0}. Backing up under '{1}' and resetting data",
                boost::core::demangle(typeid(T).name()), kBackupKey);
            m_Settings.Set(kBackupKey, text);
            m_Settings.DeleteKey(m_StoredSettingsKey);
        }
    }

    void WriteToStorage() override {
        m_Settings.Set(m_StoredSettingsKey, Bytes::ToBase64(this->m_Serializer->Serialize(this->m_SaveData)));
        m_Settings.Save();
    }

private:
    std::string m_StoredSettingsKey;
    StoredSettings& m_Settings;
};

/// Keeps the store, serialised, as one file. A file that cannot be read is moved aside to the same name
/// with "backup" after it, and the store starts empty. The file is replaced whole, so a crash while
/// writing leaves the old store or the new one.
template <std::derived_from<SaveData> T>
class FilePersistentStorage : public CustomPersistentStorage<T> {
public:
    FilePersistentStorage(std::string targetLocation, std::shared_ptr<Serializers::Serializer<T>> serializer)
        : CustomPersistentStorage<T>(std::move(serializer)), m_TargetLocation(std::move(targetLocation)) {}

    void Initialize() override {
        this->m_SaveData = T{};
        if (!std::filesystem::exists(m_TargetLocation))
            return;
        try {
            this->m_SaveData = this->m_Serializer->Deserialize(Files::Read(m_TargetLocation));
        } catch (const std::exception& error) {
            const std::string backup = m_TargetLocation + "backup";
            Log::Error("FilePersistentStorage: couldn't deserialize Save at " + m_TargetLocation +
                       ". Backing up corrupt file to " + backup + ". Exception was " + error.what());
            std::filesystem::remove(backup);
            std::filesystem::rename(m_TargetLocation, backup);
        }
    }

    void WriteToStorage() override {
        Files::WriteAtomically(m_TargetLocation, this->m_Serializer->Serialize(this->m_SaveData));
    }

private:
    std::string m_TargetLocation;
};

/// A store that is given whole and never saved: changes last as long as the object.
template <std::derived_from<SaveData> T>
class ReadOnlyPersistentStorage : public CustomPersistentStorage<T> {
public:
    explicit ReadOnlyPersistentStorage(T saveData) : CustomPersistentStorage<T>(nullptr) {
        this->m_SaveData = std::move(saveData);
    }

    void Initialize() override {}
    void WriteToStorage() override {}
};

} // namespace Corvanta::VLW::Storage
