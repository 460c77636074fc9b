#pragma once

#include "core/Event.h"
#include "engine/motion/Easing.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Corvanta {
class Image;
}

namespace Corvanta::VLW::Hub::Utils {

/// Hides its object a while after it is shown, fading it out on the way: the chat's warning about a
/// character that cannot be sent. Showing the object again starts the time again.
///
/// Fields: `timeUntilDisappear` (seconds, 2), `fadeCanvasGroup` with `canvasGroup` (the object whose
/// alpha fades, this one when not given), `fadeGraphic` with `graphic` (an `Image` whose tint fades,
/// the one on this object when not given), and `fadeCurve`, from the part of the time gone to the alpha.
/// Without a curve the alpha is 0 throughout: a template that fades gives one.
class TimedDisable : public Component {
public:
    float RemainingTime() const { return m_RemainingTime; }
    void Reset();
    /// Hides the object now. Hiding it by any other means completes it too.
    void Complete();

    Corvanta::Event<> OnComplete;

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override { Reset(); }
    void Update() override;
    void OnDisabled() override;

private:
    void ApplyFade();
    void Finish(bool isHiding);

    float m_TimeUntilDisappear = 2;
    bool m_FadeCanvasGroup = false, m_FadeGraphic = false;
    SceneObject m_CanvasGroup;
    Weak<Image> m_Graphic;
    std::optional<Curve> m_FadeCurve;
    float m_RemainingTime = 0;
    bool m_HasCanvasGroup = false, m_HasGraphic = false;
    bool m_IsComplete = true;
};

} // namespace Corvanta::VLW::Hub::Utils

namespace Corvanta {
using VLW::Hub::Utils::TimedDisable;
}
