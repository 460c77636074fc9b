#pragma once

#include "board/extras/LongestRouteLabel.h"
#include "endgame/EndGameBonusPath.h"
#include "engine/motion/Tween.h"

namespace Corvanta {

class BonusCardImageProvider;
class IBoardHud;
class LocalPlayerManager;
class SFXController;
class ScreenPositioningService;
class TrainPlacingView;

/// The two reveals at the end of a game. Each clears the trains away, lays every player's best again, the
/// least first, hands the winners their ticket, and puts the other trains back.
class LongestRouteView : public Component {
public:
    using Seats = std::vector<PlayerIdType>;

    void Construct(BoardView& board, TrainPlacingView& trains, IBoardHud& hud, GameState& gameState,
                   SFXController& sfx, BonusCardImageProvider& bonusCards,
                   ScreenPositioningService& positioning, LocalPlayerManager& localPlayer);

    /// Trails of one length are laid together.
    Task<> ShowLongestRoute(Seats players);
    /// A network's cities light up in turn, and its label counts them.
    Task<> ShowLargestNetwork(Seats players);

    void ShowLongestRouteLabel(const std::string& cityId, PlayerIdType seat, int count, bool isWinner);
    void ShowLargestNetworkLabel(const std::string& cityId, PlayerIdType seat, int count, bool isWinner);

protected:
    void ReadFields(const Fields& fields) override;
    void LateUpdate() override;

private:
    void Open(const std::string& toast);
    Task<> Close(std::vector<EndGameBonusPath> paths);
    Task<> ShowPath(LongestRoutePath path, bool isWinner);
    Task<> ShowNetwork(ExplorerNetwork network, int largestSize);
    Task<> PlaceBranch(PlayerIdType seat, SceneObject parent, LocatorBranch branch);
    Task<> PlaceBranches(PlayerIdType seat, SceneObject parent, const std::vector<LocatorBranch>& branches);
    Task<> PlaceTrains(PlayerIdType seat, SceneObject parent, const std::vector<BoardPose>& locators);
    Task<> HighlightCityNetwork(const ExplorerNetwork& network, int largestSize);
    LongestRouteLabel& TryAddLabel(const std::string& cityId);

    BoardView* m_BoardView = nullptr;
    TrainPlacingView* m_TrainPlacingView = nullptr;
    IBoardHud* m_Hud = nullptr;
    GameState* m_GameState = nullptr;
    SFXController* m_SfxController = nullptr;
    BonusCardImageProvider* m_BonusCardImageProvider = nullptr;
    ScreenPositioningService* m_ScreenPositioningService = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;

    Template m_InfoLabelTemplate;
    float m_TrainPlacingInterval = 0.3f, m_RouteAnimationInterval = 1;
    float m_TicketMoveDelay = 1, m_TicketMoveDuration = 1, m_HideDelay = 2.5f;
    float m_NetworkHighlightInterval = 0.07f, m_NodeAppearDuration = 0.1f;
    Ease m_NodeAppearCurve = Ease::OutBack;
    float m_NodePunchScale = 1.5f, m_NodePunchScaleDuration = 0.4f, m_NodePunchScaleDelay = 0.2f,
          m_NodePunchWaitTime = 0.2f;

    OrderedMap<std::string, LongestRouteLabel*> m_InfoLabels;
};

} // namespace Corvanta
