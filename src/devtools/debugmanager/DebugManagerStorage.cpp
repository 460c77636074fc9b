/*
 * Copies the stored games between PersistentStorage and folders on disk, and starts games from
 * recorded event files. SaveFileDump and SaveFileLoadDump share WriteSaveFileData: the first
 * writes a dump with it, the second backs up the present data with it before replacing the stored
 * strings. The two LoadDebugGame coroutines make a fresh lobby, store events under its id and make
 * it the current lobby. Once stored games are replaced, ReloadStoredGames has to run, so that the
 * offline lobbies and events take up the new strings.
 */
#include "app/libs/storage/PersistentStorage.h"
#include "app/scenes/PreGameSceneSetupInfo.h"
#include "app/storage/StorageManager.h"
#include "core/data/Json.h"
#include "core/data/OrderedMap.h"
#include "core/data/Strings.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/debugmanager/DebugManager.h"
#include "devtools/debugmanager/DebugSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/system/StoredSettings.h"
#include "frontend/stack/FrontEndController.h"
#include "multiplayer/client/IGameEventAdapter.h"
#include "multiplayer/client/ILobbyAdapter.h"
#include "multiplayer/client/JsonSerializerSettingsProvider.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/service/LobbyInfo.h"
#include "multiplayer/records/service/NetworkGameEvent.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/flow/CreateGameCommand.h"
#include "rules/content/DataProvider.h"
#include "tutorials/FTUEStorage.h"

#include <filesystem>

