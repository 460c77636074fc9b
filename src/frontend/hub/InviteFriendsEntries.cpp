#include "frontend/hub/InviteFriendsEntries.h"

#include "app/switches/PlatformChecker.h"
#include "engine/widgets/Selectable.h"
#include "ui/bindings/BindingManager.h"
#include "ui/navigation/ConsoleSelectable.h"

namespace Corvanta {

CORVANTA_COMPONENT(InviteFriendsPlayerEntry)
CORVANTA_COMPONENT(InviteFriendsGroupEntry)

namespace {
// Badges of the consoles, which the desktop does not show. They are the hub's platform pictures: each
// console's own, and the two-arrows one of cross-play.
constexpr std::string_view kBadgePS = "Platform_PadWide", kBadgePSCrossplay = "Platform_CrossPlay",
                           kBadgeGameCore = "Platform_PadRound", kBadgeNintendo = "Platform_Handheld",
                           kBadgeCrossplay = "Platform_CrossPlay";
} // namespace

UITools::BindingManager& InviteFriendsEntryBase::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void InviteFriendsEntryBase::OnCreated() {
    UI().SetButtonCallback("InviteButton", [this] { OnInviteButtonPressedCB(); });
    if (auto* selectable = GetInviteButton().GetComponent<ConsoleSelectable>())
        selectable->OnSelectionStateChanged.Add(this, [this](bool isSelected) {
            if (const auto callback = OnSelectionChanged)
                callback(isSelected);
        });
}

SceneObject InviteFriendsEntryBase::GetInviteButton() const {
    return UI().GetObject("InviteButton");
}

Selectable* InviteFriendsEntryBase::GetInviteButtonSelectable() const {
    return GetInviteButton().GetComponent<Selectable>();
}

void InviteFriendsEntryBase::SetToggle(bool isOn) {
    UI().ShowSceneObject("InviteButton", !isOn);
    UI().ShowSceneObject("InvitedLabel", isOn);
}

void InviteFriendsEntryBase::SetAvatar(const Sprite& avatar) {
    if (avatar)
        UI().SetSprite("AvatarImage", avatar);
}

void InviteFriendsPlayerEntry::SetPlayerName(const std::string& name) {
    UI().SetTextField("NameText", name);
}

// The button takes no second press: the invitation has gone, and the row says so.
void InviteFriendsEntryBase::MarkInvited() {
    UI().SetButtonInteractable("InviteButton", false);
    SetToggle(true);
}

void InviteFriendsPlayerEntry::OnInviteButtonPressedCB() {
    MarkInvited();
    if (const auto callback = OnInviteButtonPressed)
        callback(m_ChatChannelId, m_VellowayID);
}

void InviteFriendsPlayerEntry::EnablePlayerPlatformImage(bool isPlatformFriend) {
    if (!PlatformChecker::IsConsole())
        return;
    std::string_view badge = kBadgeCrossplay;
    if (isPlatformFriend)
        badge = PlatformChecker::IsSwitch()            ? kBadgeNintendo
                : PlatformChecker::IsPs()              ? kBadgePS
                : PlatformChecker::IsGameCoreEnabled() ? kBadgeGameCore
                                                       : kBadgeCrossplay;
    else if (PlatformChecker::IsPs())
        badge = kBadgePSCrossplay;
    UI().SetSprite("PlatformImage", Assets::LoadSprite(badge));
    UI().ShowSceneObject("PlatformImage", true);
}

void InviteFriendsPlayerEntry::DisablePlatformImage() {
    if (PlatformChecker::IsConsole())
        UI().ShowSceneObject("PlatformImage", false);
}

void InviteFriendsGroupEntry::SetGroupName(const std::string& name) {
    UI().SetTextField("NameText", name);
}

void InviteFriendsGroupEntry::OnInviteButtonPressedCB() {
    MarkInvited();
    if (const auto callback = OnInviteButtonPressed)
        callback(m_ChatChannelId);
}

} // namespace Corvanta
