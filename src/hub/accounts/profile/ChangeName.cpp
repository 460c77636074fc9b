/*
 * Runs the rename screen in two halves: a view that turns field and button input into events, and
 * a hub state that listens to them between entry and exit. A save press goes from the view through
 * the state into Save, which checks the name and hands a changed copy of the profile to the
 * profile manager. Success comes back through the manager's profile-updated event, which announces
 * the new name and pops the screen, while failure comes back as an exception. m_IsSaving links the
 * two paths, and m_PreviousName, taken on entry, is the name both of them measure against.
 */
#include "hub/accounts/profile/ChangeName.h"

#include "core/Log.h"
#include "core/text/NameCharacters.h"
#include "engine/system/Application.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/accounts/profile/NameChangeAnnouncement.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/screens/HubViewManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Infrastructure::ProfanityFilteringContext;

CORVANTA_COMPONENT(ChangeDisplayNameUI)

namespace {
// Reads a null profile and one without a public part as the empty name, so callers can compare
// names without checking either.
std::string DisplayNameOf(const HubPlayerProfile* profile) {
    return profile && profile->PublicProfile ? profile->PublicProfile->DisplayName : "";
}
} // namespace

void ChangeDisplayNameUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("SaveButton", [this] { OnSaveButtonPressed(); });
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed.Invoke(); });
    UI().SetInputFieldOnValueChangedCallback("NameInputField",
                                             [this](const std::string&) { UpdateSaveButton(); });
    // Submitting from the field takes the same path as the button, so the handler checks the name
    // and the lock itself and does not rely on the button being disabled.
    SetInputFieldOnSubmitCallback("NameInputField", [this](const std::string&) { OnSaveButtonPressed(); });
    UI().SetInputFieldOnSelectCallback("NameInputField", [this](const std::string&) {
        Log::Info("ChangeDisplayNameUIBase: OnDisplayNameInputFieldSelectedWithTextCB");
        PlaySound("Hub_Button_Positive");
        ShowErrorText(false);
        OnDisplayNameInputFieldSelected.Invoke();
    });
    UI().SetInputFieldOnDeselectCallback("NameInputField", [](const std::string&) {
        Log::Info("ChangeDisplayNameUIBase: OnDisplayNameInputFieldDeselected");
    });
    // The set-top box that opens its own keyboard for a selected field is no platform of this build; on the
    // others the field's own keyboard opens as it is pressed.
    Application::Events().OnFocusChanged.Add(this, [](bool hasFocus) {
        Log::Info(fmt::format("ChangeDisplayNameUI: OnApplicationFocus [{0}]", hasFocus));
    });
    // Both application handlers only log. They are added under this as owner, the key by which
    // Dispose takes them out again.
    Application::Events().OnPauseChanged.Add(this, [](bool isPaused) {
        Log::Info(fmt::format("ChangeDisplayNameUI: OnApplicationPause [{0}]", isPaused));
    });
}

std::string ChangeDisplayNameUI::Name() const {
    return UI().GetInputField("NameInputField").value_or("");
}

void ChangeDisplayNameUI::PlaySound(std::string_view id) const {
    // The sound action is empty until the state's OnEnter sets it, and calling an empty
    // std::function throws.
    if (m_PlaySfx)
        m_PlaySfx(id);
}

// Works the state out from the field and the lock on each call, so code that changes either has to
// call this afterwards.
void ChangeDisplayNameUI::UpdateSaveButton() {
    UI().SetButtonInteractable("SaveButton", !Name().empty() && !m_IsUILocked);
}

void ChangeDisplayNameUI::OnSaveButtonPressed() {
    // The unchanged name is tested first, because it needs no request. With the old name "Ann",
    // "Ann" goes back, "Bob" is sent and "" plays the invalid sound; if the old name is itself "",
    // an empty field goes back too.
    if (Name() == m_OldName)
        OnBackButtonPressed.Invoke();
    else if (!Name().empty() && !m_IsUILocked)
        OnSaveNameButtonPressed.Invoke(Name());
    else
        PlaySound("Hub_Button_Invalid");
}

void ChangeDisplayNameUI::ShowErrorText(bool isShow, std::string_view term) {
    if (isShow)
        UI().SetTextLocKey("ErrorText", term);
    UI().ShowSceneObject("ErrorText", isShow);
}

