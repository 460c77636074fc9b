/*
 * Pins down the route graph and the searches over it, partly with small hand-worked graphs and
 * partly by comparing answers on random graphs with two slow reference searches. Graphs are built
 * track by track through the helpers, and the order of adding can decide which of several equal
 * answers is expected. The path searches share a cache that outlives a single graph and is keyed
 * by its hash, among other things, so graphs built without a hash stay out of it. The later tests
 * cover numbered connections, separate paths, networks and the draw of a free track.
 */
#include "core/Random.h"
#include "core/data/Strings.h"
#include "rules/graph/QVTGraphUtils.h"
#include "rules/graph/UndirectedWeightedGraph.h"
#include "support/LogCapture.h"
#include "support/rules/TestTables.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>

namespace Corvanta {
namespace {

using namespace QVTGraphUtils;
using testing::IsEmpty;

BoardRoute Track(const std::string& a, const std::string& b, int length, std::string owner = "") {
    return BoardRoute(TestTables::MakeRoute(a, b, length), RouteTrackType::Track1, std::move(owner));
}

QVTGraph GraphOf(const std::vector<BoardRoute>& tracks, int hash = QVTGraph::kNoHash) {
    QVTGraph graph(hash);
    for (const BoardRoute& track : tracks)
        graph.AddEdge(track);
    return graph;
}

/// Short tracks, so that ties are common.
QVTGraph RandomGraph(int nodes, int tracks) {
    // Player1 stands twice, so that two draws in five give a track that is free to use. The upper
    // end of Range is exclusive: indices run from 0 to 4 and lengths from 1 to 4.
    const char* owners[] = {"", "Uninitialised", "Player1", "Player1", "Player2"};
    QVTGraph graph;
    // A loop is redrawn without being counted, so the graph gets exactly the tracks asked for;
    // fewer than two nodes would never end. A pair drawn again makes a double route.
    while (tracks > 0) {
        const std::string a(1, char('a' + Random::Range(0, nodes))),
            b(1, char('a' + Random::Range(0, nodes)));
        if (a != b) {
            graph.AddEdge(Track(a, b, Random::Range(1, 5), owners[Random::Range(0, 5)]));
            --tracks;
        }
    }
    return graph;
}

/// The searches in their plainest form, by names and lists: the measure for every tie.
NodePath PlainPath(AlgorithmType kind, const QVTGraph& graph, const std::string& from, const std::string& to,
                   const RouteIds& taken = {}, const RouteIds& blocked = {}) {
    const bool byCarriages = kind == AlgorithmType::Shortest;
    NodePath unvisited = graph.GetAllNodes(), visited;
    std::map<std::string, std::pair<int, int>> costs;
    std::map<std::string, std::string> predecessors;
    // Unreached nodes hold INT_MAX in both halves, so the check for an unreachable goal works
    // whichever half rank puts first.
    for (const auto& node : unvisited)
        costs[node] = node == from ? std::pair(0, 0) : std::pair(INT_MAX, INT_MAX);
    // Costs are pairs of tracks still to claim and carriages to place. Tracks chooses its next
    // node by carriages first, while the comparison that updates a neighbour's cost stays count
    // first for every kind.
    const auto rank = [&](const auto& node) {
        return kind == AlgorithmType::Tracks ? std::pair(costs[node].second, costs[node].first) : costs[node];
    };

    for (std::string node = from; node != to;) {
        for (const auto& next :
             Filter(graph.GetNeighbours(node), [&](auto& n) { return !Contains(visited, n); })) {
            for (const BoardRoute* edge : *graph.GetEdges(node, next)) {
                // For a free track of weight 6 this adds (1, 6), for one of Player1's or a taken
                // one (0, 0). Shortest ignores ownership here and adds (0, 6) for either.
                const int need = byCarriages || !(edge->Owner == "Player1" || Contains(taken, edge->Id));
                const std::pair cost(costs[node].first + (byCarriages ? 0 : need),
                                     costs[node].second + need * edge->Weight);
                // The strict comparison keeps the earliest of equal ways, so the order of
                // neighbours and of parallel tracks settles the tie.
                if (edge->Owner != "Player2" && !Contains(blocked, edge->Id) && cost < costs[next]) {
                    costs[next] = cost;
                    predecessors[next] = node;
                    // Only a node that improved a neighbour is marked here; one that improved none
                    // is still dropped from unvisited below and is not chosen again.
                    visited.push_back(node);
                }
            }
        }
        RemoveFirst(unvisited, node);
        // There is always a front element as long as the goal is a node of the graph, because the
        // goal is not removed before the loop ends.
        node = unvisited.front();
        // With b and c both at the lowest rank, in that order, Shortest takes c, the last, and the
        // other kinds take b, the first.
        for (const auto& other : unvisited)
            if (byCarriages ? rank(other) <= rank(node) : rank(other) < rank(node))
                node = other;
        // Shortest also prefers the goal over any node of equal rank, which ends the search at
        // once.
        if (byCarriages && rank(to) == rank(node))
            node = to;
        if (rank(node).first == INT_MAX)
            return {};
    }
    NodePath path{to};
    while (path.front() != from)
        path.insert(path.begin(), predecessors.at(path.front()));
    return path;
}

// Tries every trail depth first: nodes may recur, tracks may not. Walk leaves Trail and Used as it
// found them, so one object can be walked from each start in turn while Best carries over.
struct PlainTrail {
    const QVTGraph& Graph;
    NodePath Trail, Best;
    int BestScore = 0;
    std::set<const BoardRoute*> Used;

