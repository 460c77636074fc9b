/*
 * Fills one request row and reports presses on its three buttons, each with the stored request id.
 * The row switches between two looks: SetPanelFields shows the buttons and hides the status line,
 * and ShowRequestStatus does the reverse. The status text uses the name stored by SetPanelFields,
 * so that call has to come first.
 */
#include "hub/social/friends/FriendRequestPanel.h"

#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(FriendRequestPanel)

UITools::BindingManager& FriendRequestPanel::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void FriendRequestPanel::OnCreated() {
    // The id is read at the press, not here, so these callbacks can be set before the row has a
    // request.
    UI().SetButtonCallback("AcceptButton", [this] { m_OnAccepted.Invoke(m_RequestId); });
    UI().SetButtonCallback("IgnoreButton", [this] { m_OnIgnored.Invoke(m_RequestId); });
    UI().SetButtonCallback("PreviewButton", [this] { m_OnPreviewed.Invoke(m_RequestId); });
}

void FriendRequestPanel::SetPanelFields(const std::string& requestId, const std::string& playerName,
                                        const std::string& requestMessage) {
    UI().SetTextField("PlayerNameText", playerName);
    UI().SetTextField("MessageText", requestMessage);
    m_RequestId = requestId;
    m_PlayerName = playerName;
    UI().ShowSceneObject("RequestStatusLoc", false);
    UI().ShowSceneObject("ButtonPanel", true);
}

void FriendRequestPanel::SetPlatformIconSprite(const Sprite& icon) {
    if (!UI().HasBinding("PlatformIconImage"))
        return;
    // An empty icon is never assigned; the image is just hidden.
    if (icon)
        UI().SetSprite("PlatformIconImage", icon);
    UI().ShowSceneObject("PlatformIconImage", static_cast<bool>(icon));
}

// An answer's text names the sender.
void FriendRequestPanel::ShowRequestStatus(std::string_view term) {
    UI().SetTextLocKey("RequestStatusLoc", term);
    UI().SetTextLocParameter("RequestStatusLoc", "Player", m_PlayerName);
    UI().ShowSceneObject("RequestStatusLoc", true);
    UI().ShowSceneObject("ButtonPanel", false);
}

void FriendRequestPanel::SetAvatar(const std::string&, const Sprite& avatar) {
    // An empty picture leaves the current one in place.
    if (avatar)
        UI().SetSprite("AvatarImage", avatar);
}

void FriendRequestPanel::Dispose() {
    m_OnAccepted.Dispose();
    m_OnIgnored.Dispose();
    m_OnPreviewed.Dispose();
    LumoraPanelBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
