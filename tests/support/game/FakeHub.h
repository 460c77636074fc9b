/*
 * Replaces the hub with plain fields that a test sets, and acts as its own token provider.
 */
#pragma once

#include "hub/core/HubManager.h"

namespace Corvanta {

/// A hub that is signed in while it has an `Account`, and holds that account's `AccountToken`.
class FakeHub : public HubManager, public ILumoraCloudTokenProvider {
public:
    Profile Account;
    std::string AccountToken;
    std::vector<std::string> BlockedUserIds;
    GameInvites Invites;
    FriendRequests SentFriendRequests;

    // Signed in and ready are the same here: both follow `Account`, with no state between.
    bool IsHubLoggedIn() const override { return Account.has_value(); }
    bool IsHubReady() const override { return Account.has_value(); }
    Profile GetPublicProfile() const override { return Account; }
    std::vector<std::string> GetBlockedUserIds() const override { return BlockedUserIds; }
    Task<GameInvites> GetAllGameInvitesAsync() override { return CompletedTask(Invites); }
    const FriendRequests& GetAllSentFriendRequests() const override { return SentFriendRequests; }
    // Given out even while `Account` is empty, so signing out means clearing both.
    std::string Token() const override { return AccountToken; }
    // The cast is needed because a const method must hand out a mutable pointer to this same
    // object.
    ILumoraCloudTokenProvider* CloudTokenProvider() const override { return const_cast<FakeHub*>(this); }
};

} // namespace Corvanta
