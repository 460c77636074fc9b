#pragma once

#include <set>

namespace Corvanta {

/// Which keys or buttons of a device are down, and which changed in this frame.
template <typename Button>
class ButtonStates {
public:
    bool IsHeld(const auto& button) const { return m_Held.contains(button); }
    bool HasChanged(const auto& button) const { return m_Changed.contains(button); }
    bool WasPressed(const auto& button) const { return HasChanged(button) && IsHeld(button); }
    bool WasReleased(const auto& button) const { return HasChanged(button) && !IsHeld(button); }

    const auto& Held() const { return m_Held; }
    const auto& Changed() const { return m_Changed; }

    void BeginFrame() { m_Changed.clear(); }
    /// This frame's press of the button has done its work: nobody else reads it as a press.
    void Use(const auto& button) {
        if (const auto change = m_Changed.find(button); change != m_Changed.end())
            m_Changed.erase(change);
    }

    /// Tells whether that is a change.
    bool Set(const Button& button, bool isDown) {
        const bool isChange = isDown ? m_Held.insert(button).second : m_Held.erase(button) > 0;
        if (isChange)
            m_Changed.insert(button);
        return isChange;
    }

private:
    std::set<Button, std::less<>> m_Held, m_Changed;
};

} // namespace Corvanta
