#pragma once

#include "board/extras/SouvenirIcon.h"
#include "core/data/OrderedMap.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class BoardView;
class GameSpeedManager;
class GameState;
class IBoardHud;
class ICorvantaInput;
class PositionBoardCamera;
class SFXController;
class ScreenPositioningService;
struct PlayerGameState;
struct RouteRawData;

/// The souvenirs above the board: the icons over cities that have one to give, the choice between two,
/// and every flight of a souvenir to or from a city.
class SouvenirView : public Component {
public:
    void Construct(GameState& gameState, BoardView& board, ScreenPositioningService& positioning,
                   IBoardHud& hud, GameSpeedManager& gameSpeed, SFXController& sfx,
                   PositionBoardCamera& camera, ICorvantaInput& input);

    // Icons over cities.
    /// Those that the player could take by claiming the route, and no others.
    void ShowSouvenirsForRoute(const PlayerGameState& player, const std::string& routeId);
    /// False if the city has no pile.
    bool TryShow2DSouvenirForNode(const std::string& cityId, bool followsCity);
    void ClearNodeSouvenirIcons();
    void Clear() { ClearNodeSouvenirIcons(); }
    void HighlightSouvenirsForRoute(const RouteRawData& route);
    void TryHighlightIcon(const std::string& cityId);
    void HideHighlights();

    // The choice between a route's ends, whose icons have both been shown.
    void SetupSouvenirButtons(const RouteRawData& route, std::function<void(std::string)> onChosen);
    void OnChoiceMade(const std::string& cityId);
    void RestoreSouvenirChoiceHighlighting();

    // Flights. Those that place a pile leave it showing on its city.
    Task<> ShowSouvenirClaimAnimation(PlayerIdType seat, const std::string& cityId);
    Task<bool> InitialSouvenirPlacingSequence(const GameState& state);
    Task<bool> OpponentPlacingSouvenirSequence(SouvenirType type, PlayerIdType seat,
                                               const std::string& cityId);
    /// `start` is in the UI's world space.
    Task<bool> LocalPlayerPlacingSouvenirSequence(SouvenirType type, Vector2 start,
                                                  const std::string& cityId);
    float SouvenirClaimDuration() const;
    float OpponentPlaceSouvenirDuration() const {
        return m_Opponent2dAnimSec + m_Opponent2dIdleSec + m_OpponentPlacing3DSequenceSec;
    }

protected:
    void ReadFields(const Fields& fields) override;
    void LateUpdate() override;

private:
    void Grow(SouvenirIcon& icon);
    void Shrink(SouvenirIcon& icon) const;
    void PutBack(SouvenirIcon& icon) const;
    void PlaceOverCity(const SouvenirIcon& icon) const;
    void ShowPile(const std::string& cityId) const;
    static void LinkChoices(SouvenirIcon& from, SouvenirIcon& to);

    SceneObject CreateFlyingIcon(SouvenirType type, Vector2 position, float scale) const;
    Tween LandOnCity(SceneObject icon, const std::string& cityId, float duration, Ease ease) const;
    Task<bool> Finish(Sequence placing, bool playsSound);

    GameState* m_GameState = nullptr;
    BoardView* m_BoardView = nullptr;
    ScreenPositioningService* m_ScreenPositioningService = nullptr;
    IBoardHud* m_Hud = nullptr;
    GameSpeedManager* m_GameSpeedManager = nullptr;
    SFXController* m_SfxController = nullptr;
    PositionBoardCamera* m_PositionBoardCamera = nullptr;
    ICorvantaInput* m_Input = nullptr;

    Template m_SouvenirIconTemplate;
    float m_InitialSpacing = 190, m_InitialVerticalOffset = 160, m_InitialMiddleTargetScale = 2;
    float m_InitialMoveToMiddleDuration = 0.6f, m_InitialIdleTime = 1;
    float m_Opponent2dIconScale = 1.5f, m_Opponent2dAnimSec = 0.5f, m_Opponent2dIdleSec = 0.5f,
          m_OpponentPlacing3DSequenceSec = 0.7f;
    float m_MoveToMiddleDuration = 0.5f, m_TargetScale = 1, m_IdleTime = 0.6f, m_MoveToPanelDuration = 0.5f;
    float m_zoomThresholdForScaleUpAnimation = 0.4f, m_ZoomedOut2DHoverScale = 1.2f,
          m_ZoomedIn2dHoverScale = 1;
    float m_HoverScaleDuration = 0.25f, m_HoverOutScaleDuration = 0.2f;
    Ease m_InitialMoveToMiddleCurve = Ease::OutBack, m_InitialMoveToNodeCurve = Ease::InOutCubic;
    Ease m_OpponentPanelInitialMovementCurve = Ease::OutQuad,
         m_OpponentPanelInitialScaleCurve = Ease::OutBack, m_OpponentPanelPlacingCurve = Ease::InOutCubic;
    Ease m_ToMiddleMovementEase = Ease::InOutCubic, m_ToMiddleScalingEase = Ease::OutBack,
         m_ToPanelMovementEase = Ease::InOutCubic, m_ToPanelScalingEase = Ease::InQuad;
    Ease m_HoverScaleCurve = Ease::OutBack, m_HoverOutScaleCurve = Ease::InQuad;

    OrderedMap<std::string, SouvenirIcon*> m_Souvenirs;
    std::vector<SouvenirIcon*> m_NodesInHoverState, m_CurrentSouvenirChoices;
    bool m_UpdatePositions = false;
};

} // namespace Corvanta
