/*
 * Runs two avatar pickers on one shared base, which fills a grid from the avatar catalogue, ticks
 * the current avatar and binds the controller actions. On entry a screen connects its view's
 * callbacks, listens to the catalogue and builds the list; on exit it undoes these connections.
 * The two differ in what a choice does: FTUEPickAvatar changes its own copy of the profile, stores
 * it locally and closes, while PickAvatar sends an update and waits for the answer. The views only
 * report presses and show cells, pictures and ticks.
 */
#include "hub/accounts/profile/PickAvatar.h"

#include "core/Log.h"
#include "hub/accounts/profile/AvatarGroupPanel.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Inputs::LumoraInputAction;

CORVANTA_COMPONENT(FTUEPickAvatarUI)
CORVANTA_COMPONENT(PickAvatarUI)

namespace {
constexpr std::string_view kNoAvatar = "NONE";

const HubPlayerProfile* HeldProfile(HubManager& hubManager) {
    const IHubProfileManager* profiles = hubManager.HubProfileManager();
    return profiles ? profiles->PlayerProfile() : nullptr;
}

// Tells three cases apart: "NONE" without a profile, an empty string for a profile without a
// public part, and otherwise the public avatar id.
std::string AvatarOf(const HubPlayerProfile* profile) {
    if (!profile)
        return std::string(kNoAvatar);
    return profile->PublicProfile ? profile->PublicProfile->Avatar : "";
}
} // namespace

void AvatarPickerUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("BackButton", [this] { OnBackPressed(); });
}

void AvatarPickerUI::ClearAvatars() {
    // The map is emptied by the exchange before the panels are disposed, so it never keeps
    // pointers to cells that are about to be destroyed.
    for (const auto& [id, panel] : std::exchange(m_Panels, {}))
        panel->Dispose();
    for (SceneObject child : UI().GetObject("AvatarsContent").Children())
        child.Destroy();
}

void AvatarPickerUI::AddAvatar(const std::string& avatarId) {
    const SceneObject cell =
        Assets::LoadTemplate(AvatarGroupPanel::kTemplate).Instantiate(UI().GetObject("AvatarsContent"));
    // The template must carry an AvatarGroupPanel, because the component is dereferenced without a
    // check.
    AvatarGroupPanel& panel = *cell.GetComponent<AvatarGroupPanel>();
    panel.SetPanelFields(avatarId);
    panel.OnAvatarPressed().Add([this](const std::string& id) { OnCellPressed(id); });
    // The avatar id is the key by which a later picture or tick finds this cell.
    m_Panels[avatarId] = &panel;
}

void AvatarPickerUI::SetAvatar(const std::string& avatarId, const Sprite& avatar) {
    // A picture can arrive after a rebuild has removed its cell; it is then logged and dropped.
    const auto panel = m_Panels.find(avatarId);
    if (panel == m_Panels.end()) {
        Log::Info("ERROR - Panel not found for image: " + avatarId);
        return;
    }
    panel->second->SetAvatar(avatarId, avatar);
}

// Sets every cell, not just the chosen one, so the old tick goes as the new one appears. With
// cells a, b and c, passing b gives off, on, off; an id without a cell clears all the ticks.
void AvatarPickerUI::SetSelectedAvatar(const std::string& avatarId) {
    for (const auto& [id, panel] : m_Panels)
        panel->SetCheckbox(id == avatarId);
}

void AvatarPickerUI::Dispose() {
    ClearAvatars();
    SignInUIBase::Dispose();
}

void FTUEPickAvatarUI::Dispose() {
    OnBackButtonPressed.Dispose();
    OnAvatarChosen.Dispose();
    AvatarPickerUI::Dispose();
}

// The callbacks may be replaced while they run, so each is copied first.
void PickAvatarUI::OnCellPressed(const std::string& avatarId) {
    if (auto onChosen = m_OnAvatarChosen)
        onChosen(avatarId);
}

void PickAvatarUI::OnBackPressed() {
    if (auto onBack = m_OnBackButtonPressed)
        onBack();
}

void AvatarPickerScreen::PlaySfx(std::string_view id) const {
    PlayHubSfx(m_HubManager, id);
}

// Entry passes true and exit false, with the same owner and method, so that the removal matches
// what was added. Without an avatar manager, or with an event of another type, nothing is
// registered and the list is built on entry only.
void AvatarPickerScreen::ListenToCatalogue(bool isListening) {
    IHubAvatarManager* avatars = m_HubManager->HubAvatarManager();
    // The interface names the event without its operations; every catalogue raises a hub event.
    auto* loaded = avatars ? dynamic_cast<Event<>*>(&avatars->OnAvatarMetadataDownloadComplete()) : nullptr;
    if (!loaded)
        return;
    if (isListening)
        loaded->Add(this, &AvatarPickerScreen::BuildList);
    else
        loaded->Remove(this, &AvatarPickerScreen::BuildList);
}

