/*
 * Shows one avatar as a cell with a button and a tick, and hands the avatar's id to the listeners
 * when the button is pressed. SetPanelFields must come first, or a press reports an empty or
 * earlier id. The tick's state lives in the scene object, not in a field.
 */
#include "hub/accounts/profile/AvatarGroupPanel.h"

#include "engine/input/Pointer.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(AvatarGroupPanel)

namespace {
UITools::BindingManager& BindingsOf(const Component& component) {
    return *component.Object().GetComponent<UITools::BindingManager>();
}
} // namespace

void AvatarGroupPanel::OnCreated() {
    BindingsOf(*this).SetButtonCallback("AvatarButton", [this] { OnAvatarClickedCB(); });
}

void AvatarGroupPanel::OnAvatarClickedCB() {
    m_OnAvatarPressed.Invoke(m_AvatarId);
}

void AvatarGroupPanel::SetPanelFields(std::string avatarId) {
    m_AvatarId = std::move(avatarId);
    SetCheckbox(false);
}

void AvatarGroupPanel::SetCheckbox(bool isChecked) {
    BindingsOf(*this).ShowSceneObject("CheckboxTick", isChecked);
    // Ticking also moves the selection to this cell's button; unticking leaves the selection where
    // it is.
    if (isChecked)
        Selection::Set(BindingsOf(*this).GetObject("AvatarButton"));
}

bool AvatarGroupPanel::IsChecked() const {
    return BindingsOf(*this).GetObject("CheckboxTick").IsActive();
}

// A cell's template may leave the picture out.
void AvatarGroupPanel::SetAvatar(const std::string& /*avatarId*/, const Sprite& avatar) {
    if (avatar && BindingsOf(*this).HasBinding("AvatarImage"))
        BindingsOf(*this).SetSprite("AvatarImage", avatar);
}

void AvatarGroupPanel::Dispose() {
    m_OnAvatarPressed.Dispose();
    LumoraPanelBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
