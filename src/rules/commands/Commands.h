#pragma once

// All fifteen commands, for code that makes or inspects several kinds.

#include "rules/commands/flow/CompanionAppShowVictoryScreenCommand.h"
#include "rules/commands/flow/CreateGameCommand.h"
#include "rules/commands/flow/InitialTurnStartCommand.h"
#include "rules/commands/flow/TurnStartCommand.h"
#include "rules/commands/flow/UpdatePlayerStatusCommand.h"
#include "rules/commands/moves/BuildStationCommand.h"
#include "rules/commands/moves/ChooseDestinationTicketsCommand.h"
#include "rules/commands/moves/ChooseInitialDestinationTicketsCommand.h"
#include "rules/commands/moves/ClaimRouteCommand.h"
#include "rules/commands/moves/ClaimTunnelRouteCommand.h"
#include "rules/commands/moves/DrawDestinationTicketsCommand.h"
#include "rules/commands/moves/DrawTrainCardFromDeckCommand.h"
#include "rules/commands/moves/DrawTrainCardFromPileCommand.h"
#include "rules/commands/moves/PassTurnCommand.h"
#include "rules/commands/moves/PlaceSouvenirCommand.h"
