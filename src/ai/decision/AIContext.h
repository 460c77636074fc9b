#pragma once

#include "rules/graph/QVTGraphUtils.h"
#include "rules/state/GameState.h"

#include <map>
#include <memory>

namespace Corvanta {

class AIDecisionRecorder;

using TicketIds = std::vector<std::string>;
using ColourCounts = OrderedMap<TrainColourType, int>;

/// A score for each route id. The order in which the ids came decides ties.
using HeatMap = OrderedMap<std::string, int>;

struct TicketPath {
    std::string TicketId;
    NodePath Path;
};

/// Why a move was made, for the debug overlay.
struct AIMoveExplanationData {
    AIPlayerType Difficulty = AIPlayerType::Uninitialised;
    std::shared_ptr<const QVTGraph> Graph = std::make_shared<QVTGraph>();
    HeatMap Heatmap;
    ColourCounts CardsHeld, CardsNeeded;
    std::vector<TicketPath> CitiesForIncompleteTickets;
    std::vector<std::string> TextExplanations;
    NodePath ExpertBestRoute;
    std::vector<NodePath> CountryTicketExtensions;
};

/// Everything that the computer players of one game know, and the seat they are deciding for.
class AIContext {
public:
    /// A seed below 1 gives decisions that differ from run to run.
    explicit AIContext(int seed);

    const Corvanta::GameState* GameState = nullptr;
    PlayerIdType PlayerId = PlayerIdType::Uninitialised;
    std::shared_ptr<const GameCommand> PreviousCmd;
    RandomNumberGenerator RNG;
    std::vector<TicketPath> CitiesForIncompleteTickets;

    // Card counting: the discards since the last reshuffle, and what that reshuffle put into the deck.
    CardList UnshuffledTrains, ShuffledTrains;

    // As the latest look at the routes left them, for whichever seat that was. Like the notes on needed
    // cards below, they are kept by each game's computer players, not by the process: two games never mix.
    bool IsEndGame = false, IsNearEndGame = false;

    /// The board with its owners. Call `RebuildGraph` after pointing the context at a state.
    const QVTGraph& RoutesGraph() const { return *m_RoutesGraph; }
    void RebuildGraph();

    // The acting seat.
    const PlayerGameState& Player() const { return GameState->Player(PlayerId); }
    std::string SeatName() const { return ToString(PlayerId); }
    ColourCounts HeldCounts() const { return Player().GetTrainCardCounts(); }
    TicketRows IncompleteTickets() const;
    TicketRows DrawnTickets() const;
    NodePath PathOf(const DestinationCardRawData& ticket, const RouteIds& blocked = {}) const;
    NodePath PathIgnoringOwners(const DestinationCardRawData& ticket) const;

    /// Every track along the paths of the open tickets.
    EdgeList TicketTracks() const;
    bool CanClaim(const BoardRoute& track) const;

    // The map.
    bool HasRule(ExtraGameRuleType rule) const { return GameState->IsRuleEnabled(rule); }
    TicketRows AllTickets() const;
    const RouteRawData& RowOf(const BoardRoute& track) const { return GameState->RouteRow(track.RouteName); }
    bool IsTunnel(const BoardRoute& track) const {
        return RowOf(track).TrackType == SpecialTrackType::Tunnel;
    }

    /// Every track between the path's nodes, or only the first of each link.
    EdgeList TracksOf(const NodePath& path) const;
    EdgeList FirstTracksOf(const NodePath& path) const;

    /// Throws if there is nothing to pick.
    template <typename T>
    T PickRandom(const std::vector<T>& items) {
        return items.at(RNG.Range(0, Count(items)));
    }

    // Explanations. Those of the last two moves are kept.
    std::map<int, AIMoveExplanationData> MoveExplanations;
    OrderedMap<TrainColourType, OrderedMap<std::string, int>> ColoursNeededWithCities;
    void OnNewMoveCalculationStart(int eventId);

    /// What is written to it is lost unless a calculation was started.
    AIMoveExplanationData& CurrentMoveExplanation();

    void SetRecorder(AIDecisionRecorder* recorder) { m_DecisionRecorder = recorder; }

private:
    std::shared_ptr<const QVTGraph> m_RoutesGraph = std::make_shared<QVTGraph>();
    AIDecisionRecorder* m_DecisionRecorder = nullptr;
    int m_CurrentEventId = -1;
    AIMoveExplanationData m_Unrecorded;
};

/// The route id of each pair of consecutive nodes.
RouteIds LinksOf(const NodePath& path);

/// 0 for a colour that is absent.
int CountOf(const ColourCounts& counts, TrainColourType colour);

TicketIds IdsOf(const TicketRows& tickets);

} // namespace Corvanta
