#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "cloud/CloudSave.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/files/FileUtil.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// A complete record with defaults for all but the coins, so it loads like one that the game wrote.
Bytes RecordWithCoins(int coins) {
    CloudData data;
    data.coins = coins;
    return ToBson(TarvoSerializer(), data);
}

class SaveStore : public testing::Test {
protected:
    SaveStore() {
        DeviceStandIn::Install();
        CloudSave::SetInitializedAtStartup();  // As once the start-up's cloud sync is over.
        Files::CreateFolder(PathOf(""));
    }

    static std::string PathOf(const std::string& name) { return DeviceUtility::GetUserDataPath() + "/Save/" + name; }

    static int CoinsIn(const std::string& name) {
        return FromBson<CloudData>(TarvoSerializer(), FileUtil::Load(PathOf(name))).coins;
    }

    TestScene scene;
    // Must stay below scene, as members are initialised in the order declared and this one calls
    // scene.Record. It listens before Init, so damage found at the start is counted.
    Recording<DataCorruptionType> corrupted = scene.Record(SaveManager::saveGameCorrupted);
};

TEST_F(SaveStore, WritesOnlyTheRecordsThatChanged) {
    const auto saved = scene.Record(SaveManager::saveComplete);
    SaveManager::Init();
    SaveManager::Save();
    SaveManager::Save();
    EXPECT_EQ(Files::List(PathOf("")).size(), 2u);  // A second write would have left an old copy.

    InventorySave::SetCoins(7);
    SaveManager::Save();
    EXPECT_EQ(CoinsIn("cloud"), 7);
    EXPECT_FALSE(Files::Exists(PathOf("local_old")));
    // One save within Init and three here make 4: saveComplete is raised even when no record had
    // to be written.
    EXPECT_EQ(saved.Count(), 4);  // The first start saves too, once it has migrated the old preferences.
    EXPECT_EQ(corrupted.Count(), 0);
}

TEST_F(SaveStore, ADamagedFileGivesWayToTheCopyBeforeIt) {
    FileUtil::SafeSave(PathOf("cloud_old"), RecordWithCoins(900));
    Files::WriteText(PathOf("cloud"), "garbage");
    SaveManager::Init();
    EXPECT_EQ(InventorySave::coins(), 900);
    // The good copy is also written back as cloud, so both the memory and the main file hold 900
    // again.
    EXPECT_EQ(CoinsIn("cloud"), 900);
    ASSERT_EQ(corrupted.Count(), 1);
    EXPECT_EQ(std::get<0>(corrupted.Raises()[0]), DataCorruptionType::CloudDataCorruption);
}

TEST_F(SaveStore, WithNoGoodCopyItStartsAfreshAndAHandlerMayUseTheFacades) {
    Files::WriteText(PathOf("cloud"), "garbage");
    Files::WriteText(PathOf("cloud_old"), "garbage");
    // The event comes while Init is still running, so the fresh record has to be in place before
    // it is raised; the handler then reads the default of 5 keys.
    SaveManager::saveGameCorrupted.Add([](DataCorruptionType) { EXPECT_EQ(InventorySave::keys(), 5); });
    const auto changed = scene.Record(SaveManager::saveGameChanged);
    SaveManager::Init();
    // Deleted, and then written afresh by the save that ends the first start.
    EXPECT_EQ(FromBson<CloudData>(TarvoSerializer(), FileUtil::Load(PathOf("cloud"))).keys, 5);
    EXPECT_EQ(corrupted.Count(), 1);
    EXPECT_EQ(changed.Count(), 2);  // Binding the account, and the one `Init`.
}

TEST_F(SaveStore, AMissingFileGivesWayToTheCopyBeforeIt) {
    FileUtil::SafeSave(PathOf("cloud_old"), RecordWithCoins(900));
    SaveManager::Init();
    EXPECT_EQ(InventorySave::coins(), 900);
    EXPECT_EQ(CoinsIn("cloud"), 900);
    // With cloud_old present, a missing cloud is reported just like a damaged one.
    EXPECT_EQ(corrupted.Count(), 1);
}

