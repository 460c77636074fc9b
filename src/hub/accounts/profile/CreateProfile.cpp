/*
 * Carries a new player through the profile step: it fills the view with a name and picture, checks
 * the confirmed name, sends it and moves on. Entry saves the state of the frame's navigation and
 * hides it, and exit puts the saved state back. Confirm builds its update from the profile the
 * manager holds at that moment, so an avatar picked in between is included. A refusal by the
 * server still lets the player go on with a locally stored profile, whereas a rejected name or
 * another error keeps them on the screen.
 */
#include "hub/accounts/profile/CreateProfile.h"

#include "core/text/NameCharacters.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/profile/CreateProfileUI.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "hub/social/invitations/InviteFriends.h"

namespace Corvanta::VLW::Hub {

using Lumora::Infrastructure::ProfanityFilteringContext;

void CreateProfile::Construct(INameGenerator& nameGenerator, IProfanityFilter& profanityFilter,
                              ILumoraControllerInputSupport* controllerInputSupport) {
    // Only the addresses are kept, so the generator and the filter have to outlive this state.
    m_NameGenerator = &nameGenerator;
    m_ProfanityFilter = &profanityFilter;
    m_LumoraControllerInputSupport = controllerInputSupport;
}

const HubPlayerProfile* CreateProfile::Profile() const {
    const IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    return profiles ? profiles->PlayerProfile() : nullptr;
}

std::string CreateProfile::HeldName() const {
    const HubPlayerProfile* profile = Profile();
    return profile && profile->PublicProfile ? profile->PublicProfile->DisplayName : "";
}

void CreateProfile::OnAwake() {
    HubViewState::OnAwake();
    // Held by its concrete type here, because ShowEditAvatarButton is not part of the
    // ICreateProfileUI interface that the member stores. The button is offered only when the hub
    // has the avatar picker's state to open.
    auto* view = InstantiateUI<CreateProfileUI>(false);
    if (view)
        view->ShowEditAvatarButton(m_HubViewManager->HasState(HubViewStateType::FTUEPickAvatar));
    m_CreateProfileUI = view;
}

void CreateProfile::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    // Read before the three calls below change them; read afterwards, they would hold the hidden
    // state and OnExit would restore that.
    m_MainMenuBackButtonVisible = m_HubViewManager->IsMainMenuBackButtonVisible();
    m_TabsVisible = m_HubViewManager->IsTabsVisible();
    m_BackButtonEnabled = m_HubViewManager->IsHardwareBackButtonEnabled();
    m_HubViewManager->ShowMainMenuBackButton(false);
    m_HubViewManager->ShowTabs(false);
    m_HubViewManager->SetHardwareBackButtonEnabled(false);
    if (!m_CreateProfileUI)
        return;
    // The account has its name already, from its sign-up or from another of our games: that is the name
    // the player goes by, and a second random one would only make them wonder which is theirs.
    if (!isResume) {
        // A held "Ann" is shown as "Ann". With no held name, a player who is free to choose gets a
        // generated one, and a player who must keep the given name gets an empty field, since a
        // generated name would count as a change.
        const std::string held = HeldName();
        m_CreateProfileUI->SetDisplayName(
            !held.empty() || KWS::ChildPermissionsExtensions::MustKeepGivenName(Profile())
                ? held
                : m_NameGenerator->GenerateNameForCurrentGame());
    }
    m_CreateProfileUI->ShowNeedsParent(KWS::ChildPermissionsExtensions::MustKeepGivenName(Profile()));
    RequestAvatar();
    m_CreateProfileUI->OnConfirmButtonPressed().Add(this, &CreateProfile::OnConfirmButtonPressed);
    m_CreateProfileUI->OnEditAvatarButtonPressed().Add(this, &CreateProfile::OnEditAvatarButtonPressed);
    m_CreateProfileUI->ShowUI(true);
}

void CreateProfile::OnExit() {
    HubViewState::OnExit();
    // Restored before the view is checked, because OnEnter hides the frame even when there is no
    // view.
    m_HubViewManager->ShowMainMenuBackButton(m_MainMenuBackButtonVisible);
    m_HubViewManager->ShowTabs(m_TabsVisible);
    m_HubViewManager->SetHardwareBackButtonEnabled(m_BackButtonEnabled);
    if (m_CreateProfileUI)
        m_CreateProfileUI->ShowUI(false);
}

void CreateProfile::OnResume() {
    HubViewState::OnResume();
    // The avatar may have been changed in the picker meanwhile, so the picture is asked for again.
    RequestAvatar();
}

void CreateProfile::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_CreateProfileUI)
        m_CreateProfileUI->Dispose();
    // Late avatar pictures and a Confirm that is still waiting test this pointer, and leave the
    // view alone once it is null.
    m_CreateProfileUI = nullptr;
}

