#pragma once

#include "core/data/OrderedMap.h"
#include "hub/social/invitations/InGameInviteOverlayUIBase.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Corvanta {

class SFXController;

/// The game's notification bar for the hub: a game invitation, a friend request, a friend's message or a
/// group's message slides in from the top with a sound, stays a few seconds and slides out. Notifications
/// that arrive together wait in a queue and show one after another; while the hub is open the queue is
/// dropped, not kept for later.
///
/// A template that has an `Animator` gets its triggers "Show" and "Hide" with the slides.
///
/// Each queued bar carries its own answer handler, which becomes the bar's `OnInviteAccepted` when its
/// turn comes, so a tap always answers the bar that shows.
class LumoraInviteOverlayUI : public VLW::Hub::InGameInviteOverlayUIBase {
public:
    using Profiles = std::vector<PublicProfileSummaryData>;
    using Avatars = OrderedMap<std::string, Sprite>;
    using Answer = std::function<void(bool)>;

    static constexpr std::string_view kGameInviteTerm =
        "Lumora/Social/Conversation/GameInvitation/PlayerInvitesGeneric";
    static constexpr std::string_view kFriendRequestTerm = "Lumora/Social/FriendRequest/Received/PN/Body";
    static constexpr std::string_view kChatMessageTerm = "Lumora/Social/MessageReceived/PN/Body";
    static constexpr std::string_view kGroupMessageTerm = "Lumora/Social/MessageReceived/PN/BodyGroup";

    void Construct(SFXController& sfxController);

    // Each queues bars; `avatars` holds the pictures by avatar id, and a missing one shows the bar bare.
    void SetDataForGameInviteAndShowOverlayBar(const VLW::Hub::BaseGameInvite& invite,
                                               const PublicProfileSummaryData& inviter,
                                               const Sprite& inviterAvatar, const std::string& gameName,
                                               Answer onAnswered);
    /// One bar a profile, in order.
    void SetDataForFriendRequestAndShowOverlayBar(const Profiles& profiles, const Avatars& avatars,
                                                  Answer onAnswered);
    void SetDataForChatMessageAndShowOverlayBar(const Profiles& profiles, const Avatars& avatars,
                                                Answer onAnswered);
    void SetDataForGroupMessageAndShowOverlayBar(const Profiles& profiles, const Avatars& avatars,
                                                 const std::string& groupName, Answer onAnswered);

    /// The controller's shortcut: accepts the bar that shows, once.
    void AcceptLumoraPopup();

    int QueuedCount() const { return static_cast<int>(m_PopupQueue.size()); }
    bool IsBusy() const { return m_HasCurrentAction; }

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;
    void ShowBar() override;
    void HideBar() override;

private:
    struct Bar {
        PublicProfileSummaryData Profile;
        Sprite Avatar;
        std::string_view Term;
        std::string GameName, GroupName;
        std::optional<VLW::Hub::BaseGameInvite> Invite;
        Answer OnAnswered;
    };

    void QueueOnePerProfile(const Profiles& profiles, const Avatars& avatars, std::string_view term,
                            const std::string& groupName, const Answer& onAnswered, std::string_view logLine);
    void EnqueuePopup(Bar bar);
    Task<> HandleOverlay();
    Vector2 ShownPosition() const;
    void FireAnimationTrigger(std::string_view trigger, std::string_view logLine);

    float m_AnimateDuration = 0.7F;
    SFXController* m_SfxController = nullptr;
    bool m_IsAcceptingLumoraNotification = false;
    std::deque<std::function<void()>> m_PopupQueue;
    bool m_HasCurrentAction = false;
};

} // namespace Corvanta
