/*
 * Plays claims, tunnel payments and station builds on a SmallGame and reads back the state they
 * leave. Tables of hands and expected answers fix the rules for paying, and direct calls to the
 * queries check what they propose or report for the same tracks. Claim adds the payment to the
 * player's hand before it plays the command, so a test that needs other cards in the hand sets
 * them first. A tunnel claim takes two commands: the first turns up cards and holds the turn open,
 * and ClaimTunnelRouteCommand then pays or gives up.
 */
#include "rules/commands/Checks.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "support/rules/SmallGame.h"

namespace Corvanta {
namespace {

using namespace RouteStateUtilities;
using namespace testing;
using enum TrainColourType;
using PlayerIdType::Player1, PlayerIdType::Player2;
using RouteTrackType::Track1, RouteTrackType::Track2;
using View = GameViewStateType;

// Each row plays on a new game, since an accepted claim moves cards and passes the turn on. The
// rows fix what a track costs: a_b takes three cards of one colour with Rainbow standing in, g_h
// needs a Rainbow among its four, h_i takes no Rainbow, and i_j takes five cards of unlike
// colours. j_k accepts {Red, Rainbow, Rainbow} or five cards without a Rainbow, but not four.
TEST(ClaimRoute, PaymentMustMatchTheTrack) {
    const struct {
        const char* Route;
        CardList Paid;
        bool IsAccepted;
    } cases[] = {
        {"a_b", {Rainbow, Red, Red}, true},
        {"a_b", {Rainbow, Rainbow, Rainbow}, true},
        {"a_b", {Red, Rainbow, Blue}, false},
        {"a_b", {Red, Blue, Blue}, false},
        {"a_b", {Red, Red, Red, Red}, false},
        {"a_b", {Grey, Grey, Grey}, false},
        {"f_g", {Blue, Rainbow}, true},
        {"f_g", {Red, Red}, false},
        {"g_h", {Red, Red, Red, Rainbow}, true},
        {"g_h", {Red, Red, Red, Red}, false},
        {"h_i", {Green, Green}, true},
        {"h_i", {Green, Rainbow}, false},
        {"i_j", {Red, Blue, Green, White, Rainbow}, true},
        {"i_j", {Red, Blue, Green, Rainbow}, false},
        {"j_k", {Red, Red, Blue, Green, Yellow}, true},
        {"j_k", {Red, Rainbow, Rainbow}, true},
        {"j_k", {Red, Red, Blue, Green}, false},
        {"k_l", {}, false},
    };
    for (const auto& [route, paid, isAccepted] : cases) {
        SCOPED_TRACE(fmt::format("{0} {1}", route, Strings::Join(paid, ",")));
        SmallGame game;
        ASSERT_EQ(game.Claim(route, paid), isAccepted);
        // The hand starts empty, so after a refusal it holds exactly the payment that Claim put
        // there. After an acceptance the same cards lie in the discard pile, in the order paid.
        EXPECT_EQ(isAccepted ? game.State.DiscardedTrainCards : game.Player().TrainCards, paid);
        EXPECT_EQ(game.Seat(), isAccepted ? Player2 : Player1);
    }
}

TEST(ClaimRoute, ARefusalSaysWhyAndChangesNothing) {
    SmallGame game("Kettrim", 3);
    game.Own(Player2, {"f_g"});
    game.Player().TrainCards = {Red, Red};
    // Four carriages are too few for a_d, and the refusal has to say so rather than complain about
    // the two Red cards.
    game.Player().RemainingCarriageTokens = 4;
    const auto claim = [](std::optional<Route> route, std::optional<CardList> cards) {
        return ClaimRouteCommand(Player1, route, cards, Red);
    };
    const CardList reds{Red, Red};

    // The turn is checked first: route and cards are both absent here, yet the expected text is
    // about the turn.
    game.ExpectRefusal(ClaimRouteCommand(Player2, {}, {}, Red),
                       "Player2 is attempting to claim route when it is Player1's turn");
    game.ExpectRefusal(claim({}, reds), "Error: m_Route is null");
    game.ExpectRefusal(claim(Route{"x_y", Track1}, reds), "Invalid route id: x_y");
    game.ExpectRefusal(claim(Route{"a_b", Track2}, reds), "Invalid route: a_b Uninitialised");
    // A value cast from a number need not name a track, so 9 has to be refused even though the
    // text still reports a colour for it.
    game.ExpectRefusal(claim(Route{"f_h", RouteTrackType(9)}, reds), "Invalid route: f_h Grey");
    game.ExpectRefusal(claim(Route{"a_d", Track1}, reds),
                       "a_d Track1 Grey with insufficient RemainingCarriageTokens: 4");
    // Player2 owns only the first track, yet the second is closed as well in this three-player
    // Kettrim game. The default SmallGame leaves it open, as the Success row for f_g Track2
    // further down shows.
    game.ExpectRefusal(claim(Route{"f_g", Track2}, reds), "an unclaimable route: f_g Red");
    game.ExpectRefusal(claim(Route{"a_b", Track1}, std::nullopt), "a_b Grey with invalid cards: null");
    game.ExpectRefusal(claim(Route{"a_b", Track1}, CardList{Red, Red, Red}),
                       "does not hold the cards Red,Red,Red");

    // Nobody takes both tracks of a double route, where the other may be taken by another.
    SmallGame full;
    full.Own(Player1, {"f_h"});
    full.Player().TrainCards = reds;
    full.ExpectRefusal(claim(Route{"f_h", Track2}, reds), "Player1 already owns the other track of f_h");
}

// Cards are compared by count and not by order, and Rainbow stands in for nothing at this step.
// {Red, Red, Red} fails against two Red and a Rainbow, although the same hand could pay for a
// track of three with the Rainbow. An empty payment counts as held, so its refusal has to come
// from the check on the price.
TEST(ClaimRoute, APaymentIsHeldWhenTheHandHoldsEachOfItsCardsAsOften) {
    const struct {
        CardList Paid;
        bool IsHeld;
    } cases[] = {
        {{}, true},
        {{Red, Blue, Red}, true},
        {{Rainbow, Red, Red}, true},
        {{Red, Red, Red}, false},
        {{Blue, Blue}, false},
        {{Red, Rainbow, Rainbow}, false},
        {{Green}, false},
    };
    SmallGame game;
    game.Player().TrainCards = {Red, Blue, Rainbow, Red};
    for (const auto& [paid, isHeld] : cases)
        EXPECT_EQ(Checks::RequireCardsInHand(game.State, Player1, paid), isHeld) << Strings::Join(paid, ",");
}

// Carriages are judged before cards, so a_d with an empty hand reports InsufficientTokens. A hand
// with enough cards of the wrong kind gets a reason that names the kind: four Red on g_h lack a
// locomotive. On j_k four cards without a Rainbow report missing locomotives, while three report
// missing cards.
TEST(ClaimRoute, TheReasonForGreyingOutATrackLooksAtTheWholeHand) {
    using enum RouteClaimFailureType;
    // Without a selected colour the query looks for any way to pay. For a_b the hand {Red, Blue,
    // Red, Rainbow} succeeds with Red, Red, Rainbow, but selecting Blue leaves only Blue and
    // Rainbow, two cards for three spaces.
    constexpr auto kNone = TrainColourType::Uninitialised;
    const struct {
        Route Track;
        CardList Hand;
        TrainColourType Selected;
        RouteClaimFailureType Reason;
    } cases[] = {
        {{"f_g", Track1}, {Blue, Blue}, kNone, AlreadyClaimed},
        {{"f_g", Track2}, {Red, Rainbow}, kNone, Success},
        {{"f_g", Track2}, {Red, Blue}, kNone, InsufficientTrainCards},
        {{"f_g", Track2}, {Red, Red, Blue}, Blue, WrongColour},
        {{"f_h", Track2}, {Red, Red}, kNone, AlreadyOwnOneOfPair},
        {{"m_n|white", Track1}, {White}, kNone, AlreadyOwnOneOfPair},
        {{"a_b", Track1}, {Red, Blue, Red, Rainbow}, kNone, Success},
        {{"a_b", Track1}, {Red, Blue, Red, Rainbow}, Blue, InsufficientTrainCards},
        {{"a_d", Track1}, {}, kNone, InsufficientTokens},
        {{"g_h", Track1}, {Red, Red, Red, Red}, Red, InsufficientLocosForFerry},
        {{"h_i", Track1}, {Green, Rainbow}, kNone, InsufficientTrainCards},
        {{"h_i", Track1}, {Green, Green, Rainbow}, Rainbow, RainbowNotAllowed},
        {{"j_k", Track1}, {Red, Red, Blue, Green}, kNone, InsufficientLocosForFerry},
        {{"j_k", Track1}, {Red, Blue, Green}, kNone, InsufficientTrainCards},
    };
    SmallGame game;
    game.Own(Player2, {"f_g"});
    // m_n|pink and m_n|white are separate route ids that still form one pair, so owning the pink
    // one closes the white one to the same player, just as f_h Track1 closes f_h Track2.
    game.Own(Player1, {"f_h", "m_n|pink"});
    // Four carriages cover the four spaces of g_h, so its row gets as far as the cards, while a_d
    // is stopped at the carriages.
    game.Player().RemainingCarriageTokens = 4;
    for (const auto& [track, hand, selected, reason] : cases) {
        game.Player().TrainCards = hand;
        EXPECT_EQ(GetRouteClaimFailureReason(game.State, track, Player1, selected), reason)
            << track.ToString();
    }

    // Two Red cards would pay for l_m, but as a mountain it uses four carriages, two for its
    // spaces and two extra, so three carriages must keep it off the list.
    game.Player().RemainingCarriageTokens = 3;
    game.Player().TrainCards = {Red, Red};
    EXPECT_THAT(Transform(GetAllClaimableRoutesForPlayerAndCard(game.State, Player1, Red), &Route::ToString),
                AllOf(testing::Contains("f_g/Track2"), Not(testing::Contains("l_m/Track1"))));
}

// The list that the computer players read and the queries that answer without building it agree.
TEST(ClaimRoute, ClaimableTracksAgreeWithTheListOfRoutes) {
    const struct {
        CardList Hand;
        int Carriages;
    } cases[] = {
        {{}, 45},
        {{Red, Red}, 45},
        {{Red, Red}, 1},
        {{Rainbow}, 45},
        {{Blue, Green, White, Yellow, Pink}, 45},
        {{Red, Red, Red, Rainbow, Rainbow, Blue, Blue, Green}, 45},
        {{Red, Red, Red, Rainbow, Rainbow, Blue, Blue, Green}, 2},
        {{Black, Black, Black, Black, Black, Black}, 0},
    };
    SmallGame game;
    game.Own(Player2, {"f_g"});
    game.Own(Player1, {"f_h", "m_n|pink"});
    // The vector is kept across the rows, so tracks left over from an earlier hand would show up
    // as a difference. The comparison also covers order: both queries must list the same tracks in
    // the same sequence.
    std::vector<const RouteData::Track*> tracks;
    for (const auto& [hand, carriages] : cases) {
        game.Player().TrainCards = hand;
        game.Player().RemainingCarriageTokens = carriages;
        const auto routes = GetAllClaimableRoutes(game.State, Player1);
        GetAllClaimableTracks(game.State, Player1, tracks);
        EXPECT_THAT(Transform(tracks, [](const RouteData::Track* track) { return track->Key; }),
                    ElementsAreArray(routes))
            << Strings::Join(hand, ", ") << " with " << carriages;
    }
}

// The selected colour goes first and the rest follows hand order. For i_j with Red selected, the
// hand {Blue, Red, Rainbow, Green, White, Pink} gives Red, then Blue, Rainbow, Green, White, and
// Pink stays because five are enough. Selecting Rainbow does not always spend every one: k_l takes
// one of two, since two Blue cover the rest.
TEST(ClaimRoute, ProposedCardsFollowTheSelection) {
    const struct {
        const char* Route;
        CardList Hand;
        TrainColourType Selected;
        CardList Proposed;
    } cases[] = {
        {"g_h", {Rainbow, Red, Red, Red, Red, Rainbow}, Red, {Red, Red, Red, Rainbow}},
        {"g_h", {Red, Rainbow, Red, Rainbow, Red, Red}, Rainbow, {Rainbow, Rainbow, Red, Red}},
        {"a_b", {Black, Black, Blue, Rainbow, Red, Red, Red}, Rainbow, {Red, Red, Rainbow}},
        {"i_j", {Blue, Red, Rainbow, Green, White, Pink}, Red, {Red, Blue, Rainbow, Green, White}},
        {"j_k", {Red, Red, Blue, Red, Green, White}, Red, {Red, Red, Blue, Red, Green}},
        {"j_k", {Red, Red, Rainbow, Rainbow}, Rainbow, {Red, Rainbow, Rainbow}},
        {"k_l", {Rainbow, Rainbow, Blue, Blue}, Rainbow, {Blue, Blue, Rainbow}},
    };
    SmallGame game;
    CardList cards;
    for (const auto& [route, hand, selected, proposed] : cases) {
        game.Player().TrainCards = hand;
        EXPECT_TRUE(GetBestCardsForRouteClaim(game.State, {route, Track1}, selected, Player1, cards));
        EXPECT_EQ(cards, proposed) << route;
    }

    // Black and Green tie at two cards each. Green is chosen although Black comes earlier in the
    // hand, so hand order does not settle this tie.
    game.Player().TrainCards = {Rainbow, Rainbow, Pink, Black, Black, Green, Green};
    EXPECT_TRUE(GetBestCardsForRainbowRouteClaim(game.State, {"a_b", Track1}, Player1, cards));
    EXPECT_THAT(cards, ElementsAre(Green, Green, Rainbow));
    // The best this hand can gather is two of a colour and two Rainbows, four cards, which is too
    // few for a_d.
    EXPECT_FALSE(GetBestCardsForRainbowRouteClaim(game.State, {"a_d", Track1}, Player1, cards));
}

// Under the Eskervale rule a claim of l_m uses two carriages beyond its two spaces, and each extra
// one scores two points: 41 carriages are left instead of 43, and the score is four higher.
// LastTurnCarriagesDiscarded counts only the extra ones.
TEST(ClaimRoute, AMountainCostsAndScoresMoreOnlyUnderItsRule) {
    for (const auto& [map, extra] : {std::pair("Eskervale", 2), {"Kettrim", 0}}) {
        SmallGame game(map);
        ASSERT_TRUE(game.Claim("l_m", {Red, Red}));
        const PlayerGameState& player = game.State.Player(Player1);
        EXPECT_EQ(player.Score, GetRouteScore(game.State, "l_m") + 2 * extra);
        EXPECT_EQ(player.RemainingCarriageTokens, 43 - extra);
        EXPECT_EQ(player.LastTurnCarriagesDiscarded, extra);
    }
}

// Case, a leading path and a trailing copy number are ignored. The colour picks the track where
// the two differ, as on f_g; both tracks of f_h are grey, so the suffix _b marks the second. That
// suffix is refused on f_g red, where the colour already names one track.
TEST(ClaimRoute, AColliderNamesOneTrack) {
    const std::pair<const char*, Route> cases[] = {
        {"Track_F_G_Blue", {"f_g", Track1}},
        {"board/track_f_g_red (1)", {"f_g", Track2}},
        {"track_f_h_grey", {"f_h", Track1}},
        {"Track_F_H_Grey_B", {"f_h", Track2}},
        {"track_m_n|white_white", {"m_n|white", Track1}},
        {"track_f_g_red_b", {}},
        {"track_f_g_green", {}},
        {"track_f_g_mauve", {}},
        {"track_x_y_red", {}},
        {"city_f", {}},
        {"", {}},
    };
    const SmallGame game;
    for (const auto& [name, expected] : cases) {
        // A new Route for each name lets the last check prove that a failed conversion leaves the
        // default value behind.
        Route route;
        EXPECT_EQ(ConvertColliderIdToRoute(game.Provider, name, route), expected != Route()) << name;
        EXPECT_EQ(route, expected);
    }
}

// Stacks the deck so that the three cards turned up for a tunnel are Red, Rainbow and Blue, drawn
// from the front. The hand set here is what remains for the tax, because Claim adds its own
// payment on top.
struct Tunnel : Test, SmallGame {
    Tunnel() {
        SetCards({Pink, Pink, Pink, Pink, Pink}, {Red, Rainbow, Blue, Green});
        Player().TrainCards = {Rainbow, Blue, Red};
    }
};

TEST_F(Tunnel, MatchingCardsAndLocomotivesAreTaxed) {
    using namespace TrainCardUtilities;
    ASSERT_TRUE(Claim("g_i", {Red, Red, Rainbow}));
    EXPECT_THAT(Views(), Pair(View::ClaimTunnelRoute, View::ClaimTunnelRoute));
    EXPECT_THAT(State.TunnelDrawCards, ElementsAre(Red, Rainbow, Blue));
    // A turned-up card is taxed if it has the colour of the payment or is a locomotive. The Red
    // claim is taxed for Red and Rainbow, making 2; a claim paid in Rainbows alone is taxed only
    // for the Rainbow, making 1.
    EXPECT_EQ(GetTunnelTaxCount(GetSetColour(State.PlayedClaimCards), State.TunnelDrawCards), 2);
    EXPECT_EQ(GetTunnelTaxCount(GetSetColour({Rainbow, Rainbow}), State.TunnelDrawCards), 1);

    CardList tax;
    // With the claim's cards set aside, the hand is Rainbow, Blue, Red. Only the Red and the
    // Rainbow can pay a Red tax, so 2 is possible and 3 is not.
    EXPECT_FALSE(GetTunnelTaxCards(Red, 3, Player().TrainCards, State.PlayedClaimCards, tax));
    ASSERT_TRUE(GetTunnelTaxCards(Red, 2, Player().TrainCards, State.PlayedClaimCards, tax));
    ASSERT_TRUE(Play(ClaimTunnelRouteCommand(Player1, true, tax)));
    EXPECT_THAT(Views(), Pair(View::ShowClaimTunnelRoute, View::TurnIntro));
    // The pile receives the payment (Red, Red, Rainbow), then the tax (Red, Rainbow), then the
    // three turned-up cards.
    EXPECT_THAT(State.DiscardedTrainCards, ElementsAre(Red, Red, Rainbow, Red, Rainbow, Red, Rainbow, Blue));
    EXPECT_THAT(State.Player(Player1).TrainCards, ElementsAre(Blue));
    EXPECT_EQ(GetRouteOwnerId(State, Route{"g_i", Track1}), Player1);
}

TEST_F(Tunnel, ItMustBeAnsweredOnceAndMayBeGivenUp) {
    ExpectRefusal(ClaimTunnelRouteCommand(Player1, true, CardList()), "no open tunnel");
    ASSERT_TRUE(Claim("g_i", {Red, Red, Rainbow}));
    ExpectRefusal(DrawTrainCardFromPileCommand(Player1, 1, 0), "must first pay for the tunnel");
    ExpectRefusal(TurnStartCommand(Player1, Now), "must first pay for the tunnel");
    ExpectRefusal(ClaimTunnelRouteCommand(Player2, false, {}), "when it is Player1's turn");
    // Paying requires a list of cards, even an empty one. Giving up does not, so the same absent
    // list is accepted below with false.
    ExpectRefusal(ClaimTunnelRouteCommand(Player1, true, std::nullopt), "named no cards");
    // The hand has a single Red, so this fails on holding the cards. The payments in the next loop
    // are all in the hand and can fail only on the amount or the colour.
    ExpectRefusal(ClaimTunnelRouteCommand(Player1, true, CardList{Red, Red}), "does not hold");
    // Two of the turned-up cards match the red claim: two red cards or locomotives, no fewer and no others.
    for (const CardList& tax : {CardList(), CardList{Red}, CardList{Blue, Red}, CardList{Red, Rainbow, Blue}})
        ExpectRefusal(ClaimTunnelRouteCommand(Player1, true, tax), "must pay a tunnel tax of 2");

    ASSERT_TRUE(Play(ClaimTunnelRouteCommand(Player1, false, std::nullopt)));
    EXPECT_TRUE(State.IsAbleToPayTunnelTax);
    // Giving up returns the three cards of the claim to the three kept for the tax. Only the
    // turned-up cards are discarded, though the event still lists the payment.
    EXPECT_THAT(State.Player(Player1).TrainCards, SizeIs(6));
    EXPECT_THAT(State.DiscardedTrainCards, ElementsAre(Red, Rainbow, Blue));
    EXPECT_EQ(State.GetLastEventForPlayer(Player1)->GetDebugString(),
              "Player Player1 Event ClaimTunnelRoute g_i TrainCardsUsed Red, Red, Rainbow "
              "IsSuccessfullyClaimed False");
    ExpectRefusal(ClaimTunnelRouteCommand(Player2, true, CardList()), "no open tunnel");
}

TEST_F(Tunnel, TheDiscardsAreShuffledInWhenTheDeckRunsOut) {
    // The deck covers two of the three turned-up cards. Both discards are Green, so the third is
    // known however they are shuffled, provided the claim's own Red cards have not joined them
    // yet.
    SetCards(State.FaceUpTrainCards, {Red, Blue}, {Green, Green});
    ASSERT_TRUE(Claim("g_i", {Red, Red, Red}));
    EXPECT_THAT(State.TunnelDrawCards, ElementsAre(Red, Blue, Green));
    EXPECT_EQ(State.TunnelDrawCardsFromDeckCount, 2);
}

TEST(Station, EachCostsOneMoreAndACityHoldsOne) {
    SmallGame game("Brennor");
    const auto propose = [&](TrainColourType hint) {
        return CityUtilities::GetBestCardsForStationClaim(game.State, Player1, hint);
    };
    game.State.Player(Player2).ClaimedStations = {"C"};
    game.Player().ClaimedStations = {"A", "B"};
    game.Player().TrainCards = {Black, Black, Black, Rainbow, Green, Green};
    // The third station costs three cards. The Rainbow hint joins the locomotive to the two Green
    // and leaves the three Black whole; the Black hint needs no locomotive; Red finds only the
    // Rainbow, one card of three, and proposes nothing.
    EXPECT_THAT(propose(Rainbow), Optional(ElementsAre(Green, Green, Rainbow)));
    EXPECT_THAT(propose(Black), Optional(ElementsAre(Black, Black, Black)));
    EXPECT_EQ(propose(Red), std::nullopt);

    game.ExpectRefusal(BuildStationCommand(Player1, "Z", propose(Green)),
                       "Player1 played an invalid stationId: Z");
    game.ExpectRefusal(BuildStationCommand(Player1, "C", propose(Green)),
                       "Station (C) is not claimable by Player1");
    game.ExpectRefusal(BuildStationCommand(Player1, "D", std::nullopt), "named no cards");
    game.ExpectRefusal(BuildStationCommand(Player1, "D", CardList{Red, Red, Red}), "does not hold");
    // The third station costs three cards of one colour, locomotives standing in for any.
    for (const CardList& cards : {CardList(), CardList{Black, Black}, CardList{Black, Green, Rainbow},
                                  CardList{Black, Black, Black, Rainbow}})
        game.ExpectRefusal(BuildStationCommand(Player1, "D", cards), "must pay 3 cards of one colour");
    ASSERT_TRUE(game.Play(BuildStationCommand(Player1, "D", propose(Green))));
    EXPECT_THAT(game.Views(), Pair(View::ShowBuildStation, View::TurnIntro));
    EXPECT_THAT(game.State.Player(Player1).TrainCards, ElementsAre(Black, Black, Black));
    // With three stations built nothing more is offered, although the three Black still in the
    // hand are what the third one cost.
    EXPECT_THAT(CityUtilities::GetAllClaimableStations(game.State, Player1), IsEmpty());
    EXPECT_EQ(propose(Rainbow), std::nullopt);
    EXPECT_EQ(propose(Black), std::nullopt);
    SmallGame("Kettrim").ExpectRefusal(BuildStationCommand(Player1, "D", CardList()), "is not claimable");
}

TEST(TrainCards, TiesGoToTheFirstCardOrTheLowestColour) {
    using namespace TrainCardUtilities;
    // Here the tie between Red and Blue goes to the card seen first. The flag leaves Rainbow out
    // of the count, so a single Red beats two Rainbows.
    EXPECT_EQ(GetLargestTrainCardSet({Red, Blue, Blue, Red}, false), Red);
    EXPECT_EQ(GetLargestTrainCardSet({Rainbow, Rainbow, Red}, true), Red);
    EXPECT_EQ(GetLargestTrainCardSet({Rainbow, Rainbow, Red}, false), Rainbow);
    // The same tie is settled by colour here: Blue wins although Red comes first in the list.
    EXPECT_EQ(GetLargestNonRainbowSet({Red, Blue, Blue, Red, Rainbow}), Blue);
    EXPECT_EQ(GetSetColour({Red, Rainbow, Blue}), Blue);
}

} // namespace
} // namespace Corvanta
