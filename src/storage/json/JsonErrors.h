/*
 * Gives each kind of JSON failure a type of its own under Error, so that a caller can catch one
 * and let the others through.
 */
#pragma once

#include "engine/runtime/Errors.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct JsonSerializationException : Error {
    explicit JsonSerializationException(const std::string& message = "Failed to serialize to JSON.") : Error(message) {}
};

struct JsonReflectionException : Error {
    explicit JsonReflectionException(const std::string& message = "An error occurred in JSON reflection.")
        : Error(message) {}
};

// JsonContext::ResolveKnownReferences catches this one to keep a reference pending.
struct JsonReferenceException : Error {
    using Error::Error;
};

struct SizeLimitException : Error {
    using Error::Error;
};

}  // namespace zemlin
