#include "endgame/EndGameView.h"

#include "app/audio/SFXController.h"
#include "app/logging/LoggingManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "board/PositionBoardCamera.h"
#include "board/extras/LongestRouteView.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "endgame/BonusCardImageProvider.h"
#include "endgame/EndGameSouvenirCollection.h"
#include "endgame/UIEndGameBindingIds.h"
#include "endgame/UIScoreCategoryBar.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "engine/input/Input.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/HudServices.h"
#include "hud/HudView.h"
#include "hud/cards/themes/Theme.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "hud/tickets/DestinationCardProvider.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "rules/scoring/Placing.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewManager.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

namespace Ids = UIEndGameBindingIds;

using PointsSource = EndGamePoints::PointsSource;

const std::map<PointsSource, std::string_view> kPointSourceLocTerms{
    {PointsSource::Stations, LocKeys::InGame::TEXT_STATIONS},
    {PointsSource::LongestRouteTicket, LocKeys::EndGame::TEXT_LONGEST_ROUTE_TICKET},
    {PointsSource::CompletedTickets, LocKeys::InGame::TEXT_COMPLETED_TICKETS},
    {PointsSource::UncompletedTickets, LocKeys::InGame::TEXT_UNCOMPLETED_TICKETS},
    {PointsSource::GlobetrotterBonus, LocKeys::EndGame::TEXT_GLOBETROTTER},
    {PointsSource::MandalaBonus, LocKeys::EndGame::TEXT_MANDALA},
    {PointsSource::ExplorerBonus, LocKeys::EndGame::TEXT_EXPLORER_BONUS_TICKET},
    {PointsSource::Souvenirs, LocKeys::InGame::TEXT_SOUVENIRS},
};

constexpr float kPointSourceOutTime = 0.3f;

std::string_view PointsSound(PointsSource source) {
    switch (source) {
    case PointsSource::LongestRouteTicket:
    case PointsSource::GlobetrotterBonus: return "SFX_EndGameLongestRoute";
    case PointsSource::CompletedTickets: return "SFX_EndGameTicketComplete";
    case PointsSource::UncompletedTickets: return "SFX_EndGameTicketUncomplete";
    case PointsSource::ExplorerBonus: return "SFX_EndGameExplorerBonus";
    case PointsSource::Souvenirs: return "SFX_EndGameSouvenirs";
    default: return "";
    }
}

int LinesOf(const PlayerPointsTally& tally, PointsSource source) {
    return int(
        std::ranges::count_if(tally.Points, [source](const auto& line) { return line->Source == source; }));
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

UIScoreCategoryBar& BarsOf(BindingManager& strip) {
    return *Weak(strip.Object().GetComponent<UIScoreCategoryBar>());
}

std::string SignedNumber(int change) {
    return change > 0 ? fmt::format("+{0}", change) : fmt::format("{0}", change);
}

} // namespace

CORVANTA_COMPONENT(EndGameView)

void EndGameView::Construct(HudServices& services, HudView& hud, GameViewManager& views,
                            LongestRouteView& bonuses, BonusCardImageProvider& bonusCards,
                            DestinationCardProvider& ticketCards, DestinationCardMapProvider& ticketMaps,
                            PositionBoardCamera& camera, ClaimRoutePreview& claimPreview, HubManager& hub) {
    m_Services = &services;
    m_HudView = &hud;
    m_GameViewManager = &views;
    m_LongestRouteView = &bonuses;
    m_BonusCards = &bonusCards;
    m_TicketCards = &ticketCards;
    m_TicketMaps = &ticketMaps;
    m_BoardCamera = &camera;
    m_ClaimRoutePreview = &claimPreview;
    m_Hub = &hub;
}

// Ranking.

int EndGameView::CompareScores(PlayerIdType player1, PlayerIdType player2, const Scores& scores,
                               const Tallies& tallies, bool isTiebreakerEnabled) {
    return Placing::Compare(player1, player2, scores, tallies, isTiebreakerEnabled);
}

EndGameView::Order EndGameView::GetPlayerOrder(const Scores& scores, const Tallies& tallies,
                                               bool isTiebreakerEnabled) {
    Order order;
    for (const auto& [seat, score] : scores)
        order.push_back(seat);
    // An insertion sort: stable, and a table has at most five seats.
    for (size_t sorted = 1; sorted < order.size(); ++sorted)
        for (size_t at = sorted;
             at > 0 && CompareScores(order[at], order[at - 1], scores, tallies, isTiebreakerEnabled) < 0;
             --at)
            std::swap(order[at], order[at - 1]);
    return order;
}

int EndGameView::GetPlayerPlace(PlayerIdType seat, const Scores& scores, const Tallies& tallies,
                                bool isTiebreakerEnabled) {
    return Placing::PlaceOf(seat, scores, tallies, isTiebreakerEnabled);
}

// The reveal.

