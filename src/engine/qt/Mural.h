#pragma once

#include "engine/qt/Art.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QSvgRenderer>
#include <future>
#include <map>
#include <set>

namespace Corvanta {

/// An item for a drawing that is too large and too slow to render whenever its scale changes, as a map is.
/// The whole is rendered once, at the item's own size. Closer in, the drawing is cut into square tiles, one
/// grid for each band of scales, rendered on another thread when they first come in sight and kept while
/// they are in use, so that a pan over ground already seen renders nothing. While the view moves, tiles up
/// to twice too coarse are kept, since rendering competes with drawing for the processor; at rest the view
/// is made sharp. A tile of a drawing with gaps is cut down to what it holds, and not drawn at all if it
/// holds nothing. A drawing that always lies just over it, with the same bounds, can be rendered into the
/// same tiles as an overlay, which saves blending it over them in every drawing. It must not be turned.
///
/// An opaque mural also prints the layers over it that it is given: their printable pictures (`Art`) are
/// rendered into its tiles at each tile's own scale, over the drawing and its overlay, and are not drawn by
/// themselves. A picture that changes is taken out of the tiles it crosses at once and drawn by itself until
/// it has kept still for a few frames; then it is printed again. So the tiles keep each one's pixels without
/// the prints, and mend only the part that a change crosses. A move of the ancestors of a picture that is
/// printed or waits to be, up to its layer, or of the layer's opacity, is followed as one of its own. The
/// layers stack in the order given, and the pictures of each in the order in which they were made.
class Mural : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString sprite MEMBER m_Address NOTIFY SpriteChanged)
    Q_PROPERTY(bool opaque MEMBER m_IsOpaque) ///< Saves blending a drawing that has no gaps.
    Q_PROPERTY(QString overlay READ Overlay WRITE SetOverlay NOTIFY OverlayChanged)
    Q_PROPERTY(QList<QQuickItem*> prints MEMBER m_Prints NOTIFY PrintsChanged)

public:
    Mural();
    ~Mural() override;

    /// Call before each drawing. Unless `mustBeSharp`, it does not wait for what it orders. True while one
    /// waits to be sharpened: then draw again a little later.
    static bool SharpenAll(bool mustBeSharp);

    QString Overlay() const { return m_OverlayAddress; }
    /// Renders everything anew, over the drawing; an empty address takes the overlay away.
    void SetOverlay(const QString& address);

Q_SIGNALS:
    void SpriteChanged();
    void OverlayChanged();
    void PrintsChanged();

