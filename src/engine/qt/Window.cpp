/*
 * Starts Qt and keeps one window, with a canvas scaled so that its contents can be laid out in
 * reference units. A change of the window's size leads to `FitCanvas`. A drawing passes through
 * `PrepareDrawing`, which counts it and sharpens the pictures unless `SharpenPictures` has just
 * done so; pictures that still wait get a later drawing from a timer. The event filter keeps back
 * updates while drawing is held, and turns closing the window into quitting. `StartToolkit` must
 * have run before a window is built.
 */
#include "engine/qt/Window.h"

#include "core/Log.h"
#include "engine/qt/Art.h"
#include "engine/qt/Mural.h"
#include "engine/qt/SceneNode.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <clocale>

namespace Corvanta {
namespace {

constexpr qreal kLastingLayerZ = 1000;
constexpr QSize kMinimumSize(480, 270);
constexpr std::chrono::milliseconds kSharpeningDelay{60};
constexpr QRgb kBackground = 0x1B2A3A;

// A fatal message goes straight to stderr, since Qt aborts the process when the handler returns.
// Texts such as "Menu.qml:12:5: ..." and complaints about an SVG point at an asset, and so count
// as mistakes instead of warnings.
void LogToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string text = message.toStdString();
    const std::string_view category = context.category ? context.category : "";
    if (type == QtFatalMsg)
        fmt::print(stderr, "{0}\n", text);
    else if (type == QtDebugMsg || type == QtInfoMsg)
        Log::Info(text);
    else if (category == "qt.svg" || text.find(".qml:") != text.npos)
        Log::Mistake(text);
    else
        Log::Warning(text);
}

} // namespace

void StartToolkit(const EngineOptions& options) {
    // Already running with windows, so the options of this call have no effect.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (QCoreApplication::instance())
        throw std::runtime_error("The toolkit was started without windows in this process, and cannot be "
                                 "started again");
    // Qt reads these variables while it starts up or makes its first window, so they must be set
    // before the application object exists.
    if (options.IsHeadless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QT_NO_GLIB", "1");
    } else if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
               !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        throw std::runtime_error("There is no display to open a window on");
    }
    // The threaded loop would bring its own animation clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qInstallMessageHandler(LogToolkitMessage);

    // Qt cannot be started a second time, so it stays until the process ends.
    static int argumentCount = 1;
    // Qt keeps references to the count and the arguments and does not copy them, hence the static
    // storage.
    static char name[] = "corvanta";
    static char* arguments[] = {name, nullptr};
    new QGuiApplication(argumentCount, arguments);
    // Must follow the constructor, which on Unix adopts the user's locale. Under a German one,
    // `strtod` would read "1.5" as 1.
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setFont(QFont("Inter"));
}

// The control is declared before the window and so is made first, as the window's constructor
// needs it.
Window::Window(const EngineOptions& options)
    : m_Control(options.IsHeadless ? std::make_unique<QQuickRenderControl>() : nullptr),
      m_Native(m_Control ? std::make_unique<QQuickWindow>(m_Control.get())
                         : std::make_unique<QQuickWindow>()),
      m_Canvas(new QQuickItem(m_Native->contentItem())),
      m_LastingLayer(new QQuickItem(m_Canvas)) {
    // Items scale about their centre by default, which would move the canvas's corner away from
    // the window's.
    m_Canvas->setTransformOrigin(QQuickItem::TopLeft);
    m_LastingLayer->setZ(kLastingLayerZ);
    m_Native->setTitle(ToQt(options.Title));
    m_Native->setColor(QColor::fromRgb(kBackground));
    m_Native->installEventFilter(this);
    connect(m_Native.get(), &QWindow::widthChanged, this, &Window::FitCanvas);
    connect(m_Native.get(), &QWindow::heightChanged, this, &Window::FitCanvas);
    connect(m_Native.get(), &QQuickWindow::beforeSynchronizing, this, &Window::PrepareDrawing);
    m_Sharpening.setSingleShot(true);
    m_Sharpening.callOnTimeout(m_Native.get(), &QQuickWindow::update);
    m_Native->resize(options.WindowSize.x, options.WindowSize.y);
    if (IsHeadless())
        return;
    // On a screen too small for it, a program for fingers fills the screen as a phone's app does.
    const QSize room = m_Native->screen()->availableSize();
    if (options.IsMouseAFinger &&
        (options.WindowSize.x > room.width() || options.WindowSize.y > room.height()))
        m_Native->resize(room);
    Show();
}

Window::~Window() {
    // The native window outlives this destructor's body, and its signals and events must no longer
    // reach this object.
    m_Native->disconnect(this);
    m_Native->removeEventFilter(this);
    // Members are destroyed in reverse order, which would take the window first; the control has
    // to go while its window still exists.
    m_Control.reset();
}

