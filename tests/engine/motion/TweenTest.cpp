/*
 * Checks tweens, sequences, easing curves and splines without the rest of the engine. `Play`
 * stands in for the main loop: it runs scheduler frames of a fixed length and steps all tweens
 * after each, so the tests take no real time. Most tweens here move the fixture's one `Value`,
 * which keeps what the last one left in it.
 */
#include "engine/motion/Tween.h"

#include "core/async/Scheduler.h"
#include "engine/motion/Spline.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

struct TweenTest : testing::Test, Tracked {
    // Running tweens are shared by the whole process, and their lambdas hold `this`. They have to
    // go before the fixture does.
    ~TweenTest() override { Tween::Reset(); }

    Tween MoveTo(float end, float duration) {
        return Tween::To(
            this, [this] { return Value; }, [this](float value) { Value = value; }, end, duration);
    }

    // A part of a frame counts as a whole one: 0.3 seconds at a rate of 144 are 43.2 and so 44
    // frames, or 0.306 seconds, still short of the 0.33 that the first test waits for.
    static void Play(double seconds, int rate = 60) {
        for (int frame = 0; frame < seconds * rate; ++frame) {
            Scheduler::RunFrame(TimeSpan::FromSeconds(1.0 / rate));
            Tween::StepAll();
        }
    }

    float Value = 0.1f;
};

TEST_F(TweenTest, LandsExactlyAndCompletesOnceAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) {
        for (const Ease ease : {Ease::Linear, Ease::OutElastic, Ease::InOutBounce}) {
            int completions = 0;
            // Each round starts where the last one landed, so the end differs every time and must
            // still be met exactly.
            const float end = Value + 0.7f;
            const auto done = MoveTo(end, 0.33f).SetEase(ease).OnComplete([&] { ++completions; }).Done();
            Play(0.3, rate);
            EXPECT_EQ(completions, 0);
            Play(0.5, rate);
            EXPECT_EQ(Value, end);
            EXPECT_EQ(completions, 1);
            EXPECT_TRUE(done.IsSucceeded());
        }
    }
}

TEST_F(TweenTest, OneThatIsKilledOrLosesItsTargetNeverCompletes) {
    auto target = std::make_unique<Tracked>();
    const auto killed = MoveTo(5, 1).OnComplete([] { FAIL(); });
    const auto orphaned = Tween::DelayedCall(target.get(), 1, [] { FAIL(); }).Done();
    Play(0.5);
    const float reached = Value;
    killed.Kill();
    // Completing a killed tween must neither move the value nor call back.
    killed.Complete();
    target.reset();
    Play(1);
    EXPECT_EQ(Value, reached);
    // The task ends although the call is never made, so whoever awaits it is not left hanging.
    EXPECT_TRUE(orphaned.IsDone());
}

TEST_F(TweenTest, ASequenceKeepsItsOrderWhetherPlayedOrCompleted) {
    for (const bool isSkipped : {false, true}) {
        std::vector<float> seen;
        const auto note = [&] { seen.push_back(Value); };
        const auto sequence =
            Sequence(this).Append(MoveTo(1, 0.5f)).AppendCallback(note).AppendInterval(0.25f);
        sequence.Append(MoveTo(3, 0.25f).OnStart(note))
            .Join(Tween::DelayedCall(this, 0.5f, note))
            .OnComplete(note);
        // The move and the interval take 0.75 seconds. The second move and the joined call both
        // start there, and the longer of them, 0.5, sets the end.
        EXPECT_EQ(sequence.Duration(), 1.25f);
        isSkipped ? sequence.Complete() : Play(2);
        // Noted at 0.5, at the start of the second move, at the joined call and at the end.
        // Completing at once has to make the same calls in the same order.
        EXPECT_EQ(seen, (std::vector<float>{1, 1, 3, 3}));
    }
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
    int laps = 0;
    Sequence(this).AppendInterval(0.1f).AppendCallback([&] { ++laps; }).SetLoops(3);
    Sequence(this).Append(MoveTo(1, 0.2f)).Append(MoveTo(2, 0.2f)).SetLoops(2, LoopType::Yoyo);
    Play(0.4);
    // After 0.4 seconds the way out is done; the second lap leads back to the start, 0.1.
    EXPECT_NEAR(Value, 2, 0.01);
    Play(1);
    EXPECT_EQ(Value, 0.1f);
    EXPECT_EQ(laps, 3);
}

TEST(Easing, NoCurveJumps) {
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease)
        for (float t = 0; t < 1; t += 0.0005f)
            ASSERT_NEAR(Evaluate(Ease(ease), t), Evaluate(Ease(ease), t + 0.0005f), 0.05)
                << ease << " at " << t;

    const Curve plateau({{0, 0}, {0.1f, 1}, {1, 1}});
    // Between two equal keys the curve stays flat, even after a steep rise. A curve without keys
    // returns its input.
    EXPECT_FLOAT_EQ(plateau.Evaluate(0.4f), 1);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
}

// The two stretches differ, at least 3.2 and 6.1 long, so fractions must go by length and not by
// point.
TEST(Spline, EqualFractionsAreEquallyLong) {
    const auto spline = Spline::Through({{0, 0, 0}, {3, 1, 0}, {9, 0, 0}});
    for (int step = 0; step < 50; ++step)
        EXPECT_NEAR(distance(spline.PositionAt(step / 50.0f), spline.PositionAt((step + 1) / 50.0f)),
                    spline.Length() / 50, 0.005);
    EXPECT_EQ(spline.PositionAt(1), Vector3(9, 0, 0));
}

} // namespace
} // namespace Corvanta