TEST_F(SaveStore, AMissingFileWithNoCopyBeforeItStartsAfresh) {
    Files::WriteText(PathOf("cloud_old"), "garbage");
    SaveManager::Init();
    EXPECT_EQ(InventorySave::coins(), 0);
    EXPECT_EQ(InventorySave::keys(), 5);
}

TEST_F(SaveStore, ARecordThatDoesNotFitIsSetAside) {
    // Sound BSON with a board name that the game does not know, so it is the content that fails to
    // load and not the file.
    const OrderedMap<std::string, std::string> fromANewerGame = {{"currentBoardId", "noSuchBoard"}};
    const Bytes document = ToBson(TarvoSerializer(), fromANewerGame);
    FileUtil::SafeSave(PathOf("cloud"), document);
    Files::WriteText(PathOf("cloud_unreadable"), "an earlier one");
    SaveManager::Init();
    SaveManager::Save();
    // The name cloud_unreadable is taken, so a 2 is appended and the earlier file is not
    // overwritten. The bytes are kept exactly as found.
    EXPECT_EQ(FileUtil::Load(PathOf("cloud_unreadable2")), document);
    EXPECT_EQ(corrupted.Count(), 1);
}

TEST_F(SaveStore, AFullDiskLosesNothingAndTheNextSaveTriesAgain) {
    FileUtil::SafeSave(PathOf("cloud"), RecordWithCoins(900));
    SaveManager::Init();
    InventorySave::SetCoins(901);

    const CapturedConsole console;
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit goes down. With the hard limit unchanged, the process may raise the soft
    // one again afterwards.
    const rlimit tiny{100, usual.rlim_max};
    // Writing past the limit sends SIGXFSZ, which by default ends the process. Once it is ignored,
    // the write fails with an error that SaveManager can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    SaveManager::Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(console.CountOf("Error while saving data: "), 1);  // The local record was saved at the start.
    EXPECT_EQ(CoinsIn("cloud"), 900);

    // Nothing changed since the failure, so the record must still count as unsaved; otherwise this
    // call would skip it.
    SaveManager::Save();
    EXPECT_EQ(CoinsIn("cloud"), 901);
}

TEST_F(SaveStore, ProgressMovesToTheFirstAccountAndStaysWithItAfterASwitch) {
    const auto migrated = scene.Record(SaveManager::saveFileMigrated);
    const auto switched = scene.Record(SaveManager::accountSwitched);
    SaveManager::Init();
    InventorySave::SetCoins(10);
    SaveManager::SetupSaveGame(false, "A");
    scene.Step(2);
    EXPECT_EQ(CoinsIn("cloudA"), 10);
    EXPECT_EQ(SaveManager::GetOldTarvoTags(), "");

    const auto refreshed = scene.Record(AppRefreshHandler::hasRefreshed);
    // The test does not save this itself. The switch to B has to store it, since the return to A
    // finds 11.
    InventorySave::SetCoins(11);
    UserSave::SetCloudSaveEverEnabled(true);
    SaveManager::SetupSaveGame(false, "B");
    scene.Step(2);
    EXPECT_EQ(InventorySave::coins(), 0);
    // This flag is a field of the local record, which the accounts share, so it stays while the
    // coins start from 0.
    EXPECT_TRUE(UserSave::cloudSaveEverEnabled());
    EXPECT_EQ(refreshed.Count(), 1);

    SaveManager::SetupSaveGame(false, "A");
    EXPECT_EQ(InventorySave::coins(), 11);
    EXPECT_EQ(SaveManager::GetOldTarvoTags(), "A, B");
    EXPECT_EQ(migrated.Raises(), std::vector{std::tuple(true, false)});
    // From A to B and back to A. Binding the first account is no switch; it is the one migration
    // counted above.
    EXPECT_EQ(switched.Count(), 2);
}

