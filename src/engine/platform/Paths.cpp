/*
 * Splits and joins paths as plain text around "/". Full is the one method that depends on the
 * process, since it asks for the working folder. Stem and Extension cut the result of Name at the
 * same dot, so together they give the name back.
 */
#include "engine/platform/Paths.h"

#include <filesystem>

namespace engine {

std::string Paths::Combine(std::string_view first, std::string_view second) {
    if (first.empty() || IsRooted(second)) {
        return std::string(second);
    }
    std::string path(first);
    if (!second.empty() && !first.ends_with(SEPARATOR)) {
        path += SEPARATOR;
    }
    return path.append(second);
}

std::string Paths::Full(std::string_view path) {
    // Each ".." is resolved in the text without following links: "/a/link/../b" becomes "/a/b"
    // wherever the link points.
    const std::filesystem::path rooted = IsRooted(path) ? path : std::filesystem::current_path() / path;
    std::string full = rooted.lexically_normal();
    // Normalizing keeps a closing separator, as in "/a/b/". The root "/" is nothing but one and
    // must stay.
    if (full.size() > 1 && full.ends_with(SEPARATOR)) {
        full.pop_back();
    }
    return full;
}

bool Paths::IsInside(std::string_view path, std::string_view folder) {
    // The system would end the path at a null character, perhaps right after a "..".
    if (!path.starts_with(folder) || path.find('\0') != std::string_view::npos) {
        return false;
    }
    // A common beginning is not enough: "/a/bc" starts with "/a/b", but its next character is "c"
    // and not a separator. A folder such as "/" already ends with one.
    return path.size() == folder.size() || folder.ends_with(SEPARATOR) || path[folder.size()] == SEPARATOR;
}

std::string Paths::Parent(std::string_view path) {
    const std::size_t last = path.rfind(SEPARATOR);
    if (last == std::string_view::npos) {
        return {};
    }
    // For "/c.txt" the separator is at 0, and the parent is "/" rather than an empty text.
    return std::string(path.substr(0, last == 0 ? 1 : last));
}

std::string Paths::Name(std::string_view path) {
    // Without a separator rfind gives npos, and adding 1 wraps round to 0, so the whole text is
    // the name.
    return std::string(path.substr(path.rfind(SEPARATOR) + 1));
}

std::string Paths::Stem(std::string_view path) {
    const std::string name = Name(path);
    // "a.tar.gz" gives "a.tar", and ".lock" gives an empty stem.
    return name.substr(0, name.rfind('.'));
}

std::string Paths::Extension(std::string_view path) {
    const std::string name = Name(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

}  // namespace engine
