/*
 * Exercises saving and loading checksummed files on a real disk, then folder copies and dictionary
 * encodings. The file tests share a fixture with a scratch folder and a list of logged events as
 * "name|key". They plant files of chosen content and age and look at which copy a load picks:
 * numbered slots compete by write time, while a safe save goes through f_new and keeps the former
 * file as f_old. The dictionary tests run on a memory stream.
 */
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/time/WallClock.h"
#include "foundation/GameHooks.h"
#include "storage/files/FileUtil.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"
#include "support/CapturedConsole.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

ENGINE_ENUM(Gear, Magnet, Jetpack);

class SavedFiles : public testing::Test {
protected:
    SavedFiles() {
        // The hook is global and can outlast the fixture, so the lambda holds its own share of the
        // list instead of a reference to the member.
        GameHooks::logEventWithAParameter = Unowned(
            [sent = events](const auto& name, const auto& key, const auto&) { sent->push_back(name + '|' + key); });
    }

    /// As if it was saved that many minutes ago.
    void Plant(const char* name, std::string_view content, double age) const {
        FileUtil::Save(folder / name, AsBytes(content));
        // Saving stamps the file with the present, so its time is changed afterwards. A negative
        // age lies ahead: -60 means an hour from now.
        FileUtil::SetLastWriteTimeUtc(folder / name, WallClock::Utc() - Duration::Minutes(age));
    }

    std::string Load(const char* name, std::string_view secret = {}) const {
        return std::string(AsText(FileUtil::Load(folder / name, secret)));
    }

    ScratchFolder folder;
    Shared<std::vector<std::string>> events = MakeShared<std::vector<std::string>>();
};

TEST_F(SavedFiles, HoldTheGivenRangeUnderTheChecksumOfSecretAndData) {
    // Offset 1 and length 2 cut out bc. The file holds 14000000 (20, the checksum's length, low
    // byte first), the SHA-1 of secret and data joined, "abc", then the data length 02000000 and
    // the two bytes.
    FileUtil::Save(folder / "f", AsBytes("-bc-"), "a", 1, 2);
    EXPECT_EQ(EncodeHex(Files::Read(folder / "f"), HexCase::Lower),
              "14000000a9993e364706816aba3e25717850c26c9cd0d89d020000006263");
    EXPECT_EQ(Load("f", "a"), "bc");
    EXPECT_THAT([&] { Load("f"); }, ThrowsMessage<IoError>("File is corrupt along with all redundant files"));
    EXPECT_THROW(Load("none"), FileNotFoundError);
    EXPECT_THROW(Load("no/folder"), FileNotFoundError);

    // Against two bytes: an offset below zero, an offset past the end, a range ending at 1 + 2 =
    // 3, and a negative length.
    for (const auto& [offset, length] : {std::pair{-1, 1}, {3, -1}, {1, 2}, {0, -2}}) {
        EXPECT_THROW(FileUtil::SafeSave(folder / "f", AsBytes("ab"), "", offset, length), ArgumentRangeError);
    }
}

TEST_F(SavedFiles, GoToTheSlotsAfterTheNewestAndWrapAround) {
    Plant("f.3", "newest", 1);
    Plant("f.1", "older", 2);
    // The newest file is in slot 3, so the save and its one extra copy go to 3 + 1 = 4 and (3 + 2)
    // % 5 = 0. The second path receives a copy without a number.
    FileUtil::Save(folder / "f", AsBytes("next"), "", 0, FileUtil::TO_THE_END, {.redundancy = 1, .slots = 5},
                   folder / "other");

    EXPECT_EQ(Load("f.4"), "next");
    EXPECT_EQ(Load("f.0"), "next");
    EXPECT_EQ(Load("f.1"), "older");
    EXPECT_EQ(Load("other"), "next");
}

TEST_F(SavedFiles, FromTheFutureAreMovedBackSoThatANewSaveWins) {
    Plant("f.0", "ahead", -60);
    Plant("f.1", "far ahead", -65);
    FileUtil::Save(folder / "f", AsBytes("now"), "", 0, FileUtil::TO_THE_END, {.slots = 5});

    EXPECT_EQ(Load("f"), "now");
    const auto age = [&](const char* name) {
        return (WallClock::Utc() - FileUtil::GetLastWriteTimeUtc(folder / name)).InSeconds();
    };
    // The file furthest ahead lands a minute in the past, and the other keeps its distance of five
    // minutes: 60 + 300 = 360 seconds. The tolerance covers the test's running time.
    EXPECT_NEAR(age("f.1"), 60, 20);
    EXPECT_NEAR(age("f.0"), 360, 20);
}

