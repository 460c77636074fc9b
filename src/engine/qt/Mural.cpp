#include "engine/qt/Mural.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "engine/qt/SpriteSource.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <ranges>
#include <unordered_set>

namespace Corvanta {
namespace {

/// Around what is in sight, in pixels, so that a pan stays sharp until the next tiles are ready.
constexpr qreal kMargin = 240;
/// A tile's side in pixels, and one more all round it, so that neighbours join without a seam.
constexpr int kTileSide = 512, kGutter = 1;
/// A job renders so many and then hands them over, so that what it renders follows the view.
constexpr int kTilesForEachJob = 4;
/// Beyond the whole, about five screens at 1080p; the least recently wanted go first.
constexpr int kTilesKept = 64;
constexpr int kFramesUntilRest = 6;
/// How long a picture that has changed is drawn by itself before it is printed again.
constexpr int kFramesUntilPrinted = 6;

std::unordered_set<Mural*> s_Instances;

qreal BandScale(int band) {
    return std::exp2(band / 2.0);
}

/// The coarsest band that is at least as sharp as `scale`, so that a tile is never enlarged by more than
/// rounding and never shrunk by more than a half octave.
int BandFor(qreal scale) {
    return std::max(0, int(std::ceil(2 * std::log2(scale) - 0.01)));
}

/// The pixels that are not clear, or an empty rectangle.
QRect Held(const QImage& pixels) {
    QRect held;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        const auto isHeld = [](QRgb pixel) { return qAlpha(pixel) != 0; };
        const auto first = std::find_if(line, line + pixels.width(), isHeld);
        if (first == line + pixels.width())
            continue;
        const auto last = std::find_if(std::make_reverse_iterator(line + pixels.width()),
                                       std::make_reverse_iterator(first), isHeld);
        held |= QRect(QPoint(int(first - line), y), QPoint(int(last.base() - line) - 1, y));
    }
    return held;
}

QSvgRenderer& DrawingOf(std::map<QString, std::unique_ptr<QSvgRenderer>>& drawings, const QString& path) {
    auto& drawing = drawings[path];
    if (!drawing)
        drawing = std::make_unique<QSvgRenderer>(path);
    return *drawing;
}

/// The pixels that an area of the item covers, with one more all round for the edges' smoothing.
QRect PixelsOf(const QTransform& toPixels, const QRectF& area, const QRect& within) {
    return toPixels.mapRect(area).toAlignedRect().adjusted(-1, -1, 1, 1) & within;
}

/// What a tile hands to the scene graph: a tile without gaps is drawn without blending.
QImage HandedOver(const QImage& pixels) {
    QImage copy = pixels.copy();
    copy.reinterpretAsFormat(QImage::Format_RGB32);
    return copy;
}

/// Shows one tile, or nothing.
class TileNode : public QSGOpacityNode {
public:
    TileNode(QQuickWindow& window, const QRectF& area, const QRectF& source, const QImage& pixels) {
        m_Image = window.createImageNode();
        m_Image->setOwnsTexture(true);
        m_Image->setFiltering(QSGTexture::Linear);
        Show(window, area, source, pixels);
        appendChildNode(m_Image);
    }

    void Show(QQuickWindow& window, const QRectF& area, const QRectF& source, const QImage& pixels) {
        // The node deletes the texture that it had.
        m_Image->setTexture(window.createTextureFromImage(pixels));
        m_Image->setRect(area);
        m_Image->setSourceRect(source);
    }

private:
    QSGImageNode* m_Image = nullptr;
};

} // namespace

Mural::Mural() {
    setFlag(ItemHasContents);
    s_Instances.insert(this);
}

Mural::~Mural() {
    s_Instances.erase(this);
    if (m_Job.valid())
        m_Job.wait();
    for (const auto& [serial, printed] : m_Printed)
        if (printed.first)
            printed.first->SetPrinter(nullptr);
    while (!m_Followed.empty())
        Unfollow(m_Followed.begin()->first);
}

void Mural::componentComplete() {
    QQuickItem::componentComplete();
    const std::string address = m_Address.toStdString();
    if (Assets::HasSprite(address))
        m_Path = SpriteSource::Of(Assets::LoadSprite(address))->Path();
    else
        Log::Mistake(AssetNotFoundException(address).what());
}

