#include "rules/state/GameState.h"

#include "rules/graph/QVTGraphUtils.h"
#include "rules/scoring/ScoreCalculator.h"

#include <atomic>
#include <typeinfo>

namespace Corvanta {
namespace {

const auto& Loaded(const auto& table) {
    if (!table)
        throw std::logic_error("The game has not been created yet");
    return *table;
}

/// The entries of claims that the states of this thread held alone when they were reset or let go. The
/// next claims fill them in place, rather than copying each route and payment anew: a replay lists the same
/// claims again, and a new game as many. Only this thread reaches them, and nobody else holds them.
class SpareClaimEntries {
public:
    /// Enough for the claims of a few games. The room is taken at once, so that keeping an entry, as a
    /// state is let go, never asks for memory.
    static constexpr size_t kKept = 1024;

    SpareClaimEntries() { Entries.reserve(kKept); }

    /// Null while the thread's are being let go, at its end.
    static SpareClaimEntries* OfThisThread() {
        thread_local SpareClaimEntries spare;
        return t_IsGone ? nullptr : &spare;
    }

    ~SpareClaimEntries() { t_IsGone = true; }

    std::vector<std::shared_ptr<ClaimRouteGameHistory>> Entries;

private:
    static thread_local bool t_IsGone;
};

thread_local bool SpareClaimEntries::t_IsGone = false;

void KeepSpareEntries(GameHistory& history) {
    SpareClaimEntries* spare = SpareClaimEntries::OfThisThread();
    if (!spare)
        return;
    for (auto& entry : history)
        if (const GameHistoryEntry& held = *entry; spare->Entries.size() < SpareClaimEntries::kKept &&
                                                   entry.use_count() == 1 &&
                                                   typeid(held) == typeid(ClaimRouteGameHistory))
            // Every entry is made as a changeable object (`MakeGameHistoryEntry`).
            spare->Entries.push_back(std::const_pointer_cast<ClaimRouteGameHistory>(
                std::static_pointer_cast<const ClaimRouteGameHistory>(std::move(entry))));
    // The last other owner of an entry, on another thread perhaps, read it before letting it go: what it
    // read is done before this one writes.
    std::atomic_thread_fence(std::memory_order_acquire);
}

} // namespace

void GameState::Reset() {
    static_cast<GamePosition&>(*this) = {};
    LobbyData.reset();
    // A list of its own keeps its room for the events that follow, as a replay adds them all again.
    if (m_GameCommandsHistory.use_count() == 1)
        OwnHistory().clear();
    else
        m_GameCommandsHistory = std::make_shared<std::vector<GameEventData>>();
    KeepSpareEntries(m_GameHistory);
    m_GameHistory.clear();
    ForgetTrackOwners();
}

GameState::~GameState() {
    KeepSpareEntries(m_GameHistory);
    ScoreCalculator::KeepTallies(FinalScores);
}

void GameState::AddClaimRouteGameHistory() {
    SpareClaimEntries* spare = SpareClaimEntries::OfThisThread();
    std::shared_ptr<ClaimRouteGameHistory> entry;
    const bool isFresh = !spare || spare->Entries.empty();
    if (!isFresh) {
        entry = std::move(spare->Entries.back());
        spare->Entries.pop_back();
        // As the constructor fills it.
        entry->PlayerId = CurrentPlayer();
        entry->Route = ClaimedRoute.value();
    } else {
        entry = MakeGameHistoryEntry(ClaimRouteGameHistory(*this));
    }
    // With room for the payment of any track of the board, so that the entry can serve every later claim.
    if (isFresh || entry->TrainCardsUsed.capacity() < PlayedClaimCards.size()) {
        size_t room = PlayedClaimCards.size();
        for (const auto& row : Routes().GetAllRouteRawData())
            room = std::max(room, size_t(std::max(row->TrackLength, 0)));
        entry->TrainCardsUsed.reserve(room);
    }
    entry->TrainCardsUsed.assign(PlayedClaimCards.begin(), PlayedClaimCards.end());
    m_GameHistory.push_back(std::move(entry));
}

const std::vector<GameEventData>& GameState::GameCommandsHistory() const {
    static const std::vector<GameEventData> none;
    return m_GameCommandsHistory ? *m_GameCommandsHistory : none;
}

void GameState::MakeRoomForEvents(size_t count) {
    OwnHistory().reserve(count);
    m_GameHistory.reserve(count);
}

std::vector<GameEventData>& GameState::OwnHistory() {
    if (!m_GameCommandsHistory)
        m_GameCommandsHistory = std::make_shared<std::vector<GameEventData>>();
    else if (m_GameCommandsHistory.use_count() > 1)
        m_GameCommandsHistory = std::make_shared<std::vector<GameEventData>>(*m_GameCommandsHistory);
    else
        // The last other owner, on another thread perhaps, read it before letting it go: what it read is
        // done before this one writes.
        std::atomic_thread_fence(std::memory_order_acquire);
    return *m_GameCommandsHistory;
}

void GameState::ForgetTrackOwners() {
    m_TrackOwnersClaimCount = SIZE_MAX;
}

GameState GameState::DeepCopy() const {
    GameState copy(*this);
    if (LobbyData)
        copy.LobbyData = std::make_shared<Corvanta::LobbyData>(*LobbyData);
    return copy;
}

void GameState::CopyFrom(const GameState& source) {
    DataProvider = source.DataProvider;
    // The JSON form has no rule set, and a copy without the map's rules would judge and score moves by
    // another game's rules.
    ExtraGameRules = source.ExtraGameRules;
    m_MapRow = source.m_MapRow;
    m_Routes = source.m_Routes;
    m_Tickets = source.m_Tickets;
    m_MandalaScoringArray = source.m_MandalaScoringArray;
    m_SouvenirScoringArray = source.m_SouvenirScoringArray;
    m_GameHistory.clear();
    ForgetTrackOwners();
}

std::string GameState::ToString() const {
    return fmt::format("GamePhase:{0} CurrentPlayer:{1} ", GamePhase, CurrentPlayer());
}

void GameState::UpdateGameState(GameEventData event) {
    const GameCommand& command = *event.GameCommand;
    // Every event passes here, in a replay too.
    if (Log::IsHeard()) {
        const TimeSpan time = event.EventTime.TimeOfDay();
        Log::Info(fmt::format("Executing {0} [{1}] {2:02}:{3:02}:{4:02}", command.Name(), event.EventId,
                              time.Hours(), time.Minutes(), time.Seconds()));
    }
    command.Execute(*this, event.EventTime);
    OwnHistory().push_back(std::move(event));
}

void GameState::ForgetLastEvent() {
    if (!GameCommandsHistory().empty())
        OwnHistory().pop_back();
}

void GameState::RebuildGameState(std::vector<GameEventData> events) {
    using GameViewStateTypeExtensions::IsValidForRebuild;
    const auto canBeShown = [this] {
        return IsValidForRebuild(ShowUpdatesViewState) && IsValidForRebuild(AfterUpdatesViewState);
    };

    Reset();
    std::pair lastValid(ShowUpdatesViewState, AfterUpdatesViewState);
    for (GameEventData& event : events) {
        const int eventId = event.EventId;
        ErrorDescription.clear();
        UpdateGameState(std::move(event));
        if (canBeShown())
            lastValid = {ShowUpdatesViewState, AfterUpdatesViewState};
        if (!ErrorDescription.empty())
            Log::Error(fmt::format("Error during rebuild [{0}]: {1}", eventId, ErrorDescription));
    }

    if (!canBeShown()) {
        Log::Warning(
            "Game was left in an invalid state after a rebuild. Trying to roll back to last valid state.");
        SetViewStates(lastValid.first, lastValid.second);
    }
    Log::Info(fmt::format("Viewstates after rebuild: Show: {0}, After: {1}", ShowUpdatesViewState,
                          AfterUpdatesViewState));
}

void GameState::SetViewStates(GameViewStateType show, GameViewStateType after) {
    ShowUpdatesViewState = show;
    AfterUpdatesViewState = after;
}

void GameState::LoadMap(const std::string& mapId) {
    DataProvider->InitializeMapSpecificData(mapId);
    m_MapRow = DataProvider->m_Maps.GetMapData(mapId);
    m_Routes = DataProvider->m_RouteData;
    m_Tickets = DataProvider->m_DestinationCardData;
    ForgetTrackOwners();

    GameMap = mapId;
    BaseMap = m_MapRow->BaseMapId;
    TrainCardTheme = m_MapRow->TrainCardThemeId;
    m_MandalaScoringArray = BuildScoringArrayFromString(m_MapRow->MandalaBonusses);
    m_SouvenirScoringArray = BuildScoringArrayFromString(m_MapRow->SouvenirPoints);

    // Every empty board has the same hash, so the last game's paths would pass for this one's.
    QVTGraphUtils::ResetCache();
}

const MapRawData& GameState::MapRow() const {
    return Loaded(m_MapRow);
}

const RouteData& GameState::Routes() const {
    return Loaded(m_Routes);
}

const DestinationCardData& GameState::Tickets() const {
    return Loaded(m_Tickets);
}

const DestinationCardRawData& GameState::TicketRow(std::string_view ticketId) const {
    if (const auto* row = Tickets().GetDestinationCardRawData(ticketId))
        return *row;
    throw std::out_of_range(fmt::format("{0} has no ticket {1}", GameMap, ticketId));
}

TicketRows GameState::GetDestinationCardDataByIds(const std::vector<std::string>& ticketIds) const {
    return Transform(ticketIds, [this](const std::string& id) { return &TicketRow(id); });
}

TicketRows GameState::GetDestinationCardDataByIds(std::span<const Name> ticketIds) const {
    return Transform(ticketIds, [this](Name id) { return &TicketRow(id); });
}

const GameHistoryEntry* GameState::GetLastEventForPlayer(PlayerIdType seat) const {
    const auto last = std::find_if(m_GameHistory.rbegin(), m_GameHistory.rend(),
                                   [&](const auto& entry) { return entry->PlayerId == seat; });
    return last == m_GameHistory.rend() ? nullptr : last->get();
}

GameHistory GameState::GetLastTurnEventsForPlayerInOrder(PlayerIdType seat) const {
    const auto isOfSeat = [&](const auto& entry) { return entry->PlayerId == seat; };
    const auto last = std::find_if(m_GameHistory.rbegin(), m_GameHistory.rend(), isOfSeat);
    return {std::find_if_not(last, m_GameHistory.rend(), isOfSeat).base(), last.base()};
}

GameHistory GameState::GetGameHistoryForPlayer(PlayerIdType seat) const {
    return Filter(m_GameHistory, [&](const auto& entry) { return entry->PlayerId == seat; });
}

} // namespace Corvanta
