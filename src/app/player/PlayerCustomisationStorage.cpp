/*
 * Stores the chosen look as one JSON record under a fixed key and reads it back, with a fallback
 * for when there is none.
 */
#include "app/player/PlayerCustomisationStorage.h"

#include "app/storage/StorageManager.h"
#include "core/Log.h"
#include "rules/content/DataProvider.h"

namespace Corvanta {
namespace {

constexpr std::string_view kCustomisationKey = "QVT.PlayerCustomisation";

} // namespace

void PlayerCustomisationStorage::Save(const CustomisationData& data) {
    Log::Info(fmt::format("Saving customisation data: {0}", data));
    m_StorageManager.SetJSON(kCustomisationKey, data);
    m_StorageManager.Save();
}

CustomisationData PlayerCustomisationStorage::Load() {
    return Load(m_DataProvider.m_CosmeticData.GetDefault());
}

CustomisationData PlayerCustomisationStorage::Load(const CustomisationData& fallback) {
    // Starts as the fallback: if `GetJSON` throws, the assignment never happens and this value is
    // returned, with the exception caught by `Log::Catching`.
    CustomisationData data = fallback;
    Log::Catching([&] { data = m_StorageManager.GetJSON(kCustomisationKey, fallback); });
    Log::Info(fmt::format("Loading customisation data: {0}", data));
    return data;
}

} // namespace Corvanta
