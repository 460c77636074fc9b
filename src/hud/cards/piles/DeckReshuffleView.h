#pragma once

#include "core/Container.h"
#include "engine/scene/Assets.h"
#include "hud/cards/hand/CardPose.h"
#include "hud/cards/neighbours/ICardServices.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class GameState;

/// Shows the discards coming back: they are cut, riffled, squared up and put on the deck.
class DeckReshuffleView : public Component {
public:
    static constexpr int kMaxCards = 30;

    void Construct(Named<BindingManager, "TrainDeckUI"> trainDeckUI, GameState& gameState,
                   ICardServices& services);

    /// Two cards or fewer go straight to the deck, in silence.
    Task<> Reshuffle(int cardAmount);

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ResetCards();
    SceneObject GetCard(SceneObject place, bool isVisible);
    /// Shows the card as it sets off.
    Tween MoveCard(SceneObject card, const CardPose& end, float normalTime) const;

    Sequence Cut(SceneObject first, SceneObject second);
    Sequence Riffle(int cardCount, SceneObject first, SceneObject second);
    Sequence Settle();
    void StartShuffleSound();
    void EndShuffleSound();

    BindingManager* m_TrainDeckUI = nullptr;
    ICardServices* m_Services = nullptr;
    GameState* m_GameState = nullptr;

    Template m_Card;
    SceneObject m_CardsParent, m_ScreenTop, m_ScreenMiddle, m_LeftDeckPos, m_RightDeckPos;
    float m_InitialMoveTime = 0.2f, m_ShuffleTime = 0.05f, m_EndMoveTime = 0.6f;

    std::vector<SceneObject> m_CardPool;
    int m_NextFreeCard = 0;
    Sequence m_Run;
    bool m_IsShuffleSounding = false;
};

} // namespace Corvanta
