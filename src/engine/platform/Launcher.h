#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Delegate.h"

namespace engine {

/// Hands things over to other programs, never through a shell. Main thread only.
class Launcher {
public:
    enum class LinkOutcome {
        Opened,
        Refused,   ///< Not a link that may be opened.
        Unopened,  ///< Nothing on the device could take it.
    };

    /// Says whether something took a link.
    using LinkOpener = Delegate<bool(const std::string&)>;

    /// Passes a web, mail or store link to the opener. Anything else, such as a "file:" link that a server sent, is
    /// logged and refused.
    static LinkOutcome OpenLink(const std::string& url);

    /// Until a program installs one, links are only written to the console: tests must not open a browser.
    static void SetLinkOpener(LinkOpener opener);
    /// The opener for a program that a person is using: false, and logged, when no opener could be started.
    static bool OpenOnDesktop(const std::string& url);

    /// Starts a program from the search path, and does not wait for it. Throws `IoError` if it can't be started.
    static void Start(const std::string& program, const std::vector<std::string>& arguments);
};

}  // namespace engine
