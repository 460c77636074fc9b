// The lobby's seats: drawing one, the host's edits, customisation results and the colour repair.

#include "app/assets/PlayerAssetManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/async/Cancellation.h"
#include "core/data/Strings.h"
#include "frontend/customisation/PlayerCustomisation.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/lobby/LobbyBadWords.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/ILumoraPlatformIconProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/SPLobbySettingsManager.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "rules/content/DataProvider.h"
#include "ui/bindings/BindingManager.h"

#include <fmt/format.h>

namespace Corvanta {

namespace {

// A name's marks come before it: the text-sprite tags of a computer player and of a friend.
constexpr const char* kPlainName = LocKeys::Lobby::TEXT_SEAT_NAME;
constexpr const char* kAIName = LocKeys::Lobby::TEXT_SEAT_NAME_AI;
constexpr const char* kFriendName = LocKeys::Lobby::TEXT_SEAT_NAME_FRIEND;

/// A seat's panels are paler than the player's colour, so that its texts stand out.
Colour TowardsWhite(Colour colour) {
    // Moves each channel 42 percent of its way to 1: 0 becomes 0.42, 0.5 becomes 0.71 and 1 stays
    // 1. The result can never pass 1, and an opaque colour stays opaque.
    constexpr float kLift = 0.42f;
    const auto lift = [](float channel) { return channel + (1 - channel) * kLift; };
    return {lift(colour.R), lift(colour.G), lift(colour.B), lift(colour.A)};
}

/// The name after its marks. What a player calls themselves goes in as a parameter, so it is never markup.
void SetMarkedName(UITools::BindingManager& slot, const char* marks, const std::string& name) {
    slot.SetTextLocField("PlayerActivePanelDisplayName", marks, {{"Name", name}});
}

} // namespace

// Finds the platform icon, which may take a wait, then hands over to FinishPlayerSlotData. The
// lobby and the member are taken by value and the slot as a weak reference, because by the time
// the wait ends the caller's loop is over, the lobby may have been replaced and the slot may be
// gone.
Task<> GameLobbyUIMenu::SetPlayerSlotData(Weak<UITools::BindingManager> slot, LobbyPtr lobby,
                                          LobbyUserData member, int index, int humanCount) {
    Sprite icon;
    const bool hasPlatformIcon = IsControllerBuild() && !lobby->IsLocal() && !member.IsAIAndNotDisguised();
    // This seat's icon is made from the device's own platform and the cross-platform symbol,
    // without asking the hub about the member's id. If there is no icon provider, the icon stays
    // empty.
    if (hasPlatformIcon && member.IsDisguisedAI() && m_PlatformIconProvider)
        icon = m_PlatformIconProvider->GetForPlatformAndSymbol(VLW::Hub::DeviceInfo::GetDevicePlatform(),
                                                               PlatformIcon::CrossPlatform);
    else if (hasPlatformIcon && member.IsHuman())
        icon = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(member.UserId);
    if (slot)
        FinishPlayerSlotData(*slot, *lobby, member, index, humanCount, icon);
}

// Draws one taken seat from the records it is given, not from whatever seat m_LobbyData now holds
// at this index. Slots are reused for different members, so visibility is set both ways each time
// rather than only switched on.
void GameLobbyUIMenu::FinishPlayerSlotData(UITools::BindingManager& slot, const LobbyData& lobby,
                                           const LobbyUserData& member, int index, int humanCount,
                                           const Sprite& icon) {
    const std::string myId = MyId();
    const bool isOwner = m_LobbyData && lobby.IsPlayerLobbyOwner(member.UserId);
    const bool isBot = member.IsAIAndNotDisguised();
    const bool isMe = member.UserId == myId;
    const bool iAmOwner = lobby.IsPlayerLobbyOwner(myId);

    // In a long-distance game people come and go, so being ready reads as having joined and not
    // being ready as just viewing. A computer player is never waited for, and its difficulty
    // replaces either text.
    std::string status = lobby.IsLongDistance()
                             ? (member.IsReady ? LocKeys::Lobby::TEXT_JOINED : LocKeys::Lobby::TEXT_VIEWING)
                             : (member.IsReady ? LocKeys::Lobby::TEXT_READY : LocKeys::Lobby::TEXT_NOT_READY);
    if (isBot)
        status = AIPlayerTypeExtensions::GetLocKey(member.AIPlayerType);
    // SetPlayerSlots hides the PlayerReady item for the host and for computer players, so their
    // status goes to the other text.
    slot.SetTextLocKey(isBot || isOwner ? "AiStatusText" : "PlayerReadyText", status);
    // Both sit in an item that the layout keeps hidden; tools that read the seat find them there.
    slot.SetTextField("PlayerActivePanelPlayerId", member.UserId);
    slot.SetTextField("AITypeText", AIPlayerTypeExtensions::GetLocKey(member.AIPlayerType));

    // The host may remove computer players. In pass and play, people can be removed too, but never
    // the first seat and never below two: with 3 people seats 1 and 2 have the button, and with 2
    // people none has.
    const bool canRemove =
        (isBot && iAmOwner) || (lobby.IsPassAndPlay() && humanCount > 2 && index >= 1 && member.IsHuman());
    slot.ShowSceneObject("RemovePlayerButton", canRemove);
    slot.ShowSceneObject("EditPlayerButton", CanCustomise(&member));
    slot.ShowSceneObject("IsPlayerSprite", isMe && !lobby.IsPassAndPlay());
    slot.ShowSceneObject("AiIcon", isBot);
    slot.ShowSceneObject("AiLeftBtn", isBot && iAmOwner);
    slot.ShowSceneObject("AiRightBtn", isBot && iAmOwner);
    if (!IsControllerBuild()) {
        // The callbacks hold a copy of the member as drawn now. Each redraw sets them again, so
        // the next press starts from the difficulty that the seat is showing.
        slot.SetButtonCallback("AiLeftBtn", [this, member, index] { OnAITypeChanged(-1, member, index); });
        slot.SetButtonCallback("AiRightBtn", [this, member, index] { OnAITypeChanged(1, member, index); });
    }
    slot.ShowSceneObject("PlayerIcon", !member.IsReady);
    slot.ShowSceneObject("TickIcon", member.IsReady);
    slot.ShowSceneObject("PlayerReadyBackground", member.IsReady);
    slot.ShowSceneObject("PlatformIcon", static_cast<bool>(icon));
    if (icon)
        slot.SetSprite("PlatformSprite", icon);

    // A colour id that the data does not know leaves the slot's colours as they were. The panels
    // get the paler tint, while the character and the train pieces keep their full one.
    if (const PlayerColourRawData* colour =
            m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(member.ColourId)) {
        slot.SetImageColourField("PlayerBackgroundColor", TowardsWhite(colour->UITintColour));
        slot.SetImageColourField("PlayerGradientColor", TowardsWhite(colour->UITintColour));
        slot.SetImageColourField("CharacterPreviewOverlayColour", colour->PortraitTintColour);
        slot.SetImageColourField("CarriagePreviewColour", colour->TokenTintColour);
        slot.SetImageColourField("LocomotivePreviewColour", colour->TokenTintColour);
    }
    // An id that is unset or unknown falls back to the default cosmetic, so there is always a
    // sprite to ask for. TryGiveDistinctCharacters uses the same lookup, which keeps its idea of a
    // clash equal to what is seen here.
    const CosmeticData& cosmetics = m_DataProvider->m_CosmeticData;
    const std::string character =
        cosmetics.GetCosmeticOrDefault(member.CharacterId, CosmeticType::Character).UniqueId;
    const std::string carriage =
        cosmetics.GetCosmeticOrDefault(member.CarriageId, CosmeticType::Carriage).GetCosmeticSpriteName();
    const std::string locomotive =
        cosmetics.GetCosmeticOrDefault(member.LocomotiveId, CosmeticType::Locomotive).GetCosmeticSpriteName();
    // Sprites may be delivered after the slot has been destroyed. The callbacks hold this weak
    // reference and test it first, where a plain reference would dangle.
    const Weak<UITools::BindingManager> view = &slot;
    m_PlayerAssetManager->GetCharacterSprites(character,
                                              [view](const Sprite& portrait, const Sprite& overlay) {
                                                  if (!view)
                                                      return;
                                                  view->SetSprite("CharacterPreview", portrait);
                                                  view->ShowSceneObject("CharacterPreview", true);
                                                  view->SetSprite("CharacterPreviewOverlay", overlay);
                                              });
    for (const auto& [id, binding] :
         {std::pair{carriage, "CarriagePreview"}, {locomotive, "LocomotivePreview"}}) {
        // The callback can outlive this pass of the loop, so it takes its own copy of the
        // binding's name.
        const std::string target = binding;
        m_PlayerAssetManager->GetAsset<Sprite>(id, [this, view, target](const Sprite& sprite) {
            if (view && m_IsStateActive)
                view->SetSprite(target, sprite);
        });
    }
    slot.ShowSceneObject("NotificationIcon", false);

    const char* prefix = isBot ? kAIName : kPlainName;
    bool showsAddFriend = false, canAddFriend = false, isRequestSent = false;
    // Friendship means nothing for one's own seat, nor where people share a table, so those seats
    // keep the plain or the computer player's mark and are offered no friend button.
    if (!isMe && !lobby.IsPassAndPlay() && !lobby.IsCompanionApp()) {
        if (m_HubManager->IsFriend(member.UserId)) {
            prefix = kFriendName;
        } else if (m_IsAllowedToAddFriends && member.IsHuman()) {
            // A computer player cannot answer a friend request, and the table says which seats computers
            // took: none of them is offered one, whether it plays under a person's name or not.
            showsAddFriend = true;
            const HubManager::FriendRequests sent = m_HubManager->GetAllSentFriendRequests();
            // An accepted request no longer counts as on its way. So a member who accepted once
            // but is not a friend now can be asked again, while an unanswered request leaves the
            // button visible but not pressable.
            isRequestSent = std::ranges::any_of(sent, [&](const VLW::Hub::FriendRequest& request) {
                return request.FriendId == member.UserId &&
                       request.FriendRequestState != VLW::Hub::FriendRequestState::Accepted;
            });
            canAddFriend = m_HubManager->IsHubLoggedIn() && !isRequestSent;
        }
    }
    SetMarkedName(slot, prefix, PlayerUtilities::GetDisplayName(isMe, member));
    // Around one table everyone sits at this device, and each types their own name over the seat's.
    const bool isNamedHere = lobby.IsPassAndPlay() && member.IsHuman() && !IsControllerBuild();
    slot.ShowSceneObject("NameInputField", isNamedHere);
    if (isNamedHere) {
        // What was last written to the field is remembered per seat, and the field is written only
        // when the member or the name differs. Without this, any redraw would overwrite a name
        // while it is being typed.
        const std::pair shown{member.UserId, member.GetDisplayName()};
        if (std::exchange(m_SeatNameFields[index], shown) != shown)
            slot.SetInputField("NameInputField", shown.second);
        // Only the member's id is kept, and RenameSeat looks the seat up again when typing ends,
        // by which time the lobby may have been replaced.
        slot.SetInputFieldOnEndEditCallback("NameInputField", [this, id = member.UserId](std::string text) {
            RenameSeat(id, std::move(text));
        });
    }
    if (!IsControllerBuild()) {
        slot.ShowSceneObject("AddFriendButton", showsAddFriend);
        slot.SetButtonCallback("AddFriendButton", [this, member] { OnAddFriendButtonPressed(member); });
        slot.SetButtonInteractable("AddFriendButton", canAddFriend);
        // A request on its way reads as such, rather than as a button that does nothing.
        slot.SetTextLocKey("AddFriendButtonText", isRequestSent ? LocKeys::Lobby::BUTTON_FRIEND_REQUEST_SENT
                                                                : LocKeys::Lobby::BUTTON_ADD_FRIEND);
    }
}

// Opens the customisation screen for one seat. The right to do so is tested again here, because
// the lobby may have changed since the button was drawn; the test also rules out an empty seat, so
// the pointer can be used below.
void GameLobbyUIMenu::OnEditPlayerPressed(int index) {
    if (!m_LobbyData)
        return;
    const LobbyUserData* seat = m_LobbyData->GetPlayerByIndex(index);
    if (!CanCustomise(seat))
        return;
    // The cast gives null both when no state was pushed and when it is of another type, so one
    // test covers both.
    auto* screen =
        dynamic_cast<PlayerCustomisation*>(TryPushState(FrontEndViewStateType::PlayerCustomisation));
    if (!screen)
        return;
    if (IsControllerBuild() || PlatformChecker::IsConsole())
        SetSlotButtonsInteractable(false);
    // Names are typed only where the people at one table share the device, and never on a console.
    const bool canEditName =
        (m_LobbyData->IsPassAndPlay() || m_LobbyData->IsCompanionApp()) && !PlatformChecker::IsConsole();
    screen->SetUserData(m_LobbyData, seat->UserId, index, canEditName);
}

// A seat's edit that the service refuses leaves the seats as they were. It refuses every edit once the
// table has closed, which a fresh look at the lobby finds and tells.
Task<LobbyPtr> GameLobbyUIMenu::EditSeats(Task<LobbyPtr> edit) {
    // Every caller must expect null, which means the edit did not happen and the lobby in hand
    // still stands. A cancellation is not a refusal and is passed on; its handler has to come
    // before the general one, or it could be swallowed there.
    try {
        co_return co_await edit;
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("GameLobbyUIMenu: The service refused a seat's edit: ") + error.what());
    }
    // The refresh stands after the try block because C++ does not allow co_await inside a handler.
    // It is skipped for a local lobby, for a closed screen and while another update runs; the flag
    // is raised before the wait so that a second refusal does not start a second refresh.
    if (m_IsStateActive && m_LobbyData && !m_LobbyData->IsLocal() && !m_IsUpdating) {
        m_IsUpdating = true;
        co_await RefreshLobby();
    }
    co_return nullptr;
}

