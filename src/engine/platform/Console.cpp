/*
 * Counts, prints and passes on log entries, and turns exceptions into text. The shorthand calls
 * all lead to Write, which holds one mutex from the count to the last listener, so entries from
 * several threads come out whole and one after another. The settings of each kind and the
 * listeners sit behind that same mutex. Since it is held while listeners run, a slow listener
 * holds up the other threads that log.
 */
#include "engine/platform/Console.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <typeinfo>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/ScopeExit.h"

namespace engine {
namespace {

constexpr int MAX_TRACE_FRAMES = 48;

struct Channel {
    const char* label;
    StackTraceMode traceMode = StackTraceMode::ProgramOnly;
    int count = 0;
};

struct ConsoleState {
    std::recursive_mutex mutex;  ///< Recursive, because listeners may write.
    // Indexed by the value of ConsoleKind, so the order here must follow the enumerators.
    std::array<Channel, 4> channels = {{{""}, {"warning: "}, {"error: "}, {"exception: "}}};
    Event<const ConsoleEntry&> listeners;
    bool isNotifying = false;
    // Read once, when the state is made; a later change of the environment has no effect.
    bool printsTraces = std::getenv("ENGINE_STACK_TRACES") != nullptr;
    ConsoleKind mildestPrinted = ConsoleKind::Message;

    Channel& Of(ConsoleKind kind) { return channels.at(static_cast<std::size_t>(kind)); }
};

constinit FirstUse<ConsoleState> state;

// Looks up its own address to learn which module is the program, then keeps the frames whose
// module has the same base address. Frames that dladdr cannot place are left out in every mode.
std::string CaptureStackTrace(StackTraceMode mode) {
    Dl_info program{};
    if (mode == StackTraceMode::None || !dladdr(reinterpret_cast<void*>(&CaptureStackTrace), &program)) {
        return {};
    }
    std::array<void*, MAX_TRACE_FRAMES> frames{};
    const int count = backtrace(frames.data(), MAX_TRACE_FRAMES);
    std::string trace;
    // Frame 0 is this function itself.
    for (int i = 1; i < count; ++i) {
        Dl_info module{};
        if (dladdr(frames[i], &module) && (mode == StackTraceMode::Full || module.dli_fbase == program.dli_fbase)) {
            // Relative to where the module was loaded, so the number is the same in each run even
            // if the system loads it elsewhere.
            const auto offset = static_cast<char*>(frames[i]) - static_cast<char*>(module.dli_fbase);
            trace += fmt::format("  at {} {:#x}\n", module.dli_fname, offset);
        }
    }
    return trace;
}

void Print(const ConsoleEntry& entry) {
    // Joined first, so that an entry goes out in a single write.
    const std::string line =
        state->Of(entry.kind).label + entry.text + '\n' + (state->printsTraces ? entry.stackTrace : "");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Notify(const ConsoleEntry& entry) {
    // Already true only when a listener on this thread is writing, as other threads wait at the
    // mutex. Its entry has been counted and, if severe enough, printed by now; going on would call
    // the listeners without end.
    if (std::exchange(state->isNotifying, true)) {
        return;
    }
    const ScopeExit done([] { state->isNotifying = false; });
    try {
        state->listeners.Raise(entry);
    } catch (...) {
        // The flag is still set here, so the report of a listener's failure is not sent to the
        // listeners, which might fail again.
        Console::Exception(std::current_exception());
    }
}

}  // namespace

void Console::Message(std::string_view text, const Object* context) {
    Write(ConsoleKind::Message, text, context);
}

void Console::Warning(std::string_view text, const Object* context) {
    Write(ConsoleKind::Warning, text, context);
}

void Console::Error(std::string_view text, const Object* context) {
    Write(ConsoleKind::Error, text, context);
}

void Console::Exception(const std::exception& error, const Object* context) {
    Write(ConsoleKind::Exception, DescribeError(error), context);
}

void Console::Exception(const std::exception_ptr& error, const Object* context) {
    Write(ConsoleKind::Exception, DescribeError(error), context);
}

void Console::Write(ConsoleKind kind, std::string_view text, const Object* context) {
    const std::lock_guard lock(state->mutex);
    Channel& channel = state->Of(kind);
    ++channel.count;

    ConsoleEntry entry{
        .kind = kind, .text = std::string(text), .context = context ? context->Handle() : ObjectHandle()};
    // Walking the stack is costly, so it is done only if somebody will see the result.
    if (state->printsTraces || state->listeners.HasHandlers()) {
        entry.stackTrace = CaptureStackTrace(channel.traceMode);
    }
    // Relies on ConsoleKind running from mildest to most severe: with Error set, messages and
    // warnings are skipped, while errors and exceptions are printed.
    if (kind >= state->mildestPrinted) {
        Print(entry);
    }
    Notify(entry);
}

std::string Console::StackTrace() {
    return CaptureStackTrace(StackTraceMode::ProgramOnly);
}

StackTraceMode Console::TraceMode(ConsoleKind kind) {
    const std::lock_guard lock(state->mutex);
    return state->Of(kind).traceMode;
}

void Console::SetTraceMode(ConsoleKind kind, StackTraceMode mode) {
    const std::lock_guard lock(state->mutex);
    state->Of(kind).traceMode = mode;
}

void Console::AddListener(const Listener& listener) {
    const std::lock_guard lock(state->mutex);
    state->listeners.Add(listener);
}

void Console::RemoveListener(const Listener& listener) {
    const std::lock_guard lock(state->mutex);
    state->listeners.Remove(listener);
}

void Console::SetMildestPrinted(ConsoleKind kind) {
    const std::lock_guard lock(state->mutex);
    state->mildestPrinted = kind;
}

int Console::Count(ConsoleKind kind) {
    const std::lock_guard lock(state->mutex);
    return state->Of(kind).count;
}

int Console::ErrorCount() {
    return Count(ConsoleKind::Error) + Count(ConsoleKind::Exception);
}

std::string ErrorTypeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : mangled;
    std::free(demangled);
    // The search for the scope starts at the first angle bracket, so that colons within template
    // arguments don't count: engine::Wrapped<std::string> gives Wrapped<std::string>, not string>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string DescribeError(const std::exception& error) {
    std::string text = ErrorTypeName(error) + ": " + error.what();
    // Calls itself through the inner error, so a chain of causes is written from the outermost to
    // the root, each on a new line.
    if (const auto* ours = dynamic_cast<const Error*>(&error); ours && ours->Inner()) {
        text += "\n  caused by " + DescribeError(ours->Inner());
    }
    return text;
}

std::string DescribeError(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the type behind the pointer is found, and it needs a pointer that
        // isn't null.
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& known) {
        return DescribeError(known);
    } catch (...) {
        return "An error of an unknown type";
    }
    return "No error";
}

}  // namespace engine
