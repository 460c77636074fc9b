/*
 * Fills the container that lasts for the whole run, group by group: content, input, player,
 * presentation, hub, analytics and multiplayer. Most lines only declare a service. The exceptions
 * are the content tables, which are loaded on the spot, the controller input, which may start at
 * once, and the bindings marked `Eager`, which are made without a request. The hub's storage is
 * tied to the container's life by a small disposable object, because the hub keeps it in static
 * state.
 */
#include "app/installers/GlobalInstaller.h"

#include "app/analytics/CorvantaAnalytics.h"
#include "app/analytics/CorvantaCrashReport.h"
#include "app/analytics/GDPRManager.h"
#include "app/analytics/MobileBackendManager.h"
#include "app/assets/PlayerAssetManager.h"
#include "app/audio/MusicController.h"
#include "app/audio/SFXController.h"
#include "app/installers/InputInstaller.h"
#include "app/libs/metrion/MetrionClient.h"
#include "app/libs/metrion/MetrionFrameDriver.h"
#include "app/libs/reachability/IInternetStatus.h"
#include "app/libs/reachability/InternetStatus.h"
#include "app/player/IAuthorizationProvider.h"
#include "app/player/NotificationManager.h"
#include "app/player/PlayerCustomisationStorage.h"
#include "app/player/PlayerNameController.h"
#include "app/player/PlayerNetworkIdManager.h"
#include "app/scenes/PreGameSceneSetupInfo.h"
#include "app/scenes/SceneLoader.h"
#include "app/services/LumoraUpsellController.h"
#include "app/services/RTAManager.h"
#include "app/settings/FPSManager.h"
#include "app/settings/GameSpeedManager.h"
#include "app/settings/LanguageController.h"
#include "app/settings/QualityProfileManager.h"
#include "app/settings/SettingsManager.h"
#include "app/storage/StorageManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "board/pins/MapPinDataManager.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/debugmanager/DebugSettings.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "endgame/leaderboards/TimePlayedManager.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/system/StoredSettings.h"
#include "frontend/hub/CorvantaLumoraBridge.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "hub/core/HubManager.h"
#include "hub/core/HubManagerSupplier.h"
#include "hub/core/LumoraGlobalInstaller.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "multiplayer/client/PlexorBindings.h"
#include "multiplayer/connection/IInternetConnectionManager.h"
#include "multiplayer/connection/InternetConnectionManager.h"
#include "multiplayer/invites/NativeInviteManager.h"
#include "multiplayer/lobbies/LobbyBindings.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "multiplayer/messages/GameProgressStorage.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/content/DataProvider.h"
#include "tutorials/FTUEStorage.h"
#include "ui/platforms/ConsoleManager.h"
#include "ui/platforms/DeepLinkController.h"

