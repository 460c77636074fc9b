/*
 * Draws a sprite, with optional layers under and over it, as an item of the Qt Quick scene.
 * SharpenAll chooses each visible picture's resolution from its size on the window, and
 * updatePaintNode then shows a texture rendered at that resolution. Textures are shared between
 * pictures that look alike. A picture given a printer makes no node of its own, and static
 * collections record which pictures moved or vanished for whoever prints them.
 */
#include "engine/qt/Art.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "engine/qt/Conversions.h"
#include "engine/qt/SpriteSource.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Corvanta {
namespace {

constexpr qreal kMaxResolution = 4096;
constexpr int kDegrees = 360;
constexpr int kFramesUntilRest = 2;

/// How far the wanted resolution may be from the rendered one, as a factor.
struct Tolerance {
    qreal Min, Max;

    // The pixel of slack keeps rounding from forcing a new rendering. With 100 pixels rendered,
    // the tolerance at rest accepts 79 to 103 wanted ones, and the one for changes 39 to 201.
    bool Allows(QSize wanted, QSize rendered) const {
        const auto allows = [&](qreal a, qreal b) { return a + 1 >= b * Min && a - 1 <= b * Max; };
        return allows(wanted.width(), rendered.width()) && allows(wanted.height(), rendered.height());
    }
};
// While a size changes, a coarse match saves rendering anew in every frame; at rest the picture
// must be nearly exact.
constexpr Tolerance kWhileChanging{0.4, 2}, kAtRest{0.8, 1.02};

// Opacity lies on the node and not in the texture, so pictures that differ only in it can share
// one. The node's reference is what keeps the texture alive.
struct ArtNode : QSGOpacityNode {
    QSGImageNode* Image = nullptr;
    std::shared_ptr<QSGTexture> Texture;
};

using TextureKey = std::tuple<uint64_t, int, int, QRgb, int, int, int, uint64_t, uint64_t>;

std::unordered_set<Art*> s_Instances, s_Moved;
uint64_t s_LastSerial = 0;
// Weak, so a texture goes with the last node that shows it. SharpenAll removes the entries left
// behind.
std::map<TextureKey, std::weak_ptr<QSGTexture>> s_Textures;

/// How much the item's lengths grow on the window, along the axis that grows most. The toolkit scales an item
/// alike along both axes and turns it without changing a length, so that is the product of the scales of the
/// item and its ancestors, which is quicker to find than their whole transforms. A transform of the toolkit's
/// own on the way, rare here, may stretch or tilt it, and is then left to the toolkit.
qreal ScaleOnWindow(QQuickItem& item) {
    qreal scale = 1;
    for (QQuickItem* at = &item; at; at = at->parentItem()) {
        if (QQmlListProperty<QQuickTransform> transforms = at->transform();
            transforms.count(&transforms) > 0) {
            const QTransform toWindow = item.itemTransform(nullptr, nullptr);
            // The lengths of the transformed unit steps along x and along y, of which the greater
            // counts.
            return std::max(std::hypot(toWindow.m11(), toWindow.m12()),
                            std::hypot(toWindow.m21(), toWindow.m22()));
        }
        scale *= at->scale();
    }
    // A negative scale mirrors the item without making it smaller.
    return std::abs(scale);
}

// Needs an image of four bytes a pixel. Alpha stays as it is, and each colour is scaled: 200 with
// a tint of 128 becomes 100.
void Multiply(QImage& image, QRgb tint) {
    for (QRgb& pixel :
         std::span(reinterpret_cast<QRgb*>(image.bits()), size_t(image.sizeInBytes()) / sizeof(QRgb)))
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
}

// Erases a pie that runs anticlockwise from twelve o'clock, so that a clockwise sector remains.
// For 90 degrees it erases 270 and leaves the upper right quarter.
void KeepSector(QImage& image, int degrees) {
    const QRectF bounds = image.rect();
    QPainterPath rest(bounds.center());
    // The ellipse is three times as wide and as high as the image, so that the pie reaches into
    // the corners.
    rest.arcTo(bounds.adjusted(-bounds.width(), -bounds.height(), bounds.width(), bounds.height()), 90,
               kDegrees - degrees);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // This mode takes away what is there by the alpha of what is painted, so black serves only as
    // an opaque colour.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(rest, Qt::black);
}

QImage Repeat(const QImage& tile, QSize size) {
    QImage image(size, tile.format());
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(image.rect(), QBrush(tile));
    return image;
}

} // namespace

