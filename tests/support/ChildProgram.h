#pragma once

#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace engine {

struct ProgramOutcome {
    int status = 0;  ///< Minus the signal's number, if one ended it.
    std::string output;
    std::string errors;
};

/// One of the programs that were built beside the test, running with no display. It is killed if it is not waited for.
class ChildProgram {
public:
    struct Request {
        std::string program;  ///< "zemlin-drive", or a full path.
        std::vector<std::string> arguments;
        std::string input;
        std::vector<std::string> environment;  ///< "NAME=value", on top of this process's.
    };

    explicit ChildProgram(const Request& request);
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;
    ~ChildProgram();

    /// Blocks until it has written that to standard output or error. False after some seconds without.
    [[nodiscard]] bool AwaitText(const std::string& text) const;
    void Signal(int number) const;
    /// Whether it has exited, without waiting for it.
    bool HasEnded() const;
    ProgramOutcome Wait();
    int Id() const { return _id; }

private:
    ScratchFolder _streams;
    int _id = 0;
};

/// What the baker says of a folder of content, baked against the types of this test program with the shipped content as
/// its library, and any more options (`--beside FOLDER`); empty when it takes the folder.
std::string BakerComplaints(const std::string& content, const std::vector<std::string>& options = {});

/// Plays a script in a driver of its own, and waits for it.
ProgramOutcome Drive(std::string script, std::vector<std::string> options = {}, std::string driver = "zemlin-drive");

}  // namespace engine
