#pragma once

#include "support/rules/TestGame.h"

#include <gmock/gmock.h>

namespace Corvanta {

/// A game at its first turn, on a board with one track of each kind, under the rules of any map id.
/// The seats play in order from `Player1`, who holds no cards and no tickets. SmallGame.cpp lists the board.
class SmallGame : public TestGame {
public:
    explicit SmallGame(const std::string& mapId = "Kettrim", int seatCount = 4);

    static DataProvider MakeProvider(const std::string& mapId);

    /// Puts the cards in the current player's hand and pays with them.
    bool Claim(const std::string& routeId, const CardList& cards,
               RouteTrackType track = RouteTrackType::Track1);

    /// Gives a seat tracks for nothing, with every other effect of a claim.
    void Own(PlayerIdType seat, const std::vector<std::string>& routeIds);

    /// The deck is listed from the top.
    void SetCards(const CardList& faceUp, const CardList& deck, const CardList& discards = {});

    bool TakeFaceUp(int pileNumber) { return Play(DrawTrainCardFromPileCommand(Seat(), pileNumber, 0)); }
    bool DrawBlind() {
        return Play(DrawTrainCardFromDeckCommand(Seat(), State.TrainCardDeck.PeekTopCard(), 0));
    }

    /// Expects a refusal with this in its text, and nothing else changed.
    template <typename Command>
    void ExpectRefusal(Command command, const std::string& reason) {
        SCOPED_TRACE(command.ToString());
        GamePosition before = State;
        EXPECT_FALSE(Play(std::move(command)));
        EXPECT_THAT(State.ErrorDescription, testing::HasSubstr(reason));
        before.ErrorDescription = State.ErrorDescription;
        before.ShowUpdatesViewState = before.AfterUpdatesViewState = GameViewStateType::Error;
        EXPECT_TRUE(before == State);
    }

    std::pair<GameViewStateType, GameViewStateType> Views() const {
        return {State.ShowUpdatesViewState, State.AfterUpdatesViewState};
    }
};

} // namespace Corvanta
