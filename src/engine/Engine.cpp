/*
 * Builds the engine's parts, drives them frame by frame and takes them down in a fixed order. Run
 * and Step both end in Implementation::RunFrame: Run passes the real time since the last frame and
 * lets Qt handle events until the next one is due, while Step holds the clock and passes 1/60 s
 * without waiting for real time. The parts share one project container, which ShutDown destroys
 * after the scenes and before the lasting objects. Engine::Current works from the end of the
 * constructor until the parts are gone.
 */
#include "engine/Engine.h"

#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/async/Scheduler.h"
#include "core/time/Clock.h"
#include "engine/input/InputSystem.h"
#include "engine/motion/Tween.h"
#include "engine/net/Http.h"
#include "engine/net/WebSocket.h"
#include "engine/qt/ApplicationState.h"
#include "engine/qt/AssetStore.h"
#include "engine/qt/Lifecycle.h"
#include "engine/qt/SceneStack.h"
#include "engine/qt/Window.h"
#include "engine/qt/WindowInput.h"
#include "engine/sound/Mixer.h"
#include "engine/system/Screen.h"
#include "engine/system/StoredSettings.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <csignal>
#include <thread>

namespace Corvanta {
namespace {

using namespace std::chrono_literals;

constexpr TimeSpan kStepLength = TimeSpan::FromSeconds(1.0 / 60);

/// After a stall, motion goes on from where it was and does not jump.
constexpr TimeSpan kLongestFrame = TimeSpan::FromSeconds(0.25);
constexpr auto kLongestPendingWork = 120s;

Engine* s_Engine = nullptr;
// The signal handler only sets this flag, and Run looks at it between frames, so the frame under
// way finishes first.
volatile std::sig_atomic_t s_IsSignalled = false;

/// Runs QML's animations on the frames' time.
class FrameAnimationDriver : public QAnimationDriver {
public:
    FrameAnimationDriver() { install(); }

    // The time adds up even while no animation runs, but start() sets it back to zero, so a run of
    // animations begins at 0.
    void Advance(TimeSpan length) {
        m_Elapsed += length;
        if (isRunning())
            advance();
    }

private:
    void start() override {
        m_Elapsed = {};
        QAnimationDriver::start();
    }
    qint64 elapsed() const override { return qint64(m_Elapsed.TotalMilliseconds()); }

