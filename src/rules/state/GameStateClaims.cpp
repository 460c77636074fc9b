/*
 * Applies a claimed route to the game and answers who owns each track. `ClaimRoute` puts the claim
 * in the seat's list, then takes cards and carriages, scores, and looks for tickets and mandalas
 * that the route finishes. Two caches come from the `ClaimedRoutes` lists: a hash of the route ids
 * and a table of track owners. Const methods fill both on demand, so code that alters the lists in
 * another way must call `RecalculateClaimedRoutesHash`.
 */
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/queries/PlayerNetwork.h"
#include "rules/state/GameState.h"

#include <ranges>

namespace Corvanta {
namespace {

/// Takes UTF-8 and hashes its UTF-16 units, alternating between two lanes.
class TextHash {
public:
    void Add(std::string_view text) {
        for (size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i++]);
            if (lead < 0x80) {
                AddUnit(lead);
                continue;
            }
            // The leading one bits give the length of the sequence, and the mask keeps the lead
            // byte's share of the code. Bytes C3 A9 give length 2, mask 0x1F and 3, then 3 << 6 |
            // 0x29 = 0xE9.
            const int length = std::countl_one(lead);
            uint32_t code = lead & (0x7Fu >> length);
            // The size test keeps a sequence that is cut short from being read past the end of the
            // text.
            for (int byte = 1; byte < length && i < text.size(); ++byte)
                code = code << 6 | (text[i++] & 0x3F);
            AddCodePoint(code);
        }
    }

    int Value() const { return static_cast<int>(m_Lanes[0] + m_Lanes[1] * 1566083941u); }

private:
    void AddCodePoint(uint32_t code) {
        if (code < 0x10000)
            return AddUnit(code);
        // Code points from 0x10000 up become a surrogate pair: 0x1F600 gives 0xD83D and 0xDE00.
        // The low half needs no subtraction, as the ten low bits of 0x10000 are zero.
        AddUnit(0xD800 + ((code - 0x10000) >> 10));
        AddUnit(0xDC00 + (code & 0x3FF));
    }

    void AddUnit(uint32_t unit) {
        // The count runs on from one `Add` to the next, so a list of ids is hashed as one text and
        // its order matters.
        uint32_t& lane = m_Lanes[m_UnitCount++ & 1];
        lane = lane * 33 ^ unit;
    }

    uint32_t m_Lanes[2] = {5381, 5381};
    unsigned m_UnitCount = 0;
};

} // namespace

void GameState::ClaimRoute(PlayerIdType seat, const Route& route,
                           std::span<const TrainColourType> cardsUsed) {
    const size_t rowIndex = Routes().GetRouteIndex(route.RouteId);
    const RouteRawData& row = Routes().GetRouteRawData(rowIndex);
    PlayerGameState& player = Player(seat);
    // The claim must be in the list before the steps below: `NoteTrackOwner` counts it as one
    // more, and the ticket check reads it with `back()`.
    player.ClaimedRoutes.push_back(route);
    NoteTrackOwner(seat, rowIndex, route.Track);
    DiscardFromHand(seat, cardsUsed);
    player.RemainingCarriageTokens -= row.TrackLength;
    player.Score += Rules().GetRouteScore(row.TrackLength);

    if (IsRuleEnabled(ExtraGameRuleType::MountainRoutes) &&
        row.TrackType == SpecialTrackType::MountainRoute) {
        const int discarded = player.LastTurnCarriagesDiscarded = row.GetDiscardCount(route.Track);
        // The discard comes on top of the track itself: a length of 4 with 2 discarded takes 6
        // carriages.
        player.RemainingCarriageTokens -= discarded;
        player.Score += GetPointsForMountainDiscard(discarded);
    }

    // Mandalas are sought among the completed tickets, so this has to extend
    // `CompletedDestinationCardIds` first.
    auto completed = CheckForDestinationTicketCompletion(seat);
    UpdateTicketMandalaCounts(seat);
    if (!completed.empty())
        AddGameHistoryEvent(CompletedDestinationTicketGameHistory(*this, route, std::move(completed),
                                                                  player.PlayerTurnCount));
    UpdateClaimedRoutesHash();
}

