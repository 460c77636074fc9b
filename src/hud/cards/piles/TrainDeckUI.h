#pragma once

#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// The deck of train cards: its draw button and the number of cards left.
class TrainDeckUI : public Component {
public:
    void Show(bool isShow) { Bindings().ShowSceneObject("Panel", isShow); }
    /// During another player's turn it keeps its normal look, but takes no clicks.
    void SetDeckInteractable(bool isInteractable, bool isLocalPlayerTurn);
    void SetCardCount(int count) { Bindings().SetTextField("TrainCardsCount", std::to_string(count)); }
    SceneObject GetDeckTransformReference() const { return Bindings().GetObject("DeckTransformReference"); }

    BindingManager& Bindings() const { return *Object().GetComponent<BindingManager>(); }
};

} // namespace Corvanta
