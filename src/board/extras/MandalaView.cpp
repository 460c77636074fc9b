#include "board/extras/MandalaView.h"

#include "app/audio/SFXController.h"
#include "app/settings/GameSpeedManager.h"
#include "board/IBoardHud.h"
#include "board/claims/TrainPlacingView.h"
#include "core/data/Lists.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(MandalaView)

void MandalaView::Construct(IBoardHud& hud, GameSpeedManager& gameSpeed, TrainPlacingView& trains,
                            SFXController& sfx) {
    m_Hud = &hud;
    m_GameSpeedManager = &gameSpeed;
    m_TrainPlacingView = &trains;
    m_SfxController = &sfx;
}

void MandalaView::ReadFields(const Fields& fields) {
    fields.Require("mandalaTemplate", m_MandalaTemplate);
    fields.Read("maxMandalasToSpawn", m_MaxMandalasToSpawn);
    fields.Read("mandalaScaleFactor", m_MandalaScaleFactor);
    fields.Read("idleTime", m_IdleTime);
    fields.Read("delayBetweenMandalaSpawns", m_DelayBetweenMandalaSpawns);
    fields.Read("moveToPanelDuration", m_MoveToPanelDuration);
    fields.Read("toPanelMovementEase", m_ToPanelMovementEase);
    fields.Read("toPanelScalingEase", m_ToPanelScalingEase);
}

std::vector<Route> MandalaView::GetUniqueRoutesForMandalas(const Mandalas& mandalas) {
    std::vector<Route> unique;
    for (const auto& [ticketId, routes] : mandalas)
        for (const Route& route : routes)
            if (!std::ranges::count(unique, route.RouteId, &Route::RouteId))
                unique.push_back(route);
    return unique;
}

Task<> MandalaView::DoMandalaClaimSequence(std::optional<Route> claimedRoute, Mandalas mandalas) {
    m_TrainPlacingView->HighlightMandalaRoutes(claimedRoute, GetUniqueRoutesForMandalas(mandalas));
    co_await MandalaPopupAnim(Count(mandalas));
    m_Hud->UpdateLocalPlayerMandalaCountText();
}

Task<> MandalaView::MandalaPopupAnim(int count) {
    const auto timed = [&](float seconds) { return m_GameSpeedManager->GetMandalaAnimationTime(seconds); };
    const int shown = std::min(count, m_MaxMandalasToSpawn);
    const float scale = std::pow(m_MandalaScaleFactor, float(shown - 1));

    const Sequence all(this);
    std::vector<SceneObject> emblems;
    for (int i = 0; i < shown; ++i) {
        const SceneObject emblem = m_MandalaTemplate.Instantiate(Object());
        emblems.push_back(emblem);
        emblem.SetLocalScale(emblem.LocalScale() * scale);
        emblem.SetLocalPosition({(float(i) - float(shown - 1) / 2) * emblem.Size().x * scale, 0});
        m_SfxController->Play("SFX_Mandala");
        all.Join(
            Sequence(emblem.AsTarget())
                .AppendInterval(timed(m_DelayBetweenMandalaSpawns * float(i) + m_IdleTime))
                .Append(Tweens::Move(emblem, m_Hud->GetLocalPlayerMandalaCounterPos(),
                                     timed(m_MoveToPanelDuration))
                            .SetEase(m_ToPanelMovementEase))
                .Join(
                    Tweens::Scale(emblem, {0, 0}, timed(m_MoveToPanelDuration)).SetEase(m_ToPanelScalingEase))
                .OnComplete([emblem] { emblem.SetAlpha(0); }));
    }
    // Every emblem stays, faded, until the last one has reached the counter.
    all.OnComplete([emblems] {
        for (const SceneObject& emblem : emblems)
            emblem.Destroy();
    });
    return all.Done();
}

} // namespace Corvanta
