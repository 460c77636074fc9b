/*
 * Tests the storage library from the bottom up: serializers that turn a value into bytes,
 * key-value stores that keep those bytes in settings or in a file, save-game systems, and cloud
 * saves with their version numbers. Serializers wrap one another, and a store or save system is
 * handed the chain it should use. Much of the checking concerns bad input: damaged data, a wrong
 * key, a writer killed halfway. The save-game and cloud classes are reached through static calls,
 * so each test calls Init first.
 */
#include "app/libs/storage/cloud/CloudSaveStorage.h"
#include "app/libs/storage/custom/CustomPersistentStorage.h"
#include "app/libs/storage/custom/SaveGameSystems.h"
#include "app/libs/storage/serializers/Serializers.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Corvanta {
namespace {

using namespace VLW::Storage;
using namespace VLW::Storage::Serializers;
using CloudSave::SyncedSaveData;

// The sample value for the serializers and save games. Its equality operator is what the
// round-trip checks rely on.
struct Ticket {
    static constexpr std::string_view kJsonType = "Corvanta.Ticket, Corvanta";
    std::string From, To;
    int Points = 0;
    bool operator==(const Ticket&) const = default;
};
// Lists the members for the serializers, and the JSON text checked below has them in this order. A
// new field has to be added here too.
BOOST_DESCRIBE_STRUCT(Ticket, (), (From, To, Points))

struct Carriage {
    // Has the same fields as Ticket under another type name, so a refusal to read one as the other
    // can rest on the name alone.
    static constexpr std::string_view kJsonType = "Corvanta.Carriage, Corvanta";
    std::string From, To;
    int Points = 0;
};
BOOST_DESCRIBE_STRUCT(Carriage, (), (From, To, Points))

template <typename T>
std::shared_ptr<Serializer<T>> Json() {
    // Returned as the base type, so it can be handed straight to the serializers that wrap
    // another.
    return std::make_shared<JsonSerializer<T>>();
}

TEST(Serializers, EveryChainRoundTrips) {
    const Ticket ticket{"Kingsreach", "Torvane", 13};
    // Key and vector lengths that AES accepts: 32 bytes for a 256-bit key, and 16 for the vector,
    // which is one block.
    const std::string key(32, 'k'), iv(16, 'v');
    const std::shared_ptr<Serializer<Ticket>> chains[] = {
        Json<Ticket>(),
        std::make_shared<BsonSerializer<Ticket>>(),
        std::make_shared<BinarySerializer<Ticket>>(),
        std::make_shared<GzipSerializer<Ticket>>(Json<Ticket>()),
        std::make_shared<AesSerializer<Ticket>>(key, iv, std::make_shared<BinarySerializer<Ticket>>()),
        std::make_shared<EncryptSerializer<Ticket>>("CVS", "a passphrase", Json<Ticket>()),
        std::make_shared<EncryptSerializer<Ticket>>("", "a passphrase",
                                                    std::make_shared<GzipSerializer<Ticket>>(Json<Ticket>())),
    };
    for (const auto& chain : chains)
        EXPECT_EQ(chain->Deserialize(chain->Serialize(ticket)), ticket);
    // Plain JSON is pinned to the exact text, since saves already written in that form must stay
    // readable. It carries no type name.
    EXPECT_EQ(Json<Ticket>()->Serialize(ticket), R"({"From":"Kingsreach","To":"Torvane","Points":13})");
    // The encrypted length is a whole number of 16-byte AES blocks, even for a default ticket.
    EXPECT_EQ(
        AesSerializer<Ticket>(key, iv, std::make_shared<JsonSerializer<Ticket>>()).Serialize({}).size() % 16,
        0u);
}

TEST(Serializers, BinaryFormsArePaddedOrTaggedAndMakeOnlyTheTypeAskedFor) {
    const std::string bson = BsonSerializer<Ticket>().Serialize({"Yarde", "Kesk", 9});
    // The document itself is far shorter than this; zero bytes fill it up to the minimum size.
    ASSERT_GE(bson.size(), 256u);
    int32_t length = 0;
    // A BSON document opens with its own length in four bytes. Everything from that offset on must
    // be padding, so the search for a byte other than zero finds none.
    std::memcpy(&length, bson.data(), 4);
    EXPECT_EQ(bson.find_first_not_of('\0', size_t(length)), std::string::npos);

    // The stored bytes name their type; one that is not the type asked for is refused, never made.
    EXPECT_ANY_THROW(BsonSerializer<Carriage>().Deserialize(bson));
    EXPECT_ANY_THROW(BinarySerializer<Carriage>().Deserialize(BinarySerializer<Ticket>().Serialize({})));
    // Three kinds of damage: a few stray bytes, a real document cut after 20 bytes, and 300 bytes
    // of 0xff, whose first four read as a length of -1. Both binary readers must throw on each of
    // them.
    for (const std::string& damaged : {std::string("CVB1o"), bson.substr(0, 20), std::string(300, '\xff')}) {
        EXPECT_ANY_THROW(BinarySerializer<Ticket>().Deserialize(damaged));
        EXPECT_ANY_THROW(BsonSerializer<Ticket>().Deserialize(damaged));
    }
}

TEST(Serializers, EncryptSerializerDrawsAFreshVectorAndRefusesAWrongSignatureOrKey) {
    EncryptSerializer<Ticket> sealer("CVS1", "a passphrase", Json<Ticket>());
    // The same ticket is sealed twice, so any difference between the results comes from the vector
    // drawn for each call.
    const std::string first = sealer.Serialize({"Ulver", "Holt", 5}),
                      second = sealer.Serialize({"Ulver", "Holt", 5});
    EXPECT_TRUE(first.starts_with("CVS1"));
    // The four signature bytes come first, then the 16-byte vector, then the encrypted data from
    // offset 20. With a fresh vector both later parts differ between the two.
    EXPECT_NE(first.substr(4, 16), second.substr(4, 16));
    EXPECT_NE(first.substr(20), second.substr(20));
    EXPECT_THAT([&] { EncryptSerializer<Ticket>("CVS2", "a passphrase", Json<Ticket>()).Deserialize(first); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("VLW.Storage.Serializers.EncryptSerializer: Signature mismatch!")));
    EXPECT_ANY_THROW(EncryptSerializer<Ticket>("CVS1", "another one", Json<Ticket>()).Deserialize(first));
    // Ten bytes hold the signature but only six of the vector's sixteen.
    EXPECT_ANY_THROW(sealer.Deserialize(first.substr(0, 10)));
}

TEST(CustomStorage, KeepsEachKindApartAndSetsUnreadableSettingsAside) {
    TemporaryFolder folder;
    StoredSettings settings(folder.Path);
    // Stored before Initialize, which has to move the unreadable text to the backup key and free
    // the store's own key.
    settings.Set("store", "not Base64 at all!");
    StoredSettingsCustomPersistentStorage<SaveData> storage(Json<SaveData>(), "store", settings);
    LogCapture log;
    storage.Initialize();
    EXPECT_EQ(settings.Get("custom_prefs_storage_backup"), "not Base64 at all!");
    EXPECT_FALSE(settings.HasKey("store"));

    storage.WriteFloat("Zoom", 1.5f);
    EXPECT_TRUE(storage._HasKey("Zoom"));
    // A float is stored under this name, but reading it as an int gives the caller's default: each
    // kind has its own set of names.
    EXPECT_EQ(storage.ReadInt("Zoom", 7), 7);
    storage.WriteToStorage();
    // A second store over the same settings knows nothing of the first one's memory, so the value
    // it reads must have been written out.
    StoredSettingsCustomPersistentStorage<SaveData> again(Json<SaveData>(), "store", settings);
    again.Initialize();
    EXPECT_EQ(again.ReadFloat("Zoom", 0), 1.5f);
}

// A child process rewrites the store without pause until it is killed, then the parent opens the
// file. Whatever the moment of the kill, the file must hold one complete version, either the old
// or the new.
TEST(CustomStorage, AFileStoreKilledWhileWritingKeepsAWholeStore) {
    TemporaryFolder folder;
    const std::string file = (folder.Path / "store.dat").string();
    const auto serializer = std::make_shared<GzipSerializer<SaveData>>(Json<SaveData>());
    for (int round = 0; round < 5; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            FilePersistentStorage<SaveData> storage(file, serializer);
            // The loop has no exit, so the child never returns into the test framework and ends
            // only by the kill.
            for (int i = 0;; ++i) {
                // Length and letter change with each write: i = 2 gives 220,000 times 'c'. No
                // version is shorter than 200,000, which is the bound checked at the end.
                storage.WriteString("Round", std::string(200'000 + i % 7 * 10'000, char('a' + i % 26)));
                storage.WriteToStorage();
                // Signals after the third write has finished, so a complete store exists before
                // the parent may kill.
                if (i == 2)
                    (void)!write(ready[1], "!", 1);
            }
        }
        char signal;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        // Waits 1, 4, 7, 10 and 13 milliseconds over the five rounds, so the kills land at
        // different points.
        usleep(1000 * (round * 3 + 1)); // Somewhere in the middle of a later write.
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so nothing writes to the file while it is opened
        // below.
        waitpid(writer, nullptr, 0);
        close(ready[0]);
        close(ready[1]);

        FilePersistentStorage<SaveData> storage(file, serializer);
        LogCapture log;
        storage.Initialize();
        // A torn file would be set aside with an error in the log, so an empty list means the file
        // was read as it stood.
        EXPECT_TRUE(log.Errors.empty()) << "round " << round;
        EXPECT_GE(storage.ReadString("Round", "").size(), 200'000u);
    }
}

TEST(CustomStorage, AnUnreadableFileIsMovedAsideToItsBackupName) {
    TemporaryFolder folder;
    const std::string file = (folder.Path / "save.dat").string();
    Files::WriteAtomically(file, "{ cut sh");
    FilePersistentStorage<SaveData> storage(file, Json<SaveData>());
    LogCapture log;
    storage.Initialize();
    // The backup name is the file name with "backup" put directly behind it, here save.datbackup.
    EXPECT_EQ(Files::Read(file + "backup"), "{ cut sh");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr("Backing up corrupt file to")));
}

