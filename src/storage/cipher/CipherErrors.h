/*
 * Declares two separate kinds of `Error`, so that a handler can catch one without the other.
 */
#pragma once

#include "engine/runtime/Errors.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct EncryptionException : Error {
    using Error::Error;
};

struct DecryptionException : Error {
    using Error::Error;
};

}  // namespace zemlin
