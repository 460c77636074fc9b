#include "frontend/companion/CompanionAppEnterRoomCode.h"

#include "app/analytics/CorvantaCrashReport.h"
#include "app/player/PlayerCustomisationStorage.h"
#include "app/storage/StorageManager.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/data/Strings.h"
#include "frontend/lobby/LobbyBadWords.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/service/PlexorException.h"

#include <fmt/format.h>

namespace Corvanta {

using Type = FrontEndViewStateType;

namespace {

/// What the join could not get past; it ends the attempt with its popup.
struct JoinRefused {
    const char* TitleKey;
    const char* BodyKey;
};

} // namespace

std::string CompanionAppVersionText(int multiplayerVersion, int companionAppVersion) {
    return fmt::format("{0}.{1}", multiplayerVersion, companionAppVersion);
}

void CompanionAppEnterRoomCode::Construct(Named<UITools::BindingManager, kType> ui,
                                          IPlayerCustomisationStorage& customisation, ILobbyManager& lobbies,
                                          ICurrentLobbyProvider& currentLobby,
                                          CorvantaCrashReport& crashReport, StorageManager& storage) {
    PanelViewState::Construct(ui);
    m_PlayerCustomisationStorage = &customisation;
    m_LobbyManager = &lobbies;
    m_CurrentLobbyProvider = &currentLobby;
    m_CrashReport = &crashReport;
    m_StorageManager = &storage;
}

void CompanionAppEnterRoomCode::OnEnter() {
    PanelViewState::OnEnter();
    m_RoomCode.clear();
    UI().SetInputField("RoomCodeInputField", "");
    m_PlayerName = m_StorageManager->GetString(kPlayerNameKey, "");
    m_TypedName = m_PlayerName;
    UI().SetInputField("DisplayNameInputField", m_PlayerName);
    m_IsJoiningLobby = false;
    ShowNumberPadInstant(false);
    UI().SetButtonCallback("JoinGameButton", [this] { OnJoinGameButtonPressed(); });
    UI().SetButtonCallback("SettingsButton", [this] { OnSettingsButtonPressed(); });
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("EditDisplayNameButton",
                           [this] { UI().SelectInputField("DisplayNameInputField"); });
    UI().SetButtonCallback("EditRoomCodeButton", [this] { UI().SelectInputField("RoomCodeInputField"); });
    for (int digit = 0; digit <= 9; ++digit)
        UI().SetButtonCallback(fmt::format("NumberPad{0}", digit),
                               [this, digit] { OnNumberPadDigitPressed(std::to_string(digit)); });
    UI().SetButtonCallback("NumberPadDelete", [this] { OnNumberPadDeletePressed(); });
    UI().SetInputFieldOnValueChangedCallback("RoomCodeInputField",
                                             [this](std::string code) { OnEditRoomCode(code); });
    UI().SetInputFieldOnEndEditCallback("DisplayNameInputField",
                                        [this](std::string name) { OnEndEditDisplayName(name); });
    // The button shows what a press would do now, while the name is still being typed.
    UI().SetInputFieldOnValueChangedCallback("DisplayNameInputField", [this](std::string name) {
        m_TypedName = std::move(name);
        UpdateJoinGameButton();
    });
    UI().SetInputFieldOnSelectCallback("RoomCodeInputField", [this](std::string) { OnRoomCodeSelected(); });
    UI().SetInputFieldOnSelectCallback("DisplayNameInputField", [this](std::string) { OnNameSelected(); });
    UpdateJoinGameButton();
}

void CompanionAppEnterRoomCode::OnExit() {
    PanelViewState::OnExit();
    ShowNumberPadInstant(false);
    UI().SetInputFieldOnSelectCallback("RoomCodeInputField", {});
    UI().SetInputFieldOnSelectCallback("DisplayNameInputField", {});
}

void CompanionAppEnterRoomCode::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
}

void CompanionAppEnterRoomCode::OnSettingsButtonPressed() {
    Controller().PushState(Type::SettingsMenu);
}