std::vector<Route> GameState::GetAllClaimedRoutes() const {
    // No seat in the turn order is `Uninitialised`, so nobody is left out.
    return GetAllOtherPlayersClaimedRoutes(PlayerIdType::Uninitialised);
}

std::vector<Route> GameState::GetAllOtherPlayersClaimedRoutes(PlayerIdType seat) const {
    std::vector<Route> routes;
    for (const PlayerIdType owner : PlayerTurnOrder)
        if (owner != seat)
            Append(routes, Player(owner).ClaimedRoutes);
    return routes;
}

void GameState::RecalculateClaimedRoutesHash() {
    UpdateClaimedRoutesHash();
    // No sum of list sizes equals this value, so the next `TrackOwners` builds the table again
    // even if the number of claims is unchanged.
    m_TrackOwnersClaimCount = SIZE_MAX;
}

// The path cache is told of the new hash by the computer players' graph, its only user, when it reads it.
void GameState::UpdateClaimedRoutesHash() {
    m_ClaimedRoutesHash.reset();
}

int GameState::ClaimedRoutesHash() const {
    // The value depends on the turn order and on the order of each seat's claims, but not on which
    // track of a route was taken.
    if (!m_ClaimedRoutesHash) {
        TextHash hash;
        for (const PlayerIdType seat : PlayerTurnOrder)
            for (const Route& route : Player(seat).ClaimedRoutes)
                hash.Add(route.RouteId);
        m_ClaimedRoutesHash = hash.Value();
    }
    return *m_ClaimedRoutesHash;
}

PlayerIdType GameState::GetTrackOwner(const Route& route) const {
    // A route of no row is nobody's, as a search of the lists would find.
    const auto index = Routes().FindRouteIndex(route.RouteId);
    return index ? GetTrackOwner(*index, route.Track) : PlayerIdType::Uninitialised;
}

PlayerIdType GameState::GetTrackOwner(size_t routeIndex, RouteTrackType track) const {
    const size_t slot = TrackSlot(routeIndex, track);
    const auto& owners = TrackOwners();
    return slot < owners.size() ? owners[slot] : PlayerIdType::Uninitialised;
}

void GameState::NoteTrackOwner(PlayerIdType seat, size_t routeIndex, RouteTrackType track) {
    // A table that was stale stays so, and a track claimed twice is settled by building it again.
    const size_t slot = TrackSlot(routeIndex, track);
    if (m_TrackOwnersClaimCount == SIZE_MAX || slot >= m_TrackOwners.size() ||
        m_TrackOwners[slot] != PlayerIdType::Uninitialised) {
        m_TrackOwnersClaimCount = SIZE_MAX;
        return;
    }
    m_TrackOwners[slot] = seat;
    ++m_TrackOwnersClaimCount;
}

const std::vector<PlayerIdType>& GameState::TrackOwners() const {
    size_t claimCount = 0;
    for (const PlayerIdType seat : PlayerTurnOrder)
        claimCount += Player(seat).ClaimedRoutes.size();
    // Only the number of claims is compared: lists of 4, 5 and 3 routes fit a table that stands at
    // 12. A change that keeps the sum goes unnoticed unless the count was set to `SIZE_MAX`.
    if (claimCount == m_TrackOwnersClaimCount)
        return m_TrackOwners;

    m_TrackOwners.assign(2 * Routes().GetAllRouteRawData().size(), PlayerIdType::Uninitialised);
    // The first in turn order wins, as a search of the lists in that order would find.
    for (const PlayerIdType seat : std::views::reverse(PlayerTurnOrder))
        for (const Route& route : Player(seat).ClaimedRoutes)
            m_TrackOwners.at(TrackSlot(Routes().GetRouteIndex(route.RouteId), route.Track)) = seat;
    m_TrackOwnersClaimCount = claimCount;
    return m_TrackOwners;
}

