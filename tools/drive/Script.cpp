/*
 * Reads script lines into a queue of actions and runs them in order against the driver. The
 * constructor queues a file whole; with standard input, `Play` asks `ReadLine` for one more
 * command whenever the queue is empty. Errors from reading and from performing a line both go
 * through `Blame`, which puts the line's number in front and keeps usage errors apart from failed
 * runs.
 */
#include "drive/Script.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "engine/platform/Files.h"
#include "engine/runtime/text/Text.h"

namespace zemlin::drive {

namespace {

Action ReadArguments(const Command& command, Words& words) {
    try {
        Action action = command.read(words);
        // Thrown inside the `try`, so that this error gets the command's usage added as well.
        if (words.Left() > 0) {
            throw UsageError(fmt::format("'{}' is one word too many.", words.Take()));
        }
        return action;
    } catch (const Error& error) {
        throw UsageError(Text::TrimEnd(fmt::format("{} Write: {} {}", error.what(), command.name, command.arguments)));
    }
}

}  // namespace

Script::Script(const std::string& path) : _name(path == "-" ? "" : path + ", "), _isStreamed(path == "-") {
    if (!_isStreamed) {
        std::istringstream text(Files::ReadText(path));
        while (ReadLine(text)) {
        }
    }
}

void Script::Play(Driver& driver) {
    Driver::CheckHealth();
    while (!_lines.empty() || (_isStreamed && ReadLine(std::cin))) {
        const Line line = std::move(_lines.front());
        _lines.pop_front();
        Perform(line, driver);
        if (line.command == "quit") {
            break;
        }
    }
}

bool Script::ReadLine(std::istream& text) {
    for (std::string line; std::getline(text, line);) {
        // Blank lines and comments count too, so that the numbers match the script's own lines.
        ++_linesRead;
        try {
            if (Words words(line); words.Left() > 0) {
                const Command& command = words.TakeOneOf(Known<Command>(), "command");
                _lines.push_back({_linesRead, std::string(command.name), ReadArguments(command, words)});
                return true;
            }
        } catch (const std::exception&) {
            Blame(_linesRead);
        }
    }
    return false;
}

void Script::Perform(const Line& line, Driver& driver) const {
    try {
        if (driver.HasQuit() && line.command != "quit") {
            throw ScriptFailure("The game has quit.");
        }
        line.action(driver);
        // Lets a program that reads the output through a pipe see this answer before it sends the
        // next command.
        std::fflush(stdout);
        Driver::CheckHealth();
    } catch (const std::exception&) {
        Blame(line.number);
    }
}

void Script::Blame(int number) const {
    const std::string place = fmt::format("{}line {}: ", _name, number);
    try {
        // Works only while an error is being handled; otherwise a bare `throw` ends the program.
        // `UsageError` has to be caught first, or it would turn into a `ScriptFailure`.
        throw;
    } catch (const UsageError& error) {
        throw UsageError(place + error.what());
    } catch (const std::exception& error) {
        throw ScriptFailure(place + error.what());
    }
}

}  // namespace zemlin::drive
