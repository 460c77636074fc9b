/*
 * Turns the events in m_Received into text and JSON for debugging. The JSON dumps go through
 * Renumbered, which writes each event as a NetworkGameEvent under a chosen game id and numbering,
 * while the plain text comes from the events' own ToString. All the methods are const and leave
 * the received events as they were.
 */
#include "core/data/Json.h"
#include "multiplayer/records/service/NetworkGameEvent.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/flow/InitialTurnStartCommand.h"
#include "session/GameCommandManager.h"
#include "session/GameManager.h"

namespace Corvanta {
namespace {

constexpr Json::Options kDumpJson{.TypeNames = true, .Indented = true};
constexpr const char* kNoGame = "GameId is null";
constexpr const char* kTestGameId = "TEST_GAME";

// Ids come from a running counter and not from the events: firstId 3 with three events gives 3, 4,
// 5, whatever EventId they hold. The counter is this function's own copy, captured by reference so
// that it advances from one event to the next.
std::vector<NetworkGameEvent> Renumbered(const GameEvents& events, const std::string& gameId, int firstId) {
    return Transform(events, [&](const GameEventData& event) {
        return NetworkGameEvent{gameId, event.EventTime, event.UserId, CommandJson::Write(*event.GameCommand),
                                firstId++};
    });
}

} // namespace

std::string GameManager::DEBUG_GetCommands() const {
    if (m_GameId.empty())
        return kNoGame;
    // The count covers the whole list, so the recent commands printed below are all of them.
    const int count = Count(m_Received.All());
    return fmt::format("Changelist: {0}\nGameId: {1}\nUserId: {2}\nCommand Count: {3}\n{4}",
                       InitialTurnStartCommand::kGameVersion, m_GameId, m_UserId.empty() ? "null" : m_UserId,
                       count, DEBUG_GetRecentGameCommands(count));
}

std::string GameManager::DEBUG_GetGameEventsList() const {
    return m_GameId.empty() ? kNoGame : Json::Write(Renumbered(m_Received.All(), m_GameId, 0), kDumpJson);
}

/// The dump carries the test game's id; the received events keep their own, as they still belong to this
/// game.
std::string GameManager::DEBUG_GetCommandsAsNetworkGameEvents() const {
    // Numbering starts at 1 here, but at 0 in DEBUG_GetGameEventsList.
    const OrderedMap<std::string, std::vector<NetworkGameEvent>> games{
        {kTestGameId, Renumbered(m_Received.All(), kTestGameId, 1)}};
    return m_GameId.empty() ? kNoGame : Json::Write(games, kDumpJson);
}

Json::Value GameManager::DEBUG_GetExecutedEvents() const {
    // Events received but not yet run are left out: with 7 as the last processed id, event 8 is
    // dropped.
    const auto executed = Filter(m_Received.All(), [this](const GameEventData& event) {
        return event.EventId <= m_CommandManager->LastProcessedEventId;
    });
    // The numbering starts at the first executed event's own id; front() is read only when there
    // is one.
    return Json::ToValue(Renumbered(executed, m_GameId, executed.empty() ? 0 : executed.front().EventId));
}

std::string GameManager::DEBUG_GetRecentGameCommands(int count) const {
    const GameEvents& events = m_Received.All();
    std::string lines;
    // With 10 events and a count of 3 this prints indices 7, 8 and 9; a count above 10 is clamped
    // to start at 0.
    for (int i = std::max(0, Count(events) - count); i < Count(events); ++i)
        lines += events[i].ToString() + "\n";
    return lines;
}

} // namespace Corvanta