void Mural::SetOverlay(const QString& address) {
    if (address == m_OverlayAddress)
        return;
    const std::string name = address.toStdString();
    if (!name.empty() && !Assets::HasSprite(name))
        return Log::Mistake(AssetNotFoundException(name).what());
    if (m_Job.valid())
        m_Job.get();
    m_Delivery.clear();
    m_OverlayAddress = address;
    m_OverlayPath = name.empty() ? QString() : SpriteSource::Of(Assets::LoadSprite(name))->Path();
    m_OverlayDrawing.reset();
    // Every tile is rendered anew; the scene graph's nodes of those kept are replaced as they come.
    for (const auto& [key, tile] : m_Tiles)
        m_Forgotten.insert(key);
    m_Tiles.clear();
    update();
    Q_EMIT OverlayChanged();
}

bool Mural::SharpenAll(bool mustBeSharp) {
    const std::vector<Art*> moved = Art::TakeMoved();
    const auto vanished = Art::TakeVanished();
    bool isAnyWaiting = false;
    for (Mural* mural : s_Instances)
        if (!mural->m_Path.isEmpty() && mural->isVisible() && mural->window() && !mural->size().isEmpty())
            isAnyWaiting |= mural->Sharpen(mustBeSharp, moved, vanished);
        else
            mural->StopPrinting();
    return isAnyWaiting;
}

QRectF Mural::CellArea(const TileKey& key) const {
    const qreal side = kTileSide / BandScale(key.Band);
    return QRectF(key.Column * side, key.Row * side, side, side) & boundingRect();
}

std::vector<Mural::TileKey> Mural::Cells(int band, const QRectF& area, const QRectF& inSight) const {
    const qreal side = kTileSide / BandScale(band);
    const auto first = [side](qreal at) { return std::max(0, int(std::floor(at / side))); };
    const auto last = [side](qreal at) { return int(std::ceil(at / side)) - 1; };
    std::vector<TileKey> cells;
    for (int row = first(area.top()); row <= last(std::min(area.bottom(), height())); ++row)
        for (int column = first(area.left()); column <= last(std::min(area.right(), width())); ++column)
            cells.push_back({band, column, row});
    const QPointF middle = inSight.center();
    std::ranges::sort(cells, {}, [&](const TileKey& key) {
        const QPointF offset = CellArea(key).center() - middle;
        return QPointF::dotProduct(offset, offset);
    });
    return cells;
}

bool Mural::Covers(int band, const QRectF& inSight) const {
    return band == 0 || std::ranges::all_of(Cells(band, inSight, inSight),
                                            [this](auto& key) { return m_Tiles.contains(key); });
}

