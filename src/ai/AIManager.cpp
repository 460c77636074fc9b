/*
 * Runs the computer players on a worker thread, or on the calling thread where none was started. A
 * post leaves a copy of the game in `m_Request`, which holds one at a time; ServeRequest turns it
 * into moves with the mutex released, and the main thread then takes them one by one. `m_Thinking`
 * stays set from the post until the answer is stored, and Reset and GetMoveDebugData wait for it
 * to clear before they touch the players.
 */
#include "ai/AIManager.h"

#include "app/switches/PlatformChecker.h"
#include "core/Log.h"
#include "core/Random.h"
#include "rules/state/LocalPlayerManager.h"

namespace Corvanta {

AIManager::AIManager(GameState& gameState, DataProvider& dataProvider, LocalPlayerManager& localPlayerManager)
    : m_GameState(gameState), m_DataProvider(dataProvider), m_LocalPlayerManager(localPlayerManager) {
    // The players must exist before the worker starts, since it uses them as soon as a request
    // arrives.
    Reset();
    StartListening();
}

void AIManager::StartListening() {
    if (PlatformChecker::IsWebGL())
        return Log::Info("AIManager.StartListening Listening for commands on the main thread.");
    Log::Info("AIManager.StartListening Listening for commands on a separate thread.");
    m_AIThread = std::thread([this, seed = Seed] {
        if (seed > 0)
            Random::Seed(seed);
        ListenForCommands();
    });
}

void AIManager::Reset() {
    WaitUntilIdle();
    m_Players.emplace(m_DataProvider, Seed);
    m_HighestCardCounts.clear();
}

void AIManager::Cleanup() {
    {
        // The flag changes under the mutex so that it can't slip in between the worker's check and
        // its sleep. The worker would then miss the wake-up, and the join below would never
        // return.
        const std::lock_guard lock(m_Mutex);
        m_IsShuttingDown = true;
    }
    m_Changed.notify_all();
    if (m_AIThread.joinable())
        m_AIThread.join();
    m_Request.reset();
    m_Thinking.reset();
    m_StoredGameCmds.clear();
}

void AIManager::UpdateAI() {
    Post(false);
}

void AIManager::RebuildAI(const std::vector<GameEventData>& events) {
    if (!events.empty())
        Post(true);
}

void AIManager::Post(bool isRebuild) {
    if (m_GameState.AfterUpdatesViewState == GameViewStateType::FatalError)
        return Cleanup();
    Request request{m_GameState.DeepCopy(), m_LocalPlayerManager.PlayerId, isRebuild};
    std::unique_lock lock(m_Mutex);
    if (m_IsShuttingDown)
        return;
    // A newer request replaces one that has not been begun. If events 6 and 7 arrive while the
    // worker is busy with 5, it goes on with 7 and never answers 6.
    m_Request = std::move(request);
    if (!m_Thinking)
        m_Thinking.emplace();
    if (m_AIThread.joinable())
        m_Changed.notify_all();
    else
        ServeRequest(lock);
}

void AIManager::ListenForCommands() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [&] { return m_Request || m_IsShuttingDown; });
        if (m_IsShuttingDown)
            return;
        ServeRequest(lock);
    }
}

void AIManager::ServeRequest(std::unique_lock<std::mutex>& lock) {
    const Request request = *std::exchange(m_Request, std::nullopt);
    lock.unlock();
    ComputerPlayers::Moves moves;
    // A failure leaves the moves empty, and the code below still runs, so nobody waits for an
    // answer that never comes.
    Log::Catching([&] {
        moves = request.IsRebuild ? m_Players->HandleRebuildAIRequest(request.State)
                                  : m_Players->HandleUpdateAIRequest(request.State, request.LocalPlayer);
    });
    lock.lock();

    m_StoredGameCmds.assign(moves.begin(), moves.end());
    // If another post came in meanwhile, the moves just stored are out of date. The mark stays
    // set, which keeps TakeStoredCommand from handing them out until the next answer overwrites
    // them.
    if (!m_Request)
        m_Thinking.reset();
    m_Changed.notify_all();
}

bool AIManager::IsThinking() const {
    const std::lock_guard lock(m_Mutex);
    return m_Thinking.has_value();
}

void AIManager::WaitUntilIdle() const {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [&] { return !m_Thinking; });
}

std::shared_ptr<const GameCommand> AIManager::TakeStoredCommand() {
    const std::lock_guard lock(m_Mutex);
    if (m_Thinking || m_StoredGameCmds.empty())
        return nullptr;
    auto command = std::move(m_StoredGameCmds.front());
    m_StoredGameCmds.pop_front();
    return command;
}

AIMoveExplanationData AIManager::GetMoveDebugData(int eventId) {
    WaitUntilIdle();
    if (const auto& explanations = m_Players->Context().MoveExplanations; explanations.contains(eventId))
        return explanations.at(eventId);
    Log::Info(fmt::format("No move data found for event {0}", eventId));
    return {};
}

void AIManager::UpdateDebugStats() {
    for (const PlayerIdType seat : m_GameState.PlayerTurnOrder)
        m_HighestCardCounts[seat] =
            std::max(m_HighestCardCounts[seat], Count(m_GameState.Player(seat).TrainCards));
}

int AIManager::GetHighestCardCountForPlayer(PlayerIdType seat) const {
    return m_HighestCardCounts.contains(seat) ? m_HighestCardCounts.at(seat) : 0;
}

} // namespace Corvanta
