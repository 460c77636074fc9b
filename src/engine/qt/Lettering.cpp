#include "engine/qt/Lettering.h"

#include <QGlyphRun>
#include <QPainter>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTextureMaterial>
#include <QTextLayout>

namespace Corvanta {
namespace {

/// Clear pixels around each inscription in the picture, beyond its outline, so that a mipmap of an eighth
/// of the size still takes nothing of its neighbours.
constexpr int kGap = 8;
constexpr int kPictureWidth = 2048;
/// The size at which an inscription's box is measured, in pixels to the em.
constexpr qreal kMeasuredPixelsPerEm = 64;
/// A line's width, for a text that never wraps.
constexpr qreal kUnbounded = 1e6;

/// The scene graph's side of a lettering that one geometry draws.
struct LetteringNode : QSGGeometryNode {
    LetteringNode() : Geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0) {
        Geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&Geometry);
        Material.setFiltering(QSGTexture::Linear);
        Material.setMipmapFiltering(QSGTexture::Linear);
        Material.setFlag(QSGMaterial::Blending);
        setMaterial(&Material);
    }

    QSGGeometry Geometry;
    QSGTextureMaterial Material;
    std::unique_ptr<QSGTexture> Texture;
    uint64_t Edition = 0;
};

/// The same with an image node for each inscription, for the software renderer, which draws no geometry of
/// its own.
struct SoftLetteringNode : QSGNode {
    std::unique_ptr<QSGTexture> Texture;
    uint64_t Edition = 0;
};

} // namespace

Inscription::Inscription() {
    for (const auto moved : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::scaleChanged,
                             &QQuickItem::rotationChanged, &QQuickItem::visibleChanged})
        connect(this, moved, this, &Inscription::Moved);
}

Inscription::~Inscription() {
    // As the item's own destructor leaves its parent it tells of a move, which would reach a lettering
    // that may be going too.
    disconnect(this, nullptr, this, nullptr);
}

Inscription::Shape Inscription::ShapeAt(qreal pixelsPerEm) const {
    QFont font = m_Font;
    font.setPixelSize(std::max(1, qRound(pixelsPerEm)));
    // Unhinted, a text's lengths grow in proportion to its size, at whatever size it is measured.
    font.setHintingPreference(QFont::PreferNoHinting);
    QString text = m_Text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);

    std::vector<QTextLine> lines;
    qreal height = 0, width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kUnbounded);
        line.setPosition({0, height});
        height += line.height() * m_LineHeight;
        width = std::max(width, line.naturalTextWidth());
        lines.push_back(line);
    }
    layout.endLayout();

    // Each line centred in the box, and a line set closer than its own height in the middle of its slot.
    Shape shape{{}, {width, height}};
    for (const QTextLine& line : lines) {
        const QPointF shift((width - line.naturalTextWidth()) / 2, -line.height() * (1 - m_LineHeight) / 2);
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                shape.Glyphs.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i] + shift));
        }
    }
    return shape;
}

void Inscription::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemParentHasChanged)
        return;
    if (m_Lettering)
        m_Lettering->update();
    m_Lettering = qobject_cast<Lettering*>(data.item);
    if (m_Lettering)
        m_Lettering->Restyle();
}

void Inscription::Restyle() {
    m_Box = ShapeAt(kMeasuredPixelsPerEm).Box / kMeasuredPixelsPerEm;
    if (m_Lettering)
        m_Lettering->Restyle();
    Q_EMIT LookChanged();
}

template <typename T>
void Inscription::Restyle(T& field, const T& value) {
    if (std::exchange(field, value) != value)
        Restyle();
}

void Inscription::Moved() {
    if (m_Lettering)
        m_Lettering->update();
}

void Inscription::SetSize(qreal size) {
    if (std::exchange(m_Size, size) != size) {
        Moved();
        Q_EMIT Resized();
    }
}

void Inscription::SetDrift(QPointF drift) {
    if (std::exchange(m_Drift, drift) != drift) {
        Moved();
        Q_EMIT Resized();
    }
}

QTransform Inscription::AsDrawn() const {
    const QPointF origin(width() / 2, height() / 2), drawn = origin + m_Drift * m_Size;
    return QTransform::fromTranslate(-origin.x(), -origin.y()) * QTransform::fromScale(m_Size, m_Size) *
           QTransform::fromTranslate(drawn.x(), drawn.y());
}

void Inscription::SetText(const QString& text) {
    Restyle(m_Text, text);
}

void Inscription::SetEm(qreal em) {
    if (std::exchange(m_Em, em) != em) {
        Q_EMIT LookChanged();
        Moved();
    }
}

