#include "storage/logging/QuexDebug.h"

#include "engine/platform/Console.h"

namespace zemlin {

void QuexDebug::LogError(std::string_view message, const Object* context) {
    Console::Error(message, context);
}

}  // namespace zemlin
