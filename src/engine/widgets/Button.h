/*
 * Declares a selectable whose submit raises a click event, with a separate event for when it is
 * disabled.
 */
#pragma once

#include "engine/widgets/Selectable.h"

namespace Corvanta {

class Button : public Selectable {
public:
    Event<> OnClick;
    Event<> OnDisabledClick;

    void OnSubmit() override;
};

} // namespace Corvanta
