#include "session/viewstates/playback/tunnels/ClaimTunnelRouteViewState.h"

#include "app/audio/SFXController.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "board/BoardView.h"
#include "board/RouteView.h"
#include "board/claims/OpponentRouteSelectUI.h"
#include "board/claims/SelectedRouteView.h"
#include "board/claims/TunnelDrawCardsView.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "hud/cards/CardSymbol.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/DeckReshuffleView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/popups/ToastManager.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "rules/commands/Commands.h"
#include "rules/queries/TrainCardUtilities.h"
#include "session/GameManager.h"
#include "session/timers/TurnTimerManager.h"

namespace Corvanta {

using TrainColourType::Rainbow;

namespace {

constexpr float kToastSeconds = 3;

bool IsTax(TrainColourType card, TrainColourType taxColour) {
    return card == taxColour || card == Rainbow;
}

} // namespace

void ClaimTunnelRouteViewState::Construct(ToastManager& toasts, SelectedRouteView& selectedRoute,
                                          TunnelDrawCardsView& tunnelCards, HandView& hand,
                                          TurnTimerManager& turnTimer,
                                          Named<BindingManager, "TrainDeckUI"> trainDeckUI, BoardView& board,
                                          OpponentRouteSelectUI& opponentRouteSelect, SFXController& sfx,
                                          DeckReshuffleView& reshuffle, PassAndPlayView& passAndPlay) {
    m_ToastManager = &toasts;
    m_SelectedRouteView = &selectedRoute;
    m_TunnelDrawCardsView = &tunnelCards;
    m_HandView = &hand;
    m_TurnTimerManager = &turnTimer;
    m_TrainDeckUI = &trainDeckUI.Value;
    m_BoardView = &board;
    m_OpponentRouteSelectUI = &opponentRouteSelect;
    m_SFXController = &sfx;
    m_DeckReshuffleView = &reshuffle;
    m_PassAndPlayView = &passAndPlay;
}

void ClaimTunnelRouteViewState::OnEnter() {
    GameViewState::OnEnter();
    m_IsBusy = true;
    m_IsInitialised = false;
    if (m_GameState->LobbyData->IsPassAndPlay())
        m_PassAndPlayView->SwitchPlayer(m_GameState->CurrentPlayer(), {}, {}).OnDone(WhileAlive(this, [this] {
            Initialise();
        }));
    else
        Initialise();
}

Task<> ClaimTunnelRouteViewState::Initialise() {
    m_IsInitialised = false;
    const PlayerIdType claimer = m_GameState->ActingPlayerId;
    const CardList& claimCards = m_GameState->PlayedClaimCards;
    m_TunnelTaxColour = TrainCardUtilities::GetSetColour(claimCards);
    m_TunnelTaxCount = TrainCardUtilities::GetTunnelTaxCount(m_TunnelTaxColour, m_GameState->TunnelDrawCards);
    m_ExtraTaxCards.clear();
    m_IsTaxAffordable = TrainCardUtilities::GetTunnelTaxCards(m_TunnelTaxColour, m_TunnelTaxCount,
                                                              m_GameState->Player(claimer).TrainCards,
                                                              claimCards, m_ExtraTaxCards);

    m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_TUNNEL_DRAW, {}, {}, kToastSeconds);
    m_RouteView = m_BoardView->GetRouteView(*m_GameState->ClaimedRoute);
    m_IsLocalPlayer = m_GameState->CurrentPlayer() == LocalPlayerId();
    m_HandCardView =
        m_IsLocalPlayer ? Weak(&m_HandView->GetCardView(m_GameState->SelectedCard)) : Weak<TrainCardView>();

    m_SelectedRouteView->SetCanInput(false);
    co_await ShowRoute();
    co_await ShowTaxCards();
    m_SelectedRouteView->SetCanInput(true);
    HandleTaxOutcome();
    m_IsInitialised = true;
}

// The claimer's panel stands at the middle of the track too, as for any other seat: a route's own object
// sits at the origin of the routes' layer, with its slots laid out in board space, so its position is
// nowhere near the track.
Vector3 ClaimTunnelRouteViewState::RoutePoint() const {
    return m_RouteView ? m_RouteView->LocatorMidPoint() : Vector3();
}

