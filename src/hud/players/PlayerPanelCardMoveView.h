#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class GameState;

/// A place for a card on an opponent's panel. Its children are its cards.
class PlayerPanelCardMoveView : public Component {
public:
    Vector2 Scale() const { return Vector2(m_Scale); }
    Vector2 Position() const { return Object().WorldPosition(); }
    bool IsFilled() const { return !Object().Children().empty(); }

    void CreateInstantTrainCard(const GameState& state, TrainColourType cardColour, bool isFaceDown);
    void CreateInstantDestinationCard() { Place(Assets::LoadTemplate("TicketBack").Instantiate(Object())); }
    void ClearCard();

    /// The card stays where it is on the screen. Empty if there is none.
    SceneObject DetachCard(SceneObject newParent);

protected:
    void ReadFields(const Fields& fields) override;

private:
    void Place(SceneObject card) const;

    float m_Scale = 1;
};

} // namespace Corvanta
