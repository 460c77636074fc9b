#pragma once

#include "ai/decision/AIUtilityFunction.h"

#include <span>

namespace Corvanta {

using AllowedChoices = std::vector<AIChoiceType>;

/// The two tables that say what a difficulty is.
struct AIMetadata {
    const Corvanta::AIPersonalityData& AIPersonalityData;
    const Corvanta::AIStrategiesData& AIStrategiesData;

    explicit AIMetadata(const DataProvider& provider)
        : AIPersonalityData(provider.m_AIPersonalityData), AIStrategiesData(provider.m_AIStrategiesData) {}
};

struct AIStrategy {
    std::vector<std::unique_ptr<AIUtilityFunction>> Functions;

    /// Ignores a null one.
    void AddUtilityFunction(std::unique_ptr<AIUtilityFunction> function);

    /// What the functions of the allowed kinds propose, in order.
    std::vector<Proposal> GetChoices(AIContext& context, const AllowedChoices& allowed) const;
};

struct AIPersonality {
    std::vector<AIStrategy> Strategies;

    AIPersonality() = default;

    /// One strategy with the functions of all its rows. Throws if a row is missing.
    AIPersonality(std::string_view id, const AIMetadata& metadata);

    void AddStrategy(AIStrategy strategy) { Strategies.push_back(std::move(strategy)); }
};

/// Asks a personality's functions for their proposals, and picks one.
class AIDecisionMaker {
public:
    /// Call it before every decision: the functions keep notes.
    void Configure(std::string_view personalityId, const AIMetadata& metadata) {
        m_Personality = AIPersonality(personalityId, metadata);
    }

    /// Null if nothing worthwhile is proposed, or it is not the seat's turn.
    std::shared_ptr<GameCommand> GetCommand(AIContext& context,
                                            const AllowedChoices& allowed = EnumValues<AIChoiceType>()) const;

    Proposal GetChoice(AIContext& context, const AllowedChoices& allowed) const;

    /// Of the highest rank, any choice that weighs at least half as much as the best, with equal chance.
    static Proposal DualUtilityReasoning(std::vector<Proposal> choices, AIContext& context);

private:
    AIPersonality m_Personality;
};

} // namespace Corvanta
