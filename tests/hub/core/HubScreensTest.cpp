/*
 * Walks through the hub's screens as a user does, with presses and keys, and watches the view
 * stack behind them. Showing the hub puts a first screen on the stack; pushes, pops, tabs and
 * popups then change it, and popping the last screen closes the hub. Screens write their
 * life-cycle calls to a shared log, which the tests clear before the part they check. The rest
 * covers the generic popup's buttons and callbacks, the rebuilding of the UI after it was
 * destroyed, the error view and the controller's back on consoles.
 */
#include "app/switches/Edition.h"
#include "core/ScopeExit.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/ui/HubErrorUI.h"
#include "hub/core/ui/HubGenericButtonPopupUI.h"
#include "hub/core/ui/HubMainMenuUI.h"
#include "support/hub/HubUITest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;

using HubScreens = HubUITest;

TEST_F(HubScreens, APopupOverAScreenSuspendsItAndResumesIt) {
    HubViewManager& view = AttachView();
    SignIn();
    Hub.ShowHub(HubTabType::Profile);
    ASSERT_EQ(TopType(), "Profile");
    const int profileOrder = view.PeekState()->SortOrder();
    // Opening the hub has logged its own calls; from here on the log holds just what the popup
    // causes.
    ScreenLog().clear();

    bool isConfirmed = false;
    LumoraPopupArgs args("TestPopup");
    args.BodyTerm = "Lumora/LoginCode/NewLoginCodeSent";
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    args.OnConfirmButtonPressed = [&] { isConfirmed = true; };
    Popups.LumoraPopup()->Open(args);
    Step();
    EXPECT_EQ(TopType(), "GenericPopup");
    // One above the screen beneath it, so the popup is drawn over the profile.
    EXPECT_EQ(view.PeekState()->SortOrder(), profileOrder + 1);
    EXPECT_THAT(ScreenLog(), ElementsAre("Profile.Suspend"));
    EXPECT_EQ(Analytics.Screens.back(), "TestPopup"); // A popup is reported by what it is for.

    User.Press("ConfirmButton");
    EXPECT_TRUE(isConfirmed);
    // The confirm action above does not close anything; the popup closes itself.
    EXPECT_FALSE(Popups.LumoraPopup()->IsOpen());
    EXPECT_EQ(TopType(), "Profile");
    EXPECT_THAT(ScreenLog(), ElementsAre("Profile.Suspend", "Profile.Resume"));

    // A screen pushed over it leaves it instead, and it is entered again once that is popped.
    ScreenLog().clear();
    view.PushState(HubViewStateType::Social);
    view.PopState();
    // The old screen exits before the new one awakes. Coming back is EnterAgain, not Enter, so a
    // screen can tell a return from a first visit.
    EXPECT_THAT(ScreenLog(), ElementsAre("Profile.Exit", "Social.Awake", "Social.Enter", "Social.Exit",
                                         "Profile.EnterAgain"));
}

