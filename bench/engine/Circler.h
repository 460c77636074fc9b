#pragma once

#include "core/time/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Corvanta {

/// Moves its object round the parent's pivot on a path of its own, and turns it, every frame: the moving
/// pieces of the benches' bare scenes. Include this header in one source file of a program.
class Circler : public Component {
    void Update() override {
        const float angle = Time::Now() + m_Phase;
        Object().SetLocalPosition({900 * std::cos(angle), 500 * std::sin(angle * 1.3f + m_Phase)});
        Object().SetLocalRotation(glm::degrees(angle));
    }

    static inline int s_Count = 0;
    float m_Phase = float(s_Count++);
};

CORVANTA_COMPONENT(Circler)

} // namespace Corvanta
