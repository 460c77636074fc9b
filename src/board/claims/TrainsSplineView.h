#pragma once

#include "engine/motion/Spline.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class BoardView;
class IBoardHud;
class ScreenPositioningService;
class TrainTokenView;

/// Another way of laying a claim's trains: they leave the seat's panel in a row, run along its train path and
/// then settle onto the track. The game lays its trains with `TrainPlacingView`; this one is kept for a
/// livelier table.
class TrainsSplineView : public Component {
public:
    /// Between two tokens in the row, in the UI's world units.
    static constexpr float kTokenSpacing = 0.4f;
    /// The counter falls as a token passes this share of the path.
    static constexpr float kCountedAtFraction = 0.2f;

    void Construct(IBoardHud& hud, BoardView& board, ScreenPositioningService& positioning,
                   TrainTokenView& tokens);

    /// The seat's counter falls by one for each token, from `carriagesBefore`. A track that has trains
    /// already is left as it is.
    Task<> PlaceTrains(const Route& route, PlayerIdType seat, bool isLocal, int carriagesBefore);

protected:
    void ReadFields(const Fields& fields) override;

private:
    Sequence RunAlong(SceneObject token, const Spline& path, float delay) const;

    IBoardHud* m_Hud = nullptr;
    BoardView* m_BoardView = nullptr;
    ScreenPositioningService* m_ScreenPositioningService = nullptr;
    TrainTokenView* m_TrainTokenView = nullptr;

    float m_RunDuration = 1.1f, m_LandingDuration = 0.35f, m_TokenScale = 1;
};

} // namespace Corvanta
