#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/ITarget.h"

namespace Corvanta::UITools {

/// Marks its object with a binding id, by which a `BindingManager` above it finds it.
/// In a template: `BindText { name: "Score" }`.
class IBinder : public Component, public ITarget {
public:
    std::string m_DataName;

    void DescribeTarget(TargetDescription& target) const override;

protected:
    void ReadFields(const Fields& fields) override;
};

} // namespace Corvanta::UITools

namespace Corvanta {
using namespace UITools;
}
