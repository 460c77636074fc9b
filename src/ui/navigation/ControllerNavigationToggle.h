#pragma once

#include "engine/widgets/Toggle.h"

namespace Corvanta {

class ICorvantaInput;

/// Makes one switch of an On and an Off toggle. The navigation always leads to the one that can be pressed.
///
/// Fields: `onToggle`, `offToggle`, and the controls `above` and `below`.
class ControllerNavigationToggle : public Component {
public:
    void Construct(ICorvantaInput& input) { m_InputManager = &input; }

    /// `action` is called at once, and then with every change.
    void Setup(bool isOn, std::function<void(bool)> action);

protected:
    void ReadFields(const Fields& fields) override;

private:
    void OnTogggleChanged(bool isOn, const std::function<void(bool)>& action, bool select);

    Weak<Toggle> m_OnToggle, m_OffToggle;
    Navigation m_ActiveToggleNavigation, m_InactiveToggleNavigation{.Mode = Navigation::ModeType::None};
    std::vector<Weak<Selectable>> m_SelectablesAbove, m_SelectablesBelow;
    ICorvantaInput* m_InputManager = nullptr;
};

} // namespace Corvanta
