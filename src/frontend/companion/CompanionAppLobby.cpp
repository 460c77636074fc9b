#include "frontend/companion/CompanionAppLobby.h"

#include "app/HelperMethods.h"
#include "app/analytics/CorvantaCrashReport.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/time/Clock.h"
#include "frontend/customisation/PlayerCustomisation.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/start/LoadingPopup.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/content/DataProvider.h"
#include "ui/components/UITintSystem.h"

namespace Corvanta {

using Type = FrontEndViewStateType;

void CompanionAppLobby::Construct(Named<UITools::BindingManager, kType> ui,
                                  IPlayerNetworkIdManager& networkIds, ICurrentLobbyProvider& currentLobby,
                                  ILobbyManager& lobbies, DataProvider& data, PlayerAvatarProvider& avatars,
                                  CorvantaCrashReport& crashReport) {
    PanelViewState::Construct(ui);
    m_PlayerNetworkIdManager = &networkIds;
    m_CurrentLobbyProvider = &currentLobby;
    m_LobbyManager = &lobbies;
    m_DataProvider = &data;
    m_PlayerAvatarProvider = &avatars;
    m_CrashReport = &crashReport;
}

void CompanionAppLobby::OnEnter() {
    PanelViewState::OnEnter();
    ++m_Visit;
    m_IsEntered = true;
    m_IsUpdating = false;
    m_LobbyData = m_CurrentLobbyProvider->CurrentLobbyData();
    UI().SetButtonCallback("SettingsButton", [this] { OnSettingsButtonPressed(); });
    UI().SetButtonCallback("QuitButton", [this] { OnQuitButtonPressed(); });
    if (UI().HasBinding("EditPlayerButton"))
        UI().SetButtonCallback("EditPlayerButton", [this] { OnEditPlayerButtonPressed(); });
    UpdatePlayerUi();
    m_CurrentUpdateTimer = kRefreshIntervalSeconds;
}

void CompanionAppLobby::OnExit() {
    PanelViewState::OnExit();
    m_IsEntered = false;
}

void CompanionAppLobby::OnUpdate() {
    PanelViewState::OnUpdate();
    if (m_IsUpdating || !m_LobbyData)
        return;
    m_CurrentUpdateTimer += Time::DeltaTime();
    if (m_CurrentUpdateTimer < kRefreshIntervalSeconds)
        return;
    m_IsUpdating = true;
    m_CurrentUpdateTimer = 0;
    RefreshLobby();
}

Task<> CompanionAppLobby::RefreshLobby() {
    const int visit = m_Visit;
    LobbyPtr fresh;
    std::exception_ptr failure;
    try {
        fresh = co_await m_LobbyManager->RefreshLobbyAsync(m_LobbyData->GameId);
    } catch (...) {
        failure = std::current_exception();
    }
    // An answer for a visit that has ended must neither start its game nor clear the menus.
    if (visit != m_Visit || !m_IsEntered)
        co_return;
    m_IsUpdating = false;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const OperationCancelledException&) {
            Log::Info("[CompanionAppLobby] Refresh task was cancelled");
        } catch (const std::exception& error) {
            Log::Error(std::string("[CompanionAppLobby] ") + error.what());
            m_CrashReport->LogException(failure);
            AbortGameWithErrorPopup();
        }
        co_return;
    }
    if (!fresh)
        co_return;
    m_LobbyData = fresh;
    switch (fresh->LobbyState) {
    case LobbyState::GameInProgress:
        m_CurrentLobbyProvider->SetCurrentLobby(fresh);
        Controller().PushState(Type::StartGame);
        break;
    case LobbyState::GameFinished: NavigateBackToMainMenu(); break;
    default: UpdatePlayerUi(); break;
    }
}

void CompanionAppLobby::UpdatePlayerUi() {
    if (!m_LobbyData)
        return;
    UI().SetTextField("RoomCodeText", m_LobbyData->LobbyRoomCode);
    const std::string myId = MyId();
    const LobbyUserData* seat = m_LobbyData->GetPlayerData(myId);
    if (!seat) {
        Log::Error("[CompanionAppLobby] The player has no seat in lobby " + m_LobbyData->GameId);
        return;
    }
    const auto* colourRow = m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(seat->ColourId);
    const Colour colour = colourRow ? colourRow->UITintColour : Colour{0.5f, 0.5f, 0.5f, 1};
    if (auto* tint = UI().Object().GetComponent<UITintSystem>()) {
        tint->Refresh();
        tint->SetImageTint(colour);
    }
    UI().SetImageColourField("PlayerBackgroundImage",
                             LerpUnclamped(colour, Colour{1, 1, 1, 1}, kBackgroundLightening));
    if (const SceneObject portraitParent = UI().GetObject("CharacterPortraitPositioner")) {
        HelperMethods::DestroyAllChildren(portraitParent);
        m_PlayerAvatarProvider->GetAvatarForPlayer(seat->CharacterId, colour, portraitParent);
        portraitParent.SetProperty("anchoredY", kPortraitOffsetY);
    }
    UI().SetTextField("PlayerNameText", seat->GetDisplayName());
}