// Adds a computer player of medium difficulty. The lobby that comes back replaces the present one
// as a whole, and pointers into the former one must not be used after that.
Task<> GameLobbyUIMenu::OnAddBotPressed() {
    if (!m_LobbyData)
        co_return;
    const LobbyPtr lobby = co_await EditSeats(
        m_LobbyManager->AddAIPlayer(m_LobbyData->GameId, AIPlayerType::Medium, false, std::nullopt));
    // The screen may have been left during the wait, in which case the answer is dropped and
    // neither the settings nor the view is touched.
    if (!lobby || !m_IsStateActive)
        co_return;
    m_LobbyData = lobby;
    // The single-player settings keep their own list of computer players, which has to follow each
    // seat added to the lobby.
    if (lobby->IsSinglePlayer())
        m_SPLobbySettingsManager->AddAI(AIPlayerType::Medium);
    UpdateUI();
    if (IsControllerBuild())
        SelectPlayer(m_CurrentPlayerIndex);
}

Task<> GameLobbyUIMenu::OnAddPersonPressed() {
    if (!m_LobbyData)
        co_return;
    const LobbyPtr lobby = co_await EditSeats(m_LobbyManager->AddGuest(m_LobbyData->GameId, false));
    if (!lobby || !m_IsStateActive)
        co_return;
    m_LobbyData = lobby;
    // The seats are redrawn directly, without the comparison that UpdateUI makes first.
    SetPlayerSlots();
    if (IsControllerBuild() && lobby->IsPassAndPlay())
        SelectPlayer(m_CurrentPlayerIndex);
}