private:
    /// Band 0 is the whole, one pixel for each unit; each band above is sharper by a half octave.
    struct TileKey {
        int Band = 0, Column = 0, Row = 0;
        auto operator<=>(const TileKey&) const = default;
    };
    struct Tile {
        QImage Pixels;       ///< Until they are handed to the scene graph; none at all if the tile is empty.
        QRectF Area, Source; ///< What it covers in the item, and in its pixels.
        bool IsEmpty = false;
        int64_t FrameLastWanted = 0;
        /// While it prints: the pixels without the prints and with them, and the item's units to the pixels.
        QImage Bare, Printed;
        QTransform ToPixels;
    };
    using Delivery = std::vector<std::pair<TileKey, Tile>>;
    /// A picture as it is printed, in the item's units.
    struct Stamp {
        Art::Print Look;
        QTransform ToItem;
        QRectF Bounds;
    };
    /// The layer's place in `prints` and the picture's serial, which is the order in which they stack.
    using StampKey = std::pair<int, uint64_t>;
    using Stamps = std::map<StampKey, Stamp>;
    using Drawings = std::map<QString, std::unique_ptr<QSvgRenderer>>;

    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    bool Sharpen(bool mustBeSharp, const std::vector<Art*>& moved,
                 const std::vector<std::pair<QQuickItem*, uint64_t>>& vanished);
    bool IsPrinting() const { return m_IsOpaque && !m_Prints.isEmpty(); }
    /// Follows the changes of the pictures in the layers that it prints, and mends the tiles that they cross.
    void UpdatePrints(bool mustBeSharp, const std::vector<Art*>& moved,
                      const std::vector<std::pair<QQuickItem*, uint64_t>>& vanished);
    /// Gives every picture back, while the mural is not shown and follows nothing.
    void StopPrinting();
    bool Holds(const Art& art) const { return LayerOf(art) >= 0; }
    /// The place in `prints` of the layer that holds the picture, or -1.
    int LayerOf(const Art& art) const;
    std::optional<Stamp> StampOf(const Art& art) const;
    void Print(Art& art, Stamp stamp);
    void Unprint(uint64_t serial);
    /// Takes a change of the picture's ancestors, until the layer, for one of its own.
    void Follow(Art& art);
    void Unfollow(uint64_t serial);
    /// Marks what a change crosses, in every tile kept and in those under way.
    void Crossed(const QRectF& bounds);
    void Mend(Tile& tile, const std::vector<QRectF>& areas);
    /// Draws the stamps that cross `within`, a rectangle of the pixels, and nothing outside it.
    static void DrawStamps(QImage& pixels, const QTransform& toPixels, const QRect& within,
                           const Stamps& stamps, Drawings& drawings);
    /// The cells of `band` that cover `area`, nearest the middle of `inSight` first.
    std::vector<TileKey> Cells(int band, const QRectF& area, const QRectF& inSight) const;
    bool Covers(int band, const QRectF& inSight) const;
    QRectF CellArea(const TileKey& key) const;
    void RenderWhole();
    /// The drawing and its overlay, in the item's units.
    void Render(QPainter& painter, const QSizeF& whole);
    /// Takes `pixels` with their gutter. Clear pixels all round are cut away, so that they cost no blending.
    Tile Trimmed(QImage pixels, const QRectF& area, qreal scale) const;
    /// Runs on the job's thread: `whole` is the item's size when it was ordered, and `stamps` what was
    /// printed.
    Tile RenderTile(const TileKey& key, const QRectF& area, const QSizeF& whole, const Stamps* stamps,
                    Drawings& drawings);
    /// Prints `stamps` over a tile of an opaque mural.
    Tile Printed(QImage pixels, const QRectF& area, qreal scale, const Stamps& stamps,
                 Drawings& drawings) const;
    void Keep(Delivery delivery);
    void Forget(int64_t frame, const std::set<TileKey>& wanted);

    QString m_Address, m_Path, m_OverlayAddress, m_OverlayPath;
    std::unique_ptr<QSvgRenderer> m_Drawing, m_OverlayDrawing; ///< The job's alone while there is one.
    std::map<TileKey, Tile> m_Tiles;
    std::set<TileKey> m_Shown, m_Forgotten;
    std::future<void> m_Job;
    Delivery m_Delivery;
    std::atomic<bool> m_IsDelivered = false;
    bool m_IsOpaque = false;
    QRectF m_LastView;
    int64_t m_FrameOfLastMove = 0;
    QList<QQuickItem*> m_Prints;
    Stamps m_Stamps;
    std::map<uint64_t, std::pair<QPointer<Art>, StampKey>> m_Printed; ///< By the pictures' serials.
    /// The connections to the ancestors of those printed and those settling.
    std::map<uint64_t, std::vector<QMetaObject::Connection>> m_Followed;
    /// The pictures that wait to keep still, with the frame of their last change.
    std::map<uint64_t, std::pair<QPointer<Art>, int64_t>> m_Settling;
    bool m_IsFollowing = false;
    /// What changed while a job was under way, to be mended in what it delivers.
    std::vector<QRectF> m_CrossedMeanwhile;
    std::map<TileKey, std::vector<QRectF>> m_ToMend;
    Drawings m_JobDrawings, m_Drawings; ///< The first is the job's alone while there is one.
    /// The scene graph's side, touched only while it asks for the nodes.
    std::map<TileKey, QSGNode*> m_Nodes;
};

} // namespace Corvanta
