#pragma once

#include "ui/platforms/consoles/PS4Platform.h"

namespace Corvanta {

/// The game's answers to the console. Its parts come and go, so each leaves a question that can be put
/// to it, and an empty one when it ends.
class CorvantaPS4Platform : public VLW::Platforms::PS4Platform {
public:
    struct GameStatus {
        bool IsInNonPlayingState = true;
        int ConnectedPlayerCount = 0;
    };

    void SetGameManager(std::function<GameStatus()> status) { m_GameStatus = std::move(status); }
    void SetFrontEndController(std::function<bool()> isWebsocketConnected) {
        m_IsWebsocketConnected = std::move(isWebsocketConnected);
    }
    void SetSettingsManager(std::function<bool()> isCrossPlayOn) {
        m_IsCrossPlayOn = std::move(isCrossPlayOn);
    }

    bool IsSingleUserGame() const override { return true; }
    bool IsRealtimeMultiplayerUsageNotifyRequired() const override;
    bool OnlineServicesHaveInternetConnection() const override { return m_IsNetworkConnected; }
    bool IsCrossplayOn() const override { return m_IsCrossPlayOn && m_IsCrossPlayOn(); }
    std::string GetLocalization(VLW::Platforms::ELocalizationKey key) const override;

private:
    std::function<GameStatus()> m_GameStatus;
    std::function<bool()> m_IsWebsocketConnected, m_IsCrossPlayOn;
};

} // namespace Corvanta
