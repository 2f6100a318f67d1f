#pragma once

#include "engine/runtime/Errors.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Far deeper than any record, and far too shallow to exhaust a thread's stack. It also ends a walk through a cycle.
inline constexpr int MAX_NESTING_DEPTH = 100;

/// One level of a recursive reader or writer, counted in `depth` for as long as it lives.
class NestingLevel {
public:
    /// Throws `FormatError` beyond `MAX_NESTING_DEPTH`.
    explicit NestingLevel(int& depth) : _depth(depth) {
        if (_depth >= MAX_NESTING_DEPTH) {
            throw FormatError("The document is nested too deeply.");
        }
        ++_depth;
    }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    ~NestingLevel() { --_depth; }

private:
    int& _depth;
};

}  // namespace zemlin
