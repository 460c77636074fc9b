/*
 * Picks a track to claim by building up a heat map in which several independent terms add points
 * to routes. Propose runs the terms in a fixed order, takes the hottest routes and claims the
 * first track among them for which a payment is found. The terms share m_Heat, and some read what
 * earlier ones wrote, so moving one changes the result. Payments are cached beside the map because
 * both the scoring and the final choice ask for them.
 */
#include "ai/debug/AILogger.h"
#include "ai/families/Families.h"
#include "ai/planning/Advanced3Utils.h"
#include "ai/planning/Estimates.h"
#include "rules/queries/RouteStateUtilities.h"

namespace Corvanta::AIFamilies {
namespace {

// These amounts are all added into the same heat map, so only their sizes relative to each other
// matter. Those passed to ScorePayableTracks are split between the parallel tracks of a link.
constexpr int destRouteScore = 10, bonusScore = 5, longestRouteScore = 3, overlapScore = 1;
constexpr int yarrowinCapitalsBonus = 2, yarrowinNorthSouthBonus = 2;
constexpr int mandalaBonus = 6, mandalaIncompleteTicketMult = 2;
constexpr int souvenirRouteBonus = 3, endGameSouvenirBonusMultiplier = 3;
constexpr float nonTicketRouteSouvenirWeight = 0.3f;
constexpr int onCountryTicketImprovementPath = 5, endGameCountryTicketImprovementWeight = 10;
constexpr int countryTicketExtensionThreshold = 20, countryExtensionWeight = 5;
constexpr int longestRouteScoreInEndgame = 10;
constexpr int topRoutes = 15;

/// Scores every route by a series of terms, and claims the best one that it can pay for.
class AIAdvancedClaimRoute : public Labelled<AIUtilityClaimRoute, AdvancedClaimRoute> {
    Proposal Propose(AIContext& context) override {
        // The terms and the final weight read context.IsEndGame, so this call has to stay ahead of
        // them.
        Advanced3Utils::CalculateEndGame(context);

        // Some terms only raise what an earlier one has scored.
        ScoreDestinationTickets(context);
        // ScoreChokePoints and ScoreCountryRouteExtensions look up existing heat, so the ticket
        // and longest-route terms must come before them.
        ScoreDestinationTicketCompletionBonus(context);
        ScoreLongestRoute(context);
        ScoreChokePoints(context);
        ScoreYarrowinRoutes(context);
        ScoreMandalaBonus(context);
        ScoreSouvenirBonus(context);
        ScoreCountryRouteExtensions(context);
        if (context.IsEndGame)
            ScoreLongestClaimableRoutes(context);

        float weight = 1;
        // Souvenir routes outside the tickets are considered only when the end game has left no
        // other hot route. The claim then carries a weight of 0.3 instead of 1, so that it weighs
        // less against other proposals.
        if (context.IsEndGame && Hottest(m_Heat, topRoutes).empty()) {
            ScoreSouvenirRoutesNotInTickets(context, m_Heat);
            weight = nonTicketRouteSouvenirWeight;
        }
        context.CurrentMoveExplanation().Heatmap = m_Heat;
        // A hot route without a payment is passed over for the next one, so the claimed track need
        // not be the hottest. Null is returned when none of these routes can be paid for.
        for (const auto& routeId : Hottest(m_Heat, topRoutes))
            for (const BoardRoute* track : context.RoutesGraph().GetEdgesFromRoute(routeId))
                if (const auto& cards = Payment(context, *track))
                    return Claim(weight, context.IsEndGame ? 1 : 0, *track, *cards);
        return nullptr;
    }

    /// Worked out once for each track, since the paths of all tickets share them.
    const std::optional<CardList>& Payment(const AIContext& context, const BoardRoute& track) {
        // The test is for the key, not for a payment, so a track that cannot be paid for is also
        // remembered and not worked out again.
        if (!m_Payments.contains(&track)) {
            const bool areLocosWild = !context.HasRule(ExtraGameRuleType::LocosNotWild);
            m_Payments[&track] = SafePaymentFor(
                context, track, GetColourWithHighestCount(context.Player().TrainCards, areLocosWild));
        }
        return m_Payments[&track];
    }

    /// Each track that can be paid for gets its share of `amount` for its link.
    void ScorePayableTracks(const AIContext& context, const RouteIds& links, int amount,
                            std::string_view reason) {
        for (const auto& link : links) {
            const EdgeList tracks = context.RoutesGraph().GetEdgesFromRoute(link);
            // The share is a whole-number division by all tracks of the link, payable or not. On a
            // double link 10 gives 5 to each track and 3 gives 1; if only one of the two is
            // payable, the other share is lost.
            for (const BoardRoute* track : tracks)
                if (Payment(context, *track))
                    AddHeat(m_Heat, track->Id, amount / Count(tracks), reason);
        }
    }

    static bool HasTrack(const AIContext& context, const std::string& link, const auto& matches) {
        return std::ranges::any_of(context.RoutesGraph().GetEdgesFromRoute(link), matches);
    }

