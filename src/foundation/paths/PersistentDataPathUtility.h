#pragma once

#include <string>
#include <string_view>

namespace zemlin {

/// Named folders below one parent. A subdirectory must be a relative path; results have forward slashes.
class PersistentDataPathUtility {
public:
    /// Below the data folder.
    PersistentDataPathUtility();
    explicit PersistentDataPathUtility(std::string fullPath) : ParentPath(std::move(fullPath)) {}

    std::string GetStorageLocationDirectory(std::string_view subdirectory) const;
    /// Makes the folder, and answers the path of a file in it.
    std::string CreateStorageLocation(std::string_view subdirectory, std::string_view filename) const;
    /// With everything in it. False if there is no such folder; an `ArgumentError` if it lies outside the parent.
    bool DeleteStorageLocation(std::string_view subdirectory) const;

    std::string ParentPath;
};

}  // namespace zemlin