void CreateProfile::OnBackButtonPressed() {
    HubViewState::OnBackButtonPressed();
    m_HubManager->LogoutHub();
}

// The picture may come after the view has gone, so the view is looked up when it does; the screen itself
// lives as long as the hub.
void CreateProfile::RequestAvatar() {
    const HubPlayerProfile* profile = Profile();
    IHubAvatarManager* avatars = m_HubManager->HubAvatarManager();
    // With nothing to ask for, or nobody to ask, the view keeps the picture it has.
    if (!profile || !profile->PublicProfile || profile->PublicProfile->Avatar.empty() || !avatars)
        return;
    avatars->GetAvatarImage(profile->PublicProfile->Avatar,
                            [this](const std::string& avatarId, const Sprite& image) {
                                if (m_CreateProfileUI)
                                    m_CreateProfileUI->SetAvatar(avatarId, image);
                            },
                            {});
}

void CreateProfile::OnEditAvatarButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    m_HubViewManager->PushState(HubViewStateType::FTUEPickAvatar);
}

// The view's avatar is only the picture it last showed; the profile holds what the player chose.
void CreateProfile::OnConfirmButtonPressed(std::string displayName, std::string avatarId) {
    Log::Info("CreateProfile: OnConfirmButtonPressed: DisplayName [" + displayName + "] AvatarId [" +
              avatarId + "]");
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    Confirm(std::move(displayName));
}

Task<> CreateProfile::Confirm(std::string displayName) {
    const bool isBadWord =
        co_await m_ProfanityFilter->IsBadWordAsync(displayName, ProfanityFilteringContext::Name);
    // Looked up after the filter's wait, so that the checks and the copy below work on the current
    // profile.
    const HubPlayerProfile* held = Profile();
    // A player who needs a parent's consent may still confirm the name already held: with "Ann"
    // held, "Ann" passes and "Bob" is refused.
    const bool needsParent =
        KWS::ChildPermissionsExtensions::MustKeepGivenName(held) && displayName != HeldName();
    // The service would refuse a name that shows nothing, and this screen would then keep it on this device
    // alone: the player is told why here, by the field.
    const bool showsNothing = !NameCharacters::IsFitForAName(displayName);
    if (isBadWord || needsParent || showsNothing) {
        // The name goes back before the error is shown, because the view hides its error whenever
        // the field's value changes. In the other order the message could vanish at once.
        if (held && m_CreateProfileUI)
            m_CreateProfileUI->SetDisplayName(HeldName());
        // The parent's message wins over the one for a name that shows nothing. The empty term
        // stands for a bad word, and makes the view use its own invalid-name text.
        if (m_CreateProfileUI)
            m_CreateProfileUI->SetBadWordErrorText(true, needsParent    ? kNeedsParentTerm
                                                         : showsNothing ? kShowsNothingTerm
                                                                        : "");
        co_return;
    }
    IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    if (!held || !profiles)
        co_return;

    // A copy, so the held profile stays as it was until UpdateProfile or SetLocalProfile stores
    // this one.
    HubPlayerProfile profile = *held;
    // Copied out before the profile is changed. An empty id, or no public part at all, becomes
    // "DEFAULT_USER" below.
    const std::string heldAvatar = profile.PublicProfile ? profile.PublicProfile->Avatar : "";
    profile.SetPublicDisplayName(displayName);
    profile.SetAvatar(heldAvatar.empty() ? std::string(kDefaultAvatarId) : heldAvatar);
    try {
        co_await profiles->UpdateProfile(profile, true);
        if (m_CreateProfileUI)
            m_CreateProfileUI->SetDisplayName(std::nullopt);
    } catch (const HubErrorException& error) {
        // The server refused, but the player has chosen: the profile keeps the new name and avatar here.
        Log::Warning("CreateProfile: UpdateProfile failed: " + error.HubError.ErrorMessage);
        // Nothing is thrown on from here, so the flow continues to the next screen as it does
        // after a success.
        profiles->SetLocalProfile(profile);
    } catch (const OperationCancelledException&) {
        // Handlers are tried in order, so this one has to stay above std::exception to let a
        // cancellation through.
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("CreateProfile: UpdateProfile failed: ") + error.what());
        // Nothing was stored and the screen stays, with the typed name still in the field, so the
        // player can confirm again.
        co_return;
    }
    GoToNextScreen();
}

void CreateProfile::GoToNextScreen() {
    // The game's settings decide whether new players see the invitations; when they are skipped,
    // the first-time flow goes on directly from here.
    if (!VellowayHubGameExtensions::SkipInviteFriendsForFirstTimeUsers(HubManager::HubGame())) {
        m_HubViewManager->PushState(HubViewStateType::InviteFriends);
        return;
    }
    GoOnAfterFirstTimeSteps(*m_HubViewManager);
}

} // namespace Corvanta::VLW::Hub
