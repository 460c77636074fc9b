#pragma once

#include "app/libs/storage/PersistentStorage.h"
#include "multiplayer/client/JsonSettings.h"

/// A list or map kept as JSON under one key of the store, in the payload options unless told others.
namespace Corvanta::Plexor::Client::StoredRecord {

/// Empty if nothing is stored. Throws `Json::Exception` if the text is damaged.
template <typename T>
T Load(std::string_view key, const Json::Options& options = kPayloadJson) {
    const std::string text = PersistentStorage::GetString(key);
    return text.empty() ? T() : Json::Read<std::optional<T>>(text, options).value_or(T());
}

/// The caller commits the store.
template <typename T>
void Set(std::string_view key, const T& record, const Json::Options& options = kPayloadJson) {
    PersistentStorage::SetString(key, Json::Write(record, options));
}

/// What the first key that a damaged text is set aside under adds to its own.
constexpr std::string_view kAsideSuffix = ".Damaged";

/// Moves a damaged text to a key of its own, where it is neither in the way nor overwritten.
void SetAside(std::string_view key);

} // namespace Corvanta::Plexor::Client::StoredRecord
