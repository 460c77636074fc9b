#include "session/SessionBindings.h"

#include "ai/AIManager.h"
#include "ai/AIThinkingTime.h"
#include "endgame/AchievementManager.h"
#include "endgame/GameOverViewState.h"
#include "endgame/VictoryScreenView.h"
#include "endgame/leaderboards/LeaderboardRankingScreenView.h"
#include "hud/BoundView.h"
#include "session/AwayPlayers.h"
#include "session/GameCommandManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/timers/OpponentForceMove.h"
#include "session/timers/TurnTimerManager.h"
#include "session/viewstates/ErrorViewState.h"
#include "session/viewstates/FatalErrorViewState.h"
#include "session/viewstates/UninitialisedViewState.h"
#include "session/viewstates/opening/GameIntroView.h"
#include "session/viewstates/opening/IntroViewState.h"
#include "session/viewstates/opening/ShowPlayerOrderViewState.h"
#include "session/viewstates/playback/PlaybackViewStates.h"
#include "session/viewstates/tickets/ChooseDestinationTicketsViewState.h"
#include "session/viewstates/tickets/ChooseInitialCardsCompleteViewState.h"
#include "session/viewstates/tickets/ChooseInitialCardsViewState.h"
#include "session/viewstates/turn/MakeMoveViewState.h"
#include "session/viewstates/turnstart/TurnContinuedViewState.h"
#include "session/viewstates/turnstart/TurnIntroViewState.h"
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

void InstallViewStateBindings(Container& container, SceneObject root) {
    container.Bind<GameIntroView>();
    container.Bind<IntroViewState::Views>();
    container.Bind<TicketSelection>();
    BindView<EndGameView>(container, root);
    BindView<VictoryScreenView>(container, root);
    BindView<LeaderboardRankingScreenView>(container, root);
    container.Bind<AchievementManager>();
    container.Bind<AwayPlayers>().Eager();
    BindViewStates<ShowPlayerOrderViewState, IntroViewState, ChooseInitialCardsViewState,
                   ChooseInitialCardsCompleteViewState, TurnIntroViewState, TurnContinuedViewState,
                   ChooseDestinationTicketsViewState, MakeMoveViewState>(container);
    BindViewStates<OpponentMakeMoveViewState, ShowDrawTrainCardFromDeckViewState,
                   ShowDrawTrainCardFromPileViewState, ShowDrawDestinationTicketsViewState,
                   ShowChooseDestinationTicketsViewState, ShowClaimRouteViewState, ShowBuildStationViewState,
                   ClaimTunnelRouteViewState, ShowClaimTunnelRouteViewState, ShowPlacingSouvenirsViewState,
                   GameOverViewState>(container);
}

} // namespace Corvanta
