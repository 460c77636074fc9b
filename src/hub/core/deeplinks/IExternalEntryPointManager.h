#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/values/Social.h"

#include <string>

namespace Corvanta::VLW::Hub {

/// The requests that reach the hub from outside the app: links and opened notifications.
class IExternalEntryPointManager {
public:
    virtual ~IExternalEntryPointManager() = default;

    Event<> SocialScreenRequested{"ExternalEntryPointManager.SocialScreenRequested"};
    Event<> ProfileScreenRequested{"ExternalEntryPointManager.ProfileScreenRequested"};
    Event<> FriendRequestScreenRequested{"ExternalEntryPointManager.FriendRequestScreenRequested"};
    Event<std::string> AddFriendRequested{"ExternalEntryPointManager.AddFriendRequested"};
    Event<std::string> OpenChatChannelRequested{"ExternalEntryPointManager.OpenChatChannelRequested"};
    Event<BaseGameInvite> JoinGameRequested{"ExternalEntryPointManager.JoinGameRequested"};
};

/// Reads the links that open the app.
class ILumoraDeepLinkingManager {
public:
    virtual ~ILumoraDeepLinkingManager() = default;
    virtual void Initialise() = 0;
};

/// This build opens no links: nothing raises the entry events yet.
// TODO: Read the app's links and opened notifications into the entry events with the deep-linking step.
class NullLumoraDeepLinkingManager : public ILumoraDeepLinkingManager, public IExternalEntryPointManager {
public:
    void Initialise() override {}
};

} // namespace Corvanta::VLW::Hub
