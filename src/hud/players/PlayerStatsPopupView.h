#pragma once

#include "hud/BoundView.h"
#include "rules/state/PlayerIdDictionary.h"

namespace Corvanta {

class AiDebugInfoView;
class CorvantaInputManager;
class DestinationCardMapProvider;
class DestinationCardProvider;
class GameState;
class IHudBoard;
class LocalPlayerManager;
class PlayerAvatarProvider;
struct DrawCardsGameHistory;
struct GameHistoryEntry;
struct InputContext;
struct PlayerGameState;

/// One player's numbers and last move; after the game, their tickets.
class PlayerStatsPopupView : public BoundView {
public:
    void Construct(GameState& gameState, LocalPlayerManager& localPlayer, PlayerAvatarProvider& avatars,
                   DestinationCardProvider& tickets, DestinationCardMapProvider& ticketMaps, IHudBoard& board,
                   CorvantaInputManager* input);

    void ShowPlayerStats(bool isShow);

    /// `entry` is the player's last, or null.
    void UpdatePlayerStats(const PlayerGameState& player, PlayerIdType playerId,
                           const GameHistoryEntry* entry, bool isEndGame);
    void SetTrainStatImage(PlayerIdType seat, const Sprite& carriage) {
        m_CarriageSprites.SetData(seat, carriage);
    }
    void OnCloseButtonPressed();
    bool IsPopupOpen() const { return m_IsPopupOpen; }

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

private:
    void ShowPreviousTurn(const GameHistoryEntry* entry);
    void ShowDrawnCards(const DrawCardsGameHistory& draws);
    void ShowFinalDestinationCards(PlayerIdType seat);
    void UpdatePlayerAvatarAndTrain(PlayerIdType seat);
    void ScrollByGamepad();
    void HandleConsoleBackButton(const InputContext&) { OnCloseButtonPressed(); }

    GameState* m_GameState = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;
    PlayerAvatarProvider* m_PlayerAvatarProvider = nullptr;
    DestinationCardProvider* m_DestinationCardProvider = nullptr;
    DestinationCardMapProvider* m_MapProvider = nullptr;
    IHudBoard* m_Board = nullptr;
    CorvantaInputManager* m_InputManager = nullptr;
    /// For developers: the hand and tickets of the player shown. It starts hidden.
    Weak<AiDebugInfoView> m_AiDebugInfoView;

    PlayerIdDictionary<Sprite> m_CarriageSprites;
    SceneObject m_previouslySelectedUI;
    bool m_IsPopupOpen = false;
};

} // namespace Corvanta
