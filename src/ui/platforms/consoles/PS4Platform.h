#pragma once

#include "ui/platforms/Platform.h"

namespace Corvanta::VLW::Platforms {

BOOST_DEFINE_ENUM_CLASS(ELocalizationKey, GAME_TITLE, INVITATION_ROOM_NAME, INVITATION_USER_MESSAGE,
                        INVITATION_CREATED, ACCESS_ONLINE_FEATURES_SIGNIN)

/// The console's services are not linked. What remains is what they would ask of a game.
class PS4Platform : public Platform {
public:
    static constexpr int SCE_NP_MATCHING2_SERVER_ERROR_LOBBY_FULL = int(0x80550D18);
    static constexpr int SCE_NP_MATCHING2_SERVER_ERROR_ROOM_FULL = int(0x80550D19);
    static constexpr float REALTIME_MULTIPLAYER_USAGE_NOTIFY_INTERVAL = 1.5f;

    std::string GetDisplayName() override { return "PS4Placeholder"; }
    std::string GetAccountId() const { return ""; }
    int GetUserIdInt() const { return -1; }
    bool IsNetworkConnected() const { return m_IsNetworkConnected; }
    bool IsPSAvailable() const { return false; }

    void ProfanityFilterAsync(std::string input, EFilterTextContext context, std::string sourcePlayerId,
                              Callback<std::string> resultCallback) override;
    void Tick(float deltaTime) override { m_Time += deltaTime; }

    // What the game answers.
    virtual void HandleServerErrorLobbyFull() {}
    virtual void HandleServerErrorRoomFull() {}
    virtual void InitSaveSystem() {}
    virtual bool IsSingleUserGame() const = 0;
    virtual bool IsRealtimeMultiplayerUsageNotifyRequired() const = 0;
    virtual bool OnlineServicesHaveInternetConnection() const = 0;
    virtual bool IsCrossplayOn() const = 0;
    virtual std::string GetLocalization(ELocalizationKey key) const = 0;

protected:
    void OnInit(const PlatformHost& host) override;

    float m_Time = 0;
    bool m_IsNetworkConnected = false;
};

} // namespace Corvanta::VLW::Platforms
