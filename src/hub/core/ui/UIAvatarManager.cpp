#include "hub/core/ui/UIAvatarManager.h"

namespace Corvanta::VLW::Hub {

void UIAvatarManager::AddAvatarHolder(const std::string& imageId, IAvatarHolder& holder) {
    m_PanelStore[imageId].push_back(&holder);
}

void UIAvatarManager::SetAvatar(const std::string& avatarId, const Sprite& avatar) const {
    const auto found = m_PanelStore.find(avatarId);
    if (found == m_PanelStore.end())
        return;
    for (IAvatarHolder* holder : found->second)
        holder->SetAvatar(avatarId, avatar);
}

} // namespace Corvanta::VLW::Hub
