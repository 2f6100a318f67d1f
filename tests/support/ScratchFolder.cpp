#include "support/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/runtime/Errors.h"

namespace engine {

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "zemlin-test-XXXXXX") {
    if (!mkdtemp(_path.data())) {
        throw IoError("Cannot make the scratch folder " + _path);
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