namespace Corvanta {
namespace {

using Debug::Arg;
using VLW::Storage::PersistentStorage;
using StoredLobbies = OrderedMap<std::string, Plexor::Values::Lobby::LobbyInfo>;

constexpr std::string_view kDebugGameMember = "TEST_GAME";

} // namespace

void DebugManager::AddStorageCommands(Debug::ConsoleCommands& commands) {
    // Both dump commands get the same default, so a dump made without an argument is also the one
    // loaded without an argument.
    const std::string defaultFolder(defaultDumpFolderName);
    commands
        .Add(
            "SaveFileDump", "Dump Save File", [this](std::string folder) { SaveFileDump(folder); },
            Arg<std::string>("folder", defaultFolder))
        .Add(
            "SaveFileLoadDump", "Load Dump Save File",
            [this](std::string folderName) { SaveFileLoadDump(folderName); },
            Arg<std::string>("folderName", defaultFolder))
        .Add("ClearStoredSettings", "",
             [this] {
                 auto& settings = m_Container->Resolve<StoredSettings>();
                 settings.DeleteAll();
                 settings.Save();
             })
        .Add(
            "DeletePersistentData", "Delete Persistent Data",
            [this](bool isAllowed) { DeletePersistentData(isAllowed); }, Arg<bool>("isAllowed", true));
}

// Dumps.

Files::Path DebugManager::DumpRoot() const {
    return m_Container->Resolve<DebugSettings>().DumpRoot();
}

// Joins a checked name to the root. "monday" gives the folder monday under the root, while "",
// ".", "a/b", "C:x" and even "a..b" throw. The check has to come before the join, since an
// absolute right-hand path would replace the root and ".." would climb out of it.
Files::Path DebugManager::DumpFolder(const std::string& name) const {
    // The name comes from whoever types it; it names a folder of the root and nothing else.
    const bool isPlain = !name.empty() && name != "." && name.find("..") == std::string::npos &&
                         name.find_first_of("/\\:") == std::string::npos;
    if (!isPlain)
        throw std::invalid_argument(
            fmt::format("\"{0}\" is no dump folder name: it may hold no separator and no \"..\"", name));
    return DumpRoot() / name;
}

void DebugManager::SaveFileDump(const std::string& folder) {
    // The name is checked first, so a refused one throws before any folder is made.
    const Files::Path target = DumpFolder(folder);
    // The root is a setting, by default in the program's own folder, which no machine has beforehand: it
    // is made here rather than refused.
    std::filesystem::create_directories(DumpRoot());
    WriteSaveFileData(target);
}

// Writes the lobby text as it is stored, and one file of events for each game in progress.
// SaveFileLoadDump uses this for its backup too, so a dump and a backup have the same layout.
void DebugManager::WriteSaveFileData(const Files::Path& folder) {
    const std::string lobbiesText = PersistentStorage::GetString(SAVE_DATA_LOBBY_KEY);
    // Empty text is no valid JSON, so it stands for no lobbies instead of being parsed. If parsing
    // throws, no file has been written yet.
    const auto lobbies =
        lobbiesText.empty() ? StoredLobbies()
                            : Json::Read<StoredLobbies>(lobbiesText, m_JsonSerializerSettingsProvider->Get());
    std::filesystem::create_directories(folder);
    // The raw text is written, not the parsed lobbies turned back into JSON, so the dump holds
    // just what was stored.
    Files::WriteAtomically(folder / DumpSaveFileName, lobbiesText);
    for (const auto& [gameId, lobby] : lobbies) {
        if (lobby.LobbyState != Plexor::Values::Lobby::LobbyState::GameInProgress)
            continue;
        // The storage key is also the file name. SaveFileLoadDump picks files by the
        // GAME_EVENTS_KEY prefix and cuts the game id out of the name, so a change to the key's
        // format concerns both methods.
        const std::string key = GetGameEventsStorageKey(gameId);
        Files::WriteAtomically(folder / key, PersistentStorage::GetString(key));
    }
    Log::Info("Wrote Save Data to folder " + folder.string());
}

// Works in four steps: read the whole dump into memory, back up the present data, put the dump's
// strings into storage, reload the offline stores. A refused name throws before the first of them.
void DebugManager::SaveFileLoadDump(const std::string& folderName) {
    const Files::Path folder = DumpFolder(folderName);
    const Files::Path file = folder / DumpSaveFileName;
    // Read the dump before the backup is written: loading the backup itself must not overwrite it first.
    const auto lobbiesText = Files::ReadIfExists(file);
    std::vector<std::pair<std::string, std::string>> games;
    if (lobbiesText && std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (const auto name = entry.path().filename().string(); name.starts_with(GAME_EVENTS_KEY))
                games.emplace_back(name, Files::Read(entry.path()));

    const Files::Path backup = DumpRoot() / DumpBackupFolderName;
    Log::Info("Backing up current data to folder " + backup.string());
    std::filesystem::create_directories(DumpRoot());
    WriteSaveFileData(backup);

    // A missing dump is reported only after the backup is written, so the backup is refreshed
    // either way, while the stored games stay untouched.
    if (!lobbiesText) {
        Log::Warning("No Such file " + file.string());
        return;
    }
    PersistentStorage::SetString(SAVE_DATA_LOBBY_KEY, *lobbiesText);
    for (const auto& [name, events] : games) {
        // The id is the second piece between underscores: "x_g7" splits into "x" and "g7", and the
        // text goes under the key for g7. A name that gives fewer than two pieces is passed over.
        const auto pieces = Strings::Split(name, "_");
        if (pieces.size() < 2)
            continue;
        PersistentStorage::SetString(GetGameEventsStorageKey(pieces[1]), events);
    }
    // Comes after the loop, when the lobbies and their events are all in storage, so that the
    // reload does not meet new lobbies with old events.
    ReloadStoredGames();
    Log::Info(fmt::format("Completed Setting game save data for {0} games from folder {1}", games.size(),
                          folder.string()));
}

// Either store may be absent, and then its part is skipped. Lobbies are reloaded before events.
void DebugManager::ReloadStoredGames() {
    if (m_OfflineLobbies)
        m_OfflineLobbies->ReloadStoredLobbies();
    if (m_OfflineEvents)
        m_OfflineEvents->ReloadStoredEvents();
}

void DebugManager::DeletePersistentData(bool isAllowed) {
    // "false" is typed to be safe, so it deletes nothing. The folder itself stays, emptied: the running
    // program keeps its logs and settings there.
    const Files::Path folder = Application::DataFolder();
    if (!isAllowed) {
        Log::Info("DeletePersistentData: not allowed, so " + folder.string() + " stays as it is");
        return;
    }
    // A folder that does not exist is passed over below. When no dump root is configured, the
    // dumps lie in this folder and are deleted too, the backup included.
    Log::Warning("DeletePersistentData: deleting everything in " + folder.string());
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry.path());
}

// Games from event files.

Task<> DebugManager::LoadDebugGame() {
    const Files::Path dataFolder = Application::DataFolder();
    Log::Info("Application.persistentDataPath=" + dataFolder.string());
    const std::string text = Files::Read(dataFolder / DebugGameFileName);
    LobbyPtr lobby = co_await m_LobbyManager->CreateGameAsync({.MapName = "Kettrim",
                                                               .GameMode = GameModeType::Singleplayer,
                                                               .NumberOfPlayers = 4,
                                                               .TimerMode = GameSpeed::Normal},
                                                              LobbyVisibility::OpenToPublic,
                                                              GetDefaultCustomisationData(), "", false);
    // The file holds the events under one member, each naming "TEST_GAME" as its game: they become the new
    // game's own list, where the offline store looks for it.
    const std::string renamed = Strings::Replace(text, kDebugGameMember, lobby->GameId);
    // Parsed after the renaming, so the member is looked up under the new id: for a lobby "g7",
    // "TEST_GAME" has become "g7". JSON that is no object, or lacks the member, leaves the pointer
    // null.
    const Json::Value table = Json::Parse(renamed);
    const Json::Value* events = table.is_object() ? table.as_object().if_contains(lobby->GameId) : nullptr;
    if (!events)
        throw std::invalid_argument(
            fmt::format("{0} holds no member \"{1}\"", DebugGameFileName, kDebugGameMember));
    PersistentStorage::SetString(GetGameEventsStorageKey(lobby->GameId), Json::Serialize(*events));
    PersistentStorage::Save();
    ReloadStoredGames();
    m_CurrentLobbyProvider->SetCurrentLobby(lobby);
    m_LobbyManager->CancelAllRequests();
    m_PreGameSceneSetupInfo->TargetScene = PreGameSetupTargetScene::GAME;
    m_PreGameSceneSetupInfo->Map = "Kettrim";
    Scenes::Load("PreGameScene", LoadSceneMode::Single);
}

// Replays a packaged game in a new lobby. The file is read and its first event checked before the
// lobby is made, so a missing or unsuitable file leaves no lobby behind. A missing file is only
// logged; a wrong beginning throws.
Task<> DebugManager::LoadDebugGame(std::string assetId) {
    const auto text = Files::ReadIfExists(DebugGamesFolder() / (assetId + ".json"));
    if (!text) {
        Log::Error("Failed to load file");
        co_return;
    }
    const Json::Options& json = m_JsonSerializerSettingsProvider->Get();
    auto events = Json::Read<std::vector<NetworkGameEvent>>(*text, json);
    // An empty list and a first event with another kind of command both end as null, so the one
    // check below covers them.
    const auto created =
        events.empty()
            ? nullptr
            : std::dynamic_pointer_cast<CreateGameCommand>(CommandJson::Read(events[0].Data, json));
    if (!created || !created->m_LobbyData)
        throw std::invalid_argument(assetId + " does not begin with the game's creation");
    LobbyPtr lobby = co_await m_LobbyManager->CreateGameAsync({.MapName = created->GetMap(),
                                                               .GameMode = GameModeType::Singleplayer,
                                                               .NumberOfPlayers = 2,
                                                               .TimerMode = GameSpeed::Normal},
                                                              LobbyVisibility::OpenToPublic,
                                                              GetDefaultCustomisationData(), "", false);
    // The packaged games have two seats, the second a computer player's, which the lobby must hold too.
    lobby = co_await m_LobbyManager->AddAIPlayer(lobby->GameId, AIPlayerType::Easy, false, {});
    lobby = co_await m_LobbyManager->MarkGameAsStartedAsync(lobby->GameId);
    // Stored as they were recorded, the events would name another game and other players, and the new game
    // would find nothing of its own to replay.
    PersistentStorage::SetString(
        GetGameEventsStorageKey(lobby->GameId),
        AsEventsOf(*lobby, *created, events, m_JsonSerializerSettingsProvider->Get()));
    PersistentStorage::Save();
    ReloadStoredGames();
    m_CurrentLobbyProvider->SetCurrentLobby(lobby);
    m_Console->Hide();
    if (m_FrontEndController)
        m_FrontEndController->PushState(FrontEndViewStateType::StartGame);
}

// Makes the recorded events belong to the given lobby, working on its own copies of the command
// and the events. The events must not be empty and the command must hold lobby data, which
// LoadDebugGame checks before it calls. Only the first event has its Data rewritten.
std::string DebugManager::AsEventsOf(const LobbyData& lobby, CreateGameCommand created,
                                     std::vector<NetworkGameEvent> events, const Json::Options& json) {
    // The packaged game's seats are taken by this lobby's players, seat for seat.
    std::map<std::string, std::string> users;
    // Maps recorded user ids to new ones by seat: if "a" sat where "x" sits now, users["a"] is
    // "x". A seat the new lobby lacks adds no entry. This has to run before m_LobbyData is
    // overwritten, or the recorded ids would be lost.
    for (const auto& [userId, user] : created.m_LobbyData->UserData)
        if (const auto* member = lobby.GetPlayerData(user.PlayerIdType))
            users[userId] = member->UserId;
    created.m_LobbyData = lobby;
    events.front().Data = CommandJson::Write(created, json);
    for (auto& event : events) {
        event.GameId = lobby.GameId;
        // An event whose user is not in the map keeps its user id, but has still been given the
        // new game id.
        if (const auto taken = users.find(event.UserId); taken != users.end())
            event.UserId = taken->second;
    }
    return Json::Write(events, json);
}

Files::Path DebugManager::DebugGamesFolder() {
    return Files::AssetsFolder() / "debuggames";
}

CustomisationData DebugManager::GetDefaultCustomisationData() const {
    return m_DataProvider->m_CosmeticData.GetDefault();
}

// Tutorials and turn order.

void DebugManager::ResetFtue() {
    if (!m_FtueStorage)
        return;
    m_FtueStorage->SetSeenLongDistancePopup(false);
    // Every map, Eskervale too: a reset that skipped one would leave its tutorial looking finished.
    for (const auto mapId : GameTutorial::MapIds())
        m_FtueStorage->SaveTutorial(GameTutorial::CreateFromMap(mapId).value());
    Log::Info("Reset all FTUE tutorials and flags");
}

void DebugManager::SaveTurnOrderStr(TurnOrderOverride position) {
    // The override is stored by name, so renaming a value of TurnOrderOverride may also change the
    // stored text.
    const std::string name = ToString(position);
    PersistentStorage::SetString(FORCE_ORDER_KEY, name);
    Log::Info("Will set player to turn order: " + name);
    m_Console->Hide();
}

} // namespace Corvanta
