/*
 * Builds the souvenir flights as tween sequences and hands each back as a task to await. The claim
 * animation borrows the city's icon from m_Souvenirs and gives it back through
 * ClearNodeSouvenirIcons, while the three placing flights use throwaway icons from
 * CreateFlyingIcon, which LandOnCity destroys as it refreshes the pile. Finish awaits a placing
 * sequence and plays the sound where asked. The duration methods must be kept in step with the
 * sequences they describe.
 */
#include "app/audio/SFXController.h"
#include "app/settings/GameSpeedManager.h"
#include "board/BoardView.h"
#include "board/FlightToBoard.h"
#include "board/IBoardHud.h"
#include "board/extras/SouvenirView.h"
#include "core/Log.h"
#include "engine/motion/Tweens.h"
#include "rules/state/GameState.h"

namespace Corvanta {
namespace {

// Piles beyond this number get no opening flight.
constexpr int kMaxOpeningPiles = 7;
constexpr float kOpeningStagger = 0.2f;

/// The scale at which an icon is as large as a pile on the board.
constexpr float kPileScale = 0.425f;

} // namespace

float SouvenirView::SouvenirClaimDuration() const {
    // The same three parts that the claim animation plays: 0.5 + 0.6 + 0.5 = 1.6 seconds with the
    // defaults, before the game speed is applied.
    return m_GameSpeedManager->GetSouvenirClaimAnimationTime(m_MoveToMiddleDuration + m_IdleTime +
                                                             m_MoveToPanelDuration);
}

Task<> SouvenirView::ShowSouvenirClaimAnimation(PlayerIdType seat, const std::string& cityId) {
    if (!TryShow2DSouvenirForNode(cityId, false)) {
        Log::Error("Can't show souvenir claim animation for node $" + cityId);
        return CompletedTask();
    }
    // Must follow TryShow2DSouvenirForNode, which turns the highlight off.
    TryHighlightIcon(cityId);
    const SceneObject icon = m_Souvenirs.at(cityId)->Object();
    // Grow may just have started to scale this object, which would compete with the Scale tweens
    // below.
    Tween::KillAll(icon.AsTarget(), true);
    ShowPile(cityId);

    const auto timed = [&](float seconds) {
        return m_GameSpeedManager->GetSouvenirClaimAnimationTime(seconds);
    };
    return Sequence(this)
        .Append(
            Tweens::MoveLocal(icon, {0, 0}, timed(m_MoveToMiddleDuration)).SetEase(m_ToMiddleMovementEase))
        .Join(Tweens::Scale(icon, Vector2(m_TargetScale), timed(m_MoveToMiddleDuration))
                  .SetEase(m_ToMiddleScalingEase))
        .AppendCallback([this] { m_SfxController->Play("SFX_ClaimSouvenir"); })
        .AppendInterval(timed(m_IdleTime))
        .Append(Tweens::Move(icon, m_Hud->GetPlayerSouvenirCountPos(seat), timed(m_MoveToPanelDuration))
                    .SetEase(m_ToPanelMovementEase))
        .Join(Tweens::Scale(icon, {0, 0}, timed(m_MoveToPanelDuration)).SetEase(m_ToPanelScalingEase))
        .OnComplete([this] { ClearNodeSouvenirIcons(); })
        .Done();
}

Task<bool> SouvenirView::InitialSouvenirPlacingSequence(const GameState& state) {
    const auto cities = state.SouvenirPiles.Keys();
    const int count = std::min(Count(cities), kMaxOpeningPiles);
    const Sequence all(this);
    for (int i = 0; i < count; ++i) {
        // Centres the row on this object: three piles at a spacing of 190 stand at -190, 0 and
        // 190, four at -285, -95, 95 and 285.
        const Vector2 slot =
            Object().WorldPosition() + Vector2((float(i) - float(count - 1) / 2) * m_InitialSpacing, 0);
        const SceneObject icon = CreateFlyingIcon(state.SouvenirPiles.at(cities[i]).SouvenirType,
                                                  slot + Vector2(0, m_InitialVerticalOffset), 0);
        // The flights overlap: with seven piles the last one starts at 6 * 0.2 = 1.2 seconds.
        all.Insert(
            float(i) * kOpeningStagger,
            Sequence(this)
                .Append(Tweens::Move(icon, slot, m_InitialMoveToMiddleDuration)
                            .SetEase(m_InitialMoveToMiddleCurve))
                .Join(Tweens::Scale(icon, Vector2(m_InitialMiddleTargetScale), m_InitialMoveToMiddleDuration))
                .AppendInterval(m_InitialIdleTime)
                .Append(
                    LandOnCity(icon, cities[i], m_InitialMoveToMiddleDuration, m_InitialMoveToNodeCurve)));
    }
    return Finish(all, false);
}

Task<bool> SouvenirView::OpponentPlacingSouvenirSequence(SouvenirType type, PlayerIdType seat,
                                                         const std::string& cityId) {
    const SceneObject icon = CreateFlyingIcon(type, m_Hud->GetPlayerSouvenirCountPos(seat), 0);
    // The three durations used here are those that OpponentPlaceSouvenirDuration adds up: 0.5 +
    // 0.5 + 0.7 = 1.7 seconds by default.
    return Finish(
        Sequence(this)
            .Append(Tweens::Scale(icon, Vector2(m_Opponent2dIconScale), m_Opponent2dAnimSec)
                        .SetEase(m_OpponentPanelInitialScaleCurve))
            .Join(Tweens::Move(icon, m_Hud->GetOpponentSouvenirAnimationTarget(seat), m_Opponent2dAnimSec)
                      .SetEase(m_OpponentPanelInitialMovementCurve))
            .AppendInterval(m_Opponent2dIdleSec)
            .Append(LandOnCity(icon, cityId, m_OpponentPlacing3DSequenceSec, m_OpponentPanelPlacingCurve)),
        true);
}

Task<bool> SouvenirView::LocalPlayerPlacingSouvenirSequence(SouvenirType type, Vector2 start,
                                                            const std::string& cityId) {
    return Finish(Sequence(this).Append(LandOnCity(CreateFlyingIcon(type, start, 1), cityId,
                                                   m_MoveToMiddleDuration, Ease::OutQuad)),
                  true);
}

// The icon is not entered in m_Souvenirs, so LateUpdate and the hover code leave it alone.
SceneObject SouvenirView::CreateFlyingIcon(SouvenirType type, Vector2 position, float scale) const {
    const SceneObject icon = SouvenirIcon::Create(m_SouvenirIconTemplate, Object(), type).Object();
    icon.SetWorldPosition(position);
    icon.SetLocalScale(Vector2(scale));
    return icon;
}

Tween SouvenirView::LandOnCity(SceneObject icon, const std::string& cityId, float duration, Ease ease) const {
    const Vector3 city = m_BoardView->GetCityData(cityId).CityLocator();
    // The callback copies the icon and the city id, since `cityId` may be gone by the time of
    // landing. ShowPile then reads the pile size as it stands at that moment.
    return FlyToBoard(icon, city, kPileScale, *m_ScreenPositioningService, duration)
        .SetEase(ease)
        .OnComplete([=, this] {
            icon.Destroy();
            ShowPile(cityId);
        });
}

Task<bool> SouvenirView::Finish(Sequence placing, bool playsSound) {
    // `placing` is taken by value, so it lives on in the coroutine during the wait. The sound
    // comes after the landing, not at the start.
    co_await placing.Done();
    if (playsSound)
        m_SfxController->Play("SFX_PlaceSouvenir");
    co_return true;
}

} // namespace Corvanta
