// The passing of time, and what a phone does to an application.

#include <cstdlib>

#include "drive/Driver.h"
#include "drive/ScratchData.h"
#include "drive/Vocabulary.h"
#include "engine/app/Frame.h"

namespace zemlin::drive {
namespace {

Action ReadWait(Words& words) {
    return [seconds = words.TakeSeconds()](Driver& driver) { driver.Wait(seconds); };
}

Action ReadDo(Words& words) {
    const Deed deed = words.TakeOneOf(Known<Deed>(), "name");
    return [deed, argument = words.Left() > 0 ? words.Take() : ""](Driver&) { deed.perform(argument); };
}

void Quit(Driver&) {
    Frame::RequestQuit();
}

/// No callback and no destructor runs, and nothing is flushed.
void Kill(Driver&) {
    ScratchData::Delete();
    std::_Exit(EXIT_SUCCESS);
}

const Teach LOW_MEMORY(Deed{"low-memory", [](const std::string&) { Frame::WarnOfLowMemory(); }});
const Teach WAIT(Command{"wait", "SECONDS", &ReadWait});
const Teach DO(Command{"do", "NAME [ARGUMENT]", &ReadDo});
const Teach SUSPEND(Command{"suspend", "", [](Words&) -> Action { return &Driver::Suspend; }});
const Teach RESUME(Command{"resume", "", [](Words&) -> Action { return &Driver::Resume; }});
const Teach QUIT(Command{"quit", "", [](Words&) -> Action { return &Quit; }});
const Teach KILL(Command{"kill", "", [](Words&) -> Action { return &Kill; }});

}  // namespace
}  // namespace zemlin::drive
