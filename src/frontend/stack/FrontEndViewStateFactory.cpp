/*
 * Indexes the given screens by the type each one reports, and serves lookups from that map until
 * ClearStates empties it.
 */
#include "frontend/stack/FrontEndViewStateFactory.h"

namespace Corvanta {

FrontEndViewStateFactory::FrontEndViewStateFactory(std::vector<IFrontEndViewState*> states) {
    for (IFrontEndViewState* state : states)
        m_States[state->m_StateType()] = state;
}

IFrontEndViewState& FrontEndViewStateFactory::GetViewState(FrontEndViewStateType type) const {
    const auto found = m_States.find(type);
    if (found == m_States.end())
        throw std::out_of_range("No screen of type " + ToString(type));
    return *found->second;
}

// The order is that of the enum's values, since the map sorts by key, not the order given to the
// constructor.
std::vector<IFrontEndViewState*> FrontEndViewStateFactory::States() const {
    std::vector<IFrontEndViewState*> states;
    for (const auto& [type, state] : m_States)
        states.push_back(state);
    return states;
}

// Each screen's Destroy runs while the map still holds it. Afterwards GetViewState throws for
// every type.
void FrontEndViewStateFactory::ClearStates() {
    for (const auto& [type, state] : m_States)
        state->Destroy();
    m_States.clear();
}

} // namespace Corvanta
