#pragma once

#include <string>
#include <string_view>

namespace zemlin::drive {

/// The errors that the game logged of its own: every error and exception but the web client's line for a request
/// that a server answered with a failing HTTP status, as `[WebClient] SendRequestAsync Failed: "URL" status: 404:
/// Not Found`. That line only repeats what the server said. A request that failed with an exception or got no answer
/// stays an error of the game's.
///
/// Counts from `Listen` on, which the driver calls before the game starts. Usable from any thread.
class OwnErrors {
public:
    /// From now on hears the console. Calling it again changes nothing.
    static void Listen();

    /// The errors and exceptions logged so far, less the servers' answers heard.
    static int Count();
    /// The text of the first of them that was heard, or empty.
    static std::string First();

    /// Whether an error's text is the web client's line for a request answered with a failing status.
    static bool IsServersAnswer(std::string_view text);
};

}  // namespace zemlin::drive
