/*
 * Keeps the ids of unseen cosmetics as one string array in persistent storage. There is no copy in
 * memory: each change reads the whole list, edits it and writes it back.
 */
#include "app/player/NotificationManager.h"

#include "app/libs/storage/PersistentStorage.h"
#include "app/logging/M.h"
#include "rules/content/DataProvider.h"

namespace Corvanta {
namespace {

constexpr std::string_view kNewCosmeticsKey = "NEW_COSMETICS_KEY";

} // namespace

void NotificationManager::Initialize() {
    // Walks a copy of the list, so `MarkCosmeticAsSeen` can rewrite the stored one during the
    // loop.
    for (const std::string& id : GetNewCosmeticIds()) {
        const CosmeticRawData* cosmetic = m_DataProvider.m_CosmeticData.GetCosmeticRawData(id);
        // An id is dropped if the data does not know it (null) or if it needs no purchase.
        if (cosmetic && cosmetic->IsIAPRequired())
            continue;
        M::LogF("NotificationManager", "Dropping the notice for {0}, which is no product", id);
        MarkCosmeticAsSeen(id);
    }
}

std::vector<std::string> NotificationManager::GetNewCosmeticIds() const {
    return PersistentStorage::GetStringArray(kNewCosmeticsKey);
}

void NotificationManager::AddNewCosmetics(const std::vector<std::string>& ids) {
    auto all = GetNewCosmeticIds();
    Append(all, ids);
    PersistentStorage::SetStringArray(kNewCosmeticsKey, all);
}

void NotificationManager::MarkCosmeticAsSeen(const std::string& id) {
    auto all = GetNewCosmeticIds();
    // Removes every occurrence, so an id that was added twice goes in one call. An id that is not
    // listed changes nothing.
    std::erase(all, id);
    PersistentStorage::SetStringArray(kNewCosmeticsKey, all);
}

} // namespace Corvanta
