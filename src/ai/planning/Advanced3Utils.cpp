/*
 * Turns a tour into links, links into tracks, and tracks into the cards still to be collected.
 * GetShortestPath and GetBestRouteFromDoubleRoute are the base of it: the first settles which
 * links are used, the second which parallel track stands for a link. GetNeededCardCounts builds on
 * both, and VerifyRoute checks its result against the cards that can still turn up, asking
 * GetAlternativeRoute for a detour. Counts are signed throughout, so code that reads `needed` has
 * to expect values below zero.
 */
#include "ai/planning/Advanced3Utils.h"

#include "rules/queries/RouteStateUtilities.h"

namespace Corvanta::Advanced3Utils {
namespace {

using enum TrainColourType;

// Measured in carriages left to the seat that has fewest, not in turns or cards.
constexpr int SHORTESTPATH_THRESHOLD = 20;

const BoardRoute* OwnTrack(const EdgeList& tracks, PlayerIdType seat) {
    const std::string name = ToString(seat);
    // The search yields a pointer to a list element, itself a pointer, hence the extra dereference
    // below.
    const auto* own = FindIf(tracks, [&](const BoardRoute* track) { return track->Owner == name; });
    return own ? *own : nullptr;
}

EdgeList FreeTracks(const AIContext& context, std::string_view routeId) {
    return Filter(context.RoutesGraph().GetEdgesFromRoute(routeId), &BoardRoute::IsFree);
}

bool IsGrey(const BoardRoute* track) {
    return track->Colour == Grey;
}

/// Adds what a track takes to `needed`. A grey one can be paid in anything, so only its locomotives count.
void Charge(AIContext& context, const BoardRoute& track, ColourCounts& needed, bool isExplained) {
    // The total adds up over tracks, while the explanation is filed under colour and track id, so
    // charging the same track again overwrites its entry there.
    const auto add = [&](TrainColourType colour, int count) {
        needed[colour] += count;
        if (isExplained)
            context.ColoursNeededWithCities[colour][track.Id] = count;
    };
    const RouteRawData& row = context.RowOf(track);
    const bool isFerry = row.TrackType == SpecialTrackType::Ferry;
    if (track.Colour != Grey) {
        // The locomotives of a ferry are taken off the coloured part and added as Rainbow below: a
        // ferry of weight 4 with 2 locomotives takes 2 of its colour and 2 Rainbow.
        add(track.Colour, track.Weight - (isFerry ? row.LocoCount : 0));
        // One spare card is planned for a tunnel, except in the end game. It goes straight into
        // `needed` and so does not show in the explanations.
        if (context.IsTunnel(track) && !context.IsEndGame)
            ++needed[track.Colour];
    }
    if (isFerry)
        add(Rainbow, row.LocoCount);
}

} // namespace

// Covers the acting seat as well as its opponents. With no seats in the turn order the result is
// INT_MAX.
int LowestCarriageCount(const AIContext& context) {
    int lowest = INT_MAX;
    for (const PlayerIdType seat : context.GameState->PlayerTurnOrder)
        lowest = std::min(lowest, context.GameState->Player(seat).RemainingCarriageTokens);
    return lowest;
}

NodePath GetShortestPath(const AIContext& context, std::string_view nodeA, std::string_view nodeB,
                         const RouteIds& blocked) {
    // One seat at 20 carriages or fewer switches the search for whoever is planning, so the same
    // two cities can get a different path from one turn to the next.
    const auto search = LowestCarriageCount(context) <= SHORTESTPATH_THRESHOLD
                            ? QVTGraphUtils::GetShortestPathByTracks
                            : QVTGraphUtils::GetShortestPathByCities;
    return search(context.RoutesGraph(), context.SeatName(), nodeA, nodeB, {}, blocked);
}

RouteIds LinksOfTour(const AIContext& context, const Tour& tour, const RouteIds& blocked) {
    RouteIds links;
    // Starts at the second city and looks back, so a tour of no city or one city gives no links.
    for (size_t i = 1; i < tour.size(); ++i)
        Append(links, LinksOf(GetShortestPath(context, tour[i - 1], tour[i], blocked)));
    return links;
}

const BoardRoute* GetBestRouteFromDoubleRoute(const AIContext& context, std::string_view routeId,
                                              const ColourCounts& held, PlayerIdType seat) {
    // One pass, for this runs for every link of every ticket's path at every decision: the first free track
    // of the most cards held, unless the seat owns one.
    const std::string owner = ToString(seat);
    // A separate pointer marks "nothing found yet", because a grey track's count of -1 could never
    // beat the starting 0.
    const BoardRoute* best = nullptr;
    int bestCount = 0;
    for (const BoardRoute* track : context.RoutesGraph().GetEdgesFromRoute(routeId)) {
        // Leaves at once, even if a free track was already found: a link the seat owns needs no
        // second track.
        if (track->Owner == owner)
            return nullptr;
        if (!track->IsFree())
            continue;
        const int count = IsGrey(track) ? -1 : CountOf(held, track->Colour);
        // The comparison is strict, so equal counts keep the earlier track. With 2 red and 3 blue
        // in hand, a blue track replaces a red one; with 3 of each, the red one stays if it comes
        // first.
        if (!best || count > bestCount)
            std::tie(best, bestCount) = std::pair(track, count);
    }
    return best;
}

const BoardRoute* GetMyRouteFromDoubleRoute(const AIContext& context, std::string_view routeId,
                                            const ColourCounts& held) {
    const BoardRoute* own = OwnTrack(context.RoutesGraph().GetEdgesFromRoute(routeId), context.PlayerId);
    // Own tracks are ruled out by now, so null here means that no track of the link is free.
    return own ? own : GetBestRouteFromDoubleRoute(context, routeId, held, context.PlayerId);
}

bool IsAnOpenColouredDoubleRoute(const AIContext& context, std::string_view routeId) {
    const EdgeList free = FreeTracks(context, routeId);
    // A link with a single free track, or with a grey one among the free ones, leaves no choice
    // between colours to put off.
    return free.size() >= 2 && std::ranges::none_of(free, IsGrey);
}

int GetCardsNeeded(const AIContext& context, const BoardRoute& track) {
    // Allows one card for a tunnel at any stage of the game, unlike Charge, which drops it in the
    // end game.
    return track.Weight + (context.IsTunnel(track) ? 1 : 0);
}

bool HasEnoughCarriagesForPath(const AIContext& context, const NodePath& path) {
    return context.Player().RemainingCarriageTokens >= Sum(context.FirstTracksOf(path), &BoardRoute::Weight);
}

std::vector<Route> GetUnclaimedRoutesForPath(const AIContext& context, const ColourCounts& held,
                                             const NodePath& path) {
    std::vector<Route> routes;
    // Links that the seat owns or that have no free track give null and are left out, so the
    // result can be shorter than the path.
    for (const auto& link : LinksOf(path))
        if (const BoardRoute* track = GetBestRouteFromDoubleRoute(context, link, held, context.PlayerId))
            routes.push_back(RouteStateUtilities::ConvertBoardRouteToRoute(*track));
    return routes;
}

ColourCounts GetNeededCardCounts(AIContext& context, const Tour& tour, const RouteIds& blocked,
                                 bool logExplanations) {
    if (logExplanations)
        context.ColoursNeededWithCities.clear();
    const ColourCounts held = context.HeldCounts();
    ColourCounts needed;
    RouteIds eitherColour;
    // Links with one clear track are charged at once; those open in two colours wait until the
    // hand has been subtracted.
    for (const auto& link : LinksOfTour(context, tour, blocked)) {
        if (IsAnOpenColouredDoubleRoute(context, link))
            eitherColour.push_back(link);
        else if (const BoardRoute* track = GetBestRouteFromDoubleRoute(context, link, held, context.PlayerId))
            Charge(context, *track, needed, logExplanations);
    }
    // Done for each colour in hand, wanted or not, which is how surpluses come to stand as
    // negative numbers.
    for (const auto& [colour, count] : held)
        needed[colour] -= count;

    // Only now is it known in which of its two colours the seat is better placed.
    for (const auto& link : eitherColour) {
        const auto need = [&](const BoardRoute* track) { return CountOf(needed, track->Colour); };
        // Picks the colour with the lowest need so far: at red 2 and blue -1, the blue track is
        // charged. Each charge changes `needed`, so the next link is judged with this one already
        // counted.
        Charge(context, *std::ranges::min(FreeTracks(context, link), {}, need), needed, logExplanations);
    }
    return needed;
}

std::vector<TrainColourType> OrderCardsNeededByNumber(const ColourCounts& needed) {
    // Colours at zero or in surplus drop out, and the rest come with the greatest need first.
    const auto need = [&](TrainColourType colour) { return needed.at(colour); };
    return SortedBy(Filter(needed.Keys(), [&](TrainColourType colour) { return need(colour) >= 1; }), need,
                    std::greater());
}

RouteIds VerifyRoute(AIContext& context, ColourCounts& needed, const Tour& tour) {
    const auto available = GetAvailableTrains(context);
    // An empty result also stands for "cannot tell yet", so it does not prove that the colours can
    // be collected.
    if (!available)
        return {};
    const int locomotives = CountOf(*available, Rainbow);
    // The order is worked out once, before the loop, so changes that GetAlternativeRoute makes to
    // `needed` do not disturb the iteration, though later comparisons do see them.
    for (const TrainColourType colour : OrderCardsNeededByNumber(needed))
        if (CountOf(*available, colour) + locomotives < needed.at(colour))
            if (const auto avoided =
                    GetAlternativeRoute(context, colour, *available, needed, locomotives, tour))
                return {*avoided};
    return {};
}

std::optional<std::string> GetAlternativeRoute(AIContext& context, TrainColourType colour,
                                               const ColourCounts& available, ColourCounts& needed,
                                               int locomotives, const Tour& tour) {
    const ColourCounts held = context.HeldCounts();
    const BoardRoute* heaviest = nullptr;
    for (const auto& link : LinksOfTour(context, tour)) {
        const BoardRoute* track = GetBestRouteFromDoubleRoute(context, link, held, context.PlayerId);
        // Looks for the track of this colour that takes the most cards, since avoiding it relieves
        // the colour most. On a tie the earlier one on the tour stays.
        if (track && track->Colour == colour &&
            (!heaviest || GetCardsNeeded(context, *track) > GetCardsNeeded(context, *heaviest)))
            heaviest = track;
    }
    if (!heaviest)
        return std::nullopt;

    const RouteIds blocked{heaviest->Id};
    const NodePath detour = GetShortestPath(context, heaviest->NodeA, heaviest->NodeB, blocked);
    // Lowered before the detour is tested, and it stays lowered when the detour is then given up.
    needed[colour] -= GetCardsNeeded(context, *heaviest);
    const int supply = needed.at(colour) + CountOf(available, colour);
    for (const int need : GetNeededCardCounts(context, detour, blocked).Values())
        if (need > supply && (locomotives -= need - supply) < 0)
            return std::nullopt;
    return heaviest->Id;
}

std::optional<ColourCounts> GetAvailableTrains(const AIContext& context) {
    // An empty ShuffledTrains is read as unknown contents unless the deck is empty too; then there
    // is nothing unknown left to draw.
    if (context.ShuffledTrains.empty() && !context.GameState->TrainCardDeck.IsEmpty())
        return std::nullopt;
    ColourCounts available;
    for (const CardList& cards :
         {context.ShuffledTrains, context.UnshuffledTrains, context.GameState->FaceUpTrainCards})
        for (const TrainColourType card : cards)
            ++available[card];
    // Removes whatever was counted under Uninitialised, so that a caller cannot take it for a
    // colour to collect.
    available.erase(Uninitialised);
    return available;
}

bool DoWeJustNeedGreys(const AIContext& context, const Tour& tour) {
    EdgeList free;
    for (const auto& link : LinksOfTour(context, tour))
        Append(free, FreeTracks(context, link));
    // The check for an empty list matters, as all_of is true on no elements and a finished tour
    // would otherwise seem to need greys.
    return !free.empty() && std::ranges::all_of(free, IsGrey);
}

std::pair<TrainColourType, int> GetMostAvailableCards(const ColourCounts& needed) {
    // The largest surplus is the smallest need: red 2 and blue -3 give blue with 3. If each colour
    // is still needed, the returned surplus is negative.
    std::pair least{Uninitialised, INT_MAX};
    for (const auto& entry : needed)
        if (entry.second < least.second)
            least = entry;
    return {least.first, -least.second};
}

TrainColourType GetBestColorForGreyTrack(const ColourCounts& held, int length) {
    const auto sets = Filter(held, [](const auto& entry) { return entry.second > 0; });
    const auto misfit = [&](const auto& entry) {
        // Pairs compare their first part first, and false sorts before true, so a set that is long
        // enough beats one that is not; the distance decides after that. For length 4, sets of 2,
        // 5 and 7 give the 5, while sets of 2 and 3 give the 3.
        return std::pair(entry.second < length, std::abs(entry.second - length));
    };
    return sets.empty() ? Uninitialised : std::ranges::min(sets, {}, misfit).first;
}

const RouteRawData* GetBestRouteWithCards(const AIContext& context, const ColourCounts& held) {
    // Needs at least one entry in `held`, because max over an empty range is undefined.
    const int largestSet = std::ranges::max(held.Values()),
              carriages = context.Player().RemainingCarriageTokens;
    const auto qualifies = [&](const BoardRoute* track) {
        // A grey track must be covered by one set alone. A coloured one may add locomotives, but
        // must also use up the carriages: with 3 left, a track of 3 qualifies on 2 cards and a
        // locomotive, and one of 2 does not.
        const bool hasCards = IsGrey(track) ? largestSet >= track->Weight
                                            : held.at(track->Colour) + held.at(Rainbow) >= track->Weight &&
                                                  track->Weight >= carriages;
        return hasCards && context.CanClaim(*track);
    };
    const RouteRawData* best = nullptr;
    for (const auto& row : context.GameState->Routes().GetAllRouteRawData())
        if ((!best || row->TrackLength > best->TrackLength) &&
            std::ranges::any_of(context.RoutesGraph().GetEdgesFromRoute(row->RouteId), qualifies))
            best = row.get();
    return best;
}

} // namespace Corvanta::Advanced3Utils
