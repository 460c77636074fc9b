/*
 * Prepares the rules, decks, hands, offers and list capacities of a game, each step working
 * directly on the state. The steps feed one another: the chosen rules decide whether long tickets
 * are dealt, the built decks decide how much room is reserved, and the deals draw from those
 * decks. Each shuffle takes one number from the state's shared generator, so adding, dropping or
 * swapping one changes all that is drawn after it, and stored games would replay differently.
 */
#include "rules/commands/flow/OpeningPosition.h"

#include "rules/queries/TrainCardUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta::OpeningPosition {
namespace {

using TicketDeck = CardDeck<Name>;

std::vector<ExtraGameRuleType> RulesOfMap(const std::string& mapId) {
    using enum ExtraGameRuleType;
    static const OrderedMap<std::string, std::vector<ExtraGameRuleType>> kRules = {
        {"Kettrim", {LongestRoute}},
        {"Kettrim_Ostrivel", {Globetrotter}},
        {"Kettrim_Tormuns", {}},
        {"Kettrim_Ulbrand", {LongestRoute, Globetrotter}},
        {"Brennor", {LongestRoute, UseLongRoutes, BurnUnusedInitialTickets, Stations}},
        {"Brennor_Pelgarin", {LongestRoute, UseLongRoutes, BurnUnusedInitialTickets, Stations}},
        {"Brennor_Ulbrand", {LongestRoute, UseLongRoutes, BurnUnusedInitialTickets, Stations}},
        {"Brennor_Tormuns", {BurnUnusedInitialTickets, Stations}},
        {"Yarrowin",
         {Globetrotter, AllowMultipleLocoDraws, BurnUnusedInitialTickets, NoFaceUpLocoRedeal, Tiebreaker,
          LocosNotWild}},
        {"Dunmarrow", {LongestRoute, BurnUnusedInitialTickets, MandalaBonus}},
        {"Eskervale", {ExplorerBonus, UseLongRoutes, BurnUnusedInitialTickets, MountainRoutes}},
        {"Rookhallow", {Souvenirs}},
        {"Grisvald", {AllowMultipleLocoDraws, LocosNotWild, LongestRoute}},
    };
    // A map without an entry plays with no extra rules, just like one with an empty list.
    const auto* rules = kRules.Find(mapId);
    return rules ? *rules : std::vector<ExtraGameRuleType>();
}

constexpr std::string_view kSouvenirMap = "Rookhallow";
constexpr std::pair<const char*, SouvenirType> kStartPiles[GameRulesData::RQX_INITIAL_SOUVENIR_COUNT] = {
    {"Quarrow Rock", SouvenirType::Blue},    {"Amberlane Span", SouvenirType::Yellow},
    {"Saltwharf Quay", SouvenirType::Pink},  {"Duskmere", SouvenirType::Orange},
    {"Tallowby Rise", SouvenirType::Purple},
};
constexpr SouvenirType kKindsPlacedByPlayers[] = {SouvenirType::Red, SouvenirType::Green};

// Picks either the long tickets or all the others, in the order of the data. Callers must shuffle
// the result before they deal from it.
TicketDeck UnshuffledTickets(const GameState& state, bool isLong) {
    TicketDeck deck;
    deck.Reset();
    for (const auto& ticket : state.Tickets().GetAllDestinationCardRawData())
        if ((ticket->CardType == DestinationCardType::Long) == isLong)
            deck.AddCard(ticket->UniqueId, true);
    return deck;
}

// Each seat takes its whole offer before the next seat draws, so the turn order decides who gets
// which tickets.
void OfferToEverySeat(GameState& state, TicketDeck& deck, int count) {
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        deck.DrawCards(count, state.Player(seat).DrawnDestinationCardIds);
}

} // namespace

void ChooseRules(GameState& state) {
    const DataProvider& data = *state.DataProvider;
    const MapRawData& roomMap = *data.m_Maps.GetMapData(state.LobbyData->LobbyRoomData.MapName);
    // The limit itself is included: with a limit of 3, three users play without double routes and
    // four play with them.
    if (Count(state.LobbyData->UserData) <= state.Rules().GetDoubleRouteLimitForMap(roomMap))
        state.ExtraGameRules.SetRule(ExtraGameRuleType::NoDoubleRoutes);
    for (const ExtraGameRuleType rule : RulesOfMap(state.GameMap))
        state.ExtraGameRules.SetRule(rule);
}

void EquipPlayers(GameState& state) {
    for (const PlayerIdType seat : state.PlayerTurnOrder) {
        PlayerGameState& player = state.Player(seat);
        player.RemainingCarriageTokens = state.MapRow().InitialCarriageCount;
        player.SetTotalReserveTime(
            state.DataProvider->m_TurnTimerData.GetTotalReserveTime(state.TimerMode()));
    }
}

void BuildTicketDeck(GameState& state) {
    // The reference is to the deck in the state, so the shuffle below acts on that deck and not on
    // a copy. Long tickets are left out of it and are dealt from a deck of their own.
    TicketDeck& deck = state.DestinationCardDeck = UnshuffledTickets(state, false);
    Log::Info(fmt::format("===> There are {0} destination cards in the deck", deck.GetNumCardsInDeck()));
    deck.Shuffle(state.RNG->Next());
}

