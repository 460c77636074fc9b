/*
 * Exercises the helpers that bind interfaces to classes in the dependency container, with a small
 * family of bells as the bound types. Bindings go into the project's container or into children of
 * it, and the tests resolve them to see which class is served, whether it is shared and what its
 * scene object is called.
 */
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
struct IClapper {
    virtual ~IClapper() = default;
};
struct Carillon : IBell, IClapper {};
struct Tower : Component, IBell {};
CORVANTA_COMPONENT(Tower)

using DependencyContainerExtensionsTest = EngineTest;

TEST_F(DependencyContainerExtensionsTest, ADefaultGivesWayToTheApplicationAndAForcedBindingDoesNot) {
    RegisterSingletonIfUnregistered<IBell, Gong>(Project());
    Container child(&Project());
    // The child can already resolve IBell through its parent, so Chime is not registered and Gong
    // is still served.
    RegisterSingletonIfUnregistered<IBell, Chime>(child);
    EXPECT_TRUE(dynamic_cast<Gong*>(&child.Resolve<IBell>()));

    // Takes the place of Gong's binding although that one has already been resolved.
    ForceRegisterSingleton<IBell, Chime>(Project());
    EXPECT_TRUE(dynamic_cast<Chime*>(&LumoraDependencyResolver::Get<IBell>()));
}

TEST_F(DependencyContainerExtensionsTest, ComponentsAreMadeOnceOnObjectsOfTheirOwn) {
    // IBell and Tower are separate bindings, so the same class ends up on two objects, Belfry and
    // Church.
    RegisterSingletonFromNewComponentOnNewSceneObject<IBell, Tower>(Project(), "Belfry");
    RegisterSingletonFromComponentInNewTemplate<Tower, Tower>(
        Project(), Define("Church", "Item { objectName: 'Church'; Script { type: 'Tower' } }"));
    EXPECT_EQ(dynamic_cast<Tower&>(Project().Resolve<IBell>()).Object().Name(), "Belfry");
    EXPECT_EQ(Project().Resolve<Tower>().Object().Name(), "Church");
    EXPECT_EQ(&Project().Resolve<Tower>(), &Project().Resolve<Tower>());
}

TEST_F(DependencyContainerExtensionsTest, ASingleInstanceIsSharedAndAnInstanceIsNewForEachRequest) {
    // Each container holds its own binding of IBell, so the three do not replace one another.
    Container shared(&Project()), fresh(&Project()), both(&Project());
    RegisterSingleton<IBell, Gong>(shared);
    RegisterInstance<IBell, Gong>(fresh);
    RegisterSingleton<IBell, IClapper, Carillon>(both);
    EXPECT_EQ(&shared.Resolve<IBell>(), &shared.Resolve<IBell>());
    EXPECT_NE(&fresh.Resolve<IBell>(), &fresh.Resolve<IBell>());
    // IBell and IClapper are separate bases of Carillon with different addresses, so both are cast
    // back to it before they are compared.
    EXPECT_EQ(dynamic_cast<Carillon*>(&both.Resolve<IBell>()),
              dynamic_cast<Carillon*>(&both.Resolve<IClapper>()));

    // A given object is served as itself, and injecting one gives that very object back.
    Gong given;
    RegisterSingletonFromInstance<IBell, Gong>(Project(), given);
    EXPECT_EQ(&LumoraDependencyResolver::Get<IBell>(), &given);
    EXPECT_EQ(&InjectionObjectExtensions::InjectFromProjectContext(given), &given);
}

TEST_F(DependencyContainerExtensionsTest, ANewObjectWithoutANameIsNamedAfterItsClass) {
    RegisterSingletonFromNewComponentOnNewSceneObject<IBell, Tower>(Project());
    EXPECT_EQ(dynamic_cast<Tower&>(Project().Resolve<IBell>()).Object().Name(), "Tower");
}

} // namespace
} // namespace Corvanta
