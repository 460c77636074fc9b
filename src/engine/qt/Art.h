#pragma once

#include "engine/scene/Assets.h"

#include <QQuickItem>
#include <QSGTexture>

namespace Corvanta {

/// An item that draws a sprite. The sprite is rendered at the size that it has on the screen, whatever
/// scales it, and not before it is first drawn. The tint multiplies its colours. Sprites of the same
/// shape that always lie just under or over it can be rendered into the same picture, untinted, which saves
/// blending each of them in every drawing; the tint's alpha then fades the sprite alone.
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

    /// Call before each drawing. A picture whose scale is changing is rendered anew only in large steps,
    /// and once more when it has come to rest. Tells whether any is still waiting for that.
    static bool SharpenAll(bool isAtRest);

Q_SIGNALS:
    void SpriteChanged();
    void Changed();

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
};

} // namespace Corvanta