void EndGameView::ShowEndGameView(Tallies& tallies, Action onFinished, const Rankings& rankings) {
    m_Services->Sfx.Play("SFX_GameOver");
    m_ClaimRoutePreview->HidePreview();
    m_PlayerTallies = &tallies;
    m_PlayerRankings = rankings;
    UI().ShowSceneObject("DestinationTicket", false);
    StartRoutine(StartEndGameView(std::move(onFinished)));
}

Task<> EndGameView::StartEndGameView(Action onFinished) {
    const GameState& state = m_Services->State;
    CorvantaInputManager* gamepad = m_Services->Gamepad;
    if (gamepad) {
        Invoke(m_HudView->UnregisterMakeMoveViewCallbacks);
        m_Services->Input.SelectSceneObject({});
        // A controller cannot pan the board back into view by itself.
        m_BoardCamera->ResetCameraPosition();
    }
    const std::vector<PlayerIdType> seats = m_PlayerTallies->Keys();
    if (state.IsRuleEnabled(ExtraGameRuleType::LongestRoute))
        co_await m_LongestRouteView->ShowLongestRoute(seats);
    if (state.IsRuleEnabled(ExtraGameRuleType::ExplorerBonus))
        co_await m_LongestRouteView->ShowLargestNetwork(seats);

    UI().ShowSceneObject("Panel", true);
    if (gamepad)
        gamepad->RegisterActionCallback(QVTInputAction::Core_ControllerNorthButton, this,
                                        &EndGameView::HandleControllerSkip);
    co_await NextFrame();
    PopulateUI();
    co_await TallyWaitRoutine(m_ShowTallyDelay);
    co_await ShowBasePoints();
    co_await TallyPlayerPoints();
    if (state.IsRuleEnabled(ExtraGameRuleType::Globetrotter))
        co_await ShowGlobetrotter();
    if (state.IsRuleEnabled(ExtraGameRuleType::MandalaBonus))
        co_await ShowCollectedBonus(PointsSource::MandalaBonus);
    if (state.IsRuleEnabled(ExtraGameRuleType::Souvenirs))
        co_await ShowCollectedBonus(PointsSource::Souvenirs);
    if (state.IsRuleEnabled(ExtraGameRuleType::Tiebreaker))
        co_await ShowTiebreaker();
    ShowFinalScores();
    co_await CompleteEndGameView(std::move(onFinished));
}

void EndGameView::PopulateUI() {
    const GameState& state = m_Services->State;
    UI().ShowSceneObject(Ids::CurrentPointSource, false);
    UI().SetTextField(Ids::PieceCountText, "");
    for (const auto& [seat, tally] : *m_PlayerTallies) {
        m_CurrentScores[seat] = tally.BasePoints;
        m_CurrentTicketCounts[seat] = 0;
        m_CurrentUncompleteTicketCounts[seat] = 0;
    }

    const Order order = CurrentOrder();
    const bool isGlobetrotter = state.IsRuleEnabled(ExtraGameRuleType::Globetrotter);
    Strips().RemoveAllChildren();
    m_StripPositions.clear();
    for (int index = 0; index < Count(order); ++index) {
        const PlayerIdType seat = order[index];
        BindingManager& slot =
            *Weak(UI().GetObject(Ids::PlayerStripPosition(index)).GetComponent<BindingManager>());
        m_StripPositions.emplace_back(&slot);
        const int place = GetPlayerPlace(seat, m_CurrentScores, *m_PlayerTallies, false);
        BindingManager& strip =
            AddPlayerStrip(Strips(), m_PlayerTallies->at(seat), place,
                           m_GameViewManager->IsLocalPlayer(seat) && !state.LobbyData->IsPassAndPlay(),
                           slot.Object(), false);
        SetPlayerScore(seat, strip, m_CurrentScores[seat]);
        slot.SetTextField(Ids::PlayerPlaceText, std::to_string(place));
        SetPlaceBackground(slot, seat, false);
        strip.ShowSceneObject(Ids::PlayerScoreChangeText, false);
        strip.ShowSceneObject(Ids::PlayerMandalaBonusContainer, false);
        strip.ShowSceneObject(Ids::PlayerSouvenirCountContainer, false);
        strip.ShowSceneObject(Ids::GlobetrotterTickets, isGlobetrotter);
    }
    // Slots without a player stay empty.
    for (int index = Count(order);; ++index) {
        const auto id = Ids::PlayerStripPosition(index);
        if (!UI().HasBinding(id))
            break;
        UI().ShowSceneObject(id, false);
    }
    for (int index = 0; index < Count(order); ++index)
        UI().ShowSceneObject(Ids::PlayerStripPosition(index), true);

    OnClick(Ids::SkipButton, [this] { OnSkipButton(); });
    UI().ShowSceneObject(m_Services->Gamepad ? "ConsoleSkipButton" : Ids::SkipButton, true);
    // A pointer clicks where a finger taps.
    UI().SetTextLocKey("HurryText", PlatformChecker::IsMobile() ? LocKeys::EndGame::TEXT_TAP_TO_HURRY
                                                                : LocKeys::EndGame::TEXT_CLICK_TO_HURRY);

    const std::string theme = ThemeId();
    UI().ShowSceneObject(Ids::PlayerLongestRouteTicketImage,
                         state.IsRuleEnabled(ExtraGameRuleType::LongestRoute));
    if (state.IsRuleEnabled(ExtraGameRuleType::LongestRoute))
        UI().SetSprite(Ids::PlayerLongestRouteTicketImage, m_BonusCards->GetLongestRouteTicketSprite(theme));
    UI().ShowSceneObject(Ids::PlayerGlobetrotterBonusContainer, isGlobetrotter);
    // No theme has a globetrotter popup of its own: the header's ticket picture stands in its place.
    if (isGlobetrotter)
        UI().SetSprite(Ids::PlayerGlobetrotterTicketImage, m_BonusCards->GetGlobetrotterTicketSprite(theme));
    UI().ShowSceneObject(Ids::PlayerExplorerTicketImage,
                         state.IsRuleEnabled(ExtraGameRuleType::ExplorerBonus));
    if (state.IsRuleEnabled(ExtraGameRuleType::ExplorerBonus))
        UI().SetSprite(Ids::PlayerExplorerTicketImage, m_BonusCards->GetExplorerTicketSprite(theme));
}

