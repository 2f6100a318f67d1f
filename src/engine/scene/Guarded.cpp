/*
 * Counts and logs exceptions that guarded calls have caught.
 */
#include "engine/scene/Guarded.h"

#include "engine/platform/Console.h"

namespace engine {

namespace {

constinit int escapedExceptions = 0;

}  // namespace

void ReportEscapedException() {
    ++escapedExceptions;
    // Null outside a handler, so call this from a catch block.
    Console::Exception(std::current_exception());
}

int EscapedExceptionCount() {
    return escapedExceptions;
}

}  // namespace engine
