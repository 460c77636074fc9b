/*
 * Covers the game's stored values, its new-cosmetic notices, the file helpers and the block
 * padding of files. The storage tests share TestServices and its temporary folder; values go
 * through PersistentStorage, whose back end a test can swap to imitate a restart.
 */
#include "app/libs/files/FileDataPadding.h"
#include "app/libs/files/FileSystem.h"
#include "app/libs/storage/StoredSettingsPersistentStorage.h"
#include "app/player/NotificationManager.h"
#include "support/game/TestServices.h"
#include "support/rules/TestTables.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::FileSystem;
using testing::ElementsAre;

struct Storing : testing::Test, TestServices {};

TEST_F(Storing, AUsersValuesAreOnDiskOnceSaved) {
    PersistentStorage::Init(std::make_shared<VLW::Storage::StoredSettingsPersistentStorage>(Settings));
    // The user's id becomes part of the key, which is why "modes" is found as "u1modes" below.
    WhoAmI::m_IdCached = "u1";
    // The value 9 has no name in the enum, so it is stored as its number beside the named one and
    // must come back as the same value.
    const std::vector modes{GameModeType::PassAndPlay, GameModeType(9)};
    Storage.SetEnumArray("modes", modes);
    Storage.SetStringArray("texts", {"a", "", "b"});
    Storage.SetFloat("volume", 0.1f);
    Storage.Save();
    // Set after Save, so the store reopened from disk must not know it.
    Storage.SetBool("unsaved", true);

    StoredSettings reopened(Folder.Path);
    // From here Storage reads through the settings reopened from the folder, not through the ones
    // that wrote them.
    PersistentStorage::Init(std::make_shared<VLW::Storage::StoredSettingsPersistentStorage>(reopened));
    EXPECT_EQ(reopened.Get("u1modes"), "PassAndPlay|9");
    EXPECT_EQ(Storage.GetEnumArray<GameModeType>("modes"), modes);
    EXPECT_THAT(Storage.GetStringArray("texts"), ElementsAre("a", "", "b"));
    EXPECT_THAT(Storage.GetStringArray("missing"), ElementsAre());
    // "a" is neither a mode's name nor a number, and it throws instead of being skipped.
    EXPECT_THROW(Storage.GetEnumArray<GameModeType>("texts"), std::invalid_argument);
    EXPECT_EQ(Storage.GetFloat("volume"), 0.1f);
    EXPECT_FALSE(Storage.HasKey("unsaved"));
}

TEST_F(Storing, NoticesLastUntilSeenOrFoundToNameNoProduct) {
    DataProvider tables = TestTables().MakeProvider();
    NotificationManager notices(tables);
    notices.AddNewCosmetics({"a", "b"});
    // Adding "a" again must not list it twice: one call to mark it as seen leaves only "b".
    notices.AddNewCosmetics({"a"});
    notices.MarkCosmeticAsSeen("a");
    EXPECT_THAT(notices.GetNewCosmeticIds(), ElementsAre("b"));
    // Initialize drops the notice for "b", because the tables hold no product of that name.
    notices.Initialize();
    EXPECT_FALSE(notices.HasNewCosmetics());
}

TEST_F(Storing, FilesAreNeverMovedOrCopiedOverOthersAndFailuresAreReported) {
    using Failure = std::filesystem::filesystem_error;
    // The backslash counts as a separator, so this is the same folder that is listed as Hub/Images
    // at the end.
    const std::string folder = Path::Combine(Folder.Path, {"Hub\\Images"}), a = folder + "/a",
                      b = folder + "/b";
    // The folder does not exist yet, and writing a file does not create it.
    EXPECT_THROW(File::WriteAllText(a, "x"), Failure);
    Directory::CreateDirectory(folder);
    File::WriteAllText(a, "one");
    File::Copy(a, b);
    File::AppendAllText(b, "two");
    EXPECT_THROW(File::Move(a, b), Failure);
    EXPECT_THROW(File::Copy(a, b), Failure);
    EXPECT_THROW(Directory::Delete(folder), Failure);
    // The refused move and copy left the target's text as it was.
    EXPECT_EQ(File::ReadAllText(b), "onetwo");
    EXPECT_THAT(Directory::GetFiles(Folder.Path / "Hub/Images"), ElementsAre(a, b));
}

TEST(Padding, FillsWholeBlocksAndComesOffAgain) {
    using namespace FileDataPadding;
    const struct {
        size_t payload;
        int blockSize, minimum;
        size_t total;
    } cases[] = {{100, 64, 1, 128}, {112, 128, 1, 256}, {0, 32, 4, 128}};
    for (const auto& [payload, blockSize, minimum, total] : cases) {
        const std::string data(payload, 'x'), envelope = Block(data, blockSize, minimum);
        EXPECT_EQ(envelope.size(), total);
        // After the marker comes the payload's length in eight bytes, lowest first, so a length
        // below 256 fills one byte and leaves seven zero.
        EXPECT_TRUE(envelope.starts_with("QZRK" + std::string(1, char(payload)) + std::string(7, '\0')));
        EXPECT_EQ(DeBlock(envelope), data);
    }
    // Data too short to hold a header is returned unchanged, even when it begins with the marker.
    EXPECT_EQ(DeBlock("QZRK, but short"), "QZRK, but short");
    // Here the header is complete but claims a length far beyond the data, which is an error.
    EXPECT_THROW(DeBlock("QZRK" + std::string(20, '\xff')), std::length_error);
}

} // namespace
} // namespace Corvanta
