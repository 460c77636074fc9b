#pragma once

#include "hud/BoundView.h"

namespace Corvanta {

enum class AvatarPoseType { Default, Hidden, Celebration };

/// A character's portrait on a disc of the player's colour.
class PlayerAvatar : public BoundView {
public:
    void SetPortrait(const Sprite& portrait, const Sprite& disc);
    void SetPlayerPose(AvatarPoseType pose);
    void SetPlayerColour(Colour colour) { UI().SetImageColourField("Disc", colour); }
};

} // namespace Corvanta
