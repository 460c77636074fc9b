/*
 * Holds the one process-wide handler and routes the static calls to it. Init must come before any
 * read or write, since Handler throws until then and again after Reset.
 */
#include "app/libs/storage/PersistentStorage.h"

namespace Corvanta::VLW::Storage {
namespace {

std::shared_ptr<PersistentStorage> s_PersistentStorageHandler;

} // namespace

void PersistentStorage::Init(std::shared_ptr<PersistentStorage> handler) {
    // Installed first, so the handler is already reachable through the static calls while its
    // Initialize runs.
    s_PersistentStorageHandler = std::move(handler);
    Handler().Initialize();
}

void PersistentStorage::Reset() {
    s_PersistentStorageHandler.reset();
}

bool PersistentStorage::HasHandler() {
    return s_PersistentStorageHandler != nullptr;
}

PersistentStorage& PersistentStorage::Handler() {
    if (!s_PersistentStorageHandler)
        throw std::logic_error("The store was used before the platform had installed its handler");
    return *s_PersistentStorageHandler;
}

std::string PersistentStorage::GetString(std::string_view key, std::string_view fallback) {
    return Handler().ReadString(key, fallback);
}

void PersistentStorage::SetString(std::string_view key, std::string value) {
    Handler().WriteString(key, std::move(value));
}

std::vector<std::string> PersistentStorage::GetStringArray(std::string_view key) {
    const std::string joined = GetString(key);
    // Empty text must come back as no elements, not as one empty element; a list of one empty text
    // therefore also reads back as empty.
    return joined.empty() ? std::vector<std::string>() : Strings::Split(joined, kSeparator);
}

void PersistentStorage::SetStringArray(std::string_view key, const std::vector<std::string>& texts) {
    SetString(key, Strings::Join(texts, kSeparator));
}

} // namespace Corvanta::VLW::Storage
