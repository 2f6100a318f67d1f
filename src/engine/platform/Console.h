#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/runtime/Delegate.h"

namespace engine {

enum class ConsoleKind { Message, Warning, Error, Exception };

enum class StackTraceMode {
    None,
    ProgramOnly,  ///< Leaves out the frames of system libraries.
    Full,
};

struct ConsoleEntry {
    ConsoleKind kind = ConsoleKind::Message;
    std::string text;
    std::string stackTrace;  ///< One frame a line, as `addr2line` takes them. Empty in mode `None`.
    ObjectHandle context;    ///< The object that the entry is about, if any.
};

/// Where all logging ends up: on standard error, and with the listeners. Usable from any thread.
///
/// The terminal shows stack traces only when the environment has ENGINE_STACK_TRACES; listeners always get them.
class Console {
public:
    using Listener = Callback<const ConsoleEntry&>;

    static void Message(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Exception(const std::exception& error, const Object* context = nullptr);
    /// For `catch (...)`: pass `std::current_exception()`.
    static void Exception(const std::exception_ptr& error, const Object* context = nullptr);
    static void Write(ConsoleKind kind, std::string_view text, const Object* context = nullptr);

    /// The caller's own, as an entry would carry it.
    static std::string StackTrace();

    /// `ProgramOnly` for every kind at first.
    static StackTraceMode TraceMode(ConsoleKind kind);
    static void SetTraceMode(ConsoleKind kind, StackTraceMode mode);

    /// A listener is called on the writer's thread, one entry at a time. What it writes itself reaches no listener.
    static void AddListener(const Listener& listener);
    static void RemoveListener(const Listener& listener);

    /// Keeps entries of a milder kind off the terminal. They are still counted and heard.
    static void SetMildestPrinted(ConsoleKind kind);

    /// The entries of one kind since the program started.
    static int Count(ConsoleKind kind);
    /// Errors and exceptions together.
    static int ErrorCount();
};

/// The name of an error's type without its namespace: "FileNotFoundError".
std::string ErrorTypeName(const std::exception& error);

/// An error's full text: its type and message, then those of the errors that led to it.
std::string DescribeError(const std::exception& error);
std::string DescribeError(const std::exception_ptr& error);

}  // namespace engine
