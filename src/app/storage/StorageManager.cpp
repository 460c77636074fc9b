#include "app/storage/StorageManager.h"

namespace Corvanta {

int StorageManager::GetInt(std::string_view key, int fallback) const {
    return PersistentStorage::GetInt(WhoAmI::Prefixed(key), fallback);
}

void StorageManager::SetInt(std::string_view key, int value) {
    PersistentStorage::SetInt(WhoAmI::Prefixed(key), value);
}

float StorageManager::GetFloat(std::string_view key, float fallback) const {
    return PersistentStorage::GetFloat(WhoAmI::Prefixed(key), fallback);
}

void StorageManager::SetFloat(std::string_view key, float value) {
    PersistentStorage::SetFloat(WhoAmI::Prefixed(key), value);
}

std::string StorageManager::GetString(std::string_view key, std::string_view fallback) const {
    return PersistentStorage::GetString(WhoAmI::Prefixed(key), fallback);
}

void StorageManager::SetString(std::string_view key, std::string value) {
    PersistentStorage::SetString(WhoAmI::Prefixed(key), std::move(value));
}

std::vector<std::string> StorageManager::GetStringArray(std::string_view key) const {
    return PersistentStorage::GetStringArray(WhoAmI::Prefixed(key));
}

void StorageManager::SetStringArray(std::string_view key, const std::vector<std::string>& texts) {
    PersistentStorage::SetStringArray(WhoAmI::Prefixed(key), texts);
}

} // namespace Corvanta