BindingManager& EndGameView::AddPlayerStrip(BindCollection& strips, const PlayerPointsTally& tally, int place,
                                            bool showLocalPlayerBackground, SceneObject referenceStrip,
                                            bool isVictoryScreen) {
    const GameState& state = m_Services->State;
    const PlayerIdType seat = tally.PlayerId;
    BindingManager& strip = strips.AddChild(ToString(seat));
    const bool isLocal = state.LobbyData->IsPassAndPlay() ? m_GameViewManager->IsLocalPlayer(seat)
                                                          : m_Services->LocalPlayer.IsLocalPlayer(seat);
    strip.SetTextField(Ids::PlayerPlaceText, std::to_string(place));
    strip.SetTextField(Ids::PlayerNameText,
                       PlayerUtilities::GetDisplayName(isLocal, UserInSeat(state, seat)));
    strip.ShowSceneObject(Ids::LocalPlayerBackground, showLocalPlayerBackground);
    // The results count every ticket, whether or not a reveal counted them first.
    const auto countOf = [&](PointsSource source, const Scores& counted) {
        if (!isVictoryScreen)
            return counted.contains(seat) ? counted.at(seat) : 0;
        return LinesOf(tally, source);
    };
    strip.SetTextField(Ids::GlobetrotterTicketCount,
                       std::to_string(countOf(PointsSource::CompletedTickets, m_CurrentTicketCounts)));
    strip.SetTextField("IncompleteTicketCount", std::to_string(countOf(PointsSource::UncompletedTickets,
                                                                       m_CurrentUncompleteTicketCounts)));
    m_Services->Avatars.SetPlayerTintAndAvatar(state, seat, strip.Object(),
                                               strip.GetObject(Ids::CharacterImage));
    strip.Object().SetActive(true);
    if (!isVictoryScreen && referenceStrip)
        strip.Object().SetWorldPosition(referenceStrip.WorldPosition());

    const LeaderboardUtils::Rankings rankings = m_PlayerRankings.empty()
                                                    ? LeaderboardUtils::Rankings{}
                                                    : LeaderboardUtils::Rankings{m_PlayerRankings};
    if (LeaderboardManager::IsRankedLobbyGame(m_Hub->IsHubLoggedIn(), *state.LobbyData) &&
        ScriptingDefineChecker::IsLeaderboardFeatureEnabled() &&
        LeaderboardUtils::HaveRankForAllHumanLikePlayers(*state.LobbyData, rankings))
        LeaderboardUtils::SetDeparturePanelRankingFields(strip, UserInSeat(state, seat), rankings);
    else
        LeaderboardUtils::HideDeparturePanelRankingFields(strip);

    UIScoreCategoryBar& bars = BarsOf(strip);
    bars.CalculateBarFillAmountPerPoint(state.FinalScores, strip);
    for (const ScoreBarCategory category : EnumValues<ScoreBarCategory>())
        bars.SetPointsBarSize(strip, category, 0);
    return strip;
}

