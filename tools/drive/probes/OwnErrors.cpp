/*
 * Tells the game's own errors from failures that a server answered. Once Listen has run, Hear gets
 * the console's entries, counts the server answers and keeps the first line of the first other
 * error. Count subtracts those answers from the console's total, so answers logged before Listen
 * still count as own errors.
 */
#include "drive/probes/OwnErrors.h"

#include <atomic>
#include <mutex>
#include <regex>

#include "drive/Vocabulary.h"
#include "engine/platform/Console.h"
#include "engine/runtime/FirstUse.h"

namespace zemlin::drive {
namespace {

struct OwnErrorsState {
    std::atomic<bool> isListening = false;
    std::atomic<int> answered = 0;
    std::mutex firstMutex;
    std::string first;
    // The sender is the web client's method; the status is three digits and the server's reason, on one line.
    const std::regex answer{R"(\[WebClient\] [A-Za-z]+ Failed: "[^"\n]*" status: [0-9]{3}: [^"\n]*)"};
};

constinit FirstUse<OwnErrorsState> state;

// An exception is never taken for a server's answer, whatever its text.
void Hear(const ConsoleEntry& entry) {
    if (entry.kind != ConsoleKind::Error && entry.kind != ConsoleKind::Exception) {
        return;
    }
    if (entry.kind == ConsoleKind::Error && OwnErrors::IsServersAnswer(entry.text)) {
        ++state->answered;
        return;
    }
    const std::lock_guard lock(state->firstMutex);
    if (state->first.empty()) {
        // Without a line break, find gives npos and substr keeps the whole text.
        state->first = entry.text.substr(0, entry.text.find('\n'));
    }
}

const Teach OWN(Probe{"errors.own", [] { return Reading(OwnErrors::Count()); }});
const Teach FIRST(Probe{"errors.own.first", [] {
                            const std::string first = OwnErrors::First();
                            return Reading(first.empty() ? "none" : first);
                        }});

}  // namespace

void OwnErrors::Listen() {
    // The exchange lets only the first call add the listener; a second one would count each answer
    // twice.
    if (!state->isListening.exchange(true)) {
        Console::AddListener(&Hear);
    }
}

int OwnErrors::Count() {
    return Console::ErrorCount() - state->answered.load();
}

std::string OwnErrors::First() {
    const std::lock_guard lock(state->firstMutex);
    return state->first;
}

bool OwnErrors::IsServersAnswer(std::string_view text) {
    // The whole text must match, so an answer followed by a second line counts as an own error.
    return std::regex_match(text.begin(), text.end(), state->answer);
}

}  // namespace zemlin::drive
