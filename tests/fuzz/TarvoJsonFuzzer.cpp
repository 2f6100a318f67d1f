#include "MappedDocument.h"
#include "engine/runtime/Errors.h"
#include "storage/mapper/TarvoJson.h"

using namespace zemlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Value tree;
    try {
        tree = TarvoJson::Deserialize(AsText({data, size}), size % 2 == 0);
    } catch (const FormatError&) {
        return 0;
    }
    MappedDocument::ReadFrom(tree);
    // Whatever was read can be written, and that can be read.
    TarvoJson::Deserialize(TarvoJson::Serialize(tree, true));
    return 0;
}
