#pragma once

#include "app/text/LocKeys.h"
#include "ui/bindings/BindingManager.h"

#include <cmath>
#include <string>

namespace Corvanta {

/// The question that follows a change of resolution, from the main menu's settings and from a game's: the
/// new size is on at once, and the old one comes back unless the player keeps it before the time is up. The
/// message counts the seconds down.
struct ResolutionCountdown {
    static constexpr float kSeconds = 15;
    static constexpr const char* kTitle = LocKeys::GDPR::TEXT_AREYOU_SURE;
    static constexpr const char* kMessage = LocKeys::PopUps::TEXT_CHANGE_DISPLAY_SETTINGS_BODY;

    /// Whole seconds, rounded up, so that the last one reads 1 until the time is up.
    static int SecondsLeft(float elapsed) { return std::max(0, int(std::ceil(kSeconds - elapsed))); }

    /// Writes the message only when its number changes: each writing is a drawing of the window.
    void ShowMessage(UITools::BindingManager& ui, std::string_view id, float elapsed) {
        const int seconds = SecondsLeft(elapsed);
        if (std::exchange(m_Shown, seconds) != seconds)
            ui.SetTextLocField(id, kMessage, {{"Seconds", std::to_string(seconds)}});
    }
    void Forget() { m_Shown = -1; }

private:
    int m_Shown = -1;
};

} // namespace Corvanta
