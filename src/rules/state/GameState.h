#pragma once

#include "core/data/JsonFwd.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/commands/GameEventData.h"
#include "rules/content/DataProvider.h"
#include "rules/scoring/PlayerPointsTally.h"
#include "rules/state/GameHistory.h"
#include "rules/state/GamePosition.h"

#include <map>
#include <span>

namespace Corvanta {

struct Theme;

using TicketRows = std::vector<const DestinationCardRawData*>;

/// The whole of one game. It changes by executing events, and the same events give the same state on
/// every device. It belongs to one thread; another works on a `DeepCopy`.
class GameState : public GamePosition {
public:
    GameState() = default;
    GameState(GameState&&) = default;
    GameState& operator=(GameState&&) = default;
    ~GameState();

    void Construct(Corvanta::DataProvider& dataProvider) { DataProvider = &dataProvider; }

    /// Forgets the position, the lobby, the events and the history.
    void Reset();

    /// A game that goes on exactly as this one would, and shares nothing that changes.
    GameState DeepCopy() const;

    // The JSON form has neither the generator's sequence, the events, the history nor the final scores.
    // `CopyFrom` gives a state that was read from it the source's tables and optional rules.
    Json::Value ToJson(const Json::Options& options) const;
    static GameState FromJson(const Json::Value& value, const Json::Options& options);
    void CopyFrom(const GameState& source);

    std::string ToString() const;

    // Events.

    /// Executes the event's command and lists the event, refused or not.
    void UpdateGameState(GameEventData event);
    /// Forgets the event listed last, as if it had never come: for one that was refused, whose command
    /// changed nothing else but the view states and the error.
    void ForgetLastEvent();

    /// Starts afresh and executes them all. Ends on the last view states that can be shown.
    void RebuildGameState(std::vector<GameEventData> events);

    const std::vector<GameEventData>& GameCommandsHistory() const;
    /// Room for this many events and history entries in all.
    void MakeRoomForEvents(size_t count);
    void SetViewStates(GameViewStateType show, GameViewStateType after);
    void SetViewStates(GameViewStateType both) { SetViewStates(both, both); }

    // Content. The state keeps its map's tables when the provider moves on to another map.

    void LoadMap(const std::string& mapId);
    bool IsDataInitialised() const { return !BaseMap.empty(); }
    bool IsRuleEnabled(ExtraGameRuleType rule) const { return ExtraGameRules.IsRuleEnabled(rule); }
    const GameRulesData& Rules() const { return DataProvider->m_GameRulesData; }

    // These throw before the game is created, and for an unknown id.
    const MapRawData& MapRow() const;
    const RouteData& Routes() const;
    const DestinationCardData& Tickets() const;
    const RouteRawData& RouteRow(std::string_view routeId) const { return Routes().GetRouteRawData(routeId); }
    const DestinationCardRawData& TicketRow(std::string_view ticketId) const;
    TicketRows GetDestinationCardDataByIds(const std::vector<std::string>& ticketIds) const;
    TicketRows GetDestinationCardDataByIds(std::span<const Name> ticketIds) const;
    // A template, so that a braced list of texts still means the first.
    template <std::same_as<IdList> Ids>
    TicketRows GetDestinationCardDataByIds(const Ids& ticketIds) const {
        return GetDestinationCardDataByIds(std::span<const Name>(ticketIds));
    }

    void SetTheme(std::shared_ptr<const Corvanta::Theme> theme) { Theme = std::move(theme); }

    // Seats and turns.

    void AddPlayerGameState(PlayerIdType seat);

    // For a seat that is not in the game, the first two give null and the others throw.
    // Kept in the header: the rules' searches ask for a player at every step.
    const PlayerGameState* GetPlayerGameState(PlayerIdType seat) const {
        if (seat > PlayerIdType::Spectator)
            return nullptr;
        const auto& player = m_PlayerGameStates.GetData(seat);
        return player ? &*player : nullptr;
    }
    PlayerGameState* GetPlayerGameState(PlayerIdType seat) {
        return const_cast<PlayerGameState*>(std::as_const(*this).GetPlayerGameState(seat));
    }
    const PlayerGameState& Player(PlayerIdType seat) const {
        if (const PlayerGameState* player = GetPlayerGameState(seat))
            return *player;
        ThrowNoPlace(seat);
    }
    PlayerGameState& Player(PlayerIdType seat) {
        return const_cast<PlayerGameState&>(std::as_const(*this).Player(seat));
    }

