#pragma once

#include "core/async/Task.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class Animator;

/// The lobby screen's template, whose continue button can pulse to say that the game is ready to go on.
///
/// Fields: those of a `BindingManager`, and `animator` (the continue button's, optional).
class GameLobbyUI : public UITools::BindingManager {
public:
    static constexpr std::string_view kPulse = "Pulse";

    /// From the next frame, once the button's animation has taken its place.
    void SetContinueButtonPulse(bool isPulsing);

protected:
    void ReadFields(const Fields& fields) override;

private:
    Task<> SetPulseNextFrame(bool isPulsing);

    Weak<Animator> m_Animator;
};

} // namespace Corvanta
