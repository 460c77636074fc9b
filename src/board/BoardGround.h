#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// The ground under the tracks and cities, which takes the taps that land on neither and hands them to the
/// board's `BoardView`.
class BoardGround : public Component, public IPointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Corvanta
