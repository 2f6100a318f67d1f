/*
 * Replaces the file's text in one atomic write, and reads it back whole through a stream opened
 * for each call.
 */
#include "storage/json/FileStringStorage.h"

#include "engine/platform/Files.h"
#include "storage/streams/DiskStream.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {

// Opens the file to find out, and closes it again.
bool FileStringStorage::CanRead() {
    return DiskStream(_path, FileOpening::Update).CanRead();
}

bool FileStringStorage::Overwrite(std::string_view text) {
    Files::WriteAtomically(_path, AsBytes(std::string(BYTE_ORDER_MARK).append(text) + "\n"));
    return true;
}

std::string FileStringStorage::Read() {
    DiskStream file(_path, FileOpening::Update);
    return ReadAllText(file);
}

}  // namespace zemlin
