#pragma once

#include "app/switches/Edition.h"
#include "engine/Engine.h"

namespace Corvanta {

struct AppOptions {
    Corvanta::Edition Edition = Corvanta::Edition::Desktop();
    Files::Path DataFolder;
    std::string ServerUrl;                ///< Empty for the packaged one.
    std::optional<glm::ivec2> WindowSize; ///< Absent for the edition's own.
    bool IsHeadless = false;
    std::string FirstScene = "StartupScene";
    std::string LaunchLink;
    std::vector<std::string> PlatformArguments;

    /// May replace bindings of the project container before it starts.
    std::function<void(Container&)> Rebind;
};

/// One run of the game: the engine, the services that last as long, and the first scene on its way.
class CorvantaApp {
public:
    explicit CorvantaApp(const AppOptions& options);
    ~CorvantaApp();

    Engine& GetEngine() { return *m_Engine; }

private:
    void Start(const AppOptions& options);
    void Stop();

    std::optional<Engine> m_Engine;
};

} // namespace Corvanta
