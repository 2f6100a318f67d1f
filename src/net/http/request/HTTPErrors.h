#pragma once

#include "engine/runtime/Errors.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct HTTPException : engine::Error {
    using engine::Error::Error;
};

/// The host is paused after earlier failures, so nothing was sent.
struct HTTPBackOffException : HTTPException {
    using HTTPException::HTTPException;
};

/// A secure connection failed, or a redirect would lower security.
struct HTTPSecurityException : HTTPException {
    using HTTPException::HTTPException;
};

/// The request was canceled or timed out.
struct HTTPRequestCanceledException : engine::Error {
    using engine::Error::Error;
};

}  // namespace zemlin
