/*
 * Wraps the process's environment, command line and thread check.
 */
#include "foundation/application/EnvironmentUtility.h"

#include <cstdlib>

#include "engine/platform/Files.h"
#include "engine/platform/Threads.h"

namespace zemlin {

EnvironmentUtility::Variable EnvironmentUtility::GetEnvironmentVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // Copied at once, as a later `setenv` may invalidate the pointer. A variable set to nothing
    // stays distinct from one not set.
    return value ? Variable(value) : std::nullopt;
}

void EnvironmentUtility::SetEnvironmentVariable(const std::string& name, const Variable& value) {
    // The 1 overwrites a value already there. Both calls fail on a name that is empty or contains
    // '='.
    if ((value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str())) != 0) {
        throw ArgumentError("'" + name + "' cannot name an environment variable.", "name");
    }
}

bool EnvironmentUtility::IsBatchMode() {
    return Files::ReadText("/proc/self/cmdline").find("-batchmode") != std::string::npos;
}

bool EnvironmentUtility::IsMainThread() {
    return Threads::IsMain();
}

}  // namespace zemlin