    void ScoreDestinationTickets(const AIContext& context) {
        for (const auto& [ticketId, path] : context.CitiesForIncompleteTickets) {
            const auto& ticket = context.GameState->TicketRow(ticketId);
            ScorePayableTracks(context, LinksOf(path), destRouteScore,
                               fmt::format("on ticket ({0}->{1})", ticket.CityId1, ticket.CityId2));
        }
    }

    void ScoreDestinationTicketCompletionBonus(const AIContext& context) {
        const auto isOwned = [&](const std::string& link) {
            return HasTrack(context, link,
                            [&](const BoardRoute* track) { return track->Owner == context.SeatName(); });
        };
        // Tracks are gathered without duplicates first, so one that lies on several ticket paths
        // gets the bonus once, not once for each ticket.
        RouteIds routeIds;
        for (const auto& [ticketId, path] : context.CitiesForIncompleteTickets)
            if (std::ranges::all_of(LinksOf(path), isOwned))
                for (const BoardRoute* track : Filter(context.TracksOf(path), &BoardRoute::IsFree))
                    AppendIfAbsent(routeIds, track->Id);
        for (const auto& routeId : routeIds)
            AddHeat(m_Heat, routeId, bonusScore, "on continuous destination ticket path");
    }

    /// Favours the two ticket ends that are closest to being joined.
    void ScoreLongestRoute(const AIContext& context) {
        // Empty paths are skipped because front and back need at least one city.
        std::vector<std::string> ends;
        for (const auto& [ticketId, path] : context.CitiesForIncompleteTickets)
            if (!path.empty())
                Append(ends, std::array{path.front(), path.back()});

        std::vector<RouteIds> connections;
        // Every ordered pair of differing ends is tried, both ends of the same ticket included.
        // Three tickets with six distinct cities lead to 30 path searches, so the cost grows with
        // the square of the open tickets.
        for (const auto& from : ends)
            for (const auto& to : ends)
                if (from != to)
                    connections.push_back(LinksOf(Advanced3Utils::GetShortestPath(context, from, to)));
        // A link counts once however many of its tracks are free, so a double link is no further
        // than a single one.
        const auto openLinks = [&](const RouteIds& links) {
            return Sum(links,
                       [&](const std::string& link) { return HasTrack(context, link, &BoardRoute::IsFree); });
        };
        // Two differing ends are needed for any connection, and the minimum of an empty list is
        // undefined.
        if (!connections.empty())
            ScorePayableTracks(context, std::ranges::min(connections, {}, openLinks), longestRouteScore,
                               "longest route bonus");
    }

    /// Of the routes already wanted, favours those that many of the map's tickets need.
    void ScoreChokePoints(const AIContext& context) {
        // The key is checked first because at throws for a missing one, and using the subscript
        // operator would add an entry to the map.
        const auto isWanted = [&](const std::string& link) {
            return m_Heat.contains(link) && m_Heat.at(link) != 0;
        };
        // The points add up over the tickets: a payable single track on the paths of three tickets
        // gains 3.
        for (const auto* ticket : context.AllTickets())
            ScorePayableTracks(context, Filter(LinksOf(context.PathOf(*ticket)), isWanted), overlapScore,
                               "choke point");
    }

    void ScoreYarrowinRoutes(const AIContext& context) {
        if (context.GameState->GameMap != "Yarrowin")
            return;
        // These routes gain heat whatever tickets are held and whether or not they can be paid
        // for. Payment is checked only when Propose makes its choice.
        for (const char* routeId :
             {"belcarrow_ossery", "orrindel_ossery", "ossery_stonhaven", "helmsgarth_stonhaven"})
            m_Heat[routeId] += yarrowinCapitalsBonus;

        constexpr std::pair<int, int> kNorthSouthTickets[] = {{25, 40}, {22, 24}, {26, 39}, {20, 36}};
        const TicketIds open = IdsOf(context.IncompleteTickets());
        const auto holds = [&](int number) {
            return Contains(open, fmt::format("destinationcardrawdata_{0}", number));
        };
        // Both tickets of a pair must still be open, such as 25 and 40. Holding two full pairs
        // does not double the bonus.
        if (std::ranges::any_of(kNorthSouthTickets,
                                [&](const auto& pair) { return holds(pair.first) && holds(pair.second); }))
            for (const char* routeId : {"stonhaven_sunderve", "sunderve_umberle", "umberle_bodrith"})
                AddHeat(m_Heat, routeId, yarrowinNorthSouthBonus, "yarrowin bonus north-south bonus");
    }

    void ScoreMandalaBonus(const AIContext& context) {
        // Each open ticket lowers the bonus by 2: none leaves 6, one leaves 4, two leave 2, and
        // from three on the term is skipped.
        const int bonus = mandalaBonus - mandalaIncompleteTicketMult * Count(context.IncompleteTickets());
        if (!context.HasRule(ExtraGameRuleType::MandalaBonus) || bonus < 1)
            return;
        // The bonus is shared over the loop in whole numbers, so 6 over a loop of four routes
        // gives 1 to each, and a loop with more routes than the bonus has points gives 0.
        for (const RouteIds& loop :
             GetUnclaimedRoutesForMandala(context, context.Player().RemainingCarriageTokens))
            for (const auto& routeId : loop)
                AddHeat(m_Heat, routeId, bonus / Count(loop), "mandala bonus");
    }

