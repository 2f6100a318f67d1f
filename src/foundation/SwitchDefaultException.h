#pragma once

#include "engine/runtime/Errors.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A switch met a value that it has no case for.
struct SwitchDefaultException : Error {
    [[noreturn]] static void Throw(const std::string& value) { throw SwitchDefaultException(value); }

    explicit SwitchDefaultException(const std::string& value)
        : Error("SwitchDefaultException: Add case for '" + value + "'.") {}
};

namespace utilities {

/// The same with a shorter message.
struct SwitchDefaultException : Error {
    [[noreturn]] static void Throw(const std::string& value) { throw SwitchDefaultException(value); }

    explicit SwitchDefaultException(const std::string& value) : Error("Add case for '" + value + "'.") {}
};

}  // namespace utilities

struct InvalidOverrideException : Error {
    explicit InvalidOverrideException(const std::string& message = {}) : Error(message) {}
};

}  // namespace zemlin
