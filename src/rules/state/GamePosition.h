#pragma once

#include "rules/state/CardDeck.h"
#include "rules/state/ExtraGameRules.h"
#include "rules/state/GameViewStateType.h"
#include "rules/state/PlayerGameState.h"
#include "rules/state/PlayerIdDictionary.h"

namespace Corvanta {

struct SouvenirPile {
    Corvanta::SouvenirType SouvenirType = Corvanta::SouvenirType::None;
    int PileSize = 0;

    bool operator==(const SouvenirPile&) const = default;
};

struct PileReplacement {
    int PileNumber = 0; ///< From 1.
    TrainColourType Card = TrainColourType::Uninitialised;

    bool operator==(const PileReplacement&) const = default;
};

/// What the latest refill of the face-up cards did, so that the views can play it back.
struct RefillRecord {
    bool IsReplenishNeeded = false;
    int NumDiscardsToReplenish = 0;          ///< Shuffled into the deck before the refill,
    int NumDiscardsToReplenishFinalPass = 0; ///< and after it.
    std::vector<PileReplacement> PileReplacementCards;

    // Too many locomotives: the piles that were swept away, and what was dealt in their place.
    std::vector<int> LocoPileDiscards;
    CardList LocoPileDiscardsColor;
    CardList ReplenishRedealCards;
    CardList ReplenishFromDiscardsRedealCards;
    bool IsLocoRedealImpossible = false;

    /// Forgets the refill as a new record would, keeping the lists' room: every move refills.
    void ClearRefill() {
        IsReplenishNeeded = IsLocoRedealImpossible = false;
        NumDiscardsToReplenish = NumDiscardsToReplenishFinalPass = 0;
        PileReplacementCards.clear();
        LocoPileDiscards.clear();
        LocoPileDiscardsColor.clear();
        ReplenishRedealCards.clear();
        ReplenishFromDiscardsRedealCards.clear();
    }

    bool operator==(const RefillRecord&) const = default;
};

/// The plain values of a `GameState` that every game starts afresh. Only commands change them.
struct GamePosition : RefillRecord {
    GamePhaseType GamePhase = GamePhaseType::Uninitialised;
    GameViewStateType ShowUpdatesViewState = GameViewStateType::Uninitialised;
    GameViewStateType AfterUpdatesViewState = GameViewStateType::Uninitialised;
    std::string ErrorDescription; ///< Why the latest refusal was made. A success does not clear it.

    std::string GameMap;
    Corvanta::ExtraGameRules ExtraGameRules;
    std::optional<RandomNumberGenerator> RNG;
    int AIRNGSeed = -1;

    // The seats.
    std::vector<PlayerIdType> PlayerTurnOrder;
    int CurrentPlayerIndex = 0;
    PlayerIdDictionary<bool> IsReadyToPlay, IsInitialTicketsChosen;
    PlayerIdDictionary<std::optional<PlayerGameState>> m_PlayerGameStates;
    PlayerIdType ActingPlayerId = PlayerIdType::Uninitialised; ///< Who made the last move.
    int TurnStartCount = 0;

    // The cards on the table.
    CardDeck<TrainColourType> TrainCardDeck;
    CardDeck<Name> DestinationCardDeck;
    CardList FaceUpTrainCards; ///< `Uninitialised` in an empty slot.
    CardList DiscardedTrainCards;

    // The latest draw.
    TrainColourType DrawnTrainCard = TrainColourType::Uninitialised;
    TrainColourType ReplacementCard = TrainColourType::Uninitialised;
    int DrawnPileNumber = -1; ///< From 1.
    int NumCardsDrawnThisTurn = 0;
    int NumLocoCardsDrawnThisTurn = 0;
    bool IsLocoDrawAllowed = true;

    // The latest claim or station.
    CardList PlayedClaimCards;
    TrainColourType SelectedCard = TrainColourType::Uninitialised;
    std::optional<Route> ClaimedRoute;
    std::string ClaimedStation;

    // The latest tunnel. While it is open, its cards are in no pile and its payment is still in the hand.
    bool IsTunnelOpen = false;
    bool IsClaimingTunnel = false; ///< It was paid for, not given up.
    bool IsAbleToPayTunnelTax = false;
    CardList TunnelDrawCards;
    int TunnelDrawCardsFromDeckCount = 0;

    OrderedMap<std::string, SouvenirPile> SouvenirPiles; ///< By city.
    std::vector<SouvenirPile> UnplacedSouvenirPiles;
    std::optional<std::string> ClaimedSouvenirNode;

    // The end.
    PlayerIdType FinalTurnPlayer = PlayerIdType::Uninitialised; ///< Began the last round, and will end it.
    bool IsGameOver = false; ///< The view states cannot tell: any refusal overwrites them.
    bool HasCompanionAppHostReachedVictoryScreen = false;

    bool operator==(const GamePosition&) const = default;
};

} // namespace Corvanta
