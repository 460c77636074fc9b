#pragma once

#include "session/viewstates/playback/PlaybackViewState.h"

namespace Corvanta {

class BoardView;
class DestinationCardsHandView;
class HandView;
class HudView;
class InGameFTUE;
class MandalaView;
class MapPinManager;
class PostcardView;
class SouvenirView;
class StationPlacingView;
class ToastManager;
class TrainPlacingView;

/// A claimed route, a paid tunnel's too: the cards paid, the trains, the score, and for the local player
/// the tickets that the route completed.
class ShowClaimRouteViewState : public PlaybackViewState {
public:
    ShowClaimRouteViewState() : PlaybackViewState(GameViewStateType::ShowClaimRoute) {}
    void Construct(HandView& hand, HudView& hud, DestinationCardsHandView& ticketHand,
                   TrainPlacingView& trains, BoardView& board, PostcardView& postcards, MapPinManager& pins,
                   AIThinkingTime& thinkingTime, InGameFTUE& ftue, CorvantaAnalytics& analytics,
                   TurnTimerManager& turnTimer, MandalaView& mandalas, SouvenirView& souvenirs,
                   ToastManager& toasts);

    void OnEnter() override;

    /// The souvenir taken with the claim, if one was.
    Task<> TryShowSouvenirClaim(bool isLocal);

private:
    Task<> ShowClaim();
    Task<> ShowCardsPaid(PlayerIdType seat, bool isLocal);
    Task<> ShowTicketsCompleted(PlayerIdType seat);
    /// A completed ticket's ends stay marked only where an open ticket still leads.
    void UpdateTicketEnds(const DestinationCardRawData& ticket, const TicketRows& incomplete);
    void OnShowClaimRouteCompleteCB(bool isLocal);

    HandView* m_HandView = nullptr;
    HudView* m_HudView = nullptr;
    DestinationCardsHandView* m_DestinationCardsHandView = nullptr;
    TrainPlacingView* m_TrainPlacingView = nullptr;
    BoardView* m_BoardView = nullptr;
    PostcardView* m_PostcardView = nullptr;
    MapPinManager* m_MapPinManager = nullptr;
    InGameFTUE* m_InGameFTUE = nullptr;
    MandalaView* m_MandalaView = nullptr;
    SouvenirView* m_SouvenirView = nullptr;
};

/// A station built on a city.
class ShowBuildStationViewState : public PlaybackViewState {
public:
    ShowBuildStationViewState() : PlaybackViewState(GameViewStateType::ShowBuildStation) {}
    void Construct(HandView& hand, HudView& hud, StationPlacingView& stations,
                   DestinationCardsHandView& ticketHand, AIThinkingTime& thinkingTime,
                   TurnTimerManager& turnTimer, ToastManager& toasts);

    void OnEnter() override;
    /// Its turn timer is not the station's to keep.
    void Update() override {}

private:
    Task<> ShowStation();
    void OnShowBuildStationCompleteCB();

    HandView* m_HandView = nullptr;
    HudView* m_HudView = nullptr;
    StationPlacingView* m_StationPlacingView = nullptr;
    DestinationCardsHandView* m_DestinationCardsHandView = nullptr;
};

} // namespace Corvanta
