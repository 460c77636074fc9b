/*
 * Edits one working copy of a player's look and shows it in a preview beside four tabs of items. A
 * `SetUserData` overload fills `m_CustomisationData`, and `SwitchTab` then rebuilds the current
 * tab's strip from the content tables. A press on an item or an accepted name changes that copy
 * alone and redraws the preview through `UpdatePreview`. `OnConfirmPressed` is the one way out
 * that passes the copy on, to storage and to the screen below. `m_currentTab` ties these steps
 * together, since item presses, highlight scrolling and navigation links all act on its
 * collection.
 */
#include "frontend/customisation/PlayerCustomisation.h"

#include "app/assets/PlayerAssetManager.h"
#include "app/audio/SFXController.h"
#include "app/player/NotificationManager.h"
#include "app/player/PlayerCustomisationStorage.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/time/Clock.h"
#include "engine/text/Localisation.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Selectable.h"
#include "frontend/lobby/LobbyBadWords.h"
#include "frontend/popups/MessagePopup.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/content/DataProvider.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {

namespace {

// Ties a cosmetic type to the names of its scene objects, so that tab code can loop over rows in
// place of four near-identical branches.
struct Tab {
    CosmeticType Type;
    const char *Button, *Panel, *SelectedState, *NotificationIcon, *Collection;
};

// The rows have to stand in the numeric order of `CosmeticType`, because `TabOf` uses the enum
// value as the index. The controller's left and right steps walk the same order.
constexpr Tab kTabs[] = {
    {CosmeticType::Colour, "ColorsTabButton", "ColorsPanel", "ColorsSelectedState", "ColoursNotificationIcon",
     "ColorsCollection"},
    {CosmeticType::Character, "CharactersTabButton", "CharactersPanel", "CharactersSelectedState",
     "CharactersNotificationIcon", "CharactersCollection"},
    {CosmeticType::Locomotive, "LocomotivesTabButton", "LocomotivesPanel", "LocomotivesSelectedState",
     "LocomotivesNotificationIcon", "LocomotivesCollection"},
    {CosmeticType::Carriage, "CarriagesTabButton", "CarriagesPanel", "CarriagesSelectedState",
     "CarriagesNotificationIcon", "CarriagesCollection"},
};

/// Colour items are laid out in lines of this many.
constexpr int kColoursInRow = 4;

constexpr const char* kChannel = "PlayerCustomisation";

// The index is not checked, so the type must be one of those with a row in `kTabs`.
const Tab& TabOf(CosmeticType type) {
    return kTabs[static_cast<int>(type)];
}

bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

// A console counts even when the controller define is off: it then gets the scrolling strip, but
// not the registered actions or the explicit navigation links.
bool FollowsHighlight() {
    return IsController() || PlatformChecker::IsConsole();
}

void LogOnChannel(std::string_view channel, std::string_view text) {
    Log::Error(fmt::format("[{0}] {1}", channel, text));
}

// Gives the name in the current language: an id "Fox" looks up "Content/Text/Character_Fox".
// `OnCosmeticItemPressed` also compares against this text to tell whether a bot still bears its
// character's name.
std::string CharacterDisplayName(const std::string& characterId) {
    return Localisation::Translate("Content/Text/Character_" + characterId);
}

} // namespace

// Keeps plain pointers to the services and owns none of them, so they have to outlive this screen.
void PlayerCustomisation::Construct(Named<UITools::BindingManager, kType> ui, DataProvider& data,
                                    NotificationManager& notifications, PlayerAssetManager& assets,
                                    SFXController& sfx, IPlayerCustomisationStorage& storage,
                                    ICorvantaInput& input, IPlayerNetworkIdManager& networkIds) {
    PanelViewState::Construct(ui);
    m_DataProvider = &data;
    m_NotificationManager = &notifications;
    m_PlayerAssetManager = &assets;
    m_SfxController = &sfx;
    m_PlayerCustomisationStorage = &storage;
    m_Input = &input;
    m_PlayerNetworkIdManager = &networkIds;
}