void Inscription::SetFont(const QFont& font) {
    Restyle(m_Font, font);
}

void Inscription::SetLineHeight(qreal height) {
    Restyle(m_LineHeight, height);
}

void Inscription::SetOutline(qreal outline) {
    Restyle(m_Outline, outline);
}

void Inscription::SetColour(const QColor& colour) {
    Restyle(m_Colour, colour);
}

void Inscription::SetStyleColour(const QColor& colour) {
    Restyle(m_StyleColour, colour);
}

void Inscription::SetDimmedColour(const QColor& colour) {
    Restyle(m_DimmedColour, colour);
}

void Inscription::SetDimmedStyleColour(const QColor& colour) {
    Restyle(m_DimmedStyleColour, colour);
}

Lettering::Lettering() {
    setFlag(ItemHasContents);
}

Lettering::~Lettering() {
    for (Inscription* inscription : Inscriptions())
        inscription->m_Lettering = nullptr;
}

void Lettering::Restyle() {
    m_IsStale = true;
    polish();
    update();
}

void Lettering::SetDimmed(bool isDimmed) {
    if (std::exchange(m_IsDimmed, isDimmed) == isDimmed)
        return;
    update();
    Q_EMIT DimmedChanged();
}

void Lettering::SetPixelsPerEm(qreal pixels) {
    if (std::exchange(m_PixelsPerEm, pixels) != pixels)
        Restyle();
}

void Lettering::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A child that goes is merely left out of the geometry, as one that is hidden.
    if (change == ItemChildAddedChange && qobject_cast<Inscription*>(data.item))
        Restyle();
    else if (change == ItemChildRemovedChange)
        update();
}

std::vector<Inscription*> Lettering::Inscriptions() const {
    std::vector<Inscription*> inscriptions;
    for (QQuickItem* child : childItems())
        if (auto* inscription = qobject_cast<Inscription*>(child))
            inscriptions.push_back(inscription);
    return inscriptions;
}

void Lettering::updatePolish() {
    if (m_IsStale)
        MakePicture();
}

void Lettering::MakePicture() {
    m_IsStale = false;
    ++m_Edition;
    const std::vector<Inscription*> inscriptions = Inscriptions();
    std::vector<Inscription::Shape> shapes;
    for (const Inscription* inscription : inscriptions)
        shapes.push_back(inscription->ShapeAt(m_PixelsPerEm));

    // Laid out in rows, each as high as its highest: first every one as it is, then every one dimmed.
    struct Place {
        QRectF Source;
        qreal Margin = 0;
    };
    std::vector<std::array<Place, 2>> places(inscriptions.size());
    int width = 1, rowTop = 0, rowHeight = 0, x = 0;
    for (int look = 0; look < 2; ++look)
        for (size_t i = 0; i < inscriptions.size(); ++i) {
            const qreal margin = std::ceil(inscriptions[i]->Outline() * m_PixelsPerEm) + kGap;
            const QSize size(int(std::ceil(shapes[i].Box.width() + 2 * margin)),
                             int(std::ceil(shapes[i].Box.height() + 2 * margin)));
            if (x > 0 && x + size.width() > kPictureWidth) {
                rowTop += rowHeight;
                x = rowHeight = 0;
            }
            places[i][look] = {QRectF(QPointF(x, rowTop), size), margin};
            x += size.width();
            width = std::max(width, x);
            rowHeight = std::max(rowHeight, size.height());
        }

    m_Picture = QImage(width, std::max(1, rowTop + rowHeight), QImage::Format_ARGB32_Premultiplied);
    m_Picture.fill(Qt::transparent);
    QPainter painter(&m_Picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < inscriptions.size(); ++i) {
        Inscription& inscription = *inscriptions[i];
        for (int look = 0; look < 2; ++look) {
            const Place& place = places[i][look];
            const QPainterPath glyphs =
                shapes[i].Glyphs.translated(place.Source.topLeft() + QPointF(place.Margin, place.Margin));
            if (inscription.Outline() > 0)
                painter.strokePath(glyphs, QPen(inscription.StyleColour(look == 1),
                                                2 * inscription.Outline() * m_PixelsPerEm, Qt::SolidLine,
                                                Qt::RoundCap, Qt::RoundJoin));
            painter.fillPath(glyphs, inscription.Colour(look == 1));
            inscription.Source[look] = place.Source;
        }
        // The box in the middle of what it covers in the picture, pixel for pixel.
        const qreal margin = places[i][0].Margin;
        const QPointF corner(-shapes[i].Box.width() / 2 - margin, -shapes[i].Box.height() / 2 - margin);
        inscription.Area = QRectF(corner / m_PixelsPerEm, places[i][0].Source.size() / m_PixelsPerEm);
    }
    painter.end();
    update();
    Q_EMIT PictureChanged();
}

