/*
 * Stores, reads, lists and deletes records by name, with a serializer turning each record into
 * bytes. Callers use the static functions of SaveGameSystem, which hand the call to the system
 * that Init put into a static pointer, so Init has to run before them. The keyed systems put the
 * bytes as Base64 into a key/value store and keep a list of the keys beside them, while the
 * file-based one writes the bytes as they are. The small types in Detail give the keyed code one
 * interface over both stores.
 */
#pragma once

#include "app/libs/storage/PersistentStorage.h"
#include "app/libs/storage/serializers/Serializers.h"
#include "core/data/Strings.h"
#include "core/io/Files.h"
#include "core/time/Clock.h"
#include "engine/system/StoredSettings.h"

#include <ctime>
#include <filesystem>

namespace Corvanta::VLW::Storage {

/// Named saves of one record type, through the one system installed for that type. A save with no
/// name is named after the local date and time, to the second.
///
/// Nothing is caught here: a serializer's or the disk's failure reaches the caller.
template <typename T>
class SaveGameSystem {
public:
    explicit SaveGameSystem(std::shared_ptr<Serializers::Serializer<T>> serializer)
        : m_Serializer(std::move(serializer)) {}
    virtual ~SaveGameSystem() = default;

    /// Replaces any system installed for `T` before.
    static void Init(std::shared_ptr<SaveGameSystem> system) {
        // The pointer is set first because Handler() reads it. A null system therefore ends in the
        // logic_error with the old one already let go, and if _Init throws, the new system stays
        // installed.
        s_SaveGameSystemHandler = std::move(system);
        Handler()._Init();
    }
    static void SaveGame(const T& record, std::string name = "") {
        Handler()._SaveGame(record, std::move(name));
    }
    static T LoadGame(const std::string& name) { return Handler()._LoadGame(name); }
    static void DeleteGame(const std::string& name) { Handler()._DeleteGame(name); }
    static bool SaveExists(const std::string& name) { return Handler()._SaveExists(name); }
    static std::vector<std::string> GetSaveNames() { return Handler()._GetSaveNames(); }

protected:
    virtual void _Init() = 0;
    virtual void _SaveGame(const T& record, std::string name) = 0;
    // What a missing save gives is up to the system: the keyed one returns T{}, while the
    // file-based one goes straight to reading the file.
    virtual T _LoadGame(const std::string& name) = 0;
    virtual void _DeleteGame(const std::string& name) = 0;
    virtual bool _SaveExists(const std::string& name) = 0;
    // The strings need not be the bare names given to _SaveGame: the keyed system returns its keys
    // with the prefix in front, the file-based one returns paths.
    virtual std::vector<std::string> _GetSaveNames() = 0;

    static std::string NameOrNow(std::string name) {
        if (!name.empty())
            return name;
        const std::time_t now = (Clock::UtcNow() - DateTime::UnixEpoch()).Ticks / TimeSpan::kTicksPerSecond;
        std::tm local{};
        localtime_r(&now, &local);
        // With a four-digit year the format gives 19 characters, so 32 bytes leave room for the
        // closing zero. Two unnamed saves within one second get the same name, and the later one
        // replaces the earlier.
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d.%H-%M-%S", &local);
        return text;
    }

    std::shared_ptr<Serializers::Serializer<T>> m_Serializer;

private:
    static SaveGameSystem& Handler() {
        if (!s_SaveGameSystemHandler)
            throw std::logic_error("A save game was used before its system was installed");
        return *s_SaveGameSystemHandler;
    }

    // A static member of a template exists once per T, so installing a system for one record type
    // leaves the others alone. It keeps the system alive until the next Init for that type.
    static inline std::shared_ptr<SaveGameSystem> s_SaveGameSystemHandler;
};

/// Each save in Base64 under the key prefix and its name, in a store that lists every save's key under
/// "savesystem_saves". The store is reached through `Keys`, so one set of steps serves the key/value
/// store and the engine's own settings alike.
template <typename T, typename Keys>
class KeyedSaveGameSystem : public SaveGameSystem<T> {
public:
    // The prefix is not applied to this key, so systems that share a store share one list,
    // whatever their record types and prefixes.
    static constexpr std::string_view SAVE_KEYS_LIST_KEY = "savesystem_saves";