bool Mural::Sharpen(bool mustBeSharp, const std::vector<Art*>& moved,
                    const std::vector<std::pair<QQuickItem*, uint64_t>>& vanished) {
    if (!m_Drawing)
        m_Drawing = std::make_unique<QSvgRenderer>(m_Path);
    if (!m_OverlayDrawing && !m_OverlayPath.isEmpty())
        m_OverlayDrawing = std::make_unique<QSvgRenderer>(m_OverlayPath);
    if (m_Job.valid() && (mustBeSharp || m_IsDelivered || !m_Tiles.contains({}))) {
        m_Job.get();
        // What was printed or taken out while the job ran is mended in what it rendered.
        for (const auto& [key, tile] : m_Delivery)
            if (!tile.IsEmpty)
                for (const QRectF& crossed : m_CrossedMeanwhile)
                    if (crossed.intersects(tile.Area))
                        m_ToMend[key].push_back(crossed);
        m_CrossedMeanwhile.clear();
        Keep(std::exchange(m_Delivery, {}));
    }
    if (IsPrinting())
        UpdatePrints(mustBeSharp, moved, vanished);
    else
        StopPrinting();
    if (!m_Tiles.contains({}))
        RenderWhole();
    for (auto& [key, areas] : std::exchange(m_ToMend, {}))
        if (auto found = m_Tiles.find(key); found != m_Tiles.end())
            Mend(found->second, areas);

    const QRectF view = mapRectFromScene({{}, QSizeF(window()->size())}), inSight = view & boundingRect();
    const qreal scale = window()->width() * window()->effectiveDevicePixelRatio() / view.width();
    const int64_t frame = Time::FrameCount();
    if (std::exchange(m_LastView, view) != view)
        m_FrameOfLastMove = frame;
    const bool isAtRest = mustBeSharp || frame > m_FrameOfLastMove + kFramesUntilRest;
    const int band = inSight.isEmpty() ? 0 : BandFor(scale);

    // A band further in would shimmer; one twice too coarse is borne while the view moves.
    int shownBand = -1;
    for (int candidate : {band, band + 1, band - 1, band - 2})
        if (candidate >= 0 && shownBand < 0 && Covers(candidate, inSight))
            shownBand = candidate;
    const bool isSharp = shownBand == band || shownBand == band + 1;
    const qreal margin = kMargin / scale;
    const QRectF wanted = view.adjusted(-margin, -margin, margin, margin) & boundingRect();
    std::vector<TileKey> missing;
    if (!isSharp && (isAtRest || shownBand < 0))
        for (const TileKey& key : Cells(band, mustBeSharp ? inSight : wanted, inSight))
            if (!m_Tiles.contains(key))
                missing.push_back(key);

    if (mustBeSharp) {
        Delivery delivery;
        for (const TileKey& key : missing)
            delivery.emplace_back(key, RenderTile(key, CellArea(key), size(),
                                                  IsPrinting() ? &m_Stamps : nullptr, m_JobDrawings));
        Keep(std::move(delivery));
        shownBand = band;
    } else if (!missing.empty() && !m_Job.valid()) {
        missing.resize(std::min<size_t>(missing.size(), kTilesForEachJob));
        std::vector<std::pair<TileKey, QRectF>> orders;
        for (const TileKey& key : missing)
            orders.emplace_back(key, CellArea(key));
        m_IsDelivered = false;
        m_Job =
            std::async(std::launch::async, [this, orders = std::move(orders), whole = size(),
                                            stamps = IsPrinting() ? std::optional(m_Stamps) : std::nullopt] {
                for (const auto& [key, area] : orders)
                    m_Delivery.emplace_back(
                        key, RenderTile(key, area, whole, stamps ? &*stamps : nullptr, m_JobDrawings));
                m_IsDelivered = true;
            });
    }

    // While no band closer in covers the view, the whole lies under what there is of the one wanted. Tiles
    // just out of sight are shown too, since a change of what is shown costs a drawing of its own.
    std::set<TileKey> shown, kept;
    if (shownBand != 0)
        for (const TileKey& key : Cells(shownBand < 0 ? band : shownBand, wanted, inSight))
            if (m_Tiles.contains(key))
                shown.insert(key);
    if (shownBand <= 0)
        for (const TileKey& key : Cells(0, boundingRect(), inSight))
            shown.insert(key);
    for (const TileKey& key : Cells(band, wanted, inSight))
        kept.insert(key);
    kept.insert(shown.begin(), shown.end());
    Forget(frame, kept);
    if (std::exchange(m_Shown, std::move(shown)) != m_Shown)
        update();
    // Either waits for a drawing a little later: an order for rest, or one under way to be handed over. The
    // job does not ask for one itself, since while the view moves the next brings its tiles anyway, and an
    // extra drawing would cost a frame.
    return !isSharp || m_Job.valid();
}

