/*
 * Decides from the passing of time when computer players join a lobby and when they get ready.
 * OnUpdate() first runs the idle wait, then counts m_AddTimer up to the front of m_AddIntervals
 * and asks the lobby manager for one player each time it gets there. SecondsUntilItFills() adds up
 * the same drawn intervals without changing them. SetReadyStatus() runs apart from this, with a
 * timer for each member. Until Initialize() has read the settings, m_IsEnabled is false and
 * OnUpdate() hands the lobby back untouched.
 */
#include "multiplayer/lobbies/disguised/DisguisedAILobbyManager.h"

#include "core/Log.h"
#include "core/data/Strings.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/disguised/DisguisedAINameGenerator.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "rules/content/DataProvider.h"

namespace Corvanta {
namespace {

AIPlayerType ParseDifficulty(const std::string& name) {
    if (const auto difficulty = TryParseEnum<AIPlayerType>(name))
        return *difficulty;
    throw std::invalid_argument(fmt::format("DisguisedAILobbySettings: \"{0}\" is no difficulty", name));
}

} // namespace

void DisguisedAILobbyManager::Initialize() {
    const DisguisedAILobbySettingsRawData& settings = *m_DataProvider.m_DisguisedAILobbySettings.GetRawData();
    m_MinReadyUpInterval = settings.MinReadyUpTimeSeconds;
    m_MaxReadyUpInterval = settings.MaxReadyUpTimeSeconds;
    m_LobbyIdleThresholdSecs = settings.LobbyIdleThresholdSecs;
    m_MinAddIntervalInSeconds = settings.MinAIJoinDelaySecs;
    m_MaxAddIntervalInSeconds = settings.MaxAIJoinDelaySecs;
    m_PossibleAITypes = Transform(settings.PossiblePersonalities, ParseDifficulty);
    // Set after the difficulties are parsed, so if the first call throws on an unknown name,
    // filling stays off.
    m_IsEnabled = settings.IsEnabled;
    // These were drawn from the former bounds. The next OnUpdate() draws new ones.
    m_AddIntervals.clear();
}

void DisguisedAILobbyManager::LobbyInit() {
    m_DisguisedAINameGenerator.Initialize();
    ResetAddTimer();
    ResetIdleLobbyTimer();
    ResetReadyUpTimers();
}

void DisguisedAILobbyManager::OnNewHumanJoined() {
    ResetAddTimer();
    ResetIdleLobbyTimer();
}

void DisguisedAILobbyManager::ResetAddTimer() {
    m_AddTimer = 0;
    m_AddIntervals.clear();
}

void DisguisedAILobbyManager::ResetIdleLobbyTimer() {
    m_IsLobbyIdle = false;
    m_IddleLobbyTimer = 0;
}

Task<LobbyPtr> DisguisedAILobbyManager::OnUpdate(float stepSeconds, LobbyPtr lobby) {
    if (!m_IsEnabled || !lobby || !lobby->IsOnline())
        return CompletedTask(lobby);
    // Done before the idle wait is over, so that SecondsUntilItFills() has real draws to add up
    // during it.
    PlanIntervals(*lobby);
    // The timer stands first in the condition, so idle time is counted in a full lobby too.
    if (!AdvanceIdleTimer(stepSeconds) || lobby->IsFull())
        return CompletedTask(lobby);

    m_AddTimer += stepSeconds;
    if (m_AddTimer < m_AddIntervals.front())
        return CompletedTask(lobby);

    // Before the request, so that a call that overlaps it adds no second player.
    m_AddTimer = 0;
    // The next interval moves to the front. Time beyond the mark is lost: with an interval of 4
    // and steps of 3, the player is asked for at 6, and the next count starts at 0, not 2.
    m_AddIntervals.erase(m_AddIntervals.begin());
    return AddPlayer(*lobby);
}

void DisguisedAILobbyManager::PlanIntervals(const LobbyData& lobby) {
    // With 5 members for 4 places the difference is -1, which would become a huge size_t without
    // the max.
    const size_t free = size_t(std::max(0, lobby.LobbyRoomData.NumberOfPlayers - Count(lobby.UserData)));
    // Cutting from the back leaves the interval now being counted in place. It also drops the
    // spare one drawn while a requested player was not yet listed.
    if (m_AddIntervals.size() > free)
        m_AddIntervals.resize(free);
    while (m_AddIntervals.size() < free) {
        m_AddIntervals.push_back(Random::Range(m_MinAddIntervalInSeconds, m_MaxAddIntervalInSeconds));
        Log::Info(fmt::format("Random ai interval of {0} picked", m_AddIntervals.back()));
    }
}

std::optional<float> DisguisedAILobbyManager::SecondsUntilItFills(const LobbyData& lobby) const {
    if (!m_IsEnabled)
        return std::nullopt;
    const size_t free = size_t(std::max(0, lobby.LobbyRoomData.NumberOfPlayers - Count(lobby.UserData)));
    // With a threshold of 20, 5 seconds waited and draws of 4 and 6, this gives 15 + 4 + 6 = 25.
    // Once idle, with 3 seconds on the add timer, it gives -3 + 4 + 6 = 7.
    float seconds =
        m_IsLobbyIdle ? -m_AddTimer : std::max(0.0f, m_LobbyIdleThresholdSecs - m_IddleLobbyTimer);
    for (size_t seat = 0; seat < free; ++seat)
        seconds += seat < m_AddIntervals.size() ? m_AddIntervals[seat] : m_MaxAddIntervalInSeconds;
    return std::max(0.0f, seconds);
}

bool DisguisedAILobbyManager::SetReadyStatus(float stepSeconds, LobbyUserData& member) {
    if (!member.IsDisguisedAI() || member.IsReady)
        return false;

    // The first call only draws the time and its step is not counted: with a draw of 2 and steps
    // of 1, the third call marks the member ready. The entry stays afterwards, so a member set
    // back to not ready is marked again at the next call, until ResetReadyUpTimers().
    const auto timer = m_ReadyUpTimers.find(member.UserId);
    if (timer == m_ReadyUpTimers.end()) {
        m_ReadyUpTimers[member.UserId] = Random::Range(m_MinReadyUpInterval, m_MaxReadyUpInterval);
        return false;
    }
    timer->second -= stepSeconds;
    member.IsReady = timer->second <= 0;
    return member.IsReady;
}

void DisguisedAILobbyManager::FillLobbyWithDisguisedAIs(LobbyPtr lobby) {
    // The loop keeps its own count, since a request need not have seated its player by the next
    // pass. Two members in a lobby for four give two requests.
    for (int seat = Count(lobby->UserData); seat < lobby->LobbyRoomData.NumberOfPlayers; ++seat)
        AddPlayer(*lobby);
}

bool DisguisedAILobbyManager::AdvanceIdleTimer(float stepSeconds) {
    if (m_IsLobbyIdle)
        return true;
    m_IddleLobbyTimer += stepSeconds;
    // With a threshold of 20 and steps of 5, the fourth call sets the flag but still answers
    // false, and the fifth answers true.
    if (m_IddleLobbyTimer >= m_LobbyIdleThresholdSecs) {
        m_IsLobbyIdle = true;
        m_IddleLobbyTimer = 0;
    }
    // The step that ends the wait is the wait's own: the first computer's moment starts after it, as the
    // count that the lobby shows says.
    return false;
}

AIPlayerType DisguisedAILobbyManager::ChooseDifficulty() const {
    // The upper bound is not drawn, so the index fits the list. With no difficulties in the
    // settings, at() throws.
    const int index = Random::Range(0, Count(m_PossibleAITypes));
    Log::Info(fmt::format("Random ai index of {0} picked", index));
    return m_PossibleAITypes.at(index);
}

Task<LobbyPtr> DisguisedAILobbyManager::AddPlayer(const LobbyData& lobby) {
    const AIPlayerType difficulty = ChooseDifficulty();
    const auto name = m_DisguisedAINameGenerator.GenerateDisguisedAIName(
        PlayerUtilities::GetCharacterDisplayNames(lobby.UserData));
    return m_LobbyManager.AddDisguisedAIPlayer(lobby.GameId, difficulty, name.value_or(""));
}

} // namespace Corvanta