void CompanionAppEnterRoomCode::UpdateJoinGameButton() {
    const auto length = m_RoomCode.size();
    UI().SetButtonInteractable("JoinGameButton", !Strings::Trim(m_TypedName).empty() &&
                                                     length >= kMinRoomCodeLength &&
                                                     length <= kMaxRoomCodeLength && !m_IsJoiningLobby);
}

void CompanionAppEnterRoomCode::OnEditRoomCode(const std::string& roomCode) {
    if (roomCode == m_RoomCode)
        return;
    m_RoomCode = roomCode;
    if (m_RoomCode.size() == kMaxRoomCodeLength)
        ShowNumberPad(false);
    UpdateJoinGameButton();
}

void CompanionAppEnterRoomCode::OnNumberPadDigitPressed(const std::string& digit) {
    if (m_RoomCode.size() >= kMaxRoomCodeLength)
        return;
    const std::string code = (m_RoomCode + digit).substr(0, kMaxRoomCodeLength);
    UI().SetInputField("RoomCodeInputField", code);
    OnEditRoomCode(code);
}

void CompanionAppEnterRoomCode::OnNumberPadDeletePressed() {
    if (m_RoomCode.empty())
        return;
    const std::string code = m_RoomCode.substr(0, m_RoomCode.size() - 1);
    UI().SetInputField("RoomCodeInputField", code);
    OnEditRoomCode(code);
}

void CompanionAppEnterRoomCode::OnNameSelected() {
    ShowNumberPad(false);
}

// The number pad is not offered when the code's field is chosen; the phone's own keyboard serves.
void CompanionAppEnterRoomCode::OnRoomCodeSelected() {}

void CompanionAppEnterRoomCode::ShowNumberPad(bool show) {
    const SceneObject pad = UI().GetObject("NumberPad");
    if (!pad)
        return;
    if (show)
        pad.SetActive(true);
    m_NumberPadTween.Kill();
    m_NumberPadTween = Tween::To<float>(
                           this, [pad] { return pad.PropertyAs<float>("anchoredY"); },
                           [pad](float y) { pad.SetProperty("anchoredY", y); }, show ? 0 : kNumberPadHiddenY,
                           kNumberPadSlideSeconds)
                           .SetEase(show ? Ease::OutBack : Ease::InBack)
                           .OnComplete([this, show] { ShowNumberPadInstant(show); });
}

void CompanionAppEnterRoomCode::ShowNumberPadInstant(bool show) {
    m_NumberPadTween.Kill();
    if (const SceneObject pad = UI().GetObject("NumberPad")) {
        pad.SetProperty("anchoredY", show ? 0.0f : kNumberPadHiddenY);
        pad.SetActive(show);
    }
}

void CompanionAppEnterRoomCode::OnEndEditDisplayName(const std::string& typed) {
    const std::string name = Strings::Trim(typed);
    if (name == m_PlayerName)
        return;
    // A cleared name stays cleared, and the join waits for a new one: putting the old one back unasked
    // would join under a name that the player has just taken away.
    if (!name.empty() && LobbyBadWords::FindInappropriateWord(name)) {
        m_TypedName = m_PlayerName;
        UI().SetInputField("DisplayNameInputField", m_PlayerName);
        FrontEndLobbyHelper::ShowInappropriateName(Controller());
    } else {
        if (name.empty())
            UI().SetInputField("DisplayNameInputField", "");
        m_PlayerName = name;
        m_StorageManager->SetString(kPlayerNameKey, name);
        m_StorageManager->Save();
    }
    UpdateJoinGameButton();
}

Task<> CompanionAppEnterRoomCode::OnJoinGameButtonPressed() {
    if (m_IsJoiningLobby)
        co_return;
    // A name typed and not yet left is the one to join with.
    if (m_TypedName != m_PlayerName)
        OnEndEditDisplayName(m_TypedName);
    if (m_PlayerName.empty())
        co_return;
    m_IsJoiningLobby = true;
    UpdateJoinGameButton();
    const ScopeExit done([this] {
        m_IsJoiningLobby = false;
        UpdateJoinGameButton();
    });
    co_await TryJoinRoom();
}

