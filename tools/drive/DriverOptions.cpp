/*
 * Turns the driver's command line into the settings of a run. `Read` starts from the option list
 * that `startup` makes, adds the driver's own options and those in `Known<SetUpOption>()`, and
 * then reads the arguments against them all. Handlers store values in this object, except that
 * `--resources` changes the global search folders at once. The help's footer is built from the
 * same tables that scripts are read against, so a newly taught command or probe shows up there by
 * itself.
 */
#include "drive/DriverOptions.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "engine/runtime/text/Text.h"

namespace zemlin::drive {

namespace {

constexpr int HIGHEST_RATE = 1000;

// Both ends count: 1 and 1000 are taken, 0 and 1001 throw.
int ReadRate(const std::string& text) {
    const int rate = ParseNumber<int>(text);
    if (rate < 1 || rate > HIGHEST_RATE) {
        throw ArgumentRangeError(fmt::format("{} is no rate from 1 to {}.", rate, HIGHEST_RATE));
    }
    return rate;
}

/// A phone counts its clock from the start of 1970. The game's dates end with the year 9999, and it reckons days and
/// weeks ahead of the clock, so the last year is left for that.
constexpr const char* FIRST_CLOCK = "1970-01-01T00:00:00Z";
constexpr const char* LAST_CLOCK = "9998-12-31T23:59:59Z";

// The limits themselves are taken: 1970-01-01T00:00:00Z passes, and a second earlier throws.
DateTime ReadNow(const std::string& text) {
    const DateTime now = DateTime::Parse(text, DateReading::Utc);
    if (now < DateTime::Parse(FIRST_CLOCK, DateReading::Utc) || now > DateTime::Parse(LAST_CLOCK, DateReading::Utc)) {
        throw ArgumentRangeError(fmt::format("{} is no time that a phone's clock shows: give one from {} to {}.", text,
                                             FIRST_CLOCK, LAST_CLOCK));
    }
    return now;
}

void SearchFirstIn(const std::string& folder) {
    if (!Files::FolderExists(folder)) {
        throw DirectoryNotFoundError(fmt::format("There is no folder '{}'.", folder));
    }
    std::vector<std::string> folders = Resources::SearchFolders();
    // Each call goes in front of those before it: A and then B leaves B, A and then the folders
    // that were set already. A wrong path has thrown by now and left the list as it was.
    folders.insert(folders.begin(), Paths::Full(folder));
    Resources::SetSearchFolders(std::move(folders));
}

template <class Entry, class Describe>
std::string Listing(const Describe& describe, std::string_view separator) {
    std::vector<std::string> items;
    for (const Entry& entry : Known<Entry>()) {
        // A command without arguments is described as its name and a blank, which the trim takes
        // off.
        items.push_back(Text::TrimEnd(describe(entry)));
    }
    // Entries register while static objects are built, in an order that C++ leaves open between
    // source files. Sorting keeps the help the same.
    std::ranges::sort(items);
    return Text::Join(items, separator);
}

std::string DescribeLanguage() {
    const auto name = [](const auto& entry) { return entry.name; };
    const auto usage = [](const Command& command) { return fmt::format("{} {}", command.name, command.arguments); };
    // A prefix such as "save.local." is shown as "save.local.FIELD".
    const auto pattern = [](const ProbeFamily& family) { return fmt::format("{}FIELD", family.prefix); };
    return fmt::format("Commands:\n  {}\n\nProbes: {} {}\n\nNames for do: {}", Listing<Command>(usage, "\n  "),
                       Listing<Probe>(name, " "), Listing<ProbeFamily>(pattern, " "), Listing<Deed>(name, " "));
}

}  // namespace

bool DriverOptions::Read(int argc, const char* const* argv) {
    CommandLine line = startup.MakeCommandLine("Plays a script against the game, on stepped clocks.");
    // clang-format off
    line.options.insert(line.options.end(), {
        {"script", "FILE|-", "One command a line", [this](auto& path) { script = path; }},
        {"--seed", "N", "Of everything random (1)", [this](auto& text) { seed = ParseNumber<std::uint64_t>(text); }},
        {"--now", "DATE", "When the run starts (2026-06-15T10:00:00Z)",
            [this](auto& text) { now = ReadNow(text); }},
        {"--fps", "N", "Frames a second (60)", [this](auto& text) { framesPerSecond = ReadRate(text); }},
        {"--window", "", "Show the run, in real time", [this](auto&) { isWatched = true; }},
        {"--record-sound", "FILE", "Write what the game plays to a WAV file", [this](auto& path) { recording = path; }},
        {"--resources", "DIR", "Baked content to look in before the game's own", &SearchFirstIn},
        {"--scene", "NAME", "Open this in place of the first scene", [this](auto& name) { startup.firstScene = name; }},
    });
    // clang-format on
    for (const SetUpOption& option : Known<SetUpOption>()) {
        // The handler only queues the option with its value, since it may act only once the data
        // folder is claimed. Given twice, it is queued twice.
        line.options.push_back({std::string(option.name), std::string(option.value), std::string(option.help),
                                [this, option](auto& value) { setUp.emplace_back(option, value); }});
    }
    line.footer = DescribeLanguage();
    return line.Read(argc, argv);
}

}  // namespace zemlin::drive
