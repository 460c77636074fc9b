/*
 * Plays draws, refills, passes and ticket choices on small fixed decks, so the cards that each
 * step must produce are known beforehand. SetCards lays out the face-up row, the deck and, where
 * given, the discards; the helpers then play commands on that layout. Tests of random steps copy
 * State.RNG before the call and repeat its draws, so one draw too many or too few makes them fail.
 * The tests for passing first take away the hand, the tickets or the tracks, because a pass is
 * refused while a usable move remains.
 */
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "support/LogCapture.h"
#include "support/rules/SmallGame.h"

namespace Corvanta {
namespace {

using namespace GameStateUtilities;
using namespace testing;
using enum TrainColourType;
using PlayerIdType::Player1, PlayerIdType::Player2, PlayerIdType::Player3;
using View = GameViewStateType;
using Ids = std::vector<std::string>;

// Marks a gap in the face-up row, and in the table of first cards it also means that no colour is
// disabled.
constexpr auto kEmpty = TrainColourType::Uninitialised;

TEST(DrawCards, AFaceUpLocomotiveIsTheWholeTurnAndABlindOneIsNot) {
    SmallGame game;
    game.SetCards({Rainbow, Rainbow, Red, Blue, Green}, {Pink, Rainbow, White, Black});
    ASSERT_TRUE(game.TakeFaceUp(1));
    EXPECT_THAT(game.Views(), Pair(View::ShowDrawTrainCardFromPile, View::TurnIntro));
    // The top card of the deck fills the gap at once, so the next player already sees a full row
    // with Pink in the first place.
    EXPECT_EQ(game.State.FaceUpTrainCards[0], Pink);

    game.StartTurn();
    // The command carries the card that the sender expects to draw. The top of the deck is now
    // Rainbow, so Red does not match and the draw is refused.
    game.ExpectRefusal(DrawTrainCardFromDeckCommand(Player2, Red, 0),
                       "Player2 has drawn unexpected card Red");
    game.ExpectRefusal(DrawTrainCardFromPileCommand(Player2, 0, 0), "should be between 1 and 5: 0");
    ASSERT_TRUE(game.DrawBlind());
    EXPECT_THAT(game.Views(), Pair(View::ShowDrawTrainCardFromDeck, View::MakeMove));
    // These are indexes from 0, while the draw command counts piles from 1. Index 1 is left out
    // because the remaining Rainbow lies there, and it is the pile 2 refused next.
    EXPECT_THAT(game.State.ClaimablePiles(), ElementsAre(0, 2, 3, 4));
    game.ExpectRefusal(DrawTrainCardFromPileCommand(Player2, 2, 0),
                       "drawing a loco card as second card is not allowed");
    ASSERT_TRUE(game.TakeFaceUp(3));

    EXPECT_EQ(game.Seat(), Player3);
    EXPECT_THAT(
        dynamic_cast<const DrawCardsGameHistory&>(*game.State.GetLastEventForPlayer(Player2)).DrawnTrainCards,
        ElementsAre(CardDraw{Rainbow, CardDrawType::FromDeck}, CardDraw{Red, CardDrawType::FaceUpPile}));
}

TEST(DrawCards, SomeMapsAllowTwoLocomotivesAndNeverRedeal) {
    SmallGame game("Yarrowin");
    // The first two deck cards are Rainbows, so both gaps are filled with a Rainbow and the row
    // still shows five. The Reds beneath them would come up if the row were dealt again.
    game.SetCards(CardList(5, Rainbow), {Rainbow, Rainbow, Red, Red, Red});
    EXPECT_TRUE(game.TakeFaceUp(1) && game.TakeFaceUp(2));
    EXPECT_THAT(game.State.Player(Player1).TrainCards, ElementsAre(Rainbow, Rainbow));
    EXPECT_THAT(game.State.FaceUpTrainCards, Each(Rainbow));
}

TEST(DrawCards, AClaimStaysLegalAfterAFirstCard) {
    SmallGame game;
    // The operator fixes the order: the blind card is drawn first, and the claim of b_e for a
    // single Red must then be accepted in the same turn.
    EXPECT_TRUE(game.DrawBlind() && game.Claim("b_e", {Red}));
}

TEST(Refill, ThreeLocomotivesAreRedealtFromOneShuffledPool) {
    SmallGame game;
    game.SetCards({Rainbow, Rainbow, Rainbow, Red, Blue}, {Rainbow, Green, Rainbow}, {Rainbow, White});
    // A copy taken before the refill lets the test work out the same shuffles without advancing
    // the game's own generator.
    RandomNumberGenerator random = *game.State.RNG;
    // The starting order decides what a shuffle gives: discards first, then the face-up row, then
    // the deck. Six of the ten cards are Rainbows, so the four others are enough for a row with at
    // most two.
    CardList pool{Rainbow, White, Rainbow, Rainbow, Rainbow, Red, Blue, Rainbow, Green, Rainbow};
    // Each try shuffles the pool as the last one left it and uses up one seed. Starting again from
    // the first order would give other cards.
    do {
        Shuffle(pool, random.Next());
    } while (std::count(pool.begin(), pool.begin() + 5, Rainbow) > 2);
    // The five cards behind the new row become the deck after one more shuffle with its own seed.
    CardList deck(pool.begin() + 5, pool.end());
    Shuffle(deck, random.Next());

    ReplenishTrainCards(game.State);
    EXPECT_THAT(game.State.FaceUpTrainCards, ElementsAreArray(pool.data(), 5));
    // The new row is reported in two parts that match the old piles in size: three cards for the
    // deck and two for the discards.
    EXPECT_THAT(game.State.ReplenishRedealCards, ElementsAreArray(pool.data(), 3));
    EXPECT_THAT(game.State.ReplenishFromDiscardsRedealCards, ElementsAreArray(pool.data() + 3, 2));
    EXPECT_THAT(game.State.LocoPileDiscards, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_TRUE(std::ranges::equal(game.State.TrainCardDeck.Cards(), deck));
    EXPECT_EQ(game.State.NumDiscardsToReplenishFinalPass, 5);
    // Equal generators prove that the refill drew exactly as many seeds as the steps above, which
    // keeps later random results the same.
    EXPECT_EQ(*game.State.RNG, random);
}

TEST(Refill, GapsAreFilledFromTheDiscardsAndAHopelessRowStays) {
    SmallGame game;
    // Filling the two gaps makes three Rainbows, which would normally call for a redeal. Of the
    // six cards in play only Red and Blue are not Rainbows, so every row of five would hold at
    // least three; the row has to stay.
    game.SetCards({Rainbow, kEmpty, Red, Blue, kEmpty}, {}, {Rainbow, Rainbow, Rainbow});
    ReplenishTrainCards(game.State);
    EXPECT_EQ(game.State.NumDiscardsToReplenish, 3);
    EXPECT_THAT(game.State.PileReplacementCards,
                ElementsAre(PileReplacement{2, Rainbow}, PileReplacement{5, Rainbow}));
    EXPECT_THAT(game.State.FaceUpTrainCards, ElementsAre(Rainbow, Rainbow, Red, Blue, Rainbow));
    EXPECT_TRUE(game.State.IsLocoRedealImpossible);
}

// A lone Rainbow may be taken face up because it is the whole turn, but the one deck card may not
// be drawn blind, since only the Rainbow would be left as a second card. Blue and Green with no
// deck allow a face-up draw, as either one leaves the other.
TEST(DrawCards, AFirstCardIsOfferedOnlyIfASecondFollows) {
    const struct {
        CardList FaceUp, Deck;
        bool IsBlindAllowed, IsFaceUpAllowed;
        TrainColourType Disabled;
    } cases[] = {
        {{}, {}, false, false, kEmpty},           {{Rainbow}, {Red}, false, true, kEmpty},
        {{Blue}, {Red}, true, true, Blue},        {{Blue}, {}, false, false, Blue},
        {{Blue, Green}, {}, false, true, kEmpty},
    };
    SmallGame game;
    for (const auto& [faceUp, deck, isBlindAllowed, isFaceUpAllowed, disabled] : cases) {
        game.SetCards(faceUp, deck);
        EXPECT_EQ(std::tuple(IsFaceDownDrawAllowed(game.State), IsFaceUpDrawAllowed(game.State),
                             GetDisabledFaceUpColour(game.State)),
                  std::tuple(isBlindAllowed, isFaceUpAllowed, disabled));
    }
}

TEST(Pass, IsAcceptedOnlyWithNoMoveLeft) {
    SmallGame game;
    // One Red pays for a track of a single space, which is why ClaimRoute appears among the moves
    // that block the pass.
    game.Player().TrainCards = {Red};
    EXPECT_THAT(DEBUG_DumpGameState(&game.State), HasSubstr("\nErrorDescription: NULL\n"));
    game.ExpectRefusal(
        PassTurnCommand(),
        "valid moves available: DrawDestinationCard, DrawFromDeck, DrawFromFaceUp, ClaimRoute");
    EXPECT_THAT(DEBUG_DumpGameState(&game.State),
                HasSubstr("\nErrorDescription: Player1 is attempting to Pass Turn when"));

    game.Player().TrainCards.clear();
    game.State.DestinationCardDeck.Reset();
    // One face-up card with no deck behind it cannot start a draw, because no second card would
    // follow. With no hand and no tickets either, the pass is accepted.
    game.SetCards({Red}, {});
    ASSERT_TRUE(game.Play(PassTurnCommand()));
    EXPECT_EQ(game.State.GetLastEventForPlayer(Player1)->Type(), EventType::PassTurn);
    EXPECT_EQ(GetNextPlayerIds(game.State), "user2");

    game.State.NumCardsDrawnThisTurn = 1;
    game.SetCards(CardList(5, Red), {});
    EXPECT_THAT(GetPossibleMoves(game.State), IsEmpty());
    game.SetCards({Red, Red, Red, Rainbow, Rainbow}, {});
    EXPECT_THAT(GetPossibleMoves(game.State), ElementsAre(MoveType::DrawFromFaceUp));
}

// The red ferry G-H (four spaces, one of them a locomotive's) is the one track left. A hand of three cards
// cannot pay for it, though the claim's wider check would let it try; with nothing to draw the turn passes,
// where it would have stood still for good.
TEST(Pass, IsTakenWhenTheHandPaysForNoTrackLeft) {
    for (const auto& [hand, isPassTaken] :
         {std::pair(CardList{Pink, Red, Rainbow}, true), {CardList{Red, Red, Red, Rainbow}, false}}) {
        SmallGame game;
        // Ownership is written straight into the state, so no payments or turns have to be
        // arranged for the other tracks.
        for (const RouteData::Track& track : game.State.Routes().GetAllTracks())
            if (track.Key.RouteId != "g_h")
                game.State.ClaimRoute(Player2, track.Key, {});
        game.State.DestinationCardDeck.Reset();
        game.SetCards({}, {});
        game.Player().TrainCards = hand;
        // If the wider check stopped listing the ferry, the pass would succeed for a simpler
        // reason and this test would no longer cover the hand that cannot pay.
        ASSERT_TRUE(!RouteStateUtilities::GetAllClaimableRoutes(game.State, Player1).empty())
            << "the case that the wider check takes";
        if (isPassTaken)
            EXPECT_TRUE(game.Play(PassTurnCommand())) << game.State.ErrorDescription;
        else {
            game.ExpectRefusal(PassTurnCommand(), "valid moves available: ClaimRoute");
            EXPECT_TRUE(game.Claim("g_h", hand)) << game.State.ErrorDescription;
        }
    }
}

// With every track owned and nothing left to draw, nobody can ever move again: a round in which every seat
// passes ends the game, scored as it stands. A pass after a first card drawn ends a turn that moved.
TEST(Pass, ARoundOfPassesByEverySeatEndsTheGame) {
    SmallGame game;
    for (const RouteData::Track& track : game.State.Routes().GetAllTracks())
        game.State.ClaimRoute(Player2, track.Key, {});
    game.State.DestinationCardDeck.Reset();
    game.SetCards({Red, Rainbow, Rainbow, Rainbow, Rainbow}, {});
    ASSERT_TRUE(game.TakeFaceUp(1));
    const int seats = Count(game.State.PlayerTurnOrder);
    // The first pass ends the turn in which Player1 drew a card, so it does not count towards the
    // round. With three seats, passes 0 to 2 leave the game open, and the fourth, by Player1
    // again, completes a round without a move.
    for (int pass = 0; pass < seats; ++pass) {
        ASSERT_TRUE(game.Play(PassTurnCommand())) << pass << ": " << game.State.ErrorDescription;
        EXPECT_FALSE(game.State.IsGameOver) << "after pass " << pass;
    }
    ASSERT_TRUE(game.Play(PassTurnCommand())) << game.State.ErrorDescription;
    EXPECT_TRUE(game.State.IsGameOver);
    EXPECT_EQ(game.State.AfterUpdatesViewState, View::GameOver);
    EXPECT_EQ(Count(game.State.FinalScores.Keys()), seats);
    game.ExpectRefusal(PassTurnCommand(), "");
}

TEST(Pass, EndsATurnWhoseFirstCardLeavesNoSecondToTake) {
    SmallGame game;
    game.Player().TrainCards.clear();
    game.State.DestinationCardDeck.Reset();
    game.SetCards({Red, Rainbow, Rainbow, Rainbow, Rainbow}, {});
    ASSERT_TRUE(game.TakeFaceUp(1));
    // Nothing is left to draw but the locomotives, which a second card may not be; the row is still listed
    // (and so is the claim that the first card would pay for, though a claim may not follow a draw).
    ASSERT_EQ(game.State.NumCardsDrawnThisTurn, 1);
    EXPECT_FALSE(IsFaceUpDrawAllowed(game.State) || IsFaceDownDrawAllowed(game.State));
    // The list of moves still names the row after the first card, though no card in it may be
    // taken. The pass therefore cannot be decided by this list alone.
    EXPECT_THAT(GetPossibleMoves(game.State), testing::Contains(MoveType::DrawFromFaceUp));
    EXPECT_FALSE(game.TakeFaceUp(2));
    ASSERT_TRUE(game.Play(PassTurnCommand()));
    EXPECT_EQ(game.Seat(), Player2);

    // With a card still to take, the same pass is refused.
    SmallGame other;
    other.Player().TrainCards.clear();
    other.State.DestinationCardDeck.Reset();
    // Taking Red leaves Blue, which is allowed as a second card, unlike the row above where only
    // Rainbows remained.
    other.SetCards({Red, Blue, Rainbow, Rainbow, Rainbow}, {});
    ASSERT_TRUE(other.TakeFaceUp(1));
    other.ExpectRefusal(PassTurnCommand(), "valid moves available:");
}

TEST(DrawTickets, OnlyOfferedOnesAreKeptAndTheRestGoUnderTheDeck) {
    SmallGame game;
    // Together these tracks join A to E by way of B, so the ticket AE is complete as soon as it is
    // kept, and the event has to say so.
    game.Own(Player1, {"a_b", "b_e"});
    game.State.DestinationCardDeck.Reset();
    // Tickets are dealt in this order, three at a time: BC, AE and BD are offered, while AN stays
    // in the deck and serves as the ticket that was not offered.
    for (const char* id : {"BC", "AE", "BD", "AN"})
        game.State.DestinationCardDeck.AddCard(id, false);
    game.ExpectRefusal(ChooseDestinationTicketsCommand(Player1, Ids{"BC"}), "was not offered");
    ASSERT_TRUE(game.Play(DrawDestinationTicketsCommand(Player1)));

    game.ExpectRefusal(DrawDestinationTicketsCommand(Player1), "must first choose");
    game.ExpectRefusal(ChooseDestinationTicketsCommand(Player2, Ids{"BC"}), "when it is Player1's turn");
    game.ExpectRefusal(ChooseDestinationTicketsCommand(Player1, Ids{}), "No Destination Cards selected");
    game.ExpectRefusal(ChooseDestinationTicketsCommand(Player1, Ids{"AN"}), "was not offered");
    game.ExpectRefusal(ChooseDestinationTicketsCommand(Player1, Ids{"BC", "BC"}), "twice");
    ASSERT_TRUE(game.Play(ChooseDestinationTicketsCommand(Player1, Ids{"AE", "BC"})));

    // Tickets are kept in the order the command names them, not the order they were dealt. The
    // returned BD goes beneath AN.
    EXPECT_THAT(game.State.Player(Player1).DestinationCardIds, ElementsAre("AE", "BC"));
    EXPECT_EQ(game.State.DestinationCardDeck.ToString(), "NumCards: 2 AN,BD");
    EXPECT_THAT(game.State.GetLastEventForPlayer(Player1)->GetDebugString(), EndsWith("AlreadyComplete AE"));

    // Keeping them all still draws a seed.
    RandomNumberGenerator random = *game.State.RNG;
    random.Next();
    ASSERT_TRUE(game.Play(DrawDestinationTicketsCommand(Player2)));
    ASSERT_TRUE(game.Play(ChooseDestinationTicketsCommand(Player2, Ids{"AN", "BD"})));
    EXPECT_EQ(*game.State.RNG, random);
    game.ExpectRefusal(DrawDestinationTicketsCommand(Player3), "when no tickets remain");
}

TEST(InitialTickets, TheCountIsCheckedAndARepeatIsIgnored) {
    TestGame game("Kettrim", 3, 1, SmallGame::MakeProvider("Kettrim"));
    game.PlayUntil([&] { return game.State.GamePhase == GamePhaseType::ChoosingInitialDestinationCards; });
    // A copy, because the choice below may change the list in the state while the later checks
    // still need all three ids.
    const Ids dealt = game.State.Player(Player2).DrawnDestinationCardIds;
    const auto choose = [&](Ids ids) {
        return game.Play(ChooseInitialDestinationTicketsCommand(Player2, ids));
    };

    // Created after the opening moves have been played, so the exact list of warnings at the end
    // holds only what these choices cause.
    const LogCapture log;
    // The repeat is dropped before counting, so two entries make one ticket, below the minimum of
    // two. The later choice of three entries with one repeat counts as two and is accepted, in the
    // order first named.
    EXPECT_FALSE(choose({dealt[0], dealt[0]}));
    EXPECT_THAT(log.Errors.back(), EndsWith("invalid number of destination tickets: 2 < [1] < 4"));
    EXPECT_FALSE(choose({dealt[0], "long0"}));
    EXPECT_FALSE(game.Play(DrawTrainCardFromPileCommand(game.Seat(), 1, 0)));
    EXPECT_TRUE(choose({dealt[2], dealt[0], dealt[2]}));
    EXPECT_THAT(game.State.Player(Player2).DestinationCardIds, ElementsAre(dealt[2], dealt[0]));
    EXPECT_EQ(game.State.DestinationCardDeck.Cards().front(), dealt[1]);
    // This phase has no turn order: Player2 has chosen before Player1, and both other players are
    // still awaited.
    EXPECT_THAT(Strings::Split(GetNextPlayerIds(game.State), ","), UnorderedElementsAre("user1", "user3"));

    // A second choice is ignored with a warning, so the whole position has to equal this copy.
    const GamePosition before = game.State;
    choose(dealt);
    EXPECT_TRUE(before == game.State);
    EXPECT_THAT(log.Warnings, ElementsAre(EndsWith("for Player2 but player has already chosen")));
}

} // namespace
} // namespace Corvanta
