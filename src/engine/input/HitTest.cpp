/*
 * Finds the scene objects under a place on the screen by walking the Qt Quick items from front to
 * back, starting at the canvas. HitSearch walks the live tree for a single question and serves
 * All, Topmost, IsOverUI and, through Topmost, Reaches. HitTest::Frozen walks the tree once, keeps
 * the result as a flat list of steps and answers its own Topmost from that list, so a change to
 * the rules of one walk belongs in the other too. ShowsText is a separate walk that looks for
 * visible text inside an area.
 */
#include "engine/board/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/qt/Art.h"
#include "engine/qt/Lifecycle.h"
#include "engine/qt/Window.h"

#include <QJSValue>

namespace Corvanta {
namespace {

// A pointer handler may turn down a place, while a drag, drop or scroll handler accepts any. A
// disabled component never counts.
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
    // A rectangle with a transparent colour still draws if it has a gradient object. The class is
    // matched by name because QQuickRectangle is not part of Qt's public headers.
    return item.inherits("QQuickRectangle") && (item.property("color").value<QColor>().alpha() > 0 ||
                                                item.property("gradient").value<QJSValue>().isQObject());
}

QList<QQuickItem*> InDrawingOrder(const QQuickItem& parent) {
    QList<QQuickItem*> children = parent.childItems();
    if (std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        return children;
    // A multimap keeps equal keys in the order of insertion, so siblings with the same z stay in
    // the order in which Qt paints them: z values of 0, -1, 0 come out as -1, the first 0, the
    // second 0.
    std::multimap<qreal, QQuickItem*> byDepth;
    for (QQuickItem* child : std::exchange(children, {}))
        byDepth.emplace(child->z(), child);
    for (const auto& [z, child] : byDepth)
        children.push_back(child);
    return children;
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
        // An item scaled to nothing has no inverse transform, so a place mapped into it would have
        // no meaning.
        return item.contains(item.mapFromScene(m_InWindow)) &&
               item.itemTransform(nullptr, nullptr).isInvertible();
    }

    bool IsHit(const QQuickItem& item, const SceneNode* node, bool isOnBoard) const {
        if (node) {
            // The first collider decides alone, whatever handlers the object has: if it is
            // disabled, the object is not hit at all. It is asked about the screen position, while
            // items are asked about the one in the window.
            for (const auto& component : node->Components)
                if (const auto* collider = dynamic_cast<const Collider*>(component.get()))
                    return collider->IsEnabled() && collider->Contains(m_Position);
            if (std::ranges::any_of(node->Components, [this](const auto& component) {
                    return IsHandler(component, m_Position);
                }))
                return Covers(item);
        }
        // On the board, a picture or a fill alone does not stop the pointer; only colliders and
        // handlers do.
        return !isOnBoard && item.flags().testFlag(QQuickItem::ItemHasContents) && Covers(item) &&
               IsSolid(item);
    }

    void Record(QQuickItem& item, bool isOnBoard) {
        const SceneObject hit = SceneNode::ObjectOf(&item);
        // One ancestor that does not block the pointer makes the whole branch below it
        // transparent, and the search goes on to what lies behind.
        for (SceneObject object = hit; object; object = object.Parent())
            if (!object.BlocksPointer())
                return;
        // Only the first recorded hit can set this, so later hits of a search for all leave the
        // answer alone.
        IsTopmostUI |= Hits.empty() && !isOnBoard;
        Hits.push_back(hit);
        m_IsDone = !m_WantsAll;
    }

    void Visit(QQuickItem& item, bool isOnBoard) {
        // Opacity 0 hides the children as well, so the whole branch is skipped. An item that does
        // not clip is entered even when it misses the place, since its children may reach beyond
        // its edges.
        if (m_IsDone || !item.isVisible() || item.opacity() == 0 || (item.clip() && !Covers(item)))
            return;
        const SceneNode* node = Lifecycle::Current().FindNode(item);
        const bool isBoard = node && node->IsBoard;
        isOnBoard |= isBoard;

        const QList<QQuickItem*> children = InDrawingOrder(item);
        // Qt paints children with a negative z behind their parent and the others in front of it.
        // Read backwards, z values of -1, 0, 2 are visited as 2, 0, the parent itself, then -1.
        auto child = children.rbegin();
        for (; child != children.rend() && (*child)->z() >= 0; ++child)
            Visit(**child, isOnBoard);
        if (!m_IsDone && IsHit(item, node, isOnBoard))
            Record(item, isOnBoard);
        for (; child != children.rend(); ++child)
            Visit(**child, isOnBoard);
        // Nothing behind the board is searched, even when all hits are wanted. A board that clips
        // and misses the place has returned above and does not end the search.
        m_IsDone |= isBoard;
    }

    Vector2 m_Position;
    QPointF m_InWindow;
    bool m_WantsAll, m_IsDone = false;
};

/// Whether the nearest object that blocks the pointer, from the hit upwards, is the whole chain's.
bool BlocksAllTheWayUp(SceneObject hit) {
    for (SceneObject object = hit; object; object = object.Parent())
        if (!object.BlocksPointer())
            return false;
    return true;
}

bool ShowsTextIn(const QQuickItem& item, QRectF view, const QRectF& area, const QQuickItem* except) {
    if (&item == except || !item.isVisible() || item.opacity() == 0)
        return false;
    // `view` is this call's own copy, so a clip narrows it for this item's children but not for
    // its siblings.
    const QRectF bounds = item.mapRectToScene(item.boundingRect());
    if (item.clip())
        view &= bounds;
    // Text counts only where it is left visible: if a clip cuts the view to x 0 to 50, a label at
    // 60 to 90 shows nothing, even when the area spans 0 to 100. An input is asked for what it
    // displays, which may differ from its text.
    if ((item.inherits("QQuickText") || item.inherits("QQuickTextInput")) &&
        !item.property(item.inherits("QQuickText") ? "text" : "displayText").toString().isEmpty() &&
        (view & bounds).intersects(area))
        return true;
    return std::ranges::any_of(
        item.childItems(), [&](const QQuickItem* child) { return ShowsTextIn(*child, view, area, except); });
}

} // namespace

