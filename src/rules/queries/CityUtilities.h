#pragma once

#include "rules/Vocabulary.h"
#include "rules/state/CardList.h"

#include <optional>

namespace Corvanta {

class GameState;

/// The rules for stations.
namespace CityUtilities {

inline constexpr int kMaxStations = 3;

bool IsValidStationId(const GameState& state, std::string_view cityId);
bool IsStationClaimed(const GameState& state, std::string_view cityId);

/// In cards; -1 once the player has built them all.
int GetStationClaimCost(const GameState& state, PlayerIdType seat);

/// Looks neither at the hand nor at whether the city exists.
bool IsStationClaimable(const GameState& state, PlayerIdType seat, std::string_view cityId);
std::vector<std::string> GetAllClaimableStations(const GameState& state, PlayerIdType seat);
/// The length of that list, and the city at a place in it, found without the list.
int CountClaimableStations(const GameState& state, PlayerIdType seat);
const std::string& GetClaimableStation(const GameState& state, PlayerIdType seat, int place);

/// As many cards of the hint as possible, made up with locomotives, or for `Rainbow` with one colour.
std::optional<CardList> GetBestCardsForStationClaim(const GameState& state, PlayerIdType seat,
                                                    TrainColourType hint);

} // namespace CityUtilities
} // namespace Corvanta