void Mural::RenderWhole() {
    const QRectF whole = boundingRect();
    QImage pixels(whole.size().toSize() + QSize(2 * kGutter, 2 * kGutter),
                  QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.translate(kGutter, kGutter);
    Render(painter, whole.size());
    painter.end();

    Delivery delivery;
    for (const TileKey& key : Cells(0, whole, whole)) {
        const QRectF area = CellArea(key);
        const QRect cut(area.toAlignedRect().topLeft(), area.toAlignedRect().size() + QSize(2, 2) * kGutter);
        delivery.emplace_back(key, IsPrinting() ? Printed(pixels.copy(cut), area, 1, m_Stamps, m_JobDrawings)
                                                : Trimmed(pixels.copy(cut), area, 1));
    }
    Keep(std::move(delivery));
}

Mural::Tile Mural::RenderTile(const TileKey& key, const QRectF& area, const QSizeF& whole,
                              const Stamps* stamps, Drawings& drawings) {
    const qreal scale = BandScale(key.Band);
    const QSize size = (area.size() * scale).toSize().expandedTo({1, 1}) + QSize(2, 2) * kGutter;
    QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.translate(kGutter, kGutter);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    Render(painter, whole);
    painter.end();
    return stamps ? Printed(std::move(pixels), area, scale, *stamps, drawings)
                  : Trimmed(std::move(pixels), area, scale);
}

Mural::Tile Mural::Printed(QImage pixels, const QRectF& area, qreal scale, const Stamps& stamps,
                           Drawings& drawings) const {
    Tile tile{.Area = area, .Source = QRectF(kGutter, kGutter, area.width() * scale, area.height() * scale)};
    tile.ToPixels = QTransform::fromTranslate(-area.left(), -area.top()) *
                    QTransform::fromScale(scale, scale) * QTransform::fromTranslate(kGutter, kGutter);
    tile.Bare = std::move(pixels);
    tile.Printed = tile.Bare.copy();
    DrawStamps(tile.Printed, tile.ToPixels, tile.Printed.rect(), stamps, drawings);
    tile.Pixels = HandedOver(tile.Printed);
    return tile;
}

void Mural::Mend(Tile& tile, const std::vector<QRectF>& areas) {
    if (tile.Bare.isNull())
        return;
    // Each part is bared and printed before the next, so that where two overlap nothing is printed twice.
    for (const QRectF& area : areas)
        if (const QRect pixels = PixelsOf(tile.ToPixels, area, tile.Printed.rect()); !pixels.isEmpty()) {
            QPainter painter(&tile.Printed);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(pixels.topLeft(), tile.Bare, pixels);
            painter.end();
            DrawStamps(tile.Printed, tile.ToPixels, pixels, m_Stamps, m_Drawings);
        }
    tile.Pixels = HandedOver(tile.Printed);
    update();
}

void Mural::DrawStamps(QImage& pixels, const QTransform& toPixels, const QRect& within, const Stamps& stamps,
                       Drawings& drawings) {
    QPainter painter(&pixels);
    std::map<std::tuple<QString, QString, QString, QRgb, qreal, int, int>, QImage> rendered;
    for (const auto& [serial, stamp] : stamps) {
        const QRect covered = PixelsOf(toPixels, stamp.Bounds, within);
        if (covered.isEmpty())
            continue;
        // Rendered upright at the tile's scale and then turned, as a picture drawn by itself is, and laid on
        // at its opacity, so that it fades as a whole.
        const QTransform toTile = stamp.ToItem * toPixels;
        const qreal scale = std::hypot(toTile.m11(), toTile.m12());
        const QSize size = (stamp.Look.Rect.size() * scale).toSize().expandedTo({1, 1});
        // The cars of one seat look alike: each look is rendered once for the tile.
        const auto key = std::tuple(stamp.Look.Path, stamp.Look.Under, stamp.Look.Over, stamp.Look.Tint,
                                    stamp.Look.SpriteOpacity, size.width(), size.height());
        const auto render = [&](const QString& path) {
            if (path.isEmpty())
                return QImage();
            QImage layer(size, QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            QPainter onLayer(&layer);
            DrawingOf(drawings, path).render(&onLayer, layer.rect());
            onLayer.end();
            return layer;
        };
        // Tinted and layered as a picture drawn by itself is.
        QImage& picture = rendered[key];
        if (picture.isNull())
            picture = Art::Layered(render(stamp.Look.Path), stamp.Look.Tint, stamp.Look.SpriteOpacity,
                                   render(stamp.Look.Under), render(stamp.Look.Over));
        painter.resetTransform();
        painter.setClipRect(covered);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(QTransform::fromScale(stamp.Look.Rect.width() / picture.width(),
                                                   stamp.Look.Rect.height() / picture.height()) *
                             QTransform::fromTranslate(stamp.Look.Rect.left(), stamp.Look.Rect.top()) *
                             toTile);
        painter.setOpacity(stamp.Look.Opacity);
        painter.drawImage(0, 0, picture);
    }
}

int Mural::LayerOf(const Art& art) const {
    if (art.window() != window())
        return -1;
    for (QQuickItem* at = art.parentItem(); at; at = at->parentItem())
        if (const qsizetype layer = m_Prints.indexOf(at); layer >= 0)
            return int(layer);
    return -1;
}

std::optional<Mural::Stamp> Mural::StampOf(const Art& art) const {
    const auto look = art.AsPrint();
    if (!look || !art.isVisible() || !Holds(art))
        return std::nullopt;
    Stamp stamp{.Look = *look, .ToItem = art.itemTransform(const_cast<Mural*>(this), nullptr)};
    for (QQuickItem* at = const_cast<Art*>(&art); at; at = at->parentItem()) {
        stamp.Look.Opacity *= at->opacity();
        if (m_Prints.contains(at))
            break;
    }
    if (stamp.Look.Opacity <= 0)
        return std::nullopt;
    stamp.Bounds = stamp.ToItem.mapRect(stamp.Look.Rect);
    return stamp;
}

void Mural::UpdatePrints(bool mustBeSharp, const std::vector<Art*>& moved,
                         const std::vector<std::pair<QQuickItem*, uint64_t>>& vanished) {
    const int64_t frame = Time::FrameCount();
    for (const auto& [mural, serial] : vanished)
        if (mural == this) {
            Unprint(serial);
            Unfollow(serial);
        }
    // At first every picture is printed at once, as if it had always been.
    if (!std::exchange(m_IsFollowing, true)) {
        for (Art* art : Art::Printables())
            if (Holds(*art)) {
                m_Settling[art->Serial()] = {art, std::numeric_limits<int64_t>::min()};
                Follow(*art);
            }
    } else {
        for (Art* art : moved) {
            if (art->Printer() == this) {
                Unprint(art->Serial());
                art->SetPrinter(nullptr);
            }
            if (Holds(*art)) {
                m_Settling[art->Serial()] = {art, frame};
                Follow(*art);
            } else {
                m_Settling.erase(art->Serial());
                Unfollow(art->Serial());
            }
        }
    }
    for (auto at = m_Settling.begin(); at != m_Settling.end();) {
        const auto& [art, since] = at->second;
        if (art && !mustBeSharp && since > std::numeric_limits<int64_t>::min() &&
            frame <= since + kFramesUntilPrinted) {
            ++at;
            continue;
        }
        if (art && !art->Printer())
            if (auto stamp = StampOf(*art))
                Print(*art, std::move(*stamp));
        if (!art || !art->Printer())
            Unfollow(at->first);
        at = m_Settling.erase(at);
    }
}

void Mural::Follow(Art& art) {
    auto& followed = m_Followed[art.Serial()];
    if (!followed.empty())
        return;
    const auto moved = [picture = QPointer(&art)] {
        if (picture)
            picture->Moved();
    };
    for (QQuickItem* at = art.parentItem(); at; at = at->parentItem()) {
        followed.push_back(connect(at, &QQuickItem::opacityChanged, &art, moved));
        if (m_Prints.contains(at))
            break;
        for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::rotationChanged,
                                  &QQuickItem::scaleChanged})
            followed.push_back(connect(at, signal, &art, moved));
        followed.push_back(connect(at, &QQuickItem::parentChanged, &art, moved));
    }
}

