#include "ai/ComputerPlayers.h"

#include "ai/LegalMoves.h"
#include "ai/debug/AILogger.h"
#include "rules/commands/Commands.h"
#include "rules/queries/GameStateUtilities.h"

namespace Corvanta {
namespace {

bool IsResponseRequired(const GameState& state, PlayerIdType seat) {
    const LobbyUserData* user = state.LobbyData->GetPlayerData(seat);
    return user && user->IsAI();
}

bool IsDue(const GameState& state, PlayerIdType seat) {
    if (state.AfterUpdatesViewState != GameViewStateType::ChooseInitialCards)
        return seat == state.CurrentPlayer();
    return state.ShowUpdatesViewState != GameViewStateType::Intro &&
           !state.IsInitialTicketsChosen.GetData(seat);
}

/// Any events after it were refused: a draw that has begun can only go on with another.
std::shared_ptr<const GameCommand> LastDrawOfTurn(const GameState& state) {
    std::shared_ptr<const GameCommand> draw;
    for (const GameEventData& event : state.GameCommandsHistory())
        if (const GameCommand* command = event.GameCommand.get();
            dynamic_cast<const DrawTrainCardFromDeckCommand*>(command) ||
            dynamic_cast<const DrawTrainCardFromPileCommand*>(command))
            draw = event.GameCommand;
    return draw;
}

} // namespace

ComputerPlayers::Moves ComputerPlayers::HandleUpdateAIRequest(const GameState& state,
                                                              PlayerIdType localPlayer) {
    // A refused move changed nothing: its cards are those of the last claim, which were counted then, and
    // a draw that has begun goes on from the move before it.
    if (!state.LobbyData || state.AfterUpdatesViewState == GameViewStateType::Error)
        return {};
    m_AIContext.PreviousCmd = state.GameCommandsHistory().back().GameCommand;
    return PickForEverySeat(state, localPlayer);
}

ComputerPlayers::Moves ComputerPlayers::HandleRebuildAIRequest(const GameState& state) {
    // The move that this context saw last may lie long before the replayed events, so the one that says
    // whether a second card may be drawn is taken from the game itself.
    m_AIContext.PreviousCmd = state.NumCardsDrawnThisTurn > 0 ? LastDrawOfTurn(state) : nullptr;
    return PickForEverySeat(state, PlayerIdType::Uninitialised);
}

ComputerPlayers::Moves ComputerPlayers::PickForEverySeat(const GameState& state, PlayerIdType countingSeat) {
    Moves moves;
    for (const PlayerIdType seat : state.PlayerTurnOrder) {
        if (!IsResponseRequired(state, seat)) {
            if (seat == countingSeat && state.LobbyData->GetPlayerData(seat))
                CountCards(state);
            continue;
        }
        // A seat that fails makes no move for this event; the others still do.
        Log::Catching([&] {
            if (auto move = PickAIGameCommand(state, seat,
                                              ToString(state.LobbyData->GetPlayerData(seat)->AIPlayerType)))
                moves.push_back(std::move(move));
        });
    }
    return moves;
}

std::shared_ptr<const GameCommand>
ComputerPlayers::PickAIGameCommand(const GameState& state, PlayerIdType seat, std::string_view personality) {
    using enum AIChoiceType;
    Log::Info(fmt::format(
        "Queuing up a command for {0}. ShowUpdatesViewState is: {1}. AfterUpdatesViewState is: {2} ", seat,
        state.ShowUpdatesViewState, state.AfterUpdatesViewState));
    m_AIContext.GameState = &state;
    m_AIContext.SetRecorder(&m_DecisionRecorder);
    if (seat == state.CurrentPlayer())
        m_AIContext.OnNewMoveCalculationStart(state.GameCommandsHistory().back().EventId + 1);
    m_AIContext.RebuildGraph();
    m_AIContext.PlayerId = seat;
    if (!IsDue(state, seat))
        return nullptr;

    switch (state.AfterUpdatesViewState) {
    case GameViewStateType::TurnIntro:
        return std::make_shared<TurnStartCommand>(seat, state.UtcNowWithServerOffset());
    case GameViewStateType::ClaimTunnelRoute: return LegalMoves::AnswerTunnel(state);
    case GameViewStateType::ChooseInitialCards: return Decide(personality, {InitialDrawDestinationCards});
    case GameViewStateType::MakeMove:
        return Decide(personality, {DrawDestinationCards, DrawTrainCardDeck, DrawTrainCardTable, ClaimRoute,
                                    BuildStation});
    case GameViewStateType::ChooseDestinationTickets: return Decide(personality, {ChooseDestinationCards});
    case GameViewStateType::PlacingSouvenirs: return Decide(personality, {PlaceSouvenir});
    default: return nullptr;
    }
}

std::shared_ptr<const GameCommand> ComputerPlayers::Decide(std::string_view personality,
                                                           const AllowedChoices& allowed) {
    const GameState& state = *m_AIContext.GameState;
    std::string problem = "it has no move";
    try {
        m_DecisionMaker.Configure(personality, m_AiMetadata);
        if (const auto move = m_DecisionMaker.GetCommand(m_AIContext, allowed)) {
            if (LegalMoves::IsAccepted(state, *move))
                return move;
            problem = "the rules would refuse " + move->ToString();
        }
    } catch (const std::exception& error) {
        problem = error.what();
    }
    // Passing or waiting here would hold up the game, or throw away a turn in which a card can be drawn.
    AILogger::LogWarning(fmt::format("{0} ({1}) makes any legal move in {2}: {3}", m_AIContext.PlayerId,
                                     personality, state.AfterUpdatesViewState, problem));
    return LegalMoves::AnyDueMove(state, m_AIContext.PlayerId);
}

void ComputerPlayers::CountCards(const GameState& state) {
    CardList& inDeck = m_AIContext.ShuffledTrains;
    CardList& discards = m_AIContext.UnshuffledTrains;
    if (dynamic_cast<const ClaimRouteCommand*>(m_AIContext.PreviousCmd.get())) {
        for (const TrainColourType card : state.PlayedClaimCards)
            RemoveFirst(inDeck, card);
        Append(discards, state.PlayedClaimCards);
    }
    for (const PileReplacement& dealt : state.PileReplacementCards)
        RemoveFirst(inDeck, dealt.Card);
    if (state.IsReplenishNeeded &&
        (state.NumDiscardsToReplenish > 0 || state.NumDiscardsToReplenishFinalPass > 0)) {
        Append(inDeck, state.LocoPileDiscardsColor);
        Append(inDeck, std::exchange(discards, {}));
    }
}

} // namespace Corvanta
