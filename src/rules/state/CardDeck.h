#pragma once

#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "rules/state/RandomNumberGenerator.h"

#include <boost/describe.hpp>

#include <optional>
#include <span>

namespace Corvanta {

/// A pile of cards. The top is the end of the list, so drawing is a pop.
/// A new deck has no list: `Reset` comes before the first card.
template <typename Card>
class CardDeck {
public:
    void Reset() { m_Cards.emplace(); }

    void AddCard(Card card, bool isAddToTop) {
        auto& cards = m_Cards.value();
        cards.insert(isAddToTop ? cards.end() : cards.begin(), std::move(card));
    }

    void Shuffle(int seed) {
        constexpr int kCardsLogged = 5;
        Corvanta::Shuffle(m_Cards.value(), seed);
        if (!Log::IsHeard())
            return;
        const auto top = Cards().last(std::min(kCardsLogged, GetNumCardsInDeck()));
        Log::Info(fmt::format("Deck shuffled with seed {0} {1}", seed,
                              top.empty() ? "" : "Top 5 cards: " + Strings::Join(top, ",")));
    }

    /// An empty deck yields `Card{}`: callers that care ask for the count first.
    Card DrawCard() {
        if (IsEmpty())
            return {};
        Card card = std::move(m_Cards->back());
        m_Cards->pop_back();
        return card;
    }

    /// As many of them as the deck holds, in the order drawn.
    std::vector<Card> DrawCards(int count) {
        std::vector<Card> cards;
        DrawCards(count, cards);
        return cards;
    }
    /// Adds them to the list: one kept from draw to draw asks for no memory.
    void DrawCards(int count, std::vector<Card>& cards) {
        for (int drawn = 0; drawn < count && !IsEmpty(); ++drawn)
            cards.push_back(DrawCard());
    }

    /// The first given card ends up topmost; one that is not found is skipped. The search for the n-th
    /// card starts n from the bottom; stored games rely on that.
    void MoveCardsOnTop(const std::vector<Card>& topCards) { MoveCardsOnTop<std::vector<Card>>(topCards); }
    /// The same for any list of what converts to a card: ticket ids as texts.
    template <typename Cards>
    void MoveCardsOnTop(const Cards& topCards) {
        auto& cards = m_Cards.value();
        for (int i = 0; i < std::min(Count(topCards), Count(cards)); ++i) {
            const auto found = std::find(cards.begin() + i, cards.end(), topCards[i]);
            if (found == cards.end())
                continue;
            cards.erase(found);
            cards.insert(cards.end() - i, Card(topCards[i]));
        }
    }

    // Both throw `std::out_of_range` if the deck is too small. The topmost card comes first.
    Card PeekTopCard() const {
        if (IsEmpty())
            throw std::out_of_range("The deck does not hold that many cards");
        return Cards().back();
    }
    std::vector<Card> PeekTopCards(int count) const {
        if (count < 0 || count > GetNumCardsInDeck())
            throw std::out_of_range("The deck does not hold that many cards");
        const auto top = Cards().last(count);
        return {top.rbegin(), top.rend()};
    }

    int GetNumCardsInDeck() const { return Count(Cards()); }
    bool IsEmpty() const { return Cards().empty(); }

    /// From the bottom up.
    std::span<const Card> Cards() const { return m_Cards ? std::span(*m_Cards) : std::span<const Card>(); }

    std::string ToString() const {
        if (!m_Cards)
            return "NULL";
        const int count = GetNumCardsInDeck();
        return fmt::format("NumCards: {0} {1}", count, Strings::Join(PeekTopCards(count), ","));
    }

    bool operator==(const CardDeck&) const = default;

private:
    std::optional<std::vector<Card>> m_Cards;

    BOOST_DESCRIBE_CLASS(CardDeck, (), (), (), (m_Cards))
};

} // namespace Corvanta
