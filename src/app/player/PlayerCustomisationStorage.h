#pragma once

#include "multiplayer/records/CustomisationData.h"

namespace Corvanta {

class DataProvider;
class StorageManager;

class IPlayerCustomisationStorage {
public:
    virtual ~IPlayerCustomisationStorage() = default;

    virtual void Save(const CustomisationData& data) = 0;

    /// Falls back on the content tables' defaults.
    virtual CustomisationData Load() = 0;
    virtual CustomisationData Load(const CustomisationData& fallback) = 0;
};

/// The look that the player has chosen. A record that cannot be read counts as none.
class PlayerCustomisationStorage : public IPlayerCustomisationStorage {
public:
    PlayerCustomisationStorage(StorageManager& storageManager, DataProvider& dataProvider)
        : m_StorageManager(storageManager), m_DataProvider(dataProvider) {}

    void Save(const CustomisationData& data) override;
    CustomisationData Load() override;
    CustomisationData Load(const CustomisationData& fallback) override;

private:
    StorageManager& m_StorageManager;
    DataProvider& m_DataProvider;
};

} // namespace Corvanta
