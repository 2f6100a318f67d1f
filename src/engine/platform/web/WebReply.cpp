#include "engine/platform/web/WebReply.h"

#include <fmt/core.h>

#include "engine/platform/Console.h"

namespace engine {

WebReply WebReply::RefuseAsTooLarge(const WebAddress& from, std::size_t limit) {
    // Without the query, which may carry a player's identifiers.
    Console::Error(fmt::format("Refused the reply of {}{}: it is larger than the {} bytes that the request allows.",
                               from.Origin(), from.path, limit));
    return Failure(
        fmt::format("The reply was refused: it is larger than the {} bytes that the request allows.", limit));
}

}  // namespace engine
