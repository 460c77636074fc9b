#pragma once

#include "rules/state/GameState.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// Lays one seat's hand open, for developers.
class AiDebugInfoView : public Component {
public:
    void UpdatePlayerDebugInfo(const GameState& state, PlayerIdType seat);

protected:
    void ReadFields(const Fields&) override {
        m_BindingManager = Object().GetComponent<UITools::BindingManager>();
    }

private:
    Weak<UITools::BindingManager> m_BindingManager;
};

} // namespace Corvanta
