#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/ITarget.h"

namespace Corvanta {

/// Something that a person could press now: neither hidden nor covered.
struct Target : TargetDescription {
    SceneObject Object;

    /// In screen pixels. Its centre hits the target, so for one that is partly covered it is a part.
    Rect Bounds;
};

/// In the order of the tree. Ids are unique: repeats end in "#2", "#3" and so on.
std::vector<Target> FindTargets();

/// The texts that show, without their markup.
std::vector<std::string> VisibleTexts();

/// What keeps the texts that show from being read whole, one line each: a text cut short, one that runs
/// past the window or the item that clips it, and two that lie over one another. Empty when all fit.
std::vector<std::string> TextsThatDoNotFit();

} // namespace Corvanta
