#pragma once

#include "app/libs/storage/PersistentStorage.h"
#include "app/libs/storage/WhoAmI.h"
#include "core/data/Json.h"

namespace Corvanta {

/// The store as one user sees it: keys carry their identity. It adds booleans and whole records.
/// No setter saves.
class StorageManager {
public:
    int GetInt(std::string_view key, int fallback) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetString(std::string_view key, std::string value);
    bool GetBool(std::string_view key, bool fallback) const { return GetInt(key, fallback) == 1; }
    void SetBool(std::string_view key, bool value) { SetInt(key, value); }
    std::vector<std::string> GetStringArray(std::string_view key) const;
    void SetStringArray(std::string_view key, const std::vector<std::string>& texts);

    template <NamedEnum Enum>
    std::vector<Enum> GetEnumArray(std::string_view key) const {
        return PersistentStorage::GetEnumArray<Enum>(WhoAmI::Prefixed(key));
    }

    template <NamedEnum Enum>
    void SetEnumArray(std::string_view key, const std::vector<Enum>& values) {
        PersistentStorage::SetEnumArray(WhoAmI::Prefixed(key), values);
    }

    /// Throws `Json::Exception` if what is stored is no such record.
    template <typename Record>
    Record GetJSON(std::string_view key, Record fallback = {}) const {
        const std::string text = GetString(key, kNoRecord);
        return text == kNoRecord ? fallback : Json::Read<Record>(text);
    }

    template <typename Record>
    void SetJSON(std::string_view key, const Record& value) {
        SetString(key, Json::Write(value, {.WriteNulls = true}));
    }

    bool HasKey(std::string_view key) const { return PersistentStorage::HasKey(WhoAmI::Prefixed(key)); }
    void DeleteKey(std::string_view key) { PersistentStorage::DeleteKey(WhoAmI::Prefixed(key)); }

    /// The keys of every user.
    void DeleteAll() { PersistentStorage::DeleteAll(); }
    void Save() { PersistentStorage::Save(); }

private:
    static constexpr std::string_view kNoRecord = "EMPTY";
};

} // namespace Corvanta