TEST(SaveGames, KeyedSavesListTheirKeysOnceAndFileSavesTheirFiles) {
    TemporaryFolder folder;
    StoredSettings settings(folder.Path);
    // The system is static for each saved type, so this replaces whatever back end was set for
    // Ticket before. The file-based one takes its place further down.
    SaveGameSystem<Ticket>::Init(
        std::make_shared<StoredSettingsSaveGameSystem<Ticket>>(Json<Ticket>(), "slot_", settings));
    SaveGameSystem<Ticket>::SaveGame({"Harle", "Brack", 4}, "a");
    SaveGameSystem<Ticket>::SaveGame({"Harle", "Quill", 6}, "a");
    SaveGameSystem<Ticket>::SaveGame({}, "");
    SaveGameSystem<Ticket>::SaveGame({}, ""); // Within the same second: the same name.
    EXPECT_EQ(SaveGameSystem<Ticket>::LoadGame("a").To, "Quill");
    // Four saves leave two names: "a" was written twice, and the two without a name share one made
    // from the time.
    EXPECT_EQ(SaveGameSystem<Ticket>::GetSaveNames().size(), 2u);
    EXPECT_EQ(SaveGameSystem<Ticket>::GetSaveNames()[0], "slot_a");
    // The keyed system answers an unknown name with a default ticket, where the file system below
    // throws. Deleting an unknown name is no error here.
    EXPECT_EQ(SaveGameSystem<Ticket>::LoadGame("never"), Ticket{});
    SaveGameSystem<Ticket>::DeleteGame("never");
    SaveGameSystem<Ticket>::DeleteGame("a");
    EXPECT_FALSE(SaveGameSystem<Ticket>::SaveExists("a"));
    EXPECT_EQ(SaveGameSystem<Ticket>::GetSaveNames().size(), 1u);

    const std::string saves = (folder.Path / "saves").string();
    SaveGameSystem<Ticket>::Init(std::make_shared<FileSaveGameSystem<Ticket>>(Json<Ticket>(), saves, ".sav"));
    SaveGameSystem<Ticket>::SaveGame({"Tarn", "Kesk", 3}, "a");
    Files::WriteAtomically(saves + "/notes.txt", "kept by someone else");
    EXPECT_EQ(Files::Read(saves + "/a.sav"), R"({"From":"Tarn","To":"Kesk","Points":3})");
    // Names come back as full paths and are not filtered by extension, so a stranger's file in the
    // folder is listed as well.
    EXPECT_THAT(SaveGameSystem<Ticket>::GetSaveNames(),
                testing::ElementsAre(saves + "/a.sav", saves + "/notes.txt"));
    EXPECT_ANY_THROW(SaveGameSystem<Ticket>::LoadGame("missing"));
}

