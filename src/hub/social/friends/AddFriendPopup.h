#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/screens/HubPopupBase.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "hub/core/values/Social.h"

#include <optional>
#include <string>

namespace Corvanta {
class ILumoraControllerInputSupport;
}
namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// One other player with accept and ignore buttons, in two forms: to send them a request with a message,
/// or to answer theirs. What the answers mean is the caller's.
class IAddFriendPopup {
public:
    virtual ~IAddFriendPopup() = default;

    virtual const std::string& FriendVellowayId() const = 0;
    virtual SceneObject PanelSceneObject() const = 0;
    /// With the account id and the message typed, empty when the popup has no message field.
    virtual Event<const std::string&, const std::string&>& OnAcceptButtonPressed() = 0;
    /// With the account id.
    virtual Event<const std::string&>& OnIgnoreButtonPressed() = 0;
    /// Without an icon, the platform's mark of that account is looked up.
    virtual Task<> SetInfo(std::string vellowayId, std::string displayName,
                           std::optional<Sprite> platformIcon) = 0;
};

/// Its template binds "Panel", "PlayerNameText", "AvatarImage", "AcceptButton", "IgnoreButton",
/// "CloseButton", "ProfileButton", "AddFriendButton", the groups "SendRequestElements" and
/// "ReceiveRequestElements", and may bind "MessageText" (a field) and "PlatformIconImage".
class AddFriendPopup : public HubPopupBase, public IAddFriendPopup, public IAvatarHolder {
public:
    void Construct(HubManager* hubManager, ILumoraControllerInputSupport* controllerInputSupport) {
        HubPopupBase::Construct(hubManager);
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    HubViewStateType StateType() const override { return HubViewStateType::AddFriendPopup; }
    const std::string& FriendVellowayId() const override { return m_FriendVellowayId; }
    SceneObject PanelSceneObject() const override { return Object(); }
    Event<const std::string&, const std::string&>& OnAcceptButtonPressed() override {
        return m_OnAcceptButtonPressed;
    }
    Event<const std::string&>& OnIgnoreButtonPressed() override { return m_OnIgnoreButtonPressed; }

    Task<> SetInfo(std::string vellowayId, std::string displayName,
                   std::optional<Sprite> platformIcon) override;
    void SetAvatar(const std::string& avatarId, const Sprite& avatar) override;
    /// The send form, or the answer to a received request.
    void SetPopupState(bool isSend);

    void OnEnter(bool isResume) override;
    void OnExit() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
    void OnAcceptButtonPressedCB();
    void OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus& status);
    Task<> UpdatePlatformIcon(std::string vellowayId);
    void SetPlatformIcon(const Sprite& icon);
    std::string TypedMessage() const;

    Event<const std::string&, const std::string&> m_OnAcceptButtonPressed{
        "IAddFriendPopup.OnAcceptButtonPressed"};
    Event<const std::string&> m_OnIgnoreButtonPressed{"IAddFriendPopup.OnIgnoreButtonPressed"};
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    std::string m_FriendVellowayId;
};

} // namespace Corvanta::VLW::Hub
