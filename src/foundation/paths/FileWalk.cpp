#include "foundation/paths/FileWalk.h"

#include <algorithm>

#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"
#include "storage/logging/Log.h"

namespace zemlin {
namespace {

void AppendListing(std::deque<std::string>& paths, const auto& list) {
    try {
        std::ranges::move(list(), std::back_inserter(paths));
    } catch (const IoError& error) {
        Log::Utilities().LogErrorFormat("{0}", DescribeError(error));
    }
}

}  // namespace

FileWalk::Cursor::Cursor(std::string folder, std::string pattern)
    : _pattern(std::move(pattern)), _folders{std::move(folder)} {
    FindMoreFiles();
}

FileWalk::Cursor& FileWalk::Cursor::operator++() {
    _files.pop_front();
    FindMoreFiles();
    return *this;
}

void FileWalk::Cursor::FindMoreFiles() {
    while (_files.empty() && !_folders.empty()) {
        const std::string folder = std::move(_folders.front());
        _folders.pop_front();
        AppendListing(_folders, [&] { return Files::ListFolders(folder); });
        AppendListing(_files, [&] { return Files::List(folder, _pattern); });
    }
}

}  // namespace zemlin
