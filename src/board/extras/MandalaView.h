#pragma once

#include "core/data/OrderedMap.h"
#include "engine/motion/Easing.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "rules/Route.h"

namespace Corvanta {

class GameSpeedManager;
class IBoardHud;
class SFXController;
class TrainPlacingView;

/// Celebrates new mandalas: a wave runs around their routes, and an emblem for each flies to the counter.
class MandalaView : public Component {
public:
    using Mandalas = OrderedMap<std::string, std::vector<Route>>; ///< By ticket.

    void Construct(IBoardHud& hud, GameSpeedManager& gameSpeed, TrainPlacingView& trains, SFXController& sfx);

    Task<> DoMandalaClaimSequence(std::optional<Route> claimedRoute, Mandalas mandalas);
    Task<> MandalaPopupAnim(int count);
    static std::vector<Route> GetUniqueRoutesForMandalas(const Mandalas& mandalas);

protected:
    void ReadFields(const Fields& fields) override;

private:
    IBoardHud* m_Hud = nullptr;
    GameSpeedManager* m_GameSpeedManager = nullptr;
    TrainPlacingView* m_TrainPlacingView = nullptr;
    SFXController* m_SfxController = nullptr;

    Template m_MandalaTemplate;
    int m_MaxMandalasToSpawn = 5;
    float m_MandalaScaleFactor = 0.9f, m_IdleTime = 1.2f, m_DelayBetweenMandalaSpawns = 0.25f,
          m_MoveToPanelDuration = 0.6f;
    Ease m_ToPanelMovementEase = Ease::InOutCubic, m_ToPanelScalingEase = Ease::InQuad;
};

} // namespace Corvanta
