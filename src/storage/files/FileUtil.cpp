/*
 * Stores data in checksummed files in two ways, and finds a good copy again. Save builds one frame
 * and overwrites plain or numbered files with it, putting up with failures as long as one copy is
 * written; SafeSave writes a new file beside the current one and swaps it in by renaming. Load
 * lists the candidates by modification time and returns the first that verifies, so file times
 * decide both which copy is loaded and which slot is written next. Nothing is kept in memory
 * between calls: the files' names and times are the whole state.
 */
#include "storage/files/FileUtil.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/GameHooks.h"
#include "foundation/time/CDateTime.h"
#include "storage/integrity/TamperProofData.h"
#include "storage/logging/QuexDebug.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/DiskStream.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {
namespace {

using PathList = std::vector<std::string>;

constexpr const char* NEW_SUFFIX = "_new";
/// The copy that is to become the one before the current one, while it is being made.
constexpr const char* PARKED_SUFFIX = ".temp";
constexpr std::int64_t NANOSECONDS_PER_TICK = 100;

Bytes MakeFrame(ByteView data, std::string_view secret, int offset, int length) {
    // From offset 4 of 10 bytes, TO_THE_END gives a count of 6. With a negative offset the length
    // stays -1, which leaves it to CheckedRange to judge the arguments as they came.
    const int count = length == FileUtil::TO_THE_END && offset >= 0 ? static_cast<int>(data.size()) - offset : length;
    const ByteView payload = CheckedRange(data, offset, count, "length");
    BufferStream frame;
    WriteTamperProofData(frame, [&](Stream& stream) { stream.Write(payload); }, AsBytes(secret));
    return frame.TakeContents();
}

/// The key of the event's parameter ends in the file's name.
void ReportFailure(const char* eventName, const std::string& keyPrefix, const std::string& path,
                   const std::string& why) {
    const std::string name = Paths::Name(path);
    if (!name.empty() && name != path) {
        GameHooks::logEventWithAParameter(eventName, keyPrefix + name, why);
    }
}

// A rotation of all zeros means the plain file. Otherwise the targets start one slot after the
// most recent and wrap around: with 3 slots, one redundant copy and slot 1 as the newest, they are
// slots 2 and 0. Without any slot file the count starts from NO_SLOT, which is -1, so the first
// target is slot 0.
void AddTargets(PathList& targets, const std::string& path, SlotRotation rotation) {
    if (rotation.redundancy <= 0 && rotation.slots < 1) {
        targets.push_back(path);
        return;
    }
    int slot = FileUtil::GetMostRecentSlot(path, /*fixTimestamps=*/true);
    for (int copy = 0; copy <= rotation.redundancy; ++copy) {
        slot = slot >= rotation.slots - 1 ? 0 : slot + 1;
        targets.push_back(path + '.' + std::to_string(slot));
    }
}

bool TryWrite(const std::string& target, ByteView frame) {
    try {
        Files::Write(target, frame);
        return true;
    } catch (const Error& error) {
        FileUtil::LogError("Error saving file: " + target + ": " + error.what());
        ReportFailure("FileUtil Save Exception", "", target, DescribeError(error));
        return false;
    }
}

void WriteDurably(const std::string& path, ByteView frame) {
    OpenFile file(path, FileOpening::Replace);
    file.Write(frame);
    // The bytes must be on the disk before SwapIn renames the file, or a power loss could leave
    // the current name on an incomplete file.
    file.FlushToDisk();
}

/// Each name changes in one step, so that a restart always finds the current file or, when something else took its
/// place, the new one; and the copy before it is replaced only by the current one.
void SwapIn(const std::string& newPath, const std::string& path) {
    const std::string oldPath = path + FileUtil::OLD_SUFFIX;
    const std::string parked = oldPath + PARKED_SUFFIX;
    FileUtil::ClearTheWay(path);
    if (Files::Exists(path)) {
        FileUtil::ClearTheWay(oldPath);
        FileUtil::ClearTheWay(parked);
        Files::Delete(parked);
        // Made under a third name, since a copy that stops halfway must not damage the older file.
        // The current file keeps its name throughout.
        Files::LinkOrCopy(path, parked);
        Files::MoveOver(parked, oldPath);
    }
    Files::MoveOver(newPath, path);
}

/// Left behind only by a failed swap, and deleted again at the next one.
void RemoveParkedCopy(const std::string& path) {
    // Runs while SafeSave handles another failure: an error that escaped from here would replace
    // the one it is about to throw.
    try {
        Files::Delete(path + FileUtil::OLD_SUFFIX + PARKED_SUFFIX);
    } catch (const IoError&) {
    }
}

/// What a safe save had written when it failed, or a kill stopped it, before its new file took the current one's place.
std::optional<Bytes> TryNewCopy(const std::string& path, ByteView secret) {
    const std::string newPath = path + NEW_SUFFIX;
    return Files::Exists(newPath) ? FileUtil::TryLoadFile(newPath, secret) : std::nullopt;
}

PathList NewestFirst(const PathList& paths) {
    std::vector<std::pair<std::int64_t, std::string>> dated;
    for (const std::string& path : paths) {
        dated.emplace_back(Files::LastWriteTime(path), path);
    }
    // Equal times fall back to the path, also descending and compared as text: save.2 comes before
    // save.1, but save.9 before save.10.
    std::ranges::sort(dated, std::greater());
    PathList sorted;
    for (auto& [time, path] : dated) {
        sorted.push_back(std::move(path));
    }
    return sorted;
}

// Times order the files within one place only: those of `path` come before those of
// `alternatePath`, however old they are. Plain files that go last form one more group, in which
// both places compete by time.
PathList ListCandidates(const std::string& path, const std::string& alternatePath, bool plainFilesLast) {
    PathList candidates;
    PathList plainFiles;
    for (const std::string& place : {path, alternatePath}) {
        if (place.empty()) {
            continue;
        }
        std::ranges::copy(FileUtil::GetFilesForPath(place, plainFilesLast), std::back_inserter(candidates));
        if (plainFilesLast && Files::Exists(place)) {
            plainFiles.push_back(place);
        }
    }
    std::ranges::copy(NewestFirst(plainFiles), std::back_inserter(candidates));
    return candidates;
}

std::optional<Bytes> ReadVerified(const std::string& path, ByteView secret) {
    DiskStream file(path, FileOpening::Read);
    ByteReader reader(file);
    const Bytes checksum = reader.ReadBytes(reader.Read<std::int32_t>());
    const auto length = reader.Read<std::int32_t>();
    // Compared with what is left of the file before anything is read by it: 500 bytes declared
    // with 20 left count as a failed check.
    if (length > file.Length() - file.Position()) {
        return std::nullopt;
    }
    Bytes data = reader.ReadBytes(length);

    Digest digest(DigestKind::Sha1);
    // The secret goes in before the data and is not stored, so a wrong secret looks just like
    // damaged data.
    digest.Add(secret);
    digest.Add(data);
    return digest.Finish() == checksum ? std::optional(std::move(data)) : std::nullopt;
}

}  // namespace