    PlayerIdType CurrentPlayer() const;
    PlayerIdType GetNextPlayer() const;
    bool IsEveryoneReadyToPlay() const;
    bool IsEveryoneReadyToPlayOrAI() const;
    bool IsCompanionAppHostReadyToPlay() const;
    bool IsEveryoneChosenInitialTickets() const;
    bool IsActingPlayerDisguisedAI() const;

    /// After the last turn, or a round in which every seat passed, this scores the game and asks for
    /// `GameOver`, so set the view states first.
    void EndTurn(bool isForcedMove);
    bool HasEverySeatPassedInARow() const;

    // Cards and claims. The commands have checked all that these rely on.

    /// The face-up slots, counted from 0, whose card may be taken.
    std::vector<int> ClaimablePiles() const;
    bool IsClaimablePile(int pile) const;

    /// Gives the current player a card that has left the table, and ends the turn if it is the last.
    void TakeDrawnCard(CardDraw draw, DateTime eventTime, bool isForcedMove);
    void DiscardFromHand(PlayerIdType seat, std::span<const TrainColourType> cards);

    void ClaimRoute(PlayerIdType seat, const Route& route, std::span<const TrainColourType> cardsUsed);
    std::vector<Route> GetAllClaimedRoutes() const;
    std::vector<Route> GetAllOtherPlayersClaimedRoutes(PlayerIdType seat) const;
    /// Also tells the table of track owners that the players' lists changed.
    void RecalculateClaimedRoutesHash();
    /// Tells the path cache when its entries are stale: a hash of every claimed route's id, seat by seat
    /// in turn order; 0 before the first claim. `Reset` leaves it as it is.
    int ClaimedRoutesHash() const;

    /// Who holds the track, or `Uninitialised`. Read from a table by route row, so that the searches of
    /// the rules and the computer players compare no names; the players' lists stay the truth, and the
    /// table is built again whenever their length changes or `RecalculateClaimedRoutesHash` is called.
    PlayerIdType GetTrackOwner(const Route& route) const;
    PlayerIdType GetTrackOwner(size_t routeIndex, RouteTrackType track) const;
    /// Every track's owner at once, two slots a route row: the first track's, then the second's.
    const std::vector<PlayerIdType>& GetTrackOwners() const { return TrackOwners(); }

    // Tickets and mandalas.

    int GetInitialTicketsCount() const;

    /// Shuffles those of the seat's last choice and puts them under the deck.
    void ReturnDiscardedTickets(PlayerIdType seat);

    /// Marks new completions. Gives the country tickets that the latest claim improved, then the new ones.
    CompletedTicketList CheckForDestinationTicketCompletion(PlayerIdType seat);
    std::optional<TicketRows> GetDestinationsCompletedByRoute(PlayerIdType seat, const Route& route) const;

    void UpdateTicketMandalaCounts(PlayerIdType seat);
    int GetPlayerMandalaCountChange(PlayerIdType seat) const;
    OrderedMap<std::string, std::vector<Route>> GetPlayerLastTurnMandalaRoutes(PlayerIdType seat) const;

    // Souvenirs.

    void AddSouvenirPile(const std::string& cityId, SouvenirPile pile);
    bool CanClaimSouvenirFromPile(const PlayerGameState& player, std::string_view cityId) const;
    void ClaimSouvenirFromPile(PlayerIdType seat, std::string_view cityId);
    void UpdateSouvenirPlacingPlayer();

    /// `Uninitialised` until a player has placed a pile.
    PlayerIdType GetPreviousSouvenirPlacingPlayer() const;

    // Bonuses. The leaders come in turn order, with all who tie, even at nothing.

    /// `lengths`, if given, receives each seat's longest route as it was searched.
    std::vector<PlayerIdType>
    GetPlayersWithLongestRoutes(std::map<PlayerIdType, int>* lengths = nullptr) const;
    /// The same into lists that the caller keeps: `lengths` gets each seat's, in turn order.
    void GetPlayersWithLongestRoutes(std::vector<PlayerIdType>& leaders,
                                     std::vector<std::pair<PlayerIdType, int>>& lengths) const;
    std::vector<PlayerIdType> GetPlayersWithLargestNetworks() const;
    std::vector<PlayerIdType> GetGlobetrotters() const;
    int GetMandalaPointsForPlayer(PlayerIdType seat) const;
    OrderedMap<PlayerIdType, int> GetAllPlayerMandalaPoints() const;
    int GetSouvenirPointsForPlayer(PlayerIdType seat) const;
    const std::vector<int>& GetMandalaScoringArray() const { return m_MandalaScoringArray; }
    const std::vector<int>& GetSouvenirScoringArray() const { return m_SouvenirScoringArray; }
    static std::vector<int> BuildScoringArrayFromString(std::string_view text);
    static int GetPointsForMountainDiscard(int carriages) { return 2 * carriages; }

