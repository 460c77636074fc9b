/*
 * Builds the request rows and passes traffic between them and the screen: button presses go out
 * through this view's own events, while statuses, icons and pictures come in and are matched to
 * rows. m_PanelCache finds a row by request id and m_RowsBySender by sender. AddFriendRequest
 * fills both after the icon lookup, and ClearFriendRequests empties both.
 */
#include "hub/social/friends/FriendRequestsUI.h"

#include "core/Log.h"
#include "hub/core/HubManager.h"
#include "hub/social/friends/FriendRequestPanel.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(FriendRequestsUI)

UITools::BindingManager& FriendRequestsUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void FriendRequestsUI::OnCreated() {
    UI().SetButtonCallback("BackButton", [this] { m_OnBackButtonPressed.Invoke(); });
    ShowUI(false);
}

void FriendRequestsUI::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
    // Hiding drops the rows, so the list has to be filled again after the next show.
    if (!isShow)
        ClearFriendRequests();
}

void FriendRequestsUI::ClearFriendRequests() {
    // The cache is emptied before the rows are disposed, so a lookup made meanwhile finds none of
    // them.
    for (const auto& [id, row] : std::exchange(m_PanelCache, {}))
        row->Dispose();
    m_RowsBySender.clear();
    for (SceneObject child : UI().GetObject("FriendRequestsContent").Children())
        child.Destroy();
    // A fresh manager forgets the avatar holders, which were the rows just destroyed.
    m_AvatarManager = UIAvatarManager();
}

// The row takes its answers only once its platform mark is known, so that it never shows half made.
Task<> FriendRequestsUI::AddFriendRequest(std::string requestId, std::string requestMessage,
                                          PublicProfileSummaryData profile) {
    const SceneObject rowObject =
        Assets::LoadTemplate(kRowTemplate).Instantiate(UI().GetObject("FriendRequestsContent"));
    FriendRequestPanel& row = *rowObject.GetComponent<FriendRequestPanel>();
    row.SetPanelFields(requestId, profile.DisplayName, requestMessage);
    const Sprite icon = m_HubManager
                            ? co_await m_HubManager->GetPlatformIconForVellowayIdAsync(profile.VellowayId)
                            : Sprite();
    row.SetPlatformIconSprite(icon);
    row.OnFriendRequestAccepted().Add([this](const std::string& id) { m_OnAccept.Invoke(id); });
    row.OnFriendRequestIgnored().Add([this](const std::string& id) { m_OnIgnore.Invoke(id); });
    row.OnFriendRequestPreviewed().Add([this](const std::string& id) { m_OnPreview.Invoke(id); });
    m_AvatarManager.AddAvatarHolder(profile.Avatar, row);
    // If a request is added twice, the newer row takes over. With r1 held by row X and the pair
    // (p, X), adding r1 again as row Y drops that pair, leaving r1 with Y and the pair (p, Y).
    if (const auto old = m_PanelCache.find(requestId); old != m_PanelCache.end())
        std::erase_if(m_RowsBySender, [&](const auto& entry) { return entry.second == old->second; });
    m_PanelCache[requestId] = &row;
    m_RowsBySender.emplace_back(profile.VellowayId, &row);
}

void FriendRequestsUI::SetFriendRequestStatus(const std::string& requestId, std::string_view term) {
    const auto row = m_PanelCache.find(requestId);
    if (row == m_PanelCache.end()) {
        Log::Warning("WARNING - can't find panel: " + requestId);
        return;
    }
    row->second->ShowRequestStatus(term);
}

// The status itself is not used; the news only prompts a new icon lookup for that sender.
void FriendRequestsUI::OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus&) {
    UpdatePlatformIcon(vellowayId);
}

Task<> FriendRequestsUI::UpdatePlatformIcon(std::string vellowayId) {
    if (!m_HubManager)
        co_return;
    const Sprite icon = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(vellowayId);
    // Goes through the rows as they stand after the wait, and updates each one from this sender,
    // since a sender may have several.
    for (const auto& [sender, row] : m_RowsBySender)
        if (sender == vellowayId)
            row->SetPlatformIconSprite(icon);
}

void FriendRequestsUI::SetAvatar(const std::string& avatarId, const Sprite& avatar) {
    m_AvatarManager.SetAvatar(avatarId, avatar);
}

// The order is that in which the rows' icon lookups finished, which can differ from the order on
// screen.
std::vector<FriendRequestPanel*> FriendRequestsUI::Rows() const {
    std::vector<FriendRequestPanel*> rows;
    for (const auto& [sender, row] : m_RowsBySender)
        rows.push_back(row);
    return rows;
}

void FriendRequestsUI::Dispose() {
    m_OnBackButtonPressed.Dispose();
    m_OnAccept.Dispose();
    m_OnIgnore.Dispose();
    m_OnPreview.Dispose();
    LumoraUIBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
