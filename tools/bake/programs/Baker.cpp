/*
 * Runs the command named by the first argument if an extension provides it, and otherwise bakes
 * content. For a bake, CommandLineFor ties each option to a field of BakeOptions, BakeContent
 * completes them with version and thread count, and Bake does the work. Mistakes go to the error
 * stream and decide the exit code.
 */
#include <algorithm>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>

#include "bake/Bakery.h"
#include "bake/Extension.h"
#include "engine/app/CommandLine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

using namespace bake;

namespace {

/// Empty if the user has no place for one.
std::string DefaultCache() {
    const char* caches = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // A relative path is passed over in favour of the home folder, as the XDG convention asks.
    if (caches && Paths::IsRooted(caches)) {
        return Paths::Combine(caches, "zemlin-bake");
    }
    return home ? Paths::Combine(home, ".cache/zemlin-bake") : "";
}

// The returned options write through references into the given BakeOptions, which must therefore
// outlive the CommandLine.
CommandLine CommandLineFor(BakeOptions& options) {
    const auto into = [](std::string& option) { return [&option](const std::string& value) { option = value; }; };
    CommandLine line{.description = "Turns content into resources. The build runs it; see docs/content.md."};
    line.options = {
        {"content", "FOLDER", "The sources", into(options.content)},
        {"types", "FILE", "The program's type descriptions", into(options.types)},
        {"output", "FOLDER", "Where the resources go. Others found there are removed.", into(options.output)},
        {"--library", "FOLDER", "Other content, whose kit and files the sources may use; may be given again",
         [&](const std::string& folder) { options.library.push_back(folder); }},
        {"--with", "PATH", "A folder or resource of a library to bake as well",
         [&](const std::string& path) { options.with.push_back(path); }},
        {"--beside", "FOLDER", "The output of another bake, to refer to", into(options.beside)},
        {"--cache", "FOLDER", "Where results are kept for reuse", into(options.cache)},
        {"--no-cache", "", "Neither use nor fill the cache", [&](const std::string&) { options.cache.clear(); }},
    };
    for (const Command& command : AllExtensions<Command>()) {
        line.footer += fmt::format("Or: zemlin-bake {} {}\n", command.name, command.usage);
    }
    return line;
}

int BakeContent(int argc, char** argv) {
    // The default goes in before the command line is read, so that --cache can replace it and
    // --no-cache can empty it.
    BakeOptions options{.cache = DefaultCache()};
    // When reading reports that there is nothing further to do, the program ends with success and
    // bakes nothing.
    if (!CommandLineFor(options).Read(argc, argv)) {
        return 0;
    }
    options.bakerVersion = Files::ReadText(Paths::Combine(Folders::Program(), "zemlin-bake.version"));
    // The standard library may report 0 if it cannot tell the number, hence at least one thread.
    options.threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));

    const BakeResult result = Bake(options);
    for (const std::string& mistake : result.mistakes) {
        fmt::print(stderr, "{}\n", mistake);
    }
    if (result.mistakes.empty() && result.baked + result.recalled > 0) {
        fmt::print("Baked {} sources and took {} from the cache.\n", result.baked, result.recalled);
    }
    return result.mistakes.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram("zemlin-bake", [&] {
        // A first argument that names no command is left for the bake's own options to read. A
        // command gets only the arguments after its name.
        const Command* command = argc > 1 ? FindExtension<Command>(argv[1]) : nullptr;
        return command ? command->run(std::vector<std::string>(argv + 2, argv + argc)) : BakeContent(argc, argv);
    });
}