TEST_F(HubScreens, PoppingTheLastScreenClosesTheHub) {
    HubViewManager& view = AttachView();
    SignIn();
    int closes = 0;
    Hub.ShowHub(HubTabType::Profile, [&] { ++closes; });
    ASSERT_TRUE(Hub.IsHubOpen());
    view.PushState(HubViewStateType::Social);

    view.PopState();
    EXPECT_TRUE(Hub.IsHubOpen());
    EXPECT_EQ(TopType(), "Profile");
    // The second pop takes the last screen, which closes the hub and runs the callback given to
    // ShowHub, once.
    view.PopState();
    EXPECT_FALSE(Hub.IsHubOpen());
    EXPECT_EQ(view.StackCount(), 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(view.GetContentPanel(false).IsActiveInHierarchy());
}

// The back key goes one screen back, and from the last one out of the hub; the sheet's close button
// leaves at once, from however deep.
TEST_F(HubScreens, BackKeyStepsBackAndTheCloseButtonLeaves) {
    HubViewManager& view = AttachView();
    SignIn();
    Hub.ShowHub(HubTabType::Profile);
    view.PushState(HubViewStateType::Social);
    Step();

    // While the back button is disabled the key is ignored, and the stack stays as it was.
    view.SetHardwareBackButtonEnabled(false);
    User.Key("Escape");
    EXPECT_EQ(TopType(), "Social");
    view.SetHardwareBackButtonEnabled(true);
    User.Key("Escape");
    EXPECT_EQ(TopType(), "Profile");
    User.Key("Escape");
    EXPECT_FALSE(Hub.IsHubOpen());

    // Opened two deep again, to show that the close button does not stop at the profile as the key
    // did.
    Hub.ShowHub(HubTabType::Profile);
    view.PushState(HubViewStateType::Social);
    Step();
    User.Press("BackButton");
    EXPECT_FALSE(Hub.IsHubOpen());
}

TEST_F(HubScreens, TabsOpenTheirFirstScreenAndAnUnknownTabLeavesTheStackEmpty) {
    HubViewManager& view = AttachView();
    Chat.Available = true;
    SignIn();
    Hub.ShowHub(HubTabType::Profile);
    ASSERT_EQ(TopType(), "Profile");
    EXPECT_EQ(view.MainMenu()->ActiveTab(), HubTabType::Profile);
    User.Press("SocialTab");
    EXPECT_EQ(TopType(), "Social");
    // A tab replaces the stack instead of adding to it, so one step back from here leaves the hub
    // and does not return to the profile.
    EXPECT_EQ(view.StackCount(), 1);

    Logged.Errors.clear();
    // 7 is no tab. The old stack is cleared before the failure is logged, and the hub stays open,
    // unlike when the last screen is popped.
    view.SwitchToTab(static_cast<HubTabType>(7));
    EXPECT_EQ(view.StackCount(), 0);
    EXPECT_TRUE(Hub.IsHubOpen());
    EXPECT_THAT(Logged.Errors, ElementsAre("ERROR - Unexpected tab type: 7"));
}

// A player signed out meets the welcome screen, with no tabs; the tab of a screen not yet made is not
// offered at all.
TEST_F(HubScreens, SignedOutTheHubOpensOnWelcomeWithoutTabs) {
    HubViewManager& view = AttachView();
    // The profile is asked for, but without a player signed in the hub chooses the welcome screen.
    Hub.ShowHub(HubTabType::Profile);
    EXPECT_EQ(TopType(), "Welcome");
    EXPECT_FALSE(view.IsTabsVisible());
    SignIn();
    // Closed and opened again so that the first screen and the tabs are chosen anew, now for a
    // signed-in player.
    Hub.CloseHub();
    Hub.ShowHub(HubTabType::Profile);
    EXPECT_TRUE(view.IsTabsVisible());
    const auto tabs = TargetIds();
    EXPECT_THAT(tabs, testing::Contains("ProfileTab"));
    EXPECT_THAT(tabs, testing::Not(testing::Contains("AllGamesTab")));
}

TEST_F(HubScreens, AGenericPopupWithoutButtonsStillHasAWayOut) {
    AttachView();
    LumoraPopupArgs args("Bare");
    // With no confirm or cancel text either, the popup would have no button at all. It then shows
    // the exit button against this setting, or the player would be stuck.
    args.ShowExitButton = false;
    args.BodyTerm = "Lumora/LoginCode/NewLoginCodeSent";
    int closes = 0;
    args.OnCloseButtonPressed = [&] { ++closes; };
    Popups.LumoraPopup()->Open(args);
    Step();
    EXPECT_THAT(TargetIds(), ElementsAre("ExitButton"));
    User.Press("ExitButton");
    EXPECT_FALSE(Popups.LumoraPopup()->IsOpen());
    // Leaving by the exit button counts as closing, and is told once.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Popups.LumoraPopup()->PopupName(), "Bare"); // Kept while closed, and read only with IsOpen.
}

TEST_F(HubScreens, AConfirmActionMayOpenThePopupAgain) {
    AttachView();
    LumoraPopupArgs second("Second");
    second.ConfirmButtonTerm = "Lumora/Button/OK";
    LumoraPopupArgs first("First");
    first.ConfirmButtonTerm = "Lumora/Button/OK";
    // Runs from inside the first popup's confirm press. The popup must have closed before it calls
    // this; closing afterwards would shut the second one that was just opened.
    first.OnConfirmButtonPressed = [&] { Popups.LumoraPopup()->Open(second); };
    Popups.LumoraPopup()->Open(first);
    Step();
    User.Press("ConfirmButton");
    EXPECT_TRUE(Popups.LumoraPopup()->IsOpen());
    EXPECT_EQ(Popups.LumoraPopup()->PopupName(), "Second");
}

// The factory hands out one screen of each type, and builds its view again only after the UI was destroyed.
TEST_F(HubScreens, AScreenAwakesOnceForEachHubUI) {
    HubViewManager& view = AttachView();
    SignIn();
    Hub.ShowHub(HubTabType::Profile);
    // Closing keeps the screens, so the profile is not awakened again on the next opening.
    Hub.CloseHub();
    Hub.ShowHub(HubTabType::Profile);
    EXPECT_EQ(std::ranges::count(ScreenLog(), "Profile.Awake"), 1);
    EXPECT_EQ(view.GetState(HubViewStateType::Profile), view.GetState(HubViewStateType::Profile));

    // Takes the view manager along, so the reference above must not be used from here on; the new
    // one comes from attaching again.
    Root.Destroy();
    Step();
    EXPECT_EQ(Hub.ViewManager(), nullptr);
    HubViewManager& again = AttachView();
    Hub.ShowHub(HubTabType::Profile);
    // Counted over the whole test: one for the first UI and one for its replacement.
    EXPECT_EQ(std::ranges::count(ScreenLog(), "Profile.Awake"), 2);
    EXPECT_EQ(again.PeekState()->StateType(), HubViewStateType::Profile);
}

TEST_F(HubScreens, TheErrorViewSaysWhatWentWrongAndItsOKGoesBack) {
    HubViewManager& view = AttachView();
    SignIn();
    Hub.ShowHub(HubTabType::Profile);
    // Placed straight in the content panel and not pushed on the stack, so OK has no screen to pop
    // and calls the back action set below.
    auto& error = *HubUIFactory::InstantiateUIAndInject<HubErrorUI>(view.GetContentPanel(false));
    EXPECT_FALSE(error.IsActive());
    int backs = 0;
    error.OnBackButtonPressed = [&] { ++backs; };
    error.SetErrorTerm("Lumora/Errors/NoConnection");
    error.ShowUI(true);
    Step();
    // The view is given a term and shows the translated text for it.
    EXPECT_THAT(VisibleTexts(), testing::Contains("No connection to the internet."));
    User.Press("OKButton");
    EXPECT_EQ(backs, 1);
}

// Only consoles, where the controller is the only way about, give the popup the controller's back and
// select its confirm button; every way of closing it takes the back away again.
TEST_F(HubScreens, OnConsolesThePopupTakesTheControllersBack) {
    const ConsoleEdition console;
    RecordingControllerSupport controller;
    // Bound before the view is attached, so the recorder is already in place when the popup's UI
    // is made.
    Project().BindInstance<ILumoraControllerInputSupport>(controller);
    AttachView();
    LumoraPopupArgs args("Console");
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    int closes = 0;
    args.OnCloseButtonPressed = [&] { ++closes; };

    Popups.LumoraPopup()->Open(args);
    Step(2);
    ASSERT_TRUE(controller.Callbacks.contains("GenericPopup_Back"));
    EXPECT_EQ(controller.Selected, User.FindTarget("ConfirmButton")->Object);
    const InputAction back{.Name = "GenericPopup_Back"};
    // Calls the registered action by hand, as the controller's back would. It closes the popup and
    // tells the close callback, as the exit button does.
    controller.Callbacks.at("GenericPopup_Back")({back, {1, 0}});
    EXPECT_FALSE(Popups.LumoraPopup()->IsOpen());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(controller.Callbacks.contains("GenericPopup_Back"));

    // Opened again for the other way out: confirming must remove the controller's back too, or it
    // would act on a popup that is already closed.
    Popups.LumoraPopup()->Open(args);
    User.Press("ConfirmButton");
    EXPECT_FALSE(controller.Callbacks.contains("GenericPopup_Back"));
}

} // namespace
} // namespace Corvanta