Task<> ClaimTunnelRouteViewState::ShowRoute() {
    m_BoardView->ShowRouteSelected(*m_GameState->ClaimedRoute, true);
    const CardList& claimCards = m_GameState->PlayedClaimCards;
    if (m_IsLocalPlayer) {
        m_HandCardView->SetFollowLocator(false);
        const CardList& hand = m_GameState->Player(m_GameState->ActingPlayerId).TrainCards;
        const auto count = [](const CardList& cards, TrainColourType colour) {
            return int(std::ranges::count(cards, colour));
        };
        const int colourCount = m_TunnelTaxColour == Rainbow
                                    ? 0
                                    : count(hand, m_TunnelTaxColour) - count(claimCards, m_TunnelTaxColour);
        const int locoCount = count(hand, Rainbow) - count(claimCards, Rainbow);
        const bool canPayWithLocos = locoCount >= m_TunnelTaxCount;
        const bool canPayWithColour = colourCount >= m_TunnelTaxCount;
        if (m_GameState->BaseMap == "Grisvald" && (canPayWithLocos || canPayWithColour)) {
            co_await m_SelectedRouteView->ShowTunnelTaxOptions(m_HandCardView.Get(), m_TunnelTaxColour,
                                                               m_TunnelTaxCount, true, canPayWithLocos,
                                                               canPayWithColour, {}, RoutePoint());
            BindAnswers(true);
        } else {
            co_await m_SelectedRouteView->ShowUI(RoutePoint(), m_HandCardView.Get(), {m_TunnelTaxColour},
                                                 false);
            m_SelectedRouteView->SetConfirmButtonEnabled(m_IsTaxAffordable);
            BindAnswers(false);
        }
    } else if (m_GameManager->AreOpponentAnimationsEnabled()) {
        const int locos = int(std::ranges::count(claimCards, Rainbow));
        if (locos == Count(claimCards))
            m_OpponentRouteSelectUI->ShowOpponentRouteClaimCard(
                Rainbow, locos, TrainColourType::Uninitialised, 0, RoutePoint());
        else
            m_OpponentRouteSelectUI->ShowOpponentRouteClaimCard(
                m_TunnelTaxColour, int(std::ranges::count(claimCards, m_TunnelTaxColour)), Rainbow, locos,
                RoutePoint());
    }
}

Task<> ClaimTunnelRouteViewState::ShowTaxCards() {
    if (!m_IsLocalPlayer && !m_GameManager->AreOpponentAnimationsEnabled())
        co_return;
    m_TunnelDrawCardsView->Show(RoutePoint());
    m_TunnelDrawCardsView->ClearCards();
    const CardList cards = m_GameState->TunnelDrawCards;
    const int fromOldDeck = m_GameState->TunnelDrawCardsFromDeckCount;
    const int discardsShuffled = m_GameState->NumDiscardsToReplenish;
    const SceneObject deck = m_TrainDeckUI->GetObject("DeckTransformReference");
    int drawn = 0;
    bool isReshuffleShown = false;
    for (const TrainColourType card : cards) {
        co_await m_TunnelDrawCardsView->AddCard(card, deck, IsTax(card, m_TunnelTaxColour));
        if (!isReshuffleShown && ++drawn > fromOldDeck) {
            // The deck ran out during the draw, and was made anew from the discards.
            isReshuffleShown = true;
            m_TrainDeckUI->ShowSceneObject("Panel", false);
            co_await m_DeckReshuffleView->Reshuffle(discardsShuffled);
            m_TrainDeckUI->ShowSceneObject("Panel", true);
        }
    }
}

TermParameters ClaimTunnelRouteViewState::ToastParameters() const {
    const LobbyUserData* user = m_GameState->LobbyData->GetPlayerData(m_GameState->ActingPlayerId);
    TermParameters parameters;
    parameters.Add("Number", std::to_string(m_TunnelTaxCount));
    parameters.Add("Symbol", CardSymbolText(m_TunnelTaxColour));
    parameters.Add("Player", user ? PlayerUtilities::GetDisplayName(m_IsLocalPlayer, *user) : "");
    return parameters;
}

void ClaimTunnelRouteViewState::ShowToast(const std::string& key, Action onComplete) {
    m_ToastManager->ShowToast(key, ToastParameters(), std::move(onComplete), kToastSeconds);
}

void ClaimTunnelRouteViewState::HandleTaxOutcome() {
    m_IsBusy = true;
    m_ToastManager->ForceClose();
    const std::string you = m_IsLocalPlayer ? "_You" : "";
    const std::string loco = m_TunnelTaxColour == Rainbow ? "_Loco" : "";
    const Action done = WhileAlive(this, [this] { m_IsBusy = false; });

    if (m_TunnelTaxCount == 0) {
        m_SFXController->Play("SFX_TunnelClaimSuccess");
        ShowToast(LocKeys::InGame::TEXT_TOAST_TUNNEL_NO_COST + loco, WhileAlive(this, [this, done] {
                      if (m_IsLocalPlayer)
                          OnConfirmCB();
                      done();
                  }));
        return;
    }
    if (!m_IsTaxAffordable) {
        m_SFXController->Play("SFX_TunnelClaimFailure");
        ShowToast(LocKeys::InGame::TEXT_TOAST_TUNNEL_COST_CANT_AFFORD + you + loco,
                  WhileAlive(this, [this, done] {
                      if (m_IsLocalPlayer)
                          OnCancelCB();
                      else
                          m_BoardView->ShowRouteSelected({}, false);
                      done();
                  }));
        return;
    }

    m_SFXController->Play("SFX_TunnelClaimAffordable");
    if (ScriptingDefineChecker::IsVlwUseController() && m_IsLocalPlayer && m_TunnelTaxColour != Rainbow) {
        const bool isPs = PlatformChecker::IsPs(), isXbox = PlatformChecker::IsGameCoreEnabled();
        TermParameters parameters = ToastParameters();
        parameters.Add("Binding1", isPs     ? "UI_ST_Console_Playstation_X"
                                   : isXbox ? "UI_ST_Console_Xbox_A"
                                            : "UI_ST_Console_Switch_A");
        parameters.Add("Binding2", isPs     ? "UI_ST_Console_Playstation_Square"
                                   : isXbox ? "UI_ST_Console_Xbox_X"
                                            : "UI_ST_Console_Switch_Y");
        m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_TUNNEL_COST_YOU_CHOOSE_CONSOLE,
                                  std::move(parameters), {}, kToastSeconds);
    } else {
        ShowToast(LocKeys::InGame::TEXT_TOAST_TUNNEL_COST + you + loco, m_IsLocalPlayer ? Action() : done);
    }

    if (m_IsLocalPlayer) {
        if (m_GameState->BaseMap != "Grisvald") {
            CardList payment = m_GameState->PlayedClaimCards;
            payment.insert(payment.end(), m_ExtraTaxCards.begin(), m_ExtraTaxCards.end());
            const int colourCount = int(std::ranges::count(payment, m_TunnelTaxColour));
            const int rest = Count(payment) - colourCount;
            m_HandView->SetTrainCounts(m_TunnelTaxColour, colourCount, Rainbow, rest);
            m_HandView->SetClaimHighlights(m_TunnelTaxColour, m_TunnelTaxColour, colourCount, rest);
        }
        m_SelectedRouteView->ShowButtons(true);
    }
    m_TurnTimerManager->ResetTurnTimerDataIfNeeded(
        GameViewStateType::ClaimTunnelRoute,
        m_IsLocalPlayer ? WhileAlive(this, [this] { TakeDefaultAction(); }) : Action());
}

