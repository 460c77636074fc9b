#pragma once

#include "core/async/Task.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "engine/scene/Component.h"
#include "hud/players/PlayerOrder.h"
#include "rules/Route.h"
#include "rules/SouvenirType.h"
#include "rules/TrainColourType.h"
#include "rules/state/GamePosition.h"

#include <chrono>

namespace Corvanta {

class DataProvider;
class RouteData;
struct RouteRawData;
struct DestinationCardRawData;
class DeveloperConsole;
class GameManager;
class GameState;
class GameViewManager;
class GameViewRebuilder;
class HudView;
class LeaderboardRankingScreenView;
class LocalPlayerManager;
struct PlayerGameState;
struct PlayerPointsTally;
namespace UITools {
class BindingManager;
}
namespace Debug {
class ConsoleCommands;
}

/// The game's own console commands in development builds: cards, points and tickets for the local seat,
/// the HUD's slides, the ranking ceremony, logs of the game, a text overlay of the turn and its timer, the
/// board's drawing, track search, postcards and camera tuning, the running game's files for the console to
/// save, and Left Shift + R, which rebuilds the game from its events.
///
/// Without the logging switch it removes its object as it is created.
class InGameDebugManager : public Component {
public:
    /// The countries of the board with countries; a country's node there is its name in lower case and "1".
    enum class Country { None, Drevland, Fennmark, Orvenia, Ilmara };
    BOOST_DESCRIBE_NESTED_ENUM(Country, None, Drevland, Fennmark, Orvenia, Ilmara)

    void Construct(DeveloperConsole& console, GameManager& gameManager, GameState& gameState,
                   GameViewManager& viewManager, GameViewRebuilder& rebuilder, HudView& hud,
                   LeaderboardRankingScreenView* rankingScreen, LocalPlayerManager& localPlayer,
                   DataProvider& data, Container& container);

    void GiveLocalPlayerCards(TrainColourType colour, int count);
    /// Ten cards of the colour of that exact name; a warning for a name that is no colour.
    void GiveLocalPlayerCardsNamed(const std::string& colour);
    /// Puts made-up final scores in place of the game's, for the end-of-game screens; the game-over
    /// flow calls it first while `DEBUG_UseDebugPoints` is set.
    void DEBUG_SetTestGameScores();
    /// The souvenirs that the made-up scores give a seat.
    static SouvenirType GetSouvenirForPlayer(PlayerIdType seat);
    /// The lines that the overlay shows; none while no flag is set.
    std::vector<std::string> OverlayLines() const;

    /// The seats of a panel command that are not `Uninitialised`, in argument order.
    static Seats PanelSeats(std::initializer_list<PlayerIdType> seats);
    /// The cards of the discard test: the card colours in order, over again until there are `count`.
    static std::vector<TrainColourType> DiscardTestCards(int count);
    /// The route between the two cities, in either order; null if there is none.
    static const RouteRawData* FindRoute(const RouteData& routes, std::string_view city1,
                                         std::string_view city2);
    /// Seconds and milliseconds, as "03:042".
    static std::string FormatMandalaCheckTime(std::chrono::milliseconds elapsed);
    /// Claims for the local seat the shortest way from the ticket's first city to the country, on track 1
    /// of every route, and adds the routes' ids to `added`.
    PlayerGameState& AddRoutesClaimedBetweenNodesForPlayer(const DestinationCardRawData& ticket,
                                                           Country country, std::vector<std::string>& added);

    bool m_ShowDebugGUI = false;
    bool m_ShowCurrentViewState = false;
    bool m_ShowInitialPlayersReady = false;
    bool m_ShowRecentNetworkCommands = false;
    bool m_ShowCurrentPlayer = false;
    bool m_ShowTurnTimerData = false;
    bool m_ShowTurnNumber = false;
    bool DEBUG_UseDebugPoints = false;
    /// Whether the scene's debug panel, which holds the overlay, may show at all.
    bool m_IsDebugPanelShown = true;
    /// The piles of the last souvenir flood, by city.
    OrderedMap<std::string, SouvenirPile> m_SouvenirOverrides;

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;

private:
    void RegisterCommands();
    void AddTableCommands(Debug::ConsoleCommands& commands);
    void AddCheckCommands(Debug::ConsoleCommands& commands);
    void AddExtrasCommands(Debug::ConsoleCommands& commands);
    void AddPostcardCommands(Debug::ConsoleCommands& commands);
    void AddBoardCommands(Debug::ConsoleCommands& commands);
    Task<> PostcardTest(std::string ticketId, Country currentConnection, Country newConnection,
                        bool completedOnDraw);
    void SouvenirFlood(SouvenirType type);
    void SouvenirReset();
    Task<> TestOpponentSouvenirPlacement();
    void AddBonus(PlayerIdType seat, PlayerPointsTally& tally, int points);
    static void TestHardMandalaCalculation();
    Task<> LogCurrentUsersRankings(LeaderboardManager::LeaderboardCategory category);
    Task<> TestPlaceRoute(const Route& route);
    void FillMapWithPins();
    Task<> CopyGameToClipboard();
    PlayerGameState& LocalPlayer() const;
    /// Says why not, when it cannot.
    bool CanShowRankingCeremony() const;
    void ShowOverlay();
    void ShowGameButtons(bool isShown);
    void LogCurrentUsersLobbyData() const;
    /// A view of the game scene that only some commands use.
    template <typename T>
    T& View() const {
        return m_Container->Resolve<T>();
    }

    DeveloperConsole* m_Console = nullptr;
    GameManager* m_GameManager = nullptr;
    GameState* m_GameState = nullptr;
    GameViewManager* m_GameViewManager = nullptr;
    GameViewRebuilder* m_GameViewRebuilder = nullptr;
    HudView* m_HudView = nullptr;
    LeaderboardRankingScreenView* m_LeaderboardRankingScreenView = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;
    DataProvider* m_DataProvider = nullptr;
    Container* m_Container = nullptr;
    Weak<UITools::BindingManager> m_Overlay;
    bool m_IsRegistered = false;
};

} // namespace Corvanta