// A picture may come after the view has gone, so the cell is looked up when it does.
void AvatarPickerScreen::BuildList() {
    AvatarPickerUI* view = View();
    IHubAvatarManager* avatars = m_HubManager->HubAvatarManager();
    if (!view)
        return;
    // This runs on entry and again whenever the catalogue event is raised, so the old cells must
    // go first or they would appear twice.
    view->ClearAvatars();
    if (avatars)
        for (const HubAvatarData& avatar : avatars->AvatarList()) {
            if (avatar.IsHidden)
                continue;
            // The cell is added before its picture is requested: if the callback ran at once,
            // SetAvatar would already find the panel.
            view->AddAvatar(avatar.Id);
            avatars->GetAvatarImage(avatar.Id,
                                    [this](const std::string& id, const Sprite& image) {
                                        if (AvatarPickerUI* shown = View())
                                            shown->SetAvatar(id, image);
                                    },
                                    {});
        }
    // The tick comes last because it reaches only cells that already exist.
    view->SetSelectedAvatar(CurrentAvatar());
}

// The actions are unbound while the screen is suspended and bound again in OnResume, so it does
// not answer the controller in between.
void AvatarPickerScreen::OnSuspend() {
    HubViewState::OnSuspend();
    UnregisterDirectControllerActions();
}

void AvatarPickerScreen::OnResume() {
    HubViewState::OnResume();
    RegisterDirectControllerActions();
}

void AvatarPickerScreen::RegisterDirectControllerActions() {
    if (!LumoraScriptingDefineChecker::IsTargetingConsolePlatform() || !m_LumoraControllerInputSupport)
        return;
    // The order of the pair matters: the first action closes the hub and the second goes back one
    // screen. Each subclass supplies its own two, and the same pair with `this` as owner is used
    // to unregister them.
    const auto [returnToGame, back] = Actions();
    m_LumoraControllerInputSupport->RegisterActionCallback(
        ToString(returnToGame), this, [this](const InputContext&) { m_HubManager->CloseHub(); });
    m_LumoraControllerInputSupport->RegisterActionCallback(
        ToString(back), this, [this](const InputContext&) { HubViewState::OnBackButtonPressed(); });
}

void AvatarPickerScreen::UnregisterDirectControllerActions() {
    if (!LumoraScriptingDefineChecker::IsTargetingConsolePlatform() || !m_LumoraControllerInputSupport)
        return;
    const auto [returnToGame, back] = Actions();
    m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(returnToGame), this);
    m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(back), this);
}

void FTUEPickAvatar::OnAwake() {
    AvatarPickerScreen::OnAwake();
    m_FTUEPickAvatarUI = InstantiateUI<FTUEPickAvatarUI>(true);
}

void FTUEPickAvatar::OnEnter(bool isResume) {
    AvatarPickerScreen::OnEnter(isResume);
    RegisterDirectControllerActions();
    if (!m_FTUEPickAvatarUI)
        return;
    m_FTUEPickAvatarUI->OnAvatarChosen.Add(this, &FTUEPickAvatar::OnAvatarChosen);
    m_FTUEPickAvatarUI->OnBackButtonPressed.Add(this, &FTUEPickAvatar::OnViewBackButtonPressed);
    ListenToCatalogue(true);
    // The copy is taken before BuildList, which reads it through CurrentAvatar to place the tick.
    // With no held profile it is reset, so a copy from an earlier visit does not linger.
    const HubPlayerProfile* held = HeldProfile(*m_HubManager);
    m_Profile = held ? std::optional(*held) : std::nullopt;
    m_FTUEPickAvatarUI->ShowUI(true);
    BuildList();
}

void FTUEPickAvatar::OnExit() {
    AvatarPickerScreen::OnExit();
    if (m_FTUEPickAvatarUI) {
        m_FTUEPickAvatarUI->OnAvatarChosen.Remove(this, &FTUEPickAvatar::OnAvatarChosen);
        m_FTUEPickAvatarUI->OnBackButtonPressed.Remove(this, &FTUEPickAvatar::OnViewBackButtonPressed);
        m_FTUEPickAvatarUI->ShowUI(false);
    }
    ListenToCatalogue(false);
    UnregisterDirectControllerActions();
}

void FTUEPickAvatar::OnDestroy() {
    AvatarPickerScreen::OnDestroy();
    if (m_FTUEPickAvatarUI)
        m_FTUEPickAvatarUI->Dispose();
    // Cleared so that the null checks in this class skip the disposed view.
    m_FTUEPickAvatarUI = nullptr;
}

std::string FTUEPickAvatar::CurrentAvatar() const {
    return AvatarOf(m_Profile ? &*m_Profile : nullptr);
}

std::pair<LumoraInputAction, LumoraInputAction> FTUEPickAvatar::Actions() const {
    return {LumoraInputAction::FTUEPickAvatar_ReturnToGame, LumoraInputAction::FTUEPickAvatar_Back};
}

