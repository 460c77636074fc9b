#pragma once

#include "rules/TrainColourType.h"

namespace Corvanta {

/// The buttons of the panel over a selected route, as card combining drives them.
class IClaimPanel {
public:
    virtual ~IClaimPanel() = default;

    virtual void ShowAddCardsButton(bool show) = 0;
    virtual void ShowAddCardsButtonAnimation(bool isPulsing) = 0;
    virtual void SetAddCardsButtonColour(TrainColourType colour) = 0;
    virtual void ShowConfirmButton(bool show) = 0;
    virtual void SetConfirmButtonEnabled(bool isEnabled) = 0;
};

} // namespace Corvanta