// Wires up the buttons and input only. There is no record yet at this point, so items and preview
// are drawn later, by `SetUserData`.
void PlayerCustomisation::OnEnter() {
    PanelViewState::OnEnter();
    BindButtons();
    UI().ShowSceneObject("ConsoleLeftTrigger", IsController());
    UI().ShowSceneObject("ConsoleRightTrigger", IsController());
    // Hidden until `UpdatePreview` knows from `m_CanEditName` whether this record's name may be
    // changed.
    UI().ShowSceneObject("EditDisplayName", false);
    UI().SetInputFieldOnEndEditCallback("DisplayNameInputField",
                                        [this](std::string text) { OnEditDisplayName(text); });
    if (IsController()) {
        m_CurrentTabIndex = 0;
        RegisterAction(QVTInputAction::PlayerCustomisation_Back, [this] { OnBackButtonPressed(); });
        RegisterAction(QVTInputAction::PlayerCustomisation_SaveChanges, [this] { OnConfirmPressed(); });
        RegisterAction(QVTInputAction::PlayerCustomisation_ChangeTabsLeft, [this] { HandleTabButtonLeft(); });
        RegisterAction(QVTInputAction::PlayerCustomisation_ChangeTabsRight,
                       [this] { HandleTabButtonRight(); });
        // Gives the gamepad a starting highlight. Once a record arrives, `SwitchTab` moves it on
        // to the equipped item.
        m_Input->SelectSceneObject(UI().GetObject("ColorsTabButton"));
    }
    // The subscription is bound to this object, so `OnExit` has to remove it again.
    if (FollowsHighlight())
        if (CorvantaInputManager* gamepad = Controller().Gamepad())
            gamepad->EventSystemSelectionChangedEvent.Add(this, &PlayerCustomisation::OnHighlightChanged);
}

// The tab's strip scrolls after the gamepad's highlight.
void PlayerCustomisation::OnHighlightChanged(SceneObject highlighted) {
    auto& collection = UI().GetCollectionBinding(TabOf(m_currentTab).Collection);
    const std::vector<std::string> ids = collection.GetAllChildIds();
    for (int index = 0; index < Count(ids); ++index) {
        // The event reports highlights from the whole screen. One that is not an item button of
        // the current tab matches nothing here and leaves the scroll target alone.
        if (collection.GetChild(ids[index]).GetObject("CosmeticItemButton") != highlighted)
            continue;
        // Spreads the items evenly over the range 0 to 1: the third of five gives 2 / 4 = 0.5. A
        // lone item is handled apart, as it would divide by zero.
        m_ScrollRectTargetHorizontalPosNormalized =
            ids.size() == 1 ? 0.0f : static_cast<float>(index) / static_cast<float>(ids.size() - 1);
        // Starting the clock again at zero is what sets the scroll in `OnUpdate` going.
        m_ScrollLerpCurrentTime = 0;
    }
}

void PlayerCustomisation::BindButtons() {
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("ConfirmButton", [this] { OnConfirmPressed(); });
    for (const Tab& tab : kTabs)
        UI().SetButtonCallback(tab.Button, [this, type = tab.Type] { SwitchTab(type); });
    // This only puts the focus in the field; the typed text comes back through the end-edit
    // callback set in `OnEnter`.
    UI().SetButtonCallback("EditDisplayNameButton",
                           [this] { UI().SelectInputField("DisplayNameInputField"); });
}

// Clearing the lobby and user id matters when the screen served a lobby before: without a lobby no
// colour counts as taken, and `IsDevicesOwnRecord` accepts any record that is not a bot's.
void PlayerCustomisation::SetUserData(CustomisationData data, bool isAi, bool canEditName) {
    m_LobbyData = nullptr;
    m_UserId.clear();
    m_CustomisationData = std::move(data);
    m_HasRecord = true;
    m_IsAI = isAi;
    m_CanEditName = canEditName;
    UpdatePreview();
    UI().ShowSceneObject("BotIndicator", false);
    // Has to follow the assignment of the record, because the items read their tint and selected
    // state from it.
    SwitchTab(m_currentTab);
}

