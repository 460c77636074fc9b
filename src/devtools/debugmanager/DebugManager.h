#pragma once

#include "core/async/Task.h"
#include "core/io/Files.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "engine/scene/Component.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/GameSetupInformation.h"
#include "multiplayer/records/service/NetworkGameEvent.h"
#include "rules/TrainColourType.h"
#include "rules/commands/flow/CreateGameCommand.h"

#include <boost/describe.hpp>

#include <map>

namespace Corvanta {

class CorvantaCrashReport;
class DataProvider;
class DeveloperConsole;
class DisguisedAILobbyManager;
class FPSUnlocker;
class FrontEndController;
class FrontEndViewStateManager;
class FTUEStorage;
class GameState;
class HudView;
class ICurrentLobbyProvider;
class ILobbyManager;
class IPlayerCustomisationStorage;
class LobbyNotificationsManager;
class PromotionalPopupsManager;
class RTAManager;
class SettingsManager;
class StorageManager;
struct CustomisationData;
struct MapRawData;
struct PreGameSceneSetupInfo;
namespace Json {
struct Options;
}
namespace Plexor::Client {
class IOfflineGameEventAdapter;
class IOfflineLobbyAdapter;
namespace Providers {
class IJsonSerializerSettingsProvider;
}
} // namespace Plexor::Client
namespace UITools {
class BindingManager;
}
namespace Debug {
class ConsoleCommands;
}

BOOST_DEFINE_ENUM_CLASS(TurnOrderOverride, First, Last, SecondLast, Random)
BOOST_DEFINE_ENUM_CLASS(DebugPlatformCanvasControllerScales, MobileFourThree, MobileWideScreen, PC)

/// The console commands of development builds that start test games in one step, load games from event
/// files, dump and restore the stored games, force cards of the train deck, reset tutorials and
/// rate-the-app, and change logging, frame rate and the time scale. It sits in the front end and in the
/// game, and a command that needs a service of the other scene says so.
///
/// Without the logging switch it removes its object as it is created, and registers nothing.
class DebugManager : public Component {
public:
    static constexpr std::string_view FORCE_ORDER_KEY = "ForceOrder";
    static constexpr std::string_view DumpSaveFileName = "QVT_SaveFile.json";
    static constexpr std::string_view DumpBackupFolderName = "QVT_SaveFile_bak";
    static constexpr std::string_view SAVE_DATA_LOBBY_KEY = "Plexxor.LobbyKey";
    static constexpr std::string_view GAME_EVENTS_KEY = "Plexxor.GameEventsKey";
    static constexpr std::string_view defaultDumpFolderName = "QVTDefaultDump";
    static constexpr std::string_view DebugGameFileName = "TEST_GAME.txt";

    static std::string GetGameEventsStorageKey(std::string_view gameId);
    /// Where the packaged debug games lie, one JSON list of events each, named after the game.
    static Files::Path DebugGamesFolder();
    /// A packaged game's events as the stored events of a new game in `lobby`, whose players take its seats,
    /// written in the payload options given.
    static std::string AsEventsOf(const LobbyData& lobby, CreateGameCommand created,
                                  std::vector<NetworkGameEvent> events, const Json::Options& json);

    void
    Construct(DeveloperConsole& console, ICurrentLobbyProvider& currentLobby, ILobbyManager& lobbies,
              PreGameSceneSetupInfo& preGame, GameState* gameState, HudView* hud, DataProvider& data,
              DisguisedAILobbyManager* disguisedAIs, FTUEStorage* ftue, FPSUnlocker& fps, RTAManager* rateApp,
              CorvantaCrashReport& crashReport, PromotionalPopupsManager* promotions,
              FrontEndController* frontEnd, FrontEndViewStateManager* screens,
              IPlayerCustomisationStorage& customisation, StorageManager& storage, SettingsManager& settings,
              LobbyNotificationsManager& notifications, Plexor::Client::IOfflineLobbyAdapter* offlineLobbies,
              Plexor::Client::IOfflineGameEventAdapter* offlineEvents,
              Plexor::Client::Providers::IJsonSerializerSettingsProvider& jsonSettings, Container& container);

    // Quick-start games and lobbies.
    Task<> QuickStartSpGameWithArgs(std::string map, int aiCount);
    Task<> QuickStartPnPGameWithArgs(std::string map, int guestCount, int aiCount);
    Task<> QuickStartCaGameWithArgs(std::string map, int aiCount);
    Task<> ResignAllGames();
    void FillLobbyWithDisguisedAI();
    void EnableFastDisguisedAIJoiners();

