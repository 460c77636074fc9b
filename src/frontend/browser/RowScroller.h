#pragma once

#include "core/time/Clock.h"
#include "engine/widgets/ScrollList.h"

#include <algorithm>

namespace Corvanta {

/// Glides a scroll list towards a row that a gamepad has moved to, over half a second. Positions are
/// normalised: 1 is the top.
struct RowScroller {
    float m_ScrollRectTargetVerticalPosNormalized = 1;
    float m_ScrollLerpDuration = 0.5f;
    /// At the duration when no glide runs.
    float m_ScrollLerpCurrentTime = 0.5f;

    void ScrollTo(float target) {
        m_ScrollRectTargetVerticalPosNormalized = target;
        m_ScrollLerpCurrentTime = 0;
    }

    /// Once a frame.
    void Update(ScrollList* list) {
        if (m_ScrollLerpCurrentTime >= m_ScrollLerpDuration)
            return;
        if (list) {
            Vector2 position = list->NormalisedPosition();
            const float progress = std::clamp(m_ScrollLerpCurrentTime / m_ScrollLerpDuration, 0.0f, 1.0f);
            position.y += (m_ScrollRectTargetVerticalPosNormalized - position.y) * progress;
            list->SetNormalisedPosition(position);
        }
        m_ScrollLerpCurrentTime += Time::DeltaTime();
    }
};

} // namespace Corvanta