void PlayerCustomisation::SetUserData(LobbyPtr lobby, const std::string& userId, int playerSlotIndex,
                                      bool canEditName) {
    m_LobbyData = std::move(lobby);
    m_UserId = userId;
    m_PlayerSlotIndex = playerSlotIndex;
    // Cleared before the lookup and set again only on success, so a record from an earlier call
    // cannot be confirmed for a seat that was not found.
    m_HasRecord = false;
    if (const LobbyUserData* user = m_LobbyData ? m_LobbyData->GetPlayerData(userId) : nullptr) {
        // A computer player disguised as a person counts as a person here, as it does in
        // `TakenBy`.
        m_IsAI = user->IsAIAndNotDisguised();
        UI().ShowSceneObject("BotIndicator", m_IsAI);
        // The look is copied out of the seat. Edits change this copy, and the lobby hears of them
        // only when the player confirms.
        m_CustomisationData = {.DisplayName = user->DisplayName,
                               .ColourId = user->ColourId,
                               .CharacterId = user->CharacterId,
                               .CarriageId = user->CarriageId,
                               .LocomotiveId = user->LocomotiveId};
        m_HasRecord = true;
        m_CanEditName = canEditName;
        UpdatePreview();
    } else {
        LogOnChannel(kChannel, "Couldn't find user data for " + userId);
    }
    SwitchTab(m_currentTab);
}

// Empties and refills the tab's collection, so it also serves to redraw the current tab when a new
// record arrives.
void PlayerCustomisation::SwitchTab(CosmeticType type) {
    m_currentTab = type;
    const Tab& shown = TabOf(type);
    if (FollowsHighlight())
        m_CurrentScrollRect =
            UI().GetObject("ScrollRect_" + std::string(ToString(type))).GetComponent<ScrollList>();
    for (const Tab& tab : kTabs) {
        UI().ShowSceneObject(tab.Panel, tab.Type == type);
        UI().ShowSceneObject(tab.SelectedState, tab.Type == type);
    }
    auto& collection = UI().GetCollectionBinding(shown.Collection);
    collection.RemoveAllChildren();
    // Read once for the whole strip and handed to each item, rather than asked for again per item.
    const std::vector<std::string> newIds = m_NotificationManager->GetNewCosmeticIds();
    const auto items = GetSortedCosmeticDataForTab(type);
    for (int index = 0; index < Count(items); ++index) {
        // The unique id is the key of a child, so of two rows with the same id only the first gets
        // an item.
        if (collection.IsChildExists(items[index]->UniqueId))
            continue;
        FillItem(collection.AddChild(items[index]->UniqueId), *items[index], newIds);
    }
    // Comes after the strip is filled, since the links and the highlight need the new buttons to
    // exist.
    if (IsController())
        SetUpNavigation(EquippedIndex());
    UpdateTabNotifications();
}

void PlayerCustomisation::FillItem(UITools::BindingManager& item, const CosmeticRawData& cosmetic,
                                   const std::vector<std::string>& newIds) {
    const std::string& key = cosmetic.LocalisationKey;
    // An empty key, a missing term and an empty translation all end the same way: the item shows
    // its unique id as its name.
    const std::string text = !key.empty() && Localisation::HasTerm(key) ? Localisation::Translate(key) : "";
    item.SetTextField("CosmeticName", text.empty() ? cosmetic.UniqueId : text);
    const std::string uniqueId = cosmetic.UniqueId;
    // The callback keeps the id and looks the row up again when pressed. A press on an id that is
    // no longer known does nothing.
    item.SetButtonCallback("CosmeticItemButton", [this, uniqueId] {
        if (const auto* chosen = m_DataProvider->m_CosmeticData.GetCosmeticRawData(uniqueId))
            OnCosmeticItemPressed(*chosen);
    });
    if (m_currentTab == CosmeticType::Colour) {
        FillColourItem(item, cosmetic.UniqueId);
    } else {
        // Items other than colours are tinted with the colour in the working copy, so the player
        // sees them as they would look when worn. An unknown colour id leaves the tint as it was.
        if (const auto* colour = m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(
                m_CustomisationData.ColourId))
            item.SetImageColourField("PlayerColour", colour->PortraitTintColour);
        SetCosmeticDataSprite(item, cosmetic);
        item.ShowSceneObject("SelectedState",
                             cosmetic.UniqueId == m_CustomisationData.GetEquippedItemOfType(m_currentTab));
    }
    item.ShowSceneObject("NotificationIcon", Corvanta::Contains(newIds, cosmetic.UniqueId));
}

