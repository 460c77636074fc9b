#pragma once

#include "ai/families/Families.h"

// Fixed answers that no strategy can name. Computer players who pose as people play with the ordinary
// personalities; only their pauses set them apart.

namespace Corvanta::AIFamilies {

using AIDisguisedClaimRoute = Labelled<AIUtilityFunction, DisguisedClaimRoute>;
using AIDisguisedDrawDestinationCards = Labelled<AIUtilityFunction, DisguisedDrawDestination>;

class AIDisguisedDrawFromDeck : public Labelled<AIUtilityFunction, DisguisedDrawFromDeck> {
    Proposal Propose(AIContext&) override {
        return std::make_shared<AIDrawChoice>(1, 0, AIDrawChoice::kDeck);
    }
};

class AIDisguisedDrawFromTable : public Labelled<AIUtilityFunction, DisguisedDrawFromTable> {
    Proposal Propose(AIContext&) override { return std::make_shared<AIDrawChoice>(1, 0, 0); }
};

} // namespace Corvanta::AIFamilies
