/*
 * Joins a shader file and those it includes into one text, walking depth first so that each file's
 * lines land where its #include stood.
 */
#include "engine/render/ShaderFile.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/runtime/Errors.h"

namespace engine {

namespace {

void Append(ShaderFile& shader, const std::filesystem::path& path) {
    if (std::ranges::count(shader.files, path) > 0) {
        return;
    }
    // Listed before its lines are read, so that files which include each other do not recurse for
    // ever.
    shader.files.push_back(path);
    std::ifstream file(path);
    if (!file) {
        throw FileNotFoundError("The shader file '" + path.string() + "' cannot be read.");
    }
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        if (std::string first, included; words >> first >> std::quoted(included) && first == "#include") {
            // Relative to the including file. The normal form turns "lib/../a.glsl" into "a.glsl",
            // so that a repeat is recognised by its path.
            Append(shader, (path.parent_path() / included).lexically_normal());
        } else {
            shader.source += line + '\n';
        }
    }
}

}  // namespace

ShaderFile ShaderFile::Read(const std::filesystem::path& path) {
    ShaderFile shader;
    Append(shader, path.lexically_normal());
    return shader;
}

}  // namespace engine
