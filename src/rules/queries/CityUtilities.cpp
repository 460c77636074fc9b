#include "rules/queries/CityUtilities.h"

#include "rules/queries/TrainCardUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta::CityUtilities {

bool IsValidStationId(const GameState& state, std::string_view cityId) {
    return state.Routes().IsCityIdValid(cityId);
}

bool IsStationClaimed(const GameState& state, std::string_view cityId) {
    return std::ranges::any_of(state.PlayerTurnOrder, [&](PlayerIdType seat) {
        return Contains(state.Player(seat).ClaimedStations, cityId);
    });
}

int GetStationClaimCost(const GameState& state, PlayerIdType seat) {
    const int built = Count(state.Player(seat).ClaimedStations);
    return built < kMaxStations ? built + 1 : -1;
}

bool IsStationClaimable(const GameState& state, PlayerIdType seat, std::string_view cityId) {
    return state.IsRuleEnabled(ExtraGameRuleType::Stations) && !IsStationClaimed(state, cityId) &&
           GetStationClaimCost(state, seat) != -1;
}

std::vector<std::string> GetAllClaimableStations(const GameState& state, PlayerIdType seat) {
    return Filter(state.Routes().GetAllCityIds(),
                  [&](const std::string& city) { return IsStationClaimable(state, seat, city); });
}

int CountClaimableStations(const GameState& state, PlayerIdType seat) {
    return static_cast<int>(
        std::ranges::count_if(state.Routes().GetAllCityIds(), [&](const std::string& city) {
            return IsStationClaimable(state, seat, city);
        }));
}

const std::string& GetClaimableStation(const GameState& state, PlayerIdType seat, int place) {
    for (const std::string& city : state.Routes().GetAllCityIds())
        if (IsStationClaimable(state, seat, city) && place-- == 0)
            return city;
    throw std::out_of_range(fmt::format("{0} has fewer claimable stations", seat));
}

std::optional<CardList> GetBestCardsForStationClaim(const GameState& state, PlayerIdType seat,
                                                    TrainColourType hint) {
    using namespace TrainCardUtilities;
    const CardList& hand = state.Player(seat).TrainCards;
    const int cost = GetStationClaimCost(state, seat);
    // With every station built there is nothing to pay for: no cards, rather than an empty payment that
    // a caller could take for a free station.
    if (cost == -1)
        return std::nullopt;

    const int ofHint = std::min(cost, GetSetCount(hand, hint));
    const int missing = cost - ofHint;
    // Too few of the hint's colour and locomotives together is too few locomotives to make up the rest:
    // one test and one silent refusal, with no shortage of locomotives left over to warn of.
    if (hint != TrainColourType::Rainbow)
        return GetRainbowCount(hand) >= missing ? std::optional(BuildCardList(hint, ofHint, missing))
                                                : std::nullopt;

    for (const TrainColourType colour : kCardColours)
        if (GetSetCount(hand, colour) >= missing)
            return BuildCardList(colour, missing, ofHint);
    Log::Warning("WARNING - GetBestCardsForStationClaim: Not enough cards of a single colour available");
    return std::nullopt;
}

} // namespace Corvanta::CityUtilities
