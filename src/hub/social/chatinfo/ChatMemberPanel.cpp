/*
 * Fills a reusable row with one person and reports when that row gains or loses the selection.
 * Init stores the profile first, then shows the name through the profanity filter. Names and
 * avatars can arrive after the row has passed to someone else, so each is checked against the
 * stored profile before it is drawn. ResetInstance empties the row and drops its callback, ready
 * for the next Init. One kind of row adds a remove mark, the other a tick with events that tell
 * listeners about it.
 */
#include "hub/social/chatinfo/ChatMemberPanel.h"

#include "core/Log.h"
#include "engine/widgets/Selectable.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

// What every member row does.

UITools::BindingManager& ChatMemberPanelBase::UI() const {
    // The row's object must carry a BindingManager: the result is a reference, so its absence
    // can't be reported to the caller.
    return *Object().GetComponent<UITools::BindingManager>();
}

Selectable* ChatMemberPanelBase::MemberPanelNavButton() const {
    return UI().GetObject("MemberPanelNavButton").GetComponent<Selectable>();
}

void ChatMemberPanelBase::SetPlatformIconSprite(const Sprite& sprite) {
    // The badge is optional in the template. An empty sprite hides it, which is how ClearPerson
    // removes the last person's badge.
    if (!UI().HasBinding("PlatformIconImage"))
        return;
    UI().SetSprite("PlatformIconImage", sprite);
    UI().ShowSceneObject("PlatformIconImage", static_cast<bool>(sprite));
}

void ChatMemberPanelBase::SetAvatar(const std::string&, const Sprite& texture) {
    UI().SetSprite("AvatarImage", texture);
}

void ChatMemberPanelBase::RequestAvatar(HubManager* hubManager, const PublicProfileSummaryData& profile) {
    IHubAvatarManager* avatars = hubManager ? hubManager->HubAvatarManager() : nullptr;
    if (!avatars)
        return;
    // Outliving the request is not enough: a pooled row lives on with another person, so the
    // account asked for is compared with the one now stored.
    avatars->GetAvatarImage(profile.Avatar,
                            WhileAlive(this,
                                       [this, id = profile.VellowayId](std::string avatarId, Sprite picture) {
                                           if (GetVellowayId() == id)
                                               SetAvatar(avatarId, picture);
                                       }),
                            {});
}

// The profile must be stored before this is called, since the result is drawn only while the
// stored display name equals the one asked for. If "Ann" was asked for and the row now holds
// "Bob", Ann's filtered name is dropped. Without a filter the name shows as given.
Task<> ChatMemberPanelBase::ShowName(std::string displayName) {
    Lumora::Infrastructure::IProfanityFilter* filter =
        m_HubManager ? m_HubManager->ProfanityFilter() : nullptr;
    const std::string shown =
        filter ? co_await filter->FilterWordAsync(displayName,
                                                  Lumora::Infrastructure::ProfanityFilteringContext::Name)
               : displayName;
    // The row may have gone back to its pool meanwhile, for someone else.
    if (m_Profile.DisplayName == displayName)
        UI().SetTextField("PlayerNameText", shown);
}

void ChatMemberPanelBase::ClearPerson() {
    UI().SetTextField("PlayerNameText", "");
    UI().SetSprite("AvatarImage", {});
    SetPlatformIconSprite({});
    // With the profile emptied, an avatar or name still on its way for the last person no longer
    // matches and isn't drawn.
    m_Profile = {};
}

bool ChatMemberPanelBase::IsGamepad() const {
    try {
        return m_LumoraControllerInputSupport &&
               m_LumoraControllerInputSupport->GetCurrentControlScheme() == QVTControlScheme::Gamepad;
    } catch (const std::logic_error&) {
        // Without controller support nothing is a gamepad.
        return false;
    }
}

// A group's member.

CORVANTA_COMPONENT(EditChatMemberPanel)

