#include "engine/qt/Mural.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "engine/qt/SpriteSource.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <unordered_set>

namespace Corvanta {
namespace {

/// Around what is in sight, in pixels, so that a pan stays sharp until the next patch is ready.
constexpr qreal kMargin = 240;
constexpr qreal kMinStretch = 0.75, kMaxStretch = 1.08;
/// While the view moves, this much blur is borne before a sharper picture is ordered.
constexpr qreal kBlurWhileMoving = 2;
constexpr int kFramesUntilRest = 6;

std::unordered_set<Mural*> s_Instances;

/// Shows one patch, or nothing.
class PatchNode : public QSGOpacityNode {
public:
    void Show(QQuickWindow& window, const QRectF& area, QImage pixels, bool isShown) {
        if (!pixels.isNull()) {
            delete firstChild();
            QSGImageNode* image = window.createImageNode();
            image->setTexture(window.createTextureFromImage(pixels));
            image->setOwnsTexture(true);
            image->setFiltering(QSGTexture::Linear);
            image->setRect(area);
            image->setSourceRect(pixels.rect());
            appendChildNode(image);
        }
        setOpacity(isShown ? 1 : 0);
    }
};

} // namespace

bool Mural::Patch::Serves(const QRectF& area, qreal scale) const {
    return scale >= Scale * kMinStretch && scale <= Scale * kMaxStretch &&
           Area.adjusted(-1, -1, 1, 1).contains(area);
}

Mural::Mural() {
    setFlag(ItemHasContents);
    s_Instances.insert(this);
}

Mural::~Mural() {
    s_Instances.erase(this);
    if (m_Job.valid())
        m_Job.wait();
}

void Mural::componentComplete() {
    QQuickItem::componentComplete();
    const std::string address = m_Address.toStdString();
    if (Assets::HasSprite(address))
        m_Path = SpriteSource::Of(Assets::LoadSprite(address))->Path();
    else
        Log::Mistake(AssetNotFoundException(address).what());
}

bool Mural::SharpenAll(bool mustBeSharp) {
    bool isAnyWaiting = false;
    for (Mural* mural : s_Instances)
        if (!mural->m_Path.isEmpty() && mural->isVisible() && mural->window() && !mural->size().isEmpty())
            isAnyWaiting |= mural->Sharpen(mustBeSharp);
    return isAnyWaiting;
}

qreal Mural::ShownScale(const QRectF& inSight) const {
    const bool isDetailShown = m_ShowsDetail && m_Detail.Area.adjusted(-1, -1, 1, 1).contains(inSight);
    return isDetailShown ? m_Detail.Scale : m_Whole.Scale;
}

bool Mural::Sharpen(bool mustBeSharp) {
    if (!m_Drawing) {
        m_Drawing = std::make_unique<QSvgRenderer>(m_Path);
        m_Whole = Render(boundingRect(), 1, size());
        update();
    }
    if (m_Job.valid() && (mustBeSharp || m_IsDelivered)) {
        m_Job.get();
        m_Detail = std::exchange(m_Delivery, {});
        update();
    }

    const QRectF view = mapRectFromScene({{}, QSizeF(window()->size())}), inSight = view & boundingRect();
    const qreal scale = window()->width() * window()->effectiveDevicePixelRatio() / view.width();
    if (std::exchange(m_LastView, view) != view)
        m_FrameOfLastMove = Time::FrameCount();
    const bool isAtRest = mustBeSharp || Time::FrameCount() > m_FrameOfLastMove + kFramesUntilRest;
    const bool needsDetail = !inSight.isEmpty() && !m_Whole.Serves(inSight, scale);
    const qreal margin = kMargin / scale;
    const QRectF wanted = view.adjusted(-margin, -margin, margin, margin) & boundingRect();
    const QRectF soonInSight =
        view.adjusted(-margin / 2, -margin / 2, margin / 2, margin / 2) & boundingRect();

    const bool isDetailDue = needsDetail && !m_Detail.Serves(soonInSight, scale);
    if (isDetailDue && (isAtRest || ShownScale(inSight) * kBlurWhileMoving < scale)) {
        if (mustBeSharp) {
            m_Detail = Render(wanted, scale, size());
            update();
        } else if (!m_Job.valid()) {
            m_IsDelivered = false;
            m_Job = std::async(std::launch::async, [=, this, whole = size()] {
                m_Delivery = Render(wanted, scale, whole);
                m_IsDelivered = true;
                QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
            });
        }
    }

    // A patch from further in would shimmer. What lies hidden under a patch need not be drawn.
    const bool showsDetail = needsDetail && m_Detail.Scale > 0 && scale * 2 > m_Detail.Scale &&
                             (m_Detail.Scale > 1) == (scale > 1);
    const bool showsWhole = !showsDetail || !m_Detail.Area.adjusted(-1, -1, 1, 1).contains(inSight);
    if (showsDetail != m_ShowsDetail || showsWhole != m_ShowsWhole)
        update();
    m_ShowsDetail = showsDetail;
    m_ShowsWhole = showsWhole;
    // An order that waits for rest needs a drawing to be placed; one under way brings its own.
    return isDetailDue && !m_Job.valid();
}

Mural::Patch Mural::Render(QRectF area, qreal scale, QSizeF size) {
    QImage pixels((area.size() * scale).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
    m_Drawing->render(&painter, QRectF(-area.topLeft(), size));
    painter.end();
    if (m_IsOpaque)
        pixels.reinterpretAsFormat(QImage::Format_RGB32);
    return {area, scale, std::move(pixels)};
}

QSGNode* Mural::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!node) {
        node = new QSGNode;
        node->appendChildNode(new PatchNode);
        node->appendChildNode(new PatchNode);
    }
    const auto show = [this](QSGNode* child, Patch& patch, bool isShown) {
        static_cast<PatchNode*>(child)->Show(*window(), patch.Area, std::exchange(patch.Pixels, {}), isShown);
    };
    show(node->firstChild(), m_Whole, m_ShowsWhole);
    show(node->lastChild(), m_Detail, m_ShowsDetail);
    return node;
}

} // namespace Corvanta
