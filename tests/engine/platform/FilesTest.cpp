/*
 * Tests paths, files, the claim on the data folder, preferences and configuration, mostly against
 * a real disk. ScratchFolder gives a test a folder to work in, and InFreshProcess runs a block in
 * a process of its own, which stands in for a restart or a second running game. A common rule runs
 * through the tests: a failed operation leaves the earlier state whole, be it a file, a folder or
 * a set of values.
 */
#include <gmock/gmock.h>

#include "engine/platform/Configuration.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Errors.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Paths, ResolveWithoutTheDisk) {
    EXPECT_EQ(Paths::Full("/a/./b//../c/"), "/a/c");
    EXPECT_EQ(Paths::Full("/.."), "/");
    EXPECT_EQ(Paths::Combine("a/", "b"), "a/b");
    EXPECT_EQ(Paths::Combine("a", "/b"), "/b");
    EXPECT_EQ(Paths::Parent("/a"), "/");
    // The dot belongs to the folder, not to the file name.
    EXPECT_EQ(Paths::Extension("a.d/b"), "");
    EXPECT_TRUE(Paths::IsInside("/a/b", "/"));
    // Sharing the first letters is not enough; the match has to end at a separator.
    EXPECT_FALSE(Paths::IsInside("/ab", "/a"));
}

TEST(Files, TellAMissingFileFromAMissingFolder) {
    const ScratchFolder folder;
    EXPECT_THROW(Files::Read(folder / "none"), FileNotFoundError);
    EXPECT_THROW(Files::Read(folder / "none/none"), DirectoryNotFoundError);
    EXPECT_THROW(Files::Read(folder.Path()), IoError);
    EXPECT_THROW(Files::Move(folder / "none", folder / "other"), FileNotFoundError);
    // Deleting what is not there counts as done.
    EXPECT_NO_THROW(Files::Delete(folder / "none"));
}

TEST(Files, ReplaceAFileOnlyWhenAskedTo) {
    const ScratchFolder folder;
    Files::WriteText(folder / "a", "first");
    Files::WriteText(folder / "b", "second");

    EXPECT_THROW(Files::Move(folder / "a", folder / "b"), IoError);
    EXPECT_THROW(Files::Copy(folder / "a", folder / "b"), IoError);
    EXPECT_THROW(Files::LinkOrCopy(folder / "a", folder / "b"), IoError);
    EXPECT_EQ(Files::ReadText(folder / "b"), "second");

    // Also shows that the refused move above left its source in place.
    Files::MoveOver(folder / "a", folder / "b");
    EXPECT_EQ(Files::ReadText(folder / "b"), "first");
}

TEST(Files, AnAtomicWriteLeavesNoDraftBehindEvenWhenItFails) {
    const ScratchFolder folder;
    Files::WriteAtomically(folder / "deep/file", AsBytes("content"));
    // The target is a folder and cannot be replaced, so the write fails and has to remove its
    // draft. The first write shows that a missing parent folder is created.
    EXPECT_THROW(Files::WriteAtomically(folder / "deep", AsBytes("over a folder")), IoError);

    // List leaves out folders, so "deep" does not appear, but a leftover draft would.
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre());
    EXPECT_THAT(Files::List(folder / "deep"), ElementsAre(folder / "deep/file"));
    EXPECT_EQ(Files::ReadText(folder / "deep/file"), "content");
}

TEST(Files, ListByAPatternInWhichBracketsAreOrdinary) {
    const ScratchFolder folder;
    for (const char* name : {"b[1].txt", "b1.txt", "a.txt", "a.png"}) {
        Files::WriteText(folder / name, "");
    }
    // Matches "?.txt" by name but is a folder, so it must not be listed.
    Files::CreateFolder(folder / "c.txt");
    EXPECT_THAT(Files::List(folder.Path(), "?.txt"), ElementsAre(folder / "a.txt"));
    // Read as a set of characters, the brackets would match "b1.txt" instead.
    EXPECT_THAT(Files::List(folder.Path(), "b[1]*"), ElementsAre(folder / "b[1].txt"));
}

