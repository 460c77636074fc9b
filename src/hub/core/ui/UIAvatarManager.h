#pragma once

#include "engine/scene/Assets.h"

#include <map>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

/// A view that shows an avatar's picture once it has come.
class IAvatarHolder {
public:
    virtual ~IAvatarHolder() = default;
    virtual void SetAvatar(const std::string& avatarId, const Sprite& avatar) = 0;
};

/// Hands each downloaded avatar picture to every view waiting for it. Holders stay registered, so a later
/// picture of the same id reaches them again.
class UIAvatarManager {
public:
    /// The same holder may be added twice, and is then told twice.
    void AddAvatarHolder(const std::string& imageId, IAvatarHolder& holder);
    /// In the order the holders were added; nothing for an id that nobody asked for.
    void SetAvatar(const std::string& avatarId, const Sprite& avatar) const;

private:
    std::map<std::string, std::vector<IAvatarHolder*>, std::less<>> m_PanelStore;
};

} // namespace Corvanta::VLW::Hub
