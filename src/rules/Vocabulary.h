#pragma once

#include "multiplayer/records/PlayerIdType.h"
#include "rules/Route.h"
#include "rules/SouvenirType.h"
#include "rules/TrainColourType.h"

// The words that all of the rules share. Commands and states carry these as numbers: never renumber them.

namespace Corvanta {

BOOST_DEFINE_FIXED_ENUM_CLASS(GamePhaseType, uint8_t, Uninitialised, ChoosingInitialDestinationCards, Turn,
                              ShowingPlayerOrder, PlaceSouvenirTokens)

/// An optional rule that a map switches on.
BOOST_DEFINE_ENUM_CLASS(ExtraGameRuleType, Uninitialised, NoDoubleRoutes, UseLongRoutes,
                        BurnUnusedInitialTickets, Stations, AllowMultipleLocoDraws, NoFaceUpLocoRedeal,
                        LongestRoute, Globetrotter, Tiebreaker, LocosNotWild, MandalaBonus, ExplorerBonus,
                        MountainRoutes, Souvenirs, COUNT)

/// The kind of an entry in the game's history.
BOOST_DEFINE_ENUM_CLASS(EventType, DrawCards, ClaimRoute, ChooseDestinationCards, BuildStation, ClaimTunnel,
                        PassTurn, CompletedDestinationTicket, ChooseInitialDestinationTicket, COUNT)

BOOST_DEFINE_ENUM_CLASS(CardDrawType, FaceUpPile, FromDeck)

} // namespace Corvanta
