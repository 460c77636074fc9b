#pragma once

#include "core/Container.h"
#include "core/Event.h"
#include "core/io/Files.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Corvanta {

struct EngineOptions {
    std::string Title = "Corvanta";
    Files::Path DataFolder;
    glm::ivec2 WindowSize{1920, 1080};
    bool IsHeadless = false;     ///< No display and no sound device; pictures can still be taken.
    bool IsMouseAFinger = false; ///< The mouse reports touches, as on a phone.
};

/// Owns the window, the scenes and the frame loop. There is one at a time, and the engine's free
/// functions work while it lives.
///
/// A frame runs in this order: input, network completions, start, update, waiting tasks, tweens and
/// clips, late update, end of frame, destruction. Frames go on while the window is hidden, and nothing
/// is drawn while nothing changes.
class Engine {
public:
    explicit Engine(const EngineOptions& options);

    /// Destroys the scenes, then the project container, and saves the stored settings last.
    ~Engine();

    static Engine& Current();
    const EngineOptions& Options() const;

    /// Lives for the whole run, and is the parent of the scenes' containers. It starts with the
    /// engine's own services: `StoredSettings`, `IHttpClient`, `IWebSocketFactory` and `Mixer`.
    Container& ProjectContainer();

    /// Runs frames in real time until `Application::Quit`, and returns its exit status.
    int Run();

    /// Runs frames of 1/60 s at once, undrawn. The clock holds while there is `PendingWork`.
    void Step(int frames = 1);

    /// Raised by `Run` between two frames, where it is safe to `Step`.
    Event<> OnBetweenFrames;

private:
    class Implementation;
    std::unique_ptr<Implementation> m_Implementation;
};

} // namespace Corvanta
