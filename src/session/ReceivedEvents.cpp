#include "session/ReceivedEvents.h"

#include "core/Log.h"
#include "core/data/Lists.h"

#include <map>

namespace Corvanta {

const GameEventData* ReceivedEvents::Find(int eventId) const {
    const auto found = std::ranges::lower_bound(m_GameCommands, eventId, {}, &GameEventData::EventId);
    return found != m_GameCommands.end() && found->EventId == eventId ? &*found : nullptr;
}

bool ReceivedEvents::IsMessageHistoryComplete() const {
    return LastId() == Count(m_GameCommands) - 1;
}

void ReceivedEvents::AddPushed(const GameEventData& event) {
    Note("IN", event);
    if (event.EventId > LastId())
        return Add(event);
    Note(event.EventId < LastId() ? "OOO" : "DUPE", event);
    Log::Warning("Adding only 0/1 valid events");
}

void ReceivedEvents::MergeFetched(const GameEvents& fetched, const GameEvents& cached) {
    std::map<int, GameEventData> byId;
    for (const GameEventData& event : fetched) {
        const auto [kept, isNew] = byId.emplace(event.EventId, event);
        if (isNew)
            continue;
        Log::Info("Skipping duplicate event in OnGetGameEventsComplete");
        if (const auto later = event.GameCommand->ToString(), first = kept->second.GameCommand->ToString();
            later != first)
            Log::Error(
                fmt::format("Duplicate event with different data: {0} {1} {2}", event.EventId, later, first));
    }
    // What was pushed while the request was under way is not in its answer.
    for (const GameEvents& pushed : {cached, std::exchange(m_GameCommands, {})})
        for (const GameEventData& event : pushed)
            byId.emplace(event.EventId, event);
    Log::Info(fmt::format("GameManager: OnGetGameEventsComplete: {0} combined events", byId.size()));

    // Events are told apart by id alone. Two of the same text under consecutive ids are both kept: a
    // repeated move is refused by the rules and the game goes on, but dropping one would leave a gap in
    // the ids that no fetch could fill.
    Note("REBUILD =================");
    for (const auto& [id, event] : byId) {
        Note("IN", event);
        if (id >= 0)
            Add(event);
    }
}

void ReceivedEvents::Note(std::string_view tag, const GameEventData& event) {
    Note(fmt::format("{0:<6}: {1}: {2}", tag, event.EventId, event.GameCommand->ToString()));
}

void ReceivedEvents::Add(const GameEventData& event) {
    Log::Info(fmt::format("[{0}] {1}", event.EventId, event.GameCommand->ToString()));
    m_GameCommands.push_back(event);
}

} // namespace Corvanta