void Window::Show() {
    const QRect room = m_Native->screen()->availableGeometry();
    // A window too large for its screen takes the screen's shape, so that a portrait phone is not given a
    // strip of landscape, nor a 4:3 screen a letterboxed 16:9 window.
    if (const auto place = Screen::PlaceTooLargeWindow({m_Native->width(), m_Native->height()},
                                                       {room.x(), room.y()}, {room.width(), room.height()})) {
        m_Native->resize(place->Size.x, place->Size.y);
        m_Native->setPosition(place->Position.x, place->Position.y);
    }
    // The minimum must not exceed the size just chosen: a window of 400 by 800 gets a minimum of
    // 400 by 270.
    m_Native->setMinimumSize(kMinimumSize.boundedTo(m_Native->size()));
    m_Native->show();
}

void Window::SetReferenceSize(Vector2 size) {
    m_ReferenceSize = size;
    FitCanvas();
}

void Window::FitCanvas() {
    const QSizeF size = m_Native->size();
    // An empty size would make the scale zero, and the sizes below are divided by it.
    if (size.isEmpty())
        return;
    // The smaller ratio wins, so the reference area always fits and the other direction gains
    // room. With a reference of 1920 by 1080, a window of 1280 by 1024 has the ratios 0.667 and
    // 0.948; the canvas is scaled by 0.667 and becomes 1920 by 1536.
    const qreal scale = std::min(size.width() / m_ReferenceSize.x, size.height() / m_ReferenceSize.y);
    m_Native->contentItem()->setSize(size);
    m_Canvas->setScale(scale);
    m_Canvas->setSize(size / scale);
    m_LastingLayer->setSize(size / scale);
}

void Window::SettleLayouts(bool willBeDrawn) {
    if (IsHeadless())
        m_Control->polishItems();
    else if (!willBeDrawn || !m_Native->isExposed())
        LayOut(*m_Canvas);
}

void Window::SharpenPictures() {
    // A window at rest is not drawn, and nothing in it needs sharpening; one that moves is drawn every frame.
    m_ArePicturesSharpened = false;
    // An unchanged count means that nothing was drawn since the last call. The flag then stays
    // false, and the next drawing, if one comes, sharpens for itself.
    if (std::exchange(m_DrawCountWhenSharpened, DrawCount) == DrawCount)
        return;
    const bool isMuralWaiting = Mural::SharpenAll(false);
    // `Art::SharpenAll` stands left of the `||` so that it runs even when a mural is waiting.
    m_IsPictureWaiting = Art::SharpenAll(false) || isMuralWaiting;
    m_ArePicturesSharpened = true;
}

void Window::SetDrawingHeld(bool isHeld) {
    m_IsDrawingHeld = isHeld;
    // However many updates were requested during the hold, one is requested now.
    if (!isHeld && std::exchange(m_IsDrawingDue, false))
        m_Native->requestUpdate();
}

void Window::PrepareDrawing() {
    ++DrawCount;
    // What changes here costs another drawing, so only a drawing that nobody prepared sharpens, or a picture.
    if (!std::exchange(m_ArePicturesSharpened, false) || m_IsTakingPicture) {
        const bool isMuralWaiting = Mural::SharpenAll(m_IsTakingPicture);
        m_IsPictureWaiting = Art::SharpenAll(m_IsTakingPicture) || isMuralWaiting;
    }
    // Starting a running timer begins its delay anew. While drawings come every 16 ms the 60 ms
    // never run out, so it fires only once they pause.
    if (m_IsPictureWaiting)
        m_Sharpening.start(kSharpeningDelay);
}

QImage Window::TakePicture() {
    m_IsTakingPicture = true;
    if (IsHeadless()) {
        // Nothing drives a headless window, so its layouts are polished and then synchronised by
        // hand. Synchronising also calls `PrepareDrawing`, which must find the flag above set.
        m_Control->polishItems();
        m_Control->sync();
    }
    const QImage picture = m_Native->grabWindow();
    m_IsTakingPicture = false;
    return picture;
}

bool Window::eventFilter(QObject*, QEvent* event) {
    // The assignment also is the result: true swallows the event, and `SetDrawingHeld` makes up
    // for it later.
    if (event->type() == QEvent::UpdateRequest && m_IsDrawingHeld)
        return m_IsDrawingDue = true;
    if (event->type() != QEvent::Close)
        return false;
    // Ignoring the event keeps the window open, so that the application decides when it goes.
    event->ignore();
    Application::Quit();
    return true;
}

} // namespace Corvanta
