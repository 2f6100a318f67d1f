#include "storage/json/FileStringStorage.h"

#include "engine/platform/Files.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

}  // namespace

bool FileStringStorage::CanRead() {
    Read();
    return true;
}

bool FileStringStorage::Overwrite(std::string_view text) {
    Files::WriteAtomically(_path, AsBytes(std::string(BYTE_ORDER_MARK).append(text) + "\n"));
    return true;
}

std::string FileStringStorage::Read() {
    if (!Files::Exists(_path)) {
        Files::WriteText(_path, "");
    }
    const std::string text = Files::ReadText(_path);
    return text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
}

}  // namespace zemlin
