/*
 * Drives one Animator at double speed: the trigger starts a clip whose track moves the panel's
 * opacity and whose event reaches a listener, after which the state named as next follows by
 * itself.
 */
#include "engine/motion/Animator.h"

#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, ATriggeredClipMovesItsTrackRaisesItsEventAndGoesOn) {
    const SceneObject panel = Make(R"(Item { id: panel
        Script { type: 'Animator'; property var clips: [
            { name: 'Opening', trigger: 'open', length: 1, next: 'Open', events: [{ time: 0.8, name: 'Click' }],
              tracks: [{ target: panel, property: 'opacity', keys: [[0, 0], [1, 0.5]] }] },
            { name: 'Open' }] } })");
    auto& animator = *panel.GetComponent<Animator>();
    Tracked listener;
    int clicks = 0;
    animator.OnEvent.Add(&listener, [&](const std::string&) { ++clicks; });

    animator.SetSpeed(2);
    animator.SetTrigger("open");
    // At speed 2 these 0.3 seconds play 0.6 of the one-second clip, short of its event at 0.8. The
    // next 0.3 reach 1.2, past both event and end, and the opacity stays at its last key, 0.5.
    StepSeconds(0.3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(animator.CurrentState(), "Opening");
    EXPECT_NEAR(animator.NormalizedTime(), 0.6f, 0.02f);
    StepSeconds(0.3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(animator.CurrentState(), "Open");
    EXPECT_EQ(animator.NormalizedTime(), 1) << "a clip without length is over as it starts";
    EXPECT_EQ(panel.Alpha(), 0.5f);

    animator.Play("Typo");
    EXPECT_EQ(TakeMistakes().size(), 1u);
}

} // namespace
} // namespace Corvanta
