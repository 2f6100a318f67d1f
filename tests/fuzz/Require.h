#pragma once

#include <cstdlib>

/// Crashes when `holds` is false, which the fuzzer keeps as a finding.
inline void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}