void PlayerCustomisation::FillColourItem(UITools::BindingManager& item, const std::string& colourId) {
    const auto* colour = m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(colourId);
    if (!colour) {
        LogOnChannel(kChannel, "Couldn't find ColourRawData " + colourId);
        item.ShowSceneObject("SelectedState", false);
        return;
    }
    // An empty holder means the colour is free. The developer switch forces that result, which
    // clears the taken mark and leaves the button usable.
    const auto holder = m_AllowSelectionOfTakenColours ? std::nullopt : TakenBy(colourId);
    item.ShowSceneObject("TakenState", holder.has_value());
    item.SetButtonInteractable("CosmeticItemButton", !holder);
    if (holder) {
        if (const auto* held =
                m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(holder->ColourId)) {
            item.SetImageColourField("PlayerIconColour", held->UITintColour);
            item.SetImageColourField("PlayerIconCharacterColour", held->PortraitTintColour);
        }
        SetCharacterSprites(item, holder->CharacterId, "PlayerIconCharacter", "PlayerIconCharacterOverlay");
    }
    item.SetImageColourField("PlayerColour", colour->PortraitTintColour);
    item.ShowSceneObject("SelectedState", colourId == m_CustomisationData.ColourId);
}

// Another seat of the lobby that shows as a person: a human, or a computer player disguised as one.
std::optional<LobbyUserData> PlayerCustomisation::TakenBy(const std::string& colourId) const {
    // A local game has no other seats to compare with, so every colour is free.
    if (!m_LobbyData)
        return {};
    // The player's own seat is skipped, or their present colour would show as taken. The first
    // match is returned as a copy, with the character and colour that the taken mark needs.
    for (const LobbyUserData& user : m_LobbyData->UserData.Values())
        if (user.UserId != m_UserId && !user.IsAIAndNotDisguised() && user.ColourId == colourId)
            return user;
    return {};
}

void PlayerCustomisation::SetCosmeticDataSprite(UITools::BindingManager& item,
                                                const CosmeticRawData& cosmetic) {
    // A character has separate base and overlay pictures. The other types put one and the same
    // sprite in both slots.
    if (cosmetic.Type == CosmeticType::Character)
        return SetCharacterSprites(item, cosmetic.UniqueId, "CosmeticImage", "CosmeticColourOverlaySprite");
    const std::string sprite = cosmetic.GetCosmeticSpriteName();
    m_PlayerAssetManager->GetAsset<Sprite>(sprite, [&item](Sprite loaded) {
        item.SetSprite("CosmeticImage", loaded);
        item.SetSprite("CosmeticColourOverlaySprite", loaded);
    });
}

// Serves both list items and the large preview; the two object names decide which images are
// filled. For an id "Fox" it loads "Character_Fox_Base" and "Character_Fox_Colour".
void PlayerCustomisation::SetCharacterSprites(UITools::BindingManager& ui, const std::string& characterId,
                                              const char* base, const char* overlay) {
    // Goes through the default lookup, so the asset names are built from a character of the
    // content table and not from the raw id in a record.
    const std::string id =
        m_DataProvider->m_CosmeticData.GetCosmeticOrDefault(characterId, CosmeticType::Character).UniqueId;
    m_PlayerAssetManager->GetAsset<Sprite>("Character_" + id + "_Base",
                                           [&ui, base](Sprite sprite) { ui.SetSprite(base, sprite); });
    m_PlayerAssetManager->GetAsset<Sprite>("Character_" + id + "_Colour",
                                           [&ui, overlay](Sprite sprite) { ui.SetSprite(overlay, sprite); });
}

// Both the strip and `EquippedIndex` take their order from here, which keeps an index found in one
// valid in the other.
Rows<CosmeticRawData> PlayerCustomisation::GetSortedCosmeticDataForTab(CosmeticType tab) const {
    return m_DataProvider->m_CosmeticData.GetAllDataOfType(tab);
}

