#pragma once

// Every state that plays an executed event back.
#include "session/viewstates/playback/OpponentMakeMoveViewState.h"
#include "session/viewstates/playback/ShowClaimViewStates.h"
#include "session/viewstates/playback/ShowDrawTrainCardViewStates.h"
#include "session/viewstates/playback/ShowTicketViewStates.h"
#include "session/viewstates/playback/souvenirs/ShowPlacingSouvenirsViewState.h"
#include "session/viewstates/playback/tunnels/ClaimTunnelRouteViewState.h"
#include "session/viewstates/playback/tunnels/ShowClaimTunnelRouteViewState.h"