    // Games from event files.
    Task<> LoadDebugGame();
    Task<> LoadDebugGame(std::string assetId);

    // Dumps of the stored games, in folders under the setting `DebugDumpRoot`.
    void SaveFileDump(const std::string& folder);
    void SaveFileLoadDump(const std::string& folderName);
    void DeletePersistentData(bool isAllowed);

    // The train deck and the game state.
    void DiscardTrainDeckCards(int count, bool isKept);
    void ForceNextTrainDeckCards(TrainColourType cardType, int count);

    void ResetFtue();
    void SaveTurnOrderStr(TurnOrderOverride position);
    void SelectLobbyPlayer(int index);

    bool SafeAreaRectForceiPhone = false;

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;
    void Update() override;

private:
    void RegisterCommands();
    void AddGameCommands(Debug::ConsoleCommands& commands);
    void AddStorageCommands(Debug::ConsoleCommands& commands);
    void AddSettingsCommands(Debug::ConsoleCommands& commands);
    void AddLeaderboardCommands(Debug::ConsoleCommands& commands);
    void ReadDebugKeys();
    /// The debug UI's "ResetButton" resigns every game, once asked.
    void BindResetButton(bool isBound);

    LeaderboardManager& Leaderboards() const;
    Task<> LogCurrentRankingInfo();
    Task<> LogLeaderboardPositions(LeaderboardManager::LeaderboardCategory category, int start, int count);
    Task<> ClearSeenEndOfSeasonPopup();
    Task<> LogLeaderboardStats();
    Task<> ClearLeaderboardStats();
    void LogLumoraInfo() const;
    Task<> ShowRankOnPositionScreen(LeaderboardManager::LeaderboardCategory category, std::string rank,
                                    int starsOverRank);

    Task<LobbyPtr> CreateQuickStartLobby(GameSetupInformation setup, bool isHostSpectator);
    Task<> StartQuickStartGame(LobbyPtr lobby);
    Task<> ResignGame(LobbyPtr lobby);
    CustomisationData GetDefaultCustomisationData() const;
    const MapRawData* RequireMap(const std::string& mapId) const;

    Files::Path DumpRoot() const;
    /// Refuses a name that would leave the dump root.
    Files::Path DumpFolder(const std::string& name) const;
    void WriteSaveFileData(const Files::Path& folder);
    void ReloadStoredGames();

    void UpdateTrainDeckPanel();
    bool IsInGame(std::string_view command) const;
    bool IsInFrontEnd(std::string_view command) const;

    DeveloperConsole* m_Console = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    PreGameSceneSetupInfo* m_PreGameSceneSetupInfo = nullptr;
    GameState* m_GameState = nullptr;
    HudView* m_HudView = nullptr;
    DataProvider* m_DataProvider = nullptr;
    DisguisedAILobbyManager* m_DisguisedAILobbyManager = nullptr;
    FTUEStorage* m_FtueStorage = nullptr;
    Plexor::Client::Providers::IJsonSerializerSettingsProvider* m_JsonSerializerSettingsProvider = nullptr;
    FPSUnlocker* m_FPSUnlocker = nullptr;
    RTAManager* m_RateAppManager = nullptr;
    CorvantaCrashReport* m_CorvantaCrashReport = nullptr;
    PromotionalPopupsManager* m_PromotionalPopupsManager = nullptr;
    FrontEndController* m_FrontEndController = nullptr;
    FrontEndViewStateManager* m_FrontEndViewStateManager = nullptr;
    IPlayerCustomisationStorage* m_PlayerCustomisationStorage = nullptr;
    StorageManager* m_StorageManager = nullptr;
    SettingsManager* m_SettingsManager = nullptr;
    LobbyNotificationsManager* m_LobbyNotificationsManager = nullptr;
    Plexor::Client::IOfflineLobbyAdapter* m_OfflineLobbies = nullptr;
    Plexor::Client::IOfflineGameEventAdapter* m_OfflineEvents = nullptr;
    Container* m_Container = nullptr;

    std::map<std::string, SceneObject> m_DisabledObjectsCache;
    bool m_IsRegistered = false;
};

} // namespace Corvanta
