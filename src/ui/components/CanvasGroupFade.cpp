/*
 * Runs at most one fade per listed object, each kept beside its object so that the next can
 * replace it. Both public ways to fade end in FadeGroup, which applies the shared curve.
 */
#include "ui/components/CanvasGroupFade.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(CanvasGroupFade)

void CanvasGroupFade::ReadFields(const Fields& fields) {
    std::vector<SceneObject> objects;
    fields.Read("canvasGroups", objects);
    for (const SceneObject& object : objects)
        m_CanvasGroups.push_back({object});
    // Both values are handed on as the time of a fade, so a larger one fades more slowly.
    fields.Read("fadeInSpeed", m_FadeInSpeed);
    fields.Read("fadeOutSpeed", m_FadeOutSpeed);
    fields.Read("fadeCurve", m_FadeCurve);
}

void CanvasGroupFade::Fade(float alpha, float time) {
    for (Group& group : m_CanvasGroups)
        FadeGroup(group, alpha, time);
}

void CanvasGroupFade::FadeExclude(std::string_view name, bool showing) {
    for (Group& group : m_CanvasGroups) {
        // The named group goes to 0 even when showing is true. With the default times, the others
        // then take 0.3 to appear, or 0.1 to disappear when it is false.
        if (group.Object.Name() == name)
            FadeGroup(group, 0, 0);
        else
            FadeGroup(group, showing ? 1 : 0, showing ? m_FadeOutSpeed : m_FadeInSpeed);
    }
}

// An earlier, slower fade would otherwise outlast this one and have the last word.
void CanvasGroupFade::FadeGroup(Group& group, float alpha, float time) {
    group.Fading.Kill();
    group.Fading = Tweens::Fade(group.Object, alpha, time).SetEase(m_FadeCurve);
}

} // namespace Corvanta
