#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// A tween that a template declares: one numeric property of its object, from one value to another.
///
///     Script {
///         type: "TweenAnimation"
///         fields: ({ id: "Pop", property: "scale", from: 0, to: 1, duration: 0.3, ease: "OutBack" })
///     }
///
/// It may also have a `delay`, a number of `loops` (-1 for ever), and be marked `yoyo` or `autoPlay`.
class TweenAnimation : public Component {
public:
    std::string Id;
    Event<> OnComplete;

    float Duration() const { return m_Duration; }

    /// Does nothing while it is playing.
    void Play();
    void Restart();

    /// Stops, at the first value or the last.
    void Rewind();
    void Complete();

protected:
    void ReadFields(const Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show(float progress) const;

    std::string m_Property;
    float m_From = 0, m_To = 1, m_Duration = 1, m_Delay = 0;
    Ease m_Ease = Ease::OutQuad;
    int m_Loops = 1;
    bool m_IsYoyo = false, m_PlaysAutomatically = false;
    Tween m_Tween;
};

} // namespace Corvanta
