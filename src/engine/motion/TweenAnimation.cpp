/*
 * Plays a declared animation by writing an interpolated number into one property of the
 * component's object, building a fresh tween for each run because a tween completes only once.
 */
#include "engine/motion/TweenAnimation.h"

#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(TweenAnimation)

void TweenAnimation::ReadFields(const Fields& fields) {
    fields.Read("id", Id);
    fields.Require("property", m_Property);
    fields.Read("from", m_From);
    fields.Read("to", m_To);
    fields.Read("duration", m_Duration);
    fields.Read("delay", m_Delay);
    fields.Read("ease", m_Ease);
    fields.Read("loops", m_Loops);
    fields.Read("yoyo", m_IsYoyo);
    fields.Read("autoPlay", m_PlaysAutomatically);
}

void TweenAnimation::OnEnabled() {
    if (m_PlaysAutomatically)
        Restart();
}

void TweenAnimation::OnDisabled() {
    if (m_PlaysAutomatically)
        m_Tween.Kill();
}

void TweenAnimation::Play() {
    if (!m_Tween.IsActive())
        Restart();
}

void TweenAnimation::Restart() {
    // Shows the first value at once, so the object does not keep its old one until the tween's
    // first step.
    Rewind();
    m_Tween = Tween(this, m_Duration, [this](float progress) { Show(progress); });
    m_Tween.SetEase(m_Ease).SetDelay(m_Delay).SetLoops(m_Loops,
                                                       m_IsYoyo ? LoopType::Yoyo : LoopType::Restart);
    m_Tween.OnComplete([this] { OnComplete(); });
}

void TweenAnimation::Rewind() {
    m_Tween.Kill();
    Show(0);
}

void TweenAnimation::Complete() {
    // An idle animation is started first, because an ended tween would ignore the jump to the end.
    Play();
    m_Tween.Complete();
}

void TweenAnimation::Show(float progress) const {
    // Unclamped, so an ease that overshoots carries the value past its end.
    Object().SetProperty(m_Property, LerpUnclamped(m_From, m_To, progress));
}

} // namespace Corvanta
