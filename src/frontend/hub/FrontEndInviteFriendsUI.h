#pragma once

#include "core/Event.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Corvanta {

class IInviteFriendsEntry;
class InviteFriendsPlayerEntry;
namespace UITools {
class BindingManager;
}
namespace VLW::Hub {
class HubManager;
}

/// The list of the invite screen: rows of friends and groups with their invite buttons, the player's
/// friend code with share and copy, and an exit. It holds no policy: the screen says which rows exist, in
/// which order and which are invited, and what an invitation does; the panel builds the rows, reports the
/// presses and, with a gamepad, moves and scrolls.
///
/// Its template binds "Panel", "FriendsAndGroupsContentPanel", "NoFriendsOrGroupsContentPanel",
/// "EntryParent", "ScrollRect" (the list's scroll view), "FriendCodeText" (a term with the parameter
/// "FriendCode"), "CopiedConfirmation", "ShareFriendCodeButton", "CopyFriendCodeButton" and "ExitButton". The
/// rows come from the templates "InviteFriendsPlayerEntry" and "InviteFriendsGroupEntry".
class FrontEndInviteFriendsUI : public Component {
public:
    static constexpr float kScrollLerpDuration = 0.5F;

    Event<const std::string&, const std::string&> OnInviteFriendButtonPressed; ///< Channel, account.
    Event<const std::string&> OnInvitePlatformFriendButtonPressed;
    Event<const std::string&> OnInviteGroupButtonPressed;
    Event<> OnShareFriendCodeButtonPressed, OnCopyFriendCodeButtonPressed, OnExitButtonPressed;
    /// The account of the row a gamepad selected; empty for a group.
    Event<const std::string&> OnFriendSelectionChanged;

    /// Showing shows the list, or what to do when it is empty.
    void ShowUI(bool show);
    void SetPlayerFriendCode(const std::string& friendCode);
    /// In place of the friend code, with no way to share it.
    void SetTableCode(const std::string& code);
    void ClearEntries();

    void AddLumoraFriendEntry(VLW::Hub::HubManager& hubManager, const std::string& avatarId,
                              const std::string& displayName, const std::string& vellowayId,
                              const std::string& chatChannelId, bool isPlatformFriend, bool isAlreadyInvited);
    /// A platform friend who is also a hub friend is invited through the hub, to `chatChannelId`.
    void AddPlatformFriendEntry(const Sprite& avatar, const std::string& displayName,
                                const std::string& vellowayId, const std::string& platformFriendId,
                                bool isAlreadyInvited, bool isLumoraFriend, const std::string& chatChannelId);
    void AddGroupEntry(VLW::Hub::HubManager& hubManager, const std::string& avatarId,
                       const std::string& groupName, const std::string& chatChannelId, bool isAlreadyInvited);
    /// Up and down run through the rows' buttons and wrap around.
    void SetupNavigation();

    int EntryCount() const { return static_cast<int>(m_Entries.size()); }
    const std::string& CurrentFriendId() const { return m_CurrentFriendId; }
    /// The selected row stays as it is; the profile shortcut just has nobody to show.
    void ClearCurrentFriendId() { m_CurrentFriendId.clear(); }

protected:
    void OnCreated() override;
    void Update() override;

private:
    UITools::BindingManager& UI() const;
    SceneObject EntryParent() const;
    template <typename Entry>
    Entry& MakeEntry(std::string_view templateName);
    void FinishPlayerEntry(InviteFriendsPlayerEntry& entry, const std::string& vellowayId,
                           bool isPlatformFriend, bool isAlreadyInvited);
    void InviteThroughHub(InviteFriendsPlayerEntry& entry);
    void WatchSelection(IInviteFriendsEntry& entry, const std::string& vellowayId);
    void OnEntrySelected(const IInviteFriendsEntry& entry, const std::string& vellowayId);
    void SetFocusAfterInvite(const std::string& chatChannelId);

    std::vector<IInviteFriendsEntry*> m_Entries;
    std::vector<SceneObject> m_EntryObjects;
    std::string m_CurrentFriendId;
    float m_ScrollLerpCurrentTime = kScrollLerpDuration;
    float m_ScrollRectTargetVerticalPosNormalized = 1;
};

} // namespace Corvanta
