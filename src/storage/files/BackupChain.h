#pragma once

#include <string>

namespace zemlin {

/// The older copies of a file, each named after the one before it plus ".bak". The file itself is never missing while
/// they are moved about.
class BackupChain {
public:
    /// Makes the file's present content its newest backup, and keeps no more than `backups` of them.
    static void Push(const std::string& path, int backups);

    /// Replaces the file with its newest backup, and moves the others up. False if there is none. A failure is undone.
    static bool Revert(const std::string& path);
};

}  // namespace zemlin
