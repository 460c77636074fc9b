#include "support/game/TestLobbies.h"

#include "app/analytics/CorvantaCrashReport.h"
#include "core/Texts.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "engine/net/WebSocket.h"
#include "engine/text/Localisation.h"
#include "multiplayer/client/PlexorBindings.h"
#include "multiplayer/connection/InternetConnectionManager.h"
#include "multiplayer/lobbies/LobbyBindings.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "support/rules/TestTables.h"
#include "tutorials/FTUEStorage.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {
namespace {

struct PackagedTexts : ITextSource {
    std::string Translate(std::string_view term, const Parameters& parameters) const override {
        return Localisation::Translate(term, parameters);
    }
};

/// Leaves the network alone until a socket is wanted, which local games never do.
class RealSockets : public IWebSocketFactory {
public:
    std::unique_ptr<IWebSocket> Create() override {
        if (!m_Factory)
            m_Factory = CreateWebSocketFactory();
        return m_Factory->Create();
    }

private:
    std::unique_ptr<IWebSocketFactory> m_Factory;
};

} // namespace

TestDevice::TestDevice(TestServices& services, const Rebind& rebind) : Tables(PackagedProvider()) {
    static const PackagedTexts texts;
    Texts::SetSource(&texts);

    services.BindInto(Project);
    Project.BindInstance(Tables);
    Project.Bind<IWebSocketFactory, RealSockets>();
    Project.Bind<IInternetConnectionManager, InternetConnectionManager>();
    Project.Bind<OfflineGameMessageManager>();
    Project.Bind<LeaderboardManager>();
    Project.Bind<FTUEStorage>();
    // No controls: the tutorial's popups, which a session may ask for, take no input here.
    Project.Bind<ICorvantaInput>();
    Project.Bind<CorvantaCrashReport>();
    Plexor::Client::PlexorBindings::InstallBindings<Plexor::Client::DevMultiplayerConnectionSettings>(
        Project);
    InstallLobbyBindings(Project);
    Invoke(rebind, Project);
    Project.Start();
}

std::unique_ptr<TestDevice> TestDevice::NewPhone(TestServices& services) {
    // Each reads the stored id once, so the first device must have done that before it is replaced.
    services.NetworkIds.GetForGameMode(GameModeType::CompanionApp);
    services.Storage.DeleteKey("COMPANION_APP_ID");
    auto ids = std::make_unique<PlayerNetworkIdManager>(services.Names, services.Hub, services.Storage,
                                                        services.Hub);
    ids->GetForGameMode(GameModeType::CompanionApp);

    auto phone = std::make_unique<TestDevice>(services, [&](Container& project) {
        project.Unbind<IPlayerNetworkIdManager>();
        project.Unbind<IAuthorizationProvider>();
        project.BindInstance<IPlayerNetworkIdManager>(*ids);
        project.BindInstance<IAuthorizationProvider>(*ids);
    });
    phone->m_OwnIds = std::move(ids);
    return phone;
}

void TestDevice::ConnectWebsocket() {
    TestServices::Await(Websocket().ConnectToWebsocketAsync(UserId(GameModeType::CompanionApp)));
    if (!TestServices::RunUntil([&] { return !Websocket().ConnectionId().empty(); }))
        throw std::runtime_error("The push channel did not open");
}

LobbyPtr TestDevice::CreateLobby(GameModeType mode, int seatCount, const std::string& mapId, bool isPublic) {
    const bool isCompanion = mode == GameModeType::CompanionApp;
    if (isCompanion)
        ConnectWebsocket();
    const GameSetupInformation setup{.MapName = mapId,
                                     .GameMode = mode,
                                     .NumberOfPlayers = seatCount,
                                     .TimerMode = isPublic ? GameSpeed::Normal : GameSpeed::Unlimited,
                                     .MaxSpectatorsAllowed = isCompanion ? 1 : 0};
    return TestServices::Await(Lobbies().CreateGameAsync(
        setup, isPublic ? LobbyVisibility::OpenToPublic : LobbyVisibility::InviteOnly,
        Tables.m_CosmeticData.GetDefault(), isCompanion ? "212345" : "", isCompanion));
}

LobbyPtr TestDevice::JoinByRoomCode(const std::string& roomCode, const std::string& name) {
    ConnectWebsocket();
    return TestServices::Await(Lobbies().JoinOnlineGameByRoomCodeAsync(
        roomCode, Tables.m_CosmeticData.GetDefault(), name, true, GameModeType::CompanionApp));
}

LobbyPtr TestDevice::StartGame(LobbyPtr lobby, AIPlayerType difficulty) {
    const std::string gameId = lobby->GameId;
    lobby = TestServices::Await(Lobbies().RefreshLobbyAsync(gameId));
    while (!lobby->IsFull())
        lobby = TestServices::Await(lobby->IsPassAndPlay()
                                        ? Lobbies().AddGuest(gameId, false)
                                        : Lobbies().AddAIPlayer(gameId, difficulty, false, {}));
    lobby = TestServices::Await(Lobbies().MarkGameAsStartedAsync(gameId));
    CurrentLobby().SetCurrentLobby(lobby);
    return lobby;
}

} // namespace Corvanta