// The new profile is sent by its creation screen, with its name; here it only changes on this device.
void FTUEPickAvatar::OnAvatarChosen(const std::string& avatarId) {
    // Without a profile nothing is stored, but the screen still closes.
    if (m_Profile) {
        m_Profile->SetAvatar(avatarId);
        if (IHubProfileManager* profiles = m_HubManager->HubProfileManager())
            profiles->SetLocalProfile(*m_Profile);
    }
    m_HubViewManager->PopState();
}

void FTUEPickAvatar::OnViewBackButtonPressed() {
    PlaySfx("Hub_Button_Negative");
    m_HubViewManager->PopState();
}

void PickAvatar::OnAwake() {
    AvatarPickerScreen::OnAwake();
    m_PickAvatarUI = InstantiateUI<PickAvatarUI>(false);
}

void PickAvatar::OnEnter(bool isResume) {
    AvatarPickerScreen::OnEnter(isResume);
    RegisterDirectControllerActions();
    if (!m_PickAvatarUI)
        return;
    m_PickAvatarUI->ShowUI(true);
    // These are single slots, not events: assigning replaces what was there, and OnExit empties
    // them so that a later press does nothing.
    m_PickAvatarUI->m_OnBackButtonPressed = [this] { OnViewBackButtonPressed(); };
    m_PickAvatarUI->m_OnAvatarChosen = [this](const std::string& id) { OnAvatarChosen(id); };
    ListenToCatalogue(true);
    BuildList();
}

void PickAvatar::OnExit() {
    AvatarPickerScreen::OnExit();
    UnregisterDirectControllerActions();
    if (m_PickAvatarUI) {
        m_PickAvatarUI->ShowUI(false);
        m_PickAvatarUI->m_OnBackButtonPressed = {};
        m_PickAvatarUI->m_OnAvatarChosen = {};
    }
    ListenToCatalogue(false);
}

void PickAvatar::OnDestroy() {
    AvatarPickerScreen::OnDestroy();
    if (m_PickAvatarUI)
        m_PickAvatarUI->Dispose();
    m_PickAvatarUI = nullptr;
}

std::string PickAvatar::CurrentAvatar() const {
    // Reads the held profile afresh, so a list rebuilt while an update is pending ticks the avatar
    // still held, not the one just chosen.
    return AvatarOf(HeldProfile(*m_HubManager));
}

std::pair<LumoraInputAction, LumoraInputAction> PickAvatar::Actions() const {
    return {LumoraInputAction::PickAvatar_ReturnToGame, LumoraInputAction::PickAvatar_Back};
}

void PickAvatar::OnViewBackButtonPressed() {
    HubViewState::OnBackButtonPressed();
    PlaySfx("Hub_Button_Negative");
}

// The held profile changes only once the server has taken the new avatar: a failed update leaves the tick,
// and the profile, on the avatar that the server kept, so that choosing the new one again sends it again.
Task<> PickAvatar::OnAvatarChosen(std::string avatarId) {
    PlaySfx("Hub_Button_Positive");
    Log::Info("PickAvatar: OnAvatarChosen: " + avatarId);
    const HubPlayerProfile* held = HeldProfile(*m_HubManager);
    IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    // Pressing the avatar already in use ends here, with no analytics event and no request.
    if (!held || !profiles || avatarId == AvatarOf(held))
        co_return;
    // Copied as a string before the wait, because the update may replace the profile that `held`
    // points to. Going from a1 to b2, this keeps a1: b2 is ticked at once, stays on success, and
    // gives way to a1 on failure.
    const std::string previousAvatar = AvatarOf(held);
    if (ILumoraAnalytics* analytics = m_HubManager->LumoraAnalytics())
        analytics->AvatarSelected(avatarId);
    // The change is made on a copy, which leaves the held profile as it is until UpdateProfile
    // stores the new one.
    HubPlayerProfile profile = *held;
    profile.SetAvatar(avatarId);
    if (m_PickAvatarUI)
        m_PickAvatarUI->SetSelectedAvatar(avatarId);
    bool isUpdated = false;
    try {
        co_await profiles->UpdateProfile(profile, false);
        isUpdated = true;
    } catch (const OperationCancelledException&) {
        // Cancellation is passed on before the general handler can take it for a failed update, so
        // it neither restores the tick nor opens the error screen.
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("PickAvatar: UpdateProfile failed: ") + error.what());
    }
    // The screen may have been left during the wait: OnExit hides the view and OnDestroy clears
    // the pointer, so both are checked again.
    if (m_PickAvatarUI && m_PickAvatarUI->IsActive())
        m_PickAvatarUI->SetSelectedAvatar(isUpdated ? avatarId : previousAvatar);
    if (!isUpdated)
        m_HubViewManager->PushState(HubViewStateType::HubError);
}

} // namespace Corvanta::VLW::Hub