void PlayerCustomisation::UpdateTabNotifications() {
    const std::vector<std::string> newIds = m_NotificationManager->GetNewCosmeticIds();
    for (const Tab& tab : kTabs) {
        // New ids that the content table does not know are passed over and light no tab.
        const bool hasNew = std::ranges::any_of(newIds, [&](const std::string& id) {
            const auto* cosmetic = m_DataProvider->m_CosmeticData.GetCosmeticRawData(id);
            return cosmetic && cosmetic->Type == tab.Type;
        });
        // The open tab gets no icon, as its new items carry their own.
        UI().ShowSceneObject(tab.NotificationIcon, hasNew && tab.Type != m_currentTab);
    }
}

void PlayerCustomisation::OnCosmeticItemPressed(const CosmeticRawData& cosmetic) {
    m_SfxController->Play("SFX_PrimaryButtonPress");
    m_NotificationManager->MarkCosmeticAsSeen(cosmetic.UniqueId);
    auto& collection = UI().GetCollectionBinding(TabOf(m_currentTab).Collection);
    // Updates the marks in place rather than calling `SwitchTab`, which would rebuild the strip
    // and move the gamepad's highlight.
    for (const std::string& id : collection.GetAllChildIds()) {
        auto& child = collection.GetChild(id);
        child.ShowSceneObject("SelectedState", id == cosmetic.UniqueId);
        if (id == cosmetic.UniqueId)
            child.ShowSceneObject("NotificationIcon", false);
    }
    // A bot still named after its character takes the new character's name; one with another name
    // keeps it. This must run before the new item is equipped, because the test needs the old
    // `CharacterId`.
    if (m_currentTab == CosmeticType::Character && m_IsAI &&
        m_CustomisationData.DisplayName == CharacterDisplayName(m_CustomisationData.CharacterId))
        m_CustomisationData.DisplayName = CharacterDisplayName(cosmetic.UniqueId);
    m_CustomisationData.SetEquippedItemOfType(m_currentTab, cosmetic.UniqueId);
    UpdatePreview();
}

// Redraws everything from the working copy, so callers change the record first. Ids without a row
// fall back to the default of their type, while an unknown colour leaves the tints unchanged.
void PlayerCustomisation::UpdatePreview() {
    UI().ShowSceneObject("EditDisplayName", m_CanEditName);
    if (m_CanEditName)
        UI().SetInputField("DisplayNameInputField", m_CustomisationData.DisplayName);
    const CosmeticData& cosmetics = m_DataProvider->m_CosmeticData;
    const auto& character =
        cosmetics.GetCosmeticOrDefault(m_CustomisationData.CharacterId, CosmeticType::Character);
    const auto& carriage =
        cosmetics.GetCosmeticOrDefault(m_CustomisationData.CarriageId, CosmeticType::Carriage);
    const auto& locomotive =
        cosmetics.GetCosmeticOrDefault(m_CustomisationData.LocomotiveId, CosmeticType::Locomotive);
    SetCharacterSprites(UI(), character.UniqueId, "CharacterPreview", "CharacterPreviewOverlay");
    m_PlayerAssetManager->GetAsset<Sprite>(carriage.GetCosmeticSpriteName(), [this](Sprite sprite) {
        UI().SetSprite("CarriagePreview", sprite);
    });
    m_PlayerAssetManager->GetAsset<Sprite>(locomotive.GetCosmeticSpriteName(), [this](Sprite sprite) {
        UI().SetSprite("LocomotivePreview", sprite);
    });
    if (const auto* colour =
            m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(m_CustomisationData.ColourId))
        for (const char* id :
             {"CharacterPreviewOverlayColour", "CarriagePreviewColour", "LocomotivePreviewColour"})
            UI().SetImageColourField(id, colour->PortraitTintColour);
}

