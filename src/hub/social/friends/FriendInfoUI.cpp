#include "hub/social/friends/FriendInfoUI.h"

#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/extensions/DateTimeExtensions.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/ui/UILayer.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {
namespace {

constexpr std::string_view kButtons[] = {"BackButton", "UnfriendButton", "BlockFriendButton",
                                         "ReportFriendButton"};

} // namespace

CORVANTA_COMPONENT(FriendInfoUI)

UITools::BindingManager& FriendInfoUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void FriendInfoUI::OnCreated() {
    UI().SetButtonCallback("UnfriendButton", [this] { m_OnUnfriendButtonPressed.Invoke(); });
    if (UI().HasBinding("BlockFriendButton"))
        UI().SetButtonCallback("BlockFriendButton", [this] { m_OnBlockFriendButtonPressed.Invoke(); });
    if (UI().HasBinding("BackButton"))
        UI().SetButtonCallback("BackButton", [this] { m_OnBackButtonPressed.Invoke(); });
    if (UI().HasBinding("ReportFriendButton")) {
        UI().SetButtonCallback("ReportFriendButton", [this] { m_OnReportFriendButtonPressed.Invoke(); });
        // Reports are taken only where the console's rules ask for them.
        UI().ShowSceneObject("ReportFriendButton",
                             LumoraScriptingDefineChecker::IsTargetingConsolePlatform());
    }
    if (UI().HasBinding("BackgroundPanel")) {
        const SceneObject background = UI().GetObject("BackgroundPanel");
        SafeAreaHelper::PositionDialog(background, UILayer::FullScreenOverlay);
        background.SetName("FriendInfoUI.BackgroundPanel");
    }
    const SceneObject panel = UI().GetObject("Panel");
    SafeAreaHelper::PositionDialog(panel, UILayer::SafeFullScreenOverlay);
    panel.SetName("FriendInfoUI.Panel");
    ShowUI(false);
}

SceneObject FriendInfoUI::PanelTransform() const {
    return UI().GetObject("Panel");
}

void FriendInfoUI::ShowUI(bool isShow) {
    SetUILockState(false);
    if (LumoraScriptingDefineChecker::IsTargetingConsolePlatform() && m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->SelectSceneObject(GetDefaultSelectedSceneObject());
    UI().ShowSceneObject("Panel", isShow);
    if (UI().HasBinding("BackgroundPanel"))
        UI().ShowSceneObject("BackgroundPanel", isShow);
}

void FriendInfoUI::SetUILockState(bool isLocked) {
    for (const std::string_view button : kButtons)
        if (UI().HasBinding(button))
            UI().SetButtonInteractable(button, !isLocked);
}

// The name may have come from anywhere, so it is filtered like any name; the date is ours. The record
// holds the date in UTC, and it is shown on the device's clock, as the chat shows its times, so that a
// friendship made late in the evening does not read as the next day's.
Task<> FriendInfoUI::SetFriendInfo(std::string friendName, DateTime requestDate) {
    UI().SetTextLocParameter("FriendSinceText", "FriendAcceptedDate",
                             DateTimeExtensions::ToLocalTime(requestDate).ToString("dd/MM/yyyy HH:mm:ss"));
    const std::string shown = m_ProfanityFilter
                                  ? co_await m_ProfanityFilter->FilterWordAsync(
                                        friendName, Lumora::Infrastructure::ProfanityFilteringContext::Name)
                                  : friendName;
    UI().SetTextField("PlayerNameText", shown);
}

void FriendInfoUI::SetPlatformIconSprite(const Sprite& icon) {
    if (!UI().HasBinding("PlatformIconImage"))
        return;
    UI().SetSprite("PlatformIconImage", icon);
    UI().ShowSceneObject("PlatformIconImage", static_cast<bool>(icon));
}

SceneObject FriendInfoUI::GetDefaultSelectedSceneObject() const {
    return UI().GetObject("UnfriendButton");
}

void FriendInfoUI::SetAvatar(const std::string&, const Sprite& avatar) {
    // Until a picture comes, the template's figure keeps the place.
    if (!avatar)
        return;
    UI().SetSprite("AvatarImage", avatar);
}

void FriendInfoUI::Dispose() {
    for (Event<>* event : {&m_OnBackButtonPressed, &m_OnUnfriendButtonPressed, &m_OnBlockFriendButtonPressed,
                           &m_OnReportFriendButtonPressed})
        event->Dispose();
    LumoraUIBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
