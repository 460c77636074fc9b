#pragma once

#include "core/Event.h"
#include "core/async/Task.h"
#include "hub/core/cloud/HubAPIRecords.h"

#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

class HubManager;

/// The player's groups.
// TODO: Keep the downloaded groups and their members with the groups screens.
class HubGroupsManager : public TaskOwner {
public:
    Corvanta::Event<> OnGroupsListUpdate;

    void Initialise(HubManager& hubManager) { m_HubManager = &hubManager; }
    void Destroy() { m_HubManager = nullptr; }

    /// Asks the server; the answer is not kept yet.
    void GetInitialGroupSummariesAndMembers();
    /// None while the groups are not kept.
    const std::vector<GroupSummaryData>* GetGroupsList() const { return nullptr; }
    /// Forgets the groups, at logout.
    void ClearGroups() {}
    /// The member ids of a group, found by its id or its chat channel's: none while the groups are not kept.
    Task<std::vector<std::string>> GetGroupMembersByGroupIdOrChatChannelIdAsync(std::string /*id*/) {
        return CompletedTask(std::vector<std::string>());
    }

private:
    Task<> DownloadGroups();

    HubManager* m_HubManager = nullptr;
};

} // namespace Corvanta::VLW::Hub
