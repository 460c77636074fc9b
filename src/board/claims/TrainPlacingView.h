#pragma once

#include "board/BoardSpace.h"
#include "core/data/OrderedMap.h"
#include "engine/motion/Spline.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Assets.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class BoardView;
class GameSpeedManager;
class GameState;
class IBoardHud;
class RouteView;
class SFXController;
class TrainCardView;
class TrainTokenView;

/// Plays a claim: the cards that pay for it, the trains that drop onto the track, and the waves that run
/// along placed trains.
class TrainPlacingView : public Component {
public:
    using Colours = std::vector<TrainColourType>;
    enum class HighlightAnimationType { FromTheBack, FromTheFront };
    BOOST_DESCRIBE_NESTED_ENUM(HighlightAnimationType, FromTheBack, FromTheFront)

    void Construct(IBoardHud& hud, BoardView& board, TrainTokenView& tokens, SFXController& sfx,
                   GameState& gameState, GameSpeedManager& gameSpeed);

    // Trains. A track that has some already is left as it is.
    /// The seat's counter falls by one as each lands.
    Task<> PlaceTrains(const Route& route, PlayerIdType seat, bool isLocal, int carriagesBefore);
    void PlaceTrainsInstant(RouteView* routeView, PlayerIdType seat);
    float GetTotalTravelTime(int trainCount) const;
    void ClearPlacedRoutes();
    /// In the order of the track's locators.
    std::vector<SceneObject> GetCarriagesInRouteView(const RouteView* routeView) const;

    // Trains that belong to no track.
    SceneObject CreateRouteParent(const std::string& name) const;
    SceneObject CreateTrainTokenForPlayer(PlayerIdType seat, int index, bool isOutlined, SceneObject parent);
    void SetAllTrainOutlinesActive(bool isActive);

    // The cards fan out, and leave by the top of the screen.
    Task<> DiscardCardsLocalPlayer(const Colours& played, TrainCardView& selectedCard);
    Task<> DiscardCardsOpponent(const Colours& played, PlayerIdType seat, int handCountBefore);
    float GetOpponentDiscardCardsTotalDuration(int cardCount) const;

    // Waves. The first runs until it is stopped; the mandala's goes once around its loop.
    void HighlightClaimedRoute(const Route& route);
    void StopClaimedRouteHighlight(const std::string& routeViewName);
    void StopAllClaimedRouteHighlights();
    void HighlightMandalaRoutes(const std::optional<Route>& start, const std::vector<Route>& routes,
                                Action onComplete = {});

protected:
    void ReadFields(const Fields& fields) override;

private:
    struct WaveStyle {
        float MaxScale = 1.5f, DelayBetweenCarriages = 0.15f, CarriageDuration = 0.3f;
        Curve ScaleCurve;

        void ReadFields(const Fields& fields);
    };

    struct Wave {
        Tween Motion;
        std::vector<SceneObject> Carriages;
    };

    std::vector<SceneObject> CreateTrains(RouteView& routeView, PlayerIdType seat, bool isOutlined);
    Sequence Drop(SceneObject token) const;
    void PlayPlacingSounds(const Route& route, int trainCount);
    Sequence AnimateTrains(const std::vector<SceneObject>& carriages, const WaveStyle& style) const;
    static void StopClaimedRouteHighlightSequence(const Wave& wave);

    std::vector<SceneObject> CreateCards(const Colours& colours, Vector2 position) const;
    Sequence FanOutOfHand(const std::vector<SceneObject>& cards) const;
    Sequence FanOutOfPanel(const std::vector<SceneObject>& cards, const Spline& path, PlayerIdType seat,
                           int handCount) const;
    Sequence FlyToDiscardPile(const std::vector<SceneObject>& cards, float duration) const;

    IBoardHud* m_Hud = nullptr;
    BoardView* m_BoardView = nullptr;
    TrainTokenView* m_TrainTokenView = nullptr;
    SFXController* m_SfxController = nullptr;
    GameState* m_GameState = nullptr;
    GameSpeedManager* m_GameSpeedManager = nullptr;

    Template m_TrainCardViewTemplate;
    std::vector<SceneObject> m_CardFanSpline; ///< The points that it runs through.
    SceneObject m_DiscardDeck;
    float m_TrainPlacementSFXDelay = 0.55f, m_TrainFadeInTime = 0.2f, m_TrainPlacementTime = 1;
    float m_TrainPlacementInterval = 0.1f, m_TrainDropHeight = 1;
    float m_routePlacementFlashTime = 0.4f;
    int m_routePlacementFlashLoops = 4;
    float m_PlayerCardDiscardDuration = 0.5f, m_OpponentCardDiscardDuration = 0.4f;
    float m_OpponentCardDiscardInitialDelay = 0.1f, m_OpponentCardDiscardFanOutDelay = 0.1f;
    float m_OpponentShowCardTime = 1;
    float m_OpponentCardSpacing = 50; ///< In the HUD's units, in which the panel's card path runs.
    float m_OpponentCardMinDistance = 1, m_OpponentCardMinDistanceAtMinScale = 0.24f;
    float m_OpponentScaleOffset = 0.04f, m_OpponentScaleMin = 0.65f;
    WaveStyle m_Highlight, m_MandalaHighlight;
    float m_DelayBetweenHighlightLoops = 0.3f;
    HighlightAnimationType m_HighlightAnimationType = HighlightAnimationType::FromTheBack;

    OrderedMap<const RouteView*, SceneObject> m_PlacedRoutes;
    OrderedMap<std::string, Wave> m_ActiveHighlightSequences;
    std::vector<SceneObject> m_SpawnedTrains;
};

} // namespace Corvanta