TEST_F(SavedFiles, LoadFromTheNewestCopyThatVerifies) {
    Plant("f.0", "oldest", 9);
    Plant("f", "good", 5);
    // These are newer than both good copies, so a load that took them for slots would return their
    // content. f_new is a last resort for when no other copy loads.
    for (const char* ignored : {"f_new", "f_old", "f.bak", "f.-1"}) {
        Plant(ignored, "no candidate", 1);
    }
    // An empty file, a checksum length of 2147483647 or -1, then an empty checksum followed by a
    // data length of 2147483647 or -1. Their times are not set back, so they are the newest slots
    // and a load must pass over them.
    const char* damaged[] = {"", "ffffff7f", "ffffffff", "00000000ffffff7f", "00000000ffffffff"};
    for (int slot = 1; const char* hex : damaged) {
        Files::Write(folder / ("f." + std::to_string(slot++)), *TryDecodeHex(hex));
    }
    FileUtil::DebugCorruptFile(folder / "f");
    EXPECT_EQ(Load("f"), "good");

    GameHooks::isDebug = [] { return true; };
    FileUtil::DebugCorruptFile(folder / "f");
    EXPECT_EQ(Load("f"), "oldest");
}

TEST_F(SavedFiles, WithAnAlternatePathPlainFilesCanBeTheLastResort) {
    const auto load = [&](bool plainLast) {
        return std::string(AsText(FileUtil::Load(folder / "main", "", folder / "spare", plainLast)));
    };
    Plant("main", "main", 2);
    Plant("spare", "spare", 1);
    // The spare is a minute newer, yet main is loaded until the flag is set. With the flag, a
    // numbered file goes before both plain ones, although it is nine minutes old.
    EXPECT_EQ(load(false), "main");
    EXPECT_EQ(load(true), "spare");

    Plant("spare.0", "slot", 9);
    EXPECT_EQ(load(true), "slot");
}

TEST_F(SavedFiles, ASaveReportsEachFailedCopyAndFailsOnlyIfAllDid) {
    // A folder cannot be overwritten as a file, so slot 0 fails while slot 1 takes the data. One
    // success is enough for the save to return.
    Files::CreateFolder(folder / "f.0");
    FileUtil::Save(folder / "f", AsBytes("kept"), "", 0, FileUtil::TO_THE_END, {.redundancy = 1, .slots = 2});
    EXPECT_EQ(Load("f"), "kept");

    EXPECT_THAT([&] { FileUtil::Save(folder / "no/g", {}); }, ThrowsMessage<IoError>("All attempts to write failed"));
    EXPECT_THAT(*events, ElementsAre("FileUtil Save Exception|f.0", "FileUtil Save Exception|g"));
}

TEST_F(SavedFiles, ASafeSaveKeepsThePreviousFileAndAFailedOneTheCurrent) {
    FileUtil::SafeSave(folder / "f", AsBytes("first"));
    FileUtil::SafeSave(folder / "f", AsBytes("second"));
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre(folder / "f", folder / "f_old"));
    EXPECT_EQ(Load("f_old"), "first");

    // The event names f_new because new data is written there first and takes its final name
    // afterwards.
    EXPECT_THAT([&] { FileUtil::SafeSave(folder / "no/f", AsBytes("third")); },
                ThrowsMessage<IoError>("FileUtil SafeSave : Attempt to write failed"));
    EXPECT_EQ(Load("f"), "second");
    EXPECT_THAT(*events, ElementsAre("FileUtil SafeSave Exception|File Write : f_new"));
}

/// A folder where one of a safe save's files belongs would stop every save, and someone may want what it holds.
TEST_F(SavedFiles, ASafeSaveSetsAsideAFolderInItsWayAndLogsIt) {
    // With a folder at f there is no current file to keep, so f_old still holds the first version
    // after the third save. In the other two cases the second version moves there.
    const struct {
        const char* place;
        const char* old;
    } cases[] = {{"f", "first"}, {"f_old", "second"}, {"f_new", "second"}};
    for (const auto& [place, old] : cases) {
        const ScratchFolder here;
        FileUtil::SafeSave(here / "f", AsBytes("first"));
        FileUtil::SafeSave(here / "f", AsBytes("second"));
        Files::Delete(here / place);
        Files::CreateFolder(here / (std::string(place) + "/inside"));
        const CapturedConsole console;

        FileUtil::SafeSave(here / "f", AsBytes("third"));
        EXPECT_EQ(AsText(FileUtil::Load(here / "f")), "third") << place;
        EXPECT_EQ(AsText(FileUtil::Load(here / "f_old")), old) << place;
        const std::string aside = here / (std::string(place) + "_in_the_way");
        EXPECT_TRUE(Files::FolderExists(aside + "/inside")) << place;
        EXPECT_THAT(
            console.Texts(ConsoleKind::Error),
            ElementsAre(fmt::format("[FileUtil] '{}' is no file: it has been moved to '{}'.", here / place, aside)))
            << place;
    }
}

