#pragma once

#include "core/Container.h"
#include "core/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/PlayerIdType.h"
#include "rules/state/CardList.h"
#include "tutorials/GameTutorial.h"

#include <deque>

namespace Corvanta {

class DestinationCardsHandView;
class FTUEStorage;
class GameState;
class HandView;
class IHudBoard;
class ICorvantaInput;
class ICurrentLobbyProvider;
class ILobbyManager;
class InGameFTUEPopupView;
class PauseMenuView;

/// The tutorial game, and the hints that are shown once. Each `TryShow` ends when play may go on: with the
/// value of the button pressed, or at once with its continue value when nothing is shown. A step counts as
/// seen, and is stored, before its popup opens. A request made while a popup is open waits for it to close.
///
/// A popup takes the gamepad's selection, and gives it back when it closes: to what was selected before,
/// else to the hand's right-most card, and to the top ticket while the ticket drawer is open. Over the open
/// pause menu it leaves the selection to the menu, which selects the popup's button as it closes.
///
/// A popup about a route stands in the half of the screen away from it, and its dimming leaves the route in
/// sight: the track lit as chosen when there is one, else for the page on claimed routes the one just
/// claimed.
class InGameFTUE : public IInitializable, public TaskOwner {
public:
    void Construct(FTUEStorage& tutorials, ICorvantaInput& input, ILobbyManager& lobbies,
                   ICurrentLobbyProvider& currentLobby, InGameFTUEPopupView* popup, HandView* hand,
                   DestinationCardsHandView* tickets, PauseMenuView* pauseMenu, IHudBoard* board = nullptr,
                   const GameState* gameState = nullptr);
    /// The tutorial game of its map is under way once its scene starts.
    void Initialize() override;

    /// Set while a popup holds the gamepad's selection; the turn leaves the selection alone meanwhile.
    bool OpenPopupFlagSet = false;

    bool IsCurrentGameATutorial() const;
    /// Stores that state for the current map's record, if it differs.
    void SetTutorialState(GameTutorial::State state);
    /// The player leaves the tutorial on purpose: it stays to be carried on from the menus, but the next
    /// start does not ask about it as it does after the program was killed.
    void OnTutorialLeft();
    bool IsTutorialOpen() const { return m_IsShown; }
    /// The first button of the popup that is shown, if there is one.
    SceneObject GetButton1() const;
    /// What the selection goes back to when the popup closes, in place of what was selected when it opened.
    void SetSelectionOnClosed(SceneObject target) { m_LastHudUISelectionTarget = target; }
    // The fixed deal of a tutorial game.
    int GetSeed() const;
    std::optional<std::vector<PlayerIdType>> GetPlayerOrderOverride() const;
    std::optional<CardList> GetTopTrainCardsOverride() const;

    // The Kettrim and Brennor tutorial games.
    Task<bool> TryShowKettrimObjectivePopup();
    Task<bool> TryShowKettrimTurnActionsPopup();
    Task<bool> TryShowKettrimLocomotivesPopup();
    Task<bool> TryShowKettrimRoutesPopup();
    /// Tells whether the player wants more tickets all the same.
    Task<bool> TryShowKettrimTicketsIncompletePopup();
    Task<bool> TryShowKettrimTicketsCompletedPopup();
    Task<bool> TryShowBrennorNewFeaturesPopup();

