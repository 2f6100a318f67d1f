// The cloud save as the player meets it: its state, the choice in a conflict, and switching it off.

#include <fmt/core.h>

#include "cloud/CloudSave.h"
#include "drive/Vocabulary.h"

namespace zemlin::drive {
namespace {

Reading State() {
    return std::string(EnumName(CloudSave::state()));
}

/// As the comparison popup's two buttons do, and prints which was taken: none while no conflict waits for the player.
void Choose(const std::string& copy) {
    if (copy != "mine" && copy != "theirs") {
        throw ScriptFailure("Choose mine or theirs, not '" + copy + "'.");
    }
    const Shared<CloudSaveConflictResolver> resolver = CloudSave::conflictResolver();
    const bool open = resolver && resolver->resolution() == CloudConflictResolution::NotResolved;
    if (open) {
        copy == "mine" ? resolver->ResolveToMine() : resolver->ResolveToTheirs();
    }
    fmt::print("cloud-choice={}\n", open ? copy : "none");
    std::fflush(stdout);
}

/// As confirming the status popup's disconnect does.
void OptOut(const std::string& /*unused*/) {
    CloudSave::Disable(true);
}

const Teach CLOUD(Probe{"cloud", &State});
const Teach CHOOSE(Deed{"cloud-choose", &Choose});
const Teach OPT_OUT(Deed{"cloud-opt-out", &OptOut});

}  // namespace
}  // namespace zemlin::drive
