#pragma once

#include "engine/Engine.h"
#include "engine/automation/Automation.h"
#include "engine/scene/Scenes.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Corvanta {

/// Runs a headless engine with a data folder of its own. Any recorded mistake fails the test, unless the
/// test takes it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(EngineOptions options = {});
    ~EngineTest() override;

    /// Gives an address to QML text. QtQuick, its layouts and the kit are imported already.
    static Template Define(std::string_view address, std::string_view qml);

    /// An instance of QML text, or of a file given from the tests' folder, in the active scene.
    SceneObject Make(std::string_view qml);
    SceneObject MakeFromFile(const Files::Path& path);

    /// Steps until the scene is alive.
    Scene LoadScene(std::string_view address, LoadSceneMode mode = LoadSceneMode::Single);

    void Step(int frames = 1) { TheEngine->Step(frames); }
    void StepSeconds(double seconds) { Step(int(seconds * 60 + 0.5)); }

    /// Tells whether the condition came true in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    static Container& Project() { return Engine::Current().ProjectContainer(); }
    std::vector<std::string> TakeMistakes() { return std::exchange(Logged.Mistakes, {}); }
    static std::vector<std::string> TargetIds();

    /// The component of the first object of that name, anywhere in or below `root`. Throws if there is none.
    template <typename T>
    static T& Get(SceneObject root, std::string_view name) {
        for (T* component : root.GetComponentsInChildren<T>(true))
            if (component->Object().Name() == name)
                return *component;
        throw std::out_of_range(fmt::format("No object \"{0}\" has that component", name));
    }

    TemporaryFolder DataFolder;
    LogCapture Logged;
    Automation User;
    std::optional<Engine> TheEngine;

private:
    int m_MadeCount = 0;
};

} // namespace Corvanta