void FileUtil::Save(const std::string& path, ByteView data, std::string_view secret, int offset, int length,
                    SlotRotation rotation, const std::string& alternatePath, SlotRotation alternateRotation) {
    // Built once, before any target is touched, so that a bad range changes no file and all copies
    // get the same bytes.
    const Bytes frame = MakeFrame(data, secret, offset, length);
    PathList targets;
    AddTargets(targets, path, rotation);
    if (!alternatePath.empty()) {
        AddTargets(targets, alternatePath, alternateRotation);
    }
    bool wroteOne = false;
    for (const std::string& target : targets) {
        // The |= runs TryWrite for each target even after a success, so the redundant copies are
        // written too.
        wroteOne |= TryWrite(target, frame);
    }
    if (!wroteOne) {
        throw IoError("All attempts to write failed");
    }
}

void FileUtil::SafeSave(const std::string& path, ByteView data, std::string_view secret, int offset, int length) {
    const Bytes frame = MakeFrame(data, secret, offset, length);
    const std::string newPath = path + NEW_SUFFIX;
    const char* stage = "File Write : ";
    try {
        ClearTheWay(newPath);
        WriteDurably(newPath, frame);
        stage = "File Rename: ";
        SwapIn(newPath, path);
    } catch (const Error& error) {
        ReportFailure("FileUtil SafeSave Exception", stage, newPath, error.what());
        // The new file is left where it is, since Load turns to it when no other copy verifies.
        RemoveParkedCopy(path);
        throw IoError("FileUtil SafeSave : Attempt to write failed", std::current_exception());
    }
}

Bytes FileUtil::Load(const std::string& path, std::string_view secret, const std::string& alternatePath,
                     bool useLastModifiedPathIfNoSlots) {
    // The flag counts only together with an alternate path; for a single path, the plain file
    // competes with the slots by time.
    const PathList candidates =
        ListCandidates(path, alternatePath, !alternatePath.empty() && useLastModifiedPathIfNoSlots);
    for (const std::string& candidate : candidates) {
        if (std::optional<Bytes> data = TryLoadFile(candidate, AsBytes(secret))) {
            return std::move(*data);
        }
    }
    // Comes last because this save never completed: its caller may have been told that it failed.
    if (std::optional<Bytes> data = TryNewCopy(path, AsBytes(secret))) {
        return std::move(*data);
    }
    if (candidates.empty()) {
        throw FileNotFoundError("Nothing has been saved at '" + path + "'.");
    }
    throw IoError("File is corrupt along with all redundant files");
}

std::optional<Bytes> FileUtil::TryLoadFile(const std::string& path, ByteView secret) {
    try {
        return ReadVerified(path, secret);
    } catch (const Error& error) {
        LogError("FileUtil.TryLoadFile: " + DescribeError(error));
        return std::nullopt;
    }
}

