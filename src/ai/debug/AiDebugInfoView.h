#pragma once

#include "engine/scene/Component.h"
#include "multiplayer/records/PlayerIdType.h"

namespace Corvanta {

class GameState;
namespace UITools {
class BindingManager;
}

/// Lays one seat's hand open, for developers.
class AiDebugInfoView : public Component {
public:
    void UpdatePlayerDebugInfo(const GameState& state, PlayerIdType seat);

protected:
    void ReadFields(const Fields&) override;

private:
    Weak<UITools::BindingManager> m_BindingManager;
};

} // namespace Corvanta
