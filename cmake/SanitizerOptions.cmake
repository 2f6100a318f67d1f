# Read by ctest before the tests of a build with sanitizers run, and by the build for the baker that it runs: what each
# sanitizer is to do, and which of its reports lie wholly inside system libraries and are let pass. Options that are
# already set come after, and so win.
set(scripts ${CMAKE_CURRENT_LIST_DIR}/../scripts)
set(ENV{LSAN_OPTIONS} "suppressions=${scripts}/leaks.suppressions print_suppressions=0 $ENV{LSAN_OPTIONS}")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1 $ENV{UBSAN_OPTIONS}")
set(ENV{TSAN_OPTIONS}
    "halt_on_error=1 second_deadlock_stack=1 suppressions=${scripts}/threads.suppressions $ENV{TSAN_OPTIONS}")
