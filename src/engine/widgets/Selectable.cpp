/*
 * Turns pointer and selection events into the state properties of a control, and works out where a
 * gamepad move or the Tab order leads next. A move goes through OnMove to FindNeighbour, which
 * prefers a link set by hand and otherwise may rank the controls on the canvas by their place on
 * the screen. Both ways of searching draw on Candidates and pass over what IsUncovered rejects.
 * The selection itself is held by Selection, and the control just mirrors it in its "selected"
 * property.
 */
#include "engine/widgets/Selectable.h"

#include "core/data/Lists.h"
#include "engine/qt/SceneNode.h"
#include "engine/qt/Window.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollList.h"

namespace Corvanta {
namespace {

using Mode = Navigation::ModeType;

/// A step to the side counts as much as this many steps ahead.
constexpr float kSidewaysCost = 3;

/// The gap between two rectangles on each axis; zero where they overlap.
Vector2 GapBetween(const Rect& a, const Rect& b) {
    // On an axis where a spans 0 to 10 and b spans 15 to 20, this is max(-20, 5, 0) = 5.
    return glm::max(glm::max(a.Min - b.Max, b.Min - a.Max), Vector2(0));
}

} // namespace

CORVANTA_COMPONENT(Selectable)

void Selectable::ReadFields(const Fields& fields) {
    fields.Read("navigation", Links.Mode);
    fields.Read("wrapAround", Links.WrapAround);
    fields.Read("up", Links.Up);
    fields.Read("down", Links.Down);
    fields.Read("left", Links.Left);
    fields.Read("right", Links.Right);
}

bool Selectable::IsInteractable() const {
    return Object().IsInteractable() && Object().PropertyAs<bool>("interactable");
}

void Selectable::SetInteractable(bool isInteractable) {
    Object().SetProperty("interactable", isInteractable);
}

void Selectable::Select() {
    Selection::Set(Object());
}

void Selectable::OnEnabled() {
    // OnDisabled clears the property but leaves Selection as it is, so a control that is still the
    // current one has to show it again.
    if (Selection::Current() == Object())
        Object().SetProperty("selected", true);
}

void Selectable::OnDisabled() {
    for (const char* state : {"hovered", "pressed", "selected"})
        Object().SetProperty(state, false);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    Object().SetProperty("hovered", true);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    Object().SetProperty("hovered", false);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.Button != PointerButton::Left || !IsInteractable())
        return;
    Object().SetProperty("pressed", true);
    // A control outside the navigation still shows the press but does not take the selection.
    if (Links.Mode != Mode::None)
        Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // There is no check here, so a control that is disabled during a press does not stay pressed.
    Object().SetProperty("pressed", false);
}

void Selectable::OnPointerClick(const PointerEvent& event) {
    if (event.Button == PointerButton::Left)
        OnClicked();
}

void Selectable::OnSelect() {
    Object().SetProperty("selected", true);
}

void Selectable::OnDeselect() {
    Object().SetProperty("selected", false);
}

void Selectable::OnMove(MoveDirection direction) {
    // A link set by hand may lead to a control that is inactive; the selection then stays where it
    // is.
    if (Selectable* neighbour = FindNeighbour(direction); neighbour && neighbour->IsActiveAndEnabled())
        neighbour->Select();
}

void Selectable::DescribeTarget(TargetDescription& target) const {
    if (target.Kind.empty())
        target.Kind = Object().PropertyAs<std::string>("kind");
    // This can turn the flag off but not on again, so an earlier "disabled" stands.
    target.IsEnabled &= IsInteractable();
}

Selectable* Selectable::FindNeighbour(MoveDirection direction) const {
    if (Links.Mode == Mode::None || direction == MoveDirection::None)
        return nullptr;
    // The direction is used as an index, so the order here must match the values of MoveDirection;
    // None has been ruled out above.
    const Weak<Selectable>* links[] = {&Links.Left, &Links.Up, &Links.Right, &Links.Down};
    const Vector2 vector = VectorOf(direction);
    const bool searches =
        Links.Mode == Mode::Automatic || Links.Mode == (vector.x ? Mode::Horizontal : Mode::Vertical);
    // In Horizontal mode, for example, a move up follows its link or leads nowhere, while a move
    // right may search.
    if (const auto& link = *links[int(direction)]; link || !searches)
        return link.Get();
    return FindNearest(vector);
}

Selectable* Selectable::FindNearest(Vector2 direction) const {
    const Rect from = Object().ScreenRect();
    const Vector2 sideways(direction.y, direction.x);

    // Those ahead come first. Of those behind, which a wrap-around leads to, the farthest is best.
    std::multimap<std::pair<bool, float>, Selectable*> ranked;
    for (Selectable* candidate : Candidates()) {
        const Rect to = candidate->Object().ScreenRect();
        const Vector2 offset = to.Centre() - from.Centre();
        const float ahead = glm::dot(offset, direction);
        // Moving right, a control 100 ahead in the same row but 30 off centre costs 100 + 10 =
        // 110. One 60 ahead with a gap of 20 and 45 off centre costs 60 + 60 + 15 = 135 and loses.
        const float aside = std::abs(glm::dot(GapBetween(from, to), sideways)) * kSidewaysCost +
                            std::abs(glm::dot(offset, sideways)) / kSidewaysCost;
        const float reach = std::abs(glm::dot(glm::min(from.Size(), to.Size()), direction)) / 2;
        // The centre must lie beyond half the smaller size, which also keeps the control itself
        // out, as its distance is 0.
        if (ahead > reach || (Links.WrapAround && ahead < -reach))
            ranked.emplace(std::pair(ahead < 0, ahead + aside), candidate);
    }
    const auto* best = FindIf(ranked, [](const auto& entry) { return entry.second->IsUncovered(); });
    return best ? best->second : nullptr;
}

void Selectable::SelectNext(bool isBackwards) {
    auto controls = Filter(Candidates(), std::mem_fn(&Selectable::IsUncovered));
    if (controls.empty())
        return;
    if (isBackwards)
        std::ranges::reverse(controls);
    const int current = IndexOf(Transform(controls, &Selectable::Object), Selection::Current());
    // The remainder leads from the last control to the first: with five, index 4 gives 5 % 5 = 0.
    // Backwards the same step runs over the reversed list.
    controls[size_t((current + 1) % Count(controls))]->Select();
}

std::vector<Selectable*> Selectable::Candidates() {
    const SceneObject canvas = SceneNode::ObjectOf(&Window::Current().Canvas());
    return Filter(canvas.GetComponentsInChildren<Selectable>(), [](const Selectable* control) {
        return control->IsEnabled() && control->Links.Mode != Mode::None && control->IsInteractable();
    });
}

bool Selectable::IsUncovered() const {
    // A row that is out of view comes into view once it is selected.
    const auto* list = Object().GetComponentInParent<ScrollList>();
    // A row in a list is therefore judged by the centre of the list, not by its own.
    const SceneObject shown = list ? list->Object() : Object();
    return HitTest::Reaches(shown.ScreenRect().Centre(), shown);
}

} // namespace Corvanta