Task<> EndGameView::ShowBasePoints() {
    const Order order = CurrentOrder();
    int maxPoints = 0;
    for (const auto& [seat, tally] : *m_PlayerTallies)
        maxPoints = std::max(maxPoints, tally.BasePoints);
    for (int points = 0; points < maxPoints; ++points) {
        for (const PlayerIdType seat : order) {
            m_SkipStep = false;
            BindingManager& strip = StripOf(seat);
            BarsOf(strip).CalculateBarFillAmountPerPoint(*m_PlayerTallies, strip);
            if (m_PlayerTallies->at(seat).BasePoints >= points)
                BarsOf(strip).SetPointsBarSize(strip, ScoreBarCategory::Carriages, points);
        }
        if (!Skip())
            co_await NextFrame();
    }
    for (auto& [seat, tally] : *m_PlayerTallies) {
        tally.SetScoreForCategory(ScoreBarCategory::Carriages, tally.BasePoints);
        BarsOf(StripOf(seat)).SetPointsBarSize(StripOf(seat), ScoreBarCategory::Carriages, tally.BasePoints);
    }
    co_await NextFrame();
}

Task<> EndGameView::TallyPlayerPoints() {
    co_await TallyWaitRoutine(m_ShowTallyDelay);
    const Order order = CurrentOrder();
    for (const PlayerIdType seat : order) {
        m_SkipStep = false;
        BindingManager& strip = StripOf(seat);
        co_await TallyWaitRoutine(m_ShowPlayerSelectionDelay);

        ShowPlayerStripSelection(strip, true);
        const Order previousOrder = CurrentOrder();
        BindingManager& slot = *m_StripPositions.at(IndexOf(previousOrder, seat));
        SetPlaceBackground(slot, seat, true);
        co_await TallyWaitRoutine(m_ShowScoreChangeDelay);
        UI().SetImageColourField(Ids::PlayerColourImage, TintOfSeat(m_Services->State, seat));

        // The bonuses that every player competes for come afterwards, each with its banner.
        for (const auto& line : m_PlayerTallies->at(seat).Points) {
            if (line->Change == 0 || line->Source == PointsSource::GlobetrotterBonus ||
                line->Source == PointsSource::MandalaBonus || line->Source == PointsSource::Souvenirs)
                continue;
            co_await UpdatePoints(seat, line);
            co_await TallyWaitRoutine(m_ShowScoreChangeDelay);
        }
        co_await HidePointSourceAnimated();
        SetPlaceBackground(slot, seat, false);
        co_await ShowPlayerStripOrderChange(seat, previousOrder);
        RefreshPlaces(false);

        ShowPlayerStripSelection(strip, false);
        m_HudView->UpdateScore(seat, m_CurrentScores[seat]);
        if (m_Services->LocalPlayer.IsLocalPlayer(seat))
            m_HudView->UpdateTicketsCount(m_Services->State.Player(seat));
    }
}

Task<> EndGameView::UpdatePoints(PlayerIdType seat, Line shared) {
    const EndGamePoints& line = *shared;
    BindingManager& strip = StripOf(seat);
    const GameState& state = m_Services->State;
    const std::string theme = ThemeId();
    if (!Skip())
        if (const std::string_view sound = PointsSound(line.Source); !sound.empty())
            m_Services->Sfx.Play(sound);
    if (line.Source == PointsSource::LongestRouteTicket) {
        strip.SetSprite(Ids::PlayerLongestRouteTicketImage, m_BonusCards->GetLongestRouteTicketSprite(theme));
        strip.ShowSceneObject(Ids::PlayerLongestRouteTicketContainer, true);
    }
    ShowPointSource(seat, line);

    bool shownSouvenirs = false;
    switch (line.Source) {
    case PointsSource::CompletedTickets:
        strip.SetTextField(Ids::GlobetrotterTicketCount, std::to_string(++m_CurrentTicketCounts[seat]));
        break;
    case PointsSource::UncompletedTickets:
        strip.SetTextField("IncompleteTicketCount", std::to_string(++m_CurrentUncompleteTicketCounts[seat]));
        break;
    case PointsSource::GlobetrotterBonus:
        strip.SetSprite(Ids::PlayerGlobetrotterTicketImage, m_BonusCards->GetGlobetrotterTicketSprite(theme));
        strip.ShowSceneObject(Ids::PlayerGlobetrotterBonusContainer, true);
        break;
    case PointsSource::MandalaBonus: {
        strip.ShowSceneObject(Ids::PlayerMandalaBonusContainer, true);
        const int count = state.Player(seat).GetMandalaCount(), most = Count(state.GetMandalaScoringArray());
        const std::string text = count > most ? fmt::format("{0}+", most) : std::to_string(count);
        UI().SetTextField(Ids::MandalaHeaderBonusText, text);
        strip.SetTextField(Ids::PlayerMandalaCountText, text);
        break;
    }
    case PointsSource::Souvenirs: {
        auto& souvenirs =
            *Weak(UI().GetObject(Ids::EndGameSouvenirCollection).GetComponent<EndGameSouvenirCollection>());
        const Promise<> shown;
        souvenirs.ShowSouvenirCollectionAnimation(state.Player(seat).Souvenirs, 1,
                                                  [shown] { shown.SetResult(); });
        // Skipped, the counts come at once and the ring is cleared before it has spread.
        if (!Skip())
            co_await shown.GetTask();
        strip.SetTextField(Ids::PlayerSouvenirCountText,
                           std::to_string(state.Player(seat).GetSouvenirCount()));
        strip.ShowSceneObject(Ids::PlayerSouvenirCountContainer, true);
        shownSouvenirs = true;
        break;
    }
    case PointsSource::ExplorerBonus:
        strip.SetSprite(Ids::PlayerLongestRouteTicketImage, m_BonusCards->GetExplorerTicketSprite(theme));
        strip.ShowSceneObject(Ids::PlayerLongestRouteTicketContainer, true);
        break;
    default: break;
    }

    const int current = m_CurrentScores[seat];
    co_await ShowScoreChange(seat, current, shared);
    m_CurrentScores[seat] = std::max(0, current + line.Change);
    strip.SetTextField(Ids::PlayerScoreText, std::to_string(m_CurrentScores[seat]));
    if (shownSouvenirs)
        Weak(UI().GetObject(Ids::EndGameSouvenirCollection).GetComponent<EndGameSouvenirCollection>())
            ->ClearSouvenirIcons();
}