    KeyedSaveGameSystem(std::shared_ptr<Serializers::Serializer<T>> serializer, std::string keyPrefix,
                        Keys keys)
        : SaveGameSystem<T>(std::move(serializer)),
          m_KeyPrefix(std::move(keyPrefix)),
          m_Keys(std::move(keys)) {}

protected:
    void _Init() override {}

    void _SaveGame(const T& record, std::string name) override {
        // Serializing comes before the first Set, so a serializer that throws leaves both the list
        // and the old save untouched.
        const std::string bytes = this->m_Serializer->Serialize(record);
        const std::string key = m_KeyPrefix + this->NameOrNow(std::move(name));
        std::vector<std::string> keys = SaveKeys();
        // Saving again under a known name leaves the list as it is, so a key is not listed twice.
        // With the prefix "game_", saving "a", "b" and "a" again gives the list "game_a|game_b".
        if (!Contains(keys, key)) {
            keys.push_back(key);
            m_Keys.Set(SAVE_KEYS_LIST_KEY, Strings::Join(keys, "|"));
        }
        m_Keys.Set(key, Bytes::ToBase64(bytes));
        // One Save covers both the list and the value, so it has to come after the two Set calls.
        m_Keys.Save();
    }

    /// A save that was never made is an empty record.
    T _LoadGame(const std::string& name) override {
        const auto text = m_Keys.Get(m_KeyPrefix + name);
        if (!text)
            return T{};
        // Unreadable text is an error rather than an empty record, so that a caller can tell a
        // damaged save from one that was not made.
        const auto bytes = Bytes::TryFromBase64(*text);
        if (!bytes)
            throw std::invalid_argument("The save \"" + name + "\" is not Base64");
        return this->m_Serializer->Deserialize(*bytes);
    }

    void _DeleteGame(const std::string& name) override {
        const std::string key = m_KeyPrefix + name;
        if (!m_Keys.Has(key))
            return;
        std::vector<std::string> keys = SaveKeys();
        // A key that is in the store but not in the list is still deleted below; only the
        // rewriting of the list is skipped.
        if (const auto found = std::ranges::find(keys, key); found != keys.end()) {
            keys.erase(found);
            m_Keys.Set(SAVE_KEYS_LIST_KEY, Strings::Join(keys, "|"));
        }
        m_Keys.Delete(key);
    }

    // Asks for the save's own key and not for its entry in the list, just as _LoadGame does.
    bool _SaveExists(const std::string& name) override { return m_Keys.Has(m_KeyPrefix + name); }
    std::vector<std::string> _GetSaveNames() override { return SaveKeys(); }

private:
    std::vector<std::string> SaveKeys() {
        const std::string joined = m_Keys.Get(SAVE_KEYS_LIST_KEY).value_or("");
        // A missing list and an empty one both mean no saves. The test keeps Split from being
        // given an empty text, which could come back as one empty key.
        return joined.empty() ? std::vector<std::string>{} : Strings::Split(joined, "|");
    }

    std::string m_KeyPrefix;
    Keys m_Keys;
};

namespace Detail {

// Holds no state: the calls go to the static functions of PersistentStorage, and so to whichever
// handler is installed there at the time. Get asks HasKey first because _LoadGame needs nullopt to
// recognise a save that was not made.
struct PersistentStorageKeys {
    std::optional<std::string> Get(std::string_view key) const {
        return PersistentStorage::HasKey(key) ? std::optional(PersistentStorage::GetString(key))
                                              : std::nullopt;
    }
    void Set(std::string_view key, std::string value) const {
        PersistentStorage::SetString(key, std::move(value));
    }
    bool Has(std::string_view key) const { return PersistentStorage::HasKey(key); }
    void Delete(std::string_view key) const { PersistentStorage::DeleteKey(key); }
    void Save() const { PersistentStorage::Save(); }
};

struct StoredSettingsKeys {
    // Not owned. An installed system stays in a static pointer, so the settings must outlive it or
    // be replaced together with it through Init.
    StoredSettings* Settings;

