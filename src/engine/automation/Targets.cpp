#include "engine/automation/Targets.h"

#include "core/data/Strings.h"
#include "engine/board/Collider.h"
#include "engine/qt/Lifecycle.h"
#include "engine/qt/Window.h"
#include "engine/widgets/Selectable.h"

#include <QTextDocumentFragment>

namespace Corvanta {
namespace {

constexpr int kProbesAcross = 7;

void CollectTexts(const QQuickItem& item, QRectF view, std::vector<std::string>& texts) {
    if (!item.isVisible() || item.opacity() == 0)
        return;
    const QRectF bounds = item.mapRectToScene(item.boundingRect());
    if (item.clip())
        view &= bounds;
    const bool isLabel = item.inherits("QQuickText");
    if ((isLabel || item.inherits("QQuickTextInput")) && view.intersects(bounds)) {
        QString text = item.property(isLabel ? "text" : "displayText").toString();
        if (isLabel && item.property("textFormat").toInt() != Qt::PlainText)
            text =
                QTextDocumentFragment::fromHtml(text).toPlainText().remove(QChar::ObjectReplacementCharacter);
        if (!text.isEmpty())
            texts.push_back(text.toStdString());
    }
    for (const QQuickItem* child : item.childItems())
        CollectTexts(*child, view, texts);
}

/// A text that shows, with the box that its letters take in the window and the part of the window that
/// its clipping items leave it, and its place in the order of drawing.
struct ShownText {
    std::string Text;
    QRectF Painted, View;
    bool IsCut = false;
    bool IsScrolled = false; ///< In a list that scrolls, which may show only part of it at an edge.
    size_t Drawn = 0;
};

/// What is drawn over the texts: a rectangle of colour, with its place in the order of drawing.
struct Cover {
    QRectF Bounds;
    size_t Drawn = 0;
};

struct ShownTexts {
    std::vector<ShownText> Texts;
    std::vector<Cover> Covers;
    size_t Drawn = 0;
};

QRectF PaintedBox(const QQuickItem& item) {
    const QSizeF content(item.property("contentWidth").toReal(), item.property("contentHeight").toReal());
    const QSizeF size = item.size();
    // The letters sit in the item as its alignment places them.
    const int horizontal = item.property("horizontalAlignment").toInt();
    const int vertical = item.property("verticalAlignment").toInt();
    const qreal x = (horizontal & Qt::AlignRight)     ? size.width() - content.width()
                    : (horizontal & Qt::AlignHCenter) ? (size.width() - content.width()) / 2
                                                      : 0;
    const qreal y = (vertical & Qt::AlignBottom)    ? size.height() - content.height()
                    : (vertical & Qt::AlignVCenter) ? (size.height() - content.height()) / 2
                                                    : 0;
    return item.mapRectToScene(QRectF(QPointF(x, y), content));
}

/// A panel, or the dimmer of a popup, that lies over what was drawn before it.
bool IsCover(const QQuickItem& item) {
    return item.inherits("QQuickRectangle") && item.property("color").value<QColor>().alpha() > 0;
}

/// In the order of drawing: children by their z, in the order they were made among equals.
void CollectShownTexts(const QQuickItem& item, QRectF view, qreal opacity, bool isScrolled,
                       ShownTexts& shown) {
    opacity *= item.opacity();
    if (!item.isVisible() || opacity == 0)
        return;
    const size_t drawn = shown.Drawn++;
    // A view whose rows or cells move through it, by a list of the kit's or a carousel of a screen's own
    // (`property bool scrolls: true`), shows those at its edges only in part.
    isScrolled |= item.inherits("QQuickFlickable") || item.property("widget").toString() == "ScrollList" ||
                  item.property("scrolls").toBool();
    if (item.clip())
        view &= item.mapRectToScene(item.boundingRect());
    if (IsCover(item))
        shown.Covers.push_back({item.mapRectToScene(item.boundingRect()) & view, drawn});
    if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty()) {
        // A text elided on purpose keeps to its item, with its dots; one cut by its lines without them is
        // lost.
        const bool isElided = item.property("elide").toInt() != Qt::ElideNone;
        QRectF painted = PaintedBox(item);
        if (isElided)
            painted &= item.mapRectToScene(item.boundingRect());
        if (view.intersects(painted))
            shown.Texts.push_back({item.property("text").toString().toStdString(), painted, view,
                                   item.property("truncated").toBool() && !isElided, isScrolled, drawn});
    }
    std::vector<std::tuple<qreal, size_t, const QQuickItem*>> children;
    for (const QQuickItem* child : item.childItems())
        children.emplace_back(child->z(), children.size(), child);
    std::ranges::sort(children);
    for (const auto& [z, made, child] : children)
        CollectShownTexts(*child, view, opacity, isScrolled, shown);
}

std::vector<std::string> TextsIn(const QQuickItem& item) {
    std::vector<std::string> texts;
    CollectTexts(item, {{}, QSizeF(Window::Current().Native().size())}, texts);
    return texts;
}

TargetDescription Describe(SceneObject object) {
    TargetDescription description;
    for (const Component* component : object.Components())
        if (const auto* part = dynamic_cast<const ITarget*>(component); part && component->IsEnabled())
            part->DescribeTarget(description);
    return description;
}

/// A press on a control inside another control belongs to the inner one.
bool IsPressedAt(const HitTest::Frozen& scene, SceneObject object, Vector2 point) {
    const SceneObject hit = scene.Topmost(point);
    if (!hit || !hit.IsInside(object))
        return false;
    return !object.GetComponent<Selectable>() || hit.GetComponentInParent<Selectable>()->Object() == object;
}

/// The largest part of `rect` that has `centre` for its centre.
Rect Around(Vector2 centre, const Rect& rect) {
    const Vector2 reach = glm::min(centre - rect.Min, rect.Max - centre);
    return {centre - reach, centre + reach};
}

std::optional<Rect> FindOpenPart(const HitTest::Frozen& scene, SceneObject object) {
    std::vector<Rect> parts;
    for (const Collider* collider : object.GetComponentsInChildren<Collider>())
        parts.push_back(collider->ScreenRect());
    if (parts.empty())
        parts.push_back(object.ScreenRect());

    for (const Rect& part : parts)
        if (IsPressedAt(scene, object, part.Centre()))
            return part;
    if (parts.size() > 1)
        return std::nullopt;
    // Of the points that a press reaches, the one with the most room around it, so that a card that
    // shows only a strip beside the next is measured by its strip and not by the corner first found.
    const Rect& whole = parts.front();
    std::optional<Rect> best;
    const auto room = [](const Rect& rect) { return std::min(rect.Size().x, rect.Size().y); };
    for (int i = 0; i < kProbesAcross * kProbesAcross; ++i) {
        const Vector2 cell(i % kProbesAcross, i / kProbesAcross);
        const Vector2 point = whole.Min + whole.Size() * (cell + 0.5f) / float(kProbesAcross);
        if (const Rect part = Around(point, whole);
            (!best || room(part) > room(*best)) && IsPressedAt(scene, object, point))
            best = part;
    }
    return best;
}

void Complete(Target& target) {
    if (target.Text.empty() && target.Kind != "field")
        target.Text = Strings::Join(TextsIn(SceneNode::ItemOf(target.Object)), " ");
    for (const std::string& fallback : {target.Object.Name(), target.Text, target.Kind})
        if (target.Id.empty())
            target.Id = fallback;
    for (SceneObject object = target.Object; object; object = object.Parent())
        if (const std::string scope = Describe(object).Scope; !scope.empty())
            target.Id = scope + "/" + target.Id;
    target.IsEnabled &= target.Object.IsInteractable();
}

} // namespace

