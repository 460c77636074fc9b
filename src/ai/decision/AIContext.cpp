/*
 * Answers what a computer player asks about the board and its own seat: who holds which track, how
 * a ticket can be connected and which tickets are open. RebuildGraph turns the claimed routes into
 * a graph that the path and track lookups share, so it must run again after a claim or a change of
 * state. OnNewMoveCalculationStart opens the record of a move and belongs before RebuildGraph,
 * which notes the graph in that record.
 */
#include "ai/decision/AIContext.h"

#include "rules/queries/RouteStateUtilities.h"

namespace Corvanta {
namespace {

using namespace RouteStateUtilities;

/// Where only one track of a double route may be used, the other is gone once that one is taken.
bool IsClosedTwin(const GameState& state, const RouteData::Track& track, const RouteRawData& row) {
    const auto other =
        track.Key.Track == RouteTrackType::Track1 ? RouteTrackType::Track2 : RouteTrackType::Track1;
    // Each track is judged by the owner of its twin: with Track1 taken, the free Track2 is closed,
    // while Track1 stays in the graph under its owner's name.
    return state.IsRuleEnabled(ExtraGameRuleType::NoDoubleRoutes) && row.HasSecondTrack() &&
           state.GetTrackOwner(track.RowIndex, other) != PlayerIdType::Uninitialised;
}

} // namespace

AIContext::AIContext(int seed) : RNG(seed >= 1 ? RandomNumberGenerator(seed) : RandomNumberGenerator()) {}

void AIContext::RebuildGraph() {
    // The graph carries the hash it was built for, so the work is skipped while the claimed routes
    // stay the same.
    if (const int hash = GameState->ClaimedRoutesHash(); m_RoutesGraph->Hash != hash) {
        QVTGraphUtils::ClearCache(hash);
        auto graph = std::make_shared<QVTGraph>(hash);
        // By the rows' numbers, which every track of the board has.
        const RouteData& routes = GameState->Routes();
        for (const RouteData::Track& track : routes.GetAllTracks())
            if (const auto& row = routes.GetRouteRawData(track.RowIndex);
                !row.IsPairedRoute() && !IsClosedTwin(*GameState, track, row))
                graph->AddEdge(
                    BoardRoute(row, track.Key.Track,
                               ToString(GameState->GetTrackOwner(track.RowIndex, track.Key.Track))));
        m_RoutesGraph = std::move(graph);
    }
    // Needed even when the graph was kept, as each move has its own record. The shared pointer
    // keeps an older graph alive for its explanation after a newer one has replaced it here.
    CurrentMoveExplanation().Graph = m_RoutesGraph;
}

TicketRows AIContext::IncompleteTickets() const {
    return GameState->GetDestinationCardDataByIds(Player().GetIncompleteDestinationCardIds());
}

TicketRows AIContext::DrawnTickets() const {
    return GameState->GetDestinationCardDataByIds(Player().DrawnDestinationCardIds);
}

NodePath AIContext::PathOf(const DestinationCardRawData& ticket, const RouteIds& blocked) const {
    return QVTGraphUtils::GetShortestPathToCompleteTicket(RoutesGraph(), SeatName(), ticket, {}, blocked);
}

NodePath AIContext::PathIgnoringOwners(const DestinationCardRawData& ticket) const {
    return QVTGraphUtils::GetShortestPathToCompleteTicket(RoutesGraph(), "", ticket);
}

// No search happens here: the tracks follow the paths last stored in the context and are only as
// fresh as those.
EdgeList AIContext::TicketTracks() const {
    EdgeList tracks;
    for (const auto& [ticket, path] : CitiesForIncompleteTickets)
        Append(tracks, TracksOf(path));
    return tracks;
}

bool AIContext::CanClaim(const BoardRoute& track) const {
    return IsRouteClaimableByPlayer(*GameState, ConvertBoardRouteToRoute(track), PlayerId);
}

TicketRows AIContext::AllTickets() const {
    return Transform(GameState->Tickets().GetAllDestinationCardRawData(),
                     [](const auto& row) { return row.get(); });
}

EdgeList AIContext::TracksOf(const NodePath& path) const {
    EdgeList tracks;
    for (const auto& link : LinksOf(path))
        Append(tracks, RoutesGraph().GetEdgesFromRoute(link));
    return tracks;
}

// A link without an edge in the graph is skipped, so there can be fewer tracks than links.
EdgeList AIContext::FirstTracksOf(const NodePath& path) const {
    EdgeList tracks;
    for (const auto& link : LinksOf(path))
        if (const BoardRoute* track = RoutesGraph().GetEdge(link))
            tracks.push_back(track);
    return tracks;
}

void AIContext::OnNewMoveCalculationStart(int eventId) {
    m_CurrentEventId = eventId;
    const auto user = GameState->LobbyData->GetPlayerData(GameState->CurrentPlayer());
    // Starting the same event again empties its record. With event 10, records up to 8 are dropped
    // below, while 9 and 10 stay.
    MoveExplanations[eventId] = {.Difficulty = user ? user->AIPlayerType : AIPlayerType::Uninitialised};
    // Older ones go too, not only the one two moves back: between a seat's turns the others move without
    // explanations, and a long game would otherwise keep one for every move.
    std::erase_if(MoveExplanations, [&](const auto& entry) { return entry.first <= eventId - 2; });
}

AIMoveExplanationData& AIContext::CurrentMoveExplanation() {
    const auto current = MoveExplanations.find(m_CurrentEventId);
    // The assignment belongs to the last branch alone: without a record for the current event, the
    // spare one is emptied at every call and handed out.
    return current != MoveExplanations.end() ? current->second : m_Unrecorded = {};
}

RouteIds LinksOf(const NodePath& path) {
    RouteIds links;
    // For an empty path, size() - 1 would wrap round to a huge unsigned number. Three nodes give
    // two links, a single node none.
    links.reserve(path.empty() ? 0 : path.size() - 1);
    for (size_t i = 1; i < path.size(); ++i)
        links.push_back(QVTGraph::SanitizeEdgeId(path[i - 1], path[i]));
    return links;
}

int CountOf(const ColourCounts& counts, TrainColourType colour) {
    const int* count = counts.Find(colour);
    return count ? *count : 0;
}

TicketIds IdsOf(const TicketRows& tickets) {
    return Transform(tickets, &DestinationCardRawData::UniqueId);
}

} // namespace Corvanta
