#pragma once

#include "core/async/Task.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/LobbyData.h"

namespace Corvanta {

class FrontEndController;
namespace UITools {
class BindingManager;
}
class ICurrentLobbyProvider;
class ILobbyManager;
class IPlayerNetworkIdManager;
class MessagePopup;
namespace VLW::Hub {
class HubManager;
}

/// The lobby actions that several screens share: continuing a game, opening a lobby that waits for
/// players, and explaining a lobby's failure.
class FrontEndLobbyHelper : public TaskOwner {
public:
    FrontEndLobbyHelper(FrontEndController& controller, ILobbyManager& lobbies, IPlayerNetworkIdManager& ids,
                        ICurrentLobbyProvider& currentLobby)
        : m_FrontEndController(controller),
          m_LobbyManager(lobbies),
          m_NetworkIds(ids),
          m_CurrentLobby(currentLobby) {}

    /// What a phone is started with to reach this table's server: the phone edition is an app, which no
    /// web link opens, so the host shows this address beside the room code rather than a code to scan.
    static std::string CompanionServerAddress();
    /// Whether a phone on the network could reach the server at the game's address: none reaches this
    /// machine's loopback.
    static bool CanPhonesReachServer();
    /// How phones join, on a screen that says it: the server's address under `leadTerm`, or, while the
    /// server is on loopback, that phones need it started on the network's address.
    static void ShowCompanionServer(UITools::BindingManager& ui, std::string_view leadTerm);

    /// Fills a popup that the caller has just pushed, by the kind of error; a null error is a lost
    /// connection.
    static void ShowErrorMessage(MessagePopup& popup, const std::exception_ptr& error, Action onCancel);
    /// A failure that came of the player's sign-in being ended elsewhere is told by the hub, which says so
    /// and offers to sign in again, over the main menu; false, with nothing changed, for any other failure.
    static bool ShowSignedOutInstead(FrontEndController& controller, const VLW::Hub::HubManager& hub);
    /// The failure that ended a game, told over the menu that the game returned to: by the hub when the
    /// sign-in was ended elsewhere, else by a popup that `onCancel` closes.
    static void ShowGameFailure(FrontEndController& controller, const VLW::Hub::HubManager& hub,
                                const std::exception_ptr& error, Action onCancel);
    /// Says that a name the player typed holds a word that is not allowed.
    static void ShowInappropriateName(FrontEndController& controller);

    // Screens that another screen configures once it is pushed.
    static void ContinueInMyGames(FrontEndController& controller, const LobbyPtr& lobby);
    static void CreateLobby(FrontEndController& controller, const GameSetupInformation& setup,
                            LobbyVisibility visibility);

    /// Never throws. A second call while one runs does nothing.
    Task<> ResumeGame(LobbyPtr lobby, std::function<Task<>()> onPlayerNoLongerInGame = {});
    void JoinLobby(const LobbyPtr& lobby);
    /// The current lobby must already be set.
    void ResumeInProgressGame(const LobbyPtr& lobby);
    void ShowInvalidGamePopup();

private:
    Task<> ResumeGameInProgress(LobbyPtr lobby, std::function<Task<>()> onPlayerNoLongerInGame);

    FrontEndController& m_FrontEndController;
    ILobbyManager& m_LobbyManager;
    IPlayerNetworkIdManager& m_NetworkIds;
    ICurrentLobbyProvider& m_CurrentLobby;
    bool m_ResumeGameCallInProgress = false;
};

} // namespace Corvanta
