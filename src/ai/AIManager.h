#pragma once

#include "ai/ComputerPlayers.h"
#include "core/Container.h"
#include "core/async/Scheduler.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Corvanta {

class LocalPlayerManager;

/// Lets the computer players think beside the frame loop. After each event it hands a copy of the game to
/// its worker thread, and holds the resulting moves for the session. Its methods are for the main thread.
class AIManager : public IDisposable, public Tracked {
public:
    /// From 1 up, the same game gives the same decisions. Set it before the game starts.
    static inline int Seed = -1;

    AIManager(GameState& gameState, DataProvider& dataProvider, LocalPlayerManager& localPlayerManager);
    ~AIManager() override { Cleanup(); }

    /// Forgets the last game.
    void Reset();

    /// Stops thinking for good.
    void Cleanup();
    void Dispose() override { Cleanup(); }

    /// Asks for the moves that are due now. Those not yet taken are dropped.
    void UpdateAI();
    void RebuildAI(const std::vector<GameEventData>& events);

    bool IsThinking() const;
    void WaitUntilIdle() const;

    /// The oldest move; null while thinking, or if there is none.
    std::shared_ptr<const GameCommand> TakeStoredCommand();

    /// Empty if there is none for that event.
    AIMoveExplanationData GetMoveDebugData(int eventId);

    void UpdateDebugStats();
    int GetHighestCardCountForPlayer(PlayerIdType seat) const;

private:
    struct Request {
        GameState State;
        PlayerIdType LocalPlayer;
        bool IsRebuild;
    };

    void StartListening();
    void Post(bool isRebuild);
    void ListenForCommands();
    void ServeRequest(std::unique_lock<std::mutex>& lock);

    GameState& m_GameState;
    DataProvider& m_DataProvider;
    LocalPlayerManager& m_LocalPlayerManager;
    std::map<PlayerIdType, int> m_HighestCardCounts;

    /// The worker's while it thinks.
    std::optional<ComputerPlayers> m_Players;

    // Guarded by the mutex.
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    std::optional<Request> m_Request;
    std::optional<PendingWork> m_Thinking;
    std::deque<std::shared_ptr<const GameCommand>> m_StoredGameCmds;
    bool m_IsShuttingDown = false;

    std::thread m_AIThread;
};

} // namespace Corvanta
