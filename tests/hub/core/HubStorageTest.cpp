/*
 * Tests how hub values survive on disk, along two separate paths. One fixture points the
 * persistent data path at a temporary folder and drives a store that scrambles values into files
 * found by key, so a test can read, damage or lock the very file behind a key. The other hands the
 * static manager a secrets folder and engine settings, and its tests call LoseUnsaved to drop what
 * was not committed: a value still readable after that proves a save. A test of the encryption
 * alone stands between them.
 */
#include "app/libs/files/FileSystem.h"
#include "core/io/Files.h"
#include "hub/core/crypto/AesEncryption.h"
#include "hub/core/crypto/ByteScrambler.h"
#include "hub/core/crypto/EncryptionKeyProvider.h"
#include "hub/core/crypto/LocalDataStore.h"
#include "hub/core/storage/LumoraPersistentStorageSaveHelper.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "support/LogCapture.h"
#include "support/game/TestServices.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Corvanta {
namespace {

using namespace Lumora::Crypto;

struct CloudRecord {
    std::string b;
    int a = 0;
    std::optional<std::string> Note;
};
BOOST_DESCRIBE_STRUCT(CloudRecord, (), (b, a, Note))

struct LocalData : testing::Test {
    // The members are initialised before this body runs, so Keys and Store are built while the
    // path still has its earlier value. Neither can rely on it in a constructor.
    LocalData() { VLW::FileSystem::Application::persistentDataPath = Folder.Path.string(); }

    std::string FileText(std::string_view key) { return Files::Read(LocalDataStore::FileOf(key)); }

