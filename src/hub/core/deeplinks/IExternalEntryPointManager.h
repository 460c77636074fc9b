#pragma once

#include "core/data/OrderedMap.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/Social.h"

#include <string>

namespace Corvanta::Lumora::Analytics {
class ILumoraAnalytics;
}

namespace Corvanta::VLW::Hub {

/// An entry into the hub from outside: which request ("route") and what it needs.
using EntryArgs = OrderedMap<std::string, std::string>;

/// The requests that reach the hub from outside the app: links, opened notifications and invites handed
/// over by another of the maker's apps.
class IExternalEntryPointManager {
public:
    virtual ~IExternalEntryPointManager() = default;

    Event<> SocialScreenRequested{"ExternalEntryPointManager.SocialScreenRequested"};
    Event<> ProfileScreenRequested{"ExternalEntryPointManager.ProfileScreenRequested"};
    Event<> FriendRequestScreenRequested{"ExternalEntryPointManager.FriendRequestScreenRequested"};
    Event<std::string> AddFriendRequested{"ExternalEntryPointManager.AddFriendRequested"};
    Event<std::string> OpenChatChannelRequested{"ExternalEntryPointManager.OpenChatChannelRequested"};
    Event<BaseGameInvite> JoinGameRequested{"ExternalEntryPointManager.JoinGameRequested"};

    /// True when one of the events was raised.
    virtual bool TryProcessExternalArgs(const EntryArgs& args) = 0;
};

/// Raises the event of an entry's route. Routes are compared exactly; a route that needs a value and has
/// none raises nothing.
class ExternalEntryPointManager : public IExternalEntryPointManager {
public:
    struct Keys {
        static constexpr const char* Route = "route";
        static constexpr const char* FriendCode = "FriendCode";
        static constexpr const char* ChatChannelId = "ChatChannelId";
        static constexpr const char* GameInviteJson = "GameInviteJson";
        /// The way the entry came in, for analytics alone.
        static constexpr const char* ExternalEntryPoint = "ExternalEntryPoint";
    };
    struct EntryPoints {
        static constexpr const char* LumoraSocial = "LumoraSocial";
        static constexpr const char* LumoraProfile = "LumoraProfile";
        static constexpr const char* OpenFriendRequests = "OpenFriendRequests";
        static constexpr const char* AddFriend = "AddFriend";
        static constexpr const char* JoinChatChannel = "JoinChatChannel";
        static constexpr const char* JoinGame = "JoinGame";
    };

    void Construct(Lumora::Analytics::ILumoraAnalytics* lumoraAnalytics) {
        m_LumoraAnalytics = lumoraAnalytics;
    }
    ~ExternalEntryPointManager() override;

    bool TryProcessExternalArgs(const EntryArgs& args) override;

private:
    Lumora::Analytics::ILumoraAnalytics* m_LumoraAnalytics = nullptr;
};

/// Reads the links that open the app or reach it while it runs. A link for the hub carries an entry in
/// Base64 JSON; every other link is handed on through `OnDeepLinkReceived`.
class ILumoraDeepLinkingManager {
public:
    virtual ~ILumoraDeepLinkingManager() = default;
    /// Reads the link that started the app, if any. The facade calls it once it listens to the entries.
    virtual void Initialise() = 0;
    virtual Event<std::string>& OnDeepLinkReceived() = 0;
    /// The last link received, also an empty one.
    virtual const std::string& DeepLinkUrl() const = 0;
    /// The web link that carries `args`.
    virtual std::string CreateGenericExternalURL(const EntryArgs& args) const = 0;
};

} // namespace Corvanta::VLW::Hub