void BuildTrainDeck(GameState& state) {
    state.TrainCardDeck.Reset();
    // The two skipped values are no colours of a card, so a count listed under them adds nothing
    // to the deck.
    for (const auto& [colour, count] : state.DataProvider->m_Maps.GetInitialDeckForMap(state.GameMap))
        if (colour != TrainColourType::Uninitialised && colour != TrainColourType::Grey)
            for (int i = 0; i < count; ++i)
                state.TrainCardDeck.AddCard(colour, true);
    state.TrainCardDeck.Shuffle(state.RNG->Next());
}

void DealTrainCards(GameState& state) {
    auto& deck = state.TrainCardDeck;
    for (const PlayerIdType seat : state.PlayerTurnOrder) {
        CardList& hand = state.Player(seat).TrainCards;
        hand.clear();
        deck.DrawCards(state.MapRow().InitialTrainCardCount, hand);
    }

    // This holds at the start even on maps that never redeal during play.
    while (TrainCardUtilities::GetRainbowCount(deck.PeekTopCards(kFaceUpCardCount)) > kMaxFaceUpLocos)
        deck.Shuffle(state.RNG->Next());
    // The loop above only peeks, so this draw takes the very row that it accepted. The hands have
    // left the deck by then, and its reshuffles cannot change them.
    state.FaceUpTrainCards.clear();
    deck.DrawCards(kFaceUpCardCount, state.FaceUpTrainCards);
}

void DealTickets(GameState& state) {
    if (state.IsRuleEnabled(ExtraGameRuleType::UseLongRoutes)) {
        // This deck lives only for the deal: long tickets that nobody is offered do not join the
        // deck that later draws use. Its shuffle is the extra draw that this rule costs the
        // generator.
        TicketDeck longTickets = UnshuffledTickets(state, true);
        longTickets.Shuffle(state.RNG->Next());
        OfferToEverySeat(state, longTickets, state.MapRow().LongRouteTicketCount);
    }
    OfferToEverySeat(state, state.DestinationCardDeck, state.MapRow().InitialTicketCount);
}

void PlaceSouvenirs(GameState& state) {
    if (state.BaseMap != kSouvenirMap) {
        Log::Error("Cannot setup souvenirs for map " + state.BaseMap);
        return;
    }
    // Four seats get start piles of 3 and unplaced piles of 2, which makes 5 * 3 + 2 * 2 = 19
    // souvenirs; three seats get 2 and 1, which makes 12.
    const int pileSize = Count(state.PlayerTurnOrder) > 3 ? 3 : 2;
    for (const auto& [city, kind] : kStartPiles)
        state.AddSouvenirPile(city, {kind, pileSize});
    for (const SouvenirType kind : kKindsPlacedByPlayers)
        state.UnplacedSouvenirPiles.push_back({kind, pileSize - 1});
}

void MakeRoom(GameState& state) {
    // Counts the cards wherever they lie, as any one hand or discard list might come to hold them
    // all.
    size_t cards = state.TrainCardDeck.Cards().size() + state.FaceUpTrainCards.size();
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        cards += state.Player(seat).TrainCards.size();
    const size_t tickets = state.Tickets().GetAllDestinationCardRawData().size();
    const MapRawData& map = state.MapRow();
    // The larger of a later draw and the opening offer, whose normal and long tickets share one
    // list: a draw of 3 against 3 + 1 at the start reserves 4. The 0 stops a negative count from
    // becoming a huge size in the cast.
    const size_t offered =
        size_t(std::max({map.DrawnTicketCount, map.InitialTicketCount + map.LongRouteTicketCount, 0}));
    // Every track is a carriage at least.
    const int carriages = map.InitialCarriageCount;
    // A seat can claim no more tracks than the map has, nor more than its carriages pay for: 45
    // carriages on a map of 100 tracks reserve 45.
    const size_t tracks = std::min(state.Routes().GetAllTracks().size(), size_t(std::max(carriages, 0)));
    state.DiscardedTrainCards.reserve(cards);
    state.PlayedClaimCards.reserve(cards);
    // A refill deals the face-up row at the most.
    for (auto* list :
         {&state.LocoPileDiscardsColor, &state.ReplenishRedealCards, &state.ReplenishFromDiscardsRedealCards})
        list->reserve(kFaceUpCardCount);
    state.PileReplacementCards.reserve(kFaceUpCardCount);
    state.LocoPileDiscards.reserve(kFaceUpCardCount);
    for (const PlayerIdType seat : state.PlayerTurnOrder) {
        PlayerGameState& player = state.Player(seat);
        player.TrainCards.reserve(cards);
        player.ClaimedRoutes.reserve(tracks);
        player.DestinationCardIds.reserve(tickets);
        player.CompletedDestinationCardIds.reserve(tickets);
        for (auto* offer : {&player.DrawnDestinationCardIds, &player.ChosenDestinationCardIds,
                            &player.DiscardedDestinationCardIds})
            offer->reserve(offered);
    }
    // The table of the tracks' owners is built when first read, and kept from then on.
    state.GetTrackOwners();
    // Random games take a hundred events or so a seat, games of people fewer.
    constexpr int kEventsPerCarriage = 3;
    // Four seats with 45 carriages each give room for 4 * 45 * 3 = 540 events.
    state.MakeRoomForEvents(state.PlayerTurnOrder.size() * size_t(std::max(carriages, 0)) *
                            kEventsPerCarriage);
}

} // namespace Corvanta::OpeningPosition
