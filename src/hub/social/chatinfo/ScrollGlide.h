#pragma once

namespace Corvanta {
class ScrollList;
}

namespace Corvanta::VLW::Hub {

/// How a controller list follows the gamepad: it glides to where the selected row sits in it, over
/// `Duration` seconds, the top being 1.
struct ScrollGlide {
    float Target = 1;
    /// Past the duration, so that nothing glides at first.
    float Time = 0.5f;
    float Duration = 0.5f;

    /// Towards row `index` of `count`, which share the list evenly; a single row is the top.
    void Towards(int index, int count) {
        Target = count <= 1 ? 1.f : 1.f - static_cast<float>(index) / static_cast<float>(count - 1);
        Time = 0;
    }
    /// One frame of the glide.
    void Step(ScrollList* list);
};

} // namespace Corvanta::VLW::Hub
