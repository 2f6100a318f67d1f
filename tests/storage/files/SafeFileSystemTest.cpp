/*
 * Tests saving through SafeFileSystem, with its chains of backups, its limits on paths and its
 * copying and moving of files, then the path helpers. SaveText and Listing let a test state the
 * content of a whole directory in one line. Listing loads each file through its checksum, so a
 * wrong salt shows up there too.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/platform/Files.h"
#include "engine/platform/SystemFacts.h"
#include "storage/files/PathHandling.h"
#include "storage/files/SafeFileSystem.h"
#include "storage/streams/StreamExtensions.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

void SaveText(const IDirectory& directory, const char* path, std::string_view text) {
    directory.File(path)->Save([&](Stream& stream) { stream.Write(AsBytes(text)); });
}

/// "name=content" for each file.
std::vector<std::string> Listing(const IDirectory& directory) {
    std::vector<std::string> lines;
    for (const auto& file : directory.GetFiles()) {
        lines.push_back(file->name() + '=' + file->LoadWith(&ReadAllText));
    }
    return lines;
}

TEST(SafeFileSystem, KeepsAsManyBackupsAsAskedAndRevertsThroughThem) {
    const ScratchFolder folder;
    const SafeFileSystem plain(folder / "plain/deep");
    const SafeFileSystem chained(folder / "chained", AsBytes("salt"), 2);
    // Each save pushes the earlier versions down by one. With two backups, 4 is current, 3 is
    // f.bak, 2 is f.bak.bak, and 1 has dropped off the end.
    for (const char* version : {"1", "2", "3", "4"}) {
        SaveText(plain, "f", version);
        SaveText(chained, "f", version);
    }
    EXPECT_THAT(Listing(plain), ElementsAre("f=4"));
    EXPECT_FALSE(plain.File("f")->Revert());
    EXPECT_THAT(Listing(chained), ElementsAre("f=4", "f.bak=3", "f.bak.bak=2"));
    EXPECT_THROW(Listing(chained.WithSalt({})), InvalidTamperProofDataException);

    // The number of backups limits what a save keeps, not what Revert can use: even with 0 it
    // takes f.bak, and the rest of the chain moves up by one.
    EXPECT_TRUE(chained.WithBackups(0).File("f")->Revert());
    EXPECT_THAT(Listing(chained), ElementsAre("f=3", "f.bak=2"));
    chained.File("f")->Delete();
    EXPECT_TRUE(chained.File("f")->Revert());
    EXPECT_THAT(Listing(chained), ElementsAre("f=2"));
}

TEST(SafeFileSystem, AFailedSaveOrRevertChangesNothing) {
    const ScratchFolder folder;
    const SafeFileSystem root(folder.Path(), {}, 2);
    for (const char* version : {"1", "2", "3"}) {
        SaveText(root, "f", version);
    }
    const auto failHalfway = [](Stream& stream) {
        // One byte goes out before the exception, so the save fails with its data partly written.
        stream.WriteByte(1);
        throw FormatError("cannot be written");
    };
    EXPECT_THROW(root.File("f")->Save(failHalfway), FormatError);
    EXPECT_THAT(Listing(root), ElementsAre("f=3", "f.bak=2", "f.bak.bak=1"));

    root.File("f")->Delete();
    Files::CreateFolder(folder / "f");
    // The folder occupies the file's own path, so the revert fails, and both backups must keep
    // their places.
    EXPECT_THROW(root.File("f")->Revert(), IoError);
    EXPECT_THAT(Listing(root), ElementsAre("f.bak=2", "f.bak.bak=1"));
}

TEST(SafeFileSystem, NoPathLeadsOutOfItsDirectory) {
    const SafeFileSystem root("/data/save");
    // A backslash separates folders too. ../saves/x leads to /data/saves/x, which begins with the
    // same characters as /data/save, so a prefix comparison without a separator would let it
    // through. The sv suffix keeps the zero byte in the last path.
    for (const auto path : {"../x"sv, "a\\..\\..\\x"sv, "../saves/x"sv, "/etc/passwd"sv, "..\0"sv}) {
        EXPECT_THAT([&] { root.File(path); }, ThrowsMessage<ArgumentError>(StartsWith("Invalid path: "))) << path;
    }
    // This would lead to /data/save/x, inside the root but outside a.
    EXPECT_THROW(root.Subdirectory("a")->File("../x"), ArgumentError);
    EXPECT_THAT([&] { root.File(""); }, ThrowsMessage<ArgumentError>("Value cannot be null or empty."));
    EXPECT_THAT([&] { root.WithPath(" "); }, ThrowsMessage<ArgumentError>("Value cannot be null or whitespace"));

    EXPECT_EQ(root.ToRelativePath("/data/save/a\\b/./c"), "a/b/c");
    EXPECT_EQ(root.ToRelativePath("ab"), "ab");
    EXPECT_THAT([&] { root.ToRelativePath("a"); },
                ThrowsMessage<ArgumentError>("Invalid path: /data/save/a, when root is: /data/save"));
    EXPECT_FALSE(SafeFileSystem("").File("x"));
}

TEST(SafeFileSystem, HandlesCopyMoveAndFindTheirParents) {
    const ScratchFolder folder;
    const SafeFileSystem root(folder.Path());
    const auto file = root.File("one/file");
    EXPECT_THROW(file->LoadWith(&ReadAllText), FileNotFoundError);
    EXPECT_THROW(file->MoveTo(*root.File("unmade/file")), FileNotFoundError);

    SaveText(root, "one/file", "text");
    EXPECT_THROW(file->OpenWrite(/*replaceExisting=*/false), IoError);
    file->CopyTo(*root.File("two/copy"), /*overwrite=*/false);
    EXPECT_THROW(file->MoveTo(*root.File("two/copy")), IoError);
    file->MoveTo(*root.File("two/moved"));

    ASSERT_EQ(root.GetSubdirectories().size(), 2u);
    EXPECT_THAT(Listing(*root.GetSubdirectories()[1]), ElementsAre("copy=text", "moved=text"));
    // The handle keeps its path and does not follow the file, which is now two/moved.
    EXPECT_FALSE(file->exists());
    EXPECT_EQ(file->GetPath(root), "one/file");
    EXPECT_EQ(file->GetParent()->name(), "one");
    EXPECT_TRUE(file->GetParent()->GetParent().As<IFileSystem>());
}

