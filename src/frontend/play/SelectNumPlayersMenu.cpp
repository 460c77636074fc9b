#include "frontend/play/SelectNumPlayersMenu.h"

#include "app/assets/PlayerAssetManager.h"
#include "app/audio/SFXController.h"
#include "app/player/NotificationManager.h"
#include "app/player/PlayerCustomisationStorage.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "engine/widgets/Selectable.h"
#include "frontend/customisation/PlayerCustomisation.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/IconBarManager.h"
#include "frontend/start/LoadingPopup.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/content/DataProvider.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/ICorvantaInput.h"

#include <fmt/format.h>

namespace Corvanta {

using Type = FrontEndViewStateType;

namespace {

constexpr const char* kSeats = "PlayerCount";

bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

std::string SlotId(int seat) {
    return "PlayerSlot" + std::to_string(seat);
}

/// The card's panels are paler than the player's colour, so that its texts stand out.
Colour TowardsWhite(Colour colour) {
    constexpr float kLift = 0.42f;
    const auto lift = [](float channel) { return channel + (1 - channel) * kLift; };
    return {lift(colour.R), lift(colour.G), lift(colour.B), lift(colour.A)};
}

} // namespace

void SelectNumPlayersMenu::Construct(Named<UITools::BindingManager, kType> ui,
                                     IPlayerNetworkIdManager& networkIds, NotificationManager& notifications,
                                     DataProvider& data, SFXController& sfx,
                                     IPlayerCustomisationStorage& customisation, PlayerAssetManager& assets,
                                     ILobbyManager& lobbies, ICorvantaInput& input, IconBarManager& iconBar) {
    PanelViewState::Construct(ui);
    m_PlayerNetworkIdManager = &networkIds;
    m_NotificationManager = &notifications;
    m_DataProvider = &data;
    m_SfxController = &sfx;
    m_PlayerCustomisationStorage = &customisation;
    m_PlayerAssetManager = &assets;
    m_LobbyManager = &lobbies;
    m_Input = &input;
    m_IconBarManager = &iconBar;
}

bool SelectNumPlayersMenu::IsConsoleController() const {
    return IsController() && PlatformChecker::IsConsole();
}

void SelectNumPlayersMenu::OnEnter() {
    PanelViewState::OnEnter();
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("ConfirmButton", [this] { OnConfirmButtonPressed(); });
    UI().SetTextField("PlayerActivePanelDisplayName", m_PlayerNetworkIdManager->GetDisplayName());
    UI().SetTextLocKey("AiStatusText", LocKeys::Lobby::TEXT_HOST);
    UI().ShowSceneObject("NotificationIcon", m_NotificationManager->HasNewCosmetics());
    UI().ShowSceneObject("IsPlayerSprite", true);
    UI().ShowSceneObject("SinglePlayerHostIcon", false);
    UI().ShowSceneObject("CharacterPreview", false);
    UI().SetButtonCallback("EditPlayerButton", [this] { OnEditPlayerButtonPressed(); });
    SetCustomisationData(m_PlayerCustomisationStorage->Load());
    Log::Info("[VQA: NUM PLAYERS SELECT SHOWING]");
    if (IsController()) {
        RegisterAction(QVTInputAction::SelectNumPlayersMenu_Back, [this] { OnBackButtonPressed(); });
        RegisterAction(QVTInputAction::SelectNumPlayersMenu_StartGame, [this] { OnConfirmButtonPressed(); });
        m_Input->SelectSceneObject(UI().GetObject("EditPlayerButton"));
    }
}

void SelectNumPlayersMenu::SetGameSetupInformation(const GameSetupInformation& setup,
                                                   LobbyVisibility visibility) {
    m_GameSetupInformation = setup;
    m_LobbyVisibility = visibility;
    if (const MapRawData* map = m_DataProvider->m_Maps.GetMapData(setup.MapName)) {
        UI().SetTextLocKey("MapText", map->DisplayNameLocKey);
        m_MaxPlayers = map->MaxPlayerCount;
    }
    UI().SetTextLocKey("TimerModeText", GameSpeedExtensions::GetLocKey(setup.TimerMode));
    const std::string icon = GameSpeedExtensions::GetSpriteName(setup.TimerMode);
    m_PlayerAssetManager->GetAsset<Sprite>(
        icon, WhileAlive(this, [this](Sprite sprite) { UI().SetSprite("TimerModeIcon", sprite); }));
    UI().RebuildLayout("GameSetupLayoutGroup");

    auto& seats = UI().GetCollectionBinding(kSeats);
    seats.RemoveAllChildren();
    for (int seat = 2; seat <= m_MaxPlayers; ++seat) {
        UITools::BindingManager& slot = seats.AddChild(SlotId(seat));
        slot.ShowSceneObject("ToggleSlot", IsConsoleController());
        if (IsConsoleController()) {
            slot.SetButtonCallback("ToggleSlot", [this, &slot] { ToggleSlot(slot); });
        } else {
            slot.SetButtonCallback("ActivateSlotButton", [this] { AddPlayer(); });
            slot.SetButtonCallback("RemovePlayerButton", [this] { RemovePlayer(); });
        }
    }
    RefreshSlots();
    if (IsConsoleController()) {
        Selectable* card = UI().GetObject("EditPlayerButton").GetComponent<Selectable>();
        const auto toggleOf = [&](int seat) -> Selectable* {
            if (seat < 2 || seat > m_MaxPlayers)
                return nullptr;
            return seats.GetChild(SlotId(seat)).GetObject("ToggleSlot").GetComponent<Selectable>();
        };
        for (int seat = 2; seat <= m_MaxPlayers; ++seat)
            if (Selectable* toggle = toggleOf(seat)) {
                toggle->Links = {.Mode = Navigation::ModeType::Explicit,
                                 .Left = seat == 2 ? card : toggleOf(seat - 1),
                                 .Right = toggleOf(seat + 1)};
            }
        if (card) {
            card->Links.Mode = Navigation::ModeType::Explicit;
            card->Links.Right = toggleOf(2);
        }
        if (CorvantaInputManager* gamepad = Controller().Gamepad())
            gamepad->EventSystemSelectionChangedEvent.Add(this, [this](SceneObject selected) {
                OnPlayerCardSelected(selected == UI().GetObject("EditPlayerButton"));
                auto& children = UI().GetCollectionBinding(kSeats);
                for (const std::string& id : children.GetAllChildIds())
                    if (children.GetChild(id).GetObject("ToggleSlot") == selected)
                        OnPublicSlotSelected(true, children.GetChild(id));
            });
    }
}

void SelectNumPlayersMenu::RefreshSlots() {
    auto& seats = UI().GetCollectionBinding(kSeats);
    for (int seat = 2; seat <= m_MaxPlayers; ++seat) {
        if (!seats.IsChildExists(SlotId(seat)))
            continue;
        UITools::BindingManager& slot = seats.GetChild(SlotId(seat));
        const bool isActive = m_GameSetupInformation.NumberOfPlayers >= seat;
        slot.ShowSceneObject("ActivePanel", isActive);
        slot.ShowSceneObject("ActivatePanel", !isActive);
    }
}

void SelectNumPlayersMenu::AddPlayer() {
    m_SfxController->Play("SFX_PrimaryButtonPress");
    SetPlayerCount(std::min(m_MaxPlayers, m_GameSetupInformation.NumberOfPlayers + 1));
}

void SelectNumPlayersMenu::RemovePlayer() {
    if (m_GameSetupInformation.NumberOfPlayers <= MinPlayers) {
        m_SfxController->Play("SFX_Error");
        return;
    }
    m_SfxController->Play("SFX_Close");
    SetPlayerCount(m_GameSetupInformation.NumberOfPlayers - 1);
}

void SelectNumPlayersMenu::SetPlayerCount(int count) {
    m_GameSetupInformation.NumberOfPlayers = count;
    RefreshSlots();
}

void SelectNumPlayersMenu::ToggleSlot(UITools::BindingManager& slot) {
    if (slot.GetObject("ActivatePanel").IsActive())
        AddPlayer();
    else
        RemovePlayer();
    OnPublicSlotSelected(true, slot);
}

void SelectNumPlayersMenu::OnPublicSlotSelected(bool isSelected, UITools::BindingManager& slot) {
    if (!IsController())
        return;
    m_IconBarManager->ShowAction(QVTInputAction::SelectNumPlayersMenu_RemovePlayerSlot, isSelected);
    m_IconBarManager->ShowAction(QVTInputAction::SelectNumPlayersMenu_Customize, !isSelected);
    m_IconBarManager->SetButtonLocText(QVTInputAction::SelectNumPlayersMenu_RemovePlayerSlot,
                                       slot.GetObject("ActivatePanel").IsActive()
                                           ? "Console/Text/AddPlayerSlot"
                                           : "Console/Text/RemovePlayerSlot");
    m_IconBarManager->Rebuild();
}

void SelectNumPlayersMenu::OnPlayerCardSelected(bool isSelected) {
    if (!IsController())
        return;
    m_IconBarManager->ShowAction(QVTInputAction::SelectNumPlayersMenu_Customize, isSelected);
    m_IconBarManager->ShowAction(QVTInputAction::SelectNumPlayersMenu_RemovePlayerSlot, !isSelected);
    m_IconBarManager->Rebuild();
}

void SelectNumPlayersMenu::SetCustomisationData(const CustomisationData& data) {
    if (const PlayerColourRawData* colour =
            m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(data.ColourId)) {
        UI().SetImageColourField("PlayerBackgroundColor", TowardsWhite(colour->UITintColour));
        UI().SetImageColourField("PlayerGradientColor", TowardsWhite(colour->UITintColour));
        UI().SetImageColourField("CharacterPreviewOverlayColour", colour->PortraitTintColour);
        UI().SetImageColourField("CarriagePreviewColour", colour->TokenTintColour);
        UI().SetImageColourField("LocomotivePreviewColour", colour->TokenTintColour);
    }
    const CosmeticData& cosmetics = m_DataProvider->m_CosmeticData;
    const std::string character =
        cosmetics.GetCosmeticOrDefault(data.CharacterId, CosmeticType::Character).UniqueId;
    m_PlayerAssetManager->GetCharacterSprites(
        character, WhileAlive(this, [this](const Sprite& portrait, const Sprite& overlay) {
            UI().SetSprite("CharacterPreview", portrait);
            UI().ShowSceneObject("CharacterPreview", true);
            UI().SetSprite("CharacterPreviewOverlay", overlay);
        }));
    for (const auto& [sprite, binding] :
         {std::pair{
              cosmetics.GetCosmeticOrDefault(data.CarriageId, CosmeticType::Carriage).GetCosmeticSpriteName(),
              "CarriagePreview"},
          {cosmetics.GetCosmeticOrDefault(data.LocomotiveId, CosmeticType::Locomotive)
               .GetCosmeticSpriteName(),
           "LocomotivePreview"}}) {
        const std::string target = binding;
        m_PlayerAssetManager->GetAsset<Sprite>(
            sprite,
            WhileAlive(this, [this, target](const Sprite& picture) { UI().SetSprite(target, picture); }));
    }
}

void SelectNumPlayersMenu::OnEditPlayerButtonPressed() {
    Controller().PushState<PlayerCustomisation>().SetUserData(m_PlayerCustomisationStorage->Load(), false,
                                                              false);
}

void SelectNumPlayersMenu::OnConfirmButtonPressed() {
    ConfirmAsync();
}

Task<> SelectNumPlayersMenu::ConfirmAsync() {
    FrontEndController& controller = Controller();
    controller.PushState<LoadingPopup>().SetLoadingText(LocKeys::PopUps::TEXT_LOADING);
    LobbyList existing;
    try {
        existing = co_await GetExistingLobbies();
    } catch (const std::exception& error) {
        Log::Error(
            fmt::format("SelectNumPlayers: could not look for lobbies like this one: {0}", error.what()));
        // Only the loading popup is ours to take away; this screen stays below with its choices.
        if (controller.TopStateType() == Type::LoadingPopup)
            controller.PopState(Type::LoadingPopup);
        controller.PushState(Type::Connect);
        co_return;
    }
    if (controller.TopStateType() == Type::LoadingPopup)
        controller.PopState(Type::LoadingPopup);
    if (existing.empty())
        CreateGame();
    else
        ShowSameConfigurationPopup(existing.front());
}

Task<LobbyList> SelectNumPlayersMenu::GetExistingLobbies() {
    LobbyFilter filter;
    filter.AddMapFilter({m_GameSetupInformation.MapName});
    filter.AddGameSpeedFilter({m_GameSetupInformation.TimerMode});
    filter.AddPlayerCountFilter({m_GameSetupInformation.NumberOfPlayers});
    filter.AddVersionFilter({GameSetupInformation::CurrentMultiplayerVersion});
    LobbyList lobbies =
        co_await m_LobbyManager->GetMultiplayerPublicLobbiesAsync(kExistingLobbyCount, filter);
    std::erase_if(lobbies, [](const LobbyPtr& lobby) { return !lobby || lobby->IsFull(); });
    co_return lobbies;
}

void SelectNumPlayersMenu::ShowSameConfigurationPopup(LobbyPtr lobby) {
    FrontEndController& controller = Controller();
    controller.PushState<MessagePopup>()
        .WithTitle(LocKeys::PopUps::TEXT_SAME_CONFIG_TITLE)
        .WithBodyText(LocKeys::PopUps::TEXT_SAME_CONFIG_BODY)
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_YES)
        .WithConfirmButton([&controller, lobby] { controller.PushState<GameLobbyUIMenu>().JoinLobby(lobby); })
        .WithCancelButtonLabel(LocKeys::General::BUTTON_NO)
        .WithCancelButton([this] { CreateGame(); }, true);
}

void SelectNumPlayersMenu::CreateGame() {
    FrontEndController& controller = Controller();
    controller.PopState(kType);
    controller.PushState<GameLobbyUIMenu>().CreateGame(m_GameSetupInformation, m_LobbyVisibility, false);
}

void SelectNumPlayersMenu::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    if (IsController())
        m_Input->SelectSceneObject(UI().GetObject("EditPlayerButton"));
}

void SelectNumPlayersMenu::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
}

void SelectNumPlayersMenu::OnExit() {
    PanelViewState::OnExit();
    if (IsController()) {
        UnregisterAction(QVTInputAction::SelectNumPlayersMenu_Back);
        UnregisterAction(QVTInputAction::SelectNumPlayersMenu_StartGame);
    }
    if (CorvantaInputManager* gamepad = Controller().Gamepad())
        gamepad->EventSystemSelectionChangedEvent.RemoveAll(this);
    UI().GetCollectionBinding(kSeats).RemoveAllChildren();
}

} // namespace Corvanta
