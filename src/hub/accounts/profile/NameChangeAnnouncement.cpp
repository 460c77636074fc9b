#include "hub/accounts/profile/NameChangeAnnouncement.h"

#include "core/Log.h"

namespace Corvanta::VLW::Hub {

// TODO: Tell every group and friend chat of the new name once the friends and groups are kept and the chat
// manager sends messages.
void AnnounceNameChange(HubManager& /*hubManager*/, const std::string& oldName, const std::string& newName) {
    Log::Info("Profile: AnnounceNameChange: [" + oldName + "] to [" + newName + "]");
}

} // namespace Corvanta::VLW::Hub