    // The hints; the start-game ones switch a map's hints on or off.
    Task<bool> TryShowYarrowinStartGameHint();
    Task<bool> TryShowYarrowinFamiliarRulesHint();
    Task<bool> TryShowYarrowinCardCombineHint();
    Task<bool> TryShowYarrowinSpecialRouteHint();
    Task<bool> TryShowYarrowinLocomotiveHint();
    Task<bool> TryShowYarrowinFerriesHint();
    Task<bool> TryShowYarrowinGlobetrotterHint();
    Task<bool> TryShowYarrowinTunnelsHint();
    Task<bool> TryShowOstrivelStartGameHint();
    Task<bool> TryShowKettrimTormunsStartGameHint();
    Task<bool> TryShowKettrimUlbrandStartGameHint();
    Task<bool> TryShowBrennorPelgarinStartGameHint();
    Task<bool> TryShowBrennorTormunsStartGameHint();
    Task<bool> TryShowBrennorUlbrandStartGameHint();
    Task<bool> TryShowDunmarrowStartGameHint();
    Task<bool> TryShowDunmarrowFerriesHint();
    Task<bool> TryShowDunmarrowCompleteTicketsHint();
    Task<bool> TryShowDunmarrowPickTicketsHint();
    Task<bool> TryShowEskervaleStartGameHint();
    Task<bool> TryShowEskervaleFerriesHint();
    Task<bool> TryShowMountainRouteHint();
    Task<bool> TryShowEskervaleExplorerBonus();
    Task<bool> TryShowRookhallowStartGameHint();
    Task<bool> TryShowRookhallowFerriesHint();
    Task<bool> TryShowRookhallowSouvenirsHint();
    Task<bool> TryShowRookhallowClaimSouvenirsHint();
    Task<bool> TryShowRookhallowLastSouvenirsHint();
    Task<bool> TryShowGrisvaldStartGameHint();
    Task<bool> TryShowGrisvaldLocomotiveHint();
    Task<bool> TryShowGrisvaldCountryTicketsHint();
    Task<bool> TryShowGrisvaldTunnelsHint();

    // By the current map: each asks the request of its map, or answers false at once.
    Task<bool> TryShowNewFeaturesPopup();
    Task<bool> TryShowOnInitialTicketsDealtPopup();
    Task<bool> TryShowFerriesHint();
    Task<bool> TryShowTunnelsHint();
    Task<bool> TryShowLocomotiveHint();
    Task<bool> TryShowRouteClaimedPopup();

private:
    /// One popup of a map's record, and the values its buttons give.
    struct Popup {
        std::string MapId;
        std::string ContentName;
        std::string Step; ///< The record's flag that tells whether it was shown.
        bool ContinueValue = true;
        bool IsButton1Shown = true;
        bool Button1Value = true;
        bool IsButton2Shown = false;
        bool Button2Value = false;
        bool SetsStep = true;          ///< A first page leaves the flag to its second.
        bool IsAboutLastClaim = false; ///< Shown after a claim, when its track is no longer lit.
    };
    struct Queued {
        Popup Request;
        Promise<bool> Result;
    };

    LobbyPtr CurrentLobby() const;
    std::string CurrentMapId() const;
    bool IsTutorialForCurrentGame(const GameTutorial& tutorial) const;
    bool IsHintForCurrentGame(const GameTutorial& tutorial) const;

    Task<bool> TryShowGenericPopup(Popup popup);
    /// One button, which goes on; for Eskervale the continue value is false.
    Task<bool> TryShowSimplePopup(std::string mapId, std::string contentName, std::string step);
    Task<bool> TryShowHintPopup(std::string mapId, std::string contentName, std::string step);
    /// Accepting turns the map's hints on; anything else turns them off.
    Task<bool> TryShowStartGameHint(std::string mapId, std::string contentName);
    Task<bool> ThenExplorerBonus(Task<bool> first);
    Task<bool> TwoPages(Task<bool> first, Popup second);
    Task<bool> YarrowinStartGame();

    /// Shows the popup now, or once the open one closes. False when the step was seen meanwhile.
    bool Show(const Queued& queued);
    void ShowNext();
    void ShowPopup(const std::string& contentName);
    /// Keeps in sight what the page speaks of: the sheet moves away from it, and the dimming goes round it.
    void FrameFocus(bool isAboutLastClaim);
    void HidePopup();
    void SetButton(std::string_view name, bool isShown, bool value, const Promise<bool>& result);
    void SetCurrentSelectionTarget(bool isButton1Shown, bool isButton2Shown);
    void SetHudUIToPreviousTarget();
    bool IsPauseMenuOpen() const;

    FTUEStorage* m_FtueStorage = nullptr;
    ICorvantaInput* m_InputManager = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    InGameFTUEPopupView* m_Popup = nullptr;
    HandView* m_HandView = nullptr;
    DestinationCardsHandView* m_DestinationCardsHandView = nullptr;
    PauseMenuView* m_PauseMenuView = nullptr;
    IHudBoard* m_Board = nullptr;
    const GameState* m_GameState = nullptr;

    bool m_IsShown = false;
    SceneObject m_LastHudUISelectionTarget;
    std::deque<Queued> m_Waiting;
};

} // namespace Corvanta
