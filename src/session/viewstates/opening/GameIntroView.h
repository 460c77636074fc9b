#pragma once

#include "core/Container.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"
#include "rules/state/GameState.h"

namespace Corvanta {

class DestinationCardsDeckView;
class HudView;
class SFXController;
class UIThemeManager;

/// Deals the first tickets: face-down cards fly from the ticket deck to the seats one at a time, in turn
/// order, one card a seat a round. The opponents keep theirs on their panels as the count of tickets they
/// hold; the local player's vanish, since the ticket drawer shows them next.
class GameIntroView : public TaskOwner {
public:
    /// Once, when the deal has played.
    Action OnIntroSequenceComplete;

    void Construct(DestinationCardsDeckView& destinationCardsDeckView, HudView& hudView,
                   SFXController& sfxController, GameState& gameState, UIThemeManager& uiThemeManager);
    ~GameIntroView();

    void GiveInitialCardsToPlayers(PlayerIdType localPlayerId);
    /// The opponents' cards, put on their panels at once.
    void GiveInitialCardsToPlayersInstant(PlayerIdType localPlayerId);
    /// The flights go on, but nobody is told when they end.
    void Stop();

    /// With the defaults, 3 s and a fifth of a second a card.
    float m_DeckMovementDuration = 1, m_CardMovementDuration = 0.2f, m_DelayTimeAfterDraw = 0.5f;
    float m_EndScale = 0.3f;

private:
    Task<> DealCards(PlayerIdType localPlayerId);
    Sequence DealCard(PlayerIdType seat, bool isToLocalPanel);
    int CardsToDeal() const {
        return Count(m_GameState->PlayerTurnOrder) * m_GameState->GetInitialTicketsCount();
    }
    PlayerIdType SeatOfCard(int card) const {
        return m_GameState->PlayerTurnOrder[card % Count(m_GameState->PlayerTurnOrder)];
    }

    DestinationCardsDeckView* m_DestinationCardsDeckView = nullptr;
    HudView* m_HudView = nullptr;
    SFXController* m_SfxController = nullptr;
    GameState* m_GameState = nullptr;
    UIThemeManager* m_UIThemeManager = nullptr;
    Sequence m_Deal;
    std::vector<SceneObject> m_LocalCards;
};

} // namespace Corvanta
