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

/// Throws `std::invalid_argument` for a value that is neither a text nor good Base64 in its object.
std::string Decode(const Json::Value& value) {
    if (value.is_string())
        return std::string(value.get_string());
    const Json::Value* bytes = value.is_object() ? value.get_object().if_contains(kBytesKey) : nullptr;
    if (!bytes || !bytes->is_string())
        throw std::invalid_argument("it is no text");
    auto decoded = Bytes::TryFromBase64(bytes->get_string());
    if (!decoded)
        throw std::invalid_argument("its bytes are damaged");
    return std::move(*decoded);
}

/// Straight to the terminal too: a player's build has no log, and this is about their saved games.
void Report(const std::string& report) {
    if (!Log::IsEnabled())
        std::fputs((report + "\n").c_str(), stderr);
    Log::Error(report);
}

} // namespace

StoredSettings::StoredSettings(const Files::Path& dataFolder) : m_File(dataFolder / "settings.json") {
    const auto text = Files::ReadIfExists(m_File);
    Json::Object values;
    try {
        if (text)
            values = Json::Read<Json::Object>(*text);
    } catch (const std::exception& error) {
        Report(fmt::format("The stored settings were damaged ({0}). They are kept as {1}", error.what(),
                           Files::SetAside(m_File).string()));
        return;
    }
    // One damaged value costs only itself: it takes its default where it is read, and the rest stays. It
    // stays in the file until the next change is saved. Its value is not told: it may be an identity.
    for (const auto& [key, value] : values) {
        try {
            m_Values[Strings::UrlDecode(key)] = Decode(value);
        } catch (const std::exception& error) {
            Report(fmt::format("The stored setting \"{0}\" was damaged ({1}), and is left out",
                               std::string_view(key), error.what()));
        }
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