void ChangeDisplayNameUI::ShowNeedsParent(bool isNeeded) {
    UI().SetTextLocKey("BodyText", isNeeded ? "Lumora/NameEntry/BodyNeedsParent" : "Lumora/NameEntry/Body");
}

void ChangeDisplayNameUI::SetDisplayName(std::string name) {
    // The field is filled before the name is moved into m_OldName; the other way round it would be
    // given a moved-from string.
    UI().SetInputField("NameInputField", name);
    m_OldName = std::move(name);
    UpdateSaveButton();
}

void ChangeDisplayNameUI::SetUILockState(bool isLocked) {
    m_IsUILocked = isLocked;
    UpdateSaveButton();
    UI().SetButtonInteractable("BackButton", !isLocked);
}

void ChangeDisplayNameUI::ShowUI(bool isShow) {
    SignInUIBase::ShowUI(isShow);
    // Showing and hiding both reset the lock and the error. This is the one place here that
    // releases the lock Save takes, so a lock cannot outlast the visit in which it was set.
    SetUILockState(false);
    ShowErrorText(false);
}

void ChangeDisplayNameUI::Dispose() {
    Application::Events().OnFocusChanged.RemoveAll(this);
    Application::Events().OnPauseChanged.RemoveAll(this);
    OnBackButtonPressed.Dispose();
    OnDisplayNameInputFieldSelected.Dispose();
    OnSaveNameButtonPressed.Dispose();
    SignInUIBase::Dispose();
}

// The pointer leads into the profile the manager holds, so it is good only until that profile is
// next replaced; after a wait, ask again.
const HubPlayerProfile* ChangeName::PlayerProfile() const {
    const IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    return profiles ? profiles->PlayerProfile() : nullptr;
}

void ChangeName::OnAwake() {
    HubViewState::OnAwake();
    m_ChangeNameUI = InstantiateUI<ChangeDisplayNameUI>(false);
}

void ChangeName::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_ChangeNameUI)
        return;
    m_ChangeNameUI->OnBackButtonPressed.Add(this, &ChangeName::OnBackButtonPressed);
    m_ChangeNameUI->OnDisplayNameInputFieldSelected.Add(this, &ChangeName::OnDisplayNameInputFieldSelected);
    m_ChangeNameUI->OnSaveNameButtonPressed.Add(this, &ChangeName::OnSaveNameButtonPressed);
    m_ChangeNameUI->SetSfxAction([this](std::string_view id) { PlayHubSfx(m_HubManager, id); });
    m_ChangeNameUI->ShowUI(true);
    if (IHubProfileManager* profiles = m_HubManager->HubProfileManager())
        profiles->OnProfileUpdated().Add(this, &ChangeName::OnProfileUpdated);
    // Cleared on each entry, so that a save left from an earlier visit cannot make an unrelated
    // profile update close this one.
    m_IsSaving = false;
    // Kept as a string of its own, because by the time OnProfileUpdated runs the manager already
    // holds the new name. The field is refilled on a resume as well, which drops anything typed
    // before.
    m_PreviousName = DisplayNameOf(PlayerProfile());
    m_ChangeNameUI->SetDisplayName(m_PreviousName);
    m_ChangeNameUI->ShowNeedsParent(KWS::ChildPermissionsExtensions::MustKeepGivenName(PlayerProfile()));
}

void ChangeName::OnExit() {
    HubViewState::OnExit();
    if (IHubProfileManager* profiles = m_HubManager->HubProfileManager())
        profiles->OnProfileUpdated().Remove(this, &ChangeName::OnProfileUpdated);
    if (!m_ChangeNameUI)
        return;
    // OnEnter adds these handlers on each entry, resumed ones included, so each of them has to
    // come off here.
    m_ChangeNameUI->OnBackButtonPressed.Remove(this, &ChangeName::OnBackButtonPressed);
    m_ChangeNameUI->OnDisplayNameInputFieldSelected.Remove(this,
                                                           &ChangeName::OnDisplayNameInputFieldSelected);
    m_ChangeNameUI->OnSaveNameButtonPressed.Remove(this, &ChangeName::OnSaveNameButtonPressed);
    m_ChangeNameUI->ShowUI(false);
}