std::string CompanionAppLobby::MyId() const {
    return m_LobbyData ? m_PlayerNetworkIdManager->GetForGameMode(*m_LobbyData).value_or("") : "";
}

void CompanionAppLobby::OnEditPlayerButtonPressed() {
    if (!m_LobbyData || !m_LobbyData->GetPlayerData(MyId()))
        return;
    const int index =
        static_cast<int>(std::ranges::find(m_LobbyData->UserIds, MyId()) - m_LobbyData->UserIds.begin());
    auto& screen = Controller().PushState<PlayerCustomisation>();
    // The name was typed on joining, and is the host's to change.
    screen.SetUserData(m_LobbyData, MyId(), index, false);
}

Task<> CompanionAppLobby::SetCustomisationData(std::string userId, CustomisationData data, int) {
    if (!m_LobbyData || userId != MyId())
        co_return;
    const LobbyUserData* held = m_LobbyData->GetPlayerData(userId);
    if (!held)
        co_return;
    LobbyUserData seat = *held;
    // A seat that has chosen none shows the default, so it is the shown characters that are compared.
    const CosmeticData& cosmetics = m_DataProvider->m_CosmeticData;
    const auto shown = [&](const std::string& characterId) {
        return cosmetics.GetCosmeticOrDefault(characterId, CosmeticType::Character).UniqueId;
    };
    for (const LobbyUserData& other : m_LobbyData->UserData.Values())
        if (other.UserId != userId && other.IsHumanLike() &&
            shown(other.CharacterId) == shown(data.CharacterId))
            data.CharacterId = seat.CharacterId;
    seat.SetCustomisationData(data);
    const int visit = m_Visit;
    LobbyPtr updated;
    try {
        updated = co_await m_LobbyManager->UpdateUserDataAsync(m_LobbyData->GameId, userId, seat);
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        // The next look at the lobby shows the seat as the service holds it.
        Log::Warning(std::string("[CompanionAppLobby] The seat's new look was refused: ") + error.what());
    }
    if (visit != m_Visit || !m_IsEntered || !updated)
        co_return;
    m_LobbyData = updated;
    UpdatePlayerUi();
}

void CompanionAppLobby::NavigateBackToMainMenu() {
    Controller().ClearStack();
    Controller().PushState(Type::CompanionAppMainMenu);
}

void CompanionAppLobby::AbortGameWithErrorPopup() {
    NavigateBackToMainMenu();
    Controller()
        .PushState<MessagePopup>()
        .WithTitle(LocKeys::PopUps::TEXT_DISCONNECTED_TITLE)
        .WithBodyText(LocKeys::PopUps::TEXT_DISCONNECTED_MERGED)
        .WithConfirmButton({})
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_OK);
}

void CompanionAppLobby::OnSettingsButtonPressed() {
    Controller().PushState(Type::SettingsMenu);
}

void CompanionAppLobby::OnQuitButtonPressed() {
    Controller()
        .PushState<MessagePopup>()
        .WithTitle(LocKeys::PopUps::TEXT_LEAVE_GAME_TITLE)
        .WithBodyText(LocKeys::PopUps::TEXT_LEAVE_GAME_BODY)
        .WithCancelButton({})
        .WithConfirmButton([this] { OnQuitConfirmed(); });
}

Task<> CompanionAppLobby::OnQuitConfirmed() {
    if (m_LobbyData && m_LobbyData->LobbyState != LobbyState::GameInProgress)
        co_await ResignGame();
    Close();
}

Task<> CompanionAppLobby::ResignGame() {
    Controller().PushState<LoadingPopup>().SetLoadingText(LocKeys::PopUps::TEXT_LOADING);
    try {
        co_await m_LobbyManager->LeavePreGameLobby(m_LobbyData->GameId);
    } catch (const std::exception& error) {
        Log::Error(std::string("[CompanionAppLobby] ") + error.what());
        m_CrashReport->LogException(std::current_exception());
    }
    Controller().PopState(Type::LoadingPopup);
}

} // namespace Corvanta
