#pragma once

#include "core/Container.h"

#include <string>
#include <vector>

namespace Corvanta {

class DataProvider;

/// The cosmetics that the player has gained and not yet looked at.
class NotificationManager : public IInitializable {
public:
    explicit NotificationManager(DataProvider& dataProvider) : m_DataProvider(dataProvider) {}

    /// Forgets the ids that name no product any more.
    void Initialize() override;

    std::vector<std::string> GetNewCosmeticIds() const;
    bool HasNewCosmetics() const { return !GetNewCosmeticIds().empty(); }
    void AddNewCosmetics(const std::vector<std::string>& ids);
    void MarkCosmeticAsSeen(const std::string& id);

private:
    DataProvider& m_DataProvider;
};

} // namespace Corvanta
