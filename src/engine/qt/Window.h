#pragma once

#include "engine/Engine.h"
#include "engine/Subsystem.h"
#include "engine/qt/Conversions.h"

#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QTimer>

namespace Corvanta {

/// Starts Qt, once for the process.
void StartToolkit(const EngineOptions& options);

/// The one window and the canvas that is scaled to fill it. A headless one is never shown, and is drawn
/// only when a picture is taken.
class Window : public Subsystem<Window>, public QObject {
public:
    explicit Window(const EngineOptions& options);
    ~Window() override;

    QQuickWindow& Native() const { return *m_Native; }
    bool IsHeadless() const { return m_Control != nullptr; }

    /// The parent of the scenes' roots, and of the layer above them that outlives them.
    QQuickItem& Canvas() const { return *m_Canvas; }
    QQuickItem& LastingLayer() const { return *m_LastingLayer; }

    Vector2 ToScreen(QPointF position) const { return FromQt(position, {0, qreal(m_Native->height())}); }
    QPointF FromScreen(Vector2 position) const { return ToQt(position, {0, qreal(m_Native->height())}); }

    void SetReferenceSize(Vector2 size);

    /// Drawing settles the layouts; this does it for a frame that may not be drawn.
    void SettleLayouts(bool willBeDrawn);
    /// Call once all that may change before the next drawing has changed. What the pictures change then is
    /// drawn in that drawing; changed while it is prepared, it would cost one more.
    void SharpenPictures();
    void SetDrawingHeld(bool isHeld);
    QImage TakePicture();

    int FrameRateLimit = 0;
    bool IsVerticalSync = true;
    int64_t DrawCount = 0;

private:
    void Show();
    void FitCanvas();
    void PrepareDrawing();
    bool eventFilter(QObject*, QEvent* event) override;

    std::unique_ptr<QQuickRenderControl> m_Control;
    std::unique_ptr<QQuickWindow> m_Native;
    QQuickItem *m_Canvas, *m_LastingLayer;
    Vector2 m_ReferenceSize{1920, 1080};
    bool m_IsTakingPicture = false, m_IsDrawingHeld = false, m_IsDrawingDue = false;
    bool m_ArePicturesSharpened = false, m_IsPictureWaiting = false;
    int64_t m_DrawCountWhenSharpened = 0;
    QTimer m_Sharpening; ///< Draws once more after a change of scale, if nothing else does.
};

} // namespace Corvanta
