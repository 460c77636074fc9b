/*
 * Gives the hub one set of calls for reporting invites, chat, friendships, logins, profile changes
 * and navigation, and an implementation that discards them. Code that reports through the
 * interface need not know which implementation is bound. Each report is pure virtual: a class that
 * leaves one out stays abstract and cannot be created, so a new report has to be added to the
 * discarding class as well. Nothing is returned, so a caller cannot tell whether a report was
 * counted.
 */
#pragma once

#include "hub/core/ChatMessageChannelType.h"
#include "hub/core/values/LoginProviderOption.h"
#include "hub/core/values/VellowayHubGame.h"

#include <string>

namespace Corvanta::Lumora::Analytics {

using VLW::Hub::ChatMessageChannelType;

/// What the hub reports of its use. A game that counts these binds a class of its own.
class ILumoraAnalytics {
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~ILumoraAnalytics() = default;

    virtual void Init() = 0;
    virtual void GameInviteSentThroughChat(VellowayHubGame gameInviteIsFor,
                                           ChatMessageChannelType chatMessageChannelType) = 0;
    virtual void GameInviteAcceptedThroughChat(VellowayHubGame gameInviteIsFor,
                                               ChatMessageChannelType chatMessageChannelType) = 0;
    // This and the next report take the same flag, so a mixed-up call compiles and is counted as
    // the other kind of request.
    virtual void AutoNotificationPermissionRequestOutcome(bool hasNotificationPermission) = 0;
    virtual void NotificationPermissionRequestOutcome(bool hasNotificationPermission) = 0;
    virtual void FriendRequestAccepted() = 0;
    virtual void FriendRequestIgnored() = 0;
    virtual void FriendInviteSent() = 0;
    virtual void ChatMessageSent(int chatMemberCount, ChatMessageChannelType channelType) = 0;
    virtual void PlayerLoggedIn(LoginProviderOption loginProviderOption) = 0;
    virtual void PlayerLoggedInSilently(LoginProviderOption loginProviderOption) = 0;
    virtual void NameChanged(const std::string& userName) = 0;
    virtual void AvatarSelected(const std::string& avatarId) = 0;
    // Both arguments are plain strings: the entry point comes first, and the compiler will not
    // notice a swap.
    virtual void AppOpenedExternally(const std::string& entryPoint, const std::string& route) = 0;
    virtual void TrackScreenChange(const std::string& screenName) = 0;
};

/// The hub's reports go nowhere: this game counts its own.
class NullLumoraAnalytics : public ILumoraAnalytics {
public:
    // There is nothing to set up, so the reports below behave the same before and after this call.
    void Init() override {}
    void GameInviteSentThroughChat(VellowayHubGame, ChatMessageChannelType) override {}
    void GameInviteAcceptedThroughChat(VellowayHubGame, ChatMessageChannelType) override {}
    void AutoNotificationPermissionRequestOutcome(bool) override {}
    void NotificationPermissionRequestOutcome(bool) override {}
    void FriendRequestAccepted() override {}
    void FriendRequestIgnored() override {}
    void FriendInviteSent() override {}
    void ChatMessageSent(int, ChatMessageChannelType) override {}
    void PlayerLoggedIn(LoginProviderOption) override {}
    void PlayerLoggedInSilently(LoginProviderOption) override {}
    void NameChanged(const std::string&) override {}
    void AvatarSelected(const std::string&) override {}
    void AppOpenedExternally(const std::string&, const std::string&) override {}
    void TrackScreenChange(const std::string&) override {}
};

} // namespace Corvanta::Lumora::Analytics

namespace Corvanta {
using Lumora::Analytics::ILumoraAnalytics;
using Lumora::Analytics::NullLumoraAnalytics;
} // namespace Corvanta
