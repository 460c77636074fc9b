/*
 * On entry, shows the game state's error description on the table if there is one and logging is
 * enabled, and in either case logs it and sends it to the crash report.
 */
#include "session/viewstates/ErrorViewState.h"

#include "app/analytics/CorvantaCrashReport.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "session/IGameTable.h"

namespace Corvanta {

void ErrorViewState::OnEnter() {
    GameViewState::OnEnter();
    if (m_Table && ScriptingDefineChecker::IsLoggingEnabled())
        m_Table->ShowServerError(m_GameState->ErrorDescription);
    const std::string text = "ERROR: " + m_GameState->ErrorDescription;
    Log::Error(text);
    m_CrashReport.LogException(text);
}

} // namespace Corvanta
