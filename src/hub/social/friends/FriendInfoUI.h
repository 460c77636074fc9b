#pragma once

#include "core/time/DateTime.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/UIAvatarManager.h"

#include <string>

namespace Corvanta {
class ILumoraControllerInputSupport;
}
namespace Corvanta::Lumora::Infrastructure {
class IProfanityFilter;
}
namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// One friend: who they are, since when, and the buttons to remove, block or report them.
class IFriendInfoUI {
public:
    virtual ~IFriendInfoUI() = default;

    virtual Event<>& OnBackButtonPressed() = 0;
    virtual Event<>& OnUnfriendButtonPressed() = 0;
    virtual Event<>& OnBlockFriendButtonPressed() = 0;
    virtual Event<>& OnReportFriendButtonPressed() = 0;
    virtual SceneObject PanelTransform() const = 0;
    /// The badge shows only with a picture.
    virtual void SetPlatformIconSprite(const Sprite& icon) = 0;
    virtual Task<> SetFriendInfo(std::string friendName, DateTime requestDate) = 0;
    virtual void SetUILockState(bool isLocked) = 0;
    virtual SceneObject GetDefaultSelectedSceneObject() const = 0;
};

/// Its template binds "Panel", "PlayerNameText", "AvatarImage", "FriendSinceText" (the parameter
/// "FriendAcceptedDate") and "UnfriendButton"; it may bind "BackgroundPanel", "PlatformIconImage",
/// "BlockFriendButton", "ReportFriendButton" and "BackButton", and each operation skips what it lacks.
/// The report button shows only in a build that targets a console.
class FriendInfoUI : public LumoraUIBase, public IFriendInfoUI, public IAvatarHolder {
public:
    void Construct(HubManager* hubManager, ILumoraControllerInputSupport* controllerInputSupport,
                   Lumora::Infrastructure::IProfanityFilter* profanityFilter) {
        LumoraUIBase::Construct(hubManager);
        m_LumoraControllerInputSupport = controllerInputSupport;
        m_ProfanityFilter = profanityFilter;
    }

    Event<>& OnBackButtonPressed() override { return m_OnBackButtonPressed; }
    Event<>& OnUnfriendButtonPressed() override { return m_OnUnfriendButtonPressed; }
    Event<>& OnBlockFriendButtonPressed() override { return m_OnBlockFriendButtonPressed; }
    Event<>& OnReportFriendButtonPressed() override { return m_OnReportFriendButtonPressed; }
    SceneObject PanelTransform() const override;
    void SetPlatformIconSprite(const Sprite& icon) override;
    Task<> SetFriendInfo(std::string friendName, DateTime requestDate) override;
    void SetUILockState(bool isLocked) override;
    SceneObject GetDefaultSelectedSceneObject() const override;
    void SetAvatar(const std::string& avatarId, const Sprite& avatar) override;
    void ShowUI(bool isShow) override;
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;

    Event<> m_OnBackButtonPressed{"IFriendInfoUI.OnBackButtonPressed"};
    Event<> m_OnUnfriendButtonPressed{"IFriendInfoUI.OnUnfriendButtonPressed"};
    Event<> m_OnBlockFriendButtonPressed{"IFriendInfoUI.OnBlockFriendButtonPressed"};
    Event<> m_OnReportFriendButtonPressed{"IFriendInfoUI.OnReportFriendButtonPressed"};
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    Lumora::Infrastructure::IProfanityFilter* m_ProfanityFilter = nullptr;
};

} // namespace Corvanta::VLW::Hub
