#pragma once

#include <string>

namespace Corvanta {

/// How an object is known to whoever drives the game from outside.
struct TargetDescription {
    std::string Id;   ///< The object's name, if left empty.
    std::string Kind; ///< "button", "card", "route". An object without one is no target.
    std::string Text; ///< The texts shown on the object, if left empty.
    bool IsEnabled = true;

    /// Goes in front of the ids of the targets in and below this object: a row's "Anna" gives "Anna/Kick".
    std::string Scope;
};

/// For components that know something about their object as a target. Each fills in what it knows.
class ITarget {
public:
    virtual ~ITarget() = default;
    virtual void DescribeTarget(TargetDescription& target) const = 0;
};

} // namespace Corvanta