Art::Art() : m_Serial(++s_LastSerial) {
    setFlag(ItemHasContents);
    connect(this, &Art::Changed, this, &QQuickItem::update);
    // A change of look counts as a move too, since either puts an existing print out of date.
    for (const auto signal : {&Art::SpriteChanged, &Art::Changed, &Art::PrintableChanged})
        connect(this, signal, this, &Art::Moved);
    for (const auto signal : {&QQuickItem::opacityChanged, &QQuickItem::visibleChanged, &QQuickItem::xChanged,
                              &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged,
                              &QQuickItem::rotationChanged, &QQuickItem::scaleChanged})
        connect(this, signal, this, &Art::Moved);
    connect(this, &QQuickItem::parentChanged, this, &Art::Moved);
    s_Instances.insert(this);
}

Art::~Art() {
    // The item's own destructor, which runs after this one, leaves its parent and so tells of a move: heard
    // here, it would note a picture that is no more as one to print again.
    disconnect(this, nullptr, this, nullptr);
    s_Instances.erase(this);
    s_Moved.erase(this);
    // The object is about to be gone, so the printer is told the serial number, which is not given
    // to another picture.
    if (m_Printer)
        s_Vanished.emplace_back(m_Printer, m_Serial);
}

void Art::Moved() {
    // The printer is tested as well, so that a picture that has just ceased to be printable is
    // still noted while it is printed.
    if (m_IsPrintable || m_Printer)
        s_Moved.insert(this);
}

std::vector<Art*> Art::TakeMoved() {
    // Several changes between two calls are told once. The pointers hold only until a picture is
    // destroyed.
    std::vector<Art*> moved(s_Moved.begin(), s_Moved.end());
    s_Moved.clear();
    return moved;
}

std::vector<Art*> Art::Printables() {
    std::vector<Art*> printables;
    for (Art* art : s_Instances)
        if (art->m_IsPrintable)
            printables.push_back(art);
    return printables;
}

std::vector<std::pair<QQuickItem*, uint64_t>> Art::TakeVanished() {
    return std::exchange(s_Vanished, {});
}

void Art::SetPrinter(QQuickItem* mural) {
    const bool wasPrinted = m_Printer;
    if (std::exchange(m_Printer, mural) == mural)
        return;
    // The next paint drops the item's own node when it has a printer, or makes one again when it
    // has none.
    update();
    // Passing from one mural straight to another is not a change in whether it is printed.
    if (wasPrinted != bool(mural))
        Q_EMIT PrintedChanged();
    // Another mural may take it now.
    if (!mural)
        Moved();
}

std::optional<Art::Print> Art::AsPrint() const {
    const auto isDrawing = [](const Sprite& sprite) {
        return !sprite || SpriteSource::Of(sprite)->IsDrawing();
    };
    // A print has no way to express tiling or a partial fill, so such pictures keep drawing
    // themselves.
    if (!m_IsPrintable || !m_Sprite || !isDrawing(m_Sprite) || !isDrawing(m_Under) || !isDrawing(m_Over) ||
        m_Fit == Tile || m_Fill < 1)
        return std::nullopt;
    const auto path = [](const Sprite& sprite) {
        return sprite ? SpriteSource::Of(sprite)->Path() : QString();
    };
    // With layers the tint's alpha fades the sprite alone, and without them the whole picture. An
    // alpha of 0.5 gives an opacity of 1 and a sprite opacity of 0.5 in the first case, and the
    // reverse in the second.
    const bool isLayered = m_Under || m_Over;
    return Print{.Path = path(m_Sprite),
                 .Under = path(m_Under),
                 .Over = path(m_Over),
                 .Rect = PictureRect(),
                 .Tint = m_Tint.rgb(),
                 .Opacity = isLayered ? 1 : m_Tint.alphaF(),
                 .SpriteOpacity = isLayered ? m_Tint.alphaF() : 1};
}

// The images must be of one size, since they are drawn unscaled from the same corner. The tint
// colours only the sprite.
QImage Art::Layered(QImage sprite, QRgb tint, qreal spriteOpacity, const QImage& under, const QImage& over) {
    if (qRgb(qRed(tint), qGreen(tint), qBlue(tint)) != qRgb(255, 255, 255))
        Multiply(sprite, tint);
    // The sprite's opacity is not applied here: without layers it is left to whoever draws the
    // result.
    if (under.isNull() && over.isNull())
        return sprite;
    QImage layered(sprite.size(), QImage::Format_ARGB32_Premultiplied);
    layered.fill(Qt::transparent);
    QPainter painter(&layered);
    if (!under.isNull())
        painter.drawImage(0, 0, under);
    painter.setOpacity(spriteOpacity);
    painter.drawImage(0, 0, sprite);
    painter.setOpacity(1);
    if (!over.isNull())
        painter.drawImage(0, 0, over);
    painter.end();
    return layered;
}

QString Art::Address() const {
    return ToQt(m_Sprite.Name());
}

