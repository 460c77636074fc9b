#pragma once

#include "core/Container.h"

#include <string>
#include <vector>

namespace Corvanta {

class StorageManager;

/// The games whose invitations the player has turned down, for good.
class RejectedInviteManager : public IInitializable {
public:
    static constexpr const char* GAME_ID_KEY = "RejectedGameIdsList";

    explicit RejectedInviteManager(StorageManager& storage) : m_StorageManager(storage) {}

    void Initialize() override;

    const std::vector<std::string>& RejectedGameList() const { return m_RejectedGameList; }
    void RejectInviteToGame(const std::string& gameId);

private:
    StorageManager& m_StorageManager;
    std::vector<std::string> m_RejectedGameList;
};

} // namespace Corvanta