PathList FileUtil::GetFilesForPath(const std::string& path, bool slotsOnly) {
    const std::string folder = Paths::Full(Paths::Parent(path));
    if (!Files::FolderExists(folder)) {
        return {};
    }
    const std::string name = Paths::Name(path);
    PathList files = Files::List(folder, name + (slotsOnly ? ".*" : "*"));
    // The pattern save* also matches save_new and save_old, which have no slot number and another
    // name, so they drop out here. The plain file stays, whatever the case of its letters.
    std::erase_if(files, [&](const std::string& file) {
        return GetSlotForPath(file) < 0 && !Text::EqualsIgnoringCase(Paths::Name(file), name);
    });
    return NewestFirst(files);
}

int FileUtil::GetSlotForPath(std::string_view path) {
    // The name save.12 gives 12, while save and save.bak give NO_SLOT.
    const std::string extension = Paths::Extension(path);
    return extension.empty() ? NO_SLOT : TryParseNumber<int>(extension.substr(1)).value_or(NO_SLOT);
}

int FileUtil::GetMostRecentSlot(const std::string& path, bool fixTimestamps) {
    const PathList files = GetFilesForPath(path, /*slotsOnly=*/false);
    if (files.empty()) {
        return NO_SLOT;
    }
    const Duration ahead = GetLastWriteTimeUtc(files.front()) - CDateTime::UtcNow();
    if (fixTimestamps && ahead > Duration()) {
        // All files move by the same amount, so their order holds and the newest ends up one
        // minute in the past: at 12:00, files from 12:10 and 12:04 become 11:59 and 11:53. The
        // list therefore needs no new sorting before the slot of its first file is taken.
        for (const std::string& file : files) {
            SetLastWriteTimeUtc(file, GetLastWriteTimeUtc(file) - (ahead + Duration::Minutes(1)));
        }
    }
    return GetSlotForPath(files.front());
}

DateTime FileUtil::GetLastWriteTimeUtc(const std::string& file) {
    return DateTime::UnixEpoch() + Duration::OfTicks(Files::LastWriteTime(file) / NANOSECONDS_PER_TICK);
}

void FileUtil::SetLastWriteTimeUtc(const std::string& file, DateTime time) {
    // The product with 100 must fit into 64 bits, which allows about 292 years on either side of
    // 1970; a time beyond that is moved to the limit.
    constexpr std::int64_t FARTHEST = INT64_MAX / NANOSECONDS_PER_TICK;
    const std::int64_t ticks = std::clamp((time - DateTime::UnixEpoch()).Ticks(), -FARTHEST, FARTHEST);
    Files::SetLastWriteTime(file, ticks * NANOSECONDS_PER_TICK);
}

void FileUtil::WriteAllBytes(const std::string& filename, ByteView bytes) {
    Files::Write(filename, bytes);
}

Bytes FileUtil::ReadAllBytes(const std::string& filename) {
    Bytes bytes(Files::Size(filename));
    DiskStream file(filename, FileOpening::Read);
    ReadFully(file, bytes);
    return bytes;
}

void FileUtil::CopyFileOrDirectory(const std::string& from, const std::string& to, bool copySubDirs) {
    if (Files::FolderExists(from)) {
        CopyDirectory(from, to, copySubDirs);
    } else {
        Files::Copy(from, to);
    }
}

void FileUtil::CopyDirectory(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs) {
    if (!Files::FolderExists(sourceDirName)) {
        throw DirectoryNotFoundError("Source directory does not exist or could not be found: " + sourceDirName);
    }
    // Listed first, since the destination may be about to become one of them.
    const PathList subfolders = copySubDirs ? Files::ListFolders(sourceDirName) : PathList();
    Files::CreateFolder(destDirName);
    // The first error ends the copying and leaves what has been copied, so a second attempt meets
    // destination files that exist already.
    for (const std::string& file : Files::List(sourceDirName)) {
        Files::Copy(file, Paths::Combine(destDirName, Paths::Name(file)));
    }
    for (const std::string& subfolder : subfolders) {
        CopyDirectory(subfolder, Paths::Combine(destDirName, Paths::Name(subfolder)), copySubDirs);
    }
}

void FileUtil::DebugCorruptFile(const std::string& path) {
    if (GameHooks::isDebug()) {
        Files::Write(path, Bytes{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0});
    }
}

void FileUtil::ClearTheWay(const std::string& place) {
    if (Files::FolderExists(place)) {
        const std::string aside = SetAside(place, IN_THE_WAY_SUFFIX);
        LogError(fmt::format("'{}' is no file: it has been moved to '{}'.", place, aside));
    }
}

std::string FileUtil::SetAside(const std::string& path, std::string_view suffix) {
    const auto taken = [](const std::string& name) { return Files::Exists(name) || Files::FolderExists(name); };
    std::string aside = path + std::string(suffix);
    // Files and folders both count as taken. For save and the suffix _in_the_way, the names tried
    // are save_in_the_way, save_in_the_way2, save_in_the_way3 and so on.
    for (int number = 2; taken(aside); ++number) {
        aside = path + std::string(suffix) + std::to_string(number);
    }
    Files::Move(path, aside);
    return aside;
}

void FileUtil::LogError(const std::string& text) {
    QuexDebug::LogError("[FileUtil] " + text);
}

}  // namespace zemlin
