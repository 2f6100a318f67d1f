/*
 * Exercises path conversion, folder walks, folder moves, guarded deletion and hex parsing against
 * real files. ScratchFolder supplies the place to work in, and CapturedConsole shows what a walk
 * reports without throwing.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "foundation/paths/FileUtility.h"
#include "foundation/paths/HexUtil.h"
#include "foundation/paths/PathUtility.h"
#include "foundation/paths/PersistentDataPathUtility.h"
#include "support/CapturedConsole.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

TEST(FileUtility, ConvertsAndCombinesPaths) {
    EXPECT_FALSE(FileUtility::IsLocalPath("https:\\\\host\\file"));
    // The scheme is matched by case, so upper-case HTTP passes as local, while backslashes count
    // as slashes.
    EXPECT_TRUE(FileUtility::IsLocalPath("HTTP://host"));
    // A rooted part discards what came before it, and an empty part is skipped.
    EXPECT_EQ(PathUtility::CombinePaths("a", "/b", "", std::string("c")), "/b/c");

    // Relative paths are resolved against the working folder, so it has to be set before the
    // conversions.
    ASSERT_EQ(chdir("/usr/lib"), 0);
    EXPECT_EQ(FileUtility::ConvertAbsolutePathToAssetFolderRelativePath("/usr/share/x"), "../share/x");
    EXPECT_EQ(FileUtility::ConvertAbsolutePathToAssetFolderRelativePath(""), "");
    EXPECT_EQ(FileUtility::ConvertAssetFolderRelativePathToAbsolutePath("x/y"), "/usr/lib/x/y");
}

TEST(FileUtility, WalksLevelByLevelAndSkipsAFolderThatCannotBeRead) {
    const ScratchFolder folder;
    // The walk is created before the files are, so it must read the folder only when iterated.
    const FileWalk walk = FileUtility::GetFiles(folder.Path(), "*.txt");
    for (const char* name : {"a/deep/3.txt", "b/gone.txt", "c/2.txt", "z.txt", "z.png"}) {
        Files::WriteAtomically(folder / name, {});
    }

    const CapturedConsole console;
    std::vector<std::string> names;
    for (const std::string& path : walk) {
        if (names.empty()) {
            // By the first result the top level has been listed, so b is known but not yet read.
            // Its loss is logged and the walk goes on.
            Files::DeleteFolder(folder / "b", /*recursive=*/true);
        }
        names.push_back(Paths::Name(path));
    }
    EXPECT_THAT(names, ElementsAre("z.txt", "2.txt", "3.txt"));
    EXPECT_GT(console.CountOf("DirectoryNotFoundError"), 0);
}

TEST(FileUtility, ChangesAFoldersCaseOrLeavesItWhereItWas) {
    const ScratchFolder folder;
    Files::WriteAtomically(folder / "data/file", {});
    FileUtility::MoveDirectory(folder / "data", folder / "Data");
    EXPECT_THAT(Files::ListFolders(folder.Path()), ElementsAre(folder / "Data"));

    // Data and DATA must be able to exist side by side, which takes a file system that
    // distinguishes case.
    Files::CreateFolder(folder / "DATA");
    EXPECT_THROW(FileUtility::MoveDirectory(folder / "Data", folder / "DATA"), IoError);
    EXPECT_TRUE(Files::Exists(folder / "Data/file"));
}

TEST(PersistentDataPathUtility, DeletesNothingButAFolderStrictlyInsideItsParent) {
    const ScratchFolder folder;
    const PersistentDataPathUtility storage(folder / "parent");
    // The sibling's name begins with "parent", so a plain prefix comparison would wrongly take it
    // for an inside path.
    Files::WriteAtomically(folder / "parents/file", {});
    Files::WriteText(storage.CreateStorageLocation("logs", "today"), "");

    // Some of these lead outside the parent; others, such as "logs/..", resolve to the parent
    // itself, which must not be deleted either.
    for (const std::string& outside : std::vector<std::string>{"..", "../parents", "logs\\..\\..", folder.Path(), "",
                                                               ".", "logs/..", "./", "logs/../."}) {
        EXPECT_THROW(storage.DeleteStorageLocation(outside), ArgumentError) << outside;
    }
    EXPECT_TRUE(Files::Exists(folder / "parents/file"));
    EXPECT_TRUE(Files::Exists(folder / "parent/logs/today"));
    EXPECT_TRUE(storage.DeleteStorageLocation("logs"));
    // A missing folder is no error; the result merely says that nothing was deleted.
    EXPECT_FALSE(storage.DeleteStorageLocation("logs"));
    EXPECT_THROW(storage.CreateStorageLocation("logs", ""), ArgumentError);
}

TEST(HexUtil, RefusesWhatIsNotPairsOfDigits) {
    EXPECT_EQ(HexUtil::ToHex(HexUtil::FromHex("0fA0"), /*lowerCase=*/false), "0FA0");
    // An odd number of digits is refused, not padded.
    EXPECT_THROW(HexUtil::FromHex("0fa"), ArgumentError);
    EXPECT_THROW(HexUtil::ParseHexDigit('g'), ArgumentError);
}

}  // namespace
}  // namespace zemlin
