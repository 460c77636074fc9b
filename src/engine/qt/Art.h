#pragma once

#include "engine/scene/Assets.h"

#include <QQuickItem>
#include <QSGTexture>

namespace Corvanta {

/// An item that draws a sprite. The sprite is rendered at the size that it has on the screen, whatever
/// scales it, and not before it is first drawn. The tint multiplies its colours. Sprites of the same
/// shape that always lie just under or over it can be rendered into the same picture, untinted, which saves
/// blending each of them in every drawing; the tint's alpha then fades the sprite alone. A `printable`
/// picture that keeps still over a mural that prints its layer is rendered into the mural's tiles, and not
/// drawn by itself, until it changes.
class Art : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString sprite READ Address WRITE SetAddress NOTIFY SpriteChanged)
    Q_PROPERTY(QColor tint MEMBER m_Tint NOTIFY Changed)
    Q_PROPERTY(FitType fit MEMBER m_Fit NOTIFY Changed)
    Q_PROPERTY(qreal fill MEMBER m_Fill NOTIFY Changed)
    Q_PROPERTY(FillDirection fillDirection MEMBER m_FillDirection NOTIFY Changed)
    Q_PROPERTY(QPointF tileOffset MEMBER m_TileOffset NOTIFY Changed)
    Q_PROPERTY(QString under READ Under WRITE SetUnder NOTIFY Changed)
    Q_PROPERTY(QString over READ Over WRITE SetOver NOTIFY Changed)
    Q_PROPERTY(bool printable MEMBER m_IsPrintable NOTIFY PrintableChanged)
    Q_PROPERTY(bool printed READ IsPrinted NOTIFY PrintedChanged) ///< Into a mural's tiles, for now.

public:
    enum FitType { Contain, Cover, Stretch, Tile };
    Q_ENUM(FitType)
    enum FillDirection { Rightwards, Leftwards, Upwards, Downwards, Clockwise };
    Q_ENUM(FillDirection)

    Art();
    ~Art() override;

    QString Address() const;
    void SetAddress(const QString& address);
    const Sprite& CurrentSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite);
    bool DrawsAnything() const { return m_Sprite && (m_Tint.alpha() > 0 || m_Under || m_Over); }
    QString Under() const;
    void SetUnder(const QString& address);
    QString Over() const;
    void SetOver(const QString& address);

    /// How a printable picture would be rendered into a mural: the drawings' files (those under and over
    /// it empty if it has none), where the whole picture lies in the item, its tint and how opaque it is as
    /// a whole. None while it cannot be, since one of its sprites is not a drawing, or it is filled in part
    /// or tiled.
    struct Print {
        QString Path, Under, Over;
        QRectF Rect;
        QRgb Tint = qRgb(255, 255, 255);
        qreal Opacity = 1;
        /// The tint's alpha, which fades the sprite alone once it is layered.
        qreal SpriteOpacity = 1;
    };
    std::optional<Print> AsPrint() const;
    /// Tints `sprite` and lays it between the other two, either of which may be null, as the picture is
    /// drawn; at a size of `sprite`'s.
    static QImage Layered(QImage sprite, QRgb tint, qreal spriteOpacity, const QImage& under,
                          const QImage& over);
    /// Follows a change of the picture's look or place that its own signals do not tell.
    void Moved();
    bool IsPrintable() const { return m_IsPrintable; }
    /// The mural whose tiles hold the picture, which is then not drawn by itself, or null.
    QQuickItem* Printer() const { return m_Printer; }
    bool IsPrinted() const { return m_Printer; }
    void SetPrinter(QQuickItem* mural);
    /// In the order in which the pictures were made, which is the order in which a layer stacks them.
    uint64_t Serial() const { return m_Serial; }
    /// The printable pictures whose look or place may have changed since the last call; every one at the
    /// first. The last is for a mural that has begun to print, and must look at them all.
    static std::vector<Art*> TakeMoved();
    static std::vector<Art*> Printables();
    /// The printed pictures that have gone since the last call, each with the mural that held it.
    static std::vector<std::pair<QQuickItem*, uint64_t>> TakeVanished();

    /// Call before each drawing. A picture whose scale is changing is rendered anew only in large steps,
    /// and once more when it has come to rest. Tells whether any is still waiting for that.
    static bool SharpenAll(bool isAtRest);

Q_SIGNALS:
    void SpriteChanged();
    void Changed();
    void PrintableChanged();
    void PrintedChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    void UpdateImplicitSize();
    /// `scale` is the item's on the window.
    bool Sharpen(bool isAtRest, qreal scale);
    QRectF PictureRect() const;
    QRectF FilledPart(QRectF rect) const;
    std::shared_ptr<QSGTexture> Texture() const;
    QImage Render() const;

    void SetLayer(Sprite& layer, const QString& address);

    Sprite m_Sprite, m_Under, m_Over;
    QColor m_Tint = Qt::white;
    FitType m_Fit = Contain;
    qreal m_Fill = 1;
    FillDirection m_FillDirection = Rightwards;
    QPointF m_TileOffset;
    QSize m_Resolution, m_LastWantedResolution;
    int64_t m_FrameOfLastChange = 0;
    bool m_IsPrintable = false;
    QQuickItem* m_Printer = nullptr;
    const uint64_t m_Serial;
    static inline std::vector<std::pair<QQuickItem*, uint64_t>> s_Vanished;
};

} // namespace Corvanta
