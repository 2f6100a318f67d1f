/*
 * Works out the folders the program uses and holds the one data folder that the whole process
 * shares. ClaimData prepares a folder, locks a file in it and then goes through SetData, which can
 * also be called alone for a folder without a lock. Data throws until one of them has run, and
 * Cache is derived from Data. The other paths are worked out from the environment or the system at
 * each call.
 */
#include "engine/platform/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/platform/OpenFile.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"

namespace engine {
namespace {

constexpr std::string_view LOCK_FILE = ".lock";
constexpr std::string_view CACHE_FOLDER = "Cache";

/// Written at start-up, before there are other threads.
struct FolderState {
    std::string data;
    std::unique_ptr<OpenFile> lock;  ///< The system releases it however the process ends, so it is never stale.
};

constinit FirstUse<FolderState> state;

/// Empty unless the variable holds a rooted path.
std::string FolderFromEnvironment(const char* variable) {
    // An unset, empty or relative value is treated alike, so callers only have to test for an
    // empty result.
    const char* value = std::getenv(variable);
    return value && Paths::IsRooted(value) ? value : "";
}

}  // namespace

void Folders::ClaimData(const std::string& path) {
    const std::string folder = Paths::Full(path);
    Files::CreateFolder(folder);
    // CreateFolder accepts a folder that exists, even a read-only one, so permission is tested
    // separately. Files in a folder can't be reached without X_OK either.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        ThrowFileError("write to the data folder", folder);
    }
    // Update creates the file or leaves an existing one as it is. The claim is the lock and not
    // the file's presence, so one left from an earlier run does no harm.
    auto lock = std::make_unique<OpenFile>(Paths::Combine(folder, LOCK_FILE), FileOpening::Update);
    if (!lock->TryLock()) {
        throw IoError(fmt::format("The data folder '{}' is in use by another running copy.", folder));
    }
    // SetData drops whatever lock is held, so the new one must be stored after it.
    SetData(folder);
    state->lock = std::move(lock);
}

void Folders::SetData(const std::string& path) {
    const std::string folder = Paths::Full(path);
    // Missing parents are created too, so this makes the data folder itself as well.
    Files::CreateFolder(Paths::Combine(folder, CACHE_FOLDER));
    state->data = folder;
    state->lock.reset();
}

std::string Folders::DefaultData(std::string_view application) {
    if (const std::string shared = FolderFromEnvironment("XDG_DATA_HOME"); !shared.empty()) {
        return Paths::Combine(shared, application);
    }
    if (const std::string home = FolderFromEnvironment("HOME"); !home.empty()) {
        // With HOME as "/home/me" and the application "Game", this gives
        // "/home/me/.local/share/Game".
        return Paths::Combine(Paths::Combine(home, ".local/share"), application);
    }
    throw DirectoryNotFoundError("There is no default data folder: neither XDG_DATA_HOME nor HOME is set.");
}

bool Folders::HasData() {
    return !state->data.empty();
}

std::string Folders::Data() {
    if (!HasData()) {
        throw InvalidOperationError("No data folder has been chosen.");
    }
    return state->data;
}

std::string Folders::Cache() {
    return Paths::Combine(Data(), CACHE_FOLDER);
}

std::string Folders::Program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string Folders::Temporary() {
    const std::string chosen = FolderFromEnvironment("TMPDIR");
    return chosen.empty() ? "/tmp" : Paths::Full(chosen);
}

std::string Folders::CreateTemporary(std::string_view prefix) {
    std::string path = Paths::Combine(Temporary(), fmt::format("{}-XXXXXX", prefix));
    // mkdtemp writes the final name over the six X's in the string's own buffer, so `path` must
    // not be const and names the new folder afterwards.
    if (!mkdtemp(path.data())) {
        ThrowFileError("create a folder in", Temporary());
    }
    return path;
}

}  // namespace engine
