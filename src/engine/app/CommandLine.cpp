/*
 * Turns the option table into a CLI11 parser, and failures into messages and exit statuses. Read
 * registers each option through Add and parses, and RunProgram catches what escapes from the body.
 */
#include "engine/app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace engine {

namespace {

constexpr int FAILURE_STATUS = 1;
constexpr int USAGE_STATUS = 2;

void Add(CLI::App& parser, const CommandLine::Option& option) {
    // Refers to the option in the table, which outlives the parser that Read makes.
    const auto take = [&option](const std::string& value) {
        try {
            option.take(value);
        } catch (const Error& error) {
            // This is not a CLI11 error, so it passes through Read's handlers unchanged.
            throw UsageError(fmt::format("{}: {}", option.name, error.what()));
        }
    };
    if (option.value.empty()) {
        parser.add_flag_callback(option.name, [take] { take({}); }, option.help);
        return;
    }
    parser.add_option_function<std::string>(option.name, take, option.help)
        ->type_name(option.value)
        ->required(!option.name.starts_with('-'))
        ->trigger_on_parse();
}

}  // namespace

bool CommandLine::Read(int argc, const char* const* argv) const {
    CLI::App parser(description);
    parser.set_version_flag("--version", version);
    parser.footer(footer);
    for (const Option& option : options) {
        Add(parser, option);
    }
    try {
        parser.parse(argc, argv);
        return true;
    } catch (const CLI::Success& answer) {
        parser.exit(answer);
        return false;
    } catch (const CLI::ParseError& error) {
        throw UsageError(fmt::format("{} (see --help)", error.what()));
    }
}

int RunProgram(const char* name, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        // Tells the types apart at run time, since both arrive as a plain std::exception.
        return dynamic_cast<const UsageError*>(&error) ? USAGE_STATUS : FAILURE_STATUS;
    }
}

}  // namespace engine
