#pragma once

namespace engine {

/// Logs the exception that is being handled, and counts it.
void ReportEscapedException();

/// How many have escaped a callback or a routine since start-up.
int EscapedExceptionCount();

/// Runs game code for the engine: an exception ends only that call. Answers whether it ended normally.
template <class Call>
bool Guarded(const Call& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportEscapedException();
        return false;
    }
}

}  // namespace engine
