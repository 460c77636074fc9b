#pragma once

#include "hub/core/HubManager.h"
#include "hub/core/audio/ILumoraAudioPlayer.h"

#include <string_view>

namespace Corvanta::VLW::Hub {

/// Plays one of the hub's sounds through the facade's player; nothing without a facade or a player.
inline void PlayHubSfx(const HubManager* hubManager, std::string_view id) {
    if (ILumoraAudioPlayer* player = hubManager ? hubManager->AudioPlayer() : nullptr)
        player->PlaySfx(id);
}

} // namespace Corvanta::VLW::Hub