void ClaimTunnelRouteViewState::BindAnswers(bool isChoosingColour) {
    UnbindAnswers();
    if (isChoosingColour)
        m_SelectedRouteView->OnTunnelChoiceConfirm.Add(this,
                                                       &ClaimTunnelRouteViewState::OnTunnelChoiceConfirm);
    else
        m_SelectedRouteView->OnConfirm.Add(this, &ClaimTunnelRouteViewState::OnConfirmCB);
    m_SelectedRouteView->OnCancel.Add(this, &ClaimTunnelRouteViewState::OnCancelCB);
}

void ClaimTunnelRouteViewState::UnbindAnswers() {
    m_SelectedRouteView->OnConfirm.Remove(this, &ClaimTunnelRouteViewState::OnConfirmCB);
    m_SelectedRouteView->OnTunnelChoiceConfirm.Remove(this,
                                                      &ClaimTunnelRouteViewState::OnTunnelChoiceConfirm);
    m_SelectedRouteView->OnCancel.Remove(this, &ClaimTunnelRouteViewState::OnCancelCB);
}

void ClaimTunnelRouteViewState::OnConfirmCB() {
    SubmitAnswer(true, m_ExtraTaxCards);
}

void ClaimTunnelRouteViewState::OnTunnelChoiceConfirm(TrainColourType colour) {
    SubmitAnswer(true, CardList(m_TunnelTaxCount, colour));
}

void ClaimTunnelRouteViewState::OnCancelCB() {
    m_SelectedRouteView->ReleaseFloatingCard();
    m_BoardView->ShowRouteSelected({}, false);
    SubmitAnswer(false, {});
}

Task<> ClaimTunnelRouteViewState::SubmitAnswer(bool isClaiming, CardList extraCards) {
    UnbindAnswers();
    const size_t executedBefore = m_GameState->GameCommandsHistory().size();
    const Task<bool> submission = m_GameManager->SubmitGameCommand(std::make_shared<ClaimTunnelRouteCommand>(
        m_GameState->CurrentPlayer(), isClaiming,
        isClaiming ? std::optional<CardList>(extraCards) : std::optional<CardList>()));
    m_SelectedRouteView->HideUI();
    m_TunnelDrawCardsView->Hide();
    m_IsBusy = false;
    if (co_await submission)
        co_return;

    // Nothing would ever ask again, and a game without a timer would wait for ever.
    co_await WaitForSeconds(kAnswerRetryDelay);
    if (!IsCurrent() || m_GameState->GameCommandsHistory().size() != executedBefore)
        co_return;
    Log::Warning("The answer to the tunnel was not sent; asking again");
    m_IsBusy = true;
    co_await Initialise();
}

void ClaimTunnelRouteViewState::Update() {
    if (!m_IsInitialised)
        return;
    m_TunnelDrawCardsView->UpdatePosition(RoutePoint());
    m_TurnTimerManager->UpdateTurnTimer();
    if (m_IsLocalPlayer) {
        if (m_HandCardView)
            m_SelectedRouteView->UpdateCardPositionInstant(RoutePoint(), m_HandCardView.Get());
    } else if (m_GameManager->AreOpponentAnimationsEnabled())
        m_OpponentRouteSelectUI->UpdatePosition(RoutePoint());
}

void ClaimTunnelRouteViewState::OnExit() {
    GameViewState::OnExit();
    UnbindAnswers();
    m_OpponentRouteSelectUI->HideOpponentRouteClaimCard();
}

} // namespace Corvanta