void EndGameView::ShowPointSource(PlayerIdType seat, const EndGamePoints& line) {
    if (m_CurrentDestinationPointsSource)
        m_CurrentDestinationPointsSource->Object().Destroy();
    m_CurrentDestinationPointsSource = nullptr;
    UI().ShowSceneObject(Ids::CurrentPointSource, true);
    UI().RestartTween(Ids::PointSourceImageInAnim);
    if (!line.IsDestination())
        UI().SetSceneObjectChooserChoice(Ids::PointSourceImage, ToString(line.Source));
    if (const auto term = kPointSourceLocTerms.find(line.Source); term != kPointSourceLocTerms.end())
        UI().SetTextLocKey(Ids::PointSourceNameText, term->second);
    else
        Log::Error(fmt::format("Missing localisation for the {0} point source.", line.Source));
    const auto* piece = dynamic_cast<const EndGamePointsPiece*>(&line);
    UI().SetTextField(Ids::PieceCountText,
                      piece && piece->PieceCount != 0 ? fmt::format("{0}x", piece->PieceCount) : "");

    if (const auto* ticket = dynamic_cast<const EndGamePointsDestination*>(&line)) {
        UI().SetSceneObjectChooserChoice(Ids::PointSourceImage, "DestinationTicket");
        DestinationCardInstantiationData card(*ticket->DestinationData, *m_TicketMaps);
        card.Parent = UI().GetObject("DestinationTicketParent");
        card.ShowCompletionTick = line.Source == PointsSource::CompletedTickets;
        card.ShowIncompleteCross = line.Source == PointsSource::UncompletedTickets;
        card.SetCountryTicketInstantiationData(m_Services->State, seat, /*isPostcard=*/false,
                                               /*wasCompletedOnDraw=*/false, /*isEndGame=*/true);
        DestinationCardView& view = m_TicketCards->InstantiateDestinationCard(ThemeId(), card);
        view.SetCardToggleState(false);
        view.ShowInfoButton(false);
        view.HideHighlight();
        m_CurrentDestinationPointsSource = &view;
    }
}

Task<> EndGameView::HidePointSourceAnimated() {
    UI().RestartTween(Ids::PointSourceImageOutAnim);
    co_await TallyWaitRoutine(kPointSourceOutTime);
    UI().RewindTween(Ids::PointSourceImageOutAnim);
    UI().ShowSceneObject(Ids::CurrentPointSource, false);
    UI().SetTextField(Ids::PieceCountText, "");
}

Task<> EndGameView::ShowScoreChange(PlayerIdType seat, int current, Line line) {
    BindingManager& strip = StripOf(seat);
    if (Skip()) {
        SetPlayerScore(seat, strip, std::max(0, current + line->Change));
        co_await SetScoreBarChange(seat, line);
        co_return;
    }
    Log::Info(fmt::format("Setting end game points {0} - {1}", line->Source, line->Change));
    co_await SetScoreBarChange(seat, line);
    co_await ShowScoreChangeAnimation(seat, current, line->Change);
}

Task<> EndGameView::ShowScoreChangeAnimation(PlayerIdType seat, int current, int change) {
    BindingManager& strip = StripOf(seat);
    const Action resetText = ShowScoreChangeText(strip, change);
    // The count stops at nothing; a player never has less.
    if (current + change < 0)
        change = -current;
    if (change == 0) {
        co_await TallyWaitRoutine(m_ScoreChangeAnimationDuration);
    } else {
        m_OnSkipAction = [this] { m_Services->Sfx.Play("SFX_PrimaryButtonPress"); };
        const float step = m_ScoreChangeAnimationDuration / float(std::abs(change));
        for (int k = 1; k <= std::abs(change); ++k) {
            SetPlayerScore(seat, strip, current + k * Sign(change));
            co_await TallyWaitRoutine(step);
        }
        SetPlayerScore(seat, strip, std::max(0, current + change));
    }
    resetText();
    co_await TallyWaitRoutine(m_ScoreChangeCooldown);
    strip.ShowSceneObject(Ids::PlayerScoreChangeText, false);
}

