#pragma once

#include "engine/scene/Assets.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"

#include <string>

namespace Corvanta::VLW::Hub {

/// One cell of an avatar picker: the picture of one avatar id, ticked when it is the player's. Its template,
/// "Hub_AvatarGroupPanel", binds "AvatarButton", "AvatarImage" and "CheckboxTick".
class AvatarGroupPanel : public LumoraPanelBase {
public:
    static constexpr std::string_view kTemplate = "Hub_AvatarGroupPanel";

    Event<const std::string&>& OnAvatarPressed() { return m_OnAvatarPressed; }
    /// Remembers the id and clears the tick.
    void SetPanelFields(std::string avatarId);
    /// A ticked cell also takes the focus, so that a controller starts from the player's avatar.
    void SetCheckbox(bool isChecked);
    void SetAvatar(const std::string& avatarId, const Sprite& avatar);
    const std::string& AvatarId() const { return m_AvatarId; }
    bool IsChecked() const;
    void Dispose() override;
    /// What the cell's press does: says which avatar it stands for.
    void OnAvatarClickedCB();

protected:
    void OnCreated() override;

private:
    Event<const std::string&> m_OnAvatarPressed{"IAvatarGroupPanel.OnAvatarPressed"};
    std::string m_AvatarId;
};

} // namespace Corvanta::VLW::Hub
