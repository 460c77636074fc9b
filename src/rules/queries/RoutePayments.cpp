/*
 * Checks whether cards pay for a track and, on card-combining tracks, works out which cards to
 * spend. IsValidCardsForRoute demands an exact payment on ordinary tracks but passes combining
 * ones to the substitution checks, which accept surplus cards. Those checks settle a base colour
 * first, then see whether traded cards can fill the spaces that base cards, and on a ferry
 * locomotives, leave open. The list of cards to spend is built only on request.
 */
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta::RouteStateUtilities {

using namespace TrainCardUtilities;
using enum TrainColourType;
using enum RouteClaimFailureType;

namespace {

constexpr int kCardsForAColour = 4;
constexpr int kCardsForAFerrySpace = 3;

SubstitutionRouteResult PaymentOf(const CardList& cards, TrainColourType base, int baseCards, int locos,
                                  int substitutes) {
    return {Success, base,        baseCards,
            locos,   substitutes, BuildCardListFromHand(cards, base, baseCards, locos, substitutes)};
}

} // namespace

bool IsValidCardsForRoute(const GameState& state, const Route& route, const CardsPaid& cards) {
    thread_local CardList list;
    list.assign(cards.begin(), cards.end());
    return IsValidCardsForRoute(state, route, list);
}

bool IsValidCardsForRoute(const GameState& state, const Route& route, const CardList& cards) {
    const RouteRawData& row = state.RouteRow(route.RouteId);
    if (row.IsCardCombiningAllowed())
        return IsValidCardsForSubstitutionRoute(route, row, cards, Uninitialised, false).ClaimResult ==
               Success;
    if (Count(cards) != row.TrackLength || Contains(cards, Uninitialised) || Contains(cards, Grey))
        return false;

    const TrainColourType trackColour = row.GetTrackColour(route.Track);
    const TrainColourType colour = trackColour == Grey ? GetSetColour(cards) : trackColour;
    // With locomotives wild, this count reaches the track's length only if each card is the colour
    // or a locomotive. It also catches mixes that GetSetColour lets through: red, locomotive, blue
    // comes back as blue, which counts 2 of 3.
    if (GetTrainCardCountByColour(cards, colour, true) != row.TrackLength)
        return false;

    const int locos = GetRainbowCount(cards);
    if (row.TrackType == SpecialTrackType::Ferry)
        return locos >= row.LocoCount;
    return locos == 0 || row.IsRainbowAllowedForClaim();
}

SubstitutionRouteResult IsValidCardsForSubstitutionRoute(const Route& route, const RouteRawData& row,
                                                         const CardList& cards, TrainColourType selectedCard,
                                                         bool buildCardList) {
    // Any type other than Sub4ForColour falls to the ferry check, so callers must first ask
    // IsCardCombiningAllowed.
    const auto check = row.TrackType == SpecialTrackType::Sub4ForColour ? IsValidCardsForSub4Route
                                                                        : IsValidCardsForFerrySub3Route;
    return check(route, row, cards, selectedCard, buildCardList);
}

SubstitutionRouteResult IsValidCardsForSub4Route(const Route& route, const RouteRawData& row,
                                                 const CardList& cards, TrainColourType selectedCard,
                                                 bool buildCardList) {
    if (selectedCard == Rainbow)
        return SubstitutionRouteResult::FromResult(RainbowNotAllowed);
    const TrainColourType trackColour = row.GetTrackColour(route.Track);
    const TrainColourType base = GetBaseColourForSubstitutionClaim(trackColour, cards, selectedCard);
    if (selectedCard != Uninitialised && trackColour != Grey && selectedCard != base)
        return SubstitutionRouteResult::FromResult(WrongColour);

    // Only cards outside the base colour are traded, and locomotives among them count like the
    // rest. Length 3 with 2 red asks for 4 * (3 - 2) = 4 others; with 3 or more red it asks for
    // none.
    const int held = GetSetCount(cards, base);
    const int baseCards = std::min(held, row.TrackLength);
    const int substitutes = kCardsForAColour * (row.TrackLength - baseCards);
    if (Count(cards) - held < substitutes)
        return SubstitutionRouteResult::FromResult(InsufficientTrainCards);
    return buildCardList ? PaymentOf(cards, base, baseCards, 0, substitutes)
                         : SubstitutionRouteResult{Success, base};
}

SubstitutionRouteResult IsValidCardsForFerrySub3Route(const Route& route, const RouteRawData& row,
                                                      const CardList& cards, TrainColourType selectedCard,
                                                      bool buildCardList) {
    const TrainColourType trackColour = row.GetTrackColour(route.Track);
    const int length = row.TrackLength;
    const int locos = GetRainbowCount(cards);
    TrainColourType base = GetBaseColourForSubstitutionClaim(trackColour, cards, selectedCard);
    const TrainColourType preferred = selectedCard == Uninitialised ? base : selectedCard;

    bool spendsLocosFirst = preferred == Rainbow;
    if (!spendsLocosFirst && preferred != base && trackColour != Grey)
        return SubstitutionRouteResult::FromResult(WrongColour);
    // Locomotives are the largest set here but cannot fill the track alone, so the largest colour
    // becomes the base and locomotives are spent after it. Without a coloured card the base stays
    // Rainbow.
    if (spendsLocosFirst && base == Rainbow && locos < length) {
        if (const TrainColourType colour = GetLargestNonRainbowSet(cards); IsColourCard(colour)) {
            base = colour;
            spendsLocosFirst = false;
        }
    }

    const int colourSpaces = length - row.LocoCount;
    // Base cards past the coloured spaces count as spare. Rainbow as base counts zero because
    // locomotives are added separately below. Length 4 with 2 locomotives required, and a hand of
    // 3 red, 1 locomotive and 2 blue, gives 2 usable and 3 spare, so 2 + 1 + 3 / 3 just reaches 4.
    const int usableBaseCards = base == Rainbow ? 0 : std::min(GetSetCount(cards, base), colourSpaces);
    const int spareCards = Count(cards) - locos - usableBaseCards;
    if (usableBaseCards + locos + spareCards / kCardsForAFerrySpace < length)
        return SubstitutionRouteResult::FromResult(
            usableBaseCards < colourSpaces ? InsufficientTrainCards : InsufficientLocosForFerry);
    if (!buildCardList)
        return {Success, base};

    // With 3 locomotives and 2 usable base cards for length 4, spending locomotives first takes 3
    // + 1, otherwise 2 + 2. Substitutes fill only what is still open.
    const int locosUsed = std::min(locos, spendsLocosFirst ? length : length - usableBaseCards);
    const int baseCards = std::min(usableBaseCards, length - locosUsed);
    return PaymentOf(cards, base, baseCards, locosUsed,
                     kCardsForAFerrySpace * (length - baseCards - locosUsed));
}

TrainColourType GetBaseColourForSubstitutionClaim(TrainColourType trackColour, const CardList& cards,
                                                  TrainColourType selectedCard) {
    if (trackColour != Grey)
        return trackColour;
    if (selectedCard != Uninitialised && selectedCard != Rainbow)
        return selectedCard;
    // Locomotives count here as a set of their own, so the result can be Rainbow. An empty list
    // gives Uninitialised.
    const TrainColourType largest = GetLargestTrainCardSet(cards, false);
    return largest == Uninitialised && !cards.empty() ? cards.front() : largest;
}

} // namespace Corvanta::RouteStateUtilities
