/*
 * Keeps a friend's presence value consistent and picks its status colour, where the game being
 * played matters only for a friend who is online.
 */
#include "core/Log.h"
#include "hub/core/HubManager.h"
#include "hub/core/values/Social.h"

namespace Corvanta::VLW::Hub {

namespace {
constexpr Colour kRed{1, 0, 0, 1};
constexpr Colour kGreen{0, 1, 0, 1};
constexpr Colour kYellow{1, 235.0F / 255, 4.0F / 255, 1}; // 255/235/4
} // namespace

void FriendOnlineStatus::SetOnlineState(FriendOnlineState state) {
    OnlineState = state;
    // Replaces the whole object, so the other fields are overwritten too, not just the state.
    if (state == FriendOnlineState::Offline)
        *this = Offline();
}

// The first non-empty id stays; later calls change nothing.
void FriendOnlineStatus::SetVellowayId(std::string vellowayId) {
    if (VellowayId.empty())
        VellowayId = std::move(vellowayId);
}

// Online in the hub's own game is green, online in another is yellow, and the other mapped states
// are red.
Colour FriendOnlineStatus::GetStatusColor() const {
    if (OnlineState == FriendOnlineState::Online && Game == HubManager::HubGame())
        return kGreen;
    return FriendOnlineStateExtensions::GetStatusColor(OnlineState);
}

Colour FriendOnlineStateExtensions::GetStatusColor(FriendOnlineState state) {
    using enum FriendOnlineState;
    switch (state) {
    case Online: return kYellow;
    case Offline:
    case Invisible:
    case Away:
    case DoNotDisturb:
    case LookingForGame:
    case Playing: return kRed;
    }
    // Reached only by a value outside the cases above.
    Log::Warning(fmt::format("FriendOnlineStateExtensions: GetStatusColor: Cannot get color for unmapped "
                             "state [{0}]. Defaulting to [{1}]",
                             static_cast<int>(state), ToString(Offline)));
    return kRed;
}

} // namespace Corvanta::VLW::Hub