    std::optional<std::string> Get(std::string_view key) const { return Settings->Get(key); }
    void Set(std::string_view key, std::string value) const { Settings->Set(key, std::move(value)); }
    bool Has(std::string_view key) const { return Settings->HasKey(key); }
    void Delete(std::string_view key) const { Settings->DeleteKey(key); }
    void Save() const { Settings->Save(); }
};

} // namespace Detail

template <typename T>
class PersistentStorageSaveGameSystem : public KeyedSaveGameSystem<T, Detail::PersistentStorageKeys> {
public:
    PersistentStorageSaveGameSystem(std::shared_ptr<Serializers::Serializer<T>> serializer,
                                    std::string keyPrefix)
        : KeyedSaveGameSystem<T, Detail::PersistentStorageKeys>(std::move(serializer), std::move(keyPrefix),
                                                                {}) {}
};

template <typename T>
class StoredSettingsSaveGameSystem : public KeyedSaveGameSystem<T, Detail::StoredSettingsKeys> {
public:
    StoredSettingsSaveGameSystem(std::shared_ptr<Serializers::Serializer<T>> serializer,
                                 std::string keyPrefix, StoredSettings& settings)
        : KeyedSaveGameSystem<T, Detail::StoredSettingsKeys>(std::move(serializer), std::move(keyPrefix),
                                                             {&settings}) {}
};

/// Each save a file of its own: the folder, "/", the name and the extension, which carries its own dot.
/// A file is replaced whole, so a crash leaves the old save or the new one.
template <typename T>
class FileSaveGameSystem : public SaveGameSystem<T> {
public:
    FileSaveGameSystem(std::shared_ptr<Serializers::Serializer<T>> serializer, std::string saveGamesDirectory,
                       std::string saveFileExtension)
        : SaveGameSystem<T>(std::move(serializer)),
          m_SaveGamesDirectory(std::move(saveGamesDirectory)),
          m_SaveFileExtension(std::move(saveFileExtension)) {}

protected:
    void _Init() override { CreateDirectory(); }

    void _SaveGame(const T& record, std::string name) override {
        // The folder may have been removed since _Init, so it is checked again before each write.
        // The record is serialized before WriteAtomically is entered, so a serializer that throws
        // leaves the old file as it was.
        CreateDirectory();
        Files::WriteAtomically(_GetSavePath(this->NameOrNow(std::move(name))),
                               this->m_Serializer->Serialize(record));
    }
    T _LoadGame(const std::string& name) override {
        return this->m_Serializer->Deserialize(Files::Read(_GetSavePath(name)));
    }
    // Removing a file that does not exist returns false without throwing, so deleting an unknown
    // name does nothing, as in the keyed system.
    void _DeleteGame(const std::string& name) override { std::filesystem::remove(_GetSavePath(name)); }
    bool _SaveExists(const std::string& name) override { return std::filesystem::exists(_GetSavePath(name)); }

    /// Every file in the folder, whatever its ending, by its full path.
    std::vector<std::string> _GetSaveNames() override {
        std::vector<std::string> names;
        // Looks at the folder itself and not into subfolders. The iterator throws when the folder
        // is missing, which is why _Init creates it.
        for (const auto& entry : std::filesystem::directory_iterator(m_SaveGamesDirectory))
            if (entry.is_regular_file())
                names.push_back(entry.path().string());
        // A directory iterator gives its entries in no set order, so sorting makes the result
        // repeatable.
        std::ranges::sort(names);
        return names;
    }

    // With the folder "saves", the name "slot1" and the extension ".sav" this gives
    // "saves/slot1.sav". Saving, loading, deleting and the existence check all build their path
    // here, so they agree on the file.
    std::string _GetSavePath(const std::string& name) const {
        return m_SaveGamesDirectory + "/" + name + m_SaveFileExtension;
    }

private:
    void CreateDirectory() const {
        if (!std::filesystem::exists(m_SaveGamesDirectory))
            Files::CreatePrivateFolder(m_SaveGamesDirectory);
    }

    std::string m_SaveGamesDirectory, m_SaveFileExtension;
};

} // namespace Corvanta::VLW::Storage
