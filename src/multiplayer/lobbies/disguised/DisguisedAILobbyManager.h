#pragma once

#include "core/Container.h"
#include "core/async/Task.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/LobbyUserData.h"

#include <map>
#include <optional>

namespace Corvanta {

class DataProvider;
class DisguisedAINameGenerator;
class ILobbyManager;

/// Fills a public live lobby that nobody joins with computer players that pose as people: one at a time,
/// each taking a moment to sit down and another to get ready. It has no clock: the host's lobby screen tells
/// it the steps.
class DisguisedAILobbyManager : public IInitializable {
public:
    DisguisedAILobbyManager(ILobbyManager& lobbyManager, DataProvider& dataProvider,
                            DisguisedAINameGenerator& names)
        : m_LobbyManager(lobbyManager), m_DataProvider(dataProvider), m_DisguisedAINameGenerator(names) {}

    /// Reads the settings. Throws if they name an unknown difficulty.
    void Initialize() override;

    /// A lobby has been opened.
    void LobbyInit();
    void OnNewHumanJoined();

    void ResetAddTimer();
    void ResetIdleLobbyTimer();
    void ResetReadyUpTimers() { m_ReadyUpTimers.clear(); }

    /// Gives the lobby to use from now on. It may be called again before an earlier call has ended.
    Task<LobbyPtr> OnUpdate(float stepSeconds, LobbyPtr lobby);

    /// The seconds left before every free seat of a lobby that nobody else joins is taken, as the lobby
    /// tells its host: the wait for the lobby to count as idle, then each computer's own moment to sit
    /// down, drawn ahead so that the count is kept. None when it fills no seats at all.
    std::optional<float> SecondsUntilItFills(const LobbyData& lobby) const;
    /// Whether nobody came in time, and its computers are sitting down.
    bool IsFilling() const { return m_IsEnabled && m_IsLobbyIdle; }

    /// Tells whether it has just marked the member ready. Sending that is up to the caller.
    bool SetReadyStatus(float stepSeconds, LobbyUserData& member);

    /// For the developer tools: asks for every free seat at once.
    void FillLobbyWithDisguisedAIs(LobbyPtr lobby);

private:
    bool AdvanceIdleTimer(float stepSeconds);
    /// Draws a moment to sit down for each free seat that has none yet, and forgets those of seats taken.
    void PlanIntervals(const LobbyData& lobby);
    AIPlayerType ChooseDifficulty() const;
    Task<LobbyPtr> AddPlayer(const LobbyData& lobby);

    ILobbyManager& m_LobbyManager;
    DataProvider& m_DataProvider;
    DisguisedAINameGenerator& m_DisguisedAINameGenerator;

    // From the settings.
    float m_MinReadyUpInterval = 0, m_MaxReadyUpInterval = 0;
    float m_LobbyIdleThresholdSecs = 0;
    float m_MinAddIntervalInSeconds = 0, m_MaxAddIntervalInSeconds = 0;
    std::vector<AIPlayerType> m_PossibleAITypes;
    bool m_IsEnabled = false;

    /// The seconds that each computer still to come waits after the one before it, the next first.
    std::vector<float> m_AddIntervals;
    float m_AddTimer = 0, m_IddleLobbyTimer = 0;
    std::map<std::string, float> m_ReadyUpTimers; ///< The seconds left, by user id.
    bool m_IsLobbyIdle = false;
};

} // namespace Corvanta
