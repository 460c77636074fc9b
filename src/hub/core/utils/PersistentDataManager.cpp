#include "hub/core/utils/PersistentDataManager.h"

#include "app/libs/storage/PersistentStorage.h"
#include "app/libs/storage/StoredSettingsPersistentStorage.h"
#include "core/data/Strings.h"
#include "engine/system/StoredSettings.h"

#include <array>
#include <charconv>
#include <filesystem>

namespace Corvanta::VLW::Hub::Utils {
namespace {

std::optional<float> TryParseFloat(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return {};
    return value;
}

// Keys whose values would let anyone who reads the store act as the player.
constexpr std::array<std::string_view, 9> kSecretKeys = {
    "HubToken",
    // The web sign-in providers' tokens.
    "GOOGLE_OAUTH_JWT_TOKEN", "GOOGLE_OAUTH_ACCESS_TOKEN_KEY", "GOOGLE_OAUTH_REFRESH_TOKEN_KEY",
    "GOOGLE_OAUTH_EXPIRES_IN_KEY", "APPLE_OAUTH_JWT_TOKEN", "APPLE_OAUTH_ACCESS_TOKEN_KEY",
    "APPLE_OAUTH_REFRESH_TOKEN_KEY", "APPLE_OAUTH_EXPIRES_IN_KEY"};

} // namespace

bool PersistentDataManager::IsSecret(std::string_view key) {
    return std::ranges::find(kSecretKeys, key) != kSecretKeys.end();
}

Files::Path PersistentDataManager::SecretFile(std::string_view key) {
    if (s_SecretsFolder.empty())
        throw std::logic_error("The hub's secrets were used before their folder was set");
    return s_SecretsFolder / std::string(key);
}

bool PersistentDataManager::HasKey(std::string_view key) {
    if (IsSecret(key))
        return std::filesystem::exists(SecretFile(key));
    return PersistentStorage::HasKey(key);
}

std::optional<std::string> PersistentDataManager::Migrate(std::string_view key) {
    if (IsUsingStoredSettingsStorage() || !s_EngineSettings || !s_EngineSettings->HasKey(key))
        return {};
    std::string value = s_EngineSettings->Get(key).value_or("");
    PersistentStorage::SetString(key, value);
    PersistentStorage::Save();
    s_EngineSettings->DeleteKey(key);
    s_EngineSettings->Save();
    return value;
}

float PersistentDataManager::GetFloat(std::string_view key, float fallback) {
    if (const auto moved = Migrate(key))
        return TryParseFloat(*moved).value_or(fallback);
    return PersistentStorage::GetFloat(key, fallback);
}

int PersistentDataManager::GetInt(std::string_view key, int fallback) {
    if (const auto moved = Migrate(key))
        return Strings::TryParseInt(*moved).value_or(fallback);
    return PersistentStorage::GetInt(key, fallback);
}

std::string PersistentDataManager::GetString(std::string_view key, std::string_view fallback) {
    if (IsSecret(key))
        return Files::ReadIfExists(SecretFile(key)).value_or(std::string(fallback));
    if (auto moved = Migrate(key))
        return std::move(*moved);
    return PersistentStorage::GetString(key, fallback);
}

void PersistentDataManager::SetFloat(std::string_view key, float value) {
    PersistentStorage::SetFloat(key, value);
    s_IsDirty = true;
}

void PersistentDataManager::SetInt(std::string_view key, int value) {
    PersistentStorage::SetInt(key, value);
    s_IsDirty = true;
}

void PersistentDataManager::SetString(std::string_view key, std::string value) {
    // A secret is on disk before the call returns: losing a new token to a crash would sign the player out.
    if (IsSecret(key))
        return Files::WriteAtomically(SecretFile(key), value);
    PersistentStorage::SetString(key, std::move(value));
    s_IsDirty = true;
}

void PersistentDataManager::DeleteKey(std::string_view key) {
    if (IsSecret(key))
        std::filesystem::remove(SecretFile(key));
    else
        PersistentStorage::DeleteKey(key);
}

void PersistentDataManager::DeleteAll() {
    for (const std::string_view key : kSecretKeys)
        if (!s_SecretsFolder.empty())
            std::filesystem::remove(SecretFile(key));
    PersistentStorage::DeleteAll();
}

void PersistentDataManager::Save() {
    if (!s_IsDirty)
        return;
    PersistentStorage::Save();
    s_IsDirty = false;
}

void PersistentDataManager::ForceSave() {
    PersistentStorage::Save();
    s_IsDirty = false;
    OnForceSave.Invoke();
}

bool PersistentDataManager::IsUsingStoredSettingsStorage() {
    return PersistentStorage::HasHandler() &&
           dynamic_cast<const Storage::StoredSettingsPersistentStorage*>(&PersistentStorage::Handler());
}

void PersistentDataManager::SetEngineSettings(StoredSettings* settings) {
    s_EngineSettings = settings;
}

void PersistentDataManager::SetSecretsFolder(Files::Path folder) {
    s_SecretsFolder = std::move(folder);
}

} // namespace Corvanta::VLW::Hub::Utils