Action EndGameView::ShowScoreChangeText(BindingManager& strip, int change) {
    const SceneObject text = strip.GetObject(Ids::PlayerScoreChangeText);
    strip.SetTextColor(Ids::PlayerScoreChangeText,
                       change < 0 ? m_ScoreChangeColourNegative : m_ScoreChangeColourPositive);
    strip.ShowSceneObject(Ids::PlayerScoreChangeText, true);
    strip.SetTextField(Ids::PlayerScoreChangeText, SignedNumber(change));
    text.SetAlpha(1);
    const Vector2 position = text.LocalPosition(), scale = text.LocalScale();
    const auto restore = [text, position, scale] {
        text.SetLocalPosition(position);
        text.SetLocalScale(scale);
        text.SetActive(false);
    };
    const float popUp = m_ScoreChangeTextPopUpDuration, full = m_ScoreChangeTextFullDuration;
    const float targetY = m_ScoreChangeTextTargetYPos, targetScale = m_ScoreChangeTextTargetScale;
    // Pops up, then drifts away as it fades and shrinks.
    const Tween tween = Tween(this, full,
                              [=](float t) {
                                  const float time = t * full,
                                              late = std::max(0.f, (time - popUp) / (full - popUp));
                                  const float size = time < popUp ? scale.x * (0.6f + 0.4f * time / popUp)
                                                                  : 1 + (targetScale - 1) * late;
                                  text.SetLocalScale({size, size});
                                  text.SetLocalPosition({position.x, position.y + targetY * t});
                                  text.SetAlpha(1 - late);
                              })
                            .SetEase(Ease::OutQuad)
                            .OnComplete(restore);
    return [tween, restore] {
        tween.Kill();
        restore();
    };
}

Task<> EndGameView::SetScoreBarChange(PlayerIdType seat, Line shared) {
    const EndGamePoints& line = *shared;
    BindingManager& strip = StripOf(seat);
    PlayerPointsTally& tally = m_PlayerTallies->at(seat);
    UIScoreCategoryBar& bars = BarsOf(strip);
    const ScoreBarCategory category =
        line.IsDestination() ? ScoreBarCategory::Tickets : ScoreBarCategory::Bonuses;
    const int soFar = tally.GetScoreForCategory(category);
    if (line.Change >= 0) {
        for (int added = 1; added <= line.Change; ++added) {
            bars.SetPointsBarSize(strip, category, soFar + added);
            if (!Skip())
                co_await EndOfFrame();
        }
        tally.SetScoreForCategory(category, soFar + line.Change);
        co_return;
    }
    // Every point of the loss comes off: a lost ticket's deficit eats into the carriages once its own bar is
    // empty.
    const int carriages = tally.GetScoreForCategory(ScoreBarCategory::Carriages);
    for (int lost = 1; lost <= -line.Change; ++lost) {
        const int value = soFar - lost;
        if (value >= 0) {
            bars.SetPointsBarSize(strip, category, value);
            tally.SetScoreForCategory(category, value);
        } else if (category == ScoreBarCategory::Tickets && carriages > 0) {
            const int left = std::max(0, value + carriages);
            bars.SetPointsBarSize(strip, ScoreBarCategory::Carriages, left);
            tally.SetScoreForCategory(ScoreBarCategory::Carriages, left);
        }
        if (!Skip())
            co_await EndOfFrame();
    }
}

Task<> EndGameView::ShowPlayerStripOrderChange(PlayerIdType seat, Order previousOrder) {
    const Order currentOrder = CurrentOrder();
    if (IndexOf(previousOrder, seat) == IndexOf(currentOrder, seat))
        co_return;
    m_Services->Sfx.Play("SFX_EndGameReshufflePlayerOrder");
    UpdatePlayerStripOrder(currentOrder, false);
    co_await TallyWaitRoutine(m_StripMoveDuration);
}

