#pragma once

#include "core/data/Lists.h"
#include "core/data/Strings.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta::VLW::Storage {

/// Everything that is remembered between runs, by key. The static half is what callers use; it forwards
/// to the one handler that the platform installs, and throws while there is none.
///
/// A write is read back at once, but is sure to outlive the process only after `Save`.
class PersistentStorage {
public:
    virtual ~PersistentStorage() = default;

    /// Replaces the handler. The earlier one is not saved.
    static void Init(std::shared_ptr<PersistentStorage> handler);
    static void Reset();
    static bool HasHandler();
    static PersistentStorage& Handler();

    static float GetFloat(std::string_view key, float fallback = 0) {
        return Handler().ReadFloat(key, fallback);
    }
    static void SetFloat(std::string_view key, float value) { Handler().WriteFloat(key, value); }
    static int GetInt(std::string_view key, int fallback) { return Handler().ReadInt(key, fallback); }
    static void SetInt(std::string_view key, int value) { Handler().WriteInt(key, value); }
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string value);

    // A list is stored joined with "|", which is not escaped.
    static std::vector<std::string> GetStringArray(std::string_view key);
    static void SetStringArray(std::string_view key, const std::vector<std::string>& texts);

    /// Throws `std::invalid_argument` for an element that is neither a name nor a number.
    template <NamedEnum Enum>
    static std::vector<Enum> GetEnumArray(std::string_view key) {
        return Transform(GetStringArray(key), ParseEnum<Enum>);
    }

    template <NamedEnum Enum>
    static void SetEnumArray(std::string_view key, const std::vector<Enum>& values) {
        SetString(key, Strings::Join(values, kSeparator));
    }

    static bool HasKey(std::string_view key) { return Handler()._HasKey(key); }
    static void DeleteKey(std::string_view key) { Handler()._DeleteKey(key); }
    static void DeleteAll() { Handler()._DeleteAll(); }
    static void Save() { Handler().WriteToStorage(); }

protected:
    virtual void Initialize() {}
    virtual float ReadFloat(std::string_view key, float fallback) = 0;
    virtual void WriteFloat(std::string_view key, float value) = 0;
    virtual int ReadInt(std::string_view key, int fallback) = 0;
    virtual void WriteInt(std::string_view key, int value) = 0;
    virtual std::string ReadString(std::string_view key, std::string_view fallback) = 0;
    virtual void WriteString(std::string_view key, std::string value) = 0;
    virtual bool _HasKey(std::string_view key) = 0;
    virtual void _DeleteAll() = 0;
    virtual void _DeleteKey(std::string_view key) = 0;
    virtual void WriteToStorage() = 0;

private:
    static constexpr std::string_view kSeparator = "|";

    template <NamedEnum Enum>
    static Enum ParseEnum(const std::string& text) {
        if (const auto named = TryParseEnum<Enum>(text))
            return *named;
        if (const auto number = Strings::TryParseInt(text))
            return static_cast<Enum>(*number);
        throw std::invalid_argument(fmt::format("The stored value \"{0}\" is no known name", text));
    }
};

} // namespace Corvanta::VLW::Storage

namespace Corvanta {
using VLW::Storage::PersistentStorage;
}