/// A cloud that answers at once, as told.
struct FakeCloud : CloudSave::CloudSaveHandler {
    // Empty stands for a cloud that holds no save yet.
    std::optional<SyncedSaveData> Held;
    bool Available = true, Accepts = true;
    std::vector<int> Uploaded;

    bool IsAvailable() override { return Available; }
    void Download(std::function<void(CloudSave::OptionalSave)> callback) override { callback(Held); }
    // The version is noted before the answer is chosen, so refused uploads appear in the list. An
    // accepted record is held before the callback runs, so the callback already sees the new
    // cloud.
    void Upload(const SyncedSaveData& record, std::function<void(bool)> callback) override {
        Uploaded.push_back(record.Version);
        if (Accepts)
            Held = record;
        callback(Accepts);
    }
};

struct AskThePlayer : CloudSave::CloudSaveResolver {
    // Equal data settles itself, with the version left out of the comparison. For anything else it
    // returns no save, which leaves the choice open until ManualResolve is called.
    CloudSave::OptionalSave _Resolve(const SyncedSaveData& local, const SyncedSaveData& cloud) override {
        if (local.DataIsEqual(cloud))
            return local;
        return std::nullopt;
    }
};

struct CloudSaves : testing::Test {
    // The cloud storage is static, so every test sets it up again from an empty save at version 0.
    // The handler is set after Init.
    CloudSaves() {
        CloudSave::CloudSaveStorage::Init(
            std::make_shared<ReadOnlyPersistentStorage<SyncedSaveData>>(SyncedSaveData{}),
            std::make_shared<AskThePlayer>());
        CloudSave::CloudSaveStorage::SetCloudSaveHandler(Cloud);
    }
    static int LocalVersion() { return CloudSave::CloudSaveStorage::CloudSaveCache().GetSaveData().Version; }