void EndGameView::UpdatePlayerStripOrder(const Order& order, bool isTiebreaker) {
    m_SkipStep = false;
    for (int place = 0; place < Count(order); ++place) {
        const PlayerIdType seat = order[place];
        BindingManager& strip = StripOf(seat);
        BindingManager& slot = *m_StripPositions.at(place);
        const SceneObject object = strip.Object();
        const Vector2 target = slot.Object().WorldPosition();
        const Action onArrived = WhileAlive(this, [this, seat, isTiebreaker, slot = Weak(&slot)] {
            const std::string text =
                std::to_string(GetPlayerPlace(seat, m_CurrentScores, *m_PlayerTallies, isTiebreaker));
            slot->SetTextField(Ids::PlayerPlaceText, text);
            StripOf(seat).SetTextField(Ids::PlayerPlaceText, text);
            SetPlaceBackground(*slot, seat, false);
            m_OnSkipAction = {};
        });
        m_StripMoves[seat].Kill();
        if (Skip()) {
            // A skipped move lands at once, and its strip and slot still show the place it has now.
            object.SetWorldPosition(target);
            onArrived();
        } else {
            const Tween move = Tween::To<Vector2>(
                                   this, [object] { return object.WorldPosition(); },
                                   [object](Vector2 position) { object.SetWorldPosition(position); }, target,
                                   m_StripMoveDuration)
                                   .SetEase(Ease::OutQuad)
                                   .OnComplete(onArrived);
            m_StripMoves[seat] = move;
            m_OnSkipAction = [this, move, object, target, onArrived] {
                m_Services->Sfx.Play("SFX_PrimaryButtonPress");
                move.Kill();
                object.SetWorldPosition(target);
                onArrived();
            };
        }
        object.SetSiblingIndex(Count(*m_PlayerTallies) - place);
    }
}

Task<> EndGameView::ShowGlobetrotter() {
    UI().ShowSceneObject(Ids::GlobetrotterBanner, true);
    m_Services->Sfx.Play("SFX_GlobetrotterBonus");
    m_Services->Sfx.Play("SFX_Fireworks");
    co_await TallyWaitRoutine(m_GlobetrotterBannerDuration);
    UI().ShowSceneObject(Ids::GlobetrotterBanner, false);

    const auto line = std::make_shared<const EndGamePoints>(PointsSource::GlobetrotterBonus,
                                                            m_Services->State.MapRow().GlobetrotterBonus);
    for (const PlayerIdType seat : m_Services->State.GetGlobetrotters()) {
        const Order previousOrder = CurrentOrder();
        co_await UpdatePoints(seat, line);
        co_await ShowPlayerStripOrderChange(seat, previousOrder);
        RefreshPlaces(false);
    }
    co_await TallyWaitRoutine(m_ShowScoreChangeDelay);
    co_await HidePointSourceAnimated();
}

Task<> EndGameView::ShowCollectedBonus(PointsSource source) {
    const GameState& state = m_Services->State;
    const bool isMandala = source == PointsSource::MandalaBonus;
    const std::string banner = isMandala ? "MandalaBanner" : "SouvenirBanner";
    UI().ShowSceneObject(banner, true);
    m_Services->Sfx.Play(isMandala ? "SFX_Mandala" : "SFX_SouvenirEndGameBanner");
    co_await TallyWaitRoutine(isMandala ? m_MandalaBannerDuration : m_SouvenirBannerDuration);
    UI().ShowSceneObject(banner, false);

    std::vector<PlayerIdType> withoutBonus;
    for (const PlayerIdType seat : m_PlayerTallies->Keys()) {
        const int points =
            isMandala ? state.GetMandalaPointsForPlayer(seat) : state.GetSouvenirPointsForPlayer(seat);
        if (points == 0) {
            withoutBonus.push_back(seat);
            continue;
        }
        const auto& lines = m_PlayerTallies->at(seat).Points;
        const auto found =
            std::ranges::find_if(lines, [source](const auto& line) { return line->Source == source; });
        const std::shared_ptr<const EndGamePoints> line =
            found != lines.end() ? *found : std::make_shared<const EndGamePointsPiece>(source, 0, 0);
        const Order previousOrder = CurrentOrder();
        co_await UpdatePoints(seat, line);
        co_await ShowPlayerStripOrderChange(seat, previousOrder);
        RefreshPlaces(false);
        co_await TallyWaitRoutine(m_ShowScoreChangeDelay);
    }

    co_await TallyWaitRoutine(isMandala ? m_ShowFinalMandalaCountsDelayDuration
                                        : m_ShowFinalSouvenirPointsDelayDuration);
    for (const PlayerIdType seat : withoutBonus) {
        BindingManager& strip = StripOf(seat);
        if (isMandala) {
            strip.ShowSceneObject(Ids::PlayerMandalaBonusContainer, true);
            strip.SetTextField(Ids::PlayerMandalaCountText,
                               std::to_string(state.Player(seat).GetMandalaCount()));
            strip.SetTextColor(Ids::PlayerMandalaCountText, m_NoMandalasColor);
            strip.SetImageColourField(Ids::PlayerMandalaBonusImage, m_NoMandalasColor);
        } else {
            strip.SetTextField(Ids::PlayerSouvenirCountText,
                               std::to_string(state.Player(seat).GetSouvenirCount()));
            strip.ShowSceneObject(Ids::PlayerSouvenirCountContainer, true);
            strip.SetTextColor(Ids::PlayerSouvenirCountText, m_NoSouvenirPointsColor);
            strip.SetImageColourField(Ids::PlayerSouvenirCountImage, m_NoSouvenirPointsColor);
        }
    }
    co_await TallyWaitRoutine(m_ShowScoreChangeDelay);
    co_await HidePointSourceAnimated();
}