// An empty name, or one with a word that is not allowed, gives the seat its name back.
Task<> GameLobbyUIMenu::RenameSeat(std::string userId, std::string text) {
    const LobbyUserData* seat = m_LobbyData ? m_LobbyData->GetPlayerData(userId) : nullptr;
    if (!seat)
        co_return;
    const std::string name = Strings::Trim(text);
    const bool isRefused = name.empty() || LobbyBadWords::FindInappropriateWord(name).has_value();
    // Spaces around the name do not count: " Red " typed over "Red" trims to the same name, so
    // nothing is sent and the field is just written again.
    if (isRefused || name == seat->GetDisplayName()) {
        // The remembered field contents must be dropped first. The seat's name has not changed, so
        // the redraw would otherwise find nothing new and leave the typed text standing.
        m_SeatNameFields.clear();
        SetPlayerSlots();
        // Only a forbidden word gets a message; a field left empty is restored without a word.
        if (!name.empty() && isRefused)
            FrontEndLobbyHelper::ShowInappropriateName(Controller());
        co_return;
    }
    // The change is made on a copy, so the lobby on screen keeps the old name until the service
    // has accepted the new one.
    LobbyUserData renamed = *seat;
    renamed.DisplayName = name;
    const LobbyPtr lobby =
        co_await EditSeats(m_LobbyManager->UpdateUserDataAsync(m_LobbyData->GameId, userId, renamed));
    if (!lobby || !m_IsStateActive)
        co_return;
    m_LobbyData = lobby;
    SetPlayerSlots();
}