    TimeSpan m_Elapsed;
};

void ProcessToolkitEvents() {
    QCoreApplication::processEvents();
    // Called outside an event loop, processEvents leaves objects waiting after deleteLater, so
    // their deletion is sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sleeps in Qt's event loop, so input and timers are handled as they arrive. When the deadline has
// passed the remaining time is 0, and the loop still runs briefly, so slow frames do not starve
// the events.
void ProcessToolkitEventsUntil(QDeadlineTimer deadline) {
    QEventLoop loop;
    QTimer::singleShot(int(deadline.remainingTime()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Without a limit the display's rate counts, and with vertical sync the lower of the two. A limit
// of 144 on a 60 Hz display gives 16 ms with vertical sync and 6 ms without, as the division drops
// the fraction.
std::chrono::milliseconds FrameInterval() {
    const int limit = Screen::FrameRateLimit(), display = Screen::RefreshRate();
    const int rate = limit <= 0 ? display : Screen::IsVerticalSync() ? std::min(limit, display) : limit;
    return 1000ms / rate;
}

// Keeps handling events and posted work while it waits, since pending work may need them to
// finish. After 120 s it throws instead of hanging the caller.
void WaitForPendingWork() {
    if (!PendingWork::Exists())
        return;
    for (const QDeadlineTimer deadline(kLongestPendingWork); PendingWork::Exists();) {
        if (deadline.hasExpired())
            throw std::runtime_error("Work outside the frame loop does not end");
        std::this_thread::sleep_for(100us);
        ProcessToolkitEvents();
        Scheduler::RunPosted();
    }
}

} // namespace

class Engine::Implementation {
public:
    explicit Implementation(const EngineOptions& options);

    void RunFrame(TimeSpan length, bool willBeDrawn);
    void SharpenPictures() { m_Window.SharpenPictures(); }
    void ShutDown();

    // Stays first: the settings, mixer, window and input below are initialised from it, and
    // members are initialised in the order of their declaration.
    const EngineOptions Options;
    std::unique_ptr<Container> Project = std::make_unique<Container>();
    TimeSpan LastFrameTime = Clock::SinceStartup();
    ApplicationState State;

private:
    StoredSettings m_Settings{Options.DataFolder};
    Mixer m_Mixer{Options.IsHeadless};
    std::unique_ptr<IHttpClient> m_Http = CreateHttpClient();
    std::unique_ptr<IWebSocketFactory> m_WebSockets = CreateWebSocketFactory();

    FrameAnimationDriver m_Animations;
    AssetStore m_Assets;
    Window m_Window{Options};
    Lifecycle m_Lifecycle;
    SceneStack m_Scenes;
    InputSystem m_Input{Options};
    WindowInput m_WindowInput{Options};
};

Engine::Implementation::Implementation(const EngineOptions& options) : Options(options) {
    Project->BindInstance(m_Settings).AlsoAs<IStoredSettings>();
    Project->BindInstance(m_Mixer);
    Project->BindInstance(*m_Http);
    Project->BindInstance(*m_WebSockets);
}

void Engine::Implementation::RunFrame(TimeSpan length, bool willBeDrawn) {
    // Taken at the start, so Run measures from one frame's start to the next and the time spent in
    // the frame counts.
    LastFrameTime = Clock::SinceStartup();
    Time::BeginFrame(length);
    State.RaiseChanges();
    m_Input.RunFrame();
    Scheduler::RunPosted();
    m_Lifecycle.RunStarts();
    m_Lifecycle.RunUpdates();
    Scheduler::RunFrameWaits();
    Tween::StepAll();
    m_Animations.Advance(length);
    m_Lifecycle.RunLateUpdates();
    Scheduler::RunEndOfFrameWaits();
    m_Lifecycle.RunDestruction();
    m_Window.SettleLayouts(willBeDrawn);
}

// Handlers of the quitting event still find the scenes alive. Tasks stop before their scenes
// unload, so none resumes in a scene that is gone.
void Engine::Implementation::ShutDown() {
    Log::Catching([&] { State.Events.OnQuitting(); });
    m_Scenes.StopAllTasks();
    m_Scenes.UnloadAll();
    m_Lifecycle.RunDestruction();

    const SceneObject lasting = SceneNode::ObjectOf(&m_Window.LastingLayer());
    m_Lifecycle.End(lasting);
    Scheduler::Reset();
    // Services that end may still ask for the container, so the pointer is cleared only afterwards.
    delete Project.get();
    // The container is already deleted, so release only forgets the pointer. Calling reset instead
    // would clear it before the deletion, and ProjectContainer would throw for services that are
    // still ending.
    std::ignore = Project.release();
    Tween::Reset();
    Scheduler::Reset();
    for (const SceneObject& object : lasting.Children())
        m_Lifecycle.Delete(object);
    m_Lifecycle.RunDestruction();
    // Comes last so that settings changed by anything ending above are saved too.
    Log::Catching([&] { m_Settings.Save(); });
}

Engine::Engine(const EngineOptions& options) {
    StartToolkit(options);
    m_Implementation = std::make_unique<Implementation>(options);
    s_Engine = this;
}

Engine::~Engine() {
    m_Implementation->ShutDown();
    m_Implementation.reset();
    s_Engine = nullptr;
}

Engine& Engine::Current() {
    if (!s_Engine)
        throw std::logic_error("There is no engine");
    return *s_Engine;
}

const EngineOptions& Engine::Options() const {
    return m_Implementation->Options;
}

Container& Engine::ProjectContainer() {
    if (!m_Implementation->Project)
        throw std::logic_error("The engine has shut down");
    return *m_Implementation->Project;
}

int Engine::Run() {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { s_IsSignalled = true; });

    Implementation& engine = *m_Implementation;
    while (!engine.State.ExitStatus && !s_IsSignalled) {
        // The deadline is set before the frame runs, so the frame's own work uses up part of the
        // interval: 10 ms of work in a 16 ms interval leaves 6 ms for events.
        const QDeadlineTimer nextFrame(FrameInterval(), Qt::PreciseTimer);
        engine.RunFrame(std::min(Clock::SinceStartup() - engine.LastFrameTime, kLongestFrame), true);
        Log::Catching([&] { OnBetweenFrames(); });
        engine.SharpenPictures();
        ProcessToolkitEventsUntil(nextFrame);
    }
    // A run ended by a signal has no exit status and returns 0.
    return engine.State.ExitStatus.value_or(0);
}

void Engine::Step(int frames) {
    // Made before the clock is held, so it remembers the earlier state: a caller that had already
    // held the clock finds it held afterwards. It also runs when waiting for pending work throws.
    const ScopeExit release([wasHeld = Clock::IsHeld()] {
        Clock::SetHeld(wasHeld);
        Window::Current().SetDrawingHeld(false);
    });
    Clock::SetHeld(true);
    Window::Current().SetDrawingHeld(true);
    for (int i = 0; i < frames; ++i) {
        WaitForPendingWork();
        ProcessToolkitEvents();
        Clock::Advance(kStepLength);
        m_Implementation->RunFrame(kStepLength, false);
    }
}

} // namespace Corvanta
