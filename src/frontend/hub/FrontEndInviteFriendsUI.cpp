#include "frontend/hub/FrontEndInviteFriendsUI.h"

#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/time/Clock.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Selectable.h"
#include "frontend/hub/InviteFriendsEntries.h"
#include "hub/core/HubManager.h"
#include "hub/core/ui/CopiedToClipboardConfirmationUI.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(FrontEndInviteFriendsUI)

namespace {
bool HasControllerScrolling() {
    return ScriptingDefineChecker::IsVlwUseController() || PlatformChecker::IsConsole();
}
} // namespace

UITools::BindingManager& FrontEndInviteFriendsUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

SceneObject FrontEndInviteFriendsUI::EntryParent() const {
    return UI().GetObject("EntryParent");
}

void FrontEndInviteFriendsUI::OnCreated() {
    UI().SetButtonCallback("ExitButton", [this] { OnExitButtonPressed(); });
    UI().SetButtonCallback("ShareFriendCodeButton", [this] { OnShareFriendCodeButtonPressed(); });
    UI().SetButtonCallback("CopyFriendCodeButton", [this] {
        if (auto* confirmation = UI().GetObject("CopiedConfirmation")
                                     .GetComponent<VLW::Hub::CopiedToClipboardConfirmationUI>())
            confirmation->ShowConfirmation();
        OnCopyFriendCodeButtonPressed();
    });
    ShowUI(false);
}

void FrontEndInviteFriendsUI::ShowUI(bool show) {
    UI().ShowSceneObject("Panel", show);
    if (!show)
        return;
    Object().SetAsLastSibling();
    // Rows taken away go at the end of the frame, so the list counts what it has made.
    const bool hasEntries = !m_Entries.empty();
    UI().ShowSceneObject("FriendsAndGroupsContentPanel", hasEntries);
    UI().ShowSceneObject("NoFriendsOrGroupsContentPanel", !hasEntries);
    Object().LayOutNow();
}

void FrontEndInviteFriendsUI::SetTableCode(const std::string& code) {
    UI().SetTextLocField("FriendCodeText", LocKeys::Lobby::INVITE_FRIENDS_TABLE_CODE, {{"TableCode", code}});
    // Sharing knows only a friend code.
    UI().ShowSceneObject("ShareFriendCodeButton", false);
}

void FrontEndInviteFriendsUI::SetPlayerFriendCode(const std::string& friendCode) {
    UI().SetTextLocField("FriendCodeText", "Lumora/Profile/FriendCode", {{"FriendCode", friendCode}});
    UI().ShowSceneObject("ShareFriendCodeButton", true);
}

void FrontEndInviteFriendsUI::ClearEntries() {
    for (const SceneObject& row : EntryParent().Children())
        row.Destroy();
    m_Entries.clear();
    m_EntryObjects.clear();
    // The rows are gone, and with them the friend that the profile shortcut would show: a list refilled
    // empty selects nobody.
    if (!m_CurrentFriendId.empty()) {
        m_CurrentFriendId.clear();
        OnFriendSelectionChanged(m_CurrentFriendId);
    }
    UI().ShowSceneObject("FriendsAndGroupsContentPanel", false);
    UI().ShowSceneObject("NoFriendsOrGroupsContentPanel", true);
}

template <typename Entry>
Entry& FrontEndInviteFriendsUI::MakeEntry(std::string_view templateName) {
    const SceneObject row = Assets::LoadTemplate(templateName).Instantiate(EntryParent());
    Entry& entry = *row.GetComponent<Entry>();
    m_Entries.push_back(&entry);
    m_EntryObjects.push_back(row);
    return entry;
}

void FrontEndInviteFriendsUI::AddLumoraFriendEntry(VLW::Hub::HubManager& hubManager,
                                                   const std::string& avatarId,
                                                   const std::string& displayName,
                                                   const std::string& vellowayId,
                                                   const std::string& chatChannelId, bool isPlatformFriend,
                                                   bool isAlreadyInvited) {
    auto& entry = MakeEntry<InviteFriendsPlayerEntry>("InviteFriendsPlayerEntry");
    hubManager.RequestAvatarUpdate(
        avatarId, WhileAlive(&entry, [&entry](std::string, Sprite avatar) { entry.SetAvatar(avatar); }));
    entry.SetPlayerName(displayName);
    entry.SetPlayerVellowayId(vellowayId);
    entry.SetPlayerChannelId(chatChannelId);
    FinishPlayerEntry(entry, vellowayId, isPlatformFriend, isAlreadyInvited);
    if (!isAlreadyInvited)
        InviteThroughHub(entry);
}

void FrontEndInviteFriendsUI::FinishPlayerEntry(InviteFriendsPlayerEntry& entry,
                                                const std::string& vellowayId, bool isPlatformFriend,
                                                bool isAlreadyInvited) {
    if (PlatformChecker::IsSwitch())
        entry.DisablePlatformImage();
    else
        entry.EnablePlayerPlatformImage(isPlatformFriend);
    WatchSelection(entry, vellowayId);
    entry.SetToggle(isAlreadyInvited);
}

void FrontEndInviteFriendsUI::InviteThroughHub(InviteFriendsPlayerEntry& entry) {
    entry.OnInviteButtonPressed = [this](const std::string& channel, const std::string& account) {
        OnInviteFriendButtonPressed(channel, account);
        SetFocusAfterInvite(channel);
    };
}

