#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zemlin {

/// Joins each path to the address with exactly one slash.
inline std::string Append(std::string uri, std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths) {
        uri.erase(uri.find_last_not_of('/') + 1);
        while (path.starts_with('/')) {
            path.remove_prefix(1);
        }
        uri.append("/").append(path);
    }
    return uri;
}

}  // namespace zemlin
