#pragma once

#include <deque>
#include <istream>
#include <string>

#include "drive/Vocabulary.h"

namespace zemlin::drive {

/// One command a line. Every error names its line.
///
/// A file is read and checked whole before anything runs. Standard input is obeyed line by line as it arrives, so that
/// a person or a program can look at one answer before choosing the next command.
class Script {
public:
    /// "-" is standard input.
    explicit Script(const std::string& path);

    /// To its end or to a `quit`.
    void Play(Driver& driver);

private:
    struct Line {
        int number = 0;
        std::string command;
        Action action;
    };

    /// Queues the next command, if there is one.
    bool ReadLine(std::istream& text);
    void Perform(const Line& line, Driver& driver) const;
    /// Throws the error that is being handled again, with the line in its message.
    [[noreturn]] void Blame(int number) const;

    std::string _name;
    bool _isStreamed;
    int _linesRead = 0;
    std::deque<Line> _lines;
};

}  // namespace zemlin::drive
