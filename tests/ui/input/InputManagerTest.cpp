/*
 * Drives the input manager with a virtual pad and mouse and checks what reaches the callbacks,
 * prompts and navigation. An action is performed when its control is used while one of its maps is
 * on, and overrides can shut those maps out for a time. The device last used sets the control
 * scheme, and prompts take their sprite from the control behind an action. Navigation goes to one
 * active provider, chosen by priority. The fixture installs the bindings before it resolves the
 * manager that the tests share as Manager.
 */
#include "app/installers/InputInstaller.h"
#include "app/switches/Edition.h"
#include "core/data/Strings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "support/engine/EngineTest.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/actions/InputControl.h"
#include "ui/input/prompts/CorvantaInputIndicator.h"
#include "ui/input/prompts/InputIndicatorProvider.h"
#include "ui/navigation/INavigable.h"

namespace Corvanta {
namespace {

using enum QVTInputActionMap;
using testing::ElementsAre;

class InputManagerTest : public EngineTest, public Tracked {
protected:
    InputManagerTest() {
        Edition::SetCurrent(Edition::Controller());
        InstallInputBindings(Project());
        Manager = &Project().Resolve<CorvantaInputManager>();
    }

public:
    // Public because a test is a derived class, and C++ does not let it form
    // &InputManagerTest::Record from a protected member.
    void Record(const InputContext& context) { Performed.push_back(context.Action.Name); }

    CorvantaInputManager* Manager;
    std::vector<std::string> Performed;
};

TEST(InputActions, EachHasAMapAndAControlAndFewShareOneOnAScreen) {
    const InputActionAsset asset;
    std::map<std::pair<const InputActionMap*, const InputControl*>, std::vector<std::string>> users;
    for (const InputAction& action : asset.Actions) {
        ASSERT_TRUE(action.Control && !action.Maps.empty()) << action.Name;
        // Actions that belong to several maps are left out, so only two actions of the same single
        // map on the same control count as a clash. Maps and controls are compared by address.
        if (action.Maps.size() == 1)
            users[{action.Maps.front(), action.Control}].push_back(action.Name);
    }
    for (const auto& [binding, names] : users)
        EXPECT_EQ(names.size(), 1u) << Strings::Join(names, ", ");
}

TEST_F(InputManagerTest, AnActionIsPerformedOnceAPressAndOnlyWhileItsMapIsOn) {
    const auto record = &InputManagerTest::Record;
    // The same callback is registered twice on purpose: a press must still record one entry.
    for (int i = 0; i < 2; ++i)
        Manager->RegisterActionCallback(QVTInputAction::PlayMenu_Back, static_cast<InputManagerTest*>(this),
                                        record);
    // Of the five presses, the second and fourth are recorded. The first comes before the map is
    // on, the third while the popup's override shuts it out, and the fifth after the callback is
    // removed.
    User.Pad(GamepadButton::East);
    Manager->EnableActionMap("PlayMenu");
    User.Pad(GamepadButton::East);
    Manager->AddInputActionMapOverrides(UI_MessagePopup);
    User.Pad(GamepadButton::East);
    Manager->RemoveInputActionMapOverrides(UI_MessagePopup);
    // Taking the override away brings back the maps from before it, with UI_Core on beside the
    // enabled UI_PlayMenu.
    EXPECT_EQ(Manager->ActiveActionMaps(), UI_Core | UI_PlayMenu);
    User.Pad(GamepadButton::East);
    Manager->UnregisterActionCallback(QVTInputAction::PlayMenu_Back, this, record);
    User.Pad(GamepadButton::East);
    EXPECT_THAT(Performed, ElementsAre("PlayMenu_Back", "PlayMenu_Back"));
}

TEST_F(InputManagerTest, APressDoesNotActOnTheScreenThatItOpens) {
    const auto record = [this](const InputContext& context) { Record(context); };
    Manager->RegisterActionCallback(QVTInputAction::PlayMenu_Confirm, this, record);
    // Two ways for a press to open something are tried at once: Submit turns on the map of a
    // callback already registered, and the button's click registers a new callback on a map that
    // is on. Neither may act on the press that caused it.
    Manager->RegisterActionCallback(QVTInputAction::Submit, this,
                                    [this](auto&) { Manager->EnableActionMap(UI_PlayMenu); });
    Button& button = *Make("Button {}").GetComponent<Button>();
    button.OnClick.Add(this,
                       [&] { Manager->RegisterActionCallback(QVTInputAction::Core_Submit, this, record); });
    // Only a selected button is clicked by the pad, and without the click Core_Submit would not be
    // registered.
    button.Select();

    User.Pad(GamepadButton::South);
    EXPECT_THAT(Performed, testing::IsEmpty());
    User.Pad(GamepadButton::South);
    EXPECT_THAT(Performed, ElementsAre("PlayMenu_Confirm", "Core_Submit"));
}

TEST_F(InputManagerTest, AStickComesToRestWhenReleasedOrUnplugged) {
    Vector2 value{};
    // The value is written only in this callback, so the zero read below shows that the action is
    // also reported when the stick comes to rest, not just when it moves.
    Manager->RegisterActionCallback(QVTInputAction::Core_PanCamera, this,
                                    [&](const auto& context) { value = context.Value; });
    // Unplugging comes second, as it leaves no pad for another round; the check after the loop
    // relies on that.
    for (const bool isUnplugged : {false, true}) {
        User.Stick(GamepadStick::Right, {0, 1});
        EXPECT_EQ(value, Vector2(0, 1));
        // The same stick serves two actions: pushed fully up, it pans the camera and also counts
        // as a press of Core_ScrollUp.
        EXPECT_TRUE(Manager->IsActionPressed(QVTInputAction::Core_ScrollUp));
        isUnplugged ? VirtualInput::SetPadConnected(false) : VirtualInput::PadStick(GamepadStick::Right, {});
        VirtualInput::Deliver();
        EXPECT_EQ(value, Vector2(0));
        EXPECT_FALSE(Manager->IsActionPressed(QVTInputAction::Core_ScrollUp));
    }
    EXPECT_EQ(Manager->GetCurrentGamepad(), nullptr);
}

TEST_F(InputManagerTest, TheDeviceInUseSetsTheScheme) {
    std::vector<QVTControlScheme> schemes;
    // Each input below comes from the other device than the one before it, so each brings one
    // report.
    Manager->ControlSchemeChangedEvent.Add(this, [&](QVTControlScheme scheme) { schemes.push_back(scheme); });
    User.Pad(GamepadButton::North);
    User.Click({5, 5});
    User.Pad(GamepadButton::North);
    using enum QVTControlScheme;
    EXPECT_THAT(schemes, ElementsAre(Gamepad, KeyboardMouse, Gamepad));
}

TEST_F(InputManagerTest, APromptShowsItsActionsButtonWhileThatResponds) {
    const SceneObject prompt =
        Make(R"(ButtonPrompt { action: "PlayMenu_Back"; showOnlyWhenResponding: true })");
    // Looks for the icon anew on each call, and gives an empty name when the prompt has none.
    const auto shown = [&] {
        const Image* icon = prompt.GetComponentInChildren<Image>();
        return icon ? icon->CurrentSprite().Name() : "";
    };
    EXPECT_EQ(shown(), "");
    Manager->EnableActionMap(UI_PlayMenu);
    EXPECT_EQ(shown(), "XBoxOne_East");
    User.Pad(GamepadButton::North);
    // The new action's sprite must show at once, with no Step in between.
    prompt.GetComponent<CorvantaInputIndicator>()->SetInputAction(QVTInputAction::Core_OpenSettings);
    EXPECT_EQ(shown(), "XBoxOne_Start");
}

TEST_F(InputManagerTest, SpriteNamesComeFromTheControlItsDeviceAndItsAliasesButNoBlankOne) {
    InputControl control = InputControl::Named("South");
    // One usable alias and two blank ones. The action points at this local control, so later
    // changes to it are seen through the action.
    control.Aliases = {"Jump", " ", ""};
    InputAction action{.Name = "Test_Jump", .Control = &control};
    const Gamepad pad(1, "Pad");
    const auto& provider = Manager->InputIndicatorProvider();
    EXPECT_THAT(provider.GetSpriteNamesForInputAction(&action, &pad),
                ElementsAre("XBoxOne_South", "XBoxOne_Gamepad", "XBoxOne_jump"));
    // With no device the "Gamepad" candidate goes. The candidates still hold the blank aliases,
    // and it is the provider that drops them when it makes sprite names. Aliases are put in lower
    // case, while the control's own name keeps its capital.
    control.Device.clear();
    EXPECT_THAT(InputIndicatorUtils::GetControlNameCandidatesForInputAction(action),
                ElementsAre("South", "jump", " ", ""));
    // The sprite names begin with the pad's kind, so without a pad there are none.
    EXPECT_TRUE(provider.GetSpriteNamesForInputAction(&action, nullptr).empty());
}

// A provider that offers nothing to navigate and just notes what the manager tells it: whether it
// is active and which object was last selected.
struct Provider : INavigableProvider, Tracked {
    explicit Provider(int priority) : Priority(priority) {}

