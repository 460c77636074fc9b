#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QQuickItem>
#include <QTransform>

namespace Corvanta {

class Lettering;

/// A text that its parent, a `Lettering`, draws: outlined, centred on the item's origin and as large as
/// `em` says, in the item's units. It draws nothing itself, so that moving and scaling it costs no more than
/// the lettering's one geometry. `contentWidth` and `contentHeight` are its text's box, without the outline.
/// `size` scales it as drawn about its origin, over the item's own scale, and `drift` moves that origin as
/// drawn, in the item's units for each unit of `size`: a text that grows and shrinks all the time changes
/// these rather than the item, which the toolkit would move and scale each time.
class Inscription : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_Text WRITE SetText NOTIFY LookChanged)
    Q_PROPERTY(qreal em MEMBER m_Em WRITE SetEm NOTIFY LookChanged)
    Q_PROPERTY(QFont font MEMBER m_Font WRITE SetFont NOTIFY LookChanged) ///< Its size is `em`'s.
    Q_PROPERTY(
        qreal lineHeight MEMBER m_LineHeight WRITE SetLineHeight NOTIFY LookChanged) ///< Of a line's own.
    Q_PROPERTY(qreal outline MEMBER m_Outline WRITE SetOutline NOTIFY LookChanged) ///< Its thickness, in ems.
    Q_PROPERTY(QColor color MEMBER m_Colour WRITE SetColour NOTIFY LookChanged)
    Q_PROPERTY(QColor styleColor MEMBER m_StyleColour WRITE SetStyleColour NOTIFY LookChanged)
    /// Its colours while the lettering is `dimmed`.
    Q_PROPERTY(QColor dimmedColor MEMBER m_DimmedColour WRITE SetDimmedColour NOTIFY LookChanged)
    Q_PROPERTY(
        QColor dimmedStyleColor MEMBER m_DimmedStyleColour WRITE SetDimmedStyleColour NOTIFY LookChanged)
    Q_PROPERTY(qreal size READ Size WRITE SetSize NOTIFY Resized)
    Q_PROPERTY(QPointF drift READ Drift WRITE SetDrift NOTIFY Resized)
    Q_PROPERTY(qreal contentWidth READ ContentWidth NOTIFY LookChanged)
    Q_PROPERTY(qreal contentHeight READ ContentHeight NOTIFY LookChanged)

public:
    Inscription();
    ~Inscription() override;

    /// The text's glyphs at `pixelsPerEm`, with the box's top left at the origin, and the box.
    struct Shape {
        QPainterPath Glyphs;
        QSizeF Box;
    };
    Shape ShapeAt(qreal pixelsPerEm) const;
    QColor Colour(bool isDimmed) const { return isDimmed ? m_DimmedColour : m_Colour; }
    QColor StyleColour(bool isDimmed) const { return isDimmed ? m_DimmedStyleColour : m_StyleColour; }
    qreal Outline() const { return m_Outline; }
    qreal Em() const { return m_Em; }
    qreal ContentWidth() const { return m_Box.width() * m_Em; }
    qreal ContentHeight() const { return m_Box.height() * m_Em; }
    qreal Size() const { return m_Size; }
    QPointF Drift() const { return m_Drift; }
    /// From the item's units to where `size` and `drift` draw them, in the same units.
    QTransform AsDrawn() const;

    /// Where the lettering's picture holds it, in its pixels: as it is and dimmed, each with its margin.
    QRectF Source[2];
    /// What those cover, in ems from the item's origin.
    QRectF Area;

Q_SIGNALS:
    void LookChanged();
    void Resized();

private:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    void SetText(const QString& text);
    void SetEm(qreal em);
    void SetFont(const QFont& font);
    void SetLineHeight(qreal height);
    void SetOutline(qreal outline);
    void SetColour(const QColor& colour);
    void SetStyleColour(const QColor& colour);
    void SetDimmedColour(const QColor& colour);
    void SetDimmedStyleColour(const QColor& colour);
    void SetSize(qreal size);
    void SetDrift(QPointF drift);
    /// Its look has changed: the box is measured again and the lettering drawn anew.
    void Restyle();
    template <typename T>
    void Restyle(T& field, const T& value);
    void Moved();

    QString m_Text;
    qreal m_Em = 16, m_LineHeight = 1, m_Outline = 0, m_Size = 1;
    QPointF m_Drift;
    QFont m_Font;
    QColor m_Colour = Qt::black, m_StyleColour = Qt::white, m_DimmedColour = Qt::white,
           m_DimmedStyleColour = Qt::black;
    QSizeF m_Box; ///< In ems.
    Lettering* m_Lettering = nullptr;
    friend class Lettering;
};

/// Draws all the inscriptions among its children in one node, from one picture of them all, outlined, that
/// is made once when their texts or looks change and never while they move or scale: a geometry of a
/// rectangle for each is all that changes from one frame to the next. The picture holds each at
/// `pixelsPerEm`, which should be the largest size they are shown at, and is mipmapped for smaller ones. It
/// holds them dimmed as well, so that `dimmed` changes nothing but the geometry. An inscription is drawn
/// while it is visible, in the children's order; its opacity is not followed.
class Lettering : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool dimmed MEMBER m_IsDimmed WRITE SetDimmed NOTIFY DimmedChanged)
    Q_PROPERTY(qreal pixelsPerEm MEMBER m_PixelsPerEm WRITE SetPixelsPerEm NOTIFY PictureChanged)

public:
    Lettering();
    ~Lettering() override;

    /// The picture of all the inscriptions, once it has been made.
    const QImage& Picture() const { return m_Picture; }
    /// The inscriptions' looks have changed, and the picture must be made anew.
    void Restyle();

Q_SIGNALS:
    void DimmedChanged();
    void PictureChanged();

private:
    void SetDimmed(bool isDimmed);
    void SetPixelsPerEm(qreal pixels);
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    std::vector<Inscription*> Inscriptions() const;
    void MakePicture();

    bool m_IsDimmed = false;
    qreal m_PixelsPerEm = 64;
    bool m_IsStale = false;
    QImage m_Picture;
    /// Counts the pictures made, so that the scene graph's side knows when to take a new one.
    uint64_t m_Edition = 0;
};

} // namespace Corvanta
