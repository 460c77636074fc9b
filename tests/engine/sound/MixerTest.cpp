#include "engine/sound/Mixer.h"

#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

TEST(Mixer, VoicesEndByTheClockAndLoopsAreNeverStolen) {
    const TemporaryFolder folder;
    Files::WriteAtomically(folder.Path / "Second.wav", std::string(44 + 2 * 22'050, '\0'));
    setenv("SDL_AUDIODRIVER", "dummy", true);

    for (const bool isSilent : {true, false}) {
        const LogCapture log;
        Mixer mixer(isSilent, folder.Path);
        const auto loop = mixer.Play("Second", 1, true);
        const auto oldest = mixer.Play("Second");
        Mixer::Voice newest;
        for (int i = 1; i < Mixer::kVoiceCount; ++i)
            newest = mixer.Play("Second");
        EXPECT_FALSE(mixer.IsPlaying(oldest));

        mixer.Stop(oldest);
        RunSeconds(0.9);
        EXPECT_TRUE(mixer.IsPlaying(newest));
        RunSeconds(0.2);
        EXPECT_FALSE(mixer.IsPlaying(newest));
        EXPECT_TRUE(mixer.IsPlaying(loop));

        EXPECT_FALSE(mixer.IsPlaying(mixer.Play("Unknown")));
        EXPECT_EQ(log.Lines.size(), 1);
    }
}

} // namespace
} // namespace Corvanta