TEST(PathHandling, ConvertsBetweenRelativeAndAbsolutePaths) {
    // Each .. removes one folder from /a/b/c/d, which leaves /a/b. In the next case x is appended
    // without a separator, and the /x that AbsoluteToRelativePath returns below brings its own.
    EXPECT_EQ(PathHandling::RelativeToAbsolutePath("..\\../x/y", "/a/b/c/d"), "/a/b/x/y");
    EXPECT_EQ(PathHandling::RelativeToAbsolutePath("x", "/a/b"), "/a/bx");
    EXPECT_EQ(PathHandling::RelativeToAbsolutePath("../../../../x", "/a"), "x");
    EXPECT_EQ(PathHandling::AbsoluteToRelativePath("/a/b/x/y", "/a/b/c/d"), "../../x/y");
    EXPECT_EQ(PathHandling::AbsoluteToRelativePath("/a/b/x", "/a/b"), "/x");
    EXPECT_EQ(PathHandling::AbsoluteToRelativePath("/a", "/a/b"), "../../..//a");
}

TEST(PathHandling, HandsTheFileBrowserAPathAsOneArgument) {
    const ScratchFolder folder;
    Files::WriteText(folder / "open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\n");
    ASSERT_EQ(chmod((folder / "open").c_str(), S_IRWXU), 0);
    // The script written above is now what a search for open finds. It records each argument
    // followed by a bar, so a path split at its spaces would show.
    setenv("PATH", folder.Path().c_str(), 1);
    SystemFacts::Current().platform = PlatformKind::MacEditor;

    const std::string hostile = folder / "it's $(bad); -a \"worse\"";
    Files::WriteText(hostile, "");
    PathHandling::OpenPathInExplorer(hostile);
    // The script runs in a child process, and its output is complete only once that has ended.
    wait(nullptr);
    EXPECT_EQ(Files::ReadText(folder / "open.arguments"), "-R|" + hostile + '|');
}

}  // namespace
}  // namespace zemlin
