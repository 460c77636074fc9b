#pragma once

#include "core/data/Json.h" // Only the hub's cloud saves and their tests include this.
#include "core/io/Files.h"

#include <boost/core/demangle.hpp>

#include <string>
#include <string_view>

namespace Corvanta::Lumora::Crypto {

class IEncryptionKeyProvider;

/// Values of the hub kept in files of their own, one a key, beside the game's key/value store.
/// Each file holds the value's text, scrambled (see `ByteScrambler`).
///
/// A getter never throws: nothing stored, or an empty value, gives the fallback. A value whose content
/// is damaged or does not parse as the kind asked for is logged and deleted; a file that cannot be read
/// at all (no permission, an input error) is logged and kept, since its content may be good. Setters
/// replace the whole file at once, so a crash leaves the old value or the new; their failures throw.
class ILocalDataStore {
public:
    virtual ~ILocalDataStore() = default;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    virtual bool GetBool(std::string_view key, bool fallback) = 0;
    virtual float GetFloat(std::string_view key, float fallback) = 0;
    virtual int GetInt(std::string_view key, int fallback) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) = 0;

    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    /// Read with the reader's default settings.
    template <typename T>
    T GetObject(std::string_view key, T fallback) {
        return GetParsed<T>(key, std::move(fallback), "GetObject<" + ShortName<T>() + ">",
                            [](std::string_view text) { return Json::Read<T>(text); });
    }

    /// Written indented, with null members and enums by name.
    template <typename T>
    void SetObject(std::string_view key, const T& value) {
        SetString(key, Json::Write(value, {.EnumNames = true, .WriteNulls = true, .Indented = true}));
    }

protected:
    enum class ReadOutcome { Missing, Read, Unreadable, Damaged };

    /// The stored text; on `Damaged` the file is gone already.
    virtual ReadOutcome ReadText(std::string_view key, std::string& text) = 0;
    virtual void ReportFailure(std::string_view operation, std::string_view key, std::string_view fallback,
                               bool isDeleted) = 0;

    template <typename T, typename Parse>
    T GetParsed(std::string_view key, T fallback, const std::string& operation, Parse parse) {
        std::string text;
        switch (ReadText(key, text)) {
        case ReadOutcome::Missing: return fallback;
        case ReadOutcome::Unreadable:
            ReportFailure(operation, key, FallbackText(fallback), false);
            return fallback;
        case ReadOutcome::Damaged:
            ReportFailure(operation, key, FallbackText(fallback), true);
            return fallback;
        case ReadOutcome::Read: break;
        }
        if (text.empty())
            return fallback;
        try {
            return parse(text);
        } catch (const std::exception&) {
            DeleteKey(key);
            ReportFailure(operation, key, FallbackText(fallback), true);
            return fallback;
        }
    }

private:
    template <typename T>
    static std::string ShortName() {
        std::string name = boost::core::demangle(typeid(T).name());
        const size_t template_ = name.find('<');
        const size_t colon = name.rfind("::", template_);
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    template <typename T>
    static std::string FallbackText(const T& fallback) {
        if constexpr (std::is_same_v<T, bool>)
            return fallback ? "True" : "False";
        else if constexpr (std::is_arithmetic_v<T>)
            return fmt::format("{}", fallback);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            return std::string(fallback);
        else
            return ShortName<T>();
    }
};

class LocalDataStore : public ILocalDataStore {
public:
    explicit LocalDataStore(IEncryptionKeyProvider& encryptionKeyProvider);

    /// The store's folder: "data" in the application's persistent folder.
    static Files::Path DataDirectory();
    /// A key's file: its URL-safe Base64 name, which never points into a sub-folder.
    static Files::Path FileOf(std::string_view key);

    void DeleteKey(std::string_view key) override;
    bool HasKey(std::string_view key) override;
    void DeleteAll() override;

    bool GetBool(std::string_view key, bool fallback) override;
    float GetFloat(std::string_view key, float fallback) override;
    int GetInt(std::string_view key, int fallback) override;
    std::string GetString(std::string_view key, std::string_view fallback) override;

    void SetBool(std::string_view key, bool value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;

protected:
    ReadOutcome ReadText(std::string_view key, std::string& text) override;
    void ReportFailure(std::string_view operation, std::string_view key, std::string_view fallback,
                       bool isDeleted) override;

private:
    static constexpr std::string_view m_DataDirectory = "data";
    // Fixed, so that every value of one length is stored alike; the reader takes it from the file.
    static constexpr uint8_t kPasses = 3;

    [[maybe_unused]] IEncryptionKeyProvider&
        m_EncryptionKeyProvider; // For values that may one day be encrypted.
};

} // namespace Corvanta::Lumora::Crypto

namespace Corvanta {
using Lumora::Crypto::ILocalDataStore;
using Lumora::Crypto::LocalDataStore;
} // namespace Corvanta
