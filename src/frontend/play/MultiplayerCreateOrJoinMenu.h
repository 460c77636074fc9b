#pragma once

#include "frontend/stack/PanelViewState.h"
#include "multiplayer/lobbies/LobbyPtr.h"

namespace Corvanta {

class CorvantaAnalytics;
class DataProvider;
class ICorvantaInput;
class ICurrentLobbyProvider;
class ILobbyManager;
class IPlayerCustomisationStorage;
class LeaderboardManager;

/// Online play's first choice: a quick game, a new public game, a game to join by its code or from the
/// browser, or a private lobby of friends. Live games and games by turns over days share it; over days only
/// create and join are offered. The play menu pushes it and then picks the mode (`SetOnline` or
/// `SetLongDistanceMode`).
class MultiplayerCreateOrJoinMenu
    : public PanelViewState<FrontEndViewStateType::MultiplayerCreateOrJoinMenu> {
public:
    enum class Mode { Online, LongDistance };

    /// At most this many public lobbies are weighed by a quick game.
    static constexpr int kQuickGameLobbyCount = 32;

    void Construct(Named<UITools::BindingManager, kType> ui, ILobbyManager& lobbies,
                   ICurrentLobbyProvider& currentLobby, IPlayerCustomisationStorage& customisation,
                   DataProvider& data, CorvantaAnalytics& analytics, ICorvantaInput& input,
                   LeaderboardManager& leaderboards);

    void OnEnter() override;
    void OnExit() override;
    void OnSuspend(FrontEndViewStateType suspendedBy) override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;

    void SetOnline();
    void SetLongDistanceMode();
    void SetCreateJoinGameText(bool isLongDistance);
    Mode CurrentMode() const { return m_Mode; }

    Task<> OnQuickGameButtonPressed();
    void OnCreateNewGameButtonPressed();
    void OnJoinGameButtonPressed();
    void OnOnlineWithFriendsPressed();

    /// The lobby a quick game joins: the nearest to the player's score among those it may join, or null.
    /// Lobbies at equal distance keep the order they came in.
    static LobbyPtr PickQuickGameLobby(LobbyList lobbies, int playerScore);

private:
    void SelectFirstGameButton();

    ILobbyManager* m_LobbyManager = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    IPlayerCustomisationStorage* m_PlayerCustomisationStorage = nullptr;
    DataProvider* m_DataProvider = nullptr;
    CorvantaAnalytics* m_Analytics = nullptr;
    ICorvantaInput* m_Input = nullptr;
    LeaderboardManager* m_LeaderboardManager = nullptr;
    Mode m_Mode = Mode::Online;
};

} // namespace Corvanta
