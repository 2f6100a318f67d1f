#pragma once

#include <deque>
#include <iterator>
#include <string>

namespace zemlin {

/// The files in and below a folder that match a pattern, level by level, for a range-based `for`. Folders are read only
/// as the loop gets to them, and one that can't be is logged and skipped.
class FileWalk {
public:
    class Cursor {
    public:
        Cursor(std::string folder, std::string pattern);

        const std::string& operator*() const { return _files.front(); }
        Cursor& operator++();
        bool operator==(std::default_sentinel_t) const { return _files.empty(); }

    private:
        void FindMoreFiles();

        std::string _pattern;
        std::deque<std::string> _folders;
        std::deque<std::string> _files;
    };

    FileWalk(std::string folder, std::string pattern) : _folder(std::move(folder)), _pattern(std::move(pattern)) {}

    Cursor begin() const { return {_folder, _pattern}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::string _folder;
    std::string _pattern;
};

}  // namespace zemlin
