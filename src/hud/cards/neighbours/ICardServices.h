#pragma once

#include "core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Corvanta {

/// What cards and tickets ask of the application: sound, the gamepad's focus and the animation speed.
class ICardServices {
public:
    virtual ~ICardServices() = default;

    /// `onEnd` runs when the sound is over, and never if it was not played.
    virtual void PlaySound(const std::string& id, bool mayOverlap = true, Action onEnd = {}) = 0;
    virtual void StopSound(const std::string& id) = 0;
    virtual void SelectSceneObject(SceneObject object) = 0;
    virtual float GetDeckReshuffleTime(float normalSeconds) const = 0;
};

} // namespace Corvanta
