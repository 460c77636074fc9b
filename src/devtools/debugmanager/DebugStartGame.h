#pragma once

#include "frontend/stack/FrontEndViewState.h"

namespace Corvanta {

/// A screen of the front-end stack with no template and no behaviour of its own, for developers' flows that
/// need a place on the stack while they start a game.
class DebugStartGame : public FrontEndViewState {
public:
    static constexpr auto kType = FrontEndViewStateType::DebugStartGame;
    FrontEndViewStateType m_StateType() const override { return kType; }
    bool BringOnTop() const override { return false; }
};

} // namespace Corvanta
