#include "MappedDocument.h"
#include "engine/runtime/Errors.h"
#include "storage/json/JsonApi.h"

using namespace zemlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<std::string> written;
    try {
        const Value tree = JsonApi::DeserializeDom(AsText({data, size}));
        written = JsonApi::SerializeDom(tree);
        JsonApi::ReflectionDeserializeDom<MappedDocument>(tree);
    } catch (const Error&) {
        // A bad number or escape, or a tree that does not fit the record.
    }
    // Whatever was written can be read.
    if (written) {
        JsonApi::DeserializeDom(*written);
        if (!JsonApi::LastDecodeSuccessful()) {
            __builtin_trap();
        }
    }
    return 0;
}