TEST_F(SavedFiles, ALoadFallsBackToAWholeNewCopyWhenNothingElseLoads) {
    const auto damage = [](const std::string& path) { Files::WriteText(path, "damaged"); };
    const auto remove = [](const std::string& path) { Files::Delete(path); };
    const auto replaceByAFolder = [](const std::string& path) {
        Files::Delete(path);
        Files::CreateFolder(path);
    };
    const std::function<void(const std::string&)> keep = [](const std::string&) {};
    const struct {
        const char* name;
        std::function<void(const std::string&)> spoilCurrent, spoilNew;
        const char* loaded;
    } cases[] = {
        {"both whole", keep, keep, "current"},
        {"current damaged", damage, keep, "new"},
        {"current removed", remove, keep, "new"},
        {"current a folder", replaceByAFolder, keep, "new"},
        {"both damaged", damage, damage, "File is corrupt along with all redundant files"},
        {"current removed, new damaged", remove, damage, "Nothing has been saved at"},
    };
    // f_new gets a checksum of its own, as if a safe save had stopped before its rename. A whole
    // current file wins over it, although f_new was written later. When f_new is damaged too, the
    // message tells a damaged current file from an absent one.
    for (const auto& [name, spoilCurrent, spoilNew, loaded] : cases) {
        const ScratchFolder here;
        FileUtil::SafeSave(here / "f", AsBytes("current"));
        FileUtil::Save(here / "f_new", AsBytes("new"));
        spoilCurrent(here / "f");
        spoilNew(here / "f_new");
        std::string outcome;
        try {
            outcome = AsText(FileUtil::Load(here / "f"));
        } catch (const IoError& error) {
            outcome = error.what();
        }
        EXPECT_THAT(outcome, testing::StartsWith(loaded)) << name;
    }
}

TEST_F(SavedFiles, FoldersAreCopiedWithOrWithoutTheirSubfolders) {
    Files::CreateFolder(folder / "from/sub");
    Files::WriteText(folder / "from/a", "a");
    Files::WriteText(folder / "from/sub/b", "b");

    FileUtil::CopyFileOrDirectory(folder / "from", folder / "flat", false);
    FileUtil::CopyFileOrDirectory(folder / "from", folder / "deep", true);
    EXPECT_FALSE(Files::FolderExists(folder / "flat/sub"));
    EXPECT_EQ(AsText(FileUtil::ReadAllBytes(folder / "deep/sub/b")), "b");
    // flat exists from the copy above, so it is refused as a target. The next line shows that a
    // missing source is reported even then.
    EXPECT_THROW(FileUtil::CopyDirectory(folder / "from", folder / "flat", false), IoError);
    EXPECT_THROW(FileUtil::CopyDirectory(folder / "none", folder / "flat", false), DirectoryNotFoundError);
}

TEST(DictionaryCodecs, StoreEnumerationKeysByName) {
    BufferStream stream;
    ByteWriter writer(stream);
    FileUtil::WriteEnumIntDictionary<Gear>(writer, {{Gear::Jetpack, 3}});
    // Count 1 in four bytes, name length 7 in one, seven letters, value 3 in four: 16 bytes. The
    // length is given because a plain literal would end at its first zero byte.
    EXPECT_EQ(AsText(stream.Contents()), std::string_view("\1\0\0\0\7Jetpack\3\0\0\0", 16));
    EXPECT_THAT([&] { FileUtil::WriteEnumStringDictionary<Gear>(writer, {{Gear(7), ""}}); },
                ThrowsMessage<IoError>("Key is not enum constant"));
}

TEST(DictionaryCodecs, SkipUnknownNamesAndOnlyTheIntegerOneIgnoresCase) {
    BufferStream stream;
    ByteWriter writer(stream);
    ByteReader reader(stream);
    // A text of three bytes takes four, as an integer does, so both readers can read this.
    FileUtil::WriteStringStringDictionary(writer, {{"magnet", "abc"}, {"Skates", "abc"}, {"Jetpack", "def"}});
    const CapturedConsole console;

    stream.SetPosition(0);
    // The stored magnet differs in case from Magnet, so this reader drops it along with Skates.
    EXPECT_THAT(FileUtil::ReadEnumStringDictionary<Gear>(reader), ElementsAre(testing::Pair(Gear::Jetpack, "def")));
    stream.SetPosition(0);
    EXPECT_THAT(FileUtil::ReadEnumIntDictionary<Gear>(reader),
                ElementsAre(testing::Key(Gear::Magnet), testing::Key(Gear::Jetpack)));
    EXPECT_EQ(console.CountOf("[FileUtil] Enum Parse Failed "), 1);

    // Counts of -1 and 2147483647, with no entries behind them.
    for (const char* count : {"ffffffff", "ffffff7f"}) {
        BufferStream hostile(*TryDecodeHex(count));
        ByteReader hostileReader(hostile);
        EXPECT_THROW(FileUtil::ReadStringStringDictionary(hostileReader), IoError);
    }
}

}  // namespace
}  // namespace zemlin
