#include "hub/social/groups/HubGroupsManager.h"

#include "hub/core/cloud/HubAPIManager.h"
#include "hub/social/SocialDownload.h"

namespace Corvanta::VLW::Hub {

void HubGroupsManager::GetInitialGroupSummariesAndMembers() {
    DownloadGroups();
}

Task<> HubGroupsManager::DownloadGroups() {
    co_await AwaitSocialDownload(*this, HubAPIManager::RequestGroupsListAsync(), "Groups");
    OnGroupsListUpdate();
}

} // namespace Corvanta::VLW::Hub
