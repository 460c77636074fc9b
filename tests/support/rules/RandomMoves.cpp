/*
 * Picks the next command for a game by reading its state and rolling the caller's generator. Each
 * call builds a short-lived `Chooser`, whose `Choose` goes by the game's phase; in a normal turn
 * it first settles what is pending (turn start, open tunnel, offered tickets), then runs through a
 * list of attempts until one gives a command. The state is read and never changed here, so the
 * caller must play the command before asking for the next. Working lists are shared by all
 * choosers of a thread.
 */
#include "support/rules/RandomMoves.h"

#include "rules/commands/Commands.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"

#include <memory_resource>

namespace Corvanta {
namespace {

using Move = std::shared_ptr<GameCommand>;

/// Lists that each move fills anew, kept so that a move allocates none once they have grown.
struct ScratchLists {
    std::vector<const RouteData::Track*> Tracks;
    std::vector<int> Piles;
    std::vector<PlayerIdType> Seats;
    std::vector<const std::string*> Cities;
    CardList Cards;
};

// Steps on one thread refill the same lists, so what one step left in a list is lost when another
// fills it.
ScratchLists& Scratch() {
    thread_local ScratchLists lists;
    return lists;
}

/// Keeps the memory of the commands of finished games for those of the next, so that making a move takes
/// none once as long a game has been played. Commands are let go on any thread, and may outlive every
/// thread that made one, so it is shared and never destroyed.
std::pmr::memory_resource& CommandMemory() {
    static auto* pool = new std::pmr::synchronized_pool_resource();
    return *pool;
}

template <typename Command>
Move Make(Command command) {
    return std::allocate_shared<Command>(std::pmr::polymorphic_allocator<Command>(&CommandMemory()),
                                         std::move(command));
}

/// The steps that return a `Move` give null when the player has none of that kind.
class Chooser {
public:
    Chooser(const GameState& state, RandomNumberGenerator& chance, DateTime now, bool isDrawnOut = false)
        : m_IsDrawnOut(isDrawnOut),
          m_State(state),
          m_Chance(chance),
          m_Now(now),
          m_Seat(state.CurrentPlayer()),
          m_Player(state.Player(m_Seat)) {}

    Move Choose() {
        switch (m_State.GamePhase) {
        case GamePhaseType::ShowingPlayerOrder: return SignalReady();
        case GamePhaseType::ChoosingInitialDestinationCards: return ChooseInitialTickets();
        case GamePhaseType::PlaceSouvenirTokens: return PlaceSouvenirs();
        default: return PlayTurn();
        }
    }

private:
    // The upper bound of `Range` is left out, as `Pick` relies on too, so 0 never passes and 100
    // or more always does.
    bool Percent(int chance) { return m_Chance.Range(0, 100) < chance; }
    // Needs at least one item, since `at` throws without one. Returns a copy, so a scratch list
    // may be refilled afterwards.
    auto Pick(const auto& items) { return items.at(m_Chance.Range(0, Count(items))); }

    auto Shuffled(auto items) {
        Shuffle(items, m_Chance.Next());
        return items;
    }

    /// Every colour of card and the locomotive, in an order of their own for each track tried.
    using Colours = std::array<TrainColourType, 1 + std::size(kCardColours)>;

    // Keeps the turn order. The result is the shared scratch list, good until the next call.
    const std::vector<PlayerIdType>& SeatsWithout(const PlayerIdDictionary<bool>& flags) const {
        auto& seats = Scratch().Seats;
        seats.clear();
        std::ranges::copy_if(m_State.PlayerTurnOrder, std::back_inserter(seats),
                             [&](PlayerIdType seat) { return !flags.GetData(seat); });
        return seats;
    }