CompletedTicketList GameState::CheckForDestinationTicketCompletion(PlayerIdType seat) {
    PlayerGameState& player = Player(seat);
    CompletedTicketList improved;
    // Country tickets that are already complete can still gain from the newest claim. They are
    // listed first, ahead of the tickets completed now, and `back()` needs at least one claimed
    // route.
    for (const Name id : player.CompletedDestinationCardIds)
        if (const DestinationCardRawData& ticket = TicketRow(id);
            ticket.ConnectsToCountries() && DestinationTicketUtilities::WasCountryTicketBetterConnectionMade(
                                                *this, ticket, seat, player.ClaimedRoutes.back().RouteId))
            improved.push_back(id);

    // Every claim asks this, so the tickets are judged where they stand, without a list of those left.
    const PlayerNetwork network(*this, seat);
    auto& completed = player.CompletedDestinationCardIds;
    // The old length marks where the new ids begin. With 3 completed before and 2 added, positions
    // 3 and 4 are the new ones. An index stays valid when `push_back` moves the items, which an
    // iterator kept from before the loop would not.
    const auto completedBefore = std::ssize(completed);
    for (const Name id : player.DestinationCardIds)
        if (std::find(completed.begin(), completed.begin() + completedBefore, id) ==
                completed.begin() + completedBefore &&
            network.Completes(TicketRow(id)))
            completed.push_back(id);
    improved.insert(improved.end(), completed.begin() + completedBefore, completed.end());
    return improved;
}

std::optional<TicketRows> GameState::GetDestinationsCompletedByRoute(PlayerIdType seat,
                                                                     const Route& route) const {
    // Routes are values here: the entry holds a copy of the `ClaimedRoute` that was passed to the claim, and
    // a track is claimed once, so equal members name the same claim.
    for (const auto& entry : m_GameHistory) {
        const auto* completion = dynamic_cast<const CompletedDestinationTicketGameHistory*>(entry.get());
        if (completion && completion->PlayerId == seat && completion->Route == route)
            return GetDestinationCardDataByIds(completion->CompletedDestinationTickets);
    }
    // The claim completed no ticket, which differs from an entry with a list.
    return std::nullopt;
}

void GameState::UpdateTicketMandalaCounts(PlayerIdType seat) {
    if (!IsRuleEnabled(ExtraGameRuleType::MandalaBonus))
        return;
    PlayerGameState& player = Player(seat);
    // Saved before the loop adds mandalas, so that `GetPlayerMandalaCountChange` can report the
    // difference made by this claim.
    player.PreviousMandalaCount = player.GetMandalaCount();
    player.LastTurnMandalaTicketsWithRoute.clear();
    for (const std::string& id : player.CompletedDestinationCardIds) {
        std::vector<std::string> routeIds;
        // A ticket that already has its mandala is passed over, so
        // `LastTurnMandalaTicketsWithRoute` ends up with this claim's new ones alone.
        if (Contains(player.DestinationsWithMandala, id) ||
            !DestinationTicketUtilities::IsDestinationTicketWithMandala(*this, seat, id, routeIds))
            continue;
        player.DestinationsWithMandala.push_back(id);
        player.LastTurnMandalaTicketsWithRoute[id] = std::move(routeIds);
    }
}

int GameState::GetPlayerMandalaCountChange(PlayerIdType seat) const {
    return Player(seat).GetMandalaCount() - Player(seat).PreviousMandalaCount;
}

OrderedMap<std::string, std::vector<Route>>
GameState::GetPlayerLastTurnMandalaRoutes(PlayerIdType seat) const {
    const PlayerGameState& player = Player(seat);
    // A mandala names a paired route by its first row, while the player may own the other.
    const auto ownedTrack = [&](const std::string& id) {
        const RouteRawData& row = RouteRow(id);
        // The named row is tried first, then its pair. An unpaired route tries its own id twice,
        // which changes nothing, and owning neither ends in the exception.
        for (const std::string& wanted : {id, row.IsPairedRoute() ? row.GetPairedRouteId() : id})
            if (const Route* route =
                    FindIf(player.ClaimedRoutes, [&](const Route& owned) { return owned.RouteId == wanted; }))
                return *route;
        throw std::out_of_range(fmt::format("{0} does not own {1}", seat, id));
    };

    OrderedMap<std::string, std::vector<Route>> routes;
    for (const auto& [ticketId, routeIds] : player.LastTurnMandalaTicketsWithRoute)
        routes.Add(ticketId, Transform(routeIds, ownedTrack));
    return routes;
}

} // namespace Corvanta