void Mural::Unfollow(uint64_t serial) {
    if (auto followed = m_Followed.extract(serial))
        for (const QMetaObject::Connection& connection : followed.mapped())
            disconnect(connection);
}

void Mural::Print(Art& art, Stamp stamp) {
    Crossed(stamp.Bounds);
    const StampKey key{LayerOf(art), art.Serial()};
    m_Stamps.insert_or_assign(key, std::move(stamp));
    m_Printed.insert_or_assign(art.Serial(), std::pair(QPointer(&art), key));
    art.SetPrinter(this);
}

void Mural::Unprint(uint64_t serial) {
    auto printed = m_Printed.extract(serial);
    if (!printed)
        return;
    const auto& [art, key] = printed.mapped();
    if (const auto found = m_Stamps.find(key); found != m_Stamps.end()) {
        Crossed(found->second.Bounds);
        m_Stamps.erase(found);
    }
    if (art)
        art->SetPrinter(nullptr);
}

void Mural::Crossed(const QRectF& bounds) {
    for (const auto& [key, tile] : m_Tiles)
        if (!tile.IsEmpty && tile.Area.intersects(bounds))
            m_ToMend[key].push_back(bounds);
    if (m_Job.valid())
        m_CrossedMeanwhile.push_back(bounds);
}