Task<> GameLobbyUIMenu::OnDeletePlayerPressed(int index) {
    if (!m_LobbyData)
        co_return;
    const LobbyUserData* seat = m_LobbyData->GetPlayerByIndex(index);
    // Computer players can be removed in any lobby, people only in pass and play. An empty seat
    // ends up in the error branch with the rest.
    if (seat && (seat->IsAIAndNotDisguised() || m_LobbyData->IsPassAndPlay())) {
        const LobbyPtr lobby =
            co_await EditSeats(m_LobbyManager->RemovePlayer(m_LobbyData->GameId, seat->UserId));
        if (!m_IsStateActive)
            co_return;
        if (lobby)
            m_LobbyData = lobby;
        if (m_LobbyData->IsSinglePlayer())
            m_SPLobbySettingsManager->RemoveAI(index);
    } else {
        Log::Error("GameLobbyUIMenu: Cannot remove a human player from the lobby");
    }
    AfterSeatEdit(index);
}

// The seats are drawn before the host's tasks are started, so the player sees the edit at once. On
// a controller the selection is then set again, as the seat it stood on may have changed.
void GameLobbyUIMenu::AfterSeatEdit(int index) {
    SetPlayerSlots();
    RunHostManagementTasks(0);
    if (IsControllerBuild())
        SelectPlayer(index);
}

