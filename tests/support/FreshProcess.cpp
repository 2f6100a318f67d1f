/*
 * Forks the test process so that a body's changes to static state die with the copy. The child
 * turns its outcome into an exit code, and the parent turns any other wait status than 0 into a
 * failure at the caller's line.
 */
#include "support/FreshProcess.h"

#include <cstdio>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/Frame.h"
#include "engine/platform/Console.h"

namespace engine {

namespace {

int FailureCount() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int index = 0; index < result.total_part_count(); ++index) {
        failures += result.GetTestPartResult(index).failed() ? 1 : 0;
    }
    return failures;
}

[[noreturn]] void RunAndExit(const std::function<void()>& body) {
    // The fork copies failures that the test already had, so only ones added since count against
    // the body.
    const int inherited = FailureCount();
    try {
        body();
        Frame::ShutDown();
    } catch (...) {
        ADD_FAILURE() << DescribeError(std::current_exception());
    }
    // `_exit` skips the flushing that a normal exit does, so buffered output would be lost without
    // this.
    std::fflush(nullptr);
    _exit(FailureCount() > inherited ? 1 : 0);
}

}  // namespace

void InFreshProcess(const std::function<void()>& body, std::source_location caller) {
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        RunAndExit(body);
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) {
        ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
            << "The process ended with wait status " << status;
    }
}

}  // namespace engine