namespace Corvanta::GlobalInstaller {
namespace {

void BindPlayer(Container& project) {
    project.Bind<StorageManager>();
    project.Bind<SettingsManager>();
    project.Bind<LanguageController>();
    project.Bind<GameSpeedManager>();
    project.Bind<FPSUnlocker>();
    project.Bind<QualityProfileManager>().Eager();
    // One object answers to three types, so code that wants the network id and code that wants
    // authorization work with the same identity.
    project.Bind<PlayerNetworkIdManager>().AlsoAs<IPlayerNetworkIdManager, IAuthorizationProvider>();
    project.Bind<PlayerNameController>();
    project.Bind<IPlayerCustomisationStorage, PlayerCustomisationStorage>();
    project.Bind<NotificationManager>();
    project.Bind<FTUEStorage>();
    project.Bind<MapPinDataManager>();
    project.Bind<RTAManager>();
}

void BindPresentation(Container& project) {
    project.Bind<MusicController>();
    project.Bind<SFXController>();
    project.Bind<PlayerAssetManager>();
    project.Bind<SceneLoader>();
    // This and `FrontEndSetupInformation` live in the run's container, so what is put into them
    // before a change of scene can still be read after the old scene's container is gone.
    project.Bind<PreGameSceneSetupInfo>();
    project.Bind<FrontEndSetupInformation>();
    project.Bind<DeepLinkController>();
    project.Bind<ConsoleManager>().Eager();
    project.Bind<DeveloperConsole>();
    project.Bind<DebugSettings>();
}

/// Where the hub keeps its values: the engine's settings, from which older values move across, and the
/// data folder, where its secrets lie in files of their own beside the store. Forgotten again when the
/// run's container ends, so that nothing reaches into an engine that is gone.
class HubDataFolders : public IDisposable {
public:
    // `PersistentDataManager` is set through static functions and receives a bare pointer, so the
    // settings must stay alive until `Dispose` has run.
    explicit HubDataFolders(StoredSettings& settings) {
        PersistentDataManager::SetEngineSettings(&settings);
        PersistentDataManager::SetSecretsFolder(Application::DataFolder());
    }
    // Undoes both calls of the constructor. Whatever else is set there needs its counterpart here,
    // or it would outlast the container.
    void Dispose() override {
        PersistentDataManager::SetEngineSettings(nullptr);
        PersistentDataManager::SetSecretsFolder({});
    }
};

// The folders come first, so that the hub's store has its settings and its secrets folder before
// the hub's own services are bound. They are `Eager` because all their work lies in the
// constructor, and no service here asks for them by type.
void BindHub(Container& project) {
    project.Bind<HubDataFolders>().Eager();
    project.Bind<VLW::Hub::ILumoraCrossPlayProvider, CorvantaLumoraCrossPlayProvider>().Eager();
    LumoraGlobalInstaller::InstallBindings(project);
    project.Bind<HubManager>();
    project.Bind<HubManagerSupplier>();
    project.Bind<ILumoraUpsellController, LumoraUpsellController>();
    project.Bind<LeaderboardManager>();
    project.Bind<CloudSaveManager>();
    project.Bind<LeaderboardStatsManager>();
    project.Bind<TimePlayedManager>().Eager();
}

// No line here is `Eager`, so binding these services does not by itself start any of them.
void BindAnalytics(Container& project) {
    project.Bind<GDPRManager>();
    project.Bind<IMobileBackendManager, MobileBackendManager>();
    project.Bind<IMetrionFrameDriver, MetrionFrameDriver>();
    project.Bind<MetrionClient>();
    project.Bind<CorvantaAnalytics>();
    project.Bind<CorvantaCrashReport>();
}

void BindMultiplayer(Container& project) {
    project.Bind<IInternetStatus, InternetStatus>();
    project.Bind<IInternetConnectionManager, InternetConnectionManager>();
    InstallMultiplayerClient(project);
    InstallLobbyBindings(project);
    // Lives for the whole run, unlike `OnlineGameMessageManager`, which `GameInstaller` binds anew
    // for each game.
    project.Bind<OfflineGameMessageManager>();
    project.Bind<IGameProgressStorage, GameProgressStorage>();
    // Gets a new scene object of its own instead of being looked up in a scene, and is made
    // without a request.
    BindOnNewObject<NativeInviteManager>(project).Eager();
}

} // namespace

// The order is part of the contract: a group that resolves something at once can only use what
// stands above it. The arguments are passed on to the input alone.
void InstallBindings(Container& project, const std::vector<std::string>& platformArguments) {
    project.Bind<DataProvider>();
    // Loaded before any other binding, so that services made early already find the tables filled.
    project.Resolve<DataProvider>().Initialize();
    // In the controller edition this resolves and initialises its manager straight away, so
    // whatever that start needs must be bound above.
    InstallInputBindings(project, platformArguments);
    BindPlayer(project);
    BindPresentation(project);
    BindHub(project);
    BindAnalytics(project);
    BindMultiplayer(project);
}

void InstallMultiplayerClient(Container& project) {
    using namespace Plexor::Client;
    // An ordinary run-time branch: both settings classes are compiled into each build, and just
    // one of them is bound.
    if (ScriptingDefineChecker::IsSubmissionBuild())
        PlexorBindings::InstallBindings<LiveMultiplayerConnectionSettings>(project);
    else
        PlexorBindings::InstallBindings<DevMultiplayerConnectionSettings>(project);
}

} // namespace Corvanta::GlobalInstaller