    void SetupNavigation() override {}
    std::vector<INavigable*> GetNavigables() const override { return {}; }
    SceneObject GetDefaultNavigable() const override { return {}; }
    SceneObject GetTrackedNavigable() const override { return Last; }
    void SetActiveProvider(bool isActive) override { IsActive = isActive; }
    void UpdateTrackedNavigable(SceneObject selection) override { Last = selection; }
    bool HasPriorityOver(const INavigableProvider& other) const override {
        // The cast holds only while all providers given to the manager are of this type, as they
        // are in the test below.
        return Priority > static_cast<const Provider&>(other).Priority;
    }
    void HandleSelectionLost(INavigable*) override { Last = {}; }

    int Priority;
    bool IsActive = false;
    SceneObject Last;
};

TEST_F(InputManagerTest, NavigationFallsBackToTheHighestProviderLeft) {
    User.Pad(GamepadButton::North);
    Provider low(1), middle(2), high(3);
    // The highest asks first and the lowest last, so a manager that simply took the latest request
    // would end on low.
    for (Provider* provider : {&high, &middle, &low})
        Manager->RequestInputSelectableProviderActivation(*provider);
    EXPECT_EQ(Manager->ActiveNavigableProvider(), &high);
    // Middle takes over rather than low, though low asked later, and the others must have been
    // told that they are inactive.
    Manager->RequestInputSelectableProviderDeactivation(high);
    EXPECT_TRUE(middle.IsActive && !high.IsActive && !low.IsActive);

    const SceneObject button = Make("Button {}");
    // The selection is passed on to the active provider, which is middle by now.
    Manager->SelectSceneObject(button);
    Step(2);
    EXPECT_EQ(middle.Last, button);
    // Switching the selected button off loses the selection, and the provider must not keep
    // tracking an object that can no longer be used.
    button.SetActive(false);
    Step();
    EXPECT_FALSE(middle.Last);
}

} // namespace

} // namespace Corvanta
