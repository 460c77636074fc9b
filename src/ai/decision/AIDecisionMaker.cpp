/*
 * Picks a computer player's move by letting utility functions propose choices and weighing these
 * against one another. A personality names strategies and those name functions, all of which the
 * constructor gathers into one strategy. GetCommand collects the proposals, has
 * DualUtilityReasoning settle on one by rank, weight and chance, and lets that choice make its own
 * command. The context is passed through every step, so its seat and state must be set beforehand.
 */
#include "ai/decision/AIDecisionMaker.h"

#include "ai/decision/AIUtilityFunctionFactory.h"

namespace Corvanta {

// Null is dropped quietly, so that GetChoices can call each stored function without a check.
void AIStrategy::AddUtilityFunction(std::unique_ptr<AIUtilityFunction> function) {
    if (function)
        Functions.push_back(std::move(function));
}

std::vector<Proposal> AIStrategy::GetChoices(AIContext& context, const AllowedChoices& allowed) const {
    if (!Functions.empty())
        AIUtilityFunction::CalculateShortestPathForIncompleteTickets(context);
    std::vector<Proposal> choices;
    for (const auto& function : Functions)
        if (const AIChoiceType type = function->GetChoiceType();
            type != AIChoiceType::COUNT && Contains(allowed, type))
            if (Proposal choice = function->GetChoice(context))
                choices.push_back(std::move(choice));
    return choices;
}

AIPersonality::AIPersonality(std::string_view id, const AIMetadata& metadata) {
    const auto* personality = metadata.AIPersonalityData.GetAIPersonalityRawData(id);
    if (!personality)
        throw std::out_of_range(fmt::format("There is no personality \"{0}\"", id));

    AIStrategy strategy;
    for (const auto& strategyId : personality->Strategies) {
        const auto* row = metadata.AIStrategiesData.GetAIStrategiesRawData(strategyId);
        if (!row)
            throw std::out_of_range(fmt::format("There is no strategy \"{0}\"", strategyId));
        for (const auto& name : row->UtilityFunctions)
            strategy.AddUtilityFunction(AIUtilityFunctionFactory::Create(name));
    }
    AddStrategy(std::move(strategy));
}

std::shared_ptr<GameCommand> AIDecisionMaker::GetCommand(AIContext& context,
                                                         const AllowedChoices& allowed) const {
    const Proposal choice = GetChoice(context, allowed);
    if (!choice)
        return nullptr;
    // Out of turn, only the choice of opening tickets goes through; another proposal is discarded
    // and the result is null.
    const bool mayAct = context.PlayerId == context.GameState->CurrentPlayer() ||
                        choice->GameEvent == AIChoiceType::InitialDrawDestinationCards;
    return mayAct ? choice->ToCommand(context) : nullptr;
}

Proposal AIDecisionMaker::GetChoice(AIContext& context, const AllowedChoices& allowed) const {
    std::vector<Proposal> choices;
    for (const AIStrategy& strategy : m_Personality.Strategies)
        Append(choices, strategy.GetChoices(context, allowed));
    return DualUtilityReasoning(std::move(choices), context);
}

Proposal AIDecisionMaker::DualUtilityReasoning(std::vector<Proposal> choices, AIContext& context) {
    const auto describe = [](const Proposal& choice) {
        return fmt::format("{0} (W) {1} (R) {2})", choice->GameEvent, choice->Weight, choice->Rank);
    };
    // Noted before the filter below, so the explanation also lists proposals whose weight of 0
    // rules them out.
    context.CurrentMoveExplanation().TextExplanations.push_back(
        "Choice weight (W) and rank (R): " + Strings::Join(Transform(choices, describe), ", "));

    choices = Filter(choices, [](const Proposal& choice) { return choice->Weight > 0; });
    if (choices.empty())
        return nullptr;
    // The pair compares rank first, and weight only between equal ranks.
    const Proposal best = std::ranges::max(
        choices, {}, [](const Proposal& choice) { return std::pair(choice->Rank, choice->Weight); });
    // With weights 4, 2 and 1.9 at rank 2 and 9 at rank 1, the pick is between 4 and 2: 1.9 is
    // under half of the best, and 9 loses on rank. The best choice passes its own test, so there
    // is always something to pick.
    return context.PickRandom(Filter(choices, [&](const Proposal& choice) {
        return choice->Rank == best->Rank && choice->Weight >= 0.5f * best->Weight;
    }));
}

} // namespace Corvanta
