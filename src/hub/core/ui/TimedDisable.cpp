#include "hub/core/ui/TimedDisable.h"

#include "core/time/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"

namespace Corvanta::VLW::Hub::Utils {

CORVANTA_COMPONENT(TimedDisable)

void TimedDisable::ReadFields(const Fields& fields) {
    fields.Read("timeUntilDisappear", m_TimeUntilDisappear);
    fields.Read("fadeCanvasGroup", m_FadeCanvasGroup);
    fields.Read("fadeGraphic", m_FadeGraphic);
    fields.Read("canvasGroup", m_CanvasGroup);
    fields.Read("graphic", m_Graphic);
    fields.Read("fadeCurve", m_FadeCurve);
}

void TimedDisable::OnCreated() {
    if (m_FadeCanvasGroup && !m_CanvasGroup)
        m_CanvasGroup = Object();
    if (m_FadeGraphic && !m_Graphic)
        m_Graphic = Object().GetComponent<Image>();
}

void TimedDisable::Reset() {
    m_RemainingTime = m_TimeUntilDisappear;
    m_HasCanvasGroup = m_FadeCanvasGroup && m_CanvasGroup;
    m_HasGraphic = m_FadeGraphic && m_Graphic;
    m_IsComplete = false;
}

void TimedDisable::Update() {
    m_RemainingTime -= Time::DeltaTime();
    ApplyFade();
    if (m_RemainingTime <= 0)
        Complete();
}

void TimedDisable::Complete() {
    if (m_IsComplete)
        return;
    Object().SetActive(false);
    Finish();
}

void TimedDisable::OnDisabled() {
    if (!m_IsComplete)
        Finish();
}

void TimedDisable::Finish() {
    m_IsComplete = true;
    m_RemainingTime = 0;
    ApplyFade();
    OnComplete();
}

void TimedDisable::ApplyFade() {
    if (m_TimeUntilDisappear <= 0)
        return;
    const float progress = 1 - m_RemainingTime / m_TimeUntilDisappear;
    const float alpha = m_FadeCurve ? m_FadeCurve->Evaluate(progress) : 0;
    if (m_HasCanvasGroup && m_CanvasGroup)
        m_CanvasGroup.SetAlpha(alpha);
    if (m_HasGraphic && m_Graphic) {
        Colour tint = m_Graphic->Tint();
        tint.A = alpha;
        m_Graphic->SetTint(tint);
    }
}

} // namespace Corvanta::VLW::Hub::Utils
