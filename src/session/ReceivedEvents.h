#pragma once

#include "rules/commands/GameEventData.h"

namespace Corvanta {

using GameEvents = std::vector<GameEventData>;

/// The events of one game that have reached this device, in rising order and perhaps with gaps. It also
/// keeps the traffic log: a line for each event seen, executed or sent.
class ReceivedEvents {
public:
    const GameEvents& All() const { return m_GameCommands; }

    /// -1 while there is none.
    int LastId() const { return m_GameCommands.empty() ? -1 : m_GameCommands.back().EventId; }

    /// Null if it has not come.
    const GameEventData* Find(int eventId) const;

    bool IsMessageHistoryComplete() const;

    /// Drops a repeat, and one that comes after a later one: only a fetch fills a gap.
    void AddPushed(const GameEventData& event);

    /// Of two events with one id, the fetched one holds.
    void MergeFetched(const GameEvents& fetched, const GameEvents& cached);

    void Note(std::string_view line) { m_EventDebugOutput.append(line).push_back('\n'); }
    void Note(std::string_view tag, const GameEventData& event);
    const std::string& TrafficLog() const { return m_EventDebugOutput; }

private:
    void Add(const GameEventData& event);

    GameEvents m_GameCommands;
    std::string m_EventDebugOutput;
};

} // namespace Corvanta
