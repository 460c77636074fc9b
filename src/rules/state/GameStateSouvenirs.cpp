/*
 * Places souvenir piles on cities, hands souvenirs out and works out whose turn it is to place. No
 * separate counter is kept: the number of piles beyond `kStartPileCount` tells how many the
 * players have placed.
 */
#include "rules/state/GameState.h"

namespace Corvanta {
namespace {

constexpr int kStartPileCount = GameRulesData::RQX_INITIAL_SOUVENIR_COUNT;

/// The last seat places first and the one before it second, unless that is the seat that starts the game.
int PlacerIndex(bool isFirstPlacement, int seatCount) {
    // With 4 seats the first placement is by index 3 and the second by index 2. With 2 seats both
    // are by index 1.
    return isFirstPlacement || seatCount <= 2 ? seatCount - 1 : seatCount - 2;
}

} // namespace

void GameState::AddSouvenirPile(const std::string& cityId, SouvenirPile pile) {
    SouvenirPiles.Add(cityId, pile);
    LastPlacedSouvenirNode = cityId;
    Log::Info(
        fmt::format("[Souvenirs] {0} {1} souvenirs added to {2}.", pile.PileSize, pile.SouvenirType, cityId));
}

bool GameState::CanClaimSouvenirFromPile(const PlayerGameState& player, std::string_view cityId) const {
    const SouvenirPile* pile = SouvenirPiles.Find(cityId);
    return pile && pile->PileSize > 0 && !player.HasSouvenir(pile->SouvenirType);
}

void GameState::ClaimSouvenirFromPile(PlayerIdType seat, std::string_view cityId) {
    SouvenirPile& pile = SouvenirPiles.at(cityId);
    // Nothing is checked here, so `CanClaimSouvenirFromPile` must have held for this seat and
    // city.
    --pile.PileSize;
    Player(seat).GiveSouvenir(pile.SouvenirType);
    Log::Info(fmt::format("[Souvenirs] 1 {0} souvenir claimed from {1}. Remaining: {2}", pile.SouvenirType,
                          cityId, pile.PileSize));
}

void GameState::UpdateSouvenirPlacingPlayer() {
    const int placed = Count(SouvenirPiles) - kStartPileCount;
    // After two placements the turn goes to index 0, which starts the game.
    CurrentPlayerIndex = placed == 0 || placed == 1 ? PlacerIndex(placed == 0, Count(PlayerTurnOrder)) : 0;
}

PlayerIdType GameState::GetPreviousSouvenirPlacingPlayer() const {
    const int placed = Count(SouvenirPiles) - kStartPileCount;
    return placed > 0 ? PlayerTurnOrder.at(PlacerIndex(placed == 1, Count(PlayerTurnOrder)))
                      : PlayerIdType::Uninitialised;
}

} // namespace Corvanta
