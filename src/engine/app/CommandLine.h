#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"

namespace engine {

/// The person who started the program asked for something that makes no sense.
struct UsageError : Error {
    using Error::Error;
};

/// A program's options, as a table.
struct CommandLine {
    struct Option {
        std::string name;   ///< "--size". One without dashes is a positional argument, which must be given.
        std::string value;  ///< What the help calls its value: "WxH". Empty for a switch.
        std::string help;
        /// Called each time the option is given. It refuses a value by throwing an `Error`.
        std::function<void(const std::string&)> take;
    };

    /// False if it has answered --help or --version, and the program has no more to do. Throws `UsageError`.
    bool Read(int argc, const char* const* argv) const;

    std::string description;
    std::string version;
    std::vector<Option> options;
    std::string footer;
};

/// Runs the body of a `main`. An error that escapes becomes one line on standard error, and the status 2 for a
/// `UsageError` or 1 for any other.
int RunProgram(const char* name, const std::function<int()>& body);

}  // namespace engine
