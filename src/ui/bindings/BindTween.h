#pragma once

#include "engine/motion/TweenAnimation.h"
#include "ui/bindings/IBinder.h"

namespace Corvanta::UITools {

/// Drives the `TweenAnimation`s of its object by their id. One without an id takes the binding id.
class BindTween : public IBinder {
public:
    /// `onComplete` runs once, when the longest of them ends.
    void Play(std::string_view tweenId, Action onComplete = {});
    void Restart(std::string_view tweenId, Action onComplete = {});
    void Rewind(std::string_view tweenId);
    void Complete(std::string_view tweenId);

private:
    std::vector<TweenAnimation*> Animations(std::string_view tweenId) const;
    void CallAfterLongest(std::string_view tweenId, Action onComplete);
};

} // namespace Corvanta::UITools
