#pragma once

#include "ai/decision/AIChoice.h"

// A utility function scores one kind of move, and lives for one decision. Here are the base of them all
// and one base for each kind; the families in ai/families fill them in.

namespace Corvanta {

/// A label for debugging. Several classes share one.
BOOST_DEFINE_ENUM_CLASS(AIUtilityFunctionType, Uninitialised, SimpleClaimRoute, SimpleDrawFromTable,
                        SimpleDrawFromDeck, SimpleDrawDestination, SimpleInitialDrawDestination,
                        SimpleChooseDestinationCards, ObviousClaimRoute, ObviousDrawFromTable,
                        ObviousDrawFromDeck, ObviousDrawDestination, ObviousInitialDrawDestination,
                        ObviousChooseDestinationCards, ObviousBuildStation, DisguisedClaimRoute,
                        DisguisedDrawFromTable, DisguisedDrawFromDeck, DisguisedDrawDestination,
                        DisguisedInitialDrawDestination, AdvancedClaimRoute, AdvancedDrawFromTable,
                        AdvancedDrawFromDeck, AdvancedDrawDestination, AdvancedInitialDrawDestination,
                        AdvancedChooseDestinationCards, Advanced2DrawDestination, Advanced3BuildStation,
                        BlockerClaimRoute, BlockerDrawFromTable, BlockerDrawFromDeck, BlockerDrawDestination,
                        BlockerInitialDrawDestination, BlockerBuildStation, FastplayClaimRoute,
                        FastplayDrawFromTable, FastplayDrawFromDeck, FastplayDrawDestination,
                        FastplayInitialDrawDestination, ObviousPlaceSouvenir)

class AIUtilityFunction {
public:
    /// The weight of a move that is only better than nothing.
    static constexpr float kLastResort = 0.01f;

    virtual ~AIUtilityFunction() = default;

    Proposal GetChoice(AIContext& context) { return CanPerform(context) ? Propose(context) : nullptr; }
    virtual bool CanPerform(const AIContext&) const { return true; }
    virtual AIUtilityFunctionType GetFunctionType() const { return AIUtilityFunctionType::Uninitialised; }

    /// A function that keeps `COUNT` is never asked.
    virtual AIChoiceType GetChoiceType() const { return AIChoiceType::COUNT; }

    static void CalculateShortestPathForIncompleteTickets(AIContext& context);

    // A tie goes to the colour met first; an empty hand gives `Uninitialised`.
    static TrainColourType GetColourWithHighestCount(const CardList& cards, bool includeLocomotives);
    static TrainColourType GetColourWithHighestCount(const ColourCounts& counts, bool includeLocomotives);

    /// How many cards are of that colour. For `Grey`, the first colour to reach the highest count.
    static std::pair<TrainColourType, int> ColouredTrainCount(TrainColourType colour, const CardList& cards);
    static int GetCardOwnedCount(const ColourCounts& counts) { return Sum(counts.Values(), std::identity()); }

protected:
    virtual Proposal Propose(AIContext&) { return nullptr; }
};

template <typename Kind, AIUtilityFunctionType Label>
class Labelled : public Kind {
public:
    AIUtilityFunctionType GetFunctionType() const override { return Label; }
};

template <AIChoiceType Type>
class AIUtilityFor : public AIUtilityFunction {
public:
    AIChoiceType GetChoiceType() const override { return Type; }
};

class AIUtilityClaimRoute : public AIUtilityFor<AIChoiceType::ClaimRoute> {
public:
    bool CanPerform(const AIContext& context) const override;

protected:
    static Proposal Claim(float weight, int rank, const BoardRoute& track, CardList cards);

    /// The best cards for a track, paying a grey one in `colourForGrey`.
    static std::optional<CardList> PaymentFor(const AIContext& context, const BoardRoute& track,
                                              TrainColourType colourForGrey);

    /// The same for a track that can be claimed now, unless it is a tunnel and no card would be left for the
    /// tax.
    static std::optional<CardList> SafePaymentFor(const AIContext& context, const BoardRoute& track,
                                                  TrainColourType colourForGrey);

    /// A claim of that track, paid in the commonest colour; null if there is no track or it cannot be
    /// claimed.
    static Proposal ClaimIfPossible(const AIContext& context, const BoardRoute* track);

    void AddHeat(HeatMap& heat, const std::string& routeId, int amount, std::string_view reason);
    void AddToScoringExplanation(const std::string& routeId, std::string_view text);
    void ScoreSouvenirRoutesNotInTickets(const AIContext& context, HeatMap& heat);

    /// The claimable tracks of the open tickets that end at a souvenir pile, each with that pile.
    static std::vector<std::pair<const BoardRoute*, SouvenirPile>>
    TicketTracksAtSouvenirs(const AIContext& context);

    /// The ids with a positive score, highest first.
    static RouteIds Hottest(const HeatMap& heat, int maxCount);

