/*
 * Registers the developer console commands that start, join, fill and resign games, and implements
 * the coroutines behind them. The three quick-start commands share one path: look up the map,
 * clamp the seat counts, create a lobby, add players one at a time, then start the game. Each
 * lobby call returns a LobbyPtr that feeds the next call, so the steps have to run in sequence.
 * The lobby-menu commands need the front end and return early without it, while the disguised AI
 * commands do nothing when their manager is absent.
 */
#include "app/player/PlayerCustomisationStorage.h"
#include "app/scenes/PreGameSceneSetupInfo.h"
#include "app/switches/Edition.h"
#include "core/async/Wait.h"
#include "core/data/Json.h"
#include "core/data/Strings.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/debugmanager/DebugManager.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/stack/FrontEndController.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/disguised/DisguisedAILobbyManager.h"
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "multiplayer/records/service/PlexorException.h"
#include "rules/content/DataProvider.h"

namespace Corvanta {
namespace {

using Debug::Arg;

/// The packaged games of two seats, stopped midway, that the console loads by name.
const struct {
    // Command is what the user types and Asset is the name handed to LoadDebugGame. The two may
    // differ: GvqCountriesGame loads Gvq1. The views point at string literals, so they stay valid
    // for the whole run.
    std::string_view Command, Asset, Description;
} kDebugGames[] = {
    {"LoadDebugGameDunmarrow", "DunmarrowDebugGame", "Loads an Dunmarrow game from a save file"},
    {"DunmarrowDrawTicketWithMandala", "DunmarrowDrawTicketWithMandala",
     "Loads an Dunmarrow game from a save file"},
    {"DunmarrowMultiMandala", "DunmarrowMultiMandala", "Loads an Dunmarrow multi-mandala game"},
    {"DunmarrowMultiMandala2", "DunmarrowMultiMandala2", "Loads a Dunmarrow multi-mandala 2"},
    {"GvqCountriesGame", "Gvq1", "Loads a Grisvald game for testing country connections"},
};

} // namespace

// Handlers that call a Task method ignore the returned Task, so a command does not wait for its
// lobby or network work to finish. The order of the Arg entries has to match the order of the
// lambda's parameters.
void DebugManager::AddGameCommands(Debug::ConsoleCommands& commands) {
    // Serves both as the map of the commands without arguments and as the default for those with
    // them, so the two forms start the same game. Being constexpr, it can be passed on inside
    // lambdas that capture just this.
    constexpr auto kMap = "Kettrim";
    commands
        .Add("QuickStartSpGame", "Quick start a new test SP game",
             [this] { QuickStartSpGameWithArgs(kMap, 2); })
        .Add(
            "QuickStartSpGameWithArgs", "Quick start a new test SP game with arguments",
            [this](std::string map, int aiCount) { QuickStartSpGameWithArgs(map, aiCount); },
            Arg<std::string>("map", kMap), Arg<int>("aiCount", 2))
        .Add("QuickStartPnPGame", "Quick start a new test PnP game",
             [this] { QuickStartPnPGameWithArgs(kMap, 1, 0); })
        .Add(
            "QuickStartPnPGameWithArgs", "Quick start a new test PnP game with arguments",
            [this](std::string map, int guests, int ais) { QuickStartPnPGameWithArgs(map, guests, ais); },
            Arg<std::string>("map", kMap), Arg<int>("guestCount", 1), Arg<int>("aiCount", 0))
        .Add("QuickStartCaGame", "Quick start a new test CA game",
             [this] { QuickStartCaGameWithArgs(kMap, 2); })
        .Add(
            "QuickStartCaGameWithArgs", "Quick start a new test CA game with arguments",
            [this](std::string map, int aiCount) { QuickStartCaGameWithArgs(map, aiCount); },
            Arg<std::string>("map", kMap), Arg<int>("aiCount", 2))
        .Add(
            "JoinLobby", "Join Lobby",
            [this](std::string roomCode) {
                // The check has to come first, because m_FrontEndController is used below without
                // a null test.
                if (!IsInFrontEnd("JoinLobby"))
                    return;
                m_Console->Hide();
                // PushState returns the menu it has just pushed, and the join is called on that
                // menu, so the user sees the lobby screen while the join goes on.
                m_FrontEndController->PushState<GameLobbyUIMenu>().JoinLobbyByRoomCode(roomCode);
            },
            Arg<std::string>("roomCode"))
        .Add(
            "JoinLobbyAsSpectator", "Join Lobby As Spectator",
            [this](std::string roomCode) {
                if (!IsInFrontEnd("JoinLobbyAsSpectator"))
                    return;
                m_Console->Hide();
                m_FrontEndController->PushState<GameLobbyUIMenu>().JoinLobbyAsSpectatorByRoomCode(roomCode);
            },
            Arg<std::string>("roomCode"))
        .Add(
            "CreateLobbyAsSpectator", "Create Lobby As Spectator",
            [this](int players, int spectators, std::string map, GameModeType mode) {
                if (!IsInFrontEnd("CreateLobbyAsSpectator"))
                    return;
                m_Console->Hide();
                // Unlike the quick-start lobbies, this one is open to the public, runs on the
                // Normal timer and is not started here. The command ends once the menu has been
                // asked to create the game.
                const GameSetupInformation setup{.MapName = map,
                                                 .GameMode = mode,
                                                 .NumberOfPlayers = players,
                                                 .GameName = "Test Spectator Game",
                                                 .TimerMode = GameSpeed::Normal,
                                                 .MaxSpectatorsAllowed = spectators};
                m_FrontEndController->PushState<GameLobbyUIMenu>().CreateGame(
                    setup, LobbyVisibility::OpenToPublic, true);
            },
            Arg<int>("numberOfPlayers", 5), Arg<int>("maxSpectatorsAllowed", 1),
            Arg<std::string>("map", kMap), Arg<GameModeType>("gameMode", GameModeType::Multiplayer))
        .Add("EnableFastDisguisedAIJoiners", "Makes disguised AIs join a public online lobby every 2 seconds",
             [this] { EnableFastDisguisedAIJoiners(); })
        .Add("FillLobbyWithDisguisedAI", "Fills a lobby with disguised AIs",
             [this] { FillLobbyWithDisguisedAI(); })
        .Add("ResignAllGames", "Resigns all games within the My Games menu", [this] { ResignAllGames(); })
        .Add("PrintMpAndCaVersion", "Print Multiplayer And Companion App Version",
             [] {
                 Log::Info(fmt::format("Multiplayer version: {0}, Companion App version: {1}",
                                       GameSetupInformation::CurrentMultiplayerVersion,
                                       GameSetupInformation::CurrentCompanionAppVersion));
             })
        .Add("LoadDebugGame", "Loads a game from a save file", [this] { LoadDebugGame(); });
    // Adds one command per table row, so a new saved game needs just a new row. Each handler owns
    // a std::string copy of its asset name, built once here, instead of a view into the table.
    for (const auto& [name, asset, description] : kDebugGames)
        commands.Add(std::string(name), std::string(description),
                     [this, asset = std::string(asset)] { LoadDebugGame(asset); });
}

// Turns a missing map into an exception that names it, so callers can dereference the result
// straight away. The quick-start methods call this before they create a lobby, so a mistyped map
// name leaves no lobby behind.
const MapRawData* DebugManager::RequireMap(const std::string& mapId) const {
    const MapRawData* map = m_DataProvider->m_Maps.GetMapData(mapId);
    if (!map)
        throw std::invalid_argument(fmt::format("There is no map \"{0}\"", mapId));
    return map;
}

// The host takes one seat and the AIs take the rest. On a map for 5 players, a request for 9 AIs
// is clamped to 4 and the lobby is created for 5 players, while a request for -1 gives 0 AIs and a
// lobby for 1.
Task<> DebugManager::QuickStartSpGameWithArgs(std::string map, int aiCount) {
    m_Console->Hide();
    const int maxPlayers = RequireMap(map)->MaxPlayerCount;
    // std::clamp requires that the lower bound does not exceed the upper one, so MaxPlayerCount
    // has to be at least 1.
    aiCount = std::clamp(aiCount, 0, maxPlayers - 1);
    LobbyPtr lobby = co_await CreateQuickStartLobby({.MapName = map,
                                                     .GameMode = GameModeType::Singleplayer,
                                                     .NumberOfPlayers = aiCount + 1,
                                                     .GameName = "Test SP Game",
                                                     .TimerMode = GameSpeed::Unlimited},
                                                    false);
    // Each add is awaited before the next begins, and lobby is replaced by the result, so
    // StartQuickStartGame receives the lobby as it stands after the last AI joined. With no AIs
    // the loop is skipped and the newly created lobby is used.
    for (int i = 0; i < aiCount; ++i)
        lobby = co_await m_LobbyManager->AddAIPlayer(lobby->GameId, AIPlayerType::Easy, false, {});
    co_await StartQuickStartGame(lobby);
}

// Guests are clamped before AIs, so they win when seats run short. On a map for 5 players, 3
// guests and 4 AIs become 3 guests and 1 AI: one seat is the host's, which leaves 4 - 3 = 1, and
// the lobby is created for 3 + 1 + 1 = 5.
Task<> DebugManager::QuickStartPnPGameWithArgs(std::string map, int guestCount, int aiCount) {
    m_Console->Hide();
    const int maxPlayers = RequireMap(map)->MaxPlayerCount;
    guestCount = std::clamp(guestCount, 0, maxPlayers - 1);
    aiCount = std::clamp(aiCount, 0, maxPlayers - 1 - guestCount);
    LobbyPtr lobby = co_await CreateQuickStartLobby({.MapName = map,
                                                     .GameMode = GameModeType::PassAndPlay,
                                                     .NumberOfPlayers = guestCount + aiCount + 1,
                                                     .GameName = "Test PnP Game",
                                                     .TimerMode = GameSpeed::Unlimited},
                                                    false);
    for (int i = 0; i < guestCount; ++i)
        lobby = co_await m_LobbyManager->AddGuest(lobby->GameId, false);
    for (int i = 0; i < aiCount; ++i)
        lobby = co_await m_LobbyManager->AddAIPlayer(lobby->GameId, AIPlayerType::Easy, false, {});
    co_await StartQuickStartGame(lobby);
}

// Follows the single-player path but passes true for isHostSpectator and allows one spectator.
// With the default of 2 AIs the lobby is created for 3 players.
Task<> DebugManager::QuickStartCaGameWithArgs(std::string map, int aiCount) {
    m_Console->Hide();
    const int maxPlayers = RequireMap(map)->MaxPlayerCount;
    aiCount = std::clamp(aiCount, 0, maxPlayers - 1);
    LobbyPtr lobby = co_await CreateQuickStartLobby({.MapName = map,
                                                     .GameMode = GameModeType::CompanionApp,
                                                     .NumberOfPlayers = aiCount + 1,
                                                     .GameName = "Test CA Game",
                                                     .TimerMode = GameSpeed::Unlimited,
                                                     .MaxSpectatorsAllowed = 1},
                                                    true);
    for (int i = 0; i < aiCount; ++i)
        lobby = co_await m_LobbyManager->AddAIPlayer(lobby->GameId, AIPlayerType::Easy, false, {});
    co_await StartQuickStartGame(lobby);
}

// Holds the settings the quick-start modes have in common: an invite-only lobby and the locally
// stored player customisation. What differs between modes arrives in setup and isHostSpectator.
Task<LobbyPtr> DebugManager::CreateQuickStartLobby(GameSetupInformation setup, bool isHostSpectator) {
    co_return co_await m_LobbyManager->CreateGameAsync(
        setup, LobbyVisibility::InviteOnly, m_PlayerCustomisationStorage->Load(), "", isHostSpectator);
}

// The lobby returned by MarkGameAsStartedAsync, not the one passed in, becomes the current lobby,
// and this happens before the StartGame state is pushed so that the state finds it in place.
// Without a front end the game is still marked as started and made current, but nothing is pushed
// and a warning is logged instead.
Task<> DebugManager::StartQuickStartGame(LobbyPtr lobby) {
    LobbyPtr started = co_await m_LobbyManager->MarkGameAsStartedAsync(lobby->GameId);
    m_CurrentLobbyProvider->SetCurrentLobby(started);
    if (m_FrontEndController)
        m_FrontEndController->PushState(FrontEndViewStateType::StartGame);
    else
        Log::Warning("The game starts from the front end: leave this game to play it.");
}

// Works on the cached copy of the current lobby and makes no request for it. With no current game,
// no disguised AI manager or no cached data, it returns without a message.
void DebugManager::FillLobbyWithDisguisedAI() {
    const auto gameId = m_CurrentLobbyProvider->CurrentGameId();
    if (!gameId || !m_DisguisedAILobbyManager)
        return;
    if (LobbyPtr lobby = m_LobbyManager->GetCachedLobbyData(*gameId))
        m_DisguisedAILobbyManager->FillLobbyWithDisguisedAIs(lobby);
}

// Swaps in fast settings, initialises the manager with them, then puts the earlier settings back.
// The swap goes through the shared data provider, so other readers of these settings would see the
// fast values if they were not restored.
void DebugManager::EnableFastDisguisedAIJoiners() {
    if (!m_DisguisedAILobbyManager)
        return;
    auto& settings = m_DataProvider->m_DisguisedAILobbySettings;
    const auto kept = settings.GetRawData();
    auto fast = std::make_shared<DisguisedAILobbySettingsRawData>();
    fast->IsEnabled = true;
    fast->LobbyIdleThresholdSecs = 1;
    fast->MinAIJoinDelaySecs = 2;
    fast->MaxAIJoinDelaySecs = 3;
    fast->MinReadyUpTimeSeconds = 0;
    fast->MaxReadyUpTimeSeconds = 1;
    // The fresh settings object knows none of the loaded personalities, so they are carried over
    // from the old one.
    if (kept)
        fast->PossiblePersonalities = kept->PossiblePersonalities;
    settings.ProcessData({fast});
    // Initialize has to sit between the two ProcessData calls, since that is when the fast values
    // are loaded. If there were no earlier settings, there is nothing to restore and the fast ones
    // stay.
    m_DisguisedAILobbyManager->Initialize();
    if (kept)
        settings.ProcessData({kept});
}

// Refreshes the lists first so that it does not act on stale ones, then starts one resignation per
// lobby and awaits them together. An UnhandledCloudException from the refresh or from a
// resignation is logged and skips the success message; other exception types leave this method.
// With no games at all, the success message is still logged.
Task<> DebugManager::ResignAllGames() {
    LobbyList games;
    try {
        co_await m_LobbyNotificationsManager->ForceImmediateRefresh();
        const auto& lists = *m_LobbyNotificationsManager;
        // Copies the lobbies into a local list, so the manager's own lists may change while the
        // resignations run. The companion app edition stops at this list, and other editions add
        // the four lists below.
        games = lists.CompanionAppGames();
        if (!Edition::Current().IsCompanionApp)
            for (const LobbyList* list : {&lists.YourTurnGames(), &lists.Invites(),
                                          &lists.SinglePlayerGames(), &lists.WaitingGames()})
                games.insert(games.end(), list->begin(), list->end());
        std::vector<Task<>> resignations;
        for (const auto& lobby : games)
            resignations.push_back(ResignGame(lobby));
        co_await WhenAll(std::move(resignations));
    } catch (const Plexor::Values::Lobby::UnhandledCloudException& error) {
        Log::Error(std::string("DebugManager.ResignAllGames Unhandled exception when resigning all games: ") +
                   error.what());
        co_return;
    }
    Log::Info("DebugManager.ResignAllGames All games resigned!");
}

// Takes the LobbyPtr by value so the coroutine still holds it for the log line after the await.
// That line is reached once the resignation has completed, so a game whose resignation throws is
// not reported as resigned.
Task<> DebugManager::ResignGame(LobbyPtr lobby) {
    co_await m_LobbyNotificationsManager->ResignGame(lobby);
    Log::Info("DebugManager.ResignGame Resigned game " + lobby->GameId);
}

} // namespace Corvanta
