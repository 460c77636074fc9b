/*
 * Holds the single settings row that governs disguised computer players in a lobby. Loading must
 * come first, since the getter returns null until then.
 */
#pragma once

#include "rules/content/store/Metadata.h"

#include <stdexcept>

namespace Corvanta {

/// When computer players that pose as people join an idle public lobby.
struct DisguisedAILobbySettingsRawData : Metadata {
    bool IsEnabled = false;
    float LobbyIdleThresholdSecs = 0;
    // Each pair is the lower and upper bound of a delay in seconds; nothing here checks that the
    // minimum is below the maximum.
    float MinAIJoinDelaySecs = 0, MaxAIJoinDelaySecs = 0;
    float MinReadyUpTimeSeconds = 0, MaxReadyUpTimeSeconds = 0;
    std::vector<std::string> PossiblePersonalities;
};
BOOST_DESCRIBE_STRUCT(DisguisedAILobbySettingsRawData, (Metadata),
                      (IsEnabled, LobbyIdleThresholdSecs, MinAIJoinDelaySecs, MaxAIJoinDelaySecs,
                       MinReadyUpTimeSeconds, MaxReadyUpTimeSeconds, PossiblePersonalities))

class DisguisedAILobbySettings {
public:
    /// Keeps the first row.
    void ProcessData(const Rows<DisguisedAILobbySettingsRawData>& disguisedAILobbySettingsRawData) {
        // Checked before the assignment, so an empty table leaves the earlier settings in place.
        if (disguisedAILobbySettingsRawData.empty())
            throw std::invalid_argument("The table DisguisedAILobbySettings needs one row");
        m_DisguisedAILobbySettingsRawData = disguisedAILobbySettingsRawData.front();
    }

    // Shares ownership, so a caller may keep the row even after another load has replaced it here.
    std::shared_ptr<const DisguisedAILobbySettingsRawData> GetRawData() const {
        return m_DisguisedAILobbySettingsRawData;
    }

private:
    std::shared_ptr<const DisguisedAILobbySettingsRawData> m_DisguisedAILobbySettingsRawData;
};

} // namespace Corvanta