QSGNode* Lettering::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    // A look changed since the last polish is drawn in the next frame; until then this one stays as it was.
    if (m_IsStale && oldNode)
        return oldNode;
    const std::vector<Inscription*> inscriptions = Inscriptions();
    if (m_Picture.isNull() || m_IsStale || inscriptions.empty()) {
        delete oldNode;
        return nullptr;
    }
    const int look = m_IsDimmed ? 1 : 0;
    const QSizeF pictureSize = m_Picture.size();
    // Where each shown inscription goes in the item, and where it lies in the picture's pixels.
    struct Quad {
        QPointF Corners[4];
        QRectF Source;
        QRectF Rect; ///< Upright.
    };
    std::vector<Quad> quads;
    quads.reserve(inscriptions.size());
    for (const Inscription* inscription : inscriptions) {
        if (!inscription->isVisible())
            continue;
        const QTransform toItem = inscription->AsDrawn() * inscription->itemTransform(this, nullptr);
        const QRectF area(QPointF(inscription->width(), inscription->height()) / 2 +
                              inscription->Area.topLeft() * inscription->Em(),
                          inscription->Area.size() * inscription->Em());
        quads.push_back({{toItem.map(area.topLeft()), toItem.map(area.topRight()),
                          toItem.map(area.bottomLeft()), toItem.map(area.bottomRight())},
                         inscription->Source[look],
                         toItem.mapRect(area)});
    }

    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        // The software renderer places a node that joins a tree already drawn as if it had no ancestors, so
        // the images are made afresh under a new node whenever there are others.
        auto* node = static_cast<SoftLetteringNode*>(oldNode);
        if (node && (node->Edition != m_Edition || node->childCount() != int(quads.size()))) {
            delete node;
            node = nullptr;
        }
        if (!node) {
            node = new SoftLetteringNode;
            node->Texture.reset(window()->createTextureFromImage(m_Picture));
            node->Edition = m_Edition;
            for (size_t i = 0; i < quads.size(); ++i) {
                QSGImageNode* image = window()->createImageNode();
                image->setFiltering(QSGTexture::Linear);
                image->setOwnsTexture(false);
                image->setTexture(node->Texture.get());
                node->appendChildNode(image);
            }
        }
        QSGNode* child = node->firstChild();
        for (const Quad& quad : quads) {
            auto* image = static_cast<QSGImageNode*>(child);
            image->setRect(quad.Rect);
            image->setSourceRect(quad.Source);
            child = child->nextSibling();
        }
        return node;
    }

    auto* node = static_cast<LetteringNode*>(oldNode);
    if (!node)
        node = new LetteringNode;
    if (node->Edition != m_Edition || !node->Texture) {
        node->Texture.reset(window()->createTextureFromImage(m_Picture, QQuickWindow::TextureHasMipmaps));
        node->Texture->setFiltering(QSGTexture::Linear);
        node->Texture->setMipmapFiltering(QSGTexture::Linear);
        node->Material.setTexture(node->Texture.get());
        node->Edition = m_Edition;
        node->markDirty(QSGNode::DirtyMaterial);
    }
    QSGGeometry& geometry = node->Geometry;
    if (geometry.vertexCount() != int(quads.size()) * 4)
        geometry.allocate(int(quads.size()) * 4, int(quads.size()) * 6);
    QSGGeometry::TexturedPoint2D* vertices = geometry.vertexDataAsTexturedPoint2D();
    quint16* indices = geometry.indexDataAsUShort();
    for (size_t i = 0; i < quads.size(); ++i) {
        const Quad& quad = quads[i];
        const QRectF source(quad.Source.x() / pictureSize.width(), quad.Source.y() / pictureSize.height(),
                            quad.Source.width() / pictureSize.width(),
                            quad.Source.height() / pictureSize.height());
        const QPointF uvs[4] = {source.topLeft(), source.topRight(), source.bottomLeft(),
                                source.bottomRight()};
        for (int corner = 0; corner < 4; ++corner)
            vertices[4 * i + corner].set(float(quad.Corners[corner].x()), float(quad.Corners[corner].y()),
                                         float(uvs[corner].x()), float(uvs[corner].y()));
        const auto first = quint16(4 * i);
        const quint16 corners[6] = {first,
                                    quint16(first + 1),
                                    quint16(first + 2),
                                    quint16(first + 1),
                                    quint16(first + 3),
                                    quint16(first + 2)};
        std::copy(std::begin(corners), std::end(corners), indices + 6 * i);
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace Corvanta