/// The search above, unrolled once into the order in which it meets the items. What does not depend on
/// the place (visibility, drawing order, which components an object has, whether an item draws) is
/// settled while unrolling; a probe only asks each remaining item whether it covers the place.
struct HitTest::Frozen::Steps {
    enum class Kind {
        Enter, ///< An item that clips, or the canvas: a place outside it skips to `End`.
        Test,  ///< An item that may be hit.
        Board, ///< The end of the board: nothing behind it is hit.
    };
    // Items, colliders and handlers are held as plain pointers, so the list may be probed only
    // while they all exist. Objects that are shown, moved or enabled later are not noticed.
    struct Step {
        Kind Kind;
        QQuickItem* Item;
        QTransform FromWindow;
        bool IsInvertible = false;
        size_t End = 0;
        const Collider* HitCollider = nullptr;
        std::vector<const IPointerHandler*> PointerHandlers;
        /// A drag, drop or scroll handler: hit wherever the item covers the place.
        bool HasHandler = false;
        /// Off the board, a picture or a fill that draws.
        bool IsSolid = false;
    };
    std::vector<Step> List;

    /// As `HitSearch::Covers`, with the item's place in the window taken once.
    static Step Place(Kind kind, QQuickItem& item) {
        bool isInvertible = false;
        const QTransform toWindow = item.itemTransform(nullptr, &isInvertible);
        return {.Kind = kind, .Item = &item, .FromWindow = toWindow.inverted(), .IsInvertible = isInvertible};
    }

    static bool Covers(const Step& step, QPointF inWindow) {
        return step.IsInvertible && step.Item->contains(step.FromWindow.map(inWindow));
    }

    void Unroll(QQuickItem& item, bool isOnBoard, bool mustCover) {
        if (!item.isVisible() || item.opacity() == 0)
            return;
        const SceneNode* node = Lifecycle::Current().FindNode(item);
        const bool isBoard = node && node->IsBoard;
        isOnBoard |= isBoard;
        // The canvas must cover the place even if it does not clip, as the constructor of
        // HitSearch demands.
        const bool isEntered = mustCover || item.clip();
        const size_t enter = List.size();
        if (isEntered)
            List.push_back(Place(Kind::Enter, item));

        const QList<QQuickItem*> children = InDrawingOrder(item);
        auto child = children.rbegin();
        for (; child != children.rend() && (*child)->z() >= 0; ++child)
            Unroll(**child, isOnBoard, false);
        AddTest(item, node, isOnBoard);
        for (; child != children.rend(); ++child)
            Unroll(**child, isOnBoard, false);
        // Added before `End` is set below, so a place outside a board that clips skips this step
        // too and goes on to what lies behind.
        if (isBoard)
            List.push_back({.Kind = Kind::Board, .Item = &item});
        // The end is known only once the whole branch is unrolled. The step is reached by index
        // because the list may have moved in memory as it grew.
        if (isEntered)
            List[enter].End = List.size();
    }