TEST(Folders, ASecondGameOnOneDataFolderIsRefusedWhileTheFirstLives) {
    const ScratchFolder folder;
    InFreshProcess([&] {
        Folders::ClaimData(folder / "data");
        // Runs while the outer process still holds its claim.
        InFreshProcess([&] {
            EXPECT_THAT([&] { Folders::ClaimData(folder / "data"); }, ThrowsMessage<IoError>(HasSubstr("in use")));
        });
    });
    // The first holder has ended by now, and its claim must have ended with it.
    InFreshProcess([&] { Folders::ClaimData(folder / "data"); });

    Files::WriteText(folder / "file", "");
    EXPECT_THROW(Folders::ClaimData(folder / "file/data"), IoError);
}

TEST(Preferences, KeepWhatWasFlushedAcrossARestart) {
    // The values are written in another process, so what is read below must have come through the
    // file.
    InFreshProcess([] {
        Preferences::SetText("name", "Zoë \"Z\"\n");
        Preferences::SetInteger("lowest", INT32_MIN);
        Preferences::SetInteger("gone", 1);
        Preferences::Flush();
        Preferences::Delete("gone");
        Preferences::Flush();
        Preferences::SetInteger("unflushed", 1);
    });
    EXPECT_EQ(Preferences::Text("name"), "Zoë \"Z\"\n");
    EXPECT_EQ(Preferences::Integer("lowest"), INT32_MIN);
    // The entry holds text, so asking for an integer gives the fallback.
    EXPECT_EQ(Preferences::Integer("name", 5), 5);
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_FALSE(Preferences::Has("unflushed"));
}

TEST(Preferences, ADamagedFileIsSetAside) {
    const std::string path = Folders::Data() + "/preferences.json";
    // Empty, cut short, not an object, not a whole number, and too large for 32 bits: 4294967297
    // would wrap round to 1. One bad entry condemns the whole file, even where "a" is fine.
    for (const char* damaged : {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": 1.5})", R"({"a": 4294967297})"}) {
        Files::WriteText(path, damaged);
        InFreshProcess([] {
            const CapturedConsole console;
            EXPECT_FALSE(Preferences::Has("a"));
            EXPECT_EQ(console.CountOf("damaged"), 1);
        });
        EXPECT_FALSE(Files::Exists(path));
        // The damaged content is kept unchanged under the new name, replacing that of the round
        // before.
        EXPECT_EQ(Files::ReadText(path + ".damaged"), damaged);
    }
}

TEST(Configuration, AFileReplacesDefaultsWholeOrNotAtAll) {
    // The dot leads into a nested object: "url" within "scores".
    constexpr ConfigValue URL{"scores.url", "https://default/"};
    constexpr ConfigValue PORT{"port", "1"};
    const ScratchFolder folder;

    EXPECT_THROW(Configuration::Load(folder / "config"), FileNotFoundError);
    for (const char* bad : {"", "[]", R"({"port": 2, "z": null})", R"({"port": 1e999})", R"({"port": "secret)"}) {
        Files::WriteText(folder / "config", bad);
        // The message has to name the file but must not quote its content, which may hold secrets.
        EXPECT_THAT([&] { Configuration::Load(folder / "config"); },
                    ThrowsMessage<FormatError>(AllOf(HasSubstr(folder / "config"), Not(HasSubstr("secret")))));
    }
    // One of the refused files held a valid port of 2 beside a null, and none of it may have been
    // taken over.
    EXPECT_EQ(PORT.Get(), "1");

    Files::WriteText(folder / "config", R"({"scores": {"url": "https://other/"}, "port": 8443})");
    Configuration::Load(folder / "config");
    EXPECT_EQ(URL.Get(), "https://other/");
    // A number in the file is handed out as text.
    EXPECT_EQ(PORT.Get(), "8443");
}

}  // namespace
}  // namespace engine
