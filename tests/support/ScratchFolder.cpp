/*
 * Makes a temporary folder and removes it with its contents, ignoring an error in the removal.
 */
#include "support/ScratchFolder.h"

#include <filesystem>

#include "engine/platform/Folders.h"

namespace engine {

ScratchFolder::ScratchFolder() : _path(Folders::CreateTemporary("zemlin-test")) {}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
