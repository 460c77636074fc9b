#include "engine/board/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/qt/Art.h"
#include "engine/qt/Lifecycle.h"
#include "engine/qt/Window.h"

#include <QJSValue>

namespace Corvanta {
namespace {

bool IsHandler(const std::unique_ptr<Component>& component, Vector2 position) {
    const auto* pointer = dynamic_cast<const IPointerHandler*>(component.get());
    return component->IsEnabled() && ((pointer && pointer->WantsPointerAt(position)) ||
                                      dynamic_cast<const IDragHandler*>(component.get()) ||
                                      dynamic_cast<const IDropHandler*>(component.get()) ||
                                      dynamic_cast<const IScrollHandler*>(component.get()));
}

bool IsSolid(const QQuickItem& item) {
    if (const auto* art = qobject_cast<const Art*>(&item))
        return art->DrawsAnything();
    return item.inherits("QQuickRectangle") && (item.property("color").value<QColor>().alpha() > 0 ||
                                                item.property("gradient").value<QJSValue>().isQObject());
}

/// Walks the items from the front to the back.
class HitSearch {
public:
    HitSearch(Vector2 position, bool wantsAll)
        : m_Position(position), m_InWindow(Window::Current().FromScreen(position)), m_WantsAll(wantsAll) {
        if (Covers(Window::Current().Canvas()))
            Visit(Window::Current().Canvas(), false);
    }

    std::vector<SceneObject> Hits;
    bool IsTopmostUI = false;

private:
    bool Covers(const QQuickItem& item) const {
        return item.contains(item.mapFromScene(m_InWindow)) &&
               item.itemTransform(nullptr, nullptr).isInvertible();
    }

    bool IsHit(const QQuickItem& item, const SceneNode* node, bool isOnBoard) const {
        if (node) {
            for (const auto& component : node->Components)
                if (const auto* collider = dynamic_cast<const Collider*>(component.get()))
                    return collider->IsEnabled() && collider->Contains(m_Position);
            if (std::ranges::any_of(node->Components, [this](const auto& component) {
                    return IsHandler(component, m_Position);
                }))
                return Covers(item);
        }
        return !isOnBoard && item.flags().testFlag(QQuickItem::ItemHasContents) && Covers(item) &&
               IsSolid(item);
    }

    void Record(QQuickItem& item, bool isOnBoard) {
        const SceneObject hit = SceneNode::ObjectOf(&item);
        for (SceneObject object = hit; object; object = object.Parent())
            if (!object.BlocksPointer())
                return;
        IsTopmostUI |= Hits.empty() && !isOnBoard;
        Hits.push_back(hit);
        m_IsDone = !m_WantsAll;
    }

    void Visit(QQuickItem& item, bool isOnBoard) {
        if (m_IsDone || !item.isVisible() || item.opacity() == 0 || (item.clip() && !Covers(item)))
            return;
        const SceneNode* node = Lifecycle::Current().FindNode(item);
        const bool isBoard = node && node->IsBoard;
        isOnBoard |= isBoard;

        const QList<QQuickItem*> children = InDrawingOrder(item);
        auto child = children.rbegin();
        for (; child != children.rend() && (*child)->z() >= 0; ++child)
            Visit(**child, isOnBoard);
        if (!m_IsDone && IsHit(item, node, isOnBoard))
            Record(item, isOnBoard);
        for (; child != children.rend(); ++child)
            Visit(**child, isOnBoard);
        m_IsDone |= isBoard;
    }

    static QList<QQuickItem*> InDrawingOrder(const QQuickItem& parent) {
        QList<QQuickItem*> children = parent.childItems();
        if (std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
            return children;
        std::multimap<qreal, QQuickItem*> byDepth;
        for (QQuickItem* child : std::exchange(children, {}))
            byDepth.emplace(child->z(), child);
        for (const auto& [z, child] : byDepth)
            children.push_back(child);
        return children;
    }

    Vector2 m_Position;
    QPointF m_InWindow;
    bool m_WantsAll, m_IsDone = false;
};

bool ShowsTextIn(const QQuickItem& item, QRectF view, const QRectF& area, const QQuickItem* except) {
    if (&item == except || !item.isVisible() || item.opacity() == 0)
        return false;
    const QRectF bounds = item.mapRectToScene(item.boundingRect());
    if (item.clip())
        view &= bounds;
    if ((item.inherits("QQuickText") || item.inherits("QQuickTextInput")) &&
        !item.property(item.inherits("QQuickText") ? "text" : "displayText").toString().isEmpty() &&
        (view & bounds).intersects(area))
        return true;
    return std::ranges::any_of(
        item.childItems(), [&](const QQuickItem* child) { return ShowsTextIn(*child, view, area, except); });
}

} // namespace

bool HitTest::ShowsText(const Rect& area, SceneObject except) {
    const Window& window = Window::Current();
    const QPointF corners[] = {window.FromScreen(area.Min), window.FromScreen(area.Max)};
    const QRectF view({}, QSizeF(window.Native().size()));
    return ShowsTextIn(window.Canvas(), view, QRectF(corners[0], corners[1]).normalized(),
                       except ? &SceneNode::ItemOf(except) : nullptr);
}

std::vector<SceneObject> HitTest::All(Vector2 screenPosition) {
    return HitSearch(screenPosition, true).Hits;
}

SceneObject HitTest::Topmost(Vector2 screenPosition) {
    const HitSearch search(screenPosition, false);
    return search.Hits.empty() ? SceneObject() : search.Hits.front();
}

bool HitTest::IsOverUI(Vector2 screenPosition) {
    return HitSearch(screenPosition, false).IsTopmostUI;
}

bool HitTest::Reaches(Vector2 screenPosition, SceneObject object) {
    const SceneObject hit = Topmost(screenPosition);
    return hit && hit.IsInside(object);
}

} // namespace Corvanta
