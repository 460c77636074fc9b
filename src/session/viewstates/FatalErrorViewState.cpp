/*
 * On entry, notes whether the player had already asked to leave, then gives up the lobby and the
 * online requests and goes to the main menu; an exception handed over afterwards is judged by that
 * note.
 */
#include "session/viewstates/FatalErrorViewState.h"

#include "app/analytics/CorvantaCrashReport.h"
#include "core/Log.h"
#include "multiplayer/client/IGameEventAdapter.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/records/service/PlexorException.h"
#include "session/IGameExit.h"

namespace Corvanta {
namespace {

// An exception_ptr shows its type only when rethrown, so it must not be null here. The catch-all
// keeps other exceptions from escaping.
bool IsAboutMembership(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Plexor::Values::Lobby::UserNotFoundInLobbyException&) {
        return true;
    } catch (const Plexor::Values::Lobby::LobbyDoesNotExistException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void FatalErrorViewState::OnEnter() {
    GameViewState::OnEnter();
    // Read before ExitToMainMenu, so that it tells of an earlier request and not of this state's
    // own.
    m_IsQuitRequested = m_Exit.IsExitRequested();
    m_CurrentLobbyProvider.LeaveLobby();
    m_OnlineGameEventAdapter.CancelAllRequests();
    m_Exit.ExitToMainMenu();
}

void FatalErrorViewState::SetException(std::exception_ptr exception) {
    if (!m_IsQuitRequested)
        m_Exit.SetFatalInGameException(exception);
    else if (IsAboutMembership(exception))
        return Log::Info(
            fmt::format("Suppressing exception thrown when user intentionally left the lobby: {0}",
                        MessageOf(exception)));
    else
        m_Exit.SetFatalInGameException(nullptr);
    // Only the membership case returns before this; an exception withheld from the front end by
    // the null above is still reported.
    m_CrashReport.LogException(exception);
}

} // namespace Corvanta
