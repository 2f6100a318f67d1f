#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Value.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class JsonContext;

/// The text layer of `JsonApi`. It reads more than JSON: commas are optional, numbers may be hexadecimal, and whatever
/// follows the first value is ignored. The last error is kept for each thread.
class JsonParser {
public:
    /// Characters that the writer makes room for at first.
    static inline int BuilderCapacity = 2000;

    /// Null for a malformed text, or one nested too deeply. A bad number or "\u" escape throws instead.
    static Value DeserializeDom(std::string_view text);
    /// None if the tree holds a date or a GUID. Throws for a number that is not finite.
    static std::optional<std::string> SerializeDom(const Value& tree, const Shared<JsonContext>& context = nullptr);

    static bool LastDecodeSuccessful() { return GetLastErrorIndex() == -1; }
    /// In bytes; -1 after a success.
    static int GetLastErrorIndex();
    static std::string GetLastErrorSnippet();
};

}  // namespace zemlin
