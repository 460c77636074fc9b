#pragma once

#include "ai/decision/AIContext.h"
#include "core/data/Colour.h"
#include "engine/scene/Component.h"
#include "rules/commands/GameEventData.h"

namespace Corvanta {

class AIManager;
class BoardView;
class GameCommandManager;
class ICurrentLobbyProvider;
class ScreenPositioningService;
namespace UITools {
class BindingManager;
}

/// Shows on the board why a computer player made the move just executed: pins on the ends of its open
/// tickets, the paths it plans for them (or an expert's best route), the cards it holds and needs, and its
/// reasons. A drawing stays two seconds of real time, and longer while the game is paused; the next move
/// replaces it. Developers switch it on with "ShowAIOverlay".
class AIDebugOverlay : public Component {
public:
    struct ColorKey {
        TrainColourType ColorStr;
        Colour Color, FontColor;
    };

    static constexpr int kCardSlots = 9;

    void Construct(ICurrentLobbyProvider& currentLobby, AIManager& aiManager, BoardView& boardView,
                   GameState& gameState, ScreenPositioningService& screenPositioningService,
                   GameCommandManager& commandManager);

    /// Returns at once; the drawing goes by itself.
    void ShowMoveOverlay(const GameEventData& eventData);
    /// Draws one move's explanation at once, in place of what was drawn.
    void DrawMove(const AIMoveExplanationData& explanation);
    void ToggleOverlay();
    void SetShowOverlay(bool shouldShow);
    static bool IsShowingOverlays();
    void SetIsPaused(bool isPaused);
    void TogglePause();
    void Cleanup(bool immediate);
    Vector3 GetPointForNodeName(std::string_view nodeName) const;

    /// What the current move drew on the board: pins, labels and path pieces.
    const std::vector<SceneObject>& SpawnedStuff() const { return m_SpawnedStuff; }
    /// Each path, as its points, in the order drawn.
    const std::vector<std::vector<Vector3>>& DrawnPaths() const { return m_DrawnPaths; }

protected:
    void ReadFields(const Fields&) override;
    void Start() override;

private:
    Task<> ShowMove(GameEventData eventData);
    void DrawTicketPins(const AIMoveExplanationData& explanation);
    void DrawTicketPaths(const AIMoveExplanationData& explanation);
    void DrawBestRoute(const AIMoveExplanationData& explanation);
    void DrawCards(std::string_view box, const ColourCounts& counts);
    void DrawText(const AIMoveExplanationData& explanation);
    std::vector<Vector3> TrackPoints(const AIMoveExplanationData& explanation, const std::string& a,
                                     const std::string& b, Vector3 from) const;
    std::string BoardIdOfNode(const AIMoveExplanationData& explanation, const std::string& node) const;
    void DrawPath(const std::vector<Vector3>& points);
    void DrawSegment(Vector3 from, Vector3 to);

    ICurrentLobbyProvider* m_currentLobby = nullptr;
    AIManager* m_AiManager = nullptr;
    BoardView* m_BoardView = nullptr;
    GameState* m_GameState = nullptr;
    ScreenPositioningService* m_ScreenPositioningService = nullptr;
    Weak<UITools::BindingManager> m_Binding;
    std::vector<SceneObject> m_SpawnedStuff;
    std::vector<std::vector<Vector3>> m_DrawnPaths;
    int m_CurrentEventId = -1;
};

} // namespace Corvanta
