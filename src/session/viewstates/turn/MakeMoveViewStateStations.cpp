#include "app/text/LocKeys.h"
#include "board/BoardView.h"
#include "board/CityNodeView.h"
#include "board/claims/SelectedRouteView.h"
#include "core/Log.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/menus/PauseMenuView.h"
#include "hud/popups/TooltipUI.h"
#include "rules/commands/Commands.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "session/viewstates/turn/ConfirmStationUI.h"
#include "session/viewstates/turn/MakeMoveViewState.h"

namespace Corvanta {

bool MakeMoveViewState::IsClaimStationValid(const std::string& cityId, Vector2 pointerPosition) {
    if (!m_GameState->IsRuleEnabled(ExtraGameRuleType::Stations))
        return false;
    if (m_SelectedTrainCard == TrainColourType::Uninitialised) {
        ShowTooltip(LocKeys::InGame::TEXT_TOOLTIP_STATION_CLAIM_INSTRUCTIONS, pointerPosition);
        return false;
    }
    if (!CityUtilities::IsValidStationId(*m_GameState, cityId))
        return false;
    const int cost = CityUtilities::GetStationClaimCost(*m_GameState, LocalPlayerId());
    if (!CityUtilities::IsStationClaimable(*m_GameState, LocalPlayerId(), cityId) && cost != -1) {
        ShowTooltip(LocKeys::InGame::TEXT_TOOLTIP_STATION_ALREADY_CLAIMED, pointerPosition);
        return false;
    }
    if (cost == -1) {
        ShowTooltip(LocKeys::InGame::TEXT_TOOLTIP_STATION_ALREADY_PLACED_ALL, pointerPosition);
        return false;
    }
    if (CityUtilities::GetBestCardsForStationClaim(*m_GameState, LocalPlayerId(), m_SelectedTrainCard))
        return true;
    ShowTooltip(LocKeys::InGame::TEXT_TOOLTIP_STATION_CANT_AFFORD, pointerPosition,
                {{"Number", std::to_string(cost)}});
    return false;
}

Task<> MakeMoveViewState::OnCityClickedCB(std::string cityId, PointerEvent pointer) {
    if (m_PauseMenuView->IsPauseMenuOpen())
        co_return;
    Log::Info("MakeMoveViewState: OnCityClickedCB: " + cityId);
    m_HandView->HideClaimHighlights();
    if (!IsClaimStationValid(cityId, pointer.Position))
        co_return;

    m_SelectedRoute.reset();
    m_IsChoosingStation = true;
    m_SelectedStationId = cityId;
    m_BoardView->ShowCitySelected(cityId, false);
    m_BoardView->ShowCitySelected(cityId, true);
    TrainCardView* stack = SelectedStack();
    if (stack)
        stack->SetFollowLocator(false);
    const CardList cards = CityUtilities::GetBestCardsForStationClaim(
                               *m_GameState, m_GameState->CurrentPlayer(), m_SelectedTrainCard)
                               .value_or(CardList());
    const CancellationToken cancellation = RenewPanelCancellation();
    co_await m_SelectedRouteView->ShowUI(
        m_BoardView->GetCityData(cityId).CityLocator(), stack, cards, true, cancellation,
        WhileAlive(this, [this] { TryDisposeSelectedRouteShowUICancelTokenSource(); }));
    const int locos = TrainCardUtilities::GetRainbowCount(cards);
    m_HandView->SetClaimHighlights(m_SelectedTrainCard, TrainCardUtilities::GetSetColour(cards),
                                   Count(cards) - locos, locos);
}

void MakeMoveViewState::HandleStationChosen(std::string cityId) {
    const CardList cards = CityUtilities::GetBestCardsForStationClaim(
                               *m_GameState, m_GameState->CurrentPlayer(), m_SelectedTrainCard)
                               .value_or(CardList());
    const int locos = TrainCardUtilities::GetRainbowCount(cards);
    m_SelectedRouteView->SetIsSelectingStation();
    m_ConfirmStationUI->Show(cityId, TrainCardUtilities::GetSetColour(cards), Count(cards) - locos, locos);
    StopTrainCardUnselectedSfx();
}

void MakeMoveViewState::HandleStationConfirmed() {
    if (m_PauseMenuView->IsPauseMenuOpen())
        return;
    if (!IsLocalPlayerTurn())
        return Log::Error("ERROR - HandleStationConfirmed called when it's not the local player's turn");
    m_ConfirmStationUI->Hide();
    const std::string city = m_SelectedStationId.value_or(std::string());
    const auto cards = m_SelectedTrainCard == TrainColourType::Uninitialised
                           ? std::nullopt
                           : CityUtilities::GetBestCardsForStationClaim(
                                 *m_GameState, m_GameState->CurrentPlayer(), m_SelectedTrainCard);
    if (!cards)
        return Log::Warning("WARNING - Can't afford to build station: " + city);
    Log::Info("STATION BUILT! " + city + " " + Strings::Join(*cards, ","));
    SubmitGameCommand(std::make_shared<BuildStationCommand>(LocalPlayerId(), city, *cards));
    HideUI();
}

void MakeMoveViewState::HandleStationCancelled() {
    if (m_PauseMenuView->IsPauseMenuOpen())
        return;
    m_ConfirmStationUI->Hide();
    OnSelectedRouteCancelCB();
}

} // namespace Corvanta
