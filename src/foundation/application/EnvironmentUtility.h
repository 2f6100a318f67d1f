/*
 * Offers the process's environment variables as optionals, beside platform constants fixed at
 * compile time. The named getters all go through `GetEnvironmentVariable`, so each reads afresh
 * and answers no value for a variable not set.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Errors.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(ActiveTargetPlatform, Unknown, Android, iOS, Standalone);

struct EnvironmentException : Error {
    EnvironmentException() : Error({}) {}
};

class BaseEnvironment {
public:
    static constexpr bool IsRunningUnitTests() { return false; }
};

/// What a build machine tells the process.
class EnvironmentUtility : public BaseEnvironment {
public:
    using Variable = std::optional<std::string>;

    // The qualification is needed, since inside the class the constant hides the enumeration of
    // the same name. It does not follow the running platform, and the string below must be changed
    // along with it.
    static constexpr zemlin::ActiveTargetPlatform ActiveTargetPlatform = zemlin::ActiveTargetPlatform::Android;
    static constexpr const char* ActiveTargetPlatformString = "android";

    static Variable BuildNumber() { return GetEnvironmentVariable("BUILD_NUMBER"); }
    static Variable Workspace() { return GetEnvironmentVariable("WORKSPACE"); }
    static Variable Path() { return GetEnvironmentVariable("PATH"); }
    static Variable GitCommit() { return GetEnvironmentVariable("GIT_COMMIT"); }
    static Variable GitBranch() { return GetEnvironmentVariable("GIT_BRANCH"); }

    static Variable GetEnvironmentVariable(const std::string& name);
    /// No value unsets it.
    static void SetEnvironmentVariable(const std::string& name, const Variable& value);
    /// An empty one does not count.
    static bool HasEnvironmentVariable(const std::string& name) {
        // Unset and set to nothing both end as an empty string here, so both answer false.
        return !GetEnvironmentVariable(name).value_or("").empty();
    }

    static bool IsBatchMode();
    static bool IsMainThread();
};

}  // namespace zemlin