void Art::SetAddress(const QString& address) {
    const std::string name = address.toStdString();
    // An unknown address is logged and leaves no sprite, while an empty one clears the sprite
    // without a message.
    const bool exists = Assets::HasSprite(name);
    if (!exists && !name.empty())
        Log::Mistake(AssetNotFoundException(name).what());
    SetSprite(exists ? Assets::LoadSprite(name) : Sprite());
}

void Art::SetSprite(Sprite sprite) {
    if (sprite == m_Sprite)
        return;
    m_Sprite = std::move(sprite);
    // Nothing is drawn without a resolution, so the picture stays away until Sharpen has chosen
    // one for the new sprite.
    m_Resolution = {};
    UpdateImplicitSize();
    update();
    Q_EMIT SpriteChanged();
}

QString Art::Under() const {
    return ToQt(m_Under.Name());
}

void Art::SetUnder(const QString& address) {
    SetLayer(m_Under, address);
}

QString Art::Over() const {
    return ToQt(m_Over.Name());
}

void Art::SetOver(const QString& address) {
    SetLayer(m_Over, address);
}

void Art::SetLayer(Sprite& layer, const QString& address) {
    const std::string name = address.toStdString();
    const bool exists = Assets::HasSprite(name);
    if (!exists && !name.empty())
        Log::Mistake(AssetNotFoundException(name).what());
    Sprite sprite = exists ? Assets::LoadSprite(name) : Sprite();
    if (sprite == layer)
        return;
    // The resolution is kept, because layers are rendered at that of the main sprite.
    layer = std::move(sprite);
    Q_EMIT Changed();
}

void Art::componentComplete() {
    QQuickItem::componentComplete();
    // Earlier calls did nothing, since a width or height could still have been on its way.
    UpdateImplicitSize();
}

void Art::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        UpdateImplicitSize();
        update();
    }
}

void Art::UpdateImplicitSize() {
    if (!isComponentComplete() || !m_Sprite || (widthValid() && heightValid()))
        return;
    // A length that is set decides the other by the sprite's proportions: for a sprite of 200 by
    // 100 with a width of 50, the implicit height is 25.
    const Vector2 size = m_Sprite.Size();
    setImplicitSize(heightValid() ? height() * size.x / size.y : size.x,
                    widthValid() ? width() * size.y / size.x : size.y);
}

/// Where the whole picture lies; it may reach beyond the item.
QRectF Art::PictureRect() const {
    const QSizeF natural = SpriteSource::Of(m_Sprite)->Size();
    if (m_Fit == Tile) {
        // The shift is above -1 and at most 0 tiles, so the picture starts less than one tile
        // before the item, and the extra tile in its size covers the far edge. Offsets of 0.25 and
        // 1.25 both give -0.25.
        const auto shift = [](qreal offset) { return std::floor(offset) - offset; };
        return {{shift(m_TileOffset.x()) * natural.width(), shift(-m_TileOffset.y()) * natural.height()},
                size() + natural};
    }
    // Indexed by the fit, so the order must match its enumerators; Tile has returned above.
    constexpr Qt::AspectRatioMode kModes[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                              Qt::IgnoreAspectRatio};
    QRectF rect({}, natural.scaled(size(), kModes[m_Fit]));
    rect.moveCenter(boundingRect().center());
    return rect;
}

QRectF Art::FilledPart(QRectF rect) const {
    // A fill of 0.25 on a width of 100 leaves 75 empty, and Rightwards then keeps the left 25.
    // Clockwise keeps the whole rectangle, as its sector is cut out of the image itself.
    const QSizeF empty = rect.size() * (1 - std::clamp(m_Fill, 0.0, 1.0));
    switch (m_FillDirection) {
    case Rightwards: return rect.adjusted(0, 0, -empty.width(), 0);
    case Leftwards: return rect.adjusted(empty.width(), 0, 0, 0);
    case Upwards: return rect.adjusted(0, empty.height(), 0, 0);
    case Downwards: return rect.adjusted(0, 0, 0, -empty.height());
    default: return rect;
    }
}

bool Art::SharpenAll(bool isAtRest) {
    std::erase_if(s_Textures, [](const auto& entry) { return entry.second.expired(); });
    bool isAnyWaiting = false;
    // The result is gathered without stopping at the first picture that waits, because each call
    // also sharpens its picture.
    for (Art* art : s_Instances)
        if (art->m_Sprite && !art->m_Printer && art->isVisible() && art->window() && !art->size().isEmpty())
            isAnyWaiting |= art->Sharpen(isAtRest, ScaleOnWindow(*art));
    return isAnyWaiting;
}

