/*
 * Exercises the debug tools that copy, export, import and delete saves. The copy tests compare two
 * scratch folders, and the export test sends the data full circle in a process of its own, once
 * without and once with a legacy player file. The last test checks that deletion is refused.
 * Results are read back from the files, from InventorySave and from the captured console.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "migration/LegacyFiles.h"
#include "save/debug/SaveGameDebug.h"
#include "save/facades/InventorySave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

TEST(SaveGameDebug, CopyingMakesTheTargetASameCopyAllLevelsDeep) {
    const ScratchFolder from;
    const ScratchFolder to;
    Files::CreateFolder(from / "AdSystem");
    // Holds no files at any level, so a copy that only followed files would miss it.
    Files::CreateFolder(from / "empty/inner");
    Files::CreateFolder(to / "stale");
    Files::WriteText(from / "local", "1");
    Files::WriteText(from / "AdSystem/showlimits", "2");
    Files::WriteText(to / "local", "old");
    Files::WriteText(to / "stale/cloud", "old");

    SaveGameDebug::CopySaveFiles(from.Path(), to.Path());
    EXPECT_EQ(Files::ReadText(to / "local"), "1");
    EXPECT_EQ(Files::ReadText(to / "AdSystem/showlimits"), "2");
    EXPECT_TRUE(Files::FolderExists(to / "empty/inner"));
    EXPECT_FALSE(Files::FolderExists(to / "stale"));
}

TEST(SaveGameDebug, AMissingSourceLeavesTheTargetAlone) {
    const ScratchFolder to;
    Files::WriteText(to / "cloud", "progress");
    const CapturedConsole console;
    // The source is a path inside the target that does not exist. Clearing the target before
    // looking at the source would lose cloud. The error is logged once and not thrown.
    SaveGameDebug::CopySaveFiles(to / "nothing here", to.Path());
    EXPECT_EQ(Files::ReadText(to / "cloud"), "progress");
    EXPECT_EQ(console.Texts(ConsoleKind::Exception).size(), 1u);
}

TEST(SaveGameDebug, TheSaveExportedToFilesReadsBackWithOrWithoutAnOldOne) {
    for (const bool withOldSave : {false, true}) {
        InFreshProcess([&] {
            const ScratchFolder temporary;
            setenv("TMPDIR", temporary.Path().c_str(), 1);
            DeviceStandIn::Install();
            const std::string oldSave = LegacyPath(PlayerInfoMigrator::PLAYERDATA_FILE);
            if (withOldSave) {
                // Must be there before Init, which takes the old coins over: 500 + 21 = 521,
                // against 0 + 21 = 21 without the file.
                WritePlayerData({{"AmountOfCoins", "500"}});
            }
            SaveManager::Init();
            InventorySave::SetCoins(InventorySave::coins() + 21);
            SaveManager::Save();
            SaveGameDebug::ExportToFiles();
            ASSERT_TRUE(SaveGameDebug::FilesExist());

            InventorySave::SetCoins(0);
            SaveManager::Save();
            // With 0 coins saved and the old files gone, only the import can bring back what is
            // expected below.
            for (const std::string& file : FileUtil::GetFilesForPath(oldSave, /*slotsOnly=*/false)) {
                Files::Delete(file);
            }
            SaveGameDebug::ImportFromFiles();
            EXPECT_EQ(InventorySave::coins(), withOldSave ? 521 : 21) << withOldSave;
            EXPECT_EQ(FileUtil::GetFilesForPath(oldSave, false).empty(), !withOldSave) << withOldSave;
            if (withOldSave) {
                // Still 500 and not 521: the old file comes back with its own content, not with
                // the later progress.
                EXPECT_EQ(PlayerInfoMigrator::LoadPlayerInfoData().mainPlayerInfoData.at(Migration::Key::AmountOfCoins),
                          "500");
            }
        });
    }
}

TEST(SaveGameDebug, DeletingSavesIsRefusedOutsideDebugBuilds) {
    DeviceStandIn::Install();
    SaveManager::Init();
    SaveManager::Save();
    const CapturedConsole console;
    SaveManager::DeleteFolderDebug();
    SaveManager::DeleteFilesDebug(true, true);
    // One message for each of the two calls.
    EXPECT_EQ(console.CountOf("DEBUG is not enabled - you cannot delete files with current project settings!"), 2);
    EXPECT_TRUE(Files::Exists(SaveManager::LOCAL_FILE_PATH()));
}

}  // namespace
}  // namespace zemlin
