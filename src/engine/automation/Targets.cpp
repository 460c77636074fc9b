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

} // namespace Corvanta
