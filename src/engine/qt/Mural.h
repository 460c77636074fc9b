#pragma once

#include <QImage>
#include <QQuickItem>
#include <QSvgRenderer>
#include <future>

namespace Corvanta {

/// An item for a drawing that is too large and too slow to render whenever its scale changes, as a map is.
/// The whole is rendered once, at the item's own size. The part in sight is then rendered at the screen's
/// resolution on another thread, and laid over it when it is ready. While the view moves, a picture up to
/// twice too coarse is kept, since rendering competes with drawing for the processor; at rest it is made
/// sharp. It must not be turned.
class Mural : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString sprite MEMBER m_Address NOTIFY SpriteChanged)
    Q_PROPERTY(bool opaque MEMBER m_IsOpaque) ///< Saves blending a drawing that has no gaps.

public:
    Mural();
    ~Mural() override;

    /// Call before each drawing. Unless `mustBeSharp`, it does not wait for what it orders. True while one
    /// waits to be sharpened: then draw again a little later.
    static bool SharpenAll(bool mustBeSharp);

Q_SIGNALS:
    void SpriteChanged();

private:
    struct Patch {
        QRectF Area;     ///< In the item.
        qreal Scale = 0; ///< Pixels for each of its units.
        QImage Pixels;   ///< Until they are handed to the scene graph.

        bool Serves(const QRectF& area, qreal scale) const;
    };

    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    bool Sharpen(bool mustBeSharp);
    /// How sharp the part in sight looks now, in pixels for each of the item's units.
    qreal ShownScale(const QRectF& inSight) const;
    Patch Render(QRectF area, qreal scale, QSizeF size);

    QString m_Address, m_Path;
    std::unique_ptr<QSvgRenderer> m_Drawing; ///< The job's alone while there is one.
    Patch m_Whole, m_Detail;
    std::future<void> m_Job;
    Patch m_Delivery;
    std::atomic<bool> m_IsDelivered = false;
    bool m_IsOpaque = false, m_ShowsWhole = true, m_ShowsDetail = false;
    QRectF m_LastView;
    int64_t m_FrameOfLastMove = 0;
};

} // namespace Corvanta