    // Held in place by the command: no list of the offer is copied.
    TicketChoice SomeTickets(PlayerIdType seat, int fewest, int most) {
        const IdList& offered = m_State.Player(seat).DrawnDestinationCardIds;
        TicketChoice tickets(offered.begin(), offered.end());
        Shuffle(std::span<Name>(tickets), m_Chance.Next());
        // Cutting a shuffled copy leaves a random set. With 3 tickets offered, `fewest` 1 and
        // `most` 3, the roll is `Range(1, 4)`, so one to three are kept. With 2 offered the bound
        // falls to 3, so the resize adds no blank tickets as long as at least `fewest` are on
        // offer.
        tickets.resize(m_IsDrawnOut ? size_t(fewest)
                                    : size_t(m_Chance.Range(fewest, std::min(most, Count(tickets)) + 1)));
        return tickets;
    }

    Colours ColoursToTry() {
        Colours colours{TrainColourType::Rainbow};
        std::ranges::copy(kCardColours, colours.begin() + 1);
        Shuffle(std::span<TrainColourType>(colours), m_Chance.Next());
        return colours;
    }

    Move SignalReady() {
        const auto& waiting = SeatsWithout(m_State.IsReadyToPlay);
        // When every seat is ready but the phase still shows the order, the signal goes out as the
        // spectator's, and `Pick` is not called on an empty list.
        const PlayerIdType seat = waiting.empty() ? PlayerIdType::Spectator : Pick(waiting);
        return Make(InitialTurnStartCommand(seat, InitialTurnStartCommand::kGameVersion, m_Now));
    }

    Move ChooseInitialTickets() {
        const MapRawData& map = m_State.MapRow();
        const PlayerIdType seat = Pick(SeatsWithout(m_State.IsInitialTicketsChosen));
        return Make(ChooseInitialDestinationTicketsCommand(
            seat, SomeTickets(seat, map.RequiredInitialTicketCount,
                              map.InitialTicketCount + map.LongRouteTicketLimit)));
    }

    Move PlaceSouvenirs() {
        auto& cities = Scratch().Cities;
        cities.clear();
        for (const std::string& id : m_State.Routes().GetAllCityIds())
            if (!m_State.SouvenirPiles.contains(id))
                cities.push_back(&id);
        // Rolled in a statement of its own: C++ leaves the order of arguments open, so two rolls
        // inside the call below could make one seed give different games on different platforms.
        const std::string& city = *Pick(cities);
        return Make(PlaceSouvenirCommand(m_Seat, city, Pick(m_State.UnplacedSouvenirPiles).SouvenirType));
    }

    Move PlayTurn() {
        if (!m_State.IsReadyToPlay.GetData(m_Seat))
            return Make(TurnStartCommand(m_Seat, m_Now));
        if (m_State.IsTunnelOpen)
            return AnswerTunnel();
        if (!m_Player.DrawnDestinationCardIds.empty())
            return Make(ChooseDestinationTicketsCommand(
                m_Seat, SomeTickets(m_Seat, 1, m_State.MapRow().DrawnTicketCount)));

        if (m_IsDrawnOut)
            return DrawOut();
        // A second card is a must while there is one. After that, anything beats a pass.
        const bool hasDrawn = m_State.NumCardsDrawnThisTurn > 0;
        // Each entry is rolled for in turn, and a failed roll or a null move falls through to the
        // next. With 10 cards in hand a long claim is tried 60 times in 100, and from 17 cards
        // (102) the roll cannot fail. The last four entries always pass their roll, so the turn is
        // passed only when all four give null.
        const std::pair<int, Move (Chooser::*)()> attempts[] = {
            {hasDrawn ? 100 : 0, &Chooser::DrawCard},
            {4, &Chooser::DrawTickets},
            {4, &Chooser::BuildStation},
            {Count(m_Player.TrainCards) * 6, &Chooser::ClaimLongTrack},
            {100, &Chooser::DrawCard},
            {100, &Chooser::Claim},
            {100, &Chooser::DrawTickets},
            {100, &Chooser::BuildStation},
        };
        for (const auto& [chance, attempt] : attempts)
            if (Move move = Percent(chance) ? (this->*attempt)() : nullptr)
                return move;
        return Make(PassTurnCommand());
    }

