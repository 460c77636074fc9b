#pragma once

#include "core/async/Task.h"
#include "core/async/TaskState.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

class HubManager;
class INewChatPopup;

/// The friend picker as both group screens open it to add people: every friend, by name byte by byte,
/// with those in the group already marked so. A screen holds one as long as it holds the picker, so that
/// an opening still waiting for the profiles ends with them.
class AddToGroupPicker : public TaskOwner {
public:
    AddToGroupPicker(INewChatPopup& picker, HubManager& hubManager)
        : m_Picker(picker), m_HubManager(hubManager) {}

    /// Shows the picker with its title, then lists the friends once their profiles came; `members` is asked
    /// then, so the marks are those of the group as it is by that time. Without a friends list held, or a
    /// profile provider, the picker stays empty.
    Task<> Open(std::function<std::vector<std::string>()> members);

private:
    INewChatPopup& m_Picker;
    HubManager& m_HubManager;
};

} // namespace Corvanta::VLW::Hub