std::vector<Target> FindTargets() {
    Window::Current().SettleLayouts(false);
    std::vector<Target> targets;
    std::set<std::string> ids;
    const HitTest::Frozen scene;
    for (SceneNode* node : Lifecycle::Current().NodesIn(Window::Current().Canvas(), false)) {
        const SceneObject object = SceneNode::ObjectOf(&node->Item);
        Target target{Describe(object), object};
        const auto bounds = target.Kind.empty() ? std::nullopt : FindOpenPart(scene, object);
        if (!bounds)
            continue;
        target.Bounds = *bounds;
        Complete(target);
        const std::string id = target.Id;
        for (int repeat = 2; !ids.insert(target.Id).second; ++repeat)
            target.Id = fmt::format("{0}#{1}", id, repeat);
        targets.push_back(std::move(target));
    }
    return targets;
}

std::vector<std::string> VisibleTexts() {
    Window::Current().SettleLayouts(false);
    return TextsIn(Window::Current().Canvas());
}

std::vector<std::string> TextsThatDoNotFit() {
    Window::Current().SettleLayouts(false);
    ShownTexts shown;
    CollectShownTexts(Window::Current().Canvas(), {{}, QSizeF(Window::Current().Native().size())}, 1, false,
                      shown);
    // A text that a panel or a dimmer drawn after it covers whole is under a sheet or a popup by design.
    const auto isHidden = [&](const ShownText& text) {
        return std::ranges::any_of(shown.Covers, [&](const Cover& cover) {
            return cover.Drawn > text.Drawn && cover.Bounds.contains(text.Painted);
        });
    };
    std::vector<const ShownText*> texts;
    for (const ShownText& text : shown.Texts)
        if (!isHidden(text))
            texts.push_back(&text);
    // Half a pixel either way is how the letters round, not a fault anybody sees.
    constexpr qreal kSlack = 0.5;
    std::vector<std::string> faults;
    for (size_t i = 0; i < texts.size(); ++i) {
        const ShownText& text = *texts[i];
        if (text.IsCut)
            faults.push_back(fmt::format("\"{0}\" is cut short", text.Text));
        if (!text.IsScrolled && !text.View.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(text.Painted))
            faults.push_back(fmt::format("\"{0}\" runs out of sight", text.Text));
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (text.Painted.adjusted(kSlack, kSlack, -kSlack, -kSlack).intersects(texts[j]->Painted))
                faults.push_back(fmt::format("\"{0}\" lies over \"{1}\"", text.Text, texts[j]->Text));
    }
    return faults;
}

} // namespace Corvanta
