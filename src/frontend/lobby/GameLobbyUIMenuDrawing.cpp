// What the lobby screen shows of its lobby: the setup, the seats, the confirm button and which controls
// each kind of lobby offers.

#include "app/assets/PlayerAssetManager.h"
#include "app/audio/SFXController.h"
#include "app/player/NotificationManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "endgame/leaderboards/LeaderboardCache.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "multiplayer/lobbies/disguised/DisguisedAILobbyManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/content/DataProvider.h"
#include "ui/bindings/BindingManager.h"
#include "ui/platforms/Platform.h"

#include <fmt/format.h>

namespace Corvanta {

namespace {

constexpr const char* kRefreshChannel = "GameLobbyUIMenu.LobbyInfoRequiresUIUpdate: ";

// The answer is true whatever the reason, so that a test in LobbyInfoRequiresUIUpdate can log why
// and return in one statement. Call it only where a redraw is really wanted.
bool Refreshes(const std::string& reason) {
    Log::Info(kRefreshChannel + reason);
    return true;
}

/// Why the two records of one member would draw differently, or nothing.
std::optional<std::string> SeatDifference(const LobbyUserData& before, const LobbyUserData& now) {
    // A field that a seat draws has to be compared in this function: UpdateUI skips the whole
    // redraw when no difference is found, and the seat would go on showing the old value. The
    // first difference ends the search, so the log names one reason even when several fields
    // changed.
    if (before.IsReady != now.IsReady || before.IsReplacedByAi() != now.IsReplacedByAi())
        return "UI refreshing as player is ready status changed";
    if (before.CarriageId != now.CarriageId)
        return "UI refreshing as player carriage id changed";
    if (before.ColourId != now.ColourId)
        return "UI refreshing as player colourid changed";
    if (before.CharacterId != now.CharacterId)
        return "UI refreshing as player character id changed";
    if (before.DisplayName != now.DisplayName)
        return "UI refreshing as player display name changed";
    if (before.LocomotiveId != now.LocomotiveId)
        return "UI refreshing as player locomotive id changed";
    if (before.PlayerPlatform != now.PlayerPlatform)
        return "UI refreshing as player platform changed";
    if (before.UserId != now.UserId)
        return "UI refreshing as player id changed";
    if (before.PlayerPlatformAccountId != now.PlayerPlatformAccountId)
        return "UI refreshing as player platform account id changed";
    if (before.ReplacedUserId != now.ReplacedUserId)
        return "UI refreshing as replaced user id changed";
    if (before.PlayerRating != now.PlayerRating)
        return "UI refreshing as player rating changed";
    if (before.LobbyPendingOnly != now.LobbyPendingOnly)
        return "UI refreshing as player pending status changed";
    // The seat shows a computer player's difficulty, which other devices must see change too.
    if (before.AIPlayerType != now.AIPlayerType)
        return "UI refreshing as player AI type changed";
    return std::nullopt;
}

} // namespace

// The id depends on the lobby's game mode, so it is asked for anew on each call rather than kept.
// Without a lobby, or when the manager has no id for that mode, the result is an empty string, not
// an error.
std::string GameLobbyUIMenu::MyId() const {
    return m_LobbyData ? m_PlayerNetworkIdManager->GetForGameMode(*m_LobbyData).value_or("") : "";
}

// Spectators are found too, so a result does not prove that this player has a seat;
// UpdateReadyStatus asks IsSpectator for that. The pointer leads into the lobby's own records:
// fetch it again after m_LobbyData has been replaced, and expect null before joining.
const LobbyUserData* GameLobbyUIMenu::GetMyLobbyUserData() const {
    return m_LobbyData ? m_LobbyData->GetPlayerOrSpectatorData(MyId()) : nullptr;
}

bool GameLobbyUIMenu::IsPlayerLobbyOwner() const {
    return IsPlayerLobbyOwner(MyId());
}

// False without a lobby, which callers build on: CanAddBots reads m_LobbyData straight after this
// test and needs no null check of its own.
bool GameLobbyUIMenu::IsPlayerLobbyOwner(std::string_view userId) const {
    return m_LobbyData && m_LobbyData->IsPlayerLobbyOwner(userId);
}

bool GameLobbyUIMenu::CanAddBots() const {
    return IsPlayerLobbyOwner() && m_LobbyData->HostCanAddBots();
}

// Decides both whether a seat's edit button shows and whether OnEditPlayerPressed goes ahead, so
// the two cannot disagree. A null seat gives false, which lets callers pass the result of
// GetPlayerByIndex unchecked.
bool GameLobbyUIMenu::CanCustomise(const LobbyUserData* seat) const {
    if (!seat || !m_LobbyData)
        return false;
    const bool isOwner = IsPlayerLobbyOwner();
    // Being ready locks a player's own look, except for the host, who may go on changing it. A
    // guest who is ready falls through to the tests below and gets true only in a pass-and-play or
    // companion lobby.
    if (seat->UserId == MyId() && (!seat->IsReady || isOwner))
        return true;
    if (isOwner && seat->IsAIAndNotDisguised())
        return true;
    return m_LobbyData->IsPassAndPlay() || m_LobbyData->IsCompanionApp();
}

// Compares the lobby as last drawn with the lobby as it is now, from whole-lobby facts down to
// single seats, and stops at the first difference. What UpdateUI draws from the setup must be
// tested here as well, or a change of it alone will not reach the screen.
bool GameLobbyUIMenu::LobbyInfoRequiresUIUpdate() const {
    if (m_PrevPlayerIndex != m_CurrentPlayerIndex)
        return Refreshes("UI refreshing as player index changed");
    // Nothing has been drawn yet, so there is nothing to compare and the first call always asks
    // for a drawing.
    if (!m_LobbyDataPreviouslyDisplayedInUI)
        return Refreshes("UI refreshing as previous lobby data hasn't been initialised");
    if (!m_LobbyData)
        return Refreshes("UI refreshing as lobby datas aren't the same");
    const LobbyData& before = *m_LobbyDataPreviouslyDisplayedInUI;
    const LobbyData& now = *m_LobbyData;
    if (before.AiCount() != now.AiCount())
        return Refreshes("UI refreshing as bot count didn't match");
    if (before.HumanCount() != now.HumanCount())
        return Refreshes("UI refreshing as human count didn't match");
    if (before.ConnectedPlayers != now.ConnectedPlayers)
        return Refreshes("UI refreshing as connected player sequence enumeration changed");
    const GameSetupInformation &oldSetup = before.LobbyRoomData, &newSetup = now.LobbyRoomData;
    if (oldSetup.GameName != newSetup.GameName)
        return Refreshes("UI refreshing as Game name changed");
    if (oldSetup.MapName != newSetup.MapName)
        return Refreshes("UI refreshing as Map name changed");
    if (oldSetup.TimerMode != newSetup.TimerMode)
        return Refreshes("UI refreshing as Timer mode changed");
    if (oldSetup.NumberOfPlayers != newSetup.NumberOfPlayers)
        return Refreshes("UI refreshing as player count changed");
    // Going through the present ids is enough to notice a swap: if one person leaves and another
    // joins, the head counts above still match, but the newcomer's id is not among the earlier
    // records.
    for (const std::string& id : now.UserIds) {
        if (!before.UserData.contains(id))
            return Refreshes("UI refreshing as key " + id + " wasn't in both dictionaries");
        const LobbyUserData* old = before.GetPlayerData(id);
        const LobbyUserData* current = now.GetPlayerData(id);
        // An id without a player record on both sides has no seat to compare, so it is passed over
        // rather than taken for a change.
        if (!old && !current)
            continue;
        // The two words in the message say whether each record was null, the earlier one first: a
        // player who has just gained a record logs "True False".
        if (!old || !current)
            return Refreshes(
                fmt::format("UI refreshing as one of the datas was null and the other wasn't: {0} {1}",
                            old ? "False" : "True", current ? "False" : "True"));
        if (const auto reason = SeatDifference(*old, *current))
            return Refreshes(*reason);
    }
    return false;
}

// Safe to call often, since it does nothing until LobbyInfoRequiresUIUpdate finds a difference.
// SetPlayerSlots, called from here, goes on to UpdateReadyStatus and that to SetUIVisibility, so
// one call redraws the setup, the seats, the confirm button and the controls.
void GameLobbyUIMenu::UpdateUI() {
    if (!m_LobbyData || !LobbyInfoRequiresUIUpdate())
        return;
    // The lobby itself is copied, not the pointer to it. The colour repair and
    // SetCustomisationData change the records of m_LobbyData in place, and a shared pointer would
    // then be compared with itself and never show a difference.
    m_LobbyDataPreviouslyDisplayedInUI = *m_LobbyData;
    m_PrevPlayerIndex = m_CurrentPlayerIndex;
    const LobbyData& lobby = *m_LobbyData;
    const GameSetupInformation& setup = lobby.LobbyRoomData;

    // Local games show their name too, where it cannot be edited: a gamepad's lobby has no field for it.
    if (Platform* platform = Platform::Get()) {
        // The filtered name may come back after the screen has been given other bindings. The
        // pointer is kept only to be compared with the current one, and a late name is dropped
        // instead of being written to the wrong screen.
        UITools::BindingManager* ui = m_BindingManager;
        lobby.ProfanityFilterDisplayName(*platform, [this, ui](const std::string& name) {
            if (ui != m_BindingManager)
                return;
            UI().SetTextField("GameNameText", name);
            UI().SetTextLocParameter("AsyncGameDisclaimerText", "GameName", name);
        });
    }
    UI().SetTextLocKey("MapText", m_DataProvider->m_Maps.GetDisplayLocKey(setup.MapName));
    UI().SetTextLocParameter("PlayersText", "NumberOfPlayers", std::to_string(setup.NumberOfPlayers));
    UI().SetTextLocKey("TimerModeText", GameSpeedExtensions::GetLocKey(setup.TimerMode));
    m_PlayerAssetManager->GetAsset<Sprite>(GameSpeedExtensions::GetSpriteName(setup.TimerMode),
                                           [this](const Sprite& icon) {
                                               // The sprite may arrive once the player has left
                                               // this screen, so the icon is set only while the
                                               // state is active.
                                               if (m_IsStateActive)
                                                   UI().SetSprite("TimerModeIcon", icon);
                                           });
    UI().RebuildLayout("GameSetupLayoutGroup");
    UI().SetTextField("CountdownText", "--h --m --s");

    // Friends can find a lobby of theirs only by its code, so it shows in every build; a public one shows the
    // code that the browser lists it by, which tells it from another named after the same host.
    const bool showsRoomCode =
        lobby.IsMultiplayer() || (!ScriptingDefineChecker::IsSubmissionBuild() && !lobby.IsCompanionApp());
    UI().ShowSceneObject("DebugRoomCode", showsRoomCode);
    UI().SetTextField("DebugRoomCode", showsRoomCode ? lobby.LobbyRoomCode : "");

    // Runs before the early return below, because seats and buttons are needed in builds with
    // reduced features too; only the customisation popup and the companion controls are left out
    // there.
    SetPlayerSlots();

    if (ScriptingDefineChecker::IsFeatureReduced())
        return;
    UI().ShowSceneObject("FTUECustomisationPopup", false);
    UI().ShowSceneObject("CompanionAppQRCodePrompt", lobby.IsCompanionApp());
    UI().ShowSceneObject("CompanionAppTooltip", lobby.IsCompanionApp());
    if (lobby.IsCompanionApp()) {
        UI().SetTextField("CompanionAppRoomCode", lobby.LobbyRoomCode);
        FrontEndLobbyHelper::ShowCompanionServer(UI(), LocKeys::Lobby::TEXT_COMPANION_JOIN);
    }
}

// The chip shows the season's time left, or not at all: an overview that has not come yet hides it, and
// one is asked for unless it is on its way. The lobby listens for the refresh while it is open.
void GameLobbyUIMenu::SetLeaderboardSeasonUI() {
    // The order of the tests matters: m_LobbyData is dereferenced only after it has been found
    // set, and with the feature switched off the leaderboard manager is not asked at all.
    const bool isRanked =
        ScriptingDefineChecker::IsLeaderboardFeatureEnabled() && m_LobbyData &&
        m_LeaderboardManager->IsRankedMatch(m_LobbyData->LobbyRoomData.GameMode, *m_LobbyData);
    const auto stored = isRanked ? m_LeaderboardManager->Cache().GetLeaderboardOverviewData(
                                       LeaderboardUtils::GetLeaderboardIDCategoryForLobbyData(*m_LobbyData))
                                 : std::nullopt;
    // Three cases lead to no overview. Nothing stored asks for a refresh below, a request still
    // running is left to finish, and one that is done but failed asks again. The panels stay
    // hidden in all three.
    const LeaderboardOverviewResponse* overview =
        stored && stored->IsSucceeded() ? stored->Result().get() : nullptr;
    UI().ShowSceneObject("LeaderboardTimerPanel", overview != nullptr);
    UI().ShowSceneObject("LobbyTimerPanelSP", overview != nullptr);
    UI().ShowSceneObject("LobbyTimerPanelMP", overview != nullptr);
    if (overview)
        LeaderboardUtils::SetLeaderBoardOverviewUI(UI(), overview);
    else if (isRanked && (!stored || stored->IsDone()))
        m_LeaderboardManager->RefreshCache();
}

void GameLobbyUIMenu::SetPlayerSlotState(UITools::BindingManager& slot, PlayerSlotState state) {
    constexpr std::array<std::pair<PlayerSlotState, const char*>, 4> kStates{
        {{PlayerSlotState::Disabled, "Disabled"},
         {PlayerSlotState::Waiting, "Waiting"},
         {PlayerSlotState::Active, "Active"},
         {PlayerSlotState::Pending, "Pending"}}};
    // Every panel is set on each call, not just the wanted one, so the panel of the former state
    // cannot stay visible. For Pending, "PendingPanel" is shown and the Disabled, Waiting and
    // Active panels are hidden.
    for (const auto& [each, name] : kStates)
        slot.ShowSceneObject(fmt::format("{0}Panel", name), each == state);
}

// Redraws every seat without asking whether anything changed, which is why seat edits call it
// directly instead of UpdateUI. It also compares the ready marks with those of the last call to
// choose the sounds.
void GameLobbyUIMenu::SetPlayerSlots() {
    const LobbyData* lobby = m_LobbyData.get();
    const int users = lobby ? Count(lobby->UserData) : 0;
    UI().SetButtonInteractable("InviteFriendButton", users != std::ssize(m_PlayerSlots));
    UpdateReadyStatus();
    if (!lobby)
        return;
    const bool newCosmetics = m_NotificationManager->HasNewCosmetics();
    // The people are counted in a pass of their own, because each seat needs the total while it is
    // drawn: in pass and play, the remove button depends on how many people there are at the whole
    // table.
    int humans = 0;
    for (int i = 0; i < kSlotCount; ++i)
        if (const LobbyUserData* seat = lobby->GetPlayerByIndex(i); seat && seat->IsHuman())
            ++humans;
    const std::string myId = MyId();
    std::vector<bool> readyStatuses;
    for (int i = 0; i < kSlotCount && i < std::ssize(m_PlayerSlots); ++i) {
        UITools::BindingManager& slot = *m_PlayerSlots[i];
        const LobbyUserData* seat = lobby->GetPlayerByIndex(i);
        bool isMe = false, isOwner = false, isBot = false;
        PlayerSlotState state = PlayerSlotState::Waiting;
        if (seat) {
            // Only seats that IsHumanLike accepts are recorded, so adding a plain computer player
            // does not set off the sound for someone joining.
            if (seat->IsHumanLike())
                readyStatuses.push_back(seat->IsReady);
            SetPlayerSlotData(Weak<UITools::BindingManager>(&slot), m_LobbyData, *seat, i, humans);
            isMe = seat->UserId == myId;
            isOwner = lobby->IsPlayerLobbyOwner(seat->UserId);
            isBot = seat->IsAIAndNotDisguised();
            state = seat->LobbyPendingOnly ? PlayerSlotState::Pending : PlayerSlotState::Active;
        } else {
            slot.SetTextField("PlayerActivePanelDisplayName", "");
            // Indexes start at 0, so in an online game for 3 players slots 0 to 2 wait for someone
            // and slot 3 onwards is disabled. A local game keeps its empty slots waiting, whatever
            // the player count says.
            if (i >= lobby->LobbyRoomData.NumberOfPlayers && !lobby->IsLocal())
                state = PlayerSlotState::Disabled;
        }
        const bool isSinglePlayer = lobby->IsSinglePlayer(), isPassAndPlay = lobby->IsPassAndPlay();
        slot.ShowSceneObject("SinglePlayerHostIcon", isSinglePlayer && isOwner);
        slot.ShowSceneObject("AiStatus", isBot);
        slot.ShowSceneObject("PlayerReady", !isSinglePlayer && !isPassAndPlay && !isOwner && !isBot);
        // Around one table the names say who sits where, and nobody hosts the others. Against the computer
        // the host's star has its word beside it, so that it is not read as a rating without a number.
        slot.ShowSceneObject("HostText", !isPassAndPlay && isOwner);
        slot.ShowSceneObject("NotificationIcon", isMe && newCosmetics && CanCustomise(seat));
        slot.ShowSceneObject("AddBotButton", CanAddBots());
        slot.ShowSceneObject("AddPersonButton", isPassAndPlay);
        SetPlayerSlotState(slot, state);
    }

    // An empty list means that no seats have been recorded yet. Opening a lobby that already has
    // players in it is therefore silent, and sounds start with the next change.
    if (!m_PlayerReadyStatuses.empty()) {
        if (readyStatuses.size() > m_PlayerReadyStatuses.size()) {
            m_SfxController->Play("SFX_LobbyPlayerJoined");
            SetPlayersAsMet();
        }
        // With equal counts, {true, false} turning into {true, true} plays the sound for index 1,
        // and an unchanged list plays none. When the counts differ, the positions no longer match
        // and any ready seat is enough; the size test must stay first, as it keeps the old list
        // from being read past its end.
        for (size_t i = 0; i < readyStatuses.size(); ++i)
            if (readyStatuses[i] &&
                (readyStatuses.size() != m_PlayerReadyStatuses.size() || !m_PlayerReadyStatuses[i])) {
                m_SfxController->Play("SFX_LobbyPlayerReady");
                break;
            }
    }
    m_PlayerReadyStatuses = std::move(readyStatuses);

    // A map that the data does not know hides the button. With a limit of 3, a lobby of 3 users
    // shows it and a fourth user takes it away.
    const MapRawData* map = m_DataProvider->m_Maps.GetMapData(lobby->LobbyRoomData.MapName);
    UI().ShowSceneObject("DiffRulesButton",
                         map && m_DataProvider->m_GameRulesData.GetDoubleRouteLimitForMap(*map) >= users);
}

// Chooses the confirm button's text and state by who is looking: someone not yet in the lobby, the
// host, a long-distance player, or any other guest. The order counts, since the host of a
// long-distance game must get the start button and not the join one.
void GameLobbyUIMenu::UpdateReadyStatus() {
    if (!m_LobbyData)
        return;
    SetUIVisibility();
    const LobbyData& lobby = *m_LobbyData;
    const LobbyUserData* mine = GetMyLobbyUserData();
    std::string label;
    TermParameters parameters;
    bool isEnabled = false;
    if (!mine) {
        Log::Error("GameLobbyUIMenu: User has not yet joined lobby (this shouldn't really happen)");
        label = LocKeys::Lobby::BUTTON_JOIN;
        isEnabled = !lobby.IsFull();
    } else if (IsPlayerLobbyOwner()) {
        if (m_gameStartTimer > 0) {
            label = LocKeys::Lobby::TEXT_GAME_TIMER;
            // Rounding up keeps the last moment from reading as zero: 0.4 seconds left shows 1,
            // and at 0 the branch above has already switched back to the start text.
            parameters["Countdown"] = std::to_string(static_cast<int>(std::ceil(m_gameStartTimer)));
        } else {
            label = LocKeys::Lobby::BUTTON_START_GAME;
        }
        isEnabled = lobby.CanHostStartGame();
    } else if (lobby.IsLongDistance()) {
        label = mine->IsReady ? LocKeys::Lobby::TEXT_JOINED : LocKeys::Lobby::BUTTON_JOIN;
        isEnabled = !mine->IsReady;
    } else {
        // The text stays the same before and after the press; what tells the two apart is that the
        // button can no longer be pressed.
        label = LocKeys::Lobby::TEXT_READY;
        isEnabled = !mine->IsReady;
    }
    UI().SetTextLocField("ConfirmButtonText", label, parameters);
    // However the cases above decide, nothing can be confirmed once the lobby has stopped waiting
    // for players.
    const bool isInteractable = lobby.LobbyState == LobbyState::WaitingForPlayers && isEnabled;
    UI().SetButtonInteractable("ConfirmButton", isInteractable);
    // A spectator has nothing to confirm, so the button goes, except for a companion lobby's host,
    // who needs it to start the game even without a seat.
    const bool isSpectator = mine && mine->IsSpectator();
    UI().ShowSceneObject("ConfirmButton", !isSpectator || (lobby.IsCompanionApp() && IsPlayerLobbyOwner()));
    if (!PlatformChecker::IsConsole())
        UI().ShowSceneObject("ConfirmButtonPulse", isInteractable && (!mine || !mine->IsReady));
}

// Decides which controls this kind of lobby offers, from the lobby and this player's own record.
// UpdateReadyStatus runs it first each time, so a change of readiness also changes the way out
// that is offered.
void GameLobbyUIMenu::SetUIVisibility() {
    if (!m_LobbyData)
        return;
    const LobbyData& lobby = *m_LobbyData;
    const LobbyUserData* mine = GetMyLobbyUserData();
    const bool isOwner = IsPlayerLobbyOwner();
    const bool isReady = mine && mine->IsReady;
    UI().ShowSceneObject("InviteFriendButton", lobby.IsMultiplayer());
    UI().ShowSceneObject("MapRulesButton", !lobby.IsOnlineWithFriends() && !lobby.IsCompanionApp());
    UI().ShowSceneObject("MapPanel", true);
    UI().ShowSceneObject("PlayersPanel", lobby.IsLongDistance() || lobby.IsOnline());
    UI().ShowSceneObject("TimerPanel",
                         lobby.IsLongDistance() || lobby.IsOnline() || lobby.IsOnlineWithFriends());
    UI().ShowSceneObject("CountdownContainer", false);
    SetAllPlayersText();
    UI().ShowSceneObject("ResignButton", lobby.IsLongDistance() && isReady);
    // One way out is chosen. Someone not ready just goes back; someone ready leaves a
    // long-distance lobby, goes back from a local one and quits any other.
    const char* leave = !isReady                 ? "BackButton"
                        : lobby.IsLongDistance() ? "LeaveLobbyButton"
                        : lobby.IsLocal()        ? "BackButton"
                                                 : "QuitButton";
    for (const char* id : {"BackButton", "LeaveLobbyButton", "QuitButton"})
        UI().ShowSceneObject(id, std::string_view(id) == leave);
    UI().ShowSceneObject("OwFHeader", lobby.IsOnlineWithFriends());
    UI().ShowSceneObject("SinglePlayerHeader", lobby.IsSinglePlayer());
    UI().ShowSceneObject("Online+LongDistanceGameHeader",
                         lobby.IsCompanionApp() || lobby.IsPublic() || lobby.IsPassAndPlay());
    const bool isEditable =
        isOwner && !lobby.IsCompanionApp() && !ScriptingDefineChecker::IsVlwUseController();
    UI().ShowSceneObject("EditableGameName", isEditable);
    UI().ShowSceneObject("NonEditableGameName", !isEditable);
    SetLeaderboardSeasonUI();
    const MapRawData* map = m_DataProvider->m_Maps.GetMapData(lobby.LobbyRoomData.MapName);
    // A map for at most 3 players keeps slots 0, 1 and 2 and switches the rest off. An unknown map
    // leaves them all on, so that no seated player disappears.
    for (int i = 0; i < std::ssize(m_PlayerSlots); ++i)
        m_PlayerSlots[i]->Object().SetActive(!map || i < map->MaxPlayerCount);
    if (IsControllerBuild())
        LinkSeatButtons();
    UI().RebuildLayout("GameSetupLayoutGroup");
}

void GameLobbyUIMenu::SetAllPlayersText() {
    const std::string statusKey = GetAllPlayersLocKey();
    UI().ShowSceneObject("AllPlayersText", !statusKey.empty());
    // When the time is not known the countdown is 0, but GetAllPlayersLocKey chooses the texts
    // about computers only when it is known. Seconds are rounded up, so 4.2 reads as 5.
    const float seconds = SecondsUntilComputersFill().value_or(0);
    UI().SetTextLocField("AllPlayersText", statusKey,
                         {{"Countdown", std::to_string(static_cast<int>(std::ceil(seconds)))}});
}

// Only the host's device fills the seats, so only the host can tell when it will.
std::optional<float> GameLobbyUIMenu::SecondsUntilComputersFill() const {
    if (!m_LobbyData || !m_LobbyData->IsOnline() || !IsPlayerLobbyOwner())
        return std::nullopt;
    return m_DisguisedAILobbyManager->SecondsUntilItFills(*m_LobbyData);
}

// The line above the seats, picked by the first case that fits; an empty key makes
// SetAllPlayersText hide it. There must be a lobby, which SetUIVisibility has checked before it
// gets here.
std::string GameLobbyUIMenu::GetAllPlayersLocKey() const {
    const LobbyData& lobby = *m_LobbyData;
    if (lobby.IsLocal())
        return "";
    const LobbyUserData* mine = GetMyLobbyUserData();
    if (!mine || (lobby.IsLongDistance() && !mine->IsReady))
        return LocKeys::Lobby::TEXT_RESERVE_SLOT_JOIN_GAME;
    // Once the host may start, the host hears so, even while there is room for more.
    // A full lobby that counts down starts by itself: the host may only start it sooner.
    if (lobby.CanHostStartGame() && IsPlayerLobbyOwner()) {
        if (lobby.CanAutoStart())
            return LocKeys::Lobby::TEXT_LOBBY_STATE_STARTS_BY_ITSELF;
        return lobby.IsFull() ? LocKeys::Lobby::TEXT_LOBBY_STATE_WAITING_FOR_HOST
                              : LocKeys::Lobby::TEXT_CAN_START_OR_WAIT;
    }
    if (!lobby.IsFull()) {
        // A game for 2 lacks just one friend, so its text is in the singular; any other size uses
        // the plural.
        if (lobby.IsOnlineWithFriends())
            return lobby.LobbyRoomData.NumberOfPlayers == 2 ? LocKeys::Lobby::TEXT_WAITING_FOR_FRIEND
                                                            : LocKeys::Lobby::TEXT_WAITING_FOR_FRIENDS;
        if (SecondsUntilComputersFill())
            return m_DisguisedAILobbyManager->IsFilling()
                       ? LocKeys::Lobby::TEXT_COMPUTERS_TAKING_SEATS
                       : LocKeys::Lobby::TEXT_WAITING_FOR_PLAYERS_OR_COMPUTERS;
        return LocKeys::Lobby::TEXT_WAITING_FOR_PLAYERS;
    }
    // The lobby is full from here on. If it cannot start, someone is still not ready; if it can,
    // only guests get this far, because the host was answered above, and they are shown no line.
    if (!lobby.CanHostStartGame())
        return lobby.IsLongDistance() ? LocKeys::Lobby::TEXT_1_PLAYER_READY
                                      : LocKeys::Lobby::TEXT_WAITING_FOR_READY;
    return "";
}

} // namespace Corvanta