void Mural::StopPrinting() {
    if (!std::exchange(m_IsFollowing, false))
        return;
    for (const auto& [serial, printed] : std::exchange(m_Printed, {}))
        if (printed.first)
            printed.first->SetPrinter(nullptr);
    m_Settling.clear();
    while (!m_Followed.empty())
        Unfollow(m_Followed.begin()->first);
    if (std::exchange(m_Stamps, {}).empty())
        return;
    // The tiles hold what is given back: they are rendered anew when next wanted.
    if (m_Job.valid())
        m_Job.get();
    m_Delivery.clear();
    m_CrossedMeanwhile.clear();
    m_ToMend.clear();
    for (const auto& [key, tile] : m_Tiles)
        m_Forgotten.insert(key);
    m_Tiles.clear();
    update();
}

void Mural::Render(QPainter& painter, const QSizeF& whole) {
    m_Drawing->render(&painter, QRectF({}, whole));
    if (m_OverlayDrawing)
        m_OverlayDrawing->render(&painter, QRectF({}, whole));
}

Mural::Tile Mural::Trimmed(QImage pixels, const QRectF& area, qreal scale) const {
    const QRectF inner(kGutter, kGutter, area.width() * scale, area.height() * scale);
    if (m_IsOpaque) {
        pixels.reinterpretAsFormat(QImage::Format_RGB32);
        return {.Pixels = std::move(pixels), .Area = area, .Source = inner};
    }
    const QRect held = Held(pixels);
    if (held.isEmpty())
        return {.IsEmpty = true};
    // A clear pixel all round lets the edges fade as the filter blends them.
    const QRect kept = held.adjusted(-1, -1, 1, 1) & pixels.rect();
    const QRectF shown = inner & QRectF(kept);
    return {.Pixels = pixels.copy(kept),
            .Area =
                QRectF(area.topLeft() + (shown.topLeft() - inner.topLeft()) / scale, shown.size() / scale),
            .Source = shown.translated(-kept.topLeft())};
}

void Mural::Keep(Delivery delivery) {
    for (auto& [key, tile] : delivery)
        m_Tiles.insert_or_assign(key, std::move(tile));
    if (!delivery.empty())
        update();
}

void Mural::Forget(int64_t frame, const std::set<TileKey>& wanted) {
    for (const TileKey& key : wanted)
        if (auto found = m_Tiles.find(key); found != m_Tiles.end())
            found->second.FrameLastWanted = frame;
    std::vector<std::pair<int64_t, TileKey>> closer;
    for (const auto& [key, tile] : m_Tiles)
        if (key.Band > 0)
            closer.emplace_back(tile.FrameLastWanted, key);
    if (int(closer.size()) <= kTilesKept)
        return;
    std::ranges::sort(closer);
    for (const auto& [lastWanted, key] : closer | std::views::take(closer.size() - kTilesKept))
        if (!wanted.contains(key)) {
            m_Tiles.erase(key);
            m_Forgotten.insert(key);
        }
    if (!m_Forgotten.empty())
        update();
}

QSGNode* Mural::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!node) {
        // A scene graph made anew has lost every texture: render them again.
        if (!std::exchange(m_Nodes, {}).empty()) {
            std::erase_if(m_Tiles, [](const auto& entry) { return !entry.second.IsEmpty; });
            m_Forgotten.clear();
            QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
        }
        node = new QSGNode;
        node->appendChildNode(new QSGNode);
        node->appendChildNode(new QSGNode);
    }
    for (const TileKey& key : std::exchange(m_Forgotten, {}))
        if (auto found = m_Nodes.find(key); found != m_Nodes.end()) {
            found->second->parent()->removeChildNode(found->second);
            delete found->second;
            m_Nodes.erase(found);
        }
    // The whole lies under the tiles closer in.
    for (auto& [key, tile] : m_Tiles)
        if (!tile.Pixels.isNull()) {
            // A tile mended or rendered anew keeps its node, and so its place in the drawing.
            if (auto old = m_Nodes.find(key); old != m_Nodes.end()) {
                static_cast<TileNode*>(old->second)
                    ->Show(*window(), tile.Area, tile.Source, std::exchange(tile.Pixels, {}));
                continue;
            }
            QSGNode* tileNode =
                new TileNode(*window(), tile.Area, tile.Source, std::exchange(tile.Pixels, {}));
            (key.Band == 0 ? node->firstChild() : node->lastChild())->appendChildNode(tileNode);
            m_Nodes[key] = tileNode;
        }
    for (auto& [key, tileNode] : m_Nodes)
        static_cast<TileNode*>(tileNode)->setOpacity(m_Shown.contains(key) ? 1 : 0);
    return node;
}

} // namespace Corvanta