    /// For each completed ticket without a mandala, the routes still to claim for a second way round,
    /// if they cost at most `maxCost` and the carriages left.
    static std::vector<RouteIds> GetUnclaimedRoutesForMandala(const AIContext& context, int maxCost,
                                                              int routeLimit = 0);

private:
    std::map<std::string, std::string> m_ScoringExplanationsForRoutes;
};

class AIUtilityDrawFromDeck : public AIUtilityFor<AIChoiceType::DrawTrainCardDeck> {
public:
    bool CanPerform(const AIContext& context) const override;

protected:
    static Proposal Draw(float weight, int rank) {
        return std::make_shared<AIDrawChoice>(weight, rank, AIDrawChoice::kDeck);
    }
};

class AIUtilityDrawFromTable : public AIUtilityFor<AIChoiceType::DrawTrainCardTable> {
public:
    bool CanPerform(const AIContext& context) const override;

    static bool CheckCanDrawRainbowPile(const GameState& state, TrainColourType card);
    static int GetNumberOfLocosNeededForTunnelsWithCurrentHand(const AIContext& context, const NodePath& tour,
                                                               ColourCounts counts);

    /// The slots whose card may be taken now, and is wanted.
    static std::vector<int> DrawableSlots(const AIContext& context,
                                          const std::function<bool(TrainColourType)>& isWanted = {});

protected:
    static Proposal Draw(float weight, int rank, int slot) {
        return std::make_shared<AIDrawChoice>(weight, rank, slot);
    }

    // Both give null if there is no such card.
    static Proposal DrawFirst(const AIContext& context, TrainColourType colour, float weight, int rank);
    static Proposal DrawRandom(AIContext& context, const std::vector<int>& slots, float weight, int rank = 0);
};

class AIUtilityDrawDestinationCards : public AIUtilityFor<AIChoiceType::DrawDestinationCards> {
public:
    bool CanPerform(const AIContext& context) const override;

    /// Whether somebody holds, in one colour, `delta` more cards than they have carriages.
    static bool GameCanBeFinished(const AIContext& context, int delta);

protected:
    static Proposal Draw(float weight, int rank) {
        return std::make_shared<AIDrawDestinationCardsChoice>(weight, rank);
    }
};

template <AIChoiceType Type>
class AIUtilityKeepTickets : public AIUtilityFor<Type> {
protected:
    static Proposal Keep(const TicketRows& tickets, float weight = 1) {
        return std::make_shared<AIChooseDestinationCardChoice>(weight, 0, Type, IdsOf(tickets));
    }
};

using AIUtilityDrawInitialDestinationCards = AIUtilityKeepTickets<AIChoiceType::InitialDrawDestinationCards>;

class AIUtilityChooseDestinationCards : public AIUtilityKeepTickets<AIChoiceType::ChooseDestinationCards> {
public:
    bool CanPerform(const AIContext& context) const override {
        return !context.Player().DrawnDestinationCardIds.empty();
    }

    static bool PathCanBeCompleted(const PlayerGameState& player, const NodePath& path) {
        return player.RemainingCarriageTokens >= Count(path);
    }
};

class AIUtilityBuildStation : public AIUtilityFor<AIChoiceType::BuildStation> {
public:
    bool CanPerform(const AIContext& context) const override;

    static bool IsValidCity(const AIContext& context, std::string_view cityId);
    static bool TableHasCards(const AIContext& context);

    /// A node's name as a city's id, which on the board with stations only differs by its capital.
    static std::string SantizeNodeName(std::string node);

protected:
    /// The first colour of the hand to reach the price. Locomotives count as a colour of their own.
    static std::optional<CardList> Payment(const AIContext& context);

    static int StationsLeft(const AIContext& context);
    static bool IsNothingToDraw(const AIContext& context);
    static Proposal Build(float weight, std::string cityId, CardList cards);
};

class AIUtilityPlaceSouvenir : public AIUtilityFor<AIChoiceType::PlaceSouvenir> {
public:
    // Both throw if there is nothing to pick.
    static SouvenirType GetRandomAvailableSouvenir(AIContext& context);
    static std::string GetRandomNodeForSouvenir(AIContext& context);

protected:
    /// A random kind, on a random city along the seat's tickets.
    Proposal Propose(AIContext& context) override;
    virtual std::string ChooseCity(AIContext& context) { return GetRandomNodeForSouvenir(context); }

    /// The ends of these tracks that have no pile yet.
    static std::vector<std::string> FreeCitiesAt(const AIContext& context, const EdgeList& tracks);
};

bool PathOverlaps(const NodePath& first, const NodePath& second);

/// The matching links over the path's nodes, so never quite 1; not a number for an empty path.
float ShareOfPath(const AIContext& context, const NodePath& path,
                  const std::function<bool(const BoardRoute&)>& matches);

/// The first of those with the fewest points.
const DestinationCardRawData* Cheapest(const TicketRows& tickets);

} // namespace Corvanta
