/*
 * Draws one person's row and turns its toggles and buttons into two events: one carries the row's
 * request id with an on or off state, the other the person's profile. OnCreated binds the
 * callbacks, and SetPanelFields then stores the id, profile and button type that those callbacks
 * and IsPlayerSelected read later. A press before the first SetPanelFields would therefore report
 * an empty id.
 */
#include "hub/social/social/AddToChatPanelBase.h"

#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(AddToChatPanelBase)

UITools::BindingManager& AddToChatPanelBase::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void AddToChatPanelBase::OnCreated() {
    UI().SetToggleCallback("AddPlayerToggle", [this](bool isOn) { OnPlayerToggledCB(isOn); });
    UI().SetToggleCallback("PlusPlayerToggle", [this](bool isOn) {
        OnAddToGroupTogglePressed(isOn);
        OnPlayerToggledCB(isOn);
    });
    // The minus button has no state of its own, so a press is reported as the row being switched
    // off.
    UI().SetButtonCallback("RemovePlayerButton", [this] { OnPlayerToggledCB(false); });
    UI().SetButtonCallback("AddFriendButton", [this] { OnAddFriendButtonCB(); });
    if (UI().HasBinding("PlatformIconImage"))
        UI().ShowSceneObject("PlatformIconImage", false);
}

// A name is shown as the player chose it: the filter judged it when it was chosen.
void AddToChatPanelBase::SetPanelFields(const std::string& requestId, const PublicProfileSummaryData& profile,
                                        AddToChatPanelButtonType buttonType, bool isToggleOn,
                                        bool isAddFriendOn, bool isInteractable) {
    using enum AddToChatPanelButtonType;
    m_PlayerProfile = profile;
    m_RequestId = requestId;
    m_ButtonType = buttonType;
    UI().SetTextField("PlayerNameText", profile.DisplayName);
    // Both toggles take the same value though at most one of them is shown, so IsPlayerSelected
    // reads the right answer for any button type.
    UI().SetToggleValue("AddPlayerToggle", isToggleOn);
    UI().SetToggleValue("PlusPlayerToggle", isToggleOn);
    OnAddToGroupTogglePressed(isToggleOn);
    UI().ShowSceneObject("AddPlayerToggle", buttonType == TickToggle);
    UI().ShowSceneObject("RemovePlayerButton", buttonType == MinusButton);
    UI().ShowSceneObject("PlusPlayerToggle", buttonType == PlusButton);
    UI().ShowSceneObject("PlusPlayerParent", buttonType == PlusButton || buttonType == AlreadyInGroup);
    UI().ShowSceneObject("AlreadyInGroupText", buttonType == AlreadyInGroup);
    UI().ShowSceneObject("AddFriendButton", isAddFriendOn);
    UI().SetButtonInteractable("AddFriendButton", isInteractable);
}

bool AddToChatPanelBase::IsPlayerSelected() const {
    // Every type but the tick reads the plus toggle, even while it is hidden: an AlreadyInGroup
    // row set up with isToggleOn true counts as selected.
    return UI().GetToggleValue(m_ButtonType == AddToChatPanelButtonType::TickToggle ? "AddPlayerToggle"
                                                                                    : "PlusPlayerToggle");
}

void AddToChatPanelBase::OnAddToGroupTogglePressed(bool isOn) {
    UI().ShowSceneObject("PlusIconForToggleButton", !isOn);
}

void AddToChatPanelBase::SetPlatformIconSprite(const Sprite& icon) {
    if (!UI().HasBinding("PlatformIconImage"))
        return;
    if (icon)
        UI().SetSprite("PlatformIconImage", icon);
    UI().ShowSceneObject("PlatformIconImage", static_cast<bool>(icon));
}

void AddToChatPanelBase::SetAvatar(const std::string&, const Sprite& texture) {
    // An empty picture leaves the avatar as it was, unlike the platform badge, which is hidden.
    if (texture)
        UI().SetSprite("AvatarImage", texture);
}

void AddToChatPanelBase::Dispose() {
    m_OnAddFriend.Dispose();
    m_OnPlayerToggled.Dispose();
    LumoraPanelBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
