/*
 * Builds a headless engine on a temporary data folder, turns QML text into objects or scenes in
 * it, and steps frames until what a test waits for is there.
 */
#include "support/engine/EngineTest.h"

#include "core/data/Lists.h"
#include "engine/scene/Assets.h"

namespace Corvanta {

EngineTest::EngineTest(EngineOptions options) {
    options.IsHeadless = true;
    options.DataFolder = DataFolder.Path;
    TheEngine.emplace(options);
}

EngineTest::~EngineTest() {
    // Ended before the check, so mistakes logged during shutdown still fail the test.
    TheEngine.reset();
    EXPECT_THAT(Logged.Mistakes, testing::IsEmpty());
}

Template EngineTest::Define(std::string_view address, std::string_view qml) {
    Assets::DefineTemplate(address,
                           fmt::format("import QtQuick; import QtQuick.Layouts; import Corvanta; {0}", qml));
    return Assets::LoadTemplate(address);
}

SceneObject EngineTest::Make(std::string_view qml) {
    // The counter gives each piece of text its own address, `Made1`, `Made2` and so on, so none
    // takes the address of an earlier one.
    const SceneObject object = Define(fmt::format("Made{0}", ++m_MadeCount), qml).Instantiate();
    object.LayOutNow();
    return object;
}

SceneObject EngineTest::MakeFromFile(const Files::Path& path) {
    return Make(
        Files::Read(std::filesystem::canonical(Files::AssetsFolder()).parent_path() / "tests" / path));
}

Scene EngineTest::LoadScene(std::string_view address, LoadSceneMode mode) {
    const Task<> done = Scenes::Load(address, mode).Done();
    EXPECT_TRUE(StepUntil([&] { return done.IsDone(); }));
    done.Result();
    return Scenes::Find(address);
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // At 60 frames a second the default 10 seconds allow 600 steps. A condition that already holds
    // takes none.
    for (int frame = 0; frame < maxSeconds * 60 && !condition(); ++frame)
        Step();
    return condition();
}

std::vector<std::string> EngineTest::TargetIds() {
    return Transform(FindTargets(), &Target::Id);
}

} // namespace Corvanta
