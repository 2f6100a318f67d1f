/*
 * Stores job reports and baked files on disk, using each file's modification time as the time of
 * its last use. A job's folder holds one report for each state of its inputs, and Find tries them
 * until the facts of one still hold. Files are kept apart from reports, under the hash of their
 * content. Failed writes are swallowed and damaged entries count as absent, so a fault costs only
 * time.
 */
#include "bake/core/Cache.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/core.h>
#include <unistd.h>

#include "bake/core/Hash.h"
#include "engine/assets/BakedFile.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MAX_SIZE = std::uintmax_t{1} << 30;
constexpr auto TRIM_INTERVAL = std::chrono::hours(1);
constexpr std::size_t MAX_REPORTS_PER_JOB = 12;  ///< One for each state of the files that it reads.

// A failure is harmless: the file merely looks older than it is, and may be removed sooner.
void MarkUsed(const std::string& file) {
    std::error_code ignored;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
}

/// The files in and below a folder, the one used last first.
std::vector<fs::path> ByLastUse(const std::string& folder) {
    // A multimap, since files with equal times must all be listed.
    std::multimap<fs::file_time_type, fs::path, std::greater<>> sorted;
    std::error_code error;
    // A folder that doesn't exist sets the error at once, and the list stays empty.
    for (fs::recursive_directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
        if (std::error_code ignored; entry->is_regular_file(ignored)) {
            sorted.emplace(entry->last_write_time(ignored), entry->path());
        }
    }
    std::vector<fs::path> files;
    for (const auto& [time, file] : sorted) {
        files.push_back(file);
    }
    return files;
}

void TryWrite(const std::string& file, ByteView bytes) {
    try {
        WriteIfDifferent(file, bytes);
    } catch (const std::exception&) {
        // A bake is sound without its cache.
    }
}

}  // namespace

void WriteIfDifferent(const std::string& file, ByteView bytes) {
    // The sizes are compared first, so that a file of another length is never read.
    if (Files::Exists(file) && Files::Size(file) == std::ssize(bytes) && AsText(Files::Read(file)) == AsText(bytes)) {
        return;
    }
    // Not `Files::WriteAtomically`: waiting for the disk would take longer than baking, and a checksum guards each
    // file.
    const std::string draft = fmt::format("{}/.draft{}", Paths::Parent(file), gettid());
    Files::CreateFolder(Paths::Parent(file));
    Files::Write(draft, bytes);
    // The draft lies in the same folder, so the rename stays within one file system and readers
    // see either the old file or the new one. The thread's id in its name keeps simultaneous
    // writers apart.
    fs::rename(draft, file);
}

std::string Cache::FolderOf(const std::string& job) const {
    return fmt::format("{}/jobs/{}", _folder, HashOf(AsBytes(_bakerVersion + job)));
}

std::optional<Report> Cache::Find(const std::string& job, Inputs& inputs) const {
    if (_folder.empty()) {
        return {};
    }
    for (const fs::path& file : ByLastUse(FolderOf(job))) {
        try {
            const Report report = Report::FromTree(BakedFile::Decode(Files::Read(file)));
            if (inputs.AreUnchanged(report.facts.AsMap())) {
                MarkUsed(file);
                return report;
            }
        } catch (const Error&) {
            // Damaged, or just removed by another process.
        }
    }
    return {};
}

void Cache::Keep(const std::string& job, const Report& report) const {
    if (_folder.empty()) {
        return;
    }
    const std::string folder = FolderOf(job);
    // Named by the facts, so a second run on the same inputs replaces its report instead of adding
    // one.
    TryWrite(Paths::Combine(folder, HashOfTree(report.facts)), BakedFile::Encode(report.ToTree()));

    const std::vector<fs::path> reports = ByLastUse(folder);
    // One removal is enough, because one call adds at most one report.
    if (std::error_code ignored; reports.size() > MAX_REPORTS_PER_JOB) {
        fs::remove(reports.back(), ignored);
    }
}

std::optional<Bytes> Cache::FindFile(const std::string& hash) const {
    const std::string file = fmt::format("{}/files/{}", _folder, hash);
    try {
        Bytes bytes = Files::Read(file);
        MarkUsed(file);
        // The name is the expected hash, so a damaged file is found out here and counts as
        // missing.
        return HashOf(bytes) == hash ? std::optional(std::move(bytes)) : std::nullopt;
    } catch (const IoError&) {
        return {};
    }
}

void Cache::KeepFile(const std::string& hash, ByteView bytes) const {
    if (!_folder.empty()) {
        TryWrite(fmt::format("{}/files/{}", _folder, hash), bytes);
    }
}

void Cache::Trim() const {
    const std::string stamp = Paths::Combine(_folder, "trimmed");
    std::error_code error;
    const fs::file_time_type trimmedAt = fs::last_write_time(stamp, error);
    if (_folder.empty() || (!error && fs::file_time_type::clock::now() < trimmedAt + TRIM_INTERVAL)) {
        return;
    }
    // Stamped before the long walk, so that other processes that start meanwhile skip theirs.
    // MarkUsed is needed as well, because TryWrite leaves a stamp that is already empty untouched,
    // with its old time.
    TryWrite(stamp, {});
    MarkUsed(stamp);

    std::uintmax_t total = 0;
    // The total grows from the file used last. With three files of 600 MiB, the first stays, the
    // second brings the total to 1200 and goes, and so does the third.
    for (const fs::path& file : ByLastUse(_folder)) {
        const std::uintmax_t size = fs::file_size(file, error);
        total += error ? 0 : size;
        if (total > MAX_SIZE) {
            fs::remove(file, error);
            fs::remove(file.parent_path(), error);  // Only goes if it is empty.
        }
    }
}

}  // namespace bake
