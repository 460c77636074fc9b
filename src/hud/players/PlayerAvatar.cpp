/*
 * Puts the given sprites on the avatar and switches between its pose objects.
 */
#include "hud/players/PlayerAvatar.h"

namespace Corvanta {

CORVANTA_COMPONENT(PlayerAvatar)

void PlayerAvatar::SetPortrait(const Sprite& portrait, const Sprite& disc) {
    UI().SetSprite("Portrait", portrait);
    UI().SetSprite("Disc", disc);
}

// `Hidden` matches neither comparison, so it turns both objects off.
void PlayerAvatar::SetPlayerPose(AvatarPoseType pose) {
    UI().ShowSceneObject("Default", pose == AvatarPoseType::Default);
    UI().ShowSceneObject("Celebration", pose == AvatarPoseType::Celebration);
}

} // namespace Corvanta
