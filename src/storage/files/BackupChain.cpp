#include "storage/files/BackupChain.h"

#include <limits>

#include "engine/platform/Files.h"
#include "storage/files/SafeFileSystem.h"

namespace zemlin {
namespace {

constexpr const char* PARKED_SUFFIX = ".baktmp";

/// Moves a backup down the chain, or deletes it if there is no room below it.
void MakeWay(const std::string& backup, int levelsBelow) {
    if (!Files::Exists(backup)) {
        return;
    }
    if (levelsBelow <= 0) {
        return Files::Delete(backup);
    }
    const std::string older = backup + SafeFileSystem::BAK_SUFFIX;
    MakeWay(older, levelsBelow - 1);
    Files::Move(backup, older);
}

}  // namespace

void BackupChain::Push(const std::string& path, int backups) {
    if (backups > 0 && Files::Exists(path)) {
        const std::string newest = path + SafeFileSystem::BAK_SUFFIX;
        MakeWay(newest, backups - 1);
        Files::LinkOrCopy(path, newest);
    }
}

bool BackupChain::Revert(const std::string& path) {
    const std::string newest = path + SafeFileSystem::BAK_SUFFIX;
    if (!Files::Exists(newest)) {
        return false;
    }
    const std::string parked = newest + PARKED_SUFFIX;
    Files::MoveOver(newest, parked);
    try {
        Revert(newest);
        Files::MoveOver(parked, path);
    } catch (const IoError&) {
        MakeWay(newest, std::numeric_limits<int>::max());
        Files::Move(parked, newest);
        throw;
    }
    Files::Delete(parked);  // Moving a file over another link to itself leaves both.
    return true;
}

}  // namespace zemlin
