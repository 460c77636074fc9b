/*
 * Moves a damaged text to the first free key derived from its own, commits that and logs it.
 */
#include "multiplayer/offline/StoredRecord.h"

#include "core/Log.h"

namespace Corvanta::Plexor::Client {

void StoredRecord::SetAside(std::string_view key) {
    std::string aside = fmt::format("{0}{1}", key, kAsideSuffix);
    // Earlier copies are kept: after "X.Damaged" come "X.Damaged2" and "X.Damaged3".
    for (int number = 2; PersistentStorage::HasKey(aside); ++number)
        aside = fmt::format("{0}.Damaged{1}", key, number);
    // Copied before the key is deleted, as the text exists nowhere else.
    PersistentStorage::SetString(aside, PersistentStorage::GetString(key));
    PersistentStorage::DeleteKey(key);
    PersistentStorage::Save();
    Log::Error(fmt::format("The stored \"{0}\" is damaged, and was set aside as \"{1}\"", key, aside));
}

} // namespace Corvanta::Plexor::Client
