#pragma once

#include <optional>

#include "bake/core/Inputs.h"
#include "bake/core/Report.h"

namespace bake {

/// Keeps what jobs made, for every checkout and build of this user. Usable from any thread, and by several processes
/// at once. Whatever is missing, damaged or can't be written is simply baked again.
class Cache {
public:
    /// With an empty folder nothing is kept.
    Cache(std::string folder, std::string bakerVersion)
        : _folder(std::move(folder)), _bakerVersion(std::move(bakerVersion)) {}

    /// The report of an earlier run of that job whose facts still hold.
    std::optional<Report> Find(const std::string& job, Inputs& inputs) const;
    void Keep(const std::string& job, const Report& report) const;

    std::optional<Bytes> FindFile(const std::string& hash) const;
    void KeepFile(const std::string& hash, ByteView bytes) const;

    /// Forgets what has gone unused longest, if it has grown too large. Does nothing if it was done within the hour.
    void Trim() const;

private:
    std::string FolderOf(const std::string& job) const;

    std::string _folder;
    std::string _bakerVersion;
};

/// Replaces a file in one step, unless it holds these bytes already. Creates its folder.
void WriteIfDifferent(const std::string& file, ByteView bytes);

}  // namespace bake