    // Claims come last, since they use up carriages. `ClaimShortest` skips tunnels whose highest
    // tax the hand could not pay; the plain `Claim` after it accepts those as well.
    Move DrawOut() {
        for (Move (Chooser::*attempt)() : {&Chooser::DrawCard, &Chooser::DrawTickets, &Chooser::BuildStation,
                                           &Chooser::ClaimShortest, &Chooser::Claim})
            if (Move move = (this->*attempt)())
                return move;
        return Make(PassTurnCommand());
    }

    Move ClaimShortest() {
        using namespace RouteStateUtilities;
        auto& tracks = Scratch().Tracks;
        GetAllClaimableTracks(m_State, m_Seat, tracks);
        // Ties keep the tracks' own order, as every run must.
        std::ranges::sort(tracks, {}, [&](const RouteData::Track* track) {
            return std::tuple(RowOf(*track).TrackLength, track->RowIndex, track->Key.Track);
        });
        // The first track and colour that can be paid win. `cards` is refilled by each query, so
        // it must be used before the next pair is tried.
        for (const RouteData::Track* track : tracks)
            for (const TrainColourType colour : ColoursToTry())
                if (CardList& cards = Scratch().Cards;
                    GetBestCardsForRouteClaim(m_State, track->Key, colour, m_Seat, cards) &&
                    (RowOf(*track).TrackType != SpecialTrackType::Tunnel || CanPayAnyTax(cards)))
                    return Make(ClaimRouteCommand(m_Seat, track->Key, cards, colour, SouvenirAt(*track)));
        return nullptr;
    }

    /// Whether the hand holds, besides the cards paid, the most that a tunnel's three cards may ask.
    bool CanPayAnyTax(const CardList& paid) const {
        using namespace TrainCardUtilities;
        const TrainColourType colour = GetSetColour(paid);
        CardList tax;
        return GetTunnelTaxCards(colour, 3, m_Player.TrainCards, paid, tax);
    }

    Move AnswerTunnel() {
        using namespace TrainCardUtilities;
        const TrainColourType colour = GetSetColour(m_State.PlayedClaimCards);
        const int taxCount = GetTunnelTaxCount(colour, m_State.TunnelDrawCards);
        // A tax that can be paid is still declined about one time in ten, except in a drawn-out
        // game, which skips the roll. One that cannot be paid leaves giving up as the sole answer.
        if (CardList tax;
            GetTunnelTaxCards(colour, taxCount, m_Player.TrainCards, m_State.PlayedClaimCards, tax) &&
            (m_IsDrawnOut || Percent(90)))
            return Make(ClaimTunnelRouteCommand(m_Seat, true, tax));
        return Make(ClaimTunnelRouteCommand(m_Seat, false, std::nullopt));
    }

    Move DrawCard() {
        using namespace GameStateUtilities;
        const int handSize = Count(m_Player.TrainCards);
        std::vector<int>& piles = Scratch().Piles;
        piles.clear();
        if (IsFaceUpDrawAllowed(m_State))
            for (int pile = 0; pile < Count(m_State.FaceUpTrainCards); ++pile)
                if (m_State.IsClaimablePile(pile) &&
                    m_State.FaceUpTrainCards[pile] != GetDisabledFaceUpColour(m_State))
                    piles.push_back(pile);
        // The deck is used when no pile will do, always in a drawn-out game, and half the time
        // otherwise.
        if (IsFaceDownDrawAllowed(m_State) && (piles.empty() || m_IsDrawnOut || Percent(50)))
            return Make(DrawTrainCardFromDeckCommand(m_Seat, m_State.TrainCardDeck.PeekTopCard(), handSize));
        // The list counts piles from 0 and the command from 1, so index 0 is sent as pile 1. Null
        // means that neither deck nor piles can give a card.
        return piles.empty() ? nullptr
                             : Make(DrawTrainCardFromPileCommand(m_Seat, Pick(piles) + 1, handSize));
    }

    Move DrawTickets() {
        return m_State.DestinationCardDeck.IsEmpty() ? nullptr : Make(DrawDestinationTicketsCommand(m_Seat));
    }