    TemporaryFolder Folder;
    EncryptionKeyProvider Keys;
    LocalDataStore Store{Keys};
};

TEST_F(LocalData, ValuesReadBackAndNoFileHoldsThemPlainly) {
    Store.SetString("Greeting", "Hello, Ysolde");
    Store.SetInt("Count", -42);
    Store.SetFloat("Share", 0.1f);
    Store.SetBool("IsOn", true);
    Store.SetObject("Record", CloudRecord{.b = "first", .a = 2});
    EXPECT_EQ(Store.GetString("Greeting", ""), "Hello, Ysolde");
    EXPECT_EQ(Store.GetInt("Count", 0), -42);
    EXPECT_EQ(Store.GetFloat("Share", 0), 0.1f);
    EXPECT_TRUE(Store.GetBool("IsOn", false));
    const auto record = Store.GetObject("Record", CloudRecord{});
    EXPECT_EQ(record.b, "first");
    EXPECT_EQ(record.a, 2);
    EXPECT_THAT(FileText("Greeting"), testing::Not(testing::HasSubstr("Ysolde")));
    EXPECT_THAT(ByteScrambler::Unscramble(FileText("Record")), testing::HasSubstr("\"Note\": null"));
}

TEST_F(LocalData, EveryPassCountAndLengthReadsBack) {
    // Unscramble is not told the pass count and has to recover it from the bytes alone. Zero
    // passes and the empty text are the lower edges, and 255 is the most a uint8_t holds.
    for (const std::string text : {"", "a", "ab", "abc", "Kingsreach to Torvane, 13 points"})
        for (const int loops : {0, 1, 2, 7, 255})
            EXPECT_EQ(ByteScrambler::Unscramble(ByteScrambler::Scramble(text, static_cast<uint8_t>(loops))),
                      text);
}

TEST_F(LocalData, DamagedContentIsDeletedAndAnUnreadableFileKept) {
    // The fallback comes back in all four cases, and only the fate of the file differs. "not a
    // number" unscrambles without trouble and fails only when it is parsed as an int, which still
    // costs it the file.
    const struct {
        std::string bytes;
        bool isDeleted;
    } cases[] = {
        {"", true},
        {"\x01", true},
        {ByteScrambler::Scramble("not a number", 1), true},
        {ByteScrambler::Scramble("", 1), false}, // Empty is no value, but not damaged either.
    };
    for (const auto& [bytes, isDeleted] : cases) {
        Files::WriteAtomically(LocalDataStore::FileOf("Count"), bytes);
        LogCapture log;
        EXPECT_EQ(Store.GetInt("Count", 7), 7);
        EXPECT_EQ(std::filesystem::exists(LocalDataStore::FileOf("Count")), !isDeleted)
            << testing::PrintToString(bytes);
    }

    Store.SetInt("Count", 5);
    Store.SetBool("Other", true);
    {
        LogCapture log;
        EXPECT_EQ(Store.GetInt("Other", 9), 9); // Read as another kind: gone.
        // The parse error first, then the line naming the key and the fallback.
        ASSERT_EQ(log.Warnings.size(), 2u);
        EXPECT_EQ(log.Warnings[1], "LocalDataStore: GetInt: Error trying to get key [Other]. Deleting file "
                                   "(if possible) and returning fallback [9]");
    }
    EXPECT_FALSE(Store.HasKey("Other"));

    if (geteuid() != 0) { // Root reads whatever the mode says.
        // Mode 0 makes the read fail without saying anything about the content, so the fallback is
        // returned but the file must stay. Once the mode is 0600 again, the 5 stored above can be
        // read.
        chmod(LocalDataStore::FileOf("Count").c_str(), 0);
        LogCapture log;
        EXPECT_EQ(Store.GetInt("Count", 9), 9);
        EXPECT_THAT(log.Warnings, testing::Contains(testing::HasSubstr("Keeping the file")));
        chmod(LocalDataStore::FileOf("Count").c_str(), 0600);
    }
    EXPECT_EQ(Store.GetInt("Count", 9), 5);
}

TEST_F(LocalData, AKeyNeverNamesAnotherFolderAndFilesAreTheOwnersAlone) {
    const std::string awkward = "?"
                                "?>?"; // Its standard Base64 holds "/".
    Store.SetString(awkward, "kept");
    EXPECT_EQ(Store.GetString(awkward, ""), "kept");
    EXPECT_EQ(LocalDataStore::FileOf(awkward).parent_path(), LocalDataStore::DataDirectory());
    const std::string key = Keys.Get();
    EXPECT_EQ(key.size(), 32u);
    for (const auto& file : {LocalDataStore::FileOf(awkward), LocalDataStore::FileOf("AesEncryptionKey")}) {
        struct stat status{};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
    EXPECT_EQ(EncryptionKeyProvider().Get(), key);
    // This empties the folder, the key's file included, and the same Store must still be able to
    // write and read afterwards.
    Store.DeleteAll();
    EXPECT_TRUE(std::filesystem::is_empty(LocalDataStore::DataDirectory()));
    Store.SetInt("After", 1);
    EXPECT_EQ(Store.GetInt("After", 0), 1);
}

TEST(AesEncryption, RoundTripsAndAWrongKeyNeverGivesTheTextBack) {
    const std::string key = AesEncryption::GenerateRandomBytes(32);
    const std::string sealed = AesEncryption::Encrypt(key, "Caldrey to Torvane");
    EXPECT_NE(AesEncryption::Encrypt(key, "Caldrey to Torvane"), sealed); // A new vector each time.
    EXPECT_EQ(AesEncryption::Decrypt(key, sealed), "Caldrey to Torvane");
    // The stored form has no check of its own: a wrong key is caught by the padding, which it passes about
    // once in 256 tries, and then gives other bytes.
    for (int attempt = 0; attempt < 64; ++attempt)
        try {
            EXPECT_NE(AesEncryption::Decrypt(AesEncryption::GenerateRandomBytes(32), sealed),
                      "Caldrey to Torvane");
        } catch (const std::runtime_error&) {
        }
    // Twenty characters cannot hold both the vector and one whole cipher block, at 16 bytes each,
    // so there is nothing to decrypt.
    EXPECT_THROW(AesEncryption::Decrypt(key, sealed.substr(0, 20)), std::runtime_error);
}

struct HubValues : testing::Test, TestServices {
    HubValues() {
        PersistentDataManager::SetSecretsFolder(Folder.Path);
        PersistentDataManager::SetEngineSettings(&Settings);
    }
    // The manager is static and outlives the fixture, while Settings does not. Clearing the
    // pointer here, before the base's members are destroyed, keeps later tests from reaching a
    // dead object.
    ~HubValues() override { PersistentDataManager::SetEngineSettings(nullptr); }
};

TEST_F(HubValues, SaveCommitsOnlyWhatChanged) {
    PersistentDataManager::SetInt("Visits", 3);
    PersistentDataManager::Save();
    Store->LoseUnsaved();
    EXPECT_EQ(PersistentDataManager::GetInt("Visits", 0), 3);
    PersistentDataManager::DeleteKey("Visits"); // Not committed by itself.
    // A deletion does not count as a change to save, so this call commits nothing and LoseUnsaved
    // brings back the 3 committed earlier.
    PersistentDataManager::Save();
    Store->LoseUnsaved();
    EXPECT_EQ(PersistentDataManager::GetInt("Visits", 0), 3);
}

TEST_F(HubValues, AnOlderValueMovesOutOfTheEngineSettingsWhenFirstRead) {
    Settings.Set("LumoraPrivacyConsent", "True");
    EXPECT_FALSE(PersistentDataManager::HasKey("LumoraPrivacyConsent"));
    EXPECT_EQ(PersistentDataManager::GetString("LumoraPrivacyConsent", ""), "True");
    EXPECT_FALSE(Settings.HasKey("LumoraPrivacyConsent"));
    // Save was not called, so the move has to commit by itself. Otherwise the value would now be
    // gone from both places.
    Store->LoseUnsaved();
    EXPECT_EQ(PersistentDataManager::GetString("LumoraPrivacyConsent", ""), "True");
}

TEST_F(HubValues, TheTokenIsOnDiskAtOnceInAPrivateFileAndNeverInTheStore) {
    PersistentDataManager::SetString("HubToken", "secret-token");
    const Files::Path file = Folder.Path / "HubToken";
    struct stat status{};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(PersistentDataManager::GetString("HubToken", ""), "secret-token");
    EXPECT_FALSE(PersistentStorage::HasKey("HubToken"));
    PersistentDataManager::DeleteKey("HubToken");
    EXPECT_FALSE(PersistentDataManager::HasKey("HubToken"));
}

TEST_F(HubValues, TheSchedulerSavesEveryTwoFocusedSecondsAndAForcedSaveRestartsIt) {
    using namespace Lumora::Core::Message;
    MessageBus bus;
    LumoraPersistentStorageSaveHelper helper(bus);
    helper.Init(Hub);
    // Stores ten times the frame's length before the update goes out, so the committed number
    // tells which frame saved: 0.1 seconds gives 1, 1.9 gives 19.
    const auto frame = [&](float seconds) {
        PersistentDataManager::SetInt("Frame", static_cast<int>(seconds * 10));
        bus.Broadcast(UpdateMessage::Instance(seconds));
    };
    const auto saved = [&] {
        Store->LoseUnsaved();
        return PersistentDataManager::GetInt("Frame", -1);
    };

    frame(5); // One long frame: the check comes on the next one, once.
    EXPECT_EQ(saved(), -1);
    frame(0.1f);
    EXPECT_EQ(saved(), 1);

    frame(1.5f);
    bus.Broadcast(ApplicationLostFocusMessage{});
    frame(9); // Without focus, time does not count.
    bus.Broadcast(ApplicationGainedFocusMessage{});
    frame(0.6f);
    // The focused time is now 1.5 + 0.6 = 2.1 seconds, so this frame saves its 2. Had the 9
    // seconds counted, the frame before would have saved a 6 and this one nothing.
    frame(0.2f);
    EXPECT_EQ(saved(), 2);

    frame(1.9f);
    PersistentDataManager::ForceSave();
    // Without the restart, 1.9 + 0.2 would pass two seconds and the second short frame would
    // commit a 2 over the forced 19.
    frame(0.2f);
    frame(0.2f);
    EXPECT_EQ(saved(), 19);
}

} // namespace
} // namespace Corvanta
