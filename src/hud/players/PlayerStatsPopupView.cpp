#include "hud/players/PlayerStatsPopupView.h"

#include "ai/debug/AiDebugInfoView.h"
#include "app/HelperMethods.h"
#include "board/extras/SouvenirCollection.h"
#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollList.h"
#include "hud/IHudBoard.h"
#include "hud/cards/themes/Theme.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "hud/players/PlayerOrder.h"
#include "hud/tickets/DestinationCardProvider.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(PlayerStatsPopupView)

void PlayerStatsPopupView::Construct(GameState& gameState, LocalPlayerManager& localPlayer,
                                     PlayerAvatarProvider& avatars, DestinationCardProvider& tickets,
                                     DestinationCardMapProvider& ticketMaps, IHudBoard& board,
                                     CorvantaInputManager* input) {
    m_GameState = &gameState;
    m_LocalPlayerManager = &localPlayer;
    m_PlayerAvatarProvider = &avatars;
    m_DestinationCardProvider = &tickets;
    m_MapProvider = &ticketMaps;
    m_Board = &board;
    m_InputManager = input;
}

void PlayerStatsPopupView::ReadFields(const Fields& fields) {
    SceneObject debugPanel;
    fields.Read("aiDebugInfoView", debugPanel);
    if (debugPanel)
        m_AiDebugInfoView = debugPanel.GetComponent<AiDebugInfoView>();
}

void PlayerStatsPopupView::Start() {
    OnClick("CloseButton", [this] { OnCloseButtonPressed(); });
    UI().ShowSceneObject("CloseButton", !m_InputManager);
}

// Late, so that the HUD does not take the same key press for a request to open the menu.
void PlayerStatsPopupView::LateUpdate() {
    if (m_IsPopupOpen && Input::WasKeyPressed("Escape"))
        OnCloseButtonPressed();
    else if (m_IsPopupOpen && m_InputManager)
        ScrollByGamepad();
}

void PlayerStatsPopupView::ScrollByGamepad() {
    constexpr float kScrollSpeed = 0.9f;
    const float direction = m_InputManager->IsActionPressed(QVTInputAction::Core_ScrollUp)     ? 1
                            : m_InputManager->IsActionPressed(QVTInputAction::Core_ScrollDown) ? -1
                                                                                               : 0;
    ScrollList& list = *Object().GetComponentInChildren<ScrollList>(true);
    if (direction != 0)
        list.SetNormalisedPosition(
            {0, std::clamp(list.NormalisedPosition().y + direction * kScrollSpeed * Time::DeltaTime(), 0.0f,
                           1.0f)});
}

void PlayerStatsPopupView::ShowPlayerStats(bool isShow) {
    if (!isShow)
        return OnCloseButtonPressed();
    m_IsPopupOpen = true;
    m_previouslySelectedUI = Selection::Current();
    UI().ShowSceneObject("Panel", true);
    if (m_AiDebugInfoView)
        m_AiDebugInfoView->Object().SetActive(false);
    UI().ShowSceneObject("PlayerStationsStat", m_GameState->IsRuleEnabled(ExtraGameRuleType::Stations));
    Selection::Set(UI().GetObject("CloseButton"));
    if (m_InputManager) {
        m_InputManager->RegisterActionCallback(QVTInputAction::Core_Cancel, this,
                                               &PlayerStatsPopupView::HandleConsoleBackButton);
        m_Board->SetPanningEnabled(false);
    }
}

void PlayerStatsPopupView::OnCloseButtonPressed() {
    m_IsPopupOpen = false;
    UI().ShowSceneObject("Panel", false);
    if (m_InputManager) {
        m_InputManager->UnregisterActionCallback(QVTInputAction::Core_Cancel, this);
        m_Board->SetPanningEnabled(true);
    }
    Selection::Set(m_previouslySelectedUI);
}

void PlayerStatsPopupView::UpdatePlayerStats(const PlayerGameState& player, PlayerIdType playerId,
                                             const GameHistoryEntry* entry, bool isEndGame) {
    SetNumber(UI(), "PointsStatsText",
              isEndGame ? m_GameState->FinalScores.at(playerId).GetPointTotal() : player.Score);
    SetNumber(UI(), "TrainsStatsText", player.RemainingCarriageTokens);
    SetNumber(UI(), "StationsStatsText", kStationsPerPlayer - Count(player.ClaimedStations));
    SetNumber(UI(), "TicketsStatsText", Count(player.DestinationCardIds));
    SetNumber(UI(), "CardsStatsText", Count(player.TrainCards));
    for (const auto* id : {"StatsPreviousTurn", "PlayerTicketsStat", "PlayerCardsStat"})
        UI().ShowSceneObject(id, !isEndGame);
    UI().ShowSceneObject("StatsFinalCards", isEndGame);
    if (isEndGame)
        ShowFinalDestinationCards(playerId);
    else
        ShowPreviousTurn(entry);
    if (!isEndGame && m_AiDebugInfoView)
        m_AiDebugInfoView->UpdatePlayerDebugInfo(*m_GameState, playerId);
    UpdatePlayerAvatarAndTrain(playerId);

    const SceneObject souvenirs = UI().GetObject("SouvenirCollection");
    souvenirs.SetActive(m_GameState->IsRuleEnabled(ExtraGameRuleType::Souvenirs));
    if (souvenirs.IsActive())
        souvenirs.GetComponent<SouvenirCollection>()->UpdateCollection(player.Souvenirs,
                                                                       m_GameState->SouvenirPiles.Values());
}

