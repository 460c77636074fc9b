#pragma once

#include "engine/scene/Component.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "ui/input/GamepadHandlers.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/input/actions/QVTInputAction.h"
#include "ui/input/actions/QVTInputActionMap.h"
#include "ui/input/prompts/InputIndicatorProvider.h"

namespace Corvanta {

class INavigableProvider;

/// The controller edition's input service. Screens switch their action maps on and off here, attach
/// callbacks to actions, and move the selection.
class CorvantaInputManager : public Component, public ICorvantaInput, public ILumoraControllerInputSupport {
public:
    /// Once, with the program's arguments.
    void Init(const std::vector<std::string>& arguments);

    Event<SceneObject> EventSystemSelectionChangedEvent;
    Event<QVTInputActionMap> InputActionMapChangedEvent;
    Event<INavigableProvider*> ActiveNavigableProviderChangedEvent;

    // Maps by flag.
    QVTInputActionMap ActiveActionMaps() const { return m_ActiveActionMaps; }
    void EnableActionMap(QVTInputActionMap maps);
    void DisableActionMap(QVTInputActionMap maps);
    bool IsActionMapActive(QVTInputActionMap map) { return IsActionMapEnabled(ToString(map)); }
    void ApplyFrontendInputActionMaps() { ApplyOnly(QVTInputActionMap::UI_Core); }
    void ApplyInGameInputActionMaps() { ApplyOnly(QVTInputActionMap::Ingame_Core); }

    // While there are overrides the last decides which maps are on, and the calls above only keep the flags.
    void AddInputActionMapOverrides(QVTInputActionMap maps);
    void RemoveInputActionMapOverrides(QVTInputActionMap maps);
    void ResetInputActionMapOverrides();

    // Maps by name. `ToggleActionMap` takes the whole name.
    void EnableActionMap(std::string_view name) override;
    void DisableActionMap(std::string_view name) override;
    void ToggleActionMap(std::string_view name, bool enable);
    bool IsActionMapEnabled(std::string_view name) override;
    InputActionMap* FindInputActionMap(std::string_view name) override { return ActionAsset().FindMap(name); }
    void ApplyLumoraInputActionMaps() override { ApplyFrontendInputActionMaps(); }

    // Actions.
    InputActionAsset& ActionAsset() { return m_PlayerInput.Actions; }
    InputAction* FindAction(QVTInputAction action) { return FindInputAction(ToString(action)); }
    InputAction* FindInputAction(std::string_view name) override { return ActionAsset().FindAction(name); }
    bool IsActionPressed(QVTInputAction action);
    /// Of a stick's action; nothing while it is disabled.
    Vector2 ReadActionValue(QVTInputAction action);

    /// `method` takes a `const InputContext&`. Registering it again changes nothing, and it ends with its
    /// target.
    template <typename Target, typename Method>
        requires std::is_member_function_pointer_v<Method>
    void RegisterActionCallback(QVTInputAction action, Target* target, Method method) {
        UnregisterActionCallback(action, target, method);
        PerformedEvent(ToString(action)).Add(target, method);
    }
    template <typename Method>
    void UnregisterActionCallback(QVTInputAction action, const Tracked* target, Method method) {
        PerformedEvent(ToString(action)).Remove(target, method);
    }

    // The same for a function. These replace or remove all that the target has registered for the action.
    void RegisterActionCallback(QVTInputAction action, const Tracked* target, ActionCallback callback);
    void UnregisterActionCallback(QVTInputAction action, const Tracked* target);
    void RegisterActionCallback(std::string_view action, const Tracked* target,
                                ActionCallback callback) override;
    void UnregisterActionCallback(std::string_view action, const Tracked* target) override;

    // The selection. An empty object leaves it as it is.
    void SelectSceneObject(SceneObject object) override { SelectNextFrame(object); }
    void SetNavigationZone(SceneObject zone, Selectable* defaultSelectable) override;
    void RequestEventSystemSelection(SceneObject object);
    SceneObject GetCurrentEventSystemSelection() const { return Selection::Current(); }
    static bool IsSelected(SceneObject object) { return object && object == Selection::Current(); }

    // The part of the screen that owns the navigation.
    void RequestInputSelectableProviderActivation(INavigableProvider& provider);
    void RequestInputSelectableProviderDeactivation(INavigableProvider& provider);
    INavigableProvider* ActiveNavigableProvider() const { return m_CurrentNavigableProvider.Get(); }
    void EndGameCleanup();

    // Devices.
    Gamepad* GetCurrentGamepad() const override { return m_PlayerInput.PairedGamepad(); }
    void SetCurrentGamepad(Gamepad* gamepad) { m_GamepadHandler->SetCurrentGamepad(gamepad); }
    void RumbleGamepad(IDeviceRumbler::ERumbleMode mode) { m_GamepadHandler->Rumble(mode); }
    QVTControlScheme GetCurrentControlScheme() const override { return m_PlayerInput.CurrentControlScheme(); }
    bool WasGamepadUsed() const { return m_PlayerInput.WasGamepadUsed(); }
    bool PlatformSupportsMultipleControlSchemes() const { return true; }
    bool IsControlSchemeSupported(QVTControlScheme) const { return true; }

    // Button pictures. There are none without a gamepad.
    TextSpriteAssetInputIndicatorProvider& InputIndicatorProvider() { return m_InputIndicatorProvider; }
    Sprite GetSpriteForInputAction(const InputAction* action) const override;
    std::optional<std::string> GetSpriteNameForInputAction(const InputAction* action) const;

protected:
    void OnCreated() override;
    void Update() override;

private:
    void OnPlayerControlChanged();
    Event<const InputContext&>& PerformedEvent(std::string_view action);
    const InputAction* FindActionOrWarn(QVTInputAction action);
    Task<> SelectNextFrame(SceneObject object);
    void MakeCurrent(INavigableProvider* provider);
    void CheckForLostSelection(SceneObject selection);

    void SetMaps(QVTInputActionMap maps, bool enable);
    void ApplyToEveryMap(QVTInputActionMap enabled);
    void ApplyOnly(QVTInputActionMap map);

    PlayerInput m_PlayerInput;
    std::unique_ptr<PlatformGamepadHandler> m_GamepadHandler;
    TextSpriteAssetInputIndicatorProvider m_InputIndicatorProvider;
    QVTInputActionMap m_ActiveActionMaps{};
    std::vector<QVTInputActionMap> m_InputActionMapOverrides;

    Weak<INavigableProvider> m_CurrentNavigableProvider;
    std::vector<Weak<INavigableProvider>> m_ViewSelectableProviderList; ///< Lowest priority first.
    SceneObject m_PreviousEventSystemSelection;
    Weak<Gamepad> m_ActiveGamepad;
};

} // namespace Corvanta