    std::shared_ptr<FakeCloud> Cloud = std::make_shared<FakeCloud>();
    LogCapture Log;
};

TEST_F(CloudSaves, AnUploadRaisesTheVersionAndStepsBackWhenItFails) {
    CloudSave::CloudSaveStorage::DownloadCloudSave(); // Nothing in the cloud: nothing changes.
    EXPECT_EQ(LocalVersion(), 0);
    Cloud->Held = SyncedSaveData{.Version = 4};
    CloudSave::CloudSaveStorage::DownloadCloudSave(); // Equal data: adopted with the cloud's number.
    EXPECT_EQ(LocalVersion(), 4);
    Cloud->Accepts = false;
    CloudSave::CloudSaveStorage::Upload();
    EXPECT_EQ(LocalVersion(), 4);
    Cloud->Accepts = true;
    CloudSave::CloudSaveStorage::Upload();
    // Both attempts carried 5, one above the adopted 4. The refused one put the local number back
    // to 4, so the second could use 5 again.
    EXPECT_THAT(Cloud->Uploaded, testing::ElementsAre(5, 5));
    EXPECT_EQ(LocalVersion(), 5);
}

TEST_F(CloudSaves, ADeviceBehindTheCloudMayNotUploadUntilThePlayerChooses) {
    Cloud->Held = SyncedSaveData{.Version = 4};
    Cloud->Held->Ints["Wins"] = 2;
    CloudSave::CloudSaveStorage::SetInt("Wins", 1);
    // Changes the version on a copy and sets it back, which leaves this device at 3 with one win
    // against the cloud's 4 with two.
    SyncedSaveData behind = CloudSave::CloudSaveStorage::CloudSaveCache().GetSaveData();
    behind.Version = 3;
    CloudSave::CloudSaveStorage::CloudSaveCache().SetSaveData(behind);
    CloudSave::CloudSaveStorage::Upload();
    // Uploading now would overwrite a save this device has not seen, so it is refused before the
    // handler is called; the list of uploads checked below has no entry for it.
    EXPECT_THAT(Log.Errors,
                testing::Contains("[CloudSaveStorage] CloudSaveResolver.CanUpload returned false! "
                                  "Local was 3 and cloud was 4"));
    bool isAsked = false;
    // The callback runs even though nothing was settled, so a caller has to ask NeedsResolve
    // before going on.
    CloudSave::CloudSaveStorage::DownloadCloudSave([&] { isAsked = true; });
    EXPECT_TRUE(isAsked);
    EXPECT_TRUE(CloudSave::CloudSaveStorage::CloudSaveResolver().NeedsResolve());
    CloudSave::CloudSaveStorage::ManualResolve(*CloudSave::CloudSaveStorage::CloudSaveResolver().LocalSave());
    // The chosen save goes up as 5, one above the cloud's 4 and not above the local 3, so it
    // outranks both.
    EXPECT_THAT(Cloud->Uploaded, testing::ElementsAre(5));
    EXPECT_EQ(Cloud->Held->Ints.at("Wins"), 1);

    Cloud->Held.reset(); // A choice with nothing in the cloud starts from the first number.
    CloudSave::CloudSaveStorage::ManualResolve({});
    EXPECT_THAT(Cloud->Uploaded, testing::ElementsAre(5, 1));
}

} // namespace
} // namespace Corvanta
