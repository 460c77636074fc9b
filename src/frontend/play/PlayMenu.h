#pragma once

#include "core/time/DateTime.h"
#include "frontend/stack/PanelViewState.h"
#include "multiplayer/records/LobbyEnums.h"

namespace Corvanta {

class FTUEStorage;
class ICorvantaInput;
class ILobbyManager;
class MultiplayerConnectionHelper;

/// Where a new game is chosen: alone against the computer, online live or over days, with friends, or
/// on one table. Before an online game it checks that online play is open to the player and that they are
/// not in too many games; before a game on this device, that there are not too many of its kind stored.
class PlayMenu : public PanelViewState<FrontEndViewStateType::PlayMenu> {
public:
    static constexpr int MAXIMUM_SINGLE_PLAYER_GAMES_COUNT = 5;
    static constexpr int MAXIMUM_GAMES_COUNT = 50;
    /// Every limit check shows its loading popup at least this long, so that it does not flicker.
    static constexpr TimeSpan kMinimumLoadingTime = TimeSpan::FromMilliseconds(600);

    void Construct(Named<UITools::BindingManager, kType> ui, ILobbyManager& lobbies, FTUEStorage& ftue,
                   MultiplayerConnectionHelper& connection, ICorvantaInput& input);

    void OnEnter() override;
    void OnExit() override;
    void OnSuspend(FrontEndViewStateType suspendedBy) override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;

    // The local-modes menu starts the same flows.
    static Task<> PassAndPlayButtonPressed(FrontEndController& controller, ILobbyManager& lobbies);
    static Task<> CompanionAppButtonPressed(FrontEndController& controller, ILobbyManager& lobbies);
    static Task<bool> IsAtMaximumSinglePlayerGames(GameModeType mode, FrontEndController& controller,
                                                   ILobbyManager& lobbies);
    static void ShowMaximumGamesPopup(const std::string& messageKey, FrontEndController& controller);

    static int GetEnabledLocalGameModesCount();
    static bool IsPnPEnabled();
    static bool IsCompanionAppEnabled();

private:
    void BindButtons();
    void SetControllerNavigation();
    void Run(Task<> flow);

    Task<> OnSinglePlayerPressed();
    Task<> OnOnlinePressed();
    Task<> OnLongDistancePressed();
    Task<> OnOnlineWithFriendsPressed();
    Task<> OnPassAndPlayPressed();
    void OnLocalPressed();

    Task<bool> IsAtMaximumOnlineGames();
    Task<bool> CanAccessOnlineGames();
    void ShowLongDistanceInfoPopup(bool isOnTheWayIn);
    void GoToCreateOrJoinLongDistance();
    void TryAccessOnlineModes();

    /// One flow at a time, whichever screen started it.
    static bool m_AsyncFunctionCallInProgress;
    static Task<> LocalModeFlow(FrontEndController& controller, GameModeType mode, ILobbyManager* lobbies);
    static Task<bool> CountLocalGames(FrontEndController& controller, GameModeType mode,
                                      ILobbyManager* lobbies);

    ILobbyManager* m_LobbyManager = nullptr;
    FTUEStorage* m_FTUEStorage = nullptr;
    MultiplayerConnectionHelper* m_ConnectionHelper = nullptr;
    ICorvantaInput* m_Input = nullptr;
    bool m_IsAccessingOnline = false;
    bool m_IsAccessingAsync = false;
};

} // namespace Corvanta
