#pragma once

#include "engine/scene/Component.h"

#include <limits>

namespace Corvanta {

/// The place to which a card returns.
class TrainCardLocator : public Component {
public:
    float m_TargetVerticalAngle = 0; ///< How far the card leans to the right.
    /// How far, in world units, the next place along the row lies: the strip of a stack here that the stack
    /// to its right leaves in sight. The last place's stack shows whole.
    float WidthInSight = std::numeric_limits<float>::infinity();

    Vector2 GetWorldPosition() const { return Object().WorldPosition(); }
    float GetWorldRotation() const { return Object().WorldRotation(); }

    /// The turn that a card has on arriving here.
    float GetLocalTargetRotation() const { return -m_TargetVerticalAngle; }
    /// `angle` lies between straight up and the direction of the row: 90 on a level one.
    void SetLocalRotation(float angle);
};

} // namespace Corvanta
