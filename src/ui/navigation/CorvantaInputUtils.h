#pragma once

#include "core/data/Enum.h"
#include "engine/widgets/Selectable.h"
#include "ui/navigation/INavigable.h"

/// Links navigables and controls to their neighbours: in a row, in a column, or by where they lie.
/// Directions turn with the element that they start from.
namespace Corvanta::CorvantaInputUtils {

using Navigables = std::vector<INavigable*>;
using Selectables = std::vector<Selectable*>;

struct Search {
    bool WantsWrapAround = false; ///< With nothing ahead, take the farthest behind.
    bool CheckNavigable = false;  ///< Pass over those that cannot be used now.
};

void SetNavigableNeighbour(MoveDirection direction, INavigable& target, INavigable* neighbour);
void CreateHorizontalNavigationForNavigables(const Navigables& navigables);
void CreateVerticalNavigationForNavigables(const Navigables& navigables);
void CreateAutoNavigationForNavigables(const Navigables& navigables, bool checkForLayoutGroup, Search search);
INavigable::SNavigation CreateNavigation(const INavigable& navigable, const Navigables& candidates,
                                         Search search);
INavigable* FindNeighbourForNavigableInDirection(const INavigable& navigable, const Navigables& candidates,
                                                 Vector2 direction, Search search);
INavigable* FindReplacementForLostNavigable(const INavigable& navigable, const Navigables& candidates,
                                            Search search);

/// Selects the next neighbour in that direction that is navigable.
void Navigate(MoveDirection direction, const INavigable& source);

void CreateHorizontalNavigationForSelectables(const Selectables& controls);
void CreateVerticalNavigationForSelectables(const Selectables& controls);
void CreateAutoNavigationForSelectables(const Selectables& controls, bool checkForLayoutGroup);
Navigation CreateSelectableNavigation(const Selectable& control, const Selectables& candidates,
                                      Search search);
Selectable* FindNeighbourForSelectableInDirection(const Selectable& control, const Selectables& candidates,
                                                  Vector2 direction, Search search);

/// The first usable control in or below `root`; empty if there is none.
SceneObject GetDefaultNavigableForTransform(SceneObject root);
Vector2 GetPointOnRectEdge(const Rect& rect, Vector2 direction);

/// The action or map of that name. Throws `std::invalid_argument` if there is none.
template <NamedEnum Enum>
Enum GetEnumValue(const std::string& name) {
    if (const auto value = TryParseEnum<Enum>(name))
        return *value;
    throw std::invalid_argument("No action or action map is named " + name);
}

} // namespace Corvanta::CorvantaInputUtils