// Steps a computer player's difficulty one place down or up, for a direction of -1 or 1. The
// member is a copy, so the shown lobby changes only when the service's answer replaces it.
Task<> GameLobbyUIMenu::OnAITypeChanged(int direction, LobbyUserData member, int slot) {
    if (!m_LobbyData)
        co_return;
    constexpr std::array kDifficulties{AIPlayerType::Easy, AIPlayerType::Medium, AIPlayerType::Expert};
    const auto found = std::ranges::find(kDifficulties, member.AIPlayerType);
    // A type outside the three steps has no neighbour to move to, so it keeps its value.
    if (found != kDifficulties.end()) {
        const int count = std::ssize(kDifficulties);
        const int position = static_cast<int>(found - kDifficulties.begin());
        // The count is added because % keeps the sign in C++. From Easy, a step of -1 gives (0 - 1
        // + 3) % 3 = 2, which is Expert; from Expert, a step of 1 gives (2 + 1 + 3) % 3 = 0, which
        // is Easy.
        member.SetAIType(kDifficulties[(position + direction + count) % count]);
        if (m_LobbyData->IsSinglePlayer())
            m_SPLobbySettingsManager->UpdateAIType(slot, member.AIPlayerType);
    }
    const LobbyPtr lobby =
        co_await EditSeats(m_LobbyManager->UpdateAIPlayer(m_LobbyData->GameId, member.UserId, member));
    if (!lobby || !m_IsStateActive)
        co_return;
    m_LobbyData = lobby;
    SetPlayerSlots();
}

// Takes the result of the customisation screen. Unlike the other edits it changes the shown lobby
// in place first and sends it afterwards. A player who has left in the meantime is not found, and
// nothing happens.
Task<> GameLobbyUIMenu::SetCustomisationData(std::string playerId, CustomisationData customisation,
                                             int index) {
    if (!m_LobbyData)
        co_return;
    LobbyUserData* member = m_LobbyData->GetPlayerOrSpectatorData(playerId);
    if (!member)
        co_return;
    member->SetCustomisationData(customisation);
    if (member->IsAI()) {
        if (m_LobbyData->IsSinglePlayer())
            m_SPLobbySettingsManager->UpdateAICustomisationData(index, member->GetCustomisationData());
        const LobbyUserData updated = *member;
        // A computer player given a person's colour is still sent: the shown lobby already holds the new
        // look, and holding it back would keep the clash there (and in a local game, which is never
        // refreshed). The host's step below gives the computer player a free colour and sends that.
        TryUpdateUserColours(&updated);
    }
    // All members' records are sent, not just the edited one, because the colour pass above may
    // have recoloured other seats too.
    const LobbyPtr lobby =
        co_await m_LobbyManager->UpdateAllUserDataAsync(m_LobbyData->GameId, m_LobbyData->UserData);
    if (!m_IsStateActive)
        co_return;
    if (lobby)
        m_LobbyData = lobby;
    co_await RunHostManagementTasks(0);
}

