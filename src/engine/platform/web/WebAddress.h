#pragma once

#include <optional>
#include <string>

namespace engine {

/// An absolute HTTP or HTTPS address, taken apart. Escapes stay as they are, and a fragment is dropped.
struct WebAddress {
    /// Nothing for a malformed address or another scheme.
    static std::optional<WebAddress> TryParse(const std::string& url);

    /// Where a link on this address leads.
    std::optional<WebAddress> TryResolve(const std::string& link) const;

    /// "https://example.com", with the port unless it is the scheme's own.
    std::string Origin() const;
    /// The path, and the query if there is one.
    std::string Target() const { return query.empty() ? path : path + '?' + query; }
    std::string ToString() const { return Origin() + Target(); }

    std::string scheme;
    std::string host;  ///< In lower case.
    int port = 0;
    std::string path;   ///< At least "/".
    std::string query;  ///< Without its question mark.
};

}  // namespace engine
