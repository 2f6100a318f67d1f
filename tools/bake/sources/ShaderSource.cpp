/*
 * Bakes a shader into one self-contained source text. BakeShader has Expand paste in the included
 * files, recursively, then reads the shader's name from the result, offers it to the job and emits
 * the source.
 */
#include <filesystem>
#include <iomanip>
#include <set>
#include <sstream>

#include "bake/Extension.h"
#include "engine/render/Shader.h"

namespace bake {

namespace {

/// A file's text, with each `#include "relative/path"` replaced by the file that it names, once at most.
std::string Expand(Job& job, const std::filesystem::path& path, std::set<std::string>& seen) {
    // Noted before the file is read, so that files including each other come to an end.
    if (!seen.insert(path).second) {
        return {};
    }
    std::string source;
    std::istringstream lines(job.ReadText(path));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        if (std::string first, included; words >> first >> std::quoted(included) && first == "#include") {
            // Normalised, so that two spellings of one path count as the same file.
            source += Expand(job, (path.parent_path() / included).lexically_normal(), seen);
        } else {
            source += line + '\n';
        }
    }
    return source;
}

void BakeShader(Job& job, const std::string& path) {
    std::set<std::string> seen;
    const std::string source = Expand(job, path, seen);
    job.Offer("shader", Shader::ReadSettings(source).name);
    job.Emit(ResourceOf(path), ValueMap{{std::string(TYPE_KEY), "Shader"}, {"source", source}});
}

const Extension GLSL(SourceKind{".glsl", &BakeShader});

}  // namespace

}  // namespace bake