// Checks a typed name before the record takes it. A platform filter counts as refusing when it
// returns any other text, so "abcd" coming back as "a**d" restores the old name in full; the
// filtered text is never used.
void PlayerCustomisation::OnEditDisplayName(const std::string& text) {
    if (text == m_CustomisationData.DisplayName)
        return;
    const std::string oldName = m_CustomisationData.DisplayName;
    // The platform filter answers through a callback, perhaps after the player has left the
    // screen, hence the `WhileAlive` wrapper. The text and old name are captured by value for the
    // same reason.
    const auto apply = WhileAlive(this, [this, text, oldName](bool isRefused) {
        if (isRefused) {
            LogOnChannel("GameLobbyUIMenu",
                         fmt::format("\"{0}\" contains bad words and is reverted to the old name", text));
            UI().SetInputField("DisplayNameInputField", oldName);
            Controller()
                .PushState<MessagePopup>()
                .WithTitle(LocKeys::PopUps::TEXT_INAPPROPIATE_NAME_TITLE)
                .WithBodyText(LocKeys::PopUps::TEXT_INAPPROPIATE_NAME_BODY)
                .WithCancelButton({})
                .WithCancelButtonLabel(LocKeys::General::BUTTON_OK);
        } else {
            // The record takes the name only here, so until the check has answered it still holds
            // the old one.
            m_CustomisationData.DisplayName = text;
        }
        UpdatePreview();
    });
    // The same words are refused on every edition; a console's own filter may refuse more.
    if (LobbyBadWords::FindInappropriateWord(text))
        apply(true);
    else if (auto* platform = Platform::Get())
        platform->ProfanityFilterAsync(
            text, EFilterTextContext::Name, "",
            [apply, text](const std::string& filtered) { apply(filtered != text); });
    else
        apply(false);
}

// A lobby's seat is the device's own only when it is the local player's; a guest's or a phone's is not.
bool PlayerCustomisation::IsDevicesOwnRecord() const {
    if (m_IsAI || !m_HasRecord)
        return false;
    if (!m_LobbyData)
        return true;
    // The id that counts as the local player's depends on the lobby's game mode, so it is asked
    // for with the lobby at hand.
    return m_PlayerNetworkIdManager->GetForGameMode(*m_LobbyData) == m_UserId;
}

void PlayerCustomisation::OnConfirmPressed() {
    if (IsDevicesOwnRecord())
        m_PlayerCustomisationStorage->Save(m_CustomisationData);
    // Has to come before the two lookups below: only once this screen is popped are the top state
    // and its type those of the screen that receives the record.
    Close();
    const FrontEndViewStateType below = Controller().TopStateType();
    IFrontEndViewState* screen = Controller().PeekState();
    if (!m_HasRecord) {
        LogOnChannel(kChannel, "Couldn't find user data for " + m_UserId + "; nothing is handed back");
        return;
    }
    // Both the state type and the interface have to match; otherwise control falls through to the
    // log line at the end. The task is started and not awaited, and it takes the id and the record
    // by value, so it does not lean on this screen.
    if (below == FrontEndViewStateType::GameLobbyUIMenu || below == FrontEndViewStateType::CompanionAppLobby)
        if (auto* lobby = dynamic_cast<ILobbyCustomisationReceiver*>(screen))
            return void(lobby->SetCustomisationData(m_UserId, m_CustomisationData, m_PlayerSlotIndex));
    if (below == FrontEndViewStateType::SelectNumPlayersMenu)
        if (auto* local = dynamic_cast<ILocalCustomisationReceiver*>(screen))
            return local->SetCustomisationData(m_CustomisationData);
    LogOnChannel(kChannel, "Parent state is not a GameLobbyUIMenu or SelectNumPlayers");
}

void PlayerCustomisation::OnUpdate() {
    PanelViewState::OnUpdate();
    // The clock starts out equal to the duration, so nothing scrolls until a highlight change sets
    // it to zero.
    if (FollowsHighlight() && m_ScrollLerpCurrentTime < m_ScrollLerpDuration) {
        if (m_CurrentScrollRect) {
            Vector2 position = m_CurrentScrollRect->NormalisedPosition();
            const float progress = std::clamp(m_ScrollLerpCurrentTime / m_ScrollLerpDuration, 0.0f, 1.0f);
            // Each frame closes a share of the gap still left, and the share grows with time: at
            // 0.25 of 0.5 seconds it is half of the rest. The vertical position is kept.
            position.x += (m_ScrollRectTargetHorizontalPosNormalized - position.x) * progress;
            m_CurrentScrollRect->SetNormalisedPosition(position);
        }
        m_ScrollLerpCurrentTime += Time::DeltaTime();
    }
    // The lobby goes on refreshing underneath, so that a game that starts meanwhile is not missed.
    if (IFrontEndViewState* below = Controller().PeekPreviousState();
        below && (below->m_StateType() == FrontEndViewStateType::GameLobbyUIMenu ||
                  below->m_StateType() == FrontEndViewStateType::CompanionAppLobby))
        below->OnUpdate();
}

