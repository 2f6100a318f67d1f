#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// A shader's source file, with each `#include "relative/path"` replaced by the file that it names, once at most.
struct ShaderFile {
    /// Throws `FileNotFoundError` for a file that cannot be read.
    static ShaderFile Read(const std::filesystem::path& path);

    std::string source;
    std::vector<std::filesystem::path> files;  ///< Every one that went into it.
};

}  // namespace engine
