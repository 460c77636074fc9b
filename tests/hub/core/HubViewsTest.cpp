/*
 * Tests the hub's view helpers inside a running engine scene, where Step moves time on by frames.
 * The first tests build small objects from markup and watch a timed fade, a toggle's knobs and the
 * routine executor. The factory tests then define templates and a small screen tree, call Setup on
 * the factory component, and request views through its static functions. They follow a view from
 * its template to its parent panel, through injection, to its final layer, and check which error
 * is logged when a step fails.
 */
#include "core/async/Wait.h"
#include "engine/widgets/Toggle.h"
#include "hub/core/ui/HubGenericButtonPopupUI.h"
#include "hub/core/ui/HubUIFactory.h"
#include "hub/core/ui/RoutineExecutor.h"
#include "hub/core/ui/TimedDisable.h"
#include "hub/core/ui/ToggleKnobChange.h"
#include "hub/social/chatinfo/ChatManagementUI.h"
#include "support/engine/EngineTest.h"

namespace Corvanta::VLW::Hub {

/// A view of the hub's, by the name of a served type.
class YoutubePlayerUI : public Component {
public:
    // Notes the parent's name at the moment of injection, since the factory may move the view to
    // another layer afterwards and the final parent would not show the order.
    void Construct(Container&) { ParentWhenInjected = Object().Parent().Name(); }
    std::string ParentWhenInjected;
};
CORVANTA_COMPONENT(YoutubePlayerUI)

/// Served only as the base: a class of its own is not.
class FriendChatManagementUI : public ChatManagementUI {};
/// A served name whose template lacks the view.
class AllGamesUI : public Component {};

} // namespace Corvanta::VLW::Hub

namespace Corvanta {
namespace {

using namespace VLW::Hub;

using HubViews = EngineTest;

TEST_F(HubViews, ATimedDisableFadesHidesAndCompletesAlsoWhenHiddenEarly) {
    const SceneObject warning =
        Make(R"(Item { Script { type: 'TimedDisable'; fields: ({ timeUntilDisappear: 1,
        fadeCanvasGroup: true, fadeCurve: [[0, 1], [1, 0]] }) } })");
    auto& timed = *warning.GetComponent<TimedDisable>();
    int completions = 0;
    timed.OnComplete.Add(warning.AsTarget(), [&] { ++completions; });
    Step();
    StepSeconds(0.5);
    // The curve falls from 1 to 0 over one second, so half a second gives about 0.5. The tolerance
    // leaves room for the extra frame stepped before, about 0.017.
    EXPECT_NEAR(warning.Alpha(), 0.5f, 0.05f);
    StepSeconds(0.6);
    EXPECT_FALSE(warning.IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timed.RemainingTime(), 0);

    warning.SetActive(true); // Shown again, it counts from the start.
    Step();
    EXPECT_NEAR(timed.RemainingTime(), 1 - 1 / 60.0f, 0.01f);
    // Hidden with nearly the whole second left, it still completes. Listeners hear one completion
    // for each of the two showings, whether time ran out or not.
    warning.SetActive(false);
    Step();
    EXPECT_EQ(completions, 2);
}

TEST_F(HubViews, AKnobToggleShowsTheKnobOfItsValue) {
    const SceneObject row = Make(R"(Toggle { id: toggle
        Script { type: 'ToggleKnobChange'; fields: ({ onKnob: on, offKnob: off }) }
        Item { id: on; objectName: 'On' } Item { id: off; objectName: 'Off' } })");
    Step();
    auto& knobs = *row.GetComponent<ToggleKnobChange>();
    const SceneObject on = row.Find("On"), off = row.Find("Off");
    std::vector<bool> heard;
    row.GetComponent<Toggle>()->OnValueChanged.Add(row.AsTarget(), [&](bool isOn) { heard.push_back(isOn); });
    EXPECT_TRUE(off.IsActive());
    EXPECT_FALSE(on.IsActive());
    knobs.SetToggleValue(true);
    EXPECT_TRUE(on.IsActive());
    EXPECT_FALSE(off.IsActive());
    // The listener hears the change once, and nothing for the value the toggle started with.
    EXPECT_EQ(heard, std::vector{true});
    knobs.SetInteractable(false);
    EXPECT_FALSE(row.GetComponent<Toggle>()->IsInteractable());
}

// The loop has no end of its own, so only stopping the routine ends it. The pointer is taken by
// value because a coroutine keeps its own copy of such a parameter, and the counter then lives as
// long as the routine does.
Task<> CountFrames(std::shared_ptr<int> frames) {
    while (true) {
        co_await NextFrame();
        ++*frames;
    }
}

// The wait puts the throw into a later frame, so the failure cannot surface in the call that
// starts the routine.
Task<> FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("The code has run out");
}

