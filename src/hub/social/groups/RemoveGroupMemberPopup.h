#pragma once

#include "hub/core/screens/HubPopupBase.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "hub/core/values/Profiles.h"
#include "hub/core/values/Social.h"

#include <functional>

namespace Corvanta {
class ILumoraControllerInputSupport;
}
namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// Asks before a member leaves a group: their face, name and platform's mark over remove and cancel. What
/// the answers do is the owning screen's, which sets the two callbacks.
///
/// Its template, "Hub_RemoveGroupMemberPopup", binds "Panel", "PlayerNameText", "AvatarImage",
/// "RemoveButton", "CancelButton" and "CloseButton"; it may bind "PlatformIconImage".
class RemoveGroupMemberPopup : public HubPopupBase, public IAvatarHolder {
public:
    void Construct(HubManager* hubManager, ILumoraControllerInputSupport* controllerInputSupport) {
        HubPopupBase::Construct(hubManager);
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    std::function<void(const PublicProfileSummaryData&)> m_OnRemoveButtonPressed;
    std::function<void()> m_OnCancelButtonPressed;

    /// On a console the remove button has the focus from the frame after it shows.
    void ShowUI(bool isShow) override { Show(isShow); }
    void SetPlayerProfileInfo(const PublicProfileSummaryData& profile);
    void SetAvatar(const std::string& imageId, const Sprite& texture) override;
    /// The badge shows only with a picture.
    void SetPlatformIconSprite(const Sprite& icon);

    const PublicProfileSummaryData& Profile() const { return m_Profile; }

    void OnEnter(bool isResume) override;
    void OnExit() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    void OnRemoveButtonCB();
    void OnCancelButtonCB();
    void OnCloseButtonCB() { OnBackButtonPressedCB(); }

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
    Task<> Show(bool isShow);
    void OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus& status);
    Task<> UpdatePlatformIcon(std::string vellowayId);
    void FocusRemoveButton();

    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    PublicProfileSummaryData m_Profile;
};

} // namespace Corvanta::VLW::Hub