void PlayerStatsPopupView::ShowPreviousTurn(const GameHistoryEntry* entry) {
    const auto show = [&](std::string_view block, const std::string& heading) {
        UI().SetSceneObjectChooserChoice("PreviousTurnBlocks", block);
        UI().SetTextLocKey("PreviousTurnText", "In-Game/Text/" + heading);
    };
    const auto showClaim = [&](const Route& route) {
        show("PTClaimRoute", "ClaimedRoute");
        const RouteRawData& row = m_GameState->RouteRow(route.RouteId);
        UI().SetTextField("ClaimRouteCity1", row.CityId1);
        UI().SetTextField("ClaimRouteCity2", row.CityId2);
        UI().SetTextField("ClaimRouteTrainsUsed", fmt::format("{0}x", row.TrackLength));
    };

    if (const auto* draws = dynamic_cast<const DrawCardsGameHistory*>(entry)) {
        show("PTDrawCards", "CollectedTrainCards");
        ShowDrawnCards(*draws);
    } else if (const auto* claim = dynamic_cast<const ClaimRouteGameHistory*>(entry)) {
        showClaim(claim->Route);
    } else if (const auto* tunnel = dynamic_cast<const ClaimTunnelGameHistory*>(entry);
               tunnel && tunnel->IsSuccessfullyClaimed) {
        showClaim(tunnel->Route);
    } else if (const auto* completion = dynamic_cast<const CompletedDestinationTicketGameHistory*>(entry)) {
        showClaim(completion->Route); // Which tickets it completed stays secret.
    } else if (const auto* choice = dynamic_cast<const ChooseDestinationCardsGameHistory*>(entry)) {
        show("PTDrawTickets", "CollectedTickets");
        BindCollection& backs = UI().GetCollectionBinding("PTDrawTicketsGroup");
        backs.RemoveAllChildren();
        for (int index = 0; index < Count(choice->CardsChosen); ++index)
            backs.AddChild(fmt::format("ticket_{0}", index));
    } else if (dynamic_cast<const BuildStationGameHistory*>(entry)) {
        show("PTBuildStation", "PlayedStation");
    } else {
        show("NONE", "PreviousTurn_None");
    }
}

void PlayerStatsPopupView::ShowDrawnCards(const DrawCardsGameHistory& draws) {
    // The faces and the back are the theme's own pictures, the ones that the hand and the piles show.
    const std::string& theme = m_GameState->TrainCardTheme;
    UI().ShowSceneObject("DrawnCard2", Count(draws.DrawnTrainCards) > 1);
    for (int number = 1; const CardDraw& draw : draws.DrawnTrainCards) {
        const bool isSecret =
            draw.Source == CardDrawType::FromDeck && !m_LocalPlayerManager->IsLocalPlayer(draws.PlayerId);
        UI().SetSprite(fmt::format("DrawnCard{0}", number++),
                       Assets::LoadSprite(isSecret ? theme + "_CardBack"
                                                   : fmt::format("{0}_M_Card_{1}", theme, draw.Card)));
    }
}

void PlayerStatsPopupView::ShowFinalDestinationCards(PlayerIdType seat) {
    for (const bool isComplete : {true, false}) {
        const std::string list = isComplete ? "StatsCompleteTickets" : "StatsIncompleteTickets";
        const SceneObject parent = UI().GetObject(list + "Parent");
        HelperMethods::DestroyAllChildren(parent);
        int count = 0;
        for (const auto& line : m_GameState->FinalScores.at(seat).Points) {
            if (!line->IsDestination() ||
                (line->Source == EndGamePoints::PointsSource::CompletedTickets) != isComplete)
                continue;
            DestinationCardInstantiationData card(
                *static_cast<const EndGamePointsDestination&>(*line).DestinationData, *m_MapProvider);
            card.Parent = parent;
            card.ShowCompletionTick = isComplete;
            card.ShowIncompleteCross = !isComplete;
            card.SetCountryTicketInstantiationData(*m_GameState, seat, /*isPostcard=*/false,
                                                   /*wasCompletedOnDraw=*/false, /*isEndGame=*/true);
            m_DestinationCardProvider->InstantiateDestinationCard(m_GameState->Theme->Id, card);
            ++count;
        }
        UI().ShowSceneObject(list, count > 0);
        SetNumber(UI(), list + "Count", count);
    }
}

void PlayerStatsPopupView::UpdatePlayerAvatarAndTrain(PlayerIdType seat) {
    UI().SetTextField("PlayerStatsTitleText",
                      PlayerUtilities::GetDisplayName(m_LocalPlayerManager->IsLocalPlayer(seat),
                                                      UserInSeat(*m_GameState, seat)));
    m_PlayerAvatarProvider->SetPlayerTintAndAvatar(*m_GameState, seat, Object(),
                                                   UI().GetObject("AvatarParent"));
    if (const Sprite& carriage = m_CarriageSprites.GetData(seat)) {
        UI().SetSprite("TrainStatImage", carriage);
        UI().SetSprite("PTTrainImage", carriage);
    }
}

} // namespace Corvanta