TEST_F(HubViews, TheRoutineExecutorRunsAndStopsRoutinesAndHandsOnTheirFailures) {
    const auto frames = std::make_shared<int>(0);
    const Task<> counting = RoutineExecutor::StartRoutine(CountFrames(frames));
    Step(3);
    EXPECT_EQ(*frames, 3);
    RoutineExecutor::StopRoutine(counting);
    Step(2);
    EXPECT_EQ(*frames, 3);
    EXPECT_EQ(RoutineExecutor::Instance().Object().Name(), "Lumora.RoutineExecutor");

    std::vector<std::string> failures;
    RoutineExecutor::StartThrowingRoutine(FailAfterAFrame(), [&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            failures.emplace_back(failure.what());
        }
    });
    // With an empty handler the failure is swallowed and the task counts as succeeded, so code
    // that waits on it cannot learn of the error.
    const Task<> silent = RoutineExecutor::StartThrowingRoutine(FailAfterAFrame(), {});
    Step(2);
    EXPECT_EQ(failures, std::vector<std::string>{"The code has run out"});
    EXPECT_TRUE(silent.IsSucceeded()); // Dropped, as nobody asked for it.

    *frames = 0;
    RoutineExecutor::StartRoutine(CountFrames(frames));
    // Called before any frame has passed, so the new routine never gets to count. No handle is
    // needed, unlike with StopRoutine.
    RoutineExecutor::GlobalStopAllRoutines();
    Step(2);
    EXPECT_EQ(*frames, 0);
}

struct HubScreenFactory : EngineTest {
    HubScreenFactory() {
        // Templates are found by "Hub_" and the class name. The second one deliberately carries no
        // script, so the view can be requested but its component is not there to return.
        Define("Hub_YoutubePlayerUI", "Item { objectName: 'Youtube'; Script { type: 'YoutubePlayerUI' } }");
        Define("Hub_AllGamesUI", "Item { objectName: 'AllGames' }");
        Root = Make(R"(Item { objectName: 'HubViewManager'; width: 400; height: 300
            Item { objectName: 'Tabs'; width: 100; height: 100 }
            Item { objectName: 'FullScreenArea'; x: 10; width: 300; height: 200 }
            Item { objectName: 'HubFactory'; Script { type: 'HubUIFactory' } } })");
        Root.SetName("HubViewManager"); // A copy takes its template's name.
        Step();
        Root.Find("HubFactory").GetComponent<HubUIFactory>()->Setup();
    }

    SceneObject Root;
};

TEST_F(HubScreenFactory, AViewIsMadeUnderItsPanelInjectedThereAndThenMovedToItsLayer) {
    const SceneObject tabs = Root.Find("Tabs");
    YoutubePlayerUI* inTab = HubUIFactory::InstantiateUI<YoutubePlayerUI>(tabs);
    ASSERT_NE(inTab, nullptr);
    EXPECT_EQ(inTab->Object().Parent(), tabs);

    YoutubePlayerUI* full = HubUIFactory::InstantiateUI<YoutubePlayerUI>(tabs, UILayer::FullScreen);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->ParentWhenInjected, "Tabs");
    EXPECT_EQ(full->Object().Parent(), Root.Find("FullScreenArea"));
    Step();
    // The panel is 100 by 100 and the full screen area 300 by 200, so this size shows that the
    // view was fitted to its new parent after the move.
    EXPECT_EQ(full->Object().Size(), Vector2(300, 200));

    YoutubePlayerUI* nowhere = HubUIFactory::InstantiateUI<YoutubePlayerUI>(tabs, UILayer::HubOverlay);
    ASSERT_NE(nowhere, nullptr);
    EXPECT_EQ(nowhere->Object().Parent(), Root.Parent()); // There is no overlay: it goes to the top.
    EXPECT_EQ(SafeAreaHelper::RootPathOf(UILayer::HubOverlay), "UI_HubOverlay/FullScreenArea");
}

TEST_F(HubScreenFactory, OnlyTheListedTypesAreServedAndOnlyAsThemselves) {
    // The count is fixed here, so adding or removing a served type means changing this number too.
    EXPECT_EQ(HubUIFactory::kViewTypes.size(), 59u);
    EXPECT_TRUE(HubUIFactory::GetHubUIResource<YoutubePlayerUI>());
    EXPECT_FALSE(HubUIFactory::GetHubUIResource<FriendChatManagementUI>());
    EXPECT_EQ(Logged.Errors.back(),
              "ERROR: HubUIFactory type not found: Corvanta::VLW::Hub::FriendChatManagementUI");
    EXPECT_FALSE(HubUIFactory::GetHubUIResource("Scoreboard"));

    EXPECT_EQ(HubUIFactory::InstantiateUIAndInject<AllGamesUI>(Root), nullptr);
    EXPECT_EQ(Logged.Errors.back(), "HubUIFactory: ERROR: Cannot convert [Hub_AllGamesUI] to [AllGamesUI]");

    EXPECT_TRUE(HubUIFactory::GetHubUIResource<HubPushNotificationPopupUI>());

    // The static functions work through the living factory. Once it is destroyed they throw,
    // whereas a type that is not served only logs an error and gives an empty result.
    Root.Find("HubFactory").Destroy();
    Step();
    EXPECT_THROW(HubUIFactory::GetHubUIResource<YoutubePlayerUI>(), std::logic_error);
}

// The package has a template for every served view but the video player's, which this game leaves out: a
// request for it is a mistake of the package, not a type of the wrong kind.
using HubScreenFactoryAsPackaged = EngineTest;

TEST_F(HubScreenFactoryAsPackaged, AServedViewWithoutATemplateIsAMistake) {
    const SceneObject factory = Make("Item { Script { type: 'HubUIFactory' } }");
    Step();
    factory.GetComponent<HubUIFactory>()->Setup();
    EXPECT_FALSE(HubUIFactory::GetHubUIResource<YoutubePlayerUI>());
    // ElementsAre with a single matcher demands exactly one mistake, so a second report for the
    // same request would fail the test.
    EXPECT_THAT(TakeMistakes(), testing::ElementsAre(testing::HasSubstr("[Hub_YoutubePlayerUI]")));
}

} // namespace
} // namespace Corvanta