    /// As `HitSearch::IsHit`, with what it asks of the components answered now.
    void AddTest(QQuickItem& item, const SceneNode* node, bool isOnBoard) {
        Step test = Place(Kind::Test, item);
        if (node) {
            for (const auto& component : node->Components)
                if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
                    // A disabled collider adds no step, and the return below keeps handlers and
                    // pictures of the same object from adding one.
                    if (collider->IsEnabled()) {
                        test.HitCollider = collider;
                        List.push_back(std::move(test));
                    }
                    return;
                }
            for (const auto& component : node->Components) {
                if (!component->IsEnabled())
                    continue;
                if (const auto* pointer = dynamic_cast<const IPointerHandler*>(component.get()))
                    test.PointerHandlers.push_back(pointer);
                test.HasHandler |= dynamic_cast<const IDragHandler*>(component.get()) ||
                                   dynamic_cast<const IDropHandler*>(component.get()) ||
                                   dynamic_cast<const IScrollHandler*>(component.get());
            }
        }
        test.IsSolid = !isOnBoard && item.flags().testFlag(QQuickItem::ItemHasContents) && IsSolid(item);
        // Items that could never be hit get no step, which keeps the list short for the probes.
        if (test.HasHandler || !test.PointerHandlers.empty() || test.IsSolid)
            List.push_back(std::move(test));
    }

    /// A handler that wants the place hits where the item covers it; else a picture or a fill does.
    static bool IsHit(const Step& test, Vector2 position, QPointF inWindow) {
        if (test.HitCollider)
            return test.HitCollider->Contains(position);
        // The handlers are asked anew on each probe, since their answer depends on the place. Only
        // whether they are enabled was settled while unrolling.
        const bool isHandled =
            test.HasHandler || std::ranges::any_of(test.PointerHandlers, [&](const auto* handler) {
                return handler->WantsPointerAt(position);
            });
        return (isHandled || test.IsSolid) && Covers(test, inWindow);
    }
};

HitTest::Frozen::Frozen() : m_Steps(std::make_unique<Steps>()) {
    m_Steps->Unroll(Window::Current().Canvas(), false, true);
}

HitTest::Frozen::~Frozen() = default;

SceneObject HitTest::Frozen::Topmost(Vector2 screenPosition) const {
    using Kind = Steps::Kind;
    const QPointF inWindow = Window::Current().FromScreen(screenPosition);
    const auto& list = m_Steps->List;
    for (size_t index = 0; index < list.size(); ++index) {
        const Steps::Step& step = list[index];
        if (step.Kind == Kind::Board)
            return {};
        if (step.Kind == Kind::Enter) {
            // Goes to the step before `End`, as the loop adds one: with an `End` of 4 the index
            // becomes 3, and step 4 is next.
            if (!Steps::Covers(step, inWindow))
                index = step.End - 1;
            continue;
        }
        if (m_Steps->IsHit(step, screenPosition, inWindow)) {
            // An object that lets the pointer through is passed over and the scan continues behind
            // it, as in HitSearch::Record.
            const SceneObject hit = SceneNode::ObjectOf(step.Item);
            if (BlocksAllTheWayUp(hit))
                return hit;
        }
    }
    return {};
}

bool HitTest::ShowsText(const Rect& area, SceneObject except) {
    const Window& window = Window::Current();
    // The corners may swap order on their way into the window's coordinates, so the rectangle made
    // from them is normalized before it is compared.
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
    // False both when nothing is hit and when the first hit belongs to the board.
    return HitSearch(screenPosition, false).IsTopmostUI;
}

bool HitTest::Reaches(Vector2 screenPosition, SceneObject object) {
    // Anything in front that is not inside the object makes this false, and so does a place with
    // no hit.
    const SceneObject hit = Topmost(screenPosition);
    return hit && hit.IsInside(object);
}

} // namespace Corvanta
