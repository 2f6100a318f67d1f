/*
 * Remembers the path of one temporary folder, which `Create` makes and `Delete` removes with its
 * contents, ignoring errors.
 */
#include "drive/ScratchData.h"

#include <filesystem>

#include "engine/platform/Folders.h"

namespace zemlin::drive {

namespace {

std::string folder;

}  // namespace

std::string ScratchData::Create() {
    return folder = engine::Folders::CreateTemporary("zemlin-drive");
}

void ScratchData::Delete() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace zemlin::drive
