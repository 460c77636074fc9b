/*
 * Plays the opening deal as one sequence of card flights, then dismisses the local player's cards
 * and calls the completion action. DealCards builds the whole sequence up front and awaits it, but
 * each card is created only when its own flight begins. Stop may cut this short at any point, and
 * the instant variant fills the opponents' panels without a sequence.
 */
#include "session/viewstates/opening/GameIntroView.h"

#include "app/audio/SFXController.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "board/UIThemeManager.h"
#include "core/async/Wait.h"
#include "engine/motion/Tweens.h"
#include "hud/HudView.h"
#include "hud/cards/hand/CardPose.h"
#include "hud/tickets/DestinationCardsDeckView.h"

namespace Corvanta {

void GameIntroView::Construct(DestinationCardsDeckView& destinationCardsDeckView, HudView& hudView,
                              SFXController& sfxController, GameState& gameState,
                              UIThemeManager& uiThemeManager) {
    m_DestinationCardsDeckView = &destinationCardsDeckView;
    m_HudView = &hudView;
    m_SfxController = &sfxController;
    m_GameState = &gameState;
    m_UIThemeManager = &uiThemeManager;
}

GameIntroView::~GameIntroView() {
    Stop();
}

// Stopping the tasks drops the rest of DealCards, including its dismissal of the local cards, so
// that is done here as well.
void GameIntroView::Stop() {
    StopAllTasks();
    OnIntroSequenceComplete = {};
    m_Deal.Kill();
    std::ranges::for_each(m_LocalCards, Dismiss);
    m_LocalCards.clear();
}

void GameIntroView::GiveInitialCardsToPlayers(PlayerIdType localPlayerId) {
    DealCards(localPlayerId);
}

Task<> GameIntroView::DealCards(PlayerIdType localPlayerId) {
    co_await EndOfFrame();
    DestinationCardsDeckView& deck = *m_DestinationCardsDeckView;
    deck.SetAnimatorEnabled(false);
    deck.ShowPanel(true);

    // The deck stays where it stands on the table, so its slides are the pauses that frame the deal.
    m_Deal = Sequence(this).AppendInterval(m_DeckMovementDuration);
    // With 2 seats and 3 tickets each, cards 0 to 5 go to turn order places 0, 1, 0, 1, 0, 1, and
    // the sequence lasts 1 + 6 * 0.2 + 2 = 4.2 s at the default durations.
    for (int card = 0; card < CardsToDeal(); ++card) {
        const PlayerIdType seat = SeatOfCard(card);
        // With a gamepad the local player's panel holds its tickets like an opponent's.
        const bool isToLocalPanel = seat == localPlayerId && !ScriptingDefineChecker::IsVlwUseController();
        m_Deal.Append(DealCard(seat, isToLocalPanel));
    }
    m_Deal.AppendInterval(m_DelayTimeAfterDraw + m_DeckMovementDuration + m_DelayTimeAfterDraw);
    m_UIThemeManager->ApplyTheme();
    co_await m_Deal.Done();

    std::ranges::for_each(m_LocalCards, Dismiss);
    m_LocalCards.clear();
    deck.SetAnimatorEnabled(true);
    // The call goes through a copy, so an action that clears or replaces the member does not alter
    // the one being called.
    const Action onComplete = OnIntroSequenceComplete;
    Invoke(onComplete);
}

// The callback starts the movement, and an interval of the same length stands for it in the
// sequence, so the next card leaves as this one is due to land. The callback runs after this
// method has returned, hence its captures by value.
Sequence GameIntroView::DealCard(PlayerIdType seat, bool isToLocalPanel) {
    const Sequence flight(this);
    flight.AppendCallback([this, seat, isToLocalPanel] {
        const SceneObject card = m_DestinationCardsDeckView->CreateFaceDownCardOnDeck();
        m_SfxController->Play("SFX_CardDrawn");
        Sequence move;
        if (isToLocalPanel) {
            // Only the cards kept in this list are dismissed after the deal; those that fly into a
            // slot are not.
            m_LocalCards.push_back(card);
            const CardPose end{.Position = m_HudView->GetPlayerHudPanelRT(seat, true).WorldPosition(),
                               .Scale = {m_EndScale, m_EndScale}};
            move = end.MoveTo(
                card, Tweens::Move(card, end.Position, m_CardMovementDuration).SetEase(Ease::OutQuad));
        } else {
            move = FlyIntoSlot(card, m_HudView->GetAvailableDestinationCardPosition(seat), 0,
                               m_CardMovementDuration);
        }
        // The deck shrinks when the card arrives, not when it is created.
        move.OnComplete([this] { m_DestinationCardsDeckView->ReduceCardAmount(); });
    });
    flight.AppendInterval(m_CardMovementDuration);
    return flight;
}

// The loop runs over the same cards as the animated deal, so each opponent gets one card a round;
// a seat without an opponent panel is passed over.
void GameIntroView::GiveInitialCardsToPlayersInstant(PlayerIdType localPlayerId) {
    for (int card = 0; card < CardsToDeal(); ++card)
        if (const PlayerIdType seat = SeatOfCard(card); seat != localPlayerId)
            if (OpponentPlayerPanelView* panel = m_HudView->GetOpponentPlayerPanel(seat))
                panel->CreateInstantDestinationCard();
    m_UIThemeManager->ApplyTheme();
}

} // namespace Corvanta
