#pragma once

#include "ai/decision/AIUtilityFunction.h"

// A family is a set of utility functions that play in one style. Each offers its own to the factory.

namespace Corvanta::AIFamilies {

struct NamedFunction {
    std::string_view Name;
    std::unique_ptr<AIUtilityFunction> (*Create)();
};

using Family = std::vector<NamedFunction>;

#define CORVANTA_NAMED_FUNCTION(Class)                                                                       \
    NamedFunction {                                                                                          \
        #Class, []() -> std::unique_ptr<AIUtilityFunction> { return std::make_unique<Class>(); }             \
    }

/// Plays at random.
Family Simple();

/// Follows its tickets one track at a time.
Family Obvious();

/// Scores the routes by many terms, and draws what its tickets need.
Family AdvancedClaims();
Family AdvancedDraws();

/// Plans one tour through all its tickets, counts cards and watches the others.
Family Advanced3Claims();
Family Advanced3Draws();
Family Advanced3Tickets();

/// Ignores its tickets and goes for the longest routes.
Family Fastplay();

/// Looks at what the others might want.
Family Blocker();

using enum AIUtilityFunctionType;
using Colour = TrainColourType;

/// A claim of that route, paying a grey one in the colour held most; null if it cannot be paid.
Proposal GetClaimRouteChoiceForRoute(const Route& route, const AIContext& context, int rank, float weight);

/// None if fewer than two were dealt.
TicketRows TwoCheapestTickets(const AIContext& context);

} // namespace Corvanta::AIFamilies