bool Art::Sharpen(bool isAtRest, qreal scale) {
    // In device pixels: a length of 100 at a scale of 1.5 and a pixel ratio of 2 needs 300.
    QSizeF exact = PictureRect().size() * scale * window()->effectiveDevicePixelRatio();
    if (std::max(exact.width(), exact.height()) > kMaxResolution)
        exact.scale(kMaxResolution, kMaxResolution, Qt::KeepAspectRatio);
    const QSize wanted = exact.toSize().expandedTo({1, 1});

    // A second drawing of one frame says nothing about rest.
    if (std::exchange(m_LastWantedResolution, wanted) != wanted)
        m_FrameOfLastChange = Time::FrameCount();
    // A size last changed in frame 10 counts as at rest from frame 13 on.
    isAtRest |= Time::FrameCount() > m_FrameOfLastChange + kFramesUntilRest;
    if (m_Resolution.isEmpty() || !(isAtRest ? kAtRest : kWhileChanging).Allows(wanted, m_Resolution)) {
        m_Resolution = wanted;
        update();
    }
    // Judged by the strict tolerance even during a change, so a picture left coarse for now is
    // reported as still waiting.
    return !kAtRest.Allows(wanted, m_Resolution);
}

QImage Art::Render() const {
    SpriteSource& source = *SpriteSource::Of(m_Sprite);
    QImage image;
    if (m_Fit == Tile) {
        // The tile grows by the same factor as the picture: if 300 units are rendered as 600
        // pixels, a tile of 32 takes 64.
        const QSizeF tile = source.Size() * (m_Resolution.width() / PictureRect().width());
        image = Repeat(source.Render(tile.toSize().expandedTo({1, 1})), m_Resolution);
    } else {
        image = source.Render(m_Resolution);
    }
    const auto render = [this](const Sprite& layer) {
        return layer ? SpriteSource::Of(layer)->Render(m_Resolution) : QImage();
    };
    image = Layered(std::move(image), m_Tint.rgb(), m_Tint.alphaF(), render(m_Under), render(m_Over));
    // Cut last, so that the layers lose the same part as the sprite.
    if (m_FillDirection == Clockwise && m_Fill < 1)
        KeepSector(image, qRound(std::max(m_Fill, 0.0) * kDegrees));
    return image;
}

/// Items that look alike share one texture, and are then drawn in one batch.
std::shared_ptr<QSGTexture> Art::Texture() const {
    // The number of repeats depends on the item's size. The tile offset is left out of the key,
    // since it only moves the rectangle.
    const QSize tiled = m_Fit == Tile ? size().toSize() : QSize();
    // The straight directions only crop the node, so they share the full picture's texture.
    const int sector = m_FillDirection == Clockwise ? qRound(m_Fill * kDegrees) : kDegrees;
    const auto serial = [](const Sprite& sprite) { return sprite ? SpriteSource::Of(sprite)->Serial : 0; };
    // Alpha is drawn into the image only when there are layers, so only then must it tell textures
    // apart.
    const QRgb tint = m_Under || m_Over ? m_Tint.rgba() : m_Tint.rgb();
    auto& shared = s_Textures[{serial(m_Sprite), m_Resolution.width(), m_Resolution.height(), tint, sector,
                               tiled.width(), tiled.height(), serial(m_Under), serial(m_Over)}];
    auto texture = shared.lock();
    if (!texture) {
        texture.reset(window()->createTextureFromImage(Render(), QQuickWindow::TextureCanUseAtlas));
        shared = texture;
    }
    return texture;
}

QSGNode* Art::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    // Takes over the old node, so that returning nothing also deletes it.
    std::unique_ptr<ArtNode> node(static_cast<ArtNode*>(oldNode));
    if (!DrawsAnything() || m_Printer || m_Resolution.isEmpty())
        return nullptr;
    const QRectF whole = PictureRect(), shown = FilledPart(whole & boundingRect());
    if (shown.isEmpty())
        return nullptr;

    if (!node) {
        node = std::make_unique<ArtNode>();
        node->Image = window()->createImageNode();
        node->Image->setFiltering(QSGTexture::Linear);
    }
    const auto texture = Texture();
    // Maps lengths of the item to pixels of the texture, so that a cropped rectangle shows its own
    // part of the picture and not all of it squeezed.
    const auto toTexture =
        QTransform::fromScale(m_Resolution.width() / whole.width(), m_Resolution.height() / whole.height());
    // The image node gets the new texture before the reference to the old one is let go below, so
    // it does not point at a deleted texture.
    node->Image->setTexture(texture.get());
    node->Image->setRect(shown);
    node->Image->setSourceRect(toTexture.mapRect(shown.translated(-whole.topLeft())));
    node->Texture = texture;
    // With layers the alpha is already in the texture, and applying it here would fade the picture
    // twice.
    node->setOpacity(m_Under || m_Over ? 1 : m_Tint.alphaF());
    if (!node->Image->parent())
        node->appendChildNode(node->Image);
    return node.release();
}

} // namespace Corvanta