Task<> CompanionAppEnterRoomCode::TryJoinRoom() {
    std::optional<JoinRefused> refused;
    try {
        const LobbyPtr found = co_await m_LobbyManager->GetLobbyDataByRoomCode(m_RoomCode);
        if (!found)
            throw Plexor::Values::Lobby::LobbyDoesNotExistException();
        const GameSetupInformation& setup = found->LobbyRoomData;
        if (!found->IsCompanionApp() || setup.MultiplayerVersion == 0)
            throw JoinRefused{LocKeys::CompanionApp::TITLE_GAME_ERROR,
                              LocKeys::CompanionApp::TEXT_GAME_ERROR};
        const std::string lobbyVersion =
            CompanionAppVersionText(setup.MultiplayerVersion, setup.CompanionAppVersion);
        const std::string appVersion =
            CompanionAppVersionText(GameSetupInformation::CurrentMultiplayerVersion,
                                    GameSetupInformation::CurrentCompanionAppVersion);
        if (lobbyVersion != appVersion) {
            Log::Info("CompanionAppEnterRoomCode.TryJoinRoom - Version mismatch. lobbyFullVersion: " +
                      lobbyVersion + ", currentFullVersion: " + appVersion);
            // Only a lobby made by a newer app speaks what this one cannot.
            if (std::pair(setup.MultiplayerVersion, setup.CompanionAppVersion) >
                std::pair(GameSetupInformation::CurrentMultiplayerVersion,
                          GameSetupInformation::CurrentCompanionAppVersion))
                throw JoinRefused{LocKeys::CompanionApp::TITLE_VERSION_MISMATCH,
                                  LocKeys::CompanionApp::TEXT_VERSION_MISMATCH_CA};
        }
        if (found->IsFull())
            throw JoinRefused{LocKeys::PopUps::TEXT_FULL_LOBBY_TITLE, LocKeys::PopUps::TEXT_FULL_LOBBY_BODY};
        const LobbyPtr joined = co_await m_LobbyManager->JoinOnlineGameByRoomCodeAsync(
            m_RoomCode, m_PlayerCustomisationStorage->Load(), m_PlayerName, true, GameModeType::CompanionApp);
        m_CurrentLobbyProvider->SetCurrentLobby(joined);
        Controller().PushState(Type::CompanionAppLobby);
    } catch (const JoinRefused& refusal) {
        refused = refusal;
    } catch (const Plexor::Values::Lobby::MissingLobbyRoomCodeException&) {
        refused = JoinRefused{LocKeys::PopUps::TEXT_INVALID_PASSCODE_TITLE,
                              LocKeys::PopUps::TEXT_LOBBY_CODE_NOT_FOUND};
    } catch (const Plexor::Values::Lobby::LobbyDoesNotExistException&) {
        refused = JoinRefused{LocKeys::PopUps::TEXT_INVALID_PASSCODE_TITLE,
                              LocKeys::PopUps::TEXT_LOBBY_CODE_NOT_FOUND};
    } catch (const std::exception& error) {
        Log::Error(std::string("[CompanionAppEnterRoomCode] ") + error.what());
        m_CrashReport->LogException(std::current_exception());
        refused =
            JoinRefused{LocKeys::PopUps::TEXT_GENERIC_ERROR, LocKeys::PopUps::TEXT_LOBBY_CONNECTION_ISSUE};
    }
    if (refused)
        ShowErrorPopup(refused->TitleKey, refused->BodyKey);
}

void CompanionAppEnterRoomCode::ShowErrorPopup(const std::string& titleKey, const std::string& bodyKey) {
    Controller()
        .PushState<MessagePopup>()
        .WithTitle(titleKey)
        .WithBodyText(bodyKey)
        .WithConfirmButton({})
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_OK);
}

} // namespace Corvanta
