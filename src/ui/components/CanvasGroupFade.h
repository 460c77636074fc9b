#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// Fades a list of objects in and out together.
class CanvasGroupFade : public Component {
public:
    void Fade(bool showing) { Fade(showing ? 1 : 0, showing ? m_FadeInSpeed : m_FadeOutSpeed); }
    void Fade(float alpha, float time);

    /// The group of that name vanishes at once. The others fade, with the two durations swapped.
    void FadeExclude(std::string_view name, bool showing);

protected:
    void ReadFields(const Fields& fields) override;

private:
    struct Group {
        SceneObject Object;
        Tween Fading;
    };

    void FadeGroup(Group& group, float alpha, float time);

    std::vector<Group> m_CanvasGroups;
    float m_FadeInSpeed = 0.1f, m_FadeOutSpeed = 0.3f;
    Curve m_FadeCurve;
};

} // namespace Corvanta