    void Walk(const std::string& node, int score) {
        Trail.push_back(node);
        for (const auto& next : Graph.GetAllNodes()) {
            // Insertion fails for a track already on the trail, which is what ends the recursion.
            // GetEdge yields one track for a pair of nodes, so no step chooses between the tracks
            // of a double route.
            if (const auto* edge = Graph.GetEdge(node, next); edge && Used.insert(edge).second) {
                Walk(next, score + edge->Weight);
                Used.erase(edge);
            }
        }
        // Only a higher score replaces the best, so the first of equally long trails stays.
        // Without any track the score never exceeds 0 and Best remains empty.
        if (score > BestScore)
            std::tie(Best, BestScore) = std::tie(Trail, score);
        Trail.pop_back();
    }
};

TEST(RouteGraph, NamesAreSanitisedAndOrderedBeforeTheyAreLowered) {
    QVTGraph graph;
    EXPECT_EQ(graph.AddEdge({"b_a|red", "B", "A. ", 1, "", {}, {}}).ToString(), "a_b b a");
    // Capital letters sort before small ones, so Zed stays ahead of able; lowering the names first
    // would give able_zed.
    EXPECT_EQ(graph.AddEdge({"Zed_able", "Zed", "able", 1, "", {}, {}}).Id, "zed_able");
    EXPECT_TRUE(graph.GetEdge("b_a"));
    EXPECT_FALSE(graph.GetEdge("zed", "able"));
    EXPECT_EQ(graph.GetEdges("B").size(), 1u);
    EXPECT_THAT(graph.GetEdges("nowhere"), IsEmpty());
    EXPECT_THROW(graph.IsConnected("nowhere", "a"), std::out_of_range);
}

TEST(RouteGraph, RemovingADoubleRouteLeavesOneTrackThatNoPathUses) {
    QVTGraph graph = GraphOf({Track("A", "B", 1, "Player1"), Track("A", "B", 1, "Player2")});
    EXPECT_EQ(graph.GetNeighbours("a"), (NodePath{"b", "b"}));
    EXPECT_EQ(graph.GetEdge("b", "a")->Owner, "Player1");
    EXPECT_EQ(graph.GetEdgesFromRoute("a_b").size(), 2u);

    // Player1's track, the first added, is the one that goes. Player2's is still listed at its
    // nodes, but the lookup by pair no longer finds it, and a second removal by the id throws.
    graph.RemoveEdge("b_a");
    EXPECT_FALSE(graph.GetEdges("a", "b"));
    EXPECT_EQ(graph.GetEdges("b").at(0)->Owner, "Player2");
    EXPECT_THAT(GetShortestPath(graph, "", "a", "b"), IsEmpty());
    EXPECT_THROW(graph.RemoveEdge("a_b"), std::out_of_range);
}

// The tracks of an id are found by its number, but only where that gives what the node it starts with has.
TEST(RouteGraph, ARoutesTracksAreThoseWithItsIdAtTheNodeItStartsWith) {
    const struct {
        const char* name;
        std::vector<BoardRoute> tracks;
        std::vector<std::string> found; ///< Each track by its owner.
    } cases[] = {
        {"a double route",
         {Track("A", "B", 1, "Player1"), Track("A", "C", 1), Track("B", "A", 1, "Player2")},
         {"Player1", "Player2"}},
        {"an id of other nodes",
         {{"a_b", "x", "y", 1, "", {}, {}, "Player1"}, Track("A", "B", 1, "Player2")},
         {"Player2"}},
        {"a loop",
         {{"a_b", "a", "a", 1, "", {}, {}, "Player1"}, Track("A", "B", 1, "Player2")},
         {"Player1", "Player1", "Player2"}},
    };
    for (const auto& [name, tracks, found] : cases) {
        const QVTGraph graph = GraphOf(tracks);
        // The track between x and y carries the id but is not at node a, so it is left out. The
        // loop is listed at a once for each of its ends, hence Player1 twice.
        EXPECT_EQ(Transform(graph.GetEdgesFromRoute("a_b"), &BoardRoute::Owner), found) << name;
        EXPECT_THAT(graph.GetEdgesFromRoute("A_B"), IsEmpty()) << name;
        EXPECT_THAT(graph.GetEdgesFromRoute("a_z"), IsEmpty()) << name;
    }
}

TEST(PathSearch, OwnershipDecidesWhichTracksAreUsableAndWhichAreFree) {
    const auto graph = GraphOf({Track("A", "B", 6, "Player1"), Track("A", "C", 1),
                                Track("C", "B", 1, "Uninitialised"), Track("B", "D", 1, "Player3")});
    // By carriages the player's own track costs its full 6 against 1 + 1 through c; in the next
    // search it costs nothing and wins.
    EXPECT_EQ(GetShortestPath(graph, "Player1", "A", "B"), (NodePath{"a", "c", "b"}));
    EXPECT_EQ(GetShortestPathByTracks(graph, "Player1", "A", "B"), (NodePath{"a", "b"}));
    EXPECT_EQ(GetShortestPathByCities(graph, "Player1", "A", "B", {}, {"a_b"}), (NodePath{"a", "c", "b"}));
    // A search for no player may pass Player3's track, which the same search for Player1 may not.
    EXPECT_EQ(GetShortestPath(graph, "", "B", "D"), (NodePath{"b", "d"}));
    EXPECT_THAT(GetShortestPath(graph, "Player1", "B", "D"), IsEmpty());
    EXPECT_THAT(GetShortestPath(graph, "", "Nowhere", "D"), IsEmpty());
}

TEST(PathSearch, BreaksEveryTieAsThePlainSearchDoes) {
    for (int round = 0; round < 300; ++round) {
        const QVTGraph graph = RandomGraph(12, 24);
        const std::string from = graph.GetAllNodes()[round % graph.NodeCount()];
        // Both may name the same track, in which case blocked outweighs taken in the plain search.
        // An id covers both tracks of a double route.
        const RouteIds taken{graph.NodeToEdges()[1][0]->Id}, blocked{graph.NodeToEdges()[3][0]->Id};
        for (const auto& to : graph.GetAllNodes()) {
            ASSERT_EQ(GetShortestPath(graph, "Player1", from, to),
                      PlainPath(AlgorithmType::Shortest, graph, from, to));
            ASSERT_EQ(GetShortestPathByCities(graph, "Player1", from, to, taken, blocked),
                      PlainPath(AlgorithmType::Cities, graph, from, to, taken, blocked));
            ASSERT_EQ(GetShortestPathByTracks(graph, "Player1", from, to, taken, blocked),
                      PlainPath(AlgorithmType::Tracks, graph, from, to, taken, blocked));
        }
    }
}

TEST(PathSearch, ACountryTicketTakesTheLastCountryThatCanBeReached) {
    const auto graph = GraphOf({Track("A", "Near1", 1), Track("A", "B", 1), Track("B", "Far1", 1),
                                Track("A", "Far2", 6), Track("C", "Lost1", 1)});
    const struct {
        DestinationCardRawData ticket;
        NodePath path;
        // Position in the list parted by bars: Far is 1 in the first ticket, as Lost hangs on C
        // alone. A country ticket without a path gives 0, a ticket between cities -1.
        int index;
    } cases[] = {
        {TestTables::MakeTicket("A", "Near|Far|Lost", {}, DestinationCardType::CityToCountry),
         {"a", "far2"},
         1},
        {TestTables::MakeTicket("Far", "Near", {}, DestinationCardType::CountryToCountry),
         {"far2", "a", "near1"},
         0},
        {TestTables::MakeTicket("C", "Near|Far", {}, DestinationCardType::CityToCountry), {}, 0},
        {TestTables::MakeTicket("A", "B", {}), {}, -1},
    };
    for (const auto& [ticket, path, expectedIndex] : cases) {
        // No case expects 9, so an index left unwritten fails the test.
        int index = 9;
        EXPECT_EQ(GetHighestScoringPathForCountryTicket(graph, "Player1", ticket, index), path);
        EXPECT_EQ(index, expectedIndex);
    }
}

TEST(PathCache, ServesOnlyTheSameQuestionOnTheSameClaims) {
    // Different tracks under one hash make a cached answer recognisable: the second graph has no
    // node b, so a path from b can come only from the cache, turned round.
    const auto board = GraphOf({Track("A", "B", 1)}, 7), other = GraphOf({Track("A", "C", 1)}, 7);
    ClearCache(7);
    GetShortestPathByTracks(board, "Player1", "A", "B");
    // Clearing with the hash already in force keeps the entries, whereas ResetCache further down
    // drops them.
    ClearCache(7);
    EXPECT_EQ(GetShortestPathByTracks(other, "Player1", "B", "A"), (NodePath{"b", "a"}));
    // Each of these lookups differs from the stored question in one part: the algorithm, the
    // player, the blocked routes or the hash.
    EXPECT_FALSE(GetCachedRoute(AlgorithmType::Cities, "Player1", board, "a", "b"));
    EXPECT_FALSE(GetCachedRoute(AlgorithmType::Tracks, "Player2", board, "a", "b"));
    EXPECT_FALSE(GetCachedRoute(AlgorithmType::Tracks, "Player1", board, "a", "b", {}, {"a_b"}));
    EXPECT_FALSE(GetCachedRoute(AlgorithmType::Tracks, "Player1", QVTGraph(8), "a", "b"));
    ResetCache(7);
    EXPECT_FALSE(GetCachedRoute(AlgorithmType::Tracks, "Player1", board, "a", "b"));

    ClearCache(QVTGraph::kNoHash);
    GetShortestPath(GraphOf({Track("A", "B", 1)}), "", "A", "B");
    EXPECT_THAT(GetShortestPath(QVTGraph(), "", "A", "B"), IsEmpty());
}

TEST(LongestTrail, IsTheFirstOfTheLongestAmongAllTrails) {
    // The trail from c to b weighs 4 + 5 = 9 as well, but b comes before c as a start.
    EXPECT_EQ(GetLongestPath(GraphOf({Track("M", "A", 3), Track("M", "B", 4), Track("M", "C", 5)})),
              (NodePath{"b", "m", "c"}));
    LogCapture log;
    EXPECT_THAT(GetLongestPath(QVTGraph()), IsEmpty());
    EXPECT_EQ(log.Warnings.size(), 1u);

    for (int round = 0; round < 500; ++round) {
        // Nodes run from 3 to 9 and tracks from 3 to 11, small enough to try every trail. As 7 and
        // 9 share no factor, each pairing of sizes turns up within 63 rounds.
        const QVTGraph graph = RandomGraph(3 + round % 7, 3 + round % 9);
        PlainTrail plain{graph};
        for (const auto& start : graph.GetAllNodes())
            plain.Walk(start, 0);
        ASSERT_EQ(GetLongestPath(graph), plain.Best);

        // By number, each track once, from the node of the lower number.
        std::vector<NumberedLink> links;
        for (int node = 0; node < graph.NodeCount(); ++node)
            for (const QVTGraph::Link& link : graph.LinksAt(node))
                if (node < link.Neighbour)
                    links.push_back({node, link.Neighbour, link.Edge->Weight});
        ASSERT_EQ(GetLongestTrailWeight(graph.NodeCount(), links), plain.BestScore);
    }
}

TEST(UndirectedWeightedGraph, ATakenConnectionGivenBackIsAsItWas) {
    UndirectedWeightedGraph graph;
    EXPECT_EQ(graph.GetNumberOfNodes(), 0);
    graph.AddConnection(7, 2, 5);
    // Reads back as 3: of the weight 259 only the remainder by 256 is kept.
    graph.AddConnection(0, 1, 256 + 3);
    EXPECT_EQ(graph.GetEdgeWeight(2, 7), 5);
    EXPECT_EQ(graph.GetEdgeWeight(1, 0), 3);
    // The count is the highest node number used plus one, not the four nodes connected, and
    // clearing a connection does not lower it.
    EXPECT_EQ(graph.GetNumberOfNodes(), 8);

    graph.ClearConnection(2, 7);
    EXPECT_FALSE(graph.IsConnected(7, 2));
    EXPECT_EQ(graph.GetNumberOfNodes(), 8);
    graph.AddConnection(2, 7, 5);
    EXPECT_EQ(graph.GetEdgeWeight(7, 2), 5);
    EXPECT_EQ(graph.GetNumberOfNodes(), 8);

    EXPECT_THROW(graph.AddConnection(100, 0, 1), std::out_of_range);
    EXPECT_THROW((void)graph.IsConnected(0, -1), std::out_of_range);
    graph.Clear();
    EXPECT_FALSE(graph.IsConnected(0, 1));
    EXPECT_EQ(graph.GetNumberOfNodes(), 0);
}

TEST(Mandala, NeedsTwoPathsThatShareNoRoute) {
    // The two tracks from A to C share the id a_c and count as one route, so both paths would have
    // to use it.
    auto graph = GraphOf(
        {Track("A", "C", 1), Track("A", "C", 1), Track("C", "B", 1), Track("C", "D", 1), Track("D", "B", 1)});
    EXPECT_FALSE(GetMandalaPath(graph, "A", "B"));

    graph.AddEdge(Track("A", "D", 1));
    const Mandala mandala = GetMandalaPath(graph, "A", "B").value();
    EXPECT_EQ(Transform(mandala[0].GetEdges(), &BoardRoute::Id), (RouteIds{"a_d", "b_d"}));
    EXPECT_EQ(Transform(mandala[1].GetEdges(), &BoardRoute::Id), (RouteIds{"a_c", "b_c"}));
    EXPECT_FALSE(DoPathsOverlap(mandala[0], mandala[1]));
    EXPECT_TRUE(DoPathsOverlap(mandala[0], mandala[0]));
}

TEST(Networks, ANodeThatJoinsTwoMergesThemIntoTheFirst) {
    const auto graph =
        GraphOf({Track("X", "Y", 1), Track("A", "B", 1), Track("C", "D", 1), Track("D", "B", 1)});
    // The order of the networks and of the nodes inside them is part of the expected answer; D-B
    // is what ties c and d to a and b.
    EXPECT_EQ(GetAllNetworks(graph, graph.GetAllNodes()),
              (std::vector<NodePath>{{"x", "y"}, {"a", "b", "d", "c"}}));
    EXPECT_EQ(GetLargestNetwork(graph).size(), 4u);
}

TEST(RouteGraph, AFreeEdgeIsDrawnFromBothOfItsEnds) {
    struct {
        int Max = 0;
        // Picks the last candidate and records how many there were. Two free tracks seen from both
        // ends make 4, and Player1's track adds none.
        int Range(int, int max) { return (Max = max) - 1; }
    } generator;
    EXPECT_FALSE(GetRandomFreeEdge(generator, GraphOf({Track("A", "B", 1, "Player1")})));
    const auto graph =
        GraphOf({Track("A", "B", 1), Track("B", "C", 1, "Uninitialised"), Track("C", "D", 1, "Player1")});
    EXPECT_EQ(GetRandomFreeEdge(generator, graph)->Id, "b_c");
    EXPECT_EQ(generator.Max, 4);
}

} // namespace

} // namespace Corvanta
