/*
 * Works out which element a move in each direction leads to, for navigables and controls alike.
 * The templates do the work for both kinds, and the overloads of ObjectOf, IsCandidate and
 * SetLinks cover the differences. Links come either from the order of a list, through Chain, or
 * from positions, through FindNeighbour. They are stored in the elements themselves, and Navigate
 * later follows those of the navigables; nothing is kept here between calls.
 */
#include "ui/navigation/CorvantaInputUtils.h"

#include "app/logging/M.h"
#include "core/data/Lists.h"

namespace Corvanta::CorvantaInputUtils {
namespace {

using enum MoveDirection;
using Mode = Navigation::ModeType;

// The order matters where the first link found wins, as in FindReplacementForLostNavigable: above,
// below, right, then left.
constexpr MoveDirection kSearchOrder[] = {Up, Down, Right, Left};

// Positive angles turn from x towards y: (1, 0) turned by 90 degrees gives (0, 1).
Vector2 Turned(Vector2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

SceneObject ObjectOf(const INavigable& navigable) {
    return navigable.AsSceneObject();
}

SceneObject ObjectOf(const Selectable& control) {
    return control.Object();
}

// Without CheckNavigable even an inactive navigable counts. A control, in the overload below, must
// be active and have a mode other than None in either case.
bool IsCandidate(const INavigable& navigable, Search search) {
    return !search.CheckNavigable || (navigable.IsNavigable() && ObjectOf(navigable).IsActiveInHierarchy());
}

bool IsCandidate(const Selectable& control, Search search) {
    return (!search.CheckNavigable || control.IsInteractable()) && control.Links.Mode != Mode::None &&
           control.Object().IsActiveInHierarchy();
}

// The array relies on the enum's values running Left, Up, Right, Down from 0. None has no link, so
// callers must rule it out first. The result refers into `links`, and assigning to it changes
// them.
auto& LinkTowards(auto& links, MoveDirection direction) {
    return *std::array{&links.Left, &links.Up, &links.Right, &links.Down}.at(size_t(direction));
}

// Scores each candidate by its distance along the direction divided by its squared distance, which
// favours what is near and straight ahead. Going right, a centre at (2, 0) from the start scores 2
// / 4 = 0.5, while (4, 0) and (2, 2) both score 0.25. On a tie the earlier candidate stays. The
// result is null if nothing qualifies; the candidates themselves must not be null.
template <typename Element>
Element* FindNeighbour(const Element& element, const std::vector<Element*>& candidates, Vector2 direction,
                       Search search) {
    const SceneObject from = ObjectOf(element);
    // A direction of almost no length becomes zero instead of being divided by its length; nothing
    // then scores above 0, and the result is null.
    direction = glm::length(direction) > 1e-5f ? glm::normalize(direction) : Vector2(0);
    // The search starts at the element's edge, not its centre. The edge is found in local space,
    // so the direction is first turned back by the element's rotation.
    const Vector2 start =
        from.LocalToWorld(GetPointOnRectEdge(from.LocalRect(), Turned(direction, -from.WorldRotation())));

    struct Pick {
        Element* Chosen = nullptr;
        float Score = 0;
    } best, farthest;
    for (Element* candidate : candidates) {
        if (candidate == &element || !IsCandidate(*candidate, search))
            continue;
        const SceneObject to = ObjectOf(*candidate);
        const Vector2 way = to.LocalToWorld(to.LocalRect().Centre()) - start;
        const float ahead = glm::dot(direction, way), squaredLength = glm::dot(way, way);
        // Testing `ahead` first also keeps a centre that lies exactly on the start from dividing
        // by zero. For wrapping round, the product favours the far end: (-4, 0) scores 4 * 16 = 64
        // and (-2, 0) only 2 * 4 = 8.
        if (ahead > 0 && ahead / squaredLength > best.Score)
            best = {candidate, ahead / squaredLength};
        else if (search.WantsWrapAround && -ahead * squaredLength > farthest.Score)
            farthest = {candidate, -ahead * squaredLength};
    }
    return best.Chosen ? best.Chosen : farthest.Chosen;
}

template <typename Links, typename Element>
Links LinkByGeometry(Links links, const Element& element, const std::vector<Element*>& candidates,
                     Search search) {
    // Up means the element's own up, so each direction is turned with it before the search in
    // world space.
    const float turn = ObjectOf(element).WorldRotation();
    for (const MoveDirection direction : kSearchOrder)
        LinkTowards(links, direction) =
            FindNeighbour(element, candidates, Turned(VectorOf(direction), turn), search);
    return links;
}

void SetLinks(INavigable& navigable, const INavigable::SNavigation& links) {
    navigable.SetNavigation(links);
}

void SetLinks(Selectable& control, Navigation links) {
    // The links were chosen one by one, and LinkTo in the toggle code, for one, changes only
    // controls in this mode.
    links.Mode = Mode::Explicit;
    control.Links = links;
}

template <typename Links>
void Chain(const auto& elements, MoveDirection back, MoveDirection onwards) {
    for (size_t i = 0; i < elements.size(); ++i) {
        // Links start afresh, so earlier ones across the chain are dropped. For A, B, C going
        // right, A has no left neighbour, B has both, and C has no right one: the ends do not
        // join.
        Links links;
        LinkTowards(links, back) = i > 0 ? elements[i - 1] : nullptr;
        LinkTowards(links, onwards) = i + 1 < elements.size() ? elements[i + 1] : nullptr;
        SetLinks(*elements[i], links);
    }
}

template <typename Links>
void LinkAllByGeometry(const auto& elements, bool checkForLayoutGroup, Search search) {
    // Every parent that holds an element is laid out, not just the first one met: elements spread over
    // several groups would otherwise be measured where their groups have not yet put them.
    if (checkForLayoutGroup)
        for (const SceneObject& parent :
             Distinct(Transform(elements, [](auto* each) { return ObjectOf(*each).Parent(); })))
            parent.LayOutNow();
    for (auto* element : elements)
        SetLinks(*element, LinkByGeometry(Links(), *element, elements, search));
}

} // namespace

void SetNavigableNeighbour(MoveDirection direction, INavigable& target, INavigable* neighbour) {
    if (direction == None)
        return M::LogWarning("DarrikInputUtils", "No direction specified, aborting.");
    // The links are changed in a copy and written back, so the other three directions stay. A null
    // neighbour clears the link.
    auto links = target.GetNavigation();
    LinkTowards(links, direction) = neighbour;
    target.SetNavigation(links);
}

void CreateHorizontalNavigationForNavigables(const Navigables& navigables) {
    Chain<INavigable::SNavigation>(navigables, Left, Right);
}

void CreateVerticalNavigationForNavigables(const Navigables& navigables) {
    Chain<INavigable::SNavigation>(navigables, Up, Down);
}

void CreateAutoNavigationForNavigables(const Navigables& navigables, bool checkForLayoutGroup,
                                       Search search) {
    LinkAllByGeometry<INavigable::SNavigation>(navigables, checkForLayoutGroup, search);
}

INavigable::SNavigation CreateNavigation(const INavigable& navigable, const Navigables& candidates,
                                         Search search) {
    return LinkByGeometry(INavigable::SNavigation(), navigable, candidates, search);
}

INavigable* FindNeighbourForNavigableInDirection(const INavigable& navigable, const Navigables& candidates,
                                                 Vector2 direction, Search search) {
    return FindNeighbour(navigable, candidates, direction, search);
}

INavigable* FindReplacementForLostNavigable(const INavigable& navigable, const Navigables& candidates,
                                            Search search) {
    // The links are worked out afresh from the candidates, not read from the lost element, which
    // the search passes over even if it is still in the list.
    const auto links = CreateNavigation(navigable, candidates, search);
    for (const MoveDirection direction : kSearchOrder)
        if (const auto& link = LinkTowards(links, direction))
            return link.Get();
    return nullptr;
}

void Navigate(MoveDirection direction, const INavigable& source) {
    if (direction == None)
        return;
    // The links may run in a circle.
    std::vector<const INavigable*> passed;
    for (const INavigable* current = &source; !Contains(passed, current);) {
        passed.push_back(current);
        const auto links = current->GetNavigation();
        // If A leads to B, which is not navigable, and B to C, then C is selected. If B leads back
        // to A instead, the loop ends and the selection stays as it was.
        current = LinkTowards(links, direction).Get();
        if (!current)
            return;
        if (current->IsNavigable())
            return Selection::Set(current->AsSceneObject());
    }
}

void CreateHorizontalNavigationForSelectables(const Selectables& controls) {
    Chain<Navigation>(controls, Left, Right);
}

void CreateVerticalNavigationForSelectables(const Selectables& controls) {
    Chain<Navigation>(controls, Up, Down);
}

void CreateAutoNavigationForSelectables(const Selectables& controls, bool checkForLayoutGroup) {
    // The default search does not wrap round, and it also links controls that are active but not
    // interactable at the moment.
    LinkAllByGeometry<Navigation>(controls, checkForLayoutGroup, {});
}

Navigation CreateSelectableNavigation(const Selectable& control, const Selectables& candidates,
                                      Search search) {
    // LinkByGeometry fills in only the four directions, so the mode given here is kept.
    return LinkByGeometry(Navigation{.Mode = Mode::Explicit}, control, candidates, search);
}

Selectable* FindNeighbourForSelectableInDirection(const Selectable& control, const Selectables& candidates,
                                                  Vector2 direction, Search search) {
    return FindNeighbour(control, candidates, direction, search);
}

SceneObject GetDefaultNavigableForTransform(SceneObject root) {
    for (const Selectable* control : root.GetComponentsInChildren<Selectable>())
        if (control->IsEnabled() && IsCandidate(*control, {.CheckNavigable = true}))
            return control->Object();
    return {};
}

Vector2 GetPointOnRectEdge(const Rect& rect, Vector2 direction) {
    // Scales the larger part to 1, which puts the point on the edge: for a rect of 100 by 50
    // around (0, 0), direction (2, 1) becomes (1, 0.5) and gives (50, 12.5). A direction of almost
    // no length is not scaled, and gives a point at or very near the centre.
    if (glm::dot(direction, direction) >= 1e-10f)
        direction /= std::max(std::abs(direction.x), std::abs(direction.y));
    return rect.Centre() + rect.Size() * direction / 2.0f;
}

} // namespace Corvanta::CorvantaInputUtils
