#include "session/AwayPlayers.h"

#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "hud/HudView.h"
#include "hud/overlays/AwayNoticeView.h"
#include "hud/popups/MessagePopupInGame.h"
#include "hud/popups/ToastManager.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/queries/TurnDeadlines.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "session/IGameExit.h"
#include "session/timers/TurnTimerManager.h"

namespace Corvanta {
namespace {

/// How often the lobby is looked at for seats that another device handed to the computer.
constexpr TimeSpan kLobbyLook = TimeSpan::FromSeconds(1);

} // namespace

void AwayPlayers::Construct(GameManager& gameManager, GameState& state, LocalPlayerManager& localPlayer,
                            AwayNoticeView& view, ILobbyManager& lobbyManager,
                            ICurrentLobbyProvider& currentLobby, IGameExit& exit, HudView& hud,
                            MessagePopupInGame& popup, TurnTimerManager& timers, ToastManager& toasts) {
    m_GameManager = &gameManager;
    m_State = &state;
    m_LocalPlayer = &localPlayer;
    m_View = &view;
    m_LobbyManager = &lobbyManager;
    m_CurrentLobby = &currentLobby;
    m_Exit = &exit;
    m_Hud = &hud;
    m_Popup = &popup;
    m_Timers = &timers;
    m_Toasts = &toasts;
    gameManager.OnPresenceChanged.Add(this, &AwayPlayers::OnPresenceChanged);
    gameManager.OnSeatHandedOver.Add(this, &AwayPlayers::TellOfTheLostSeat);
    view.OnComputerPlaysPressed.Add(this, &AwayPlayers::HandToTheComputer);
    view.OnLeavePressed.Add(this, [this] { m_Exit->ExitToMainMenu(); });
}

void AwayPlayers::OnPresenceChanged(const std::string& userId, bool isHeard) {
    const LobbyPtr lobby = m_GameManager->LobbyData();
    const LobbyUserData* user = lobby ? lobby->GetPlayerData(userId) : nullptr;
    // Only people who play a seat at this table are missed. At a long-distance table too, those who were in
    // the game with us are, since a table with no time limit is often played in one sitting; who was never
    // heard here is never reported gone. In a phones' game the board's screen tells the table, and a phone,
    // which holds only its player's hand, is not covered.
    if (!user || user->IsAI() || lobby->IsPassAndPlay() || m_GameManager->IsCompanionAppPlayer() ||
        m_LocalPlayer->IsLocalPlayer(lobby->GetLogicalPlayerId(userId)))
        return;
    const bool wasAway = Contains(m_Away, userId);
    if (isHeard == !wasAway)
        return;
    if (isHeard) {
        std::erase(m_Away, userId);
    } else {
        Log::Info(fmt::format("{0} is away", user->GetDisplayName()));
        m_Away.push_back(userId);
        if (!m_Following.IsRunning())
            m_Following = FollowTheLobby();
    }
    Refresh();
}

void AwayPlayers::Refresh() {
    const LobbyPtr lobby = m_GameManager->LobbyData();
    std::erase_if(m_Away, [&](const std::string& userId) {
        const LobbyUserData* user = lobby ? lobby->GetPlayerData(userId) : nullptr;
        return !user || user->IsAI();
    });
    std::vector<std::string> names;
    if (!m_State->IsGameOver && !m_Exit->IsExitRequested())
        for (const std::string& userId : m_Away)
            names.push_back(lobby->GetPlayerData(userId)->GetDisplayName());
    // In the player's own turn nobody is waited for, and the notice keeps to a line over the board.
    const bool isOwnTurn =
        m_State->GamePhase == GamePhaseType::Turn && m_LocalPlayer->IsLocalPlayer(m_State->CurrentPlayer());
    m_View->Show(names, TurnDeadlines::IsTimed(*m_State), isOwnTurn);
}

Task<> AwayPlayers::FollowTheLobby() {
    while (!m_Away.empty()) {
        co_await Delay(kLobbyLook);
        Refresh();
    }
}

void AwayPlayers::TellOfTheLostSeat() {
    m_Away.clear();
    m_View->Show({}, false);
    // The seat's time is the computer's now: a clock left running would end a turn that is not his, and the
    // prompt of that turn would ask him to play it.
    m_Timers->StopForGood();
    m_Toasts->ForceClose();
    m_Popup->Show()
        .WithTitle(LocKeys::PopUps::TEXT_SEAT_HANDED_OVER_TITLE)
        .WithBodyText(LocKeys::PopUps::TEXT_SEAT_HANDED_OVER_AT_THE_TABLE)
        .WithConfirmButtonLabel(LocKeys::EndGame::BUTTON_MAIN_MENU)
        .WithConfirmButton([this] { m_Exit->ExitToMainMenu(); });
}

Task<> AwayPlayers::HandToTheComputer() {
    if (m_IsHandingOver)
        co_return;
    m_IsHandingOver = true;
    const std::string gameId = m_CurrentLobby->CurrentGameId().value_or("");
    for (const std::string& userId : std::vector(m_Away)) {
        const LobbyPtr lobby = m_GameManager->LobbyData();
        const LobbyUserData* user = lobby ? lobby->GetPlayerData(userId) : nullptr;
        if (!user || user->IsAI())
            continue;
        const PlayerIdType seat = lobby->GetLogicalPlayerId(userId);
        const std::string name = user->GetDisplayName();
        Log::Info(fmt::format("Handing the seat of {0}, who is away, to the computer", name));
        // Every device may ask; the lobby takes the first request and counts the others as done. A request
        // that fails leaves the seat as it was, and the button may be pressed again.
        try {
            co_await m_LobbyManager->SwapForAIPlayer(gameId, *user, seat);
            m_Hud->UpdateReplacedByAI(seat, true);
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("The seat of {0} stays theirs: {1}", name, error.what()));
        }
    }
    m_IsHandingOver = false;
    Refresh();
}

} // namespace Corvanta
