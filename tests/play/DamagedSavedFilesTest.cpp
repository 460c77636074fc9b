#include "core/data/Json.h"
#include "core/io/Files.h"
#include "support/Mutations.h"
#include "support/SoakPlan.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

using DamagedSavedFiles = AppTest;

/// The stored settings hold the player's games too. However they were damaged, the game starts and reaches
/// its menus, says what was wrong, and either reads the file or keeps it as it was beside the new one.
TEST_F(DamagedSavedFiles, NeverStopTheGameFromStartingAndAreKept) {
    LaunchToMenus();
    PassTheFirstRun();
    StartLocalGame(GameModeType::Singleplayer, 3, "Kettrim");
    ASSERT_TRUE(StepUntil([] { return SceneNames().back() == "GameScene"; }));
    Step(60);
    App.reset();
    const Files::Path file = DataFolder.Path / "settings.json";
    const std::string good = Files::Read(file);
    const Json::Object values = Json::Read<Json::Object>(good);
    ASSERT_GT(values.size(), 3u);

    // The soak runs it for longer, from seeds of its own.
    const SoakPlan plan = SoakPlan::FromEnvironment(12, 3);
    TextMutator mutator(plan.Seed);
    for (int round = 0; !plan.IsDone(round); ++round) {
        // Half of the time the file stays readable and one of the records in it is damaged.
        std::string damaged = mutator.Damage(good);
        if (round % 2 == 1) {
            Json::Object inner = values;
            auto entry = inner.begin() + mutator.Below(inner.size());
            if (entry->value().is_string())
                entry->value() = mutator.Damage(std::string(entry->value().as_string()));
            damaged = Json::Serialize(inner);
        }
        for (const auto& other : std::filesystem::directory_iterator(DataFolder.Path))
            std::filesystem::remove_all(other);
        Files::WriteAtomically(file, damaged);
        SCOPED_TRACE(damaged);

        Launch();
        ASSERT_TRUE(ReachesMenus());
        Step(120);
        const bool isRead = [&] {
            try {
                return Json::Parse(damaged).is_object();
            } catch (const std::exception&) {
                return false;
            }
        }();
        if (!isRead) {
            EXPECT_FALSE(Logged.Errors.empty());
            EXPECT_EQ(Files::ReadIfExists(file.string() + ".damaged-1"), damaged);
        }
        App.reset();
        ASSERT_FALSE(HasFailure());
        Logged.Errors.clear();
        Logged.Warnings.clear();
    }
}

} // namespace
} // namespace Corvanta