void FrontEndInviteFriendsUI::AddPlatformFriendEntry(const Sprite& avatar, const std::string& displayName,
                                                     const std::string& vellowayId,
                                                     const std::string& platformFriendId,
                                                     bool isAlreadyInvited, bool isLumoraFriend,
                                                     const std::string& chatChannelId) {
    auto& entry = MakeEntry<InviteFriendsPlayerEntry>("InviteFriendsPlayerEntry");
    entry.SetAvatar(avatar);
    entry.SetPlayerName(displayName);
    if (isLumoraFriend) {
        entry.SetPlayerVellowayId(vellowayId);
        entry.SetPlayerChannelId(chatChannelId);
    }
    FinishPlayerEntry(entry, vellowayId, true, isAlreadyInvited);
    if (isAlreadyInvited)
        return;
    if (isLumoraFriend)
        InviteThroughHub(entry);
    else
        entry.OnInviteButtonPressed = [this, platformFriendId](const std::string& channel,
                                                               const std::string&) {
            OnInvitePlatformFriendButtonPressed(platformFriendId);
            SetFocusAfterInvite(channel);
        };
}

void FrontEndInviteFriendsUI::AddGroupEntry(VLW::Hub::HubManager& hubManager, const std::string& avatarId,
                                            const std::string& groupName, const std::string& chatChannelId,
                                            bool isAlreadyInvited) {
    auto& entry = MakeEntry<InviteFriendsGroupEntry>("InviteFriendsGroupEntry");
    hubManager.RequestAvatarUpdate(
        avatarId, WhileAlive(&entry, [&entry](std::string, Sprite avatar) { entry.SetAvatar(avatar); }));
    entry.SetGroupName(groupName);
    entry.SetChatChannelId(chatChannelId);
    WatchSelection(entry, "");
    entry.SetToggle(isAlreadyInvited);
    if (!isAlreadyInvited)
        entry.OnInviteButtonPressed = [this](const std::string& channel) {
            OnInviteGroupButtonPressed(channel);
            SetFocusAfterInvite(channel);
        };
}

void FrontEndInviteFriendsUI::WatchSelection(IInviteFriendsEntry& entry, const std::string& vellowayId) {
    if (!ScriptingDefineChecker::IsVlwUseController())
        return;
    auto& row = dynamic_cast<InviteFriendsEntryBase&>(entry);
    row.OnSelectionChanged = [this, &entry, vellowayId](bool isSelected) {
        if (isSelected)
            OnEntrySelected(entry, vellowayId);
    };
}

// The list scrolls so that the selected row comes into view, the first at the top.
void FrontEndInviteFriendsUI::OnEntrySelected(const IInviteFriendsEntry& entry,
                                              const std::string& vellowayId) {
    m_ScrollLerpCurrentTime = 0;
    const auto row = std::ranges::find(m_Entries, &entry);
    const int index = static_cast<int>(row - m_Entries.begin());
    const int count = EntryCount();
    m_ScrollRectTargetVerticalPosNormalized = count > 1 ? 1 - static_cast<float>(index) / (count - 1) : 1;
    m_CurrentFriendId = vellowayId;
    OnFriendSelectionChanged(m_CurrentFriendId);
}

void FrontEndInviteFriendsUI::Update() {
    if (!HasControllerScrolling() || m_ScrollLerpCurrentTime >= kScrollLerpDuration)
        return;
    auto* list = UI().GetObject("ScrollRect").GetComponent<ScrollList>();
    if (!list)
        return;
    // From wherever the list is, which the selection itself may just have moved.
    const float step = std::clamp(m_ScrollLerpCurrentTime / kScrollLerpDuration, 0.0F, 1.0F);
    const float position = list->NormalisedPosition().y;
    list->SetNormalisedPosition({0, position + (m_ScrollRectTargetVerticalPosNormalized - position) * step});
    m_ScrollLerpCurrentTime += Time::DeltaTime();
}

void FrontEndInviteFriendsUI::SetFocusAfterInvite(const std::string& chatChannelId) {
    if (m_Entries.size() <= 1)
        return;
    const auto row = std::ranges::find_if(
        m_Entries, [&](const IInviteFriendsEntry* entry) { return entry->ChatChannelId() == chatChannelId; });
    Selectable* toggle = row == m_Entries.end() ? nullptr : (*row)->GetInviteButtonSelectable();
    Selectable* next = toggle ? toggle->Links.Down.Get() : nullptr;
    Selection::Set(next ? next->Object() : SceneObject());
}

void FrontEndInviteFriendsUI::SetupNavigation() {
    if (m_Entries.empty())
        return;
    if (Selectable* first = m_Entries.front()->GetInviteButtonSelectable();
        first && Selection::IsNavigationEnabled())
        first->Select();
    if (m_Entries.size() == 1) {
        if (Selectable* only = m_Entries.front()->GetInviteButtonSelectable())
            only->Links = {};
        return;
    }
    const size_t count = m_Entries.size();
    for (size_t i = 0; i < count; ++i) {
        Selectable* toggle = m_Entries[i]->GetInviteButtonSelectable();
        if (!toggle)
            continue;
        toggle->Links.Mode = Navigation::ModeType::Explicit;
        toggle->Links.Up = m_Entries[(i + count - 1) % count]->GetInviteButtonSelectable();
        toggle->Links.Down = m_Entries[(i + 1) % count]->GetInviteButtonSelectable();
        toggle->Links.Left = nullptr;
        toggle->Links.Right = nullptr;
    }
}

} // namespace Corvanta