// Repairs colour clashes in the lobby in place and leaves the sending to the caller. People come
// first, then the computer player just edited, then the other computer players, so whoever comes
// earlier keeps the colour.
bool GameLobbyUIMenu::TryUpdateUserColours(const LobbyUserData* updated) {
    if (!m_LobbyData)
        return false;
    LobbyData& lobby = *m_LobbyData;
    const auto& colours = m_DataProvider->m_PlayerColourData;
    std::vector<std::string> taken;
    // All people's colours are gathered before anyone is moved, so that a new colour cannot clash
    // with a seat further down the list.
    for (const LobbyUserData& member : lobby.UserData.Values())
        if (member.IsHumanLike())
            taken.push_back(member.ColourId);
    bool isChanged = false;
    std::vector<std::string> seen;
    for (const std::string& id : lobby.UserIds) {
        LobbyUserData* member = lobby.GetPlayerData(id);
        if (!member || !member->IsHumanLike())
            continue;
        // The first seat with a colour keeps it. With red, blue and red, the first two are noted
        // as seen and the third gets a colour that nobody holds. If no colour is free, the clash
        // stays.
        if (!Contains(seen, member->ColourId)) {
            seen.push_back(member->ColourId);
            continue;
        }
        if (const auto* free = LobbyData::GetRandomUniqueColour(colours, taken)) {
            member->ColourId = free->ColourId;
            taken.push_back(free->ColourId);
            seen.push_back(free->ColourId);
            isChanged = true;
        }
    }
    if (updated && updated->IsAIAndNotDisguised()) {
        if (Contains(taken, updated->ColourId)) {
            Log::Error("GameLobbyUIMenu: Updated user colour being used elsewhere");
            return false;
        }
        // Claiming the edited player's colour before the loop makes the others give way: if it has
        // just become green, another computer player in green is the one that gets a new colour.
        taken.push_back(updated->ColourId);
    }
    for (int i = 1; i < std::ssize(lobby.UserIds); ++i) {
        LobbyUserData* member = lobby.GetPlayerData(lobby.UserIds[i]);
        if (!member || member->IsHumanLike() || (updated && member->UserId == updated->UserId))
            continue;
        // True means that the colour was kept. In single player the stored settings are brought
        // into line with the seat, but only where they already hold an entry for it.
        if (!TryRetainUserColour(*member, taken)) {
            isChanged = true;
            if (lobby.IsSinglePlayer() && m_SPLobbySettingsManager->TryGetAICustomisationData(i))
                m_SPLobbySettingsManager->UpdateAICustomisationData(i, member->GetCustomisationData());
        }
    }
    return isChanged;
}

// Works like the colour repair, but for characters and only among the seats that IsHumanLike
// accepts. It changes the lobby in place, returns whether it did, and needs m_LobbyData to be set.
bool GameLobbyUIMenu::TryGiveDistinctCharacters() {
    const CosmeticData& cosmetics = m_DataProvider->m_CosmeticData;
    // A seat that has chosen none shows the default, so it is the shown character that must differ.
    const auto shown = [&](const LobbyUserData& member) {
        return cosmetics.GetCosmeticOrDefault(member.CharacterId, CosmeticType::Character).UniqueId;
    };
    std::vector<std::string> taken;
    for (const LobbyUserData& member : m_LobbyData->UserData.Values())
        if (member.IsHumanLike())
            taken.push_back(shown(member));
    bool isChanged = false;
    std::vector<std::string> seen;
    for (const std::string& id : m_LobbyData->UserIds) {
        LobbyUserData* member = m_LobbyData->GetPlayerData(id);
        if (!member || !member->IsHumanLike())
            continue;
        // Two seats that have chosen nothing both show the default, and that counts as a clash:
        // the first keeps it and the second is given a character of its own.
        if (!Contains(seen, shown(*member))) {
            seen.push_back(shown(*member));
            continue;
        }
        for (const auto& character : cosmetics.GetAllDataOfType(CosmeticType::Character)) {
            // Candidates are tried in the order of the data, so the first free one is taken rather
            // than a random one. Characters marked for developers are never handed out, and if
            // none is left the seat keeps the duplicate.
            if (!character || character->DevOnly || Contains(taken, character->UniqueId))
                continue;
            member->CharacterId = character->UniqueId;
            taken.push_back(character->UniqueId);
            seen.push_back(character->UniqueId);
            isChanged = true;
            break;
        }
    }
    return isChanged;
}

// The list of taken colours grows with each call, so the order of calls decides who keeps a
// colour: of two computer players in green, the first returns true and the second finds green
// taken.
bool GameLobbyUIMenu::TryRetainUserColour(LobbyUserData& member, std::vector<std::string>& taken) {
    if (!Contains(taken, member.ColourId)) {
        taken.push_back(member.ColourId);
        return true;
    }
    if (const auto* free = m_LobbyData->GetRandomUniqueColour(m_DataProvider->m_PlayerColourData)) {
        member.ColourId = free->ColourId;
        taken.push_back(free->ColourId);
    }
    return false;
}

} // namespace Corvanta
