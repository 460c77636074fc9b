#pragma once

#include "core/data/Enum.h"

#include <cstdint>

namespace Corvanta {

/// What the presentation shows. Every command names one for its effect and one for afterwards.
/// The numbers are stored and sent, so the order is fixed.
BOOST_DEFINE_FIXED_ENUM_CLASS(GameViewStateType, uint8_t, Uninitialised, Error, FatalError, SkipViewUpdate,
                              ShowPlayerOrder, Intro, ChooseInitialCards, ChooseInitialCardsComplete,
                              TurnIntro, TurnContinued, MakeMove, OpponentMakeMove, ShowDrawTrainCardFromDeck,
                              ShowDrawTrainCardFromPile, ShowDrawDestinationTickets, ChooseDestinationTickets,
                              ShowChooseDestinationTickets, ShowClaimRoute, ClaimTunnelRoute,
                              ShowClaimTunnelRoute, ShowBuildStation, GameOver, PlacingSouvenirs)

namespace GameViewStateTypeExtensions {

/// Whether the presentation can resume in this state after a replay.
constexpr bool IsValidForRebuild(GameViewStateType type) {
    using enum GameViewStateType;
    return type != Error && type != FatalError && type != SkipViewUpdate;
}

} // namespace GameViewStateTypeExtensions
} // namespace Corvanta
