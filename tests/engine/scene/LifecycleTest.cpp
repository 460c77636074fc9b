#include "core/async/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/system/Application.h"
#include "engine/system/StoredSettings.h"
#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Calls = std::vector<std::string>;

Calls s_Calls;

Calls TakeCalls() {
    return std::exchange(s_Calls, {});
}

struct HookRecorder : Component {
    void Note(std::string_view hook) { s_Calls.push_back(fmt::format("{0}.{1}", Object().Name(), hook)); }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

struct Waiter : Component {
    Task<> Wait() { co_await WaitForSeconds(1); }
};

class Thrower : public Component {
    void Update() override { throw std::runtime_error("derailed"); }
};

struct Timetable : IDisposable {
    void Dispose() override { s_Calls.push_back("Timetable.disposed"); }
};

struct Conductor;

struct Driver : HookRecorder {
    void Construct(Conductor& conductor, Timetable&) { Partner = &conductor; }
    Conductor* Partner = nullptr;
};

struct Conductor : Component {
    void Construct(Driver& driver) { Partner = &driver; }
    Driver* Partner = nullptr;
};

struct DepotInstaller : Installer {
    void InstallBindings() override {
        SceneContainer().Bind<Timetable>();
        BindFromHierarchy<Waiter>();
        BindOnNewObject<Driver>(SceneContainer()).Eager();
        BindOnNewObject<Conductor>(SceneContainer());
    }
};

} // namespace

CORVANTA_COMPONENT(HookRecorder)
CORVANTA_COMPONENT(Waiter)
CORVANTA_COMPONENT(Thrower)
CORVANTA_COMPONENT(DepotInstaller)

static_assert(Detail::HasUpdates<Thrower>() && !Detail::HasUpdates<Waiter>());

struct LifecycleTest : EngineTest {
    LifecycleTest() { s_Calls.clear(); }
};

TEST_F(LifecycleTest, HooksFollowActivityAndDestructionWaitsForTheEndOfTheFrame) {
    const SceneObject root = Make(R"(Item {
        Item { id: a; Script { type: "HookRecorder" } }
        Item { id: b; visible: false; Script { type: "HookRecorder" } } })");
    EXPECT_EQ(TakeCalls(), (Calls{"a.created", "a.enabled"}));
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"a.start", "a.update", "a.late"}));

    root.SetActive(false);
    EXPECT_TRUE(root.Find("a").IsActive());
    EXPECT_FALSE(root.Find("b").IsActive());
    Step();
    root.SetActive(true);
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"a.disabled", "a.enabled", "a.update", "a.late"}));

    const Weak component = root.GetComponentInChildren<HookRecorder>();
    root.Destroy();
    EXPECT_TRUE(root && component);
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"a.update", "a.late", "a.disabled", "a.destroyed"}));
    EXPECT_FALSE(root || component);
    EXPECT_THROW(root.Name(), std::logic_error);
}

TEST_F(LifecycleTest, AnItemThatItsTemplateShowsComesAliveToo) {
    const SceneObject root = Make(R"(Item { property bool open: false
        Item { id: a; visible: parent.open; Script { type: "HookRecorder" } } })");
    root.SetProperty("open", true);
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"a.created", "a.enabled", "a.start", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, RoutinesStopOnDeactivationAndOtherTasksOnDestruction) {
    const SceneObject parent = SceneObject::Create("Parent");
    auto& waiter = SceneObject::Create("Child", parent).AddComponent<Waiter>();
    const Task<> routine = waiter.StartRoutine(waiter.Wait()), task = waiter.Wait();
    parent.SetActive(false);
    EXPECT_TRUE(routine.IsCancelled());
    EXPECT_TRUE(task.IsRunning());
    waiter.Destroy();
    Step();
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(parent.Find("Child").Components().empty());
}

TEST_F(LifecycleTest, AFailingHookIsRecordedAndTheFrameGoesOn) {
    Make(R"(Item { Script { type: "Thrower" } Script { type: "HookRecorder" } })");
    Step();
    EXPECT_THAT(TakeMistakes(), ElementsAre(HasSubstr("derailed")));
    EXPECT_THAT(s_Calls, testing::Contains("Made1.update"));
}

TEST_F(LifecycleTest, ASceneInstallsItsServicesAndEndsItsComponentsBeforeThem) {
    Define(
        "Depot",
        R"(Item { Script { type: "DepotInstaller" } Item { visible: false; Script { type: "Waiter" } } })");
    Define("Empty", "Item {}");
    const Scene depot = LoadScene("Depot");
    auto& driver = depot.SceneContainer().Resolve<Driver>();
    EXPECT_EQ(driver.Partner->Partner, &driver);
    EXPECT_TRUE(depot.SceneContainer().Resolve<Waiter>().Object().IsInside(depot.Root()));

    const SceneObject passing = SceneObject::Create("Passing"), kept = SceneObject::Create("Kept");
    kept.KeepAcrossScenes();
    driver.SetEnabled(false);
    TakeCalls();
    LoadScene("Empty");
    EXPECT_EQ(TakeCalls(), (Calls{"Driver.destroyed", "Timetable.disposed"}));
    EXPECT_FALSE(depot || passing);
    EXPECT_EQ(SceneObject::FindInScenes("Kept"), kept);
}

TEST_F(LifecycleTest, ALoadCanBeHeldAndAFailedOneSaysWhy) {
    Define("First", "Item {}");
    Define("Second", "Item {}");
    const Scene first = LoadScene("First");
    const SceneLoad load = Scenes::Load("Second", LoadSceneMode::Additive, true);
    Step(10);
    EXPECT_EQ(load.Progress(), SceneLoad::kReadyProgress);
    EXPECT_FALSE(Scenes::Find("Second"));
    load.AllowActivation();
    Step();
    EXPECT_TRUE(load.Done().IsSucceeded());
    EXPECT_EQ(Scenes::Active(), first);

    EXPECT_THROW(LoadScene("Nowhere"), AssetNotFoundException);
    Scenes::Unload(first);
    Step();
    EXPECT_EQ(Scenes::Active().Name(), "Second");
}

TEST_F(LifecycleTest, WhatAQuitHandlerStoresIsSaved) {
    Application::Events().OnQuitting.Add(nullptr,
                                         [&] { Project().Resolve<StoredSettings>().Set("Seat", "3"); });
    Application::Quit(7);
    EXPECT_EQ(TheEngine->Run(), 7);
    TheEngine.reset();
    EXPECT_EQ(StoredSettings(DataFolder.Path).Get("Seat"), "3");
}

} // namespace Corvanta
