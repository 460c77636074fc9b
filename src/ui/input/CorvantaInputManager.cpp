/*
 * Connects gamepad, selection and input actions to the user interface. Update watches the current
 * selection once per frame, reports changes and lets the current navigable provider recover a lost
 * one. Providers ask to be activated or deactivated; one at most is current, the others wait in a
 * list ordered by priority, and MakeCurrent does the switching. Init must run before control
 * changes can be heard, since it creates the gamepad handler.
 */
#include "ui/input/CorvantaInputManager.h"

#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "engine/widgets/Selectable.h"
#include "ui/navigation/INavigable.h"

namespace Corvanta {
namespace {

std::unique_ptr<PlatformGamepadHandler> CreateGamepadHandler(PlayerInput& playerInput) {
    if (PlatformChecker::IsGameCoreEnabled())
        return std::make_unique<XBoxGamepadHandler>(playerInput);
    if (PlatformChecker::IsPs())
        return std::make_unique<PS4GamepadHandler>(playerInput);
    // Any platform that matches neither check gets this handler, not just the editor.
    return std::make_unique<EditorGamepadHandler>(playerInput);
}

} // namespace

void CorvantaInputManager::OnCreated() {
    // In the editor the cursor stays visible even when the switch disables it.
    if (ScriptingDefineChecker::IsCursorDisabled() && !PlatformChecker::IsEditor())
        Input::SetCursorVisible(false);
}

void CorvantaInputManager::Init(const std::vector<std::string>& arguments) {
    Log::Info("Init called");
    Log::Info("PlayerInput exists");
    m_InputIndicatorProvider.LoadDefaultIndicatorAssetCurrentPlatform();
    m_GamepadHandler = CreateGamepadHandler(m_PlayerInput);
    // Added before the handler's Init, so that a change raised during it is not missed.
    m_GamepadHandler->onControlsChanged.Add(this, &CorvantaInputManager::OnPlayerControlChanged);
    // The argument skips only the handler's Init. The handler still exists and its event stays
    // connected.
    if (!Contains(arguments, "--disable-controller-applet"))
        m_GamepadHandler->Init();
    ApplyFrontendInputActionMaps();
}

void CorvantaInputManager::OnPlayerControlChanged() {
    Log::Info("_OnPlayerControlChanged");
    // Indicators are reloaded only when the gamepad differs from the last one, while the event
    // below is raised on every call.
    if (std::exchange(m_ActiveGamepad, GetCurrentGamepad()) != GetCurrentGamepad())
        m_InputIndicatorProvider.UpdateIndicatorAssetForGamepad(GetCurrentGamepad());
    ControlSchemeChangedEvent(GetCurrentControlScheme());
}

void CorvantaInputManager::Update() {
    const SceneObject selection = Selection::Current();
    if (selection != m_PreviousEventSystemSelection) {
        // An empty selection is not passed on, so the provider keeps its tracked object for
        // CheckForLostSelection to compare with.
        if (m_CurrentNavigableProvider && selection)
            m_CurrentNavigableProvider->UpdateTrackedNavigable(selection);
        EventSystemSelectionChangedEvent(selection);
    }
    if (m_CurrentNavigableProvider && GetCurrentControlScheme() == QVTControlScheme::Gamepad)
        CheckForLostSelection(selection);
    // Must come last, because CheckForLostSelection still needs the selection of the previous
    // frame.
    m_PreviousEventSystemSelection = selection;
}

// A selection is lost when it went from the tracked object to nothing, or when the tracked object
// is no longer active. Moving from the tracked object to another one does not count while the
// tracked one is active.
void CorvantaInputManager::CheckForLostSelection(SceneObject selection) {
    const SceneObject tracked = m_CurrentNavigableProvider->GetTrackedNavigable();
    if (tracked &&
        ((!selection && m_PreviousEventSystemSelection == tracked) || !tracked.IsActiveInHierarchy()))
        m_CurrentNavigableProvider->HandleSelectionLost(tracked.GetComponent<INavigable>());
}

const InputAction* CorvantaInputManager::FindActionOrWarn(QVTInputAction action) {
    const InputAction* found = FindAction(action);
    if (!found)
        Log::Warning(fmt::format("{0} was not found", action));
    return found;
}

// An action that is not found reads as not pressed, with a warning on each call.
bool CorvantaInputManager::IsActionPressed(QVTInputAction action) {
    const InputAction* found = FindActionOrWarn(action);
    return found && found->IsPressed();
}

Vector2 CorvantaInputManager::ReadActionValue(QVTInputAction action) {
    const InputAction* found = FindActionOrWarn(action);
    return found ? found->ReadValue() : Vector2(0);
}

// Unlike the polling methods, this throws for an unknown action, so both registering and
// unregistering do too.
Event<const InputContext&>& CorvantaInputManager::PerformedEvent(std::string_view action) {
    if (InputAction* found = FindInputAction(action))
        return found->Performed;
    throw std::invalid_argument(fmt::format("{0} was not found", action));
}

void CorvantaInputManager::RegisterActionCallback(QVTInputAction action, const Tracked* target,
                                                  ActionCallback callback) {
    RegisterActionCallback(ToString(action), target, std::move(callback));
}

void CorvantaInputManager::UnregisterActionCallback(QVTInputAction action, const Tracked* target) {
    UnregisterActionCallback(ToString(action), target);
}

void CorvantaInputManager::RegisterActionCallback(std::string_view action, const Tracked* target,
                                                  ActionCallback callback) {
    // Removing first leaves a target with one callback per action: registering again replaces the
    // old one instead of running both.
    UnregisterActionCallback(action, target);
    PerformedEvent(action).Add(target, std::move(callback));
}

void CorvantaInputManager::UnregisterActionCallback(std::string_view action, const Tracked* target) {
    PerformedEvent(action).RemoveAll(target);
}

// The object is taken by value because the coroutine goes on after the caller has returned.
Task<> CorvantaInputManager::SelectNextFrame(SceneObject object) {
    co_await NextFrame();
    RequestEventSystemSelection(object);
}

void CorvantaInputManager::SetNavigationZone(SceneObject, Selectable* defaultSelectable) {
    if (defaultSelectable)
        SelectSceneObject(defaultSelectable->Object());
}

// An empty object is ignored, so this cannot be used to clear the selection.
void CorvantaInputManager::RequestEventSystemSelection(SceneObject object) {
    if (object)
        Selection::Set(object);
}

void CorvantaInputManager::RequestInputSelectableProviderActivation(INavigableProvider& provider) {
    // A provider that does not outrank the current one is still listed below, and can take over
    // later.
    if (!m_CurrentNavigableProvider || provider.HasPriorityOver(*m_CurrentNavigableProvider))
        MakeCurrent(&provider);

    auto& listed = m_ViewSelectableProviderList;
    // Null entries must go before the search, since outranks calls through each entry it visits.
    std::erase(listed, nullptr);
    const auto outranks = [&](const auto& other) { return other->HasPriorityOver(provider); };
    // Inserting before the first entry that outranks the provider keeps the highest priority at
    // the back. Adding priority 2 to a list of 1 and 3 gives 1, 2, 3; where neither of two
    // providers outranks the other, the newer goes behind.
    if (!Contains(listed, &provider))
        listed.insert(std::ranges::find_if(listed, outranks), &provider);
}

void CorvantaInputManager::RequestInputSelectableProviderDeactivation(INavigableProvider& provider) {
    auto& listed = m_ViewSelectableProviderList;
    // The provider leaves the list first, or it could be handed the role it is giving up.
    std::erase_if(listed, [&](const auto& each) { return !each || each.Get() == &provider; });
    if (ActiveNavigableProvider() != &provider)
        return;
    // Without a gamepad no provider takes over, though the others stay listed.
    const bool handsOver = GetCurrentControlScheme() == QVTControlScheme::Gamepad && !listed.empty();
    MakeCurrent(handsOver ? listed.back().Get() : nullptr);
}

// The previous provider is switched off before the next is switched on. If both are the same, it
// is switched off and on again, and no event is raised.
void CorvantaInputManager::MakeCurrent(INavigableProvider* provider) {
    INavigableProvider* previous = ActiveNavigableProvider();
    if (previous)
        previous->SetActiveProvider(false);
    m_CurrentNavigableProvider = provider;
    if (provider)
        provider->SetActiveProvider(true);
    if (provider != previous)
        ActiveNavigableProviderChangedEvent(provider);
}

// The event is raised here even if no provider was current.
void CorvantaInputManager::EndGameCleanup() {
    if (const auto provider = std::exchange(m_CurrentNavigableProvider, {}))
        provider->SetActiveProvider(false);
    m_ViewSelectableProviderList.clear();
    ActiveNavigableProviderChangedEvent(nullptr);
}

Sprite CorvantaInputManager::GetSpriteForInputAction(const InputAction* action) const {
    return m_InputIndicatorProvider.GetSpriteForInputAction(action, GetCurrentGamepad());
}

// Returns the first name that has a sprite, so later names serve as fallbacks. If none has one,
// the result is empty.
std::optional<std::string>
CorvantaInputManager::GetSpriteNameForInputAction(const InputAction* action) const {
    for (const std::string& name :
         m_InputIndicatorProvider.GetSpriteNamesForInputAction(action, GetCurrentGamepad()))
        if (m_InputIndicatorProvider.HasSprite(name))
            return name;
    return std::nullopt;
}

} // namespace Corvanta
