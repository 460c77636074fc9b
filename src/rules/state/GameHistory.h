#pragma once

#include "rules/Vocabulary.h"
#include "rules/state/CardList.h"
#include "rules/state/IdList.h"

#include <boost/container/small_vector.hpp>

#include <memory>
#include <memory_resource>

// What the players did, for the views and the achievements. A rebuild writes it anew.
// An entry that is made from a state is about its current player and its latest move.

namespace Corvanta {

class GameState;

struct GameHistoryEntry {
    explicit GameHistoryEntry(PlayerIdType seat) : PlayerId(seat) {}
    explicit GameHistoryEntry(const GameState& state);
    virtual ~GameHistoryEntry() = default;

    virtual EventType Type() const = 0;
    virtual std::string GetDebugString() const;

    PlayerIdType PlayerId;
};

/// Entries never change once they are listed, so copies of a state share them.
using GameHistory = std::vector<std::shared_ptr<const GameHistoryEntry>>;

/// Where the entries are kept: the memory of those let go serves the next, so a game lists its entries
/// without asking for any once as many have been listed before. An entry is let go by whichever thread
/// holds it last, and may outlive every state, so the pool is shared and never destroyed.
std::pmr::memory_resource& GameHistoryMemory();

template <std::derived_from<GameHistoryEntry> Entry>
std::shared_ptr<Entry> MakeGameHistoryEntry(Entry entry) {
    return std::allocate_shared<Entry>(std::pmr::polymorphic_allocator<Entry>(&GameHistoryMemory()),
                                       std::move(entry));
}

struct CardDraw {
    TrainColourType Card;
    CardDrawType Source;

    bool operator==(const CardDraw&) const = default;
};

/// A turn takes two cards at the most.
inline constexpr int kMaxCardsDrawnInATurn = 2;

/// The cards of one turn. A game whose events came out of order may list more; they take memory of their
/// own.
struct DrawCardsGameHistory : GameHistoryEntry {
    using GameHistoryEntry::GameHistoryEntry;
    EventType Type() const override { return EventType::DrawCards; }
    void AddCardDraw(CardDraw draw) { DrawnTrainCards.push_back(draw); }

    boost::container::small_vector<CardDraw, kMaxCardsDrawnInATurn> DrawnTrainCards;
};

struct ClaimRouteGameHistory : GameHistoryEntry {
    explicit ClaimRouteGameHistory(const GameState& state);
    EventType Type() const override { return EventType::ClaimRoute; }
    std::string GetDebugString() const override;

    Corvanta::Route Route;
    CardList TrainCardsUsed;
};

struct ClaimTunnelGameHistory : GameHistoryEntry {
    explicit ClaimTunnelGameHistory(const GameState& state);
    EventType Type() const override { return EventType::ClaimTunnel; }
    std::string GetDebugString() const override;

    Corvanta::Route Route;
    CardList TrainCardsUsed;
    bool IsSuccessfullyClaimed;
};

struct BuildStationGameHistory : GameHistoryEntry {
    explicit BuildStationGameHistory(const GameState& state);
    EventType Type() const override { return EventType::BuildStation; }

    std::string CityId;
    CardList TrainCardsUsed;
};

struct PassTurnGameHistory : GameHistoryEntry {
    using GameHistoryEntry::GameHistoryEntry;
    EventType Type() const override { return EventType::PassTurn; }
};

struct ChooseInitialDestinationCardsGameHistory : GameHistoryEntry {
    ChooseInitialDestinationCardsGameHistory(PlayerIdType seat, TicketChoice chosen);
    EventType Type() const override { return EventType::ChooseInitialDestinationTicket; }
    std::string GetDebugString() const override;

    TicketChoice CardsChosen;
};

struct ChooseDestinationCardsGameHistory : GameHistoryEntry {
    ChooseDestinationCardsGameHistory(const GameState& state, TicketChoice chosen,
                                      TicketChoice alreadyComplete);
    EventType Type() const override { return EventType::ChooseDestinationCards; }
    std::string GetDebugString() const override;

    TicketChoice CardsChosen, CardsChosenAlreadyComplete;
};

/// A claim seldom completes more tickets than this at once; more take memory of their own.
inline constexpr int kTicketsCompletedInPlace = 4;
using CompletedTicketList = InlineList<Name, kTicketsCompletedInPlace>;

/// Comes before the entry of the claim that completed the tickets.
struct CompletedDestinationTicketGameHistory : GameHistoryEntry {
    CompletedDestinationTicketGameHistory(const GameState& state, Corvanta::Route route,
                                          CompletedTicketList tickets, int turnNumber);
    EventType Type() const override { return EventType::CompletedDestinationTicket; }
    std::string GetDebugString() const override;

    Corvanta::Route Route;
    CompletedTicketList CompletedDestinationTickets;
    int TurnNumber;
};

} // namespace Corvanta
