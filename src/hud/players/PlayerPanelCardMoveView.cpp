/*
 * Creates, places and releases the cards in a panel slot. Whether the slot is filled follows from
 * its scene children alone, so moving a card to another parent is enough to free it.
 */
#include "hud/players/PlayerPanelCardMoveView.h"

#include "core/Log.h"
#include "engine/scene/Fields.h"
#include "hud/cards/TrainCardView.h"

namespace Corvanta {

CORVANTA_COMPONENT(PlayerPanelCardMoveView)

void PlayerPanelCardMoveView::ReadFields(const Fields& fields) {
    fields.Require("cardScale", m_Scale);
}

void PlayerPanelCardMoveView::CreateInstantTrainCard(const GameState& state, TrainColourType cardColour,
                                                     bool isFaceDown) {
    TrainCardView& card = TrainCardView::Create(Assets::LoadTemplate("TrainCard"), Object());
    card.SetTheme(state);
    card.SetCardColour(cardColour);
    card.SetFrozen(true);
    card.Object().SetFlip(isFaceDown ? 180 : 0);
    Place(card.Object());
}

// The card must already be a child of the slot, because the zero position and the scale are
// relative to the parent.
void PlayerPanelCardMoveView::Place(SceneObject card) const {
    card.SetLocalPosition({});
    card.SetLocalScale(Scale());
}

void PlayerPanelCardMoveView::ClearCard() {
    // Destruction waits for the end of the frame, but the slot must be free at once.
    for (const SceneObject& card : Object().Children()) {
        card.SetActive(false);
        // This is the step that frees the slot; the line before it keeps the card from showing
        // under its new parent.
        card.SetParent(Object().Parent());
        card.Destroy();
    }
}

SceneObject PlayerPanelCardMoveView::DetachCard(SceneObject newParent) {
    if (!IsFilled()) {
        Log::Warning("WARNING - Calling DetachCard with transform.childCount==0");
        return {};
    }
    // Takes one card only: if two lie in the slot, the second stays and the slot still counts as
    // filled.
    const SceneObject card = Object().Children().front();
    card.SetParent(newParent);
    return card;
}

} // namespace Corvanta
