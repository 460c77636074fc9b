/*
 * Writes the HUD's numbers into a seat's panel, the local player's corner or both, and plays the
 * small animations that go with a change. A seat's counts go through SetCounter, and a seat
 * without a panel is passed over, not treated as an error. UpdateScore can count up to a new
 * score, with the running count kept by panel in m_CountUps. ShownScore chooses between the
 * running score and the final total, depending on the flag that ShowFinalScores sets.
 */
#include "engine/motion/Tweens.h"
#include "engine/widgets/Text.h"
#include "hud/HudServices.h"
#include "hud/HudView.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"

namespace Corvanta {

// The list's panels and the corner have to use the same ids, since one id may be written to both.
void HudView::SetCounter(PlayerIdType seat, BindingManager::Id id, int count) {
    if (BindingManager* panel = PanelOf(seat))
        SetNumber(*panel, id, count);
    // With a gamepad the local player has the corner as well as a panel in the list.
    if (UsesController() && m_Services->LocalPlayer.IsLocalPlayer(seat))
        SetNumber(UI(), id, count);
}

void HudView::UpdateScore(PlayerIdType seat, int score, int diff, float countUpDuration) {
    constexpr float kPulseTime = 0.25f, kPulseScale = 1.15f;
    BindingManager* panel = PanelOf(seat);
    if (!panel)
        return;
    // By panel, not by seat: in pass-and-play the corner changes hands.
    m_CountUps[panel].Complete();
    // The old count is completed before this write, as a late step of it would put an old number
    // over the new one. The final value is written even if a count follows, so it also stands when
    // there is nothing to animate.
    SetCounter(seat, "PointsText", score);
    if (diff == 0 || countUpDuration == 0)
        return;

    // Counts back from the new score. With score 50 and diff 12 it shows 38 at progress 0, 44 at
    // 0.5 and 50 at 1. The values are captured by copy because the tween runs on after this method
    // has returned.
    const auto count = [=](float progress) {
        SetNumber(*panel, "PointsText", score - int(std::lround(diff * (1 - progress))));
    };
    // Two yoyo loops grow the text and shrink it again. The pulse starts kPulseTime before the
    // count ends, so the text is largest as the last number lands: for a count of 1 second it
    // starts at 0.75 and peaks at 1. A count shorter than the pulse starts it at 0.
    const Tween pulse = Tweens::Scale(panel->GetObject("PointsText"), Vector2(kPulseScale), kPulseTime)
                            .SetEase(Ease::InOutQuad)
                            .SetLoops(2, LoopType::Yoyo);
    // Puts the old score back at once, so that the new one does not flash up before the tween's
    // first step.
    count(0);
    m_CountUps[panel] = Sequence(panel)
                            .Append(Tween(panel, countUpDuration, count))
                            .Insert(std::max(0.0f, countUpDuration - kPulseTime), pulse);
}

void HudView::ShowFinalScores() {
    // Set before the loop, because ShownScore reads it for each seat.
    m_AreFinalScoresShown = true;
    for (const PlayerIdType seat : m_Services->State.PlayerTurnOrder)
        UpdateScore(seat, ShownScore(seat));
}

int HudView::ShownScore(PlayerIdType seat) const {
    const GameState& state = m_Services->State;
    // A seat with no final score yet falls back to the running one.
    if (m_AreFinalScoresShown && state.FinalScores.contains(seat))
        return state.FinalScores.at(seat).GetPointTotal();
    return state.Player(seat).Score;
}

void HudView::UpdateTrainCount(PlayerIdType seat, int trainCount) {
    SetCounter(seat, "TrainCountText", trainCount);
    // Plays on every update at or below the limit, not only on the one that crosses it.
    if (trainCount <= LOW_TRAIN_COUNT && PanelOf(seat))
        PanelOf(seat)->PlayTween("TrainCountWarning");
}

void HudView::UpdateTicketsCount(const PlayerGameState& localPlayer) {
    // The corner counts the tickets held as every panel does, beside the tallies of done and not done.
    UpdateTicketsCount(m_Services->LocalPlayer.PlayerId, Count(localPlayer.DestinationCardIds));
    SetNumber(UI(), "CompleteTicketsCountText", Count(localPlayer.CompletedDestinationCardIds));
    SetNumber(UI(), "IncompleteTicketsCountText", Count(localPlayer.GetIncompleteDestinationCardIds()));
}

void HudView::UpdateStationsCount(const PlayerGameState& localPlayer) {
    // Shows the stations still to be built, not those on the board.
    SetNumber(UI(), "StationsCountText", kStationsPerPlayer - Count(localPlayer.ClaimedStations));
}

void HudView::ShowStationCount(PlayerIdType seat, bool isShow) {
    constexpr float kWidthWithStations = 346, kWidthWithout = 290;
    if (!PanelOf(seat))
        return;
    PanelOf(seat)->ShowSceneObject("StationsCountObject", isShow);
    // The corner is resized for any seat that has a panel, so its width follows the last call. Its
    // height is kept.
    const SceneObject corner = UI().GetObject("LocalPlayer");
    corner.SetSize({isShow ? kWidthWithStations : kWidthWithout, corner.Size().y});
}

void HudView::ShowMandalaCounter(bool isShow) {
    UI().ShowSceneObject("MandalaCountGO", isShow);
    if (isShow)
        UpdateLocalPlayerMandalaCountText();
}

// A spectator has no seat of their own to count for, so this returns before the state is read.
void HudView::UpdateLocalPlayerMandalaCountText() {
    if (m_Services->LocalPlayer.IsSpectator())
        return;
    SetNumber(UI(), "MandalaCountText",
              m_Services->State.Player(m_Services->LocalPlayer.PlayerId).GetMandalaCount());
    UI().RestartTween("MandalaCountAnim");
}

void HudView::ShowSouvenirCountForLocalPlayer(bool isShow) {
    UI().ShowSceneObject("SouvenirCountGO", isShow);
    UpdatePlayerSouvenirCount(m_Services->LocalPlayer.PlayerId);
}

void HudView::UpdatePlayerSouvenirCount(PlayerIdType seat) {
    if (!PanelOf(seat))
        return;
    const bool hasSouvenirs = m_Services->State.IsRuleEnabled(ExtraGameRuleType::Souvenirs);
    const std::string count = std::to_string(m_Services->State.Player(seat).GetSouvenirCount());
    if (m_Services->LocalPlayer.IsLocalPlayer(seat)) {
        // Compared with the text still on the screen, so this has to come before the new count is
        // written. The animation then plays only for a real change.
        if (hasSouvenirs && UI().GetBinding<BindText>("SouvenirCountText")->Widget().Value() != count)
            UI().RestartTween("SouvenirCountAnim");
        UI().ShowSceneObject("SouvenirCount", hasSouvenirs);
        UI().SetTextField("SouvenirCountText", count);
    }
    PanelOf(seat)->ShowSceneObject("SouvenirCount", hasSouvenirs);
    PanelOf(seat)->SetTextField("SouvenirCountText", count);
}

void HudView::UpdateReplacedByAI(PlayerIdType seat, bool isReplaced) {
    if (PanelOf(seat))
        PanelOf(seat)->ShowSceneObject("ReplacedByAI", isReplaced);
}

void HudView::SetOpponentStats(PlayerIdType seat) {
    const LobbyUserData* user = m_Services->State.LobbyData->GetPlayerData(seat);
    const PlayerGameState& player = m_Services->State.Player(seat);
    // A disguised computer player is not marked, and neither is a seat that the lobby does not
    // know.
    UpdateReplacedByAI(seat, user && user->IsAIAndNotDisguised());
    UpdateTicketsCount(seat, Count(player.DestinationCardIds));
    UpdateTrainCardsCount(seat, Count(player.TrainCards));
    UpdateStationsCount(seat, kStationsPerPlayer - Count(player.ClaimedStations));
    UpdateTrainCount(seat, player.RemainingCarriageTokens);
    UpdateScore(seat, ShownScore(seat));
}

void HudView::ShowEndGameOpponentPanelStats(PlayerIdType seat) {
    OpponentPlayerPanelView* view = GetOpponentPlayerPanel(seat);
    if (!view)
        return;
    // Needs no null test of its own: the view found above is a component of this same panel.
    BindingManager& panel = *PanelOf(seat);
    const PlayerGameState& player = m_Services->State.Player(seat);
    // At the end the open counts of tickets and train cards give way to the tickets completed and
    // not completed.
    panel.ShowSceneObject("CompletedTicketsCount", true);
    panel.ShowSceneObject("IncompleteTicketsCount", true);
    panel.ShowSceneObject("TicketsCountObject", false);
    panel.ShowSceneObject("TrainCardsCountObject", false);
    panel.ShowSceneObject("MandalaCount", m_Services->State.IsRuleEnabled(ExtraGameRuleType::MandalaBonus));
    SetNumber(panel, "MandalaCountText", player.GetMandalaCount());
    SetNumber(panel, "CompletedTicketsText", Count(player.CompletedDestinationCardIds));
    SetNumber(panel, "IncompleteTicketsText", Count(player.GetIncompleteDestinationCardIds()));
    UpdatePlayerSouvenirCount(seat);
    view->ClearAllCards();
}

} // namespace Corvanta
