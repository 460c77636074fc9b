/*
 * Drives the bar that shows what a controller's buttons do, from a screen's mappings to the texts
 * that are visible. The key manager takes the mappings for a state, works with the gamepad's
 * actions and fills the bar; a Step comes before the texts are read. Later changes reach the bar
 * through the manager's OnContextChanged, OnVisibilityChanged and OnStateChanged. The last test
 * needs no view and checks how schemes and label terms are found by name.
 */
#include "app/switches/Edition.h"
#include "core/ScopeExit.h"
#include "engine/automation/Targets.h"
#include "hub/core/input/LumoraInputActionKeyBarUI.h"
#include "hub/core/ui/HubUIFactory.h"
#include "support/hub/HubUITest.h"

namespace Corvanta {
namespace {

using namespace Lumora::Inputs;
using testing::Contains;
using testing::Not;
using VLW::Hub::ConsoleEdition;
using VLW::Hub::HubUITest;
using VLW::Hub::HubViewStateType;

/// A gamepad with a button for every action it is told of.
class GamepadSupport : public ILumoraControllerInputSupport {
public:
    // The transparent comparison lets a string_view be looked up without making a std::string
    // first.
    std::map<std::string, InputAction, std::less<>> Actions;
    std::set<std::string, std::less<>> EnabledMaps;
    // Null for an action that Know was not told of. The pointer leads into the map's own node, so
    // it stays valid when more actions are added.
    InputAction* FindInputAction(std::string_view name) override {
        const auto found = Actions.find(name);
        return found == Actions.end() ? nullptr : &found->second;
    }
    void EnableActionMap(std::string_view name) override { EnabledMaps.emplace(name); }
    bool IsActionMapEnabled(std::string_view name) override { return EnabledMaps.contains(name); }
    Sprite GetSpriteForInputAction(const InputAction*) const override {
        return Sprite::FromPixels(1, 1, {Colour{1, 1, 1, 1}});
    }
    QVTControlScheme GetCurrentControlScheme() const override { return QVTControlScheme::Gamepad; }
    void Know(LumoraInputAction action) { Actions[ToString(action)].Name = ToString(action); }
};

struct TestState : VLW::Hub::TestScreen<HubViewStateType::SocialConsoles> {};

// Consoles only: there the controller is the only way about, so each screen shows what its buttons do.
class HubControllerPrompts : public HubUITest {
protected:
    HubControllerPrompts() {
        for (const LumoraInputAction action :
             {LumoraInputAction::SocialConsoles_Back, LumoraInputAction::SocialConsoles_SwitchTabPrev,
              LumoraInputAction::SocialConsoles_SwitchTabNext})
            Gamepad.Know(action);
        // The two tab switchers name each other as partners, one with true and the other with
        // false. The bar joins such a pair into one item, so the three mappings below give two
        // items.
        InputActionMappingData previous(HubViewStateType::SocialConsoles,
                                        LumoraInputAction::SocialConsoles_SwitchTabPrev,
                                        "Lumora/Inputs/SocialConsoles_SwitchTabPrev");
        previous.SetLinkedMappingData(LumoraInputAction::SocialConsoles_SwitchTabNext, true);
        InputActionMappingData next(HubViewStateType::SocialConsoles,
                                    LumoraInputAction::SocialConsoles_SwitchTabNext,
                                    "Lumora/Inputs/SocialConsoles_SwitchTabNext");
        next.SetLinkedMappingData(LumoraInputAction::SocialConsoles_SwitchTabPrev, false);
        Mappings.SetMappingData({
            {HubViewStateType::SocialConsoles, LumoraInputAction::SocialConsoles_Back, "Lumora/Inputs/Back"},
            previous,
            next,
        });
        AttachView();
        Bar = VLW::Hub::HubUIFactory::InstantiateUIAndInject<LumoraInputActionKeyBarUI>(Root);
        Bar->Construct(&Gamepad);
        Keys.Init(*Bar, Hub.ViewManager()->StateManager());
        Step();
    }
    std::vector<std::string> Texts() { return VisibleTexts(); }

    GamepadSupport Gamepad;
    LumoraInputActionMappingRawData Mappings;
    // Takes Mappings and Gamepad, so it has to be declared after both.
    LumoraInputActionKeyManager Keys{Mappings, Gamepad};
    LumoraInputActionKeyBarUI* Bar = nullptr;
    TestState Social;
    // Members are complete before the constructor's body runs, so this is in place by the time the
    // view and the bar are made.
    ConsoleEdition Console;
};

TEST_F(HubControllerPrompts, AScreensPromptsShowOncePerPairAndTheTabSwitchersShareOneLabel) {
    Keys.SetBarForState(Social);
    Step();
    EXPECT_EQ(Bar->ItemCount(), 2); // Back, and the one pair of tab switchers.
    EXPECT_TRUE(Gamepad.EnabledMaps.contains("Lumora_SocialConsoles"));
    EXPECT_THAT(Texts(), Contains("Back"));
    EXPECT_THAT(Texts(), Contains("Next tab"));

    Keys.OnContextChanged(LumoraInputAction::SocialConsoles_Back, "Lumora/Inputs/ReturnToGame");
    // Hiding the previous switcher alone takes the label away, because the pair shares it.
    Keys.OnVisibilityChanged(LumoraInputAction::SocialConsoles_SwitchTabPrev, false);
    Step();
    EXPECT_THAT(Texts(), Contains("Back to the game"));
    EXPECT_THAT(Texts(), Not(Contains("Next tab")));

    Keys.OnStateChanged(Social, HubStateChangeType::OnExit);
    Step();
    EXPECT_THAT(Texts(), Not(Contains("Back to the game")));
}

TEST_F(HubControllerPrompts, AScreenWithoutPromptsHidesTheBar) {
    // The bar is filled first so that the second call has something to hide: empty mappings must
    // remove the old prompts, not leave them standing.
    Keys.SetBarForState(Social);
    Mappings.SetMappingData({});
    Keys.SetBarForState(Social);
    Step();
    EXPECT_THAT(Texts(), Not(Contains("Back")));
}

TEST(HubControllerPromptNames, SchemesAndLabelsAreReadByName) {
    EXPECT_EQ(InputControlSchemeExtensions::GetControlSchemeEnum("Gamepad"), ControlScheme::Gamepad);
    EXPECT_EQ(InputControlSchemeExtensions::GetControlSchemeEnum("Joystick"), ControlScheme::None);
    // The term of one direction becomes the term both share. A context term, given as the second
    // argument in the next check, takes the place of the mapping's own.
    EXPECT_EQ(PromptLabelTerm("Lumora/Inputs/SocialConsoles_SwitchTabPrev"), "Lumora/Inputs/SwitchTab");
    EXPECT_EQ(PromptLabelTerm("Lumora/Inputs/Back", "Lumora/Inputs/ReturnToGame"),
              "Lumora/Inputs/ReturnToGame");
    EXPECT_EQ(LumoraInputsUtils::GetLayoutNameForCurrentPlatform(), "None");
}

} // namespace
} // namespace Corvanta
