/*
 * Gives each menu screen the value that identifies it on the stack, as a key in the factory's map
 * and in the change events. Values count up from 0, with jumps where an entry is given a number,
 * and the macro after the enum repeats the names for reflection.
 */
#pragma once

#include "core/data/Enum.h"

namespace Corvanta {

/// The screens of the front end.
enum class FrontEndViewStateType {
    Uninitialised,
    StartScene,
    MainMenu,
    PlayMenu,
    GameBrowser,
    StartGame,
    DebugStartGame,
    SettingsMenu,
    RulebookPopup,
    Lumora,
    GameLobbyUIMenu,
    GameFilterPopup,
    // GameFilterPopup is 11, so 12 and 13 stay unused and counting goes on from 14 to
    // MultiplayerCreateOrJoinMenu at 18. An entry inserted without a number shifts those after it
    // up to the next explicit one.
    MessagePopup = 14,
    SelectMapMenu,
    SelectNumPlayersMenu,
    ConfirmGameSetup,
    MultiplayerCreateOrJoinMenu,
    LumoraUpsellPopup = 20,
    PlayerCustomisation,
    MyGamesMenu,
    AgeGate,
    AcceptTerms,
    Connect,
    LoadingPopup,
    InviteToGamePopup = 28,
    QuitPopup,
    RateThisApp,
    FTUEPopup,
    CrossplayPopup = 33,
    PromotionalPopup,
    XboxStartScreen,
    LocalGameModesMenu,
    LeaderboardScreen,
    ControllerReconnectPopup,
    LeaderboardProgressScreen,
    CompanionAppMainMenu,
    CompanionAppEnterRoomCode,
    CompanionAppLobby,
    CompanionAppIntro,
    LeaderboardEndOfSeasonPopup,
};
// Boost.Describe knows only the names listed here. An enumerator added above but not here still
// compiles, yet reflection does not find it.
BOOST_DESCRIBE_ENUM(FrontEndViewStateType, Uninitialised, StartScene, MainMenu, PlayMenu, GameBrowser,
                    StartGame, DebugStartGame, SettingsMenu, RulebookPopup, Lumora, GameLobbyUIMenu,
                    GameFilterPopup, MessagePopup, SelectMapMenu, SelectNumPlayersMenu, ConfirmGameSetup,
                    MultiplayerCreateOrJoinMenu, LumoraUpsellPopup, PlayerCustomisation, MyGamesMenu, AgeGate,
                    AcceptTerms, Connect, LoadingPopup, InviteToGamePopup, QuitPopup, RateThisApp, FTUEPopup,
                    CrossplayPopup, PromotionalPopup, XboxStartScreen, LocalGameModesMenu, LeaderboardScreen,
                    ControllerReconnectPopup, LeaderboardProgressScreen, CompanionAppMainMenu,
                    CompanionAppEnterRoomCode, CompanionAppLobby, CompanionAppIntro,
                    LeaderboardEndOfSeasonPopup)

} // namespace Corvanta
