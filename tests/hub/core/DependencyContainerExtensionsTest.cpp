#include "hub/core/DependencyContainerExtensions.h"

#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

using namespace DependencyContainerExtensions;

struct IBell {
    virtual ~IBell() = default;
};
struct Gong : IBell {};
struct Chime : IBell {};
struct Tower : Component, IBell {};
CORVANTA_COMPONENT(Tower)

using DependencyContainerExtensionsTest = EngineTest;

TEST_F(DependencyContainerExtensionsTest, ADefaultGivesWayToTheApplicationAndAForcedBindingDoesNot) {
    RegisterSingletonIfUnregistered<IBell, Gong>(Project());
    Container child(&Project());
    RegisterSingletonIfUnregistered<IBell, Chime>(child);
    EXPECT_TRUE(dynamic_cast<Gong*>(&child.Resolve<IBell>()));

    ForceRegisterSingleton<IBell, Chime>(Project());
    EXPECT_TRUE(dynamic_cast<Chime*>(&LumoraDependencyResolver::Get<IBell>()));
}

TEST_F(DependencyContainerExtensionsTest, ComponentsAreMadeOnceOnObjectsOfTheirOwn) {
    RegisterSingletonFromNewComponentOnNewSceneObject<IBell, Tower>(Project(), "Belfry");
    RegisterSingletonFromComponentInNewTemplate<Tower, Tower>(
        Project(), Define("Church", "Item { objectName: 'Church'; Script { type: 'Tower' } }"));
    EXPECT_EQ(dynamic_cast<Tower&>(Project().Resolve<IBell>()).Object().Name(), "Belfry");
    EXPECT_EQ(Project().Resolve<Tower>().Object().Name(), "Church");
    EXPECT_EQ(&Project().Resolve<Tower>(), &Project().Resolve<Tower>());
}

} // namespace
} // namespace Corvanta
