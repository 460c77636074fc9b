#pragma once

#include "core/Event.h"
#include "hud/BoundView.h"
#include "rules/TrainColourType.h"

namespace Corvanta {

/// Asks the player to confirm a station, and says what it costs.
class ConfirmStationUI : public BoundView {
public:
    Event<> OnStationConfirmed;
    /// Also by the close button.
    Event<> OnStationCancelled;

    void Show(const std::string& cityName, TrainColourType colour, int nonLocoCount, int locoCount);
    void Hide();
    /// Kept only with a gamepad, which needs to know where its cancel goes.
    bool IsShown() const { return m_IsShown; }
    bool IsPanelShown() { return UI().GetObject("Panel").IsActive(); }

    void OnStationConfirmedCB() { OnStationConfirmed(); }
    void OnStationCancelledCB() { OnStationCancelled(); }

private:
    static constexpr float kSelectConfirmDelay = 0.1f;

    Task<> SelectConfirmButtonSoon();

    bool m_IsShown = false;
};

} // namespace Corvanta