Task<> EndGameView::ShowTiebreaker() {
    const Order currentOrder = CurrentOrder(false), tieOrder = CurrentOrder(true);
    for (int index = 0; index < Count(currentOrder); ++index) {
        if (IndexOf(tieOrder, currentOrder[index]) == index)
            continue;
        m_Services->Sfx.Play("SFX_EndGameReshufflePlayerOrder");
        UpdatePlayerStripOrder(tieOrder, true);
        co_await TallyWaitRoutine(m_StripMoveDuration);
    }
    RefreshPlaces(true);
}

void EndGameView::ShowFinalScores() {
    m_HudView->ShowFinalScores();
    if (CorvantaInputManager* gamepad = m_Services->Gamepad)
        gamepad->UnregisterActionCallback(QVTInputAction::Core_ControllerNorthButton, this);
}

Task<> EndGameView::CompleteEndGameView(Action onFinished) {
    UI().ShowSceneObject(m_Services->Gamepad ? "ConsoleSkipButton" : Ids::SkipButton, false);
    m_SkipStep = m_SkipAll = false;
    co_await TallyWaitRoutine(m_CloseViewDelay);
    Invoke(onFinished);
    ClearView();
}

void EndGameView::ClearView() {
    for (auto& [seat, move] : m_StripMoves)
        move.Kill();
    m_StripMoves.clear();
    Strips().RemoveAllChildren();
    m_StripPositions.clear();
    UI().ShowSceneObject("Panel", false);
}

// Skipping.

Task<> EndGameView::TallyWaitRoutine(float seconds) {
    for (float waited = 0; !Skip() && waited < seconds; waited += Time::DeltaTime())
        co_await NextFrame();
}

void EndGameView::OnSkipButton() {
    m_SkipAll = true;
    RunPendingSkipAction();
}

void EndGameView::LogScoreBars(PlayerIdType seat) const {
    for (const auto& [category, value] : m_PlayerTallies->at(seat).ScoreBarValues)
        LoggingManager::Log(LogFlags::EndGameScreen,
                            fmt::format("Player {0} Score Bar {1} : {2} ", seat, category, value));
}

void EndGameView::RunPendingSkipAction() {
    Action action = std::move(m_OnSkipAction);
    m_OnSkipAction = {};
    Invoke(action);
}

void EndGameView::Update() {
    if (m_PlayerTallies && IsShowing() && Input::WasPressed(PointerButton::Left)) {
        m_SkipStep = true;
        RunPendingSkipAction();
    }
}

// Helpers.

void EndGameView::RefreshPlaces(bool isTiebreaker) {
    const Order order = CurrentOrder(isTiebreaker);
    for (int index = 0; index < Count(order); ++index) {
        const std::string text =
            std::to_string(GetPlayerPlace(order[index], m_CurrentScores, *m_PlayerTallies, isTiebreaker));
        StripOf(order[index]).SetTextField(Ids::PlayerPlaceText, text);
        m_StripPositions.at(index)->SetTextField(Ids::PlayerPlaceText, text);
    }
}

void EndGameView::SetPlayerScore(PlayerIdType seat, BindingManager& strip, int score) {
    strip.SetTextField(Ids::PlayerScoreText, std::to_string(score));
    m_HudView->UpdateScore(seat, score);
}

void EndGameView::SetPlaceBackground(BindingManager& slot, PlayerIdType seat, bool isSelected) {
    slot.SetSceneObjectChooserChoice(Ids::PlaceChooser, isSelected ? "PlaceSelected"
                                                        : m_GameViewManager->IsLocalPlayer(seat)
                                                            ? "PlaceLocal"
                                                            : Ids::PlaceBackgroundDefault);
}

void EndGameView::ShowPlayerStripSelection(BindingManager& strip, bool show) {
    const bool wasShown = strip.GetObject(Ids::PlayerSelection).IsActive();
    strip.ShowSceneObject(Ids::PlayerSelection, show);
    const SceneObject background = strip.GetObject(Ids::PlayerStripBackground);
    const float start = background.Size().x, extra = show ? m_SelectedStripExtraPadding : 0;
    const float base = wasShown ? start - m_SelectedStripExtraPadding : start;
    Tween::To<float>(
        this, [start] { return start; },
        [background](float width) { background.SetSize({width, background.Size().y}); }, base + extra,
        m_SelectedStripExpandDuration)
        .SetEase(Ease::OutQuad);
}

std::string EndGameView::ThemeId() const {
    return m_Services->State.Theme ? m_Services->State.Theme->Id : "";
}

} // namespace Corvanta
