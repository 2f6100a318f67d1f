#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Works on the text of paths; never looks at the disk.
class Paths {
public:
    static constexpr char SEPARATOR = '/';

    static bool IsRooted(std::string_view path) { return path.starts_with(SEPARATOR); }

    /// Joins with one separator. A rooted `second` replaces `first`, and an empty part adds nothing.
    static std::string Combine(std::string_view first, std::string_view second);

    /// Rooted at the working folder, without ".", ".." or a closing separator.
    static std::string Full(std::string_view path);

    /// Whether `path` is `folder` or lies below it. Both must be full paths.
    static bool IsInside(std::string_view path, std::string_view folder);

    /// What comes before the last separator: "a/b" for "a/b/c.txt", empty for "c.txt".
    static std::string Parent(std::string_view path);
    /// What comes after the last separator: "c.txt".
    static std::string Name(std::string_view path);
    /// The name without its extension: "c".
    static std::string Stem(std::string_view path);
    /// The name from its last dot on: ".txt". Empty when it has no dot.
    static std::string Extension(std::string_view path);
};

}  // namespace engine
