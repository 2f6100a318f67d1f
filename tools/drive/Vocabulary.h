#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/Words.h"
#include "engine/runtime/text/Numbers.h"

// What the driver understands. Any source file in this folder can teach it more:
//
//     const Teach COINS(Probe{"coins", [] { return Reading(InventorySave::Coins()); }});
//     const Teach GIVE(Deed{"give-coins", [](const std::string& count) { ... }});

namespace zemlin::drive {

class Driver;

/// The game did not do what the script says. Ends the run with status 1, where a `UsageError` gives 2.
struct ScriptFailure : Error {
    using Error::Error;
};

using Action = std::function<void(Driver&)>;

struct Command {
    std::string_view name;
    std::string_view arguments;  ///< For the help: "SECONDS".
    /// Takes the arguments. It can run before the game has started, so only the action may touch that.
    Action (*read)(Words& words);
};

/// A probe's answer, as `print` writes it.
struct Reading {
    Reading(std::string value) : text(std::move(value)) {}
    Reading(std::same_as<bool> auto value) : text(value ? "true" : "false") {}
    Reading(NumberType auto value) : text(FormatNumber(value)) {}

    std::string text;
};

struct Probe {
    std::string_view name;
    Reading (*read)();
};

/// The probes that share a prefix such as "save.local.". It is given the rest of the name.
struct ProbeFamily {
    std::string_view prefix;
    Reading (*read)(const std::string& field);
};

/// A probe that a script names, ready to read.
struct NamedProbe {
    std::string name;
    std::function<Reading()> read;
};

/// The probe that the next word names, of any kind. Throws `UsageError` for a name that no probe has.
NamedProbe TakeProbe(Words& words);

/// `do NAME [ARGUMENT]`: a way to set a situation up without playing for it.
struct Deed {
    std::string_view name;
    void (*perform)(const std::string& argument);
};

/// An option that acts once the data folder is claimed, before the first scene opens. It can be given several times.
struct SetUpOption {
    std::string_view name;
    std::string_view value;  ///< For the help: "KEY=VALUE".
    std::string_view help;
    void (*apply)(const std::string& value);
};

template <class Entry>
std::vector<Entry>& Known() {
    static std::vector<Entry> entries;
    return entries;
}

struct Teach {
    template <class Entry>
    explicit Teach(Entry entry) {
        Known<Entry>().push_back(entry);
    }
};

}  // namespace zemlin::drive
