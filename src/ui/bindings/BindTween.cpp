/*
 * Starts, rewinds or completes the animations of its object that answer to a tween id. Each call
 * looks them up afresh, so nothing is stored between calls. Completion hangs on one animation, the
 * one with the greatest duration.
 */
#include "ui/bindings/BindTween.h"

#include "core/data/Lists.h"

namespace Corvanta::UITools {

CORVANTA_COMPONENT(BindTween)

void BindTween::Play(std::string_view tweenId, Action onComplete) {
    std::ranges::for_each(Animations(tweenId), &TweenAnimation::Play);
    CallAfterLongest(tweenId, std::move(onComplete));
}

void BindTween::Restart(std::string_view tweenId, Action onComplete) {
    std::ranges::for_each(Animations(tweenId), &TweenAnimation::Restart);
    CallAfterLongest(tweenId, std::move(onComplete));
}

void BindTween::Rewind(std::string_view tweenId) {
    std::ranges::for_each(Animations(tweenId), &TweenAnimation::Rewind);
}

void BindTween::Complete(std::string_view tweenId) {
    std::ranges::for_each(Animations(tweenId), &TweenAnimation::Complete);
}

std::vector<TweenAnimation*> BindTween::Animations(std::string_view tweenId) const {
    return Filter(Object().GetComponents<TweenAnimation>(), [&](const TweenAnimation* animation) {
        return (animation->Id.empty() ? m_DataName : animation->Id) == tweenId;
    });
}

void BindTween::CallAfterLongest(std::string_view tweenId, Action onComplete) {
    const auto animations = Animations(tweenId);
    // With no matching animation there is no end to wait for, and `onComplete` is not called.
    if (animations.empty() || !onComplete)
        return;
    // The handler keeps its own target alive, and ends itself by retiring it.
    const auto once = std::make_shared<Tracked>();
    // With durations 0.2 and 0.5 the handler goes on the 0.5 one; among equals the first is taken.
    std::ranges::max(animations, {}, &TweenAnimation::Duration)
        ->OnComplete.Add(once.get(), [once, onComplete] {
            // Retired first, so an `onComplete` that plays the tween again does not meet this
            // handler still active.
            once->Retire();
            onComplete();
        });
}

} // namespace Corvanta::UITools
