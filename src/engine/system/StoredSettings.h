#pragma once

#include "core/io/Files.h"
#include "core/io/IStoredSettings.h"

#include <map>
#include <vector>

namespace Corvanta {

/// The one file of settings and saved games. Changes stay in memory until `Save`, which the engine also
/// calls on pause and at quit. A crash leaves the file with either the old values or the new.
class StoredSettings : public IStoredSettings {
public:
    /// A file that cannot be read is set aside and reported, and the settings start empty. A damaged value
    /// is reported and left out, so that it takes its default.
    explicit StoredSettings(const Files::Path& dataFolder);

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string value) override;

    // Numbers are kept as texts. One that is missing or no number gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const { return m_Values.contains(key); }
    std::vector<std::string> Keys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Throws if the file cannot be written; the changes then wait for the next try.
    void Save();

private:
    Files::Path m_File;
    std::map<std::string, std::string, std::less<>> m_Values;
    bool m_HasChanges = false;
};

} // namespace Corvanta