Task<> EditChatMemberPanel::Init(PublicProfileSummaryData profile, EditChatMemberSelectionChanged callback) {
    m_Profile = profile;
    m_OnSelectionChangedCallback = std::move(callback);
    // Without a hub manager or a player profile, nobody counts as the player and the remove mark
    // shows.
    const HubPlayerProfile* player = m_HubManager ? m_HubManager->PlayerProfile() : nullptr;
    // Nobody removes themselves here: they leave.
    UI().ShowSceneObject("RemoveFriendImage", !player || player->VellowayId != profile.VellowayId);
    co_await ShowName(profile.DisplayName);
}

void EditChatMemberPanel::ReportSelection(bool isSelected) {
    // The callback is empty before Init and after ResetInstance; the highlight follows the
    // selection either way.
    if (m_OnSelectionChangedCallback)
        m_OnSelectionChangedCallback(*this, isSelected, IsGamepad());
    if (UI().HasBinding("SelectionHighlight"))
        UI().ShowSceneObject("SelectionHighlight", isSelected);
}

void EditChatMemberPanel::ResetInstance() {
    ClearPerson();
    // A row in the pool must not report to the list that used it last.
    m_OnSelectionChangedCallback = {};
    UI().ShowSceneObject("RemoveFriendImage", true);
}

void EditChatMemberPanel::OnDestroyed() {
    Log::Info("EditChatMemberPanelDestroyed!");
}

// A friend to pick.

CORVANTA_COMPONENT(CreateChatMemberPanel)

void CreateChatMemberPanel::OnCreated() {
    // The events must exist before the toggle can call back, because a press goes straight through
    // their pointers.
    RenewEvents();
    UI().SetToggleCallback("PlayerIncludedToggle", [this](bool isOn) { OnPlayerIncludedInChatCB(isOn); });
}

void CreateChatMemberPanel::RenewEvents() {
    // The old events are destroyed here, so references taken earlier from the two getters end and
    // listeners have to be added again.
    m_OnAddFriend =
        std::make_unique<Event<const PublicProfileSummaryData&>>("ICreateChatMemberPanel.OnAddFriend");
    m_OnPlayerIncludedInChatToggled = std::make_unique<Event<const std::string&, bool>>(
        "ICreateChatMemberPanel.OnPlayerIncludedInChatToggled");
}

void CreateChatMemberPanel::SetTick(bool isIncluded) {
    if (auto* tick = UI().GetBinding<UITools::BindToggle>("PlayerIncludedToggle"))
        tick->Widget().SetOn(isIncluded, false);
}

bool CreateChatMemberPanel::IsPlayerIncludedInChat() const {
    return UI().GetToggleValue("PlayerIncludedToggle");
}

Task<> CreateChatMemberPanel::Init(PublicProfileSummaryData profile, bool isMemberAlreadyInChat,
                                   CreateChatMemberSelectionChanged callback) {
    m_Profile = profile;
    // Set silently, so that filling the row doesn't pass for a press by the player.
    SetTick(isMemberAlreadyInChat);
    m_OnSelectionChanged = std::move(callback);
    // ResetInstance disposed the last events, so a reused row needs new ones. Add listeners after
    // this point, or they are lost with the old events.
    RenewEvents();
    co_await ShowName(profile.DisplayName);
}

// Setting the tick tells the listeners, as a press of it would.
void CreateChatMemberPanel::SetPlayerIncludedInChat(bool isIncluded) {
    // SetTick is silent, so the handler is called by hand and listeners hear of the change once.
    // They are told even if the tick already had this value.
    SetTick(isIncluded);
    OnPlayerIncludedInChatCB(isIncluded);
}

void CreateChatMemberPanel::ReportSelection(bool isSelected) {
    if (m_OnSelectionChanged)
        m_OnSelectionChanged(*this, isSelected, IsGamepad());
    if (UI().HasBinding("SelectionHighlight"))
        UI().ShowSceneObject("SelectionHighlight", isSelected);
}

void CreateChatMemberPanel::ResetInstance() {
    ClearPerson();
    // The tick itself stays as it was; the next Init sets it.
    m_OnSelectionChanged = {};
    m_OnAddFriend->Dispose();
    m_OnPlayerIncludedInChatToggled->Dispose();
}

void CreateChatMemberPanel::Dispose() {
    m_OnAddFriend->Dispose();
    m_OnPlayerIncludedInChatToggled->Dispose();
    ChatMemberPanelBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
