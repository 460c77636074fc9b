#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Corvanta {

struct PanelCardSlot;

/// Where a card is and how it lies. Past a quarter flip it shows its back.
struct CardPose {
    static constexpr float kFaceDown = 180;

    Vector2 Position{}; ///< In world space; the rest is local.
    float Turn = 0;
    float Flip = 0;
    Vector2 Scale{1, 1};

    /// Face up on `place`, turned and scaled like it.
    static CardPose Matching(SceneObject place) {
        return {place.WorldPosition(), place.WorldRotation(), 0, place.WorldScale()};
    }
    CardPose FaceDown() const { return {Position, Turn, kFaceDown, Scale}; }

    void ApplyTo(SceneObject card) const;
    /// Takes a card to this pose, in a straight line or by the given `travel`.
    Sequence MoveTo(SceneObject card, float duration) const;
    Sequence MoveTo(SceneObject card, Tween travel) const;
};

/// The slot is taken at once, so that the next card gets another, but the card flies in its own layer and
/// changes hands on landing. With no slot it just vanishes.
Sequence FlyIntoSlot(SceneObject card, const PanelCardSlot& slot, float flip, float duration);

/// Destroys a card, and hides it for what is left of the frame.
void Dismiss(SceneObject card);

} // namespace Corvanta
