#include "engine/system/StoredSettings.h"

#include "core/Log.h"
#include "core/data/Bytes.h"
#include "core/data/Json.h"

namespace Corvanta {
namespace {

constexpr std::string_view kBytesKey = "base64";

/// JSON holds nothing but UTF-8, and one stray byte must not cost the whole file.
Json::Value Encode(const std::string& value) {
    boost::json::error_code error;
    boost::json::parse(boost::json::serialize(std::string_view(value)), error);
    return error ? Json::Value(Json::Object{{kBytesKey, Bytes::ToBase64(value)}}) : Json::Value(value);
}

std::string Decode(const Json::Value& value) {
    if (value.is_object())
        return Bytes::TryFromBase64(value.at(kBytesKey).as_string()).value();
    return Json::FromValue<std::string>(value);
}

} // namespace

StoredSettings::StoredSettings(const Files::Path& dataFolder) : m_File(dataFolder / "settings.json") {
    const auto text = Files::ReadIfExists(m_File);
    try {
        for (const auto& [key, value] : text ? Json::Read<Json::Object>(*text) : Json::Object())
            m_Values[Strings::UrlDecode(key)] = Decode(value);
    } catch (const std::exception& error) {
        m_Values.clear();
        // Straight to the terminal: a player's build has no log, and this is about their saved games.
        const auto report = fmt::format("The stored settings were damaged ({0}). They are kept as {1}",
                                        error.what(), Files::SetAside(m_File).string());
        if (!Log::IsEnabled())
            std::fputs((report + "\n").c_str(), stderr);
        Log::Error(report);
    }
}

std::optional<std::string> StoredSettings::Get(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? std::nullopt : std::optional(found->second);
}

void StoredSettings::Set(std::string_view key, std::string value) {
    m_HasChanges |= Get(key) != value;
    m_Values[std::string(key)] = std::move(value);
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    return Strings::TryParseInt(Get(key).value_or("")).value_or(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, std::to_string(value));
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    return float(Strings::TryParseDouble(Get(key).value_or("")).value_or(fallback));
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Set(key, fmt::format("{0}", value));
}

std::vector<std::string> StoredSettings::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_Values)
        keys.push_back(key);
    return keys;
}

void StoredSettings::DeleteKey(std::string_view key) {
    m_HasChanges |= m_Values.erase(std::string(key)) > 0;
}

void StoredSettings::DeleteAll() {
    m_HasChanges |= !m_Values.empty();
    m_Values.clear();
}

void StoredSettings::Save() {
    if (!m_HasChanges)
        return;
    Json::Object values;
    for (const auto& [key, value] : m_Values)
        values[Strings::UrlEncode(key)] = Encode(value);
    Files::WriteAtomically(m_File, Json::Serialize(values, true));
    m_HasChanges = false;
}

} // namespace Corvanta
