#pragma once

#include "frontend/stack/IFrontEndViewState.h"

#include <map>

namespace Corvanta {

/// Finds the one screen of each type. It owns nothing: the container owns the screens.
class FrontEndViewStateFactory {
public:
    /// A later screen of the same type replaces an earlier one.
    explicit FrontEndViewStateFactory(std::vector<IFrontEndViewState*> states);

    /// Throws for a type that no screen has: a screen not built is a mistake to find at once.
    IFrontEndViewState& GetViewState(FrontEndViewStateType type) const;
    bool HasViewState(FrontEndViewStateType type) const { return m_States.contains(type); }
    std::vector<IFrontEndViewState*> States() const;

    void ClearStates();

private:
    std::map<FrontEndViewStateType, IFrontEndViewState*> m_States;
};

} // namespace Corvanta