// The tag that the files were bound to is gone, as with damaged preferences: the account's own file is the progress,
// and the file from before any sign-in must not be moved over it.
TEST_F(SaveStore, AnAccountWhoseFileIsHereKeepsItWhenTheSavedTagIsLost) {
    const auto migrated = scene.Record(SaveManager::saveFileMigrated);
    SaveManager::Init();
    InventorySave::SetCoins(10);
    SaveManager::Save();
    FileUtil::SafeSave(PathOf("cloudA"), RecordWithCoins(40));
    ASSERT_EQ(SaveManager::GetSavedTarvoTag(), "");

    // Even with shouldRemigrate set, the existing cloudA wins: its 40 coins are loaded and the 10
    // stay in cloud.
    SaveManager::SetupSaveGame(/*shouldRemigrate=*/true, "A");
    EXPECT_EQ(InventorySave::coins(), 40);
    EXPECT_EQ(CoinsIn("cloudA"), 40);
    EXPECT_EQ(CoinsIn("cloud"), 10);
    EXPECT_EQ(SaveManager::GetSavedTarvoTag(), "A");
    EXPECT_EQ(migrated.Count(), 0);
}

TEST_F(SaveStore, RefusesATagThatIsNoPlainName) {
    SaveManager::Init();
    // The tag becomes the end of a file name, as in cloudA. Separators and dots could lead to
    // another path, A_old would be the name of the backup of A's file, and 300 characters exceed
    // what common file systems accept.
    for (const std::string& tag :
         {std::string("/../x"), std::string("a\\b"), std::string("a\nb"), std::string("A.1"), std::string("A_old"),
          std::string(".."), std::string("a b"), std::string(300, 'a')}) {
        EXPECT_THROW(SaveManager::SetupSaveGame(true, tag), ArgumentError) << tag;
    }
    EXPECT_EQ(SaveManager::GetCurrentCloudFilename(), "cloud");
}

TEST_F(SaveStore, ARefreshReloadsTheDataAFrameLaterAndBeforeTheInterface) {
    SaveManager::Init();
    FileUtil::SafeSave(PathOf("cloud"), RecordWithCoins(55));
    std::string heard;
    AppRefreshHandler::refresh.Add(
        Unowned([&](RefreshType type) { heard += EnumName(type) + std::to_string(InventorySave::coins()) + " "; }));
    AppRefreshHandler::QueueAppRefresh();
    // UI is named first, yet Data runs first, so whoever redraws on UI already sees the 55.
    AppRefreshHandler::StartRefresh(RefreshType::UI | RefreshType::Data, Unowned([&] { heard += "done"; }));
    EXPECT_TRUE(AppRefreshHandler::refreshInProgress());
    EXPECT_FALSE(AppRefreshHandler::pendingAppRefresh());
    EXPECT_EQ(heard, "");

    // Arrives while a refresh is in progress and is dropped: heard shows no trace of it.
    AppRefreshHandler::StartRefresh(RefreshType::MemoryWarning);
    scene.Step(2);
    EXPECT_EQ(heard, "Data55 UI55 done");
    EXPECT_FALSE(AppRefreshHandler::refreshInProgress());
}

TEST_F(SaveStore, AReloadKeepsWhatChangedSinceTheLastSaveUnlessAnotherWroteTheFile) {
    SaveManager::Init();
    InventorySave::SetCoins(10);
    SaveManager::Save();
    InventorySave::SetCoins(12);
    AppRefreshHandler::StartRefresh(RefreshType::Data);
    scene.Step(2);
    EXPECT_EQ(InventorySave::coins(), 12) << "the file still holds what this game wrote";

    FileUtil::SafeSave(PathOf("cloud"), RecordWithCoins(55));  // As a copy from the cloud does.
    // The file no longer holds what this game wrote last, so its 55 replaces the unsaved 12.
    AppRefreshHandler::StartRefresh(RefreshType::Data);
    scene.Step(2);
    EXPECT_EQ(InventorySave::coins(), 55);

    // The first account takes the progress along, and reloads it a frame later; a reply comes in between.
    SaveManager::SetupSaveGame(false, "A");
    // Set between the switch and its reload. The reload must leave the 61 alone, as it did the 12
    // above.
    InventorySave::SetCoins(61);
    scene.Step(2);
    EXPECT_EQ(InventorySave::coins(), 61);
    SaveManager::Save();
    EXPECT_EQ(CoinsIn("cloudA"), 61);
}

}  // namespace
}  // namespace zemlin
