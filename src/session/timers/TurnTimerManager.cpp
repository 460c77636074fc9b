#include "session/timers/TurnTimerManager.h"

#include "core/Log.h"
#include "rules/queries/TurnDeadlines.h"

#include <cmath>

namespace Corvanta {
namespace {

constexpr TimeSpan kNone{};
constexpr auto kNormalTimeAlert = TimeSpan::FromSeconds(1), kReserveTimeAlert = TimeSpan::FromSeconds(5);

/// The share of the whole that the whole seconds left make, as the timer's text shows them: the bar then
/// moves once a second with the text, and the window is drawn once for both rather than at every pixel.
float ShareOf(TimeSpan left, TimeSpan whole) {
    return whole > kNone ? float(std::clamp(std::floor(left.TotalSeconds()) / whole.TotalSeconds(), 0.0, 1.0))
                         : 0;
}

} // namespace

void TurnTimerManager::Construct(GameState& gameState, ITurnTimerView& view) {
    m_GameState = &gameState;
    m_HudView = &view;
}

bool TurnTimerManager::IsTimedGame() const {
    return TurnDeadlines::IsTimed(*m_GameState);
}

void TurnTimerManager::SetTurnTimerData(GameViewStateType viewState, PlayerIdType player, Action onFinished) {
    if (m_IsStopped)
        return;
    const PlayerGameState& seat = m_GameState->Player(player);
    m_IsTimerRunning = m_CanPlaySfx = true;
    m_TurnStart = seat.TurnStartTime;
    m_TurnAllowedTime = m_GameState->GetMaxNormalTimeAllowedForState(viewState);
    m_ReserveTimePerTurnAllowed = GetReserveTimeAllowedForTurn(seat, *m_GameState, viewState);
    m_ReserveTimeTotalLeft = TimeSpan::FromSeconds(seat.ReserveTime);
    OnTimerFinished = std::move(onFinished);

    const auto due = NormalTimeLeft() > kNone ? TurnTimerUIState::Normal : TurnTimerUIState::Reserve;
    if (m_CurrentTurnNumber == m_GameState->TurnStartCount && m_CurrentTurnTimerState == due)
        return;
    m_TurnPlayerID = player;
    m_CurrentTurnNumber = m_GameState->TurnStartCount;
    ShowTurnTimerUI(viewState, player);
    m_CurrentTurnTimerState = TurnTimerUIState::Normal;
}

void TurnTimerManager::ResetTurnTimerDataIfNeeded(GameViewStateType viewState, Action onFinished) {
    if (!IsTimedGame())
        return;
    ResetTurnTimer();
    SetTurnTimerData(viewState, m_GameState->CurrentPlayer(), std::move(onFinished));
}

void TurnTimerManager::ResetTurnTimer() {
    m_IsDefaultTimerFinished = false;
    OnTimerFinished = {};
    m_CanPlaySfx = true;
}

void TurnTimerManager::StopForGood() {
    m_IsStopped = true;
    m_IsTimerRunning = false;
    ResetTurnTimer();
    HideTurnTimerUI();
}

void TurnTimerManager::UpdateTurnTimer() {
    if (!IsTimedGame() || !m_IsTimerRunning)
        return;
    if (m_IsDefaultTimerFinished)
        CountDownReserveTime();
    else
        CountDownNormalTime();
    // Even once the reserve has run out, the flags say what the countdown came to.
    m_IsDefaultTimerFinished = NormalTimeLeft() <= kNone;
    m_CurrentTurnTimerState = m_IsDefaultTimerFinished ? TurnTimerUIState::Reserve : TurnTimerUIState::Normal;
}

void TurnTimerManager::CountDownNormalTime() {
    const TimeSpan left = NormalTimeLeft();
    m_HudView->UpdateNormalTimerText(FormatForTimer(std::max(left, kNone)));
    m_HudView->UpdateTimerBar(TurnTimerUIState::Normal, ShareOf(left, m_TurnAllowedTime));
    if (left > kNormalTimeAlert)
        return;
    if (left > kNone)
        return Alert("SFX_AlertTimeRunningOut");
    if (m_ReserveTimePerTurnAllowed <= kNone)
        return ReserveTimerFinished();
    m_HudView->ShowTurnTimer(false);
    m_HudView->ShowReserveTimer(true);
    m_CanPlaySfx = true;
}

void TurnTimerManager::CountDownReserveTime() {
    const TimeSpan left = ReserveTimeLeft();
    m_HudView->UpdateReserveTimerText(FormatForTimer(std::max(left, kNone)));
    m_HudView->UpdateTimerBar(TurnTimerUIState::Reserve, ShareOf(left, m_ReserveTimePerTurnAllowed));
    if (left <= kNone)
        ReserveTimerFinished();
    else if (left <= kReserveTimeAlert)
        Alert("SFX_AlertReserveTimeRunningOut");
}

void TurnTimerManager::Alert(const std::string& soundId) {
    if (std::exchange(m_CanPlaySfx, false))
        m_HudView->PlayTimerAlert(soundId);
}

void TurnTimerManager::ReserveTimerFinished() {
    // The action is taken and cleared before it runs, rather than cleared after: an action that starts the
    // next decision's timer keeps that timer's own action.
    const Action onFinished = OnTimerFinished;
    m_IsTimerRunning = false;
    ResetTurnTimer();
    m_HudView->ShowReserveTimer(false);
    Invoke(onFinished);
}

void TurnTimerManager::ShowTurnTimerUI(GameViewStateType viewState, PlayerIdType localPlayer) {
    if (IsTimedGame())
        m_HudView->ShowTurnTimerUI(viewState, localPlayer);
}

void TurnTimerManager::HideTurnTimerUI() {
    if (IsTimedGame())
        m_HudView->HideTimeTurnerUI();
}

void TurnTimerManager::UpdateAvatarQueueForInitialTickets(PlayerIdType localPlayer,
                                                          GameViewStateType viewState) {
    const size_t readyBefore = m_InitialPlayersReady.size();
    for (const PlayerIdType seat : m_GameState->PlayerTurnOrder)
        if (m_GameState->IsInitialTicketsChosen.GetData(seat))
            m_InitialPlayersReady.insert(seat);
    if (IsTimedGame() && m_InitialPlayersReady.size() > readyBefore)
        m_HudView->ShowPlayerAvatarQueue(localPlayer, viewState);
}

bool TurnTimerManager::CheckForceMoveForPlayer(PlayerIdType player) const {
    const DateTime deadline = TurnDeadlines::Decision(*m_GameState, player);
    if (deadline >= Now())
        return false;
    Log::Info(fmt::format("{0} turn expired: {1} < {2}", player, deadline.ToString("HH:mm:ss"),
                          Now().ToString("HH:mm:ss")));
    if (NormalTimeLeft() > kNone)
        Log::Warning("Normal time left but turn expired, this should not happen!");
    else if (ReserveTimeLeft() > kNone)
        Log::Warning("Reserve time left but turn expired, this should not happen!");
    return true;
}

bool TurnTimerManager::CheckForceStartTurn(PlayerIdType player) const {
    return TurnDeadlines::TurnStart(*m_GameState, player) < Now();
}

bool TurnTimerManager::CheckInitialForceStartTurn() const {
    return TurnDeadlines::FirstTurnStart(*m_GameState) < Now();
}

TimeSpan TurnTimerManager::GetReserveTimeAllowedForTurn(const PlayerGameState& player, const GameState& state,
                                                        GameViewStateType viewState) {
    return TurnDeadlines::ReserveForTurn(player, state, viewState);
}

TurnTimerAvatarDisplayStyle TurnTimerManager::GetCurrentDisplayStyleForView(GameViewStateType viewState) {
    return viewState == GameViewStateType::ChooseInitialCards
               ? TurnTimerAvatarDisplayStyle::AllNonReadyPlayers
               : TurnTimerAvatarDisplayStyle::CurrentPlayer;
}

// Hours are counted whole, days and all: a long-distance turn runs for a day or two, and a day and five
// minutes judged by its hours of the day alone would read "5m 0s".
std::string TurnTimerManager::FormatForTimer(TimeSpan time) {
    if (time.TotalHours() < 1)
        return fmt::format("{0}m {1}s", time.Minutes(), time.Seconds());
    // A turn of hours or days changes its text once a minute, and the board is drawn again only then.
    return fmt::format("{0}h {1}m", int(time.TotalHours()), time.Minutes());
}

std::string TurnTimerManager::DEBUG_GetData() const {
    return fmt::format("Player {0}\nTurn Start {1} ReserveTimeLeft  {2}s", m_TurnPlayerID,
                       m_TurnStart.ToString("HH:mm"), m_ReserveTimeTotalLeft.TotalSeconds());
}

} // namespace Corvanta
