#pragma once

#include "core/Container.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class AIManager;
class CorvantaAnalytics;
class CorvantaInputManager;
class DestinationCardsDeckView;
class DestinationCardsHandView;
class GameExitManager;
class GameManager;
class GameState;
class HandView;
class ICorvantaInput;
class IHudBoard;
class LeaderboardManager;
class LobbyNotificationsManager;
class LocalPlayerManager;
class PauseMenuView;
class PlatformLine;
class PlayerAvatarProvider;
class PlayerStatsPopupView;
class SettingsManager;
class SFXController;
class ToastManager;
class TooltipUI;
class TrainCardPilesView;

/// All that the HUD works with. The container fills it member by member.
struct HudServices {
    // The game.
    GameState& State;
    LocalPlayerManager& LocalPlayer;
    GameManager& Session;
    GameExitManager& Exit;
    AIManager& ComputerPlayers;

    // The table.
    IHudBoard& Board;
    HandView& Hand;
    TrainCardPilesView& Piles;
    Named<BindingManager, "TrainDeckUI"> TrainDeckUI;
    DestinationCardsHandView& TicketDrawer;
    DestinationCardsDeckView& TicketDeck;
    PlayerAvatarProvider& Avatars;
    PlatformLine& Platforms;

    // What opens over it.
    PlayerStatsPopupView& StatsPopup;
    PauseMenuView& PauseMenu;
    ToastManager& Toasts;
    TooltipUI& Tooltip;

    // The application.
    ICorvantaInput& Input;
    CorvantaInputManager* Gamepad; ///< Null in the editions without one.
    SettingsManager& Settings;
    SFXController& Sfx;
    CorvantaAnalytics& Analytics;
    LeaderboardManager& Leaderboards;
    LobbyNotificationsManager& Notifications;
};

} // namespace Corvanta
