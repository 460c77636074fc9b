#include "rules/commands/flow/CreateGameCommand.h"

#include "rules/commands/Checks.h"
#include "rules/commands/flow/OpeningPosition.h"

namespace Corvanta {
namespace {

std::vector<PlayerIdType> SeatsOf(const LobbyData& lobby) {
    return Transform(lobby.UserData, [](const auto& entry) { return entry.second.PlayerIdType; });
}

bool AreDistinctPlayerSeats(const std::vector<PlayerIdType>& seats) {
    return std::ranges::all_of(seats, [&](PlayerIdType seat) {
        return seat >= PlayerIdType::Player1 && seat <= PlayerIdType::MAX_PLAYERS &&
               std::ranges::count(seats, seat) == 1;
    });
}

/// Without its timers a game could be created, but not a single move be charged for.
bool HasTimers(const TurnTimerData& timers, GameSpeed mode) {
    using enum GameViewStateType;
    try {
        for (const GameViewStateType decision : {ChooseInitialCards, MakeMove, ChooseDestinationTickets})
            timers.GetTurnTime(mode, decision);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::string CreateGameCommand::ToString() const {
    return fmt::format("{0}{1},{2}", GameCommand::ToString(), m_Map, m_GameSeed);
}

// The opening is checked, though it could be taken as it comes: the server creates games from what lobbies
// send, and an unknown map or timer mode would throw at its first look-up, a seat put first twice would play
// two turns a round, and two users of one seat would share its hand.
bool CreateGameCommand::Validate(GameState& state) const {
    if (!m_LobbyData)
        return Checks::Refuse(state, "A game cannot be created without a lobby");

    const GameSetupInformation& room = m_LobbyData->LobbyRoomData;
    for (const std::string& map : {m_Map, room.MapName})
        if (!state.DataProvider->m_Maps.HasMap(map))
            return Checks::Refuse(state, "A game cannot be created on the unknown map " + map);
    if (!HasTimers(state.DataProvider->m_TurnTimerData, room.TimerMode))
        return Checks::Refuse(
            state, fmt::format("A game cannot be created with the timer mode {0}", room.TimerMode));

    const auto seats = SeatsOf(*m_LobbyData);
    if (seats.empty() || !AreDistinctPlayerSeats(seats) || !AreDistinctPlayerSeats(LeadingSeats()))
        return Checks::Refuse(state, "A game cannot be created with missing or repeated seats");
    return true;
}

// The order of the steps fixes the order of the generator's draws, and so the whole game.
void CreateGameCommand::Execute(GameState& state, DateTime) const {
    if (state.GamePhase != GamePhaseType::Uninitialised) {
        state.SetViewStates(GameViewStateType::SkipViewUpdate);
        state.ErrorDescription = "WARNING - Duplicate CreateGameCommand received";
        return;
    }
    if (!Validate(state))
        return;

    state.Reset();
    // The game changes its lobby, while this command must read the same at every replay.
    state.LobbyData = std::make_shared<LobbyData>(*m_LobbyData);
    state.RNG.emplace(m_GameSeed);
    state.AIRNGSeed = state.RNG->Next();
    state.LoadMap(m_Map);
    SeatPlayers(state);

    OpeningPosition::ChooseRules(state);
    OpeningPosition::EquipPlayers(state);
    OpeningPosition::BuildTicketDeck(state);
    OpeningPosition::BuildTrainDeck(state);
    if (m_TopTrainCardsOverride)
        state.TrainCardDeck.MoveCardsOnTop(*m_TopTrainCardsOverride);
    // Before the deal, so that the hands and the offers are dealt into their room.
    OpeningPosition::MakeRoom(state);
    OpeningPosition::DealTrainCards(state);
    OpeningPosition::DealTickets(state);
    if (state.IsRuleEnabled(ExtraGameRuleType::Souvenirs))
        OpeningPosition::PlaceSouvenirs(state);

    state.GamePhase = GamePhaseType::ShowingPlayerOrder;
    state.SetViewStates(GameViewStateType::ShowPlayerOrder);
}

std::vector<PlayerIdType> CreateGameCommand::LeadingSeats() const {
    if (!m_PlayerOrderOverride)
        return {};
    const auto seats = SeatsOf(*m_LobbyData);
    return Filter(*m_PlayerOrderOverride, [&](PlayerIdType seat) { return Contains(seats, seat); });
}

void CreateGameCommand::SeatPlayers(GameState& state) const {
    auto& order = state.PlayerTurnOrder = LeadingSeats();
    auto others = Filter(SeatsOf(*m_LobbyData), [&](PlayerIdType seat) { return !Contains(order, seat); });
    Shuffle(others, state.RNG->Next());
    Append(order, others);
    for (const PlayerIdType seat : order)
        state.AddPlayerGameState(seat);
}

} // namespace Corvanta