    /// Each claimable track of a ticket's link that ends at a souvenir pile, once for every such ticket.
    void ScoreSouvenirBonus(const AIContext& context) {
        if (!context.HasRule(ExtraGameRuleType::Souvenirs))
            return;
        // This comes to 3 for each track, or 9 in the end game.
        const int amount = souvenirRouteBonus * (context.IsEndGame ? endGameSouvenirBonusMultiplier : 1);
        const std::string endGame =
            context.IsEndGame ? fmt::format("* {0} (endgame)", endGameSouvenirBonusMultiplier) : "";
        const auto& piles = context.GameState->SouvenirPiles;
        for (const auto& [ticketId, path] : context.CitiesForIncompleteTickets) {
            // Starting at 1 pairs each city with the one before it, and a path with fewer than two
            // cities yields no pairs.
            for (size_t i = 1; i < path.size(); ++i) {
                for (const BoardRoute* track : context.RoutesGraph().GetEdgesFromRoute(
                         QVTGraph::SanitizeEdgeId(path[i - 1], path[i]))) {
                    const RouteRawData& row = context.RowOf(*track);
                    const bool isAtFirstCity = piles.contains(row.CityId1);
                    if (!context.CanClaim(*track) || (!isAtFirstCity && !piles.contains(row.CityId2)))
                        continue;
                    // Unlike the ticket terms, the amount is not split between parallel tracks,
                    // and a track with piles at both ends still gets it once for each ticket. The
                    // heat and its explanation are written separately here, so they must be kept
                    // in step.
                    m_Heat[track->Id] += amount;
                    AddToScoringExplanation(track->Id, fmt::format("souvenir ({0}) ({1}{2})",
                                                                   path[isAtFirstCity ? i - 1 : i],
                                                                   souvenirRouteBonus, endGame));
                }
            }
        }
    }

    void ScoreCountryRouteExtensions(AIContext& context) {
        if (context.GameState->GameMap != "Grisvald")
            return;
        // The lowest carriage count decides this, and exactly 20 is not yet mid-game.
        const bool isMidGame = Advanced3Utils::LowestCarriageCount(context) < countryTicketExtensionThreshold;
        for (const auto& analysis : Advanced3Utils::CalculateCountryRouteExtensions(context)) {
            for (const auto& [country, path] : analysis.ShortestPathsForOtherCountries) {
                context.CurrentMoveExplanation().CountryTicketExtensions.push_back(path);
                for (const BoardRoute* track : context.TracksOf(path)) {
                    // This must come before the additions below, which would otherwise make every
                    // track on the path look already scored. In the end game a track with earlier
                    // heat gains 5 and 10, a new one 10. A track on several of these paths is
                    // raised once for each of them.
                    if (m_Heat.contains(track->Id))
                        AddHeat(m_Heat, track->Id, onCountryTicketImprovementPath,
                                "country ticket improvement");
                    // The end game takes precedence over mid-game, so the two amounts are never
                    // both added for one path. Before either, only tracks with earlier heat gain
                    // anything.
                    if (context.IsEndGame)
                        AddHeat(m_Heat, track->Id, endGameCountryTicketImprovementWeight,
                                "country ticket improvement endgame");
                    else if (isMidGame)
                        AddHeat(m_Heat, track->Id, countryExtensionWeight,
                                "country ticket improvement midgame");
                }
            }
        }
    }

    void ScoreLongestClaimableRoutes(const AIContext& context) {
        // Only a last nudge: when the board cannot be read for it, the other terms still decide the turn.
        try {
            const GameState& state = *context.GameState;
            const auto routes = RouteStateUtilities::GetAllClaimableRoutes(state, context.PlayerId);
            const auto lengthOf = [&](const Route& route) {
                return state.RouteRow(route.RouteId).TrackLength;
            };
            // Having no claimable route is a normal case and adds nothing. Among routes of equal
            // length the first one listed gets the 10 points.
            if (!routes.empty())
                AddHeat(m_Heat, std::ranges::max(routes, {}, lengthOf).RouteId, longestRouteScoreInEndgame,
                        "Longest claimable route in endgame");
        } catch (const std::exception& error) {
            AILogger::LogWarning(
                fmt::format("The longest claimable route was not scored: {0}", error.what()));
        }
    }

    // Nothing here clears the heat or the payments, so a second proposal from the same object
    // would start with the old scores and with payments worked out for an earlier hand.
    HeatMap m_Heat;
    // Payment returns references into this map, which stay valid while further tracks are added
    // because std::map does not move its elements.
    std::map<const BoardRoute*, std::optional<CardList>> m_Payments;
};

} // namespace

Family AdvancedClaims() {
    return {CORVANTA_NAMED_FUNCTION(AIAdvancedClaimRoute)};
}

} // namespace Corvanta::AIFamilies