// Sets the highlight again after another state was on top, such as the popup for a refused name.
void PlayerCustomisation::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    if (IsController())
        SetUpNavigation(EquippedIndex());
}

void PlayerCustomisation::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
}

void PlayerCustomisation::OnExit() {
    PanelViewState::OnExit();
    if (CorvantaInputManager* gamepad = Controller().Gamepad())
        gamepad->EventSystemSelectionChangedEvent.RemoveAll(this);
    // These are the same four actions that `OnEnter` registers under the same condition; one added
    // there has to be added here too.
    if (IsController())
        for (const QVTInputAction action :
             {QVTInputAction::PlayerCustomisation_Back, QVTInputAction::PlayerCustomisation_SaveChanges,
              QVTInputAction::PlayerCustomisation_ChangeTabsLeft,
              QVTInputAction::PlayerCustomisation_ChangeTabsRight})
            UnregisterAction(action);
}

void PlayerCustomisation::HandleTabButtonLeft() {
    StepTab(-1);
}

void PlayerCustomisation::HandleTabButtonRight() {
    StepTab(1);
}

void PlayerCustomisation::StepTab(int step) {
    // Adding 4, the number of tabs, keeps the left operand from going negative, as `%` in C++
    // would then give a negative index. Left from 0 gives 3 % 4 = 3, and right from 3 gives 8 % 4
    // = 0.
    m_CurrentTabIndex = (m_CurrentTabIndex + step + 4) % 4;
    SwitchTab(kTabs[m_CurrentTabIndex].Type);
}

int PlayerCustomisation::EquippedIndex() const {
    const auto items = GetSortedCosmeticDataForTab(m_currentTab);
    const std::string& equipped = m_CustomisationData.GetEquippedItemOfType(m_currentTab);
    for (int index = 0; index < Count(items); ++index)
        if (items[index]->UniqueId == equipped)
            return index;
    // With nothing equipped in this tab the first item stands in, so the gamepad still has
    // somewhere to start.
    return 0;
}

// Takes an index counted over the content rows and applies it to the child ids, so the two have to
// run in the same order. An index past the end is clamped to the last item.
void PlayerCustomisation::SetUpNavigation(int selectedIndex) {
    auto& collection = UI().GetCollectionBinding(TabOf(m_currentTab).Collection);
    const std::vector<std::string> ids = collection.GetAllChildIds();
    if (ids.empty())
        return;
    // An index outside the strip gives null, which serves as "no link" in that direction, so the
    // links below need no edge checks of their own.
    const auto button = [&](int index) -> Selectable* {
        if (index < 0 || index >= Count(ids))
            return nullptr;
        return collection.GetChild(ids[index]).GetObject("CosmeticItemButton").GetComponent<Selectable>();
    };
    m_Input->SelectSceneObject(collection.GetChild(ids[std::clamp(selectedIndex, 0, Count(ids) - 1)])
                                   .GetObject("CosmeticItemButton"));
    if (ids.size() == 1)
        return;
    // Only colours wrap into lines, so only they link up and down. Of ten colours, index 5 links
    // up to 1 and down to 9, while index 7 has nothing below, as 11 is out of range. Left and
    // right run on across line ends: left of 4 is 3.
    const bool isGrid = m_currentTab == CosmeticType::Colour;
    for (int index = 0; index < Count(ids); ++index)
        if (Selectable* item = button(index))
            item->Links = {.Mode = Navigation::ModeType::Explicit,
                           .Up = isGrid && index >= kColoursInRow ? button(index - kColoursInRow) : nullptr,
                           .Down = isGrid ? button(index + kColoursInRow) : nullptr,
                           .Left = button(index - 1),
                           .Right = button(index + 1)};
}

} // namespace Corvanta