void ChangeName::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_ChangeNameUI)
        m_ChangeNameUI->Dispose();
    // A Save still waiting tests this pointer when it continues, and skips the view once it is
    // null.
    m_ChangeNameUI = nullptr;
}

void ChangeName::OnBackButtonPressed() {
    HubViewState::OnBackButtonPressed();
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
}

void ChangeName::OnDisplayNameInputFieldSelected() {
    Log::Info("ChangeName: OnDisplayNameInputFieldSelected");
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
}

void ChangeName::OnSaveNameButtonPressed(std::string name) {
    // The returned task is not awaited, so failures have to be dealt with inside Save. It takes
    // the name by value, and so owns it across its waits.
    Save(std::move(name));
}

// The name is sent on a copy of the profile: the held one changes only when the server has taken it, so a
// failed save leaves the old name everywhere, and saving the new one again sends it again.
Task<> ChangeName::Save(std::string name) {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    const bool isBadWord = co_await m_ProfanityFilter->IsBadWordAsync(name, ProfanityFilteringContext::Name);
    // Read after the filter's answer and not before, since the profile can change during the wait.
    const HubPlayerProfile* held = PlayerProfile();
    bool needsParent = KWS::ChildPermissionsExtensions::MustKeepGivenName(held);
    // The parent may have said yes since the permissions were last taken up.
    if (needsParent && co_await m_HubManager->TakeUpChildPermissions()) {
        // Both are read again, as taking up the permissions may have changed the held profile.
        held = PlayerProfile();
        needsParent = KWS::ChildPermissionsExtensions::MustKeepGivenName(held);
    }
    // The service would refuse a name that shows nothing; the player is told why here, by the field.
    const bool showsNothing = !name.empty() && !NameCharacters::IsFitForAName(name);
    // One message is shown even when several checks fail: the parent's comes first, then the name
    // that shows nothing, then the invalid name. An empty name is left out of showsNothing, so ""
    // gets InvalidNameTerm.
    if (isBadWord || name.empty() || needsParent || showsNothing) {
        if (m_ChangeNameUI) {
            m_ChangeNameUI->ShowErrorText(true, needsParent    ? NeedsParentTerm
                                                : showsNothing ? ShowsNothingTerm
                                                               : InvalidNameTerm);
            m_ChangeNameUI->SetDisplayName(DisplayNameOf(held));
        }
        co_return;
    }
    IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    if (!held || !profiles)
        co_return;
    // Locked from here until the screen is next shown or hidden, so that save cannot be sent again
    // while the request is out.
    if (m_ChangeNameUI)
        m_ChangeNameUI->SetUILockState(true);
    HubPlayerProfile profile = *held;
    profile.SetPublicDisplayName(name);
    // Has to be set before the call: UpdateProfile raises the updated event before its own task
    // ends, and with the flag still false OnProfileUpdated would ignore the answer and leave the
    // screen open.
    m_IsSaving = true;
    try {
        co_await profiles->UpdateProfile(profile, false);
    } catch (const OperationCancelledException&) {
        // Without this, the next profile update of whatever kind would be taken for the answer to
        // this save.
        m_IsSaving = false;
        throw;
    } catch (const std::exception& error) {
        m_IsSaving = false;
        OnUpdateProfileError(error.what());
    }
}

void ChangeName::OnUpdateProfileError(const std::string& reason) {
    Log::Warning("ChangeName: UpdateProfile failed: " + reason);
    if (m_ChangeNameUI)
        m_ChangeNameUI->SetDisplayName(m_PreviousName);
    m_HubViewManager->PushState(HubViewStateType::HubError);
}

// A profile set for another reason, such as a parent's newer answer, leaves the screen as it is.
void ChangeName::OnProfileUpdated(const HubPlayerProfile* profile) {
    // Reads and clears the flag in one step, so only the first update after a request closes the
    // screen.
    if (!std::exchange(m_IsSaving, false))
        return;
    const std::string newName = DisplayNameOf(profile);
    // An unchanged name is not announced, but the screen still closes below.
    if (profile && m_PreviousName != newName)
        AnnounceNameChange(*m_HubManager, m_PreviousName, newName);
    m_HubViewManager->PopState();
}

} // namespace Corvanta::VLW::Hub
