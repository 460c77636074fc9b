#include "session/SessionBindings.h"

#include "ai/AIManager.h"
#include "ai/AIThinkingTime.h"
#include "endgame/AchievementManager.h"
#include "endgame/GameOverViewState.h"
#include "endgame/VictoryScreenView.h"
#include "session/GameCommandManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/timers/OpponentForceMove.h"
#include "session/timers/TurnTimerManager.h"
#include "session/viewstates/ErrorViewState.h"
#include "session/viewstates/FatalErrorViewState.h"
#include "session/viewstates/UninitialisedViewState.h"
#include "session/viewstates/playback/PlaybackViewStates.h"
#include "tutorials/InGameFTUE.h"

namespace Corvanta {

void InstallSessionBindings(Container& container) {
    container.Bind<GameManager>();
    container.Bind<GameCommandManager>();
    container.Bind<GameViewManager>();
    container.Bind<AIManager>();
    container.Bind<AIThinkingTime>();
    container.Bind<TurnTimerManager>();
    container.Bind<OpponentForceMove>();
    container.Bind<InGameFTUE>();
    BindViewStates<UninitialisedViewState, ErrorViewState, FatalErrorViewState>(container);
}

void InstallTurnViewStates(Container& container) {
    container.Bind<EndGameView>();
    container.Bind<VictoryScreenView>();
    container.Bind<AchievementManager>();
    BindViewStates<OpponentMakeMoveViewState, ShowDrawTrainCardFromDeckViewState,
                   ShowDrawTrainCardFromPileViewState, ShowDrawDestinationTicketsViewState,
                   ShowChooseDestinationTicketsViewState, ShowClaimRouteViewState, ShowBuildStationViewState,
                   ClaimTunnelRouteViewState, ShowClaimTunnelRouteViewState, ShowPlacingSouvenirsViewState,
                   GameOverViewState>(container);
}

} // namespace Corvanta