    Move BuildStation() {
        using namespace CityUtilities;
        // Counting first lets one city be fetched by a random index from 0 to `cities` - 1 without
        // listing them. The index is rolled only once a colour that can pay is found.
        if (const int cities = CountClaimableStations(m_State, m_Seat); cities > 0)
            for (const TrainColourType colour : ColoursToTry())
                if (const auto cards = GetBestCardsForStationClaim(m_State, m_Seat, colour))
                    return Make(BuildStationCommand(
                        m_Seat, GetClaimableStation(m_State, m_Seat, m_Chance.Range(0, cities)), cards));
        return nullptr;
    }

    Move Claim() { return ClaimOfAtLeast(1); }

    // Some short tracks must be left for the last carriages, or nobody could ever begin the last round.
    Move ClaimLongTrack() {
        // The roll gives 1 to 5, capped at half the carriages left: with 45 the cap of 22 has no
        // effect, with 6 the bar is at most 3, and with 1 it drops to 0, which shuts out no track.
        return ClaimOfAtLeast(std::min(m_Chance.Range(1, 6), m_Player.RemainingCarriageTokens / 2));
    }

    Move ClaimOfAtLeast(int length) {
        using namespace RouteStateUtilities;
        auto& tracks = Scratch().Tracks;
        GetAllClaimableTracks(m_State, m_Seat, tracks);
        // The first payable track wins, so this shuffle makes the choice random. The partition
        // below only moves tracks that touch the player's own to the front; the others stay behind
        // them as a fallback.
        Shuffle(tracks, m_Chance.Next());
        std::erase_if(tracks,
                      [&](const RouteData::Track* track) { return RowOf(*track).TrackLength < length; });
        // Scattered tracks would hardly ever complete a ticket.
        if (Percent(80))
            std::ranges::partition(tracks,
                                   [&](const RouteData::Track* track) { return ExtendsNetwork(*track); });
        for (const RouteData::Track* track : tracks)
            for (const TrainColourType colour : ColoursToTry())
                if (CardList& cards = Scratch().Cards;
                    GetBestCardsForRouteClaim(m_State, track->Key, colour, m_Seat, cards))
                    return Make(ClaimRouteCommand(m_Seat, track->Key, cards, colour, SouvenirAt(*track)));
        return nullptr;
    }

    const RouteRawData& RowOf(const RouteData::Track& track) const {
        return m_State.Routes().GetRouteRawData(track.RowIndex);
    }

    // Tracks touch when they share a city at either end. Before the player's first claim this is
    // false for every track, and the partition then changes nothing.
    bool ExtendsNetwork(const RouteData::Track& track) const {
        const RouteRawData& row = RowOf(track);
        return std::ranges::any_of(m_Player.ClaimedRoutes, [&](const Route& owned) {
            const RouteRawData& other = m_State.RouteRow(owned.RouteId);
            return row.CityId1 == other.CityId1 || row.CityId1 == other.CityId2 ||
                   row.CityId2 == other.CityId1 || row.CityId2 == other.CityId2;
        });
    }

    // If both ends have a souvenir to take, the first city wins.
    std::optional<std::string> SouvenirAt(const RouteData::Track& track) const {
        const RouteRawData& row = RowOf(track);
        for (const std::string* city : {&row.CityId1, &row.CityId2})
            if (m_State.CanClaimSouvenirFromPile(m_Player, *city))
                return *city;
        return std::nullopt;
    }

    const bool m_IsDrawnOut;
    const GameState& m_State;
    RandomNumberGenerator& m_Chance;
    DateTime m_Now;
    // Must stay declared before `m_Player`, whose initialiser looks the player up by this seat:
    // members are set in order of declaration.
    PlayerIdType m_Seat;
    const PlayerGameState& m_Player;
};

} // namespace

std::shared_ptr<GameCommand> ChooseRandomMove(const GameState& state, RandomNumberGenerator& chance,
                                              DateTime now) {
    return Chooser(state, chance, now).Choose();
}

std::shared_ptr<GameCommand> ChooseDrawnOutMove(const GameState& state, RandomNumberGenerator& chance,
                                                DateTime now) {
    return Chooser(state, chance, now, true).Choose();
}

} // namespace Corvanta
