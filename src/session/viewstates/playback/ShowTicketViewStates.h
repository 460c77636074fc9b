#pragma once

#include "session/viewstates/playback/PlaybackViewState.h"

namespace Corvanta {

class BoardView;
class DestinationCardsDeckView;
class DestinationCardsHandView;
class HudView;
class MandalaView;
class MapPinManager;
class PostcardView;
class ToastManager;

/// A draw of tickets. The local player's choice comes after it; another seat's tickets fly to its panel.
class ShowDrawDestinationTicketsViewState : public PlaybackViewState {
public:
    ShowDrawDestinationTicketsViewState()
        : PlaybackViewState(GameViewStateType::ShowDrawDestinationTickets) {}
    void Construct(DestinationCardsDeckView& ticketDeck, HudView& hud, AIThinkingTime& thinkingTime,
                   TurnTimerManager& turnTimer);

    void OnEnter() override;

private:
    Task<> ShowDraw();
    void OnShowDrawDestinationTicketsCompleteCB();

    DestinationCardsDeckView* m_DestinationCardsDeckView = nullptr;
    HudView* m_HudView = nullptr;
};

/// The tickets kept and returned after a draw. A kept ticket that is already complete is celebrated.
class ShowChooseDestinationTicketsViewState : public PlaybackViewState {
public:
    ShowChooseDestinationTicketsViewState()
        : PlaybackViewState(GameViewStateType::ShowChooseDestinationTickets) {}
    void Construct(DestinationCardsDeckView& ticketDeck, HudView& hud, PostcardView& postcards,
                   MapPinManager& pins, DestinationCardsHandView& ticketHand, AIThinkingTime& thinkingTime,
                   TurnTimerManager& turnTimer, BoardView& board, MandalaView& mandalas,
                   ToastManager& toasts);

    void OnEnter() override;

private:
    Task<> ShowChoice();
    Task<> ShowLocalChoice(PlayerIdType seat);
    void OnShowChooseDestinationTicketsCompleteCB();

    DestinationCardsDeckView* m_DestinationCardsDeckView = nullptr;
    HudView* m_HudView = nullptr;
    PostcardView* m_PostcardView = nullptr;
    MapPinManager* m_MapPinManager = nullptr;
    DestinationCardsHandView* m_DestinationCardsHandView = nullptr;
    BoardView* m_BoardView = nullptr;
    MandalaView* m_MandalaView = nullptr;
};

} // namespace Corvanta
