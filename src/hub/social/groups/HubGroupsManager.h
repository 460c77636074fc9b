#pragma once

#include "core/Event.h"
#include "core/async/Task.h"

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
    /// Forgets the groups, at logout.
    void ClearGroups() {}

private:
    Task<> DownloadGroups();

    HubManager* m_HubManager = nullptr;
};

} // namespace Corvanta::VLW::Hub