    // Time. A view state names the decision that is being timed.

    void UpdateTimestamp();
    void ResyncServerTime(DateTime serverTime);

    /// The server's time as of the last `UpdateTimestamp`.
    DateTime UtcNowWithServerOffset() const;

    GameSpeed TimerMode() const { return LobbyData->LobbyRoomData.TimerMode; }
    int GetMaxNormalSecondsAllowedForState(GameViewStateType viewState) const;
    int GetMaxReserveSecondsAllowedForState(GameViewStateType viewState) const;
    TimeSpan GetMaxNormalTimeAllowedForState(GameViewStateType viewState) const;
    TimeSpan GetMaxReserveTimeAllowedForState(GameViewStateType viewState) const;
    void UpdateReserveTimerForPlayer(PlayerIdType seat, DateTime eventTime, GameViewStateType viewState);
    void UpdateReserveTimerForCurrentPlayer(DateTime eventTime, GameViewStateType viewState);

    DateTime GetTurnStartTimestamp(PlayerIdType seat) const { return Player(seat).TurnStartTime; }

    /// The latest of any seat.
    DateTime GetTurnStartTimestamp() const;

    /// Throws before the first event.
    DateTime GetLastActionTimeStamp() const;
    DateTime GameCreatedCommandTimeStamp() const;
    int GetUniqueGameStateReference() const;

    // History, oldest first.

    template <std::derived_from<GameHistoryEntry> Entry>
    void AddGameHistoryEvent(Entry entry) {
        m_GameHistory.push_back(MakeGameHistoryEntry(std::move(entry)));
    }
    /// Lists a `ClaimRouteGameHistory` of the latest claim.
    void AddClaimRouteGameHistory();
    const GameHistoryEntry* GetLastEventForPlayer(PlayerIdType seat) const;
    GameHistory GetLastTurnEventsForPlayerInOrder(PlayerIdType seat) const;
    GameHistory GetGameHistoryForPlayer(PlayerIdType seat) const;
    const GameHistory& DEBUG_GetGameHistory() const { return m_GameHistory; }

    std::shared_ptr<Corvanta::LobbyData> LobbyData;

    // `Reset` leaves these as they are.
    Corvanta::DataProvider* DataProvider = nullptr;
    std::string BaseMap, TrainCardTheme;
    std::shared_ptr<const Corvanta::Theme> Theme;
    int PreReplenishCardCount = 0; ///< The deck's size before the latest refill.
    std::string LastPlacedSouvenirNode;
    OrderedMap<PlayerIdType, PlayerPointsTally> FinalScores;

private:
    /// Would share the lobby.
    GameState(const GameState&) = default;

    void RecordSecondCard(CardDraw draw);
    [[noreturn]] static void ThrowNoPlace(PlayerIdType seat);
    const std::vector<PlayerIdType>& TrackOwners() const;
    void NoteTrackOwner(PlayerIdType seat, size_t routeIndex, RouteTrackType track);
    static size_t TrackSlot(size_t routeIndex, RouteTrackType track) {
        return 2 * routeIndex + (track == RouteTrackType::Track2 ? 1 : 0);
    }
    void UpdateClaimedRoutesHash();
    /// For another route table, or lists that start again: the table is built afresh when next read.
    void ForgetTrackOwners();

    /// Writable only while no copy shares it.
    std::vector<GameEventData>& OwnHistory();

    // Copies share it until one of them adds an event: a copy for the computer players, or one that tries
    // a move out, would otherwise copy every event of the game. Null once moved from.
    std::shared_ptr<std::vector<GameEventData>> m_GameCommandsHistory =
        std::make_shared<std::vector<GameEventData>>();
    GameHistory m_GameHistory;

    const MapRawData* m_MapRow = nullptr;
    std::shared_ptr<const RouteData> m_Routes;
    std::shared_ptr<const DestinationCardData> m_Tickets;
    std::vector<int> m_MandalaScoringArray, m_SouvenirScoringArray;

    // Two slots a route row, by track. Stale once the number of claims differs from the one it was built for.
    mutable std::vector<PlayerIdType> m_TrackOwners;
    mutable size_t m_TrackOwnersClaimCount = SIZE_MAX;
    // Worked out when first read after a claim rather than at each claim, which rehashed every claim's id
    // and was an eighth of a replay, whose claims nobody reads it between.
    mutable std::optional<int> m_ClaimedRoutesHash = 0;

    TimeSpan m_LatestRealTimeSinceStartup, m_LatestLocalResyncTime;
    DateTime m_LastServerTime;
};

} // namespace Corvanta
