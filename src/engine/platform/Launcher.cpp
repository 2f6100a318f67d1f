/*
 * Hands links and programs to the rest of the system. OpenLink checks the scheme and then asks the
 * installed opener; OpenOnDesktop has the shape of such an opener and goes through Start. Start
 * remembers the processes it made, so that a later Start can collect those that have ended. The
 * shared state has no lock.
 */
#include "engine/platform/Launcher.h"

#include <algorithm>
#include <cerrno>

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Console.h"
#include "engine/platform/OpenFile.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"

namespace engine {
namespace {

constexpr std::string_view KNOWN_SCHEMES[] = {"http://", "https://", "mailto:", "market://", "itms-apps://"};

struct LauncherState {
    Launcher::LinkOpener linkOpener;
    std::vector<pid_t> children;  ///< Started, and not yet seen to end.
};

constinit FirstUse<LauncherState> state;

bool IsKnownLink(const std::string& url) {
    const auto isItsScheme = [&](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    // A null character is refused because code that takes the link as a C string would see only
    // the part before it.
    return std::ranges::any_of(KNOWN_SCHEMES, isItsScheme) && url.find('\0') == std::string::npos;
}

}  // namespace

Launcher::LinkOutcome Launcher::OpenLink(const std::string& url) {
    if (!IsKnownLink(url)) {
        Console::Warning("Refusing to open the link '" + url + "'.");
        return LinkOutcome::Refused;
    }
    if (!state->linkOpener) {
        Console::Message("Link: " + url);
        return LinkOutcome::Opened;
    }
    return state->linkOpener(url) ? LinkOutcome::Opened : LinkOutcome::Unopened;
}

void Launcher::SetLinkOpener(LinkOpener opener) {
    state->linkOpener = std::move(opener);
}

bool Launcher::OpenOnDesktop(const std::string& url) {
    try {
        Start("xdg-open", {url});
        return true;
    } catch (const IoError& error) {
        Console::Warning("Cannot open '" + url + "'. " + error.what());
        return false;
    }
}

void Launcher::Start(const std::string& program, const std::vector<std::string>& arguments) {
    // With WNOHANG, waitpid answers 0 for a child that still runs, which stays listed. An ended
    // child gives its id and an unknown one -1, and both are dropped. Without this call ended
    // children would remain as zombies.
    std::erase_if(state->children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // The list is the program's name, its arguments and a closing null. The pointers borrow from
    // the parameters, which outlive the call, and posix_spawnp does not change the text.
    std::vector<char*> words = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        words.push_back(const_cast<char*>(argument.c_str()));
    }
    words.push_back(nullptr);

    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, words.data(), environ)) {
        // posix_spawnp returns its error code instead of setting errno, which is where
        // ThrowFileError looks.
        errno = failure;
        ThrowFileError("start", program);
    }
    state->children.push_back(child);
}

}  // namespace engine
