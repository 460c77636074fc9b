#pragma once

#include "ai/decision/AIContext.h"

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(AIChoiceType, DrawTrainCardDeck, DrawTrainCardTable, ClaimRoute, DrawDestinationCards,
                        ChooseDestinationCards, InitialDrawDestinationCards, BuildStation, PlaceSouvenir,
                        COUNT)

/// A move that a utility function proposes. A higher rank beats any weight; a weight of 0 never wins.
struct AIChoice {
    float Weight;
    int Rank;
    AIChoiceType GameEvent;

    AIChoice(float weight, int rank, AIChoiceType type) : Weight(weight), Rank(rank), GameEvent(type) {}
    virtual ~AIChoice() = default;

    /// The move for the context's seat, or null.
    virtual std::shared_ptr<GameCommand> ToCommand(const AIContext& context) const = 0;
};

/// Null when a function has nothing to propose.
using Proposal = std::shared_ptr<const AIChoice>;

struct AIDrawChoice : AIChoice {
    static constexpr int kDeck = -1;

    int TablePileIdx; ///< From 0, or `kDeck`.

    AIDrawChoice(float weight, int rank, int tablePileIdx)
        : AIChoice(weight, rank,
                   tablePileIdx == kDeck ? AIChoiceType::DrawTrainCardDeck
                                         : AIChoiceType::DrawTrainCardTable),
          TablePileIdx(tablePileIdx) {}
    std::shared_ptr<GameCommand> ToCommand(const AIContext& context) const override;
};

struct AIClaimRouteChoice : AIChoice {
    std::string RouteName;
    TrainColourType RouteColour; ///< The track's, so `Grey` for a grey one.
    CardList CardsUsed;

    AIClaimRouteChoice(float weight, int rank, std::string routeName, TrainColourType routeColour,
                       CardList cardsUsed)
        : AIChoice(weight, rank, AIChoiceType::ClaimRoute),
          RouteName(std::move(routeName)),
          RouteColour(routeColour),
          CardsUsed(std::move(cardsUsed)) {}
    std::shared_ptr<GameCommand> ToCommand(const AIContext& context) const override;

    /// Which track is meant. Throws if the route has none of that colour.
    Route ConvertClaimToRoute(const GameState& state) const;
};

struct AIDrawDestinationCardsChoice : AIChoice {
    AIDrawDestinationCardsChoice(float weight, int rank)
        : AIChoice(weight, rank, AIChoiceType::DrawDestinationCards) {}
    std::shared_ptr<GameCommand> ToCommand(const AIContext& context) const override;
};

/// The tickets to keep, at the start or in play.
struct AIChooseDestinationCardChoice : AIChoice {
    TicketIds DestIds;

    AIChooseDestinationCardChoice(float weight, int rank, AIChoiceType type, TicketIds destIds)
        : AIChoice(weight, rank, type), DestIds(std::move(destIds)) {}
    std::shared_ptr<GameCommand> ToCommand(const AIContext& context) const override;
};

struct AIBuildStationChoice : AIChoice {
    std::string CityId;
    CardList CardsUsed;

    AIBuildStationChoice(float weight, int rank, std::string cityId, CardList cardsUsed)
        : AIChoice(weight, rank, AIChoiceType::BuildStation),
          CityId(std::move(cityId)),
          CardsUsed(std::move(cardsUsed)) {}
    std::shared_ptr<GameCommand> ToCommand(const AIContext& context) const override;
};

struct AIPlaceSouvenir : AIChoice {
    std::string CityId;
    Corvanta::SouvenirType SouvenirType;

    AIPlaceSouvenir(float weight, int rank, std::string cityId, Corvanta::SouvenirType souvenirType)
        : AIChoice(weight, rank, AIChoiceType::PlaceSouvenir),
          CityId(std::move(cityId)),
          SouvenirType(souvenirType) {}
    std::shared_ptr<GameCommand> ToCommand(const AIContext& context) const override;
};

} // namespace Corvanta
