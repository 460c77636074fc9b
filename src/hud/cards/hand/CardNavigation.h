#pragma once

#include "hud/cards/TrainCardView.h"

/// Small steps in linking cards for the gamepad. Each takes null for a control that is not there.
namespace Corvanta::CardNavigation {

inline Selectable* ButtonOf(const TrainCardView* card) {
    return card ? &card->GetCardButton().Widget() : nullptr;
}

/// The button of the card at that index; null beyond either end.
inline Selectable* ButtonAt(const std::vector<TrainCardView*>& cards, int index) {
    return index >= 0 && index < std::ssize(cards) ? ButtonOf(cards[index]) : nullptr;
}

inline Selectable* DrawButtonIfActive(BindingManager& trainDeckUI) {
    Button& button = trainDeckUI.GetBinding<BindButton>("DrawButton")->Widget();
    return button.Object().IsActiveInHierarchy() ? &button : nullptr;
}

inline Selectable* FirstOf(std::initializer_list<Selectable*> choices) {
    const auto* found = std::ranges::find_if(choices, std::identity());
    return found == choices.end() ? nullptr : *found;
}

inline void Link(Selectable* from, Weak<Selectable> Navigation::* direction, Selectable* to) {
    if (from)
        from->Links.*direction = to;
}

} // namespace Corvanta::CardNavigation
