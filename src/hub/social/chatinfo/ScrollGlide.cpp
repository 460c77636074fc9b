/*
 * Eases a list's scroll position towards the target frame by frame, until the time reaches the
 * duration.
 */
#include "hub/social/chatinfo/ScrollGlide.h"

#include "core/time/Clock.h"
#include "engine/widgets/ScrollList.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

void ScrollGlide::Step(ScrollList* list) {
    if (Time >= Duration)
        return;
    if (list) {
        Vector2 position = list->NormalisedPosition();
        // At 0.25 of 0.5 seconds the share is 0.5, so 0.2 heading for 1 becomes 0.6.
        position.y += (Target - position.y) * std::clamp(Time / Duration, 0.f, 1.f);
        list->SetNormalisedPosition(position);
    }
    Time += Time::UnscaledDeltaTime();
}

} // namespace Corvanta::VLW::Hub
