#pragma once

#include <string_view>

#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The game's plain debug log.
class QuexDebug {
public:
    // TODO(logging): the other kinds of message, and long messages in parts.
    static void LogError(std::string_view message, const Object* context = nullptr);
};

}  // namespace zemlin
