#pragma once

#include <string>

namespace Corvanta::VLW::Hub {

class HubManager;

/// Tells the player's groups and friends that the player now goes by another name: one system message in
/// each group and friend chat, and a friends-updated status to each friend.
void AnnounceNameChange(HubManager& hubManager, const std::string& oldName, const std::string& newName);

} // namespace Corvanta::VLW::Hub
