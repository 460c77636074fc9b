#pragma once

#include "engine/motion/Tween.h"
#include "frontend/stack/PanelViewState.h"

namespace Corvanta {

class CorvantaCrashReport;
class ICurrentLobbyProvider;
class ILobbyManager;
class IPlayerCustomisationStorage;
class StorageManager;

/// Where a phone joins a host's game: the player types the room code that the host shows and a name,
/// and the phone joins that companion lobby as a ready player, if this app can play it.
class CompanionAppEnterRoomCode : public PanelViewState<FrontEndViewStateType::CompanionAppEnterRoomCode> {
public:
    static constexpr const char* kPlayerNameKey = "COMPANION_APP_PLAYER_NAME";
    static constexpr int kMaxRoomCodeLength = 6;
    static constexpr int kMinRoomCodeLength = 5;
    /// Where the number pad rests when it is out of sight, below the screen's edge.
    static constexpr float kNumberPadHiddenY = -662;
    static constexpr float kNumberPadSlideSeconds = 0.4f;

    void Construct(Named<UITools::BindingManager, kType> ui, IPlayerCustomisationStorage& customisation,
                   ILobbyManager& lobbies, ICurrentLobbyProvider& currentLobby,
                   CorvantaCrashReport& crashReport, StorageManager& storage);

    void OnEnter() override;
    void OnExit() override;
    void OnBackButtonPressed() override;

    Task<> OnJoinGameButtonPressed();
    void OnSettingsButtonPressed();
    void OnNumberPadDigitPressed(const std::string& digit);
    void OnNumberPadDeletePressed();
    void OnEditRoomCode(const std::string& roomCode);
    /// A blank name, or one with a word that is not allowed, gives way to the last one kept.
    void OnEndEditDisplayName(const std::string& typed);
    void OnNameSelected();
    void OnRoomCodeSelected();

private:
    void UpdateJoinGameButton();
    void ShowNumberPad(bool show);
    void ShowNumberPadInstant(bool show);
    Task<> TryJoinRoom();
    void ShowErrorPopup(const std::string& titleKey, const std::string& bodyKey);

    IPlayerCustomisationStorage* m_PlayerCustomisationStorage = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    CorvantaCrashReport* m_CrashReport = nullptr;
    StorageManager* m_StorageManager = nullptr;

    std::string m_RoomCode;
    std::string m_PlayerName;
    std::string m_TypedName; ///< What the name's field holds, which it keeps only once it is left.
    bool m_IsJoiningLobby = false;
    Tween m_NumberPadTween;
};

/// The text that a version pair is logged and compared by.
std::string CompanionAppVersionText(int multiplayerVersion, int companionAppVersion);

} // namespace Corvanta
